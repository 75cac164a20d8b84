#pragma once
// The kind and argument texts of one condition, from a table row or a guide script.

#include <string>
#include <vector>

namespace Orvik
{
struct ConditionData
{
    int ConditionType = 0;
    std::vector<std::string> Args;
};
} // namespace Orvik
