#pragma once
// The options of SROptions as the option panel shows them: category, display name, member,
// sort priority, kind and the calls that read, write or run the option. One table, so the
// panel, its tests and the headless screenshot list the same options in the same order.

#include "devtools/SROptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

enum class DebugOptionKind : int32_t
{
    Text = 0,   // an editable text field
    Number = 1, // an editable integer
    Toggle = 2, // a switch
    Choice = 3, // a pick list of TimeScales
    Shown = 4,  // a read-only value
    Button = 5, // runs the operation
};

struct DebugOption
{
    const char* category = "";
    const char* displayName = "";
    const char* member = "";
    std::optional<int> sort;
    DebugOptionKind kind = DebugOptionKind::Button;
    std::function<std::string()> readText;             // Text, Shown
    std::function<void(const std::string&)> writeText; // Text
    std::function<int32_t()> readNumber;               // Number
    std::function<void(int32_t)> writeNumber;          // Number
    std::function<std::optional<bool>()> readToggle;   // Toggle; none: not available now
    std::function<void(bool)> writeToggle;             // Toggle
    std::function<TimeScales()> readChoice;            // Choice
    std::function<void(TimeScales)> writeChoice;       // Choice
    std::function<void()> run;                         // Button
};

// Every option in declaration order.
std::vector<DebugOption> BuildDebugOptions(SROptions& options);

// The category titles in the order the panel shows them.
const std::vector<const char*>& DebugOptionCategories();

// The options of one category, ordered by sort priority (none counts as 0), ties in
// declaration order.
std::vector<const DebugOption*> OptionsOfCategory(const std::vector<DebugOption>& all, const std::string& category);

} // namespace Orvik
