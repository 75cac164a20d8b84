#pragma once
// The start menu's panel: logo, a progress slider with its percent, loading text and tips
// that change every 3 seconds while the preload runs; then the cloud drifts to the logo and
// the background pans up for a second, and Play shows. The login and the level
// configuration are the menu phase's; the panel shows their state (Play, or the loading text
// while a pressed login runs). The debug buttons show only in a developer run (--dev); the
// third-party login button never shows on the desktop.

#include "frame/timer/CoreCoroutines.h"
#include "platform/core/Lifetime.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik::GameMain::UGUI
{
class Menu;
}

namespace Orvik::Hud
{
#define MENU_HOOKS(X)                                                                                                  \
    X(pressPlay, void())       /* Play, and the debug Game button */                                                   \
    X(developerMode, bool())   /* debug buttons; default off */                                                        \
    X(thirdPartyLogin, bool()) /* the third-party login button; default off */                                         \
    X(thirdPartyPress, void())                                                                                         \
    X(preloadProgress, float())  /* 0..1; default done at once */                                                      \
    X(openTestLevel, void())     /* debug Match */                                                                     \
    X(randomTip, int(int count)) /* a row index below count; default uniform */

struct MenuHooks
{
    SEAM_TABLE(MenuHooks, MENU_HOOKS)

    static void Set(MenuHooks hooks);
    static const MenuHooks& Current();
};

class MenuPresenter final : public PresenterBase
{
public:
    static inline bool IsDramaPreviewModel = false; // set by the debug Drama button, never cleared

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    // On: a pressed login runs (Play hidden, the loading text shown). Off: Play again.
    void SetLoginState(bool on);
    bool IsAssetEnd() const { return _isAssetEnd; }
    bool InLogin() const { return _isInLogin; }
    bool PlayShown() const;
    bool HasPlay() const; // the layout has the Play button
    const std::vector<std::string>& TipKeys() const { return loadingTipsList; }
    bool TipsRunning() const { return tipInterval != 0; }
    void ClickPlay();
    Platform::SceneObjectId Cloud() const { return cloud; }
    // The background's world y at the end of its move, for a screen of width / height.
    static float MenuBgEndY(int width, int height);
    // A loading bar's fill ("Fill Area/Fill" under the bar) as long as the share given, from its left.
    static void SetBarFill(Platform::SceneObject* bar, float share);

private:
    void ShowDebugButtons();
    void ShowTip(int index);
    void ProgressStep();
    void EndStep();
    void Ready();
    void BuildCloud();

    GameMain::UGUI::Menu* uiView = nullptr;
    Platform::SceneObjectId cloud{};  // the cloud animation, destroyed with the panel
    Platform::SceneObjectId menuBg{}; // "OrvikMenu", the phase's; found when the preload ends
    std::vector<std::string> loadingTipsList;
    RoutineHandle tipInterval = 0;
    RoutineHandle m_Progress = 0;
    float m_Slider = 0.0f;
    bool _isAssetEnd = false;
    bool _isInLogin = false;
    bool m_Ending = false;
    Platform::Lifetime m_Lifetime;
};
} // namespace Orvik::Hud
