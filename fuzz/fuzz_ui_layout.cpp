// Any bytes as a UI layout: the reader answers a layout or a reason, never crashes, and a
// layout it accepts keeps its promises (a named root, unique sibling names).
#include "ui/layout/UILayoutFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace
{
void Check(const Orvik::UILayoutNode& node)
{
    if (node.name.empty()) std::abort();
    std::set<std::string> names;
    for (const Orvik::UILayoutNode& child : node.children)
    {
        if (!names.insert(child.name).second) std::abort();
        Check(child);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto layout = Orvik::ParseUILayout(text, error))
    {
        if (layout->root.name != layout->name) std::abort();
        Check(layout->root);
    }
    else if (error.empty())
        std::abort();
    return 0;
}
