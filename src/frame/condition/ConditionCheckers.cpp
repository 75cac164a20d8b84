/*
 * Answers level, panel and A/B conditions by asking injected functions for the current state at
 * the time of the check, so no answer is cached here. Each check first rejects a null record, a
 * record of another kind or an empty function, and only then downcasts. The panel checker also
 * judges events, by the panel name they carry. The A/B checker names no event, so BindEvent leaves
 * it unbound.
 */
#include "frame/condition/ConditionCheckers.h"

namespace Orvik
{
MatchLevelConditionBase::MatchLevelConditionBase(std::function<int()> topLevel, int eventId)
    : m_TopLevel(std::move(topLevel)), m_EventId(eventId)
{
}

bool MatchLevelConditionBase::Compare(Operation op, int have, int want)
{
    // The current value stands on the left: GradeEqual with have 12 and want 10 is true, Less with
    // the same numbers is false.
    switch (op)
    {
    case Operation::Equal:
        return have == want;
    case Operation::Grade:
        return have > want;
    case Operation::Less:
        return have < want;
    case Operation::LessEqual:
        return have <= want;
    case Operation::GradeEqual:
        return have >= want;
    default:
        return false;
    }
}

bool MatchLevelConditionBase::Check(const ConditionArgs* args) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::Level || !m_TopLevel) return false;
    // The Kind test above is what makes this static_cast valid, as OpConditionArgs is the record
    // that reports Level.
    const auto& op = static_cast<const OpConditionArgs&>(*args);
    return Compare(op.op, m_TopLevel(), op.value);
}

UIConditionBase::UIConditionBase(std::function<bool(const std::string&)> activeObject, int eventId,
                                 std::function<std::string(const Platform::EventArgsBase&)> openedPanel)
    : m_ActiveObject(std::move(activeObject)), m_EventId(eventId), m_OpenedPanel(std::move(openedPanel))
{
}

bool UIConditionBase::Check(const ConditionArgs* args) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::UI || !m_ActiveObject) return false;
    // The record holds the bare panel name while the scene object is sought with the suffix:
    // "Shop" asks for "Shop(Clone)".
    return m_ActiveObject(static_cast<const UIConditionArgs&>(*args).UIName + "(Clone)");
}

bool UIConditionBase::EventCheck(const ConditionArgs* args, const Platform::EventArgsBase& e) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::UI || !m_OpenedPanel) return false;
    // The event's name is compared without the suffix and must match exactly.
    return m_OpenedPanel(e) == static_cast<const UIConditionArgs&>(*args).UIName;
}

AbTestConditionBase::AbTestConditionBase(std::function<std::optional<std::string>(const std::string&)> remoteValue)
    : m_RemoteValue(std::move(remoteValue))
{
}

bool AbTestConditionBase::Check(const ConditionArgs* args) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::AbTest || !m_RemoteValue) return false;
    const auto& ab = static_cast<const AbTestConditionArgs&>(*args);
    if (!ab.AbValue) return false;
    const std::optional<std::string> value = m_RemoteValue(ab.AbKey);
    if (!value) return false;
    // A substring match, case-sensitive: a remote value "group_b2" satisfies "b2". Renaming remote
    // values can therefore change which conditions hold.
    return value->find(*ab.AbValue) != std::string::npos;
}
} // namespace Orvik
