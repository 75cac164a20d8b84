#pragma once
// What the town screen asks of the features above it (tasks, league, team, live events,
// settings, word filter). They fill these when they are built; an unfilled hook answers
// "nothing there": no badge, no league, no club, no refresh.

#include "platform/core/SeamAudit.h"
#include "ui/core/UIConfig.h"
#include "ui/generated/UIName.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
struct SeamSlot;
} // namespace Platform

namespace Orvik::Hud
{
#define TOWN_HUD_HOOKS(X)                                                                                              \
    X(checkTableCondition, bool(int conditionId)) /* the condition registry */                                         \
    X(redChapterReward, bool())                   /* the chapter reward is claimable */                                \
    X(taskRedPointCount, int())                   /* tasks the task coins can pay */                                   \
    X(settingRedPoint, bool())                    /* an unseen unlocked head */                                        \
    X(leagueState, int())                         /* island league: 0 none .. 4 finish */                              \
    X(trackLeagueClick, void())                                                                                        \
    X(dramaPreview, bool()) /* the menu's drama preview switch */                                                      \
    /* Club: whether the feature is on, whether the player may see it, and its state. */                               \
    X(clubFeatureOn, bool())                                                                                           \
    X(teamOpen, bool())                                                                                                \
    X(joinClub, bool())                                                                                                \
    X(teamLastRequestTime, int64_t())                                                                                  \
    X(selfTeamIcon, std::string())                                                                                     \
    X(activityClientRefresh, void())                                                                                   \
    X(initSensitive, void())  /* feeds the English word table to the word filter */                                    \
    X(openLevelStart, void()) /* the level start panel of a normal level */                                            \
    X(nowMs, int64_t())       /* Unix milliseconds; default the system clock */                                        \
    X(levelCount, int32_t())  /* main levels there are; default the level tables */                                    \
    /* Opens a panel; default the UI component. */                                                                     \
    X(openUI, void(UIName name, UIConfig::UILayer layer, std::any data, bool animate))
struct TownHudHooks
{
    SEAM_TABLE(TownHudHooks, TOWN_HUD_HOOKS)

    static void Set(TownHudHooks hooks);
    static const TownHudHooks& Current();
    // The seam check's list of the slots above.
};

// A button hosted in one of the two town columns (or over Play). The feature that owns it
// registers a factory under the node's class name; a slot without one stays hidden.
class TownHostedButton
{
public:
    virtual ~TownHostedButton() = default;
    // Once, while the screen's view is built: binds, subscribes, decides visibility.
    virtual void Init(Platform::SceneObject* node) = 0;
    // When the screen closes: drops subscriptions and timers.
    virtual void Release() {}
    // Whether it stands in place of the Play button now (the town's restyling keeps it there).
    virtual bool HoldsPlaySlot() const { return false; }
};

class TownHostedButtons
{
public:
    using Factory = std::function<std::unique_ptr<TownHostedButton>()>;
    static void Register(const std::string& className, Factory factory);
    static std::unique_ptr<TownHostedButton> Create(const std::string& className);
};
} // namespace Orvik::Hud
