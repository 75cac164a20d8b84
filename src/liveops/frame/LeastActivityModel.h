#pragma once
// The model a registry slot holds until its subsystem installs the real one: the row and
// window answers of the base, no saved record of its own, no part in the client refresh.

#include "liveops/frame/ActivityBase.h"

namespace Orvik
{
class LeastActivityModel final : public ActivityBase
{
public:
    // activityId: the row id records are kept under (0: base); fixedId: GetId's answer when
    // the kind always uses one row (0: the open row of the kind).
    LeastActivityModel(ActivityEnum kind, int mainUI, int activityId = 0, int fixedId = 0)
        : m_Kind(kind), m_MainUI(mainUI), m_ActivityId(activityId), m_FixedId(fixedId)
    {
    }
    bool IsNeedClientRefresh() override { return false; }
    void ClientRefresh(int rank, int data) override {}
    ActivityEnum GetActivityType() const override { return m_Kind; }
    int GetActivityId() const override { return m_ActivityId; }
    int GetId() const override { return m_FixedId != 0 ? m_FixedId : ActivityBase::GetId(); }
    int MainUIEnum() const override { return m_MainUI; }

private:
    ActivityEnum m_Kind;
    int m_MainUI;
    int m_ActivityId;
    int m_FixedId;
};
} // namespace Orvik
