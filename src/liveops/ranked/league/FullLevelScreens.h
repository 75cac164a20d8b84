#pragma once
// The island league's start panel (joins the open round) and its ranking panel (the rows, the
// time left, starting league levels and claiming the reward). Both read and drive
// FullLevelModel; the model sends one claim at a time.

#include "platform/engine/Tween.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class FullLevelStart;
class FullLevelStartAnim;
class FullLevelPanel;
class FullLevelItemPrefab;
} // namespace GameMain::UGUI
class UILoopScrollView;

class FullLevelStartPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void Continue();
    bool Joining() const { return m_Joining; }

private:
    GameMain::UGUI::FullLevelStart* uiView = nullptr;
    bool m_Joining = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The intro that plays once per device: it marks itself seen as it opens; the first tap (on
// the mask or the exit button) lands it on the town's league button and closes it.
class FullLevelStartAnimPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void MaskClick(Platform::SceneObject*) override { Exit(); }
    void OnClose() override;
    void Exit();
    bool isClickExit = false;
    bool landed = false;
    bool Flying() const { return m_Flight.IsValid(); }
    static constexpr const char* AnimatorController =
        "Assets/GameMain/UI/Animator/FullLevel/FullLevelStartAnim.controller";

private:
    void PlayPanelState(const char* state);
    void Land();

    GameMain::UGUI::FullLevelStartAnim* uiView = nullptr;
    Platform::Tween m_Flight;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class FullLevelPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void MaskClick(Platform::SceneObject*) override {} // a click on the mask does nothing

    void StartLevelPanel();
    void CloseBtnClick();
    void RefreshText();

    // Row fill of the list (idx counts from 1), and the row drawing it shares with the
    // pinned own row.
    void LoopScroll(Platform::SceneObject* cell, int idx);
    void InitRankItem(GameMain::UGUI::FullLevelItemPrefab* item, int r);
    // The list moved: the rows stop sliding in, and the pinned own row follows the list.
    void OnListMoved();
    // The list has shown its rows: the pinned own row is tested once more and slides in.
    void OnListShown();
    UILoopScrollView* List() const;
    bool PinnedShown() const;

    int openNum = 1;
    int closeNum = 2;
    int rank = -1;
    bool isChange = false;
    bool initAnim = true;
    int index = 0;
    bool isFirstOpenBottomUI = false;

private:
    void InitData();
    void InitUI();
    void InitBottomUI();
    void InitBtn();
    void ShowClaimFace();
    void Claim();
    void ShowBottom(bool shown);

    GameMain::UGUI::FullLevelPanel* uiView = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Registers both presenters (and the league's screens' text rules) with the UI framework.
void RegisterFullLevelPanels();
// Developer preview: the league model holding a joined league of ten sample rows.
void PrepareFullLevelPreview();
// The time text of the league screens: the seconds left, or the finished text.
std::string FullLevelShowText();
} // namespace Orvik
