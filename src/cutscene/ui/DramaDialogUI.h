#pragma once
// The cutscene dialogue screen's behaviour: one dialogue action's lines shown one after
// another with their portraits, the typewriter, the tap that completes a page, turns it,
// moves to the next line or hands control back to the runner, and the close. What it draws
// goes through IDramaDialogView (the engine view, or a recording one in tests); its shared
// flags are the cutscene helper's. The record is borrowed from the running script, which
// outlives the screen (the runner's closing step closes it). Game time comes in as seconds;
// main thread only.

#include "cutscene/format/DialogActionData.h"
#include "cutscene/ui/CommonStoryText.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drama
{
class DramaHelper;
}

namespace Orvik
{
using Drama::DialogHeadItemData;
using Drama::DialogTextEventData;
using Drama::DialogTextItemData;

class IDramaDialogView
{
public:
    virtual ~IDramaDialogView() = default;
    virtual void SetDialogText(const std::string& text) = 0;
    // Portrait slot i (0..3): the sprite, lit or dimmed, the name plate's text. The view
    // loads the sprite and calls shown once it is on screen (never when the load fails).
    virtual void SetHead(int slot, const DialogHeadItemData& head, const std::string& roleName,
                         std::function<void()> shown) = 0;
    virtual void HideHead(int slot) = 0;
    virtual void SlideOut(int slot) = 0;
    virtual void SlideIn(int slot) = 0;
    virtual void ParkOutside(int slot) = 0; // at the home position moved outwards, at once
    virtual void ShowPicture(const std::string& imagePath) = 0;
    virtual void HidePicture() = 0;
    virtual void Destroy() = 0;
};

class DramaDialogUI
{
public:
    static constexpr float m_AnimTime = 0.2f;
    static constexpr float AutoReadDelay = 0.5f;

    DramaDialogUI(IDramaDialogView& view, Drama::DramaHelper& helper);

    // Shows a dialogue from its first line. A dialogue without lines counts as read at once.
    void Initial(const DialogTextEventData* data, double now);
    void BtnAddSpeed(double now);
    void CloseUI();
    // One frame: the typewriter, delayed portrait swaps, the pending close, and (headless)
    // the automatic tap after AutoReadDelay seconds without one.
    void Tick(double now);
    void SetAutoRead(bool on) { m_AutoRead = on; }

    bool IsClosed() const { return m_Closed; }
    bool IsClosePending() const { return m_ClosePending; }
    int PlayIndex() const { return _nPlayIndex; }
    int Jump() const { return jump; }
    const CommonStoryText& StoryText() const { return _commonStoryText; }
    const std::array<std::string, 4>& HeadSprites() const { return m_HeadSprite; }

    // Two portrait names show the same figure: split at "_", three parts or more, with the
    // second and third parts equal.
    static bool SameFigure(const std::string& a, const std::string& b);

private:
    void PlayDialog(double now);
    void PreSet();
    void SetData(int slot, const DialogHeadItemData& head, std::function<void()> shown);
    void FinishRead();
    void MarkStart();
    void MarkFinish(double now);

    struct PendingHead
    {
        int slot;
        DialogHeadItemData head;
        double due;
    };

    IDramaDialogView& m_View;
    Drama::DramaHelper& m_State;
    CommonStoryText _commonStoryText;
    const DialogTextEventData* _eventData = nullptr;
    int _nPlayIndex = 0;
    std::array<std::string, 4> m_HeadSprite; // sprite name each slot holds, empty = none
    std::vector<PendingHead> m_PendingHeads;
    double m_OpenTime = 0.0;
    double m_LastInput = 0.0;
    double m_Now = 0.0;
    double m_CloseAt = 0.0;
    int m_CloseTicks = 0;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
    int jump = 0;
    bool m_ClosePending = false;
    bool m_Closed = false;
    bool m_AutoRead = false;
    bool m_Read = false; // the last line has been read
};

} // namespace Orvik
