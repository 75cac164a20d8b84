#pragma once
// What the town screen asks of the features above it (tasks, league, team, live events,
// settings, word filter). They fill these when they are built; an unfilled hook answers
// "nothing there": no badge, no league, no club, no refresh.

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
struct TownHudHooks
{
    std::function<bool(int conditionId)> checkTableCondition; // the condition registry
    std::function<bool()> redChapterReward;                   // the chapter reward is claimable
    std::function<int()> taskRedPointCount;                   // tasks the task coins can pay
    std::function<bool()> settingRedPoint;                    // an unseen unlocked head
    std::function<int()> leagueState;                         // island league: 0 none .. 4 finish
    std::function<void()> trackLeagueClick;
    std::function<bool()> dramaPreview; // the menu's drama preview switch
    // Club: whether the feature is on, whether the player may see it, and its state.
    std::function<bool()> clubFeatureOn;
    std::function<bool()> teamOpen;
    std::function<bool()> joinClub;
    std::function<int64_t()> teamLastRequestTime;
    std::function<std::string()> selfTeamIcon;
    std::function<void()> activityClientRefresh;
    std::function<void()> initSensitive;  // feeds the English word table to the word filter
    std::function<void()> openLevelStart; // the level start panel of a normal level
    std::function<int64_t()> nowMs;       // Unix milliseconds; default the system clock
    std::function<int32_t()> levelCount;  // main levels there are; default the level tables
    // Opens a panel; default the UI component.
    std::function<void(UIName name, UIConfig::UILayer layer, std::any data, bool animate)> openUI;

    static void Set(TownHudHooks hooks);
    static const TownHudHooks& Current();
    // The seam check's list of the slots above.
    static void List(std::vector<Platform::SeamSlot>& out);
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
