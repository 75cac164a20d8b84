#pragma once
// The tables loaded at preload, by base name, in load order.

#include <string>
#include <vector>

namespace Orvik
{
class TableConfig
{
public:
    static const std::vector<std::string>& TableList();
};
} // namespace Orvik
