#pragma once
// The checkers of kinds 1 (player's top level), 3 (panel open) and 5 (A/B value). What they
// read belongs to higher layers and comes in through functions; a missing one makes the
// check false. The task and cutscene checkers (kinds 2 and 4) belong to their owners and are
// registered with ConditionMgr::RegisterChecker.

#include "frame/condition/ConditionBase.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvik
{
class MatchLevelConditionBase final : public ConditionBase
{
public:
    MatchLevelConditionBase(std::function<int()> topLevel, int eventId);
    bool Check(const ConditionArgs* args) const override;
    std::string GetName() const override { return "关卡等级"; }
    int GetEventId() const override { return m_EventId; }
    // The comparison of the Level kind: any operator outside 1 to 5 gives false.
    static bool Compare(Operation op, int have, int want);

private:
    std::function<int()> m_TopLevel;
    int m_EventId;
};

class UIConditionBase final : public ConditionBase
{
public:
    // activeObject: is there an active scene object of this name; openedPanel: the panel
    // name an event of eventId carries.
    UIConditionBase(std::function<bool(const std::string& objectName)> activeObject, int eventId,
                    std::function<std::string(const Platform::EventArgsBase&)> openedPanel);
    bool Check(const ConditionArgs* args) const override;
    bool EventCheck(const ConditionArgs* args, const Platform::EventArgsBase& e) const override;
    std::string GetName() const override { return "UI面板是否打开"; }
    int GetEventId() const override { return m_EventId; }

private:
    std::function<bool(const std::string&)> m_ActiveObject;
    int m_EventId;
    std::function<std::string(const Platform::EventArgsBase&)> m_OpenedPanel;
};

class AbTestConditionBase final : public ConditionBase
{
public:
    explicit AbTestConditionBase(std::function<std::optional<std::string>(const std::string& key)> remoteValue);
    bool Check(const ConditionArgs* args) const override;
    std::string GetName() const override { return "Ab测试结果"; }

private:
    std::function<std::optional<std::string>(const std::string&)> m_RemoteValue;
};
} // namespace Orvik
