#include "liveops/frame/ActivitySeams.h"

#include "config/constants/ServerValueControl.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/time/WallClock.h"
#include "platform/core/SeamAudit.h"

namespace Orvik
{
namespace
{
ActivitySeams g_Seams;
}

ActivitySeams& ActivitySeams::Current()
{
    return g_Seams;
}

void ActivitySeams::Install(ActivitySeams seams)
{
    g_Seams = std::move(seams);
}

void ActivitySeams::Reset()
{
    g_Seams = ActivitySeams{};
}

int64_t ActivitySeams::Now()
{
    return SEAM(g_Seams, nowMs).OrElse([&] { return WallClock::UnixMillisecondsNow(); });
}

bool ActivitySeams::ConditionHolds(int conditionListId)
{
    return SEAM(g_Seams, condition).Ready() ? g_Seams.condition(conditionListId)
                                            : ConditionMgr::Instance().CheckTableDataCondition(conditionListId);
}

bool ActivitySeams::GatePasses(const std::string& key)
{
    if (key.empty()) return true;
    if (SEAM(g_Seams, abGate).Ready())
    {
        const std::optional<bool> value = g_Seams.abGate(key);
        return !value || *value;
    }
    const AbTestFuncData* found = ServerValueControl::Instance().GetConfig(key);
    return found == nullptr || found->ConstantData.GetBoolValue();
}
} // namespace Orvik
