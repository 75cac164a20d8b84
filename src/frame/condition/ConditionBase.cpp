#include "frame/condition/ConditionBase.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik
{
ConditionBase::~ConditionBase()
{
    UnBind();
}

bool ConditionBase::Check(const ConditionArgs*) const
{
    return false;
}

bool ConditionBase::EventCheck(const ConditionArgs* args, const Platform::EventArgsBase&) const
{
    return Check(args);
}

std::string ConditionBase::GetName() const
{
    return {};
}

int ConditionBase::GetEventId() const
{
    return -1;
}

void ConditionBase::Handle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // A callback may add or drop triggers (a guide starting registers the next one), so the
    // walk runs over a copy; keys added now wait for the next event.
    const std::vector<Trigger> snapshot = m_Triggers;
    for (const Trigger& trigger : snapshot)
    {
        if (trigger.callbacks.empty() || !EventCheck(trigger.key.get(), e)) continue;
        for (const TriggerCondition& callback : trigger.callbacks)
            if (callback) callback(*trigger.key);
    }
}

void ConditionBase::AddTrigger(std::shared_ptr<const ConditionArgs> key, TriggerCondition value)
{
    if (!key)
    {
        Platform::Log::Error("AddTrigger: no argument record");
        return;
    }
    auto it = std::find_if(m_Triggers.begin(), m_Triggers.end(), [&](const Trigger& t) { return t.key == key; });
    if (it == m_Triggers.end())
        m_Triggers.push_back({std::move(key), {std::move(value)}});
    else
        it->callbacks.push_back(std::move(value));
}

void ConditionBase::RemoveTrigger(const ConditionArgs* key)
{
    std::erase_if(m_Triggers, [&](const Trigger& t) { return t.key.get() == key; });
}

void ConditionBase::ClearTriggers()
{
    m_Triggers.clear();
}

bool ConditionBase::HasTrigger(const ConditionArgs* key) const
{
    return std::any_of(m_Triggers.begin(), m_Triggers.end(), [&](const Trigger& t) { return t.key.get() == key; });
}

void ConditionBase::BindEvent()
{
    const int id = GetEventId();
    if (id == -1 || IsBound()) return;
    Platform::EventComponent* pool = Framework::HasEvent();
    if (pool == nullptr) return; // no event pool (a test without the framework): nothing to bind
    pool->Subscribe(id, this, &ConditionBase::Handle);
    m_BoundEventId = id;
    m_BoundPool = pool;
}

void ConditionBase::UnBind()
{
    if (!IsBound()) return;
    // The pool may have gone already at shutdown; only a live one is told.
    if (Framework::HasEvent() == m_BoundPool && m_BoundPool != nullptr)
        m_BoundPool->Unsubscribe(m_BoundEventId, this, &ConditionBase::Handle);
    m_BoundEventId = -1;
    m_BoundPool = nullptr;
}
} // namespace Orvik
