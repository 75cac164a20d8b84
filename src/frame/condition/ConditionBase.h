#pragma once
// One checker per condition kind. A checker may name one event after which the triggers
// registered with it are examined: each trigger whose EventCheck holds for the event gets
// its callbacks, in the order they were added. Triggers stay after firing.

#include "frame/condition/ConditionArgs.h"
#include "platform/framework/EventComponent.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
using TriggerCondition = std::function<void(const ConditionArgs& key)>;

class ConditionBase
{
public:
    ConditionBase() = default;
    ConditionBase(const ConditionBase&) = delete;
    ConditionBase& operator=(const ConditionBase&) = delete;
    virtual ~ConditionBase();

    // Does the condition hold now for these arguments (null: no).
    virtual bool Check(const ConditionArgs* args) const;
    // Does this event make it hold; the base ignores the event.
    virtual bool EventCheck(const ConditionArgs* args, const Platform::EventArgsBase& e) const;
    virtual std::string GetName() const;
    // The event after which triggers are examined; -1 for none.
    virtual int GetEventId() const;
    void Handle(Platform::EventSender sender, const Platform::EventArgsBase& e);

    // A key already present gets value after its earlier callbacks. A null key is refused.
    void AddTrigger(std::shared_ptr<const ConditionArgs> key, TriggerCondition value);
    // Drops the key and all its callbacks; an absent key is ignored.
    void RemoveTrigger(const ConditionArgs* key);
    void ClearTriggers();
    size_t TriggerCount() const { return m_Triggers.size(); }
    bool HasTrigger(const ConditionArgs* key) const;

    // Subscribes Handle to GetEventId() on the framework's event pool (none: nothing).
    void BindEvent();
    void EventBind() { BindEvent(); }
    void UnBind();
    bool IsBound() const { return m_BoundEventId != -1; }

private:
    struct Trigger
    {
        std::shared_ptr<const ConditionArgs> key;
        std::vector<TriggerCondition> callbacks;
    };
    std::vector<Trigger> m_Triggers; // in the order the keys were added
    int m_BoundEventId = -1;
    Platform::EventComponent* m_BoundPool = nullptr;
};
} // namespace Orvik
