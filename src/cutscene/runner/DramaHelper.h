#pragma once
// The one service object through which the runner, the behaviours and the cutscene screens
// reach the rest of the game: runner shortcuts, the cutscene screens, the dialogue state of
// the current cutscene, actors, effects and furniture in the town, and small timers.
// The furniture skin operations live with the town (Orvik::DramaHelper); the same names
// here forward to them. One instance for the process; main thread only.

#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/DramaDefine.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Drama
{

class IDramaScreens;
class GiveItemEventData;
class SpriteChangeEventData;

enum class ResType : int32_t
{
    Audio = 0,
    Spine = 1,
};

namespace ResUrl
{
// The folder prefix of a built-in resource type; empty for Spine (no folder).
std::string Prefix(ResType type);
} // namespace ResUrl

class DramaHelper
{
public:
    static DramaHelper& Instance();

    // ---- runner control ----
    void DramaRunPause();
    void DramaContinue();
    void SetRunningTimeSpeed(float speed);

    // ---- screens ----
    // Borrowed; the screen folder installs it and takes it back (null) when it goes.
    void SetScreens(IDramaScreens* screens) { m_Screens = screens; }
    IDramaScreens* Screens() const { return m_Screens; }
    void OpenDramaMainUI();
    void CloseDramaMainUI();
    void OpenBgUI(const DramaLoadingEventData& data);
    void CloseBgUI();
    void ShowDramaLoadingUI(const DramaLoadingEventData& data);
    void CloseDramaLoadingUI();
    void OpenPictureUI(const GiveItemEventData& data);
    void ClosePictureUI();
    // Sets hasDialog at once, before the screen has loaded.
    void ShowNpcDialogUI(const DialogTextEventData& data);
    void HideNpcDialogUI();
    void GetChatDlg(std::function<void(class ChatDlgUI*)> callback);
    void ShowSelectSpriteUI(const SpriteChangeEventData& data) {}

    // ---- dialogue state of the current cutscene ----
    void AddLastDialogData(const DialogTextEventData* data) { _dialogHistoryDataArray.push_back(data); }
    // Null on an empty history.
    const DialogTextEventData* FindLastDialogData() const;
    void ClearDialogDataHistory() { _dialogHistoryDataArray.clear(); }
    bool HasDialog() const { return hasDialog; }
    void SetDialogOpen(bool open) { hasDialog = open; }
    bool IsAddSpeed() const { return isAddSpeed; }
    void SetIsAddSpeed(bool value) { isAddSpeed = value; }
    bool GetIsEnd() const { return isEnd; }
    void SetIsEnd(bool value) { isEnd = value; }
    const std::function<void()>& GetDialogAc() const { return DialogAc; }
    void SetDialogAction(std::function<void()> action) { DialogAc = std::move(action); }
    void ResetDialogState() {}
    // Every flag and the history back to a fresh play's; the runner calls it at each start.
    void ResetForPlay();

    // ---- camera, furniture, timing ----
    static float CaleCameraDefaultSize();
    void CameraScaleUpdate();
    static bool FurnitureInFirstMap(int furnitureid) { return furnitureid < 1000; }
    static Platform::SceneObject* GetFurnitureGoById(int id);
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* root, const char* name);
    // Skin operations of the town.
    static bool GetCanChange(int furnitureId);
    static void PreViewSkin(int furnitureId, int skinNumber);
    static void RePreviewSkin(int furnitureId);
    static void SkinCheck(int furnitureId, int skinIndex, int skinId, bool playAnimation);
    // Runs the callback once after delaytime seconds (TimerMgr); a null callback is ignored.
    static void DelayAction(std::function<void()> callback, float delaytime);
    static void DelayPlay(std::function<void()> callback) { DelayAction(std::move(callback), 0.02f); }

private:
    std::vector<const DialogTextEventData*> _dialogHistoryDataArray; // borrowed from the script
    bool hasDialog = false;
    bool isEnd = false;
    bool isAddSpeed = false;
    std::function<void()> DialogAc;
    IDramaScreens* m_Screens = nullptr;
    int m_MainUISerial = 0; // bumps on every open and close of the main screen
};

} // namespace Drama
