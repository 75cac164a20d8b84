#pragma once
#include "platform/core/SeamAudit.h"
// What the mini-game's screens need of the level flow, filled by the app: the end analytics
// of a quit, the way back to the town, the restart, the guide question and the tracked
// settings drawer. Unfilled slots do nothing (no guide runs).

#include <functional>
#include <string>

namespace Orvik
{
class ViewHelp;
struct MiniGameRow;
namespace GameMain::UGUI
{
class MiniGameTaskItemPrefab;
}
} // namespace Orvik

namespace Orvik::Level
{

#define MINI_GAME_SCREEN_SEAMS(X)                                                                                      \
    X(PublishEndLevelTrack, void(int result)) /* EndLevelTrackEventArgs, at once */                                    \
    X(LoadingToTown, void())                                                                                           \
    X(ClearLastSceneWindow, void())                                                                                    \
    X(RefreshMatchGame, void()) /* RefreshMatchGameEventArgs, queued */                                                \
    X(IsGuide, bool())                                                                                                 \
    X(PauseContext, void())  /* OpenPanelContextPauseEventArgs, at once */                                             \
    X(SettingClosed, void()) /* UGUICloseEventArgs with no panel, at once */                                           \
    /* "g_level_setting" of the closed drawer: action "closeLevelSetting", the quit flag, and */                       \
    /* whether music and sound play. */                                                                                \
    X(TrackSettingClosed, void(bool clickQuit, bool music, bool sound))                                                \
    X(IsEnterGame, bool())         /* a level scene already runs */                                                    \
    X(NeedWaitingDownload, bool()) /* the resources still downloading */                                               \
    X(OpenResourceUpdatePanel, void())                                                                                 \
    /* The cooking helper's begin request; the action runs on its success. */                                          \
    X(SendEnterGame, void(bool isChangeScene, std::function<void()> action))

struct MiniGameScreenSeams
{
    SEAM_TABLE(MiniGameScreenSeams, MINI_GAME_SCREEN_SEAMS)

    // The id of CloseGameViewEventArgs, fired when a level run is destroyed (its header's
    // screen-name constants clash with the interface's names); 0: the HUD does not listen.
    int CloseGameViewEventId = 0;

    static MiniGameScreenSeams& Current();
};

// The task panel's mini-game cell: its play button reports the tap, opens the cooking
// helper's start panel and closes the task panel (closeTaskPanel, may be empty).
void PlayMiniGameFromTask(const std::function<void()>& closeTaskPanel);
// Fills the task panel's mini-game cell with the row (its localized name, its cook's head
// "Assets/GameMain/Sprites/Cooking/<Icon>.png", the localized "Level.Button.Play") and wires
// its play button to PlayMiniGameFromTask. `help` is the task panel's (it loads the sprite).
void FillMiniGameTaskItem(GameMain::UGUI::MiniGameTaskItemPrefab& cell, const MiniGameRow& row, ViewHelp& help,
                          std::function<void()> closeTaskPanel);

// Registers the mini-game HUD and start panel with the panel registry.
void RegisterMiniGamePanels();

} // namespace Orvik::Level
