#pragma once
// The registry of guide trigger events: one listener per guide event id (1 OpenUi,
// 2 StartGame, 3 HidePropsMask, 4 CloseUI, 5 DramaEnd, 6 SceneLoadingComplete,
// 7 TownFirstEnter, 8 CameraMove, 9 BattlePassGuide). A listener subscribes to its event
// of the event pool the first time a trigger key is added; when the event arrives it
// tests every key and calls the key's callback. A step's event action uses the same
// listeners the other way, to publish the event built from the script's arguments.
//
// Each key holds one callback: adding the same key again is a no-op, so one event calls
// each registered key once (the guide manager lists its guides per key itself).
// `Dispose` (or the destructor) drops every subscription of the registry.

#include "platform/core/SeamAudit.h"
#include "platform/framework/EventArgsBase.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{

enum class GuideEventEnum : int32_t
{
    OpenUi = 1,
    StartGame = 2,
    HidePropsMask = 3,
    CloseUI = 4,
    DramaEnd = 5,
    SceneLoadingComplete = 6,
    TownFirstEnter = 7,
    CameraMove = 8,
    BattlePassGuide = 9,
};

// A trigger key. Panel keys (ids 1 and 4) compare by their panel text; other keys by
// their text, which is unique to one trigger record.
struct GuideEventArgs
{
    std::string args;
    bool isUi = false;  // a GuideUIGuideArg
    std::string UiName; // panel keys: the text that must contain the panel's name
    bool operator==(const GuideEventArgs& other) const
    {
        return isUi ? (other.isUi && UiName == other.UiName) : args == other.args;
    }
};

#define GUIDE_EVENT_HOOKS(X) X(isDramaEnd, bool(const Platform::EventArgsBase&)) /* its state is End */
// What the listeners need of layers above the tutorials; unfilled: those events never fire.
struct GuideEventHooks
{
    int dramaStateEventId = 0; // the cutscene runner's state event
    SEAM_TABLE(GuideEventHooks, GUIDE_EVENT_HOOKS)
};

class GuideEventBase
{
public:
    using Trigger = std::function<void(const GuideEventArgs& key)>;

    GuideEventBase(int id, int eventId) : EventId(eventId), m_Id(id) {}
    virtual ~GuideEventBase();
    GuideEventBase(const GuideEventBase&) = delete;
    GuideEventBase& operator=(const GuideEventBase&) = delete;

    // Does the arriving event pass for this key. Base: always.
    virtual bool Check(const GuideEventArgs& key, const Platform::EventArgsBase& e) const { return true; }
    void Handler(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // Publishes EventArgs() queued, with the listener as sender; nothing when it has none.
    void FireEvent();
    virtual Platform::EventArgsPtr EventArgs() const { return {}; }

    void AddTrigger(const GuideEventArgs& key, Trigger callback);
    void RemoveCheck(const GuideEventArgs& key);
    void OnEvent();
    void Dispose(); // unsubscribes and drops every key
    void SetArgs(std::vector<std::string> args) { Args = std::move(args); }
    size_t KeyCount() const { return m_Triggers.size(); }
    bool IsSubscribed() const { return m_Subscribed; }

    int Id() const { return m_Id; }
    const int EventId;
    std::vector<std::string> Args;

private:
    int m_Id;
    bool m_Subscribed = false;
    std::vector<std::pair<GuideEventArgs, Trigger>> m_Triggers; // insertion order
};

class GuideEvent
{
public:
    GuideEvent() = default;
    ~GuideEvent() { Dispose(); }
    GuideEvent(const GuideEvent&) = delete;
    GuideEvent& operator=(const GuideEvent&) = delete;

    // Makes the nine listeners; none subscribes yet.
    void Resister();
    GuideEventBase* GetGuideEvent(int id) const;
    void Dispose();

    static void SetHooks(GuideEventHooks hooks);
    static const GuideEventHooks& Hooks();

private:
    std::map<int, std::unique_ptr<GuideEventBase>> GuideEventBases;
};

} // namespace Orvik
