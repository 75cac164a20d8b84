/*
 * Chooses the record class by kind number and lets its constructor parse the texts, which links
 * table rows to the checkers.
 */
#include "frame/condition/ConditionHelp.h"

#include "platform/core/Log.h"

namespace Orvik
{
namespace ConditionHelp
{
std::shared_ptr<ConditionArgs> GetConditionData(const ConditionData& triggerData)
{
    // The enum has a fixed underlying type, so casting any int is well defined. With no default
    // case, an unknown number drops out of the switch to the error below.
    switch (static_cast<ConditionEnum>(triggerData.ConditionType))
    {
    case ConditionEnum::Level:
        return std::make_shared<OpConditionArgs>(triggerData.Args);
    case ConditionEnum::Task:
        return std::make_shared<TaskConditionArgs>(triggerData.Args);
    case ConditionEnum::UI:
        return std::make_shared<UIConditionArgs>(triggerData.Args);
    case ConditionEnum::DramaPlay:
        return std::make_shared<DramaPlayingConditionArgs>(triggerData.Args);
    case ConditionEnum::AbTest:
        return std::make_shared<AbTestConditionArgs>(triggerData.Args);
    }
    Platform::Log::Error("GetConditionData: unknown condition kind {0}", triggerData.ConditionType);
    return nullptr;
}
} // namespace ConditionHelp
} // namespace Orvik
