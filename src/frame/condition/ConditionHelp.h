#pragma once
// Turns a condition's kind and texts into the argument record of that kind.

#include "frame/condition/ConditionArgs.h"
#include "frame/condition/ConditionData.h"

#include <memory>

namespace Orvik
{
namespace ConditionHelp
{
// A new record of the kind in ConditionType; null (with a logged error) for a kind
// outside 1 to 5.
std::shared_ptr<ConditionArgs> GetConditionData(const ConditionData& triggerData);
} // namespace ConditionHelp
} // namespace Orvik
