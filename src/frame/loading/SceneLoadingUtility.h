#pragma once
// The two scene-change curtains: town to level (LoadingToMatch) and level to town
// (LoadingToTown). A curtain closes ("close"), the next scene's assets are preloaded and
// the scene is requested; when the new scene reports ready the curtain opens ("open"),
// removes itself and announces the end. The curtain objects hang under the loading
// component, so they survive the scene change they cover. The mask panel, the level
// helpers, the town and the board's touch lock belong to the layers above; they plug in
// through the hooks.

#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
class SkeletonAnimation;
} // namespace Platform

namespace Orvik
{
#define SCENE_LOADING_HOOKS(X)                                                                                         \
    X(openMask, void()) /* SceneLoadingMask on UI layer 1500 */                                                        \
    X(closeMask, void())                                                                                               \
    X(touchDisable, void()) /* BoardContext.TouchDisable */                                                            \
    X(touchEnable, void())                                                                                             \
    X(levelCurtainDifficulty, int()) /* LevelConfigModel.GetDifficultyByGameType */                                    \
    X(townCurtainDifficulty, int())  /* the rule of the town curtain (level played, full-level state) */               \
    X(loadLevelAssets, void())       /* LevelHelperBridge.LoadAssets: preloads, then requests the level scene */       \
    X(preloadQueuedPanels, void())   /* the first two waiting panels of group 1 */                                     \
    X(townPreloadPaths, std::vector<std::string>()) /* BigMapRoot.GetPreLoadPath */                                    \
    X(localize, std::string(const std::string& key))                                                                   \
    X(levelTitle, std::string())          /* the level being entered, "Level 12" */                                    \
    X(titleType, SceneLoadingTitleType()) /* the interface's type scale: its title step */
// A step of the interface's type scale: its size in canvas units of the 640x1136 reference and
// its font family.
struct SceneLoadingTitleType
{
    int size = 0;
    std::string face;
};
struct SceneLoadingHooks
{
    SEAM_TABLE(SceneLoadingHooks, SCENE_LOADING_HOOKS)

    static void Install(SceneLoadingHooks hooks);
    static const SceneLoadingHooks& Current();
};

class SceneLoadingUtility
{
public:
    static constexpr float scaleDuration = 0.2f;
    static constexpr float enterDelay = 0.4f;
    static constexpr float exitDelay = 0.1f;
    static constexpr float fadeDuration = 0.6f;

    struct Tip
    {
        const char* titleKey;
        const char* tipName;
    };
    static const Tip Tips[4];

    static void LoadingToMatch();
    static void LoadingToTown();
    static void MenuLoadingInit(Platform::SceneObject* menuBgGo);
    static void MenuLoadingDes();
    static bool IsOpenLoading() { return isOpenLoading; }
    // The curtain is on the screen: closing, closed or opening again.
    static bool CurtainShown() { return bgGo != nullptr; }
    // y of the curtain picture for a screen: (540 / a - 1239) * 0.01, a capped at 0.5625.
    static float CurtainY(int screenWidth, int screenHeight);
    // Drops every curtain object and handler (end of a test or of the process).
    static void Reset();

private:
    class Handlers;
    static Platform::SceneObject* PlaceCurtain(int difficulty, std::function<void()> onClosed);
    static void LevelReady();
    static void TownReady();

    static inline Platform::SceneObject* bgGo = nullptr;
    static inline Platform::SceneObject* titleGo = nullptr;
    static inline Platform::SceneObject* titleOutGo = nullptr;
    static inline Platform::SceneObject* levelGo = nullptr; // the level's title under the tip's
    static inline Platform::SceneObject* levelOutGo = nullptr;
    static inline Platform::SceneObject* tipGo = nullptr;
    static inline Platform::SceneObject* holderGo = nullptr;
    static inline Platform::SceneObject* MenuBg = nullptr;
    static inline bool isOpenLoading = false;
    static inline int s_CompleteHandler = 0;
};
} // namespace Orvik
