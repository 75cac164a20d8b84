#pragma once
// The start menu phase: it opens the menu's panel and, once the panel has been drawn, runs the
// automatic login; a successful login starts the level-configuration load at once, so Play
// (pressed by the script headless, the panel's button in a window) normally finds both done. Once Play was pressed and
// the load has succeeded the menu asks for the town, or for the opening comic on a first run (when the comic's phase is
// in the build). A scene change requested while it is current is stored as "NextSceneId" on the next frame and handed
// to the download wait, as the start menu does.

#include "frame/procedure/ProcedureBase.h"
#include "frame/task/Task.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class LoadProcessor;
namespace Hud
{
class MenuPresenter;
}

// How the menu behaves in this run (set by the composition). Not a seam table: a value of the
// run's options; quit is empty only in a test that ends nothing, and the login manager is the
// real login, which a test replaces through autoLogin and manualLogin.
struct MenuOptions
{
    bool headless = false;
    bool playByTap = false;   // --bot-board: Play waits for the script's tap, headless too
    bool reportLogin = false; // --login: print one JSON line with the result and end the run
    std::function<void(int code)> quit;
    // The login the menu drives: the login manager when empty (tests put a stand-in here).
    // autoLogin gets the handler of every login result; manualLogin is the press's retry.
    std::function<void(std::function<void(TaskResult, const std::string&)>)> autoLogin;
    std::function<void()> manualLogin;
};

class ProcedureMenu final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }
    static inline int EnterCount = 0;
    // Developer entry (--level / --replay in a window): runs once when the menu is entered.
    static inline std::function<void()> DeveloperEntry;
    static inline MenuOptions Options;
    // A headless run presses Play this often before it gives a failed login up.
    static constexpr int HeadlessPlayAttempts = 4;
    // The automatic login waits this many frames at most for the menu's panel to be drawn.
    static constexpr int MenuWaitFrames = 30;
    // The game's own entry after login: the comic or the town, by a queued scene change (the
    // scene whose procedure is not registered is not asked for, and the menu stays).
    static void EnterGameScene(bool needComic);

    // The menu scene "Menu": a camera over the menu background, so the menu shows its picture
    // from its first frame instead of the clear colour.
    static void RegisterScene(Platform::Engine& engine);
    static constexpr const char* BackgroundPicture = "Assets/GameMain/Sprites/Menu/menu_bg.png";
    static constexpr const char* BackgroundFill = "Assets/GameMain/Sprites/Menu/menu_bg_fill.png";
    static constexpr const char* BackgroundSky = "Assets/GameMain/Sprites/Menu/menu_bg_sky.png";
    static constexpr const char* BackgroundSea = "Assets/GameMain/Sprites/Menu/menu_bg_sea.png";
    static constexpr const char* BackgroundShore = "Assets/GameMain/Sprites/Menu/menu_bg_shore.png";
    static constexpr const char* BackgroundVillage = "Assets/GameMain/Sprites/Menu/menu_bg_village.png";
    // The pictures under the background object "OrvikMenu", whose top edge starts at the
    // view's top (SplashUtility's placement): the loading view's sky at the top, and the
    // village the view shows once the preload's pan has moved the object up, with sky between,
    // so the view is covered before, through and after the pan.
    static void AddBackgroundPicture(Platform::SceneObject& background);

    // The --login line: {"result","message","playerId","mode","frames"}.
    static std::string LoginReportLine(TaskResult result, const std::string& message, int64_t playerId, bool online,
                                       int64_t frames);

    ProcedureMenu();
    ~ProcedureMenu() override;

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void StartAutoLoginOnceMenuDrawn();
    void StartAutoLogin();
    void OnLoginComplete(TaskResult result, const std::string& message);
    void PressPlay();
    void StartLevelConfig();
    void OnLevelConfigLoaded(TaskResult result, const std::string& message);
    void ChooseScene();
    void LoginStateOff();
    void Report(TaskResult result, const std::string& message);
    static Hud::MenuPresenter* MenuPanel();
    static bool PlayPressable();

    int m_RequestedSceneId = 0;
    bool m_LoginRunning = false;
    bool m_LoginDue = false;    // the automatic login waits for the menu's first picture
    int64_t m_EnteredAt = 0;    // the frame the menu was entered in
    int64_t m_MenuSeenAt = -1;  // the frame the menu's panel was first seen open
    bool m_PlayPressed = false; // a result is awaited for Play
    bool m_ClickPlay = false;   // Play was pressed and has not failed since
    bool m_LoadRunning = false; // the level-configuration load is under way
    bool m_PlayDue = false;     // the script presses Play on a later frame
    int64_t m_PlayAtFrame = 0;
    int m_FailedPlays = 0;
    bool GiveUpHeadless(const std::string& message);
    bool m_AutoLoginSuccess = false; // the automatic login succeeded before any press
    bool m_Reported = false;
    std::unique_ptr<LoadProcessor> m_LoadProcessor;
    // a failed load that is still unwinding its completion: replaced, not yet destroyed
    std::unique_ptr<LoadProcessor> m_RetiredLoadProcessor;
    Platform::SceneObjectId m_Bg{};
};
} // namespace Orvik
