/*
 * Turns lists of argument texts into typed condition records. The numeric fields go through
 * ReadShort, which checks the index and hands the text to ParseShort; a field is written only when
 * the whole text parses, so the initialisers in the header serve as the fallback. Text fields are
 * copied as they stand, with no check of their content.
 */
#include "frame/condition/ConditionArgs.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Orvik
{
namespace ConditionArgsText
{
std::optional<int> ParseShort(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1); // from_chars takes only '-'
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // ec covers a text without digits and a number too big for int; ptr short of end means
    // something follows the digits, as in "12a". 40000 fits an int and is turned down by the range
    // test.
    if (ec != std::errc() || ptr != end || value < -32768 || value > 32767) return std::nullopt;
    return value;
}
} // namespace ConditionArgsText

namespace
{
// A bad number logs once per record and keeps the default, so the condition does not hold.
void ReadShort(const std::vector<std::string>& args, size_t index, int& into, const char* record)
{
    if (index >= args.size()) return;
    if (auto parsed = ConditionArgsText::ParseShort(args[index]))
        into = *parsed;
    else
        Platform::Log::Error("{0}: argument {1} \"{2}\" is not a 16-bit number", record, index, args[index]);
}
} // namespace

OpConditionArgs::OpConditionArgs(const std::vector<std::string>& args)
{
    // ReadShort writes to an int, so the operator is read into one and cast afterwards. A number
    // that names no operator, such as 9, passes the cast and ends in the default case of
    // MatchLevelConditionBase::Compare.
    int opValue = static_cast<int>(Operation::None);
    ReadShort(args, 0, opValue, "OpConditionArgs");
    op = static_cast<Operation>(opValue);
    ReadShort(args, 1, value, "OpConditionArgs");
}

TaskConditionArgs::TaskConditionArgs(const std::vector<std::string>& args)
{
    // Taking the last entry makes a leading operator harmless: {"1", "205"} and {"205"} both give
    // 205.
    if (!args.empty()) ReadShort(args, args.size() - 1, taskId, "TaskConditionArgs");
}

TaskConditionArgs TaskConditionArgs::FromId(int id)
{
    TaskConditionArgs args;
    // Set directly, so the 16-bit limit on texts does not apply here.
    args.taskId = id;
    return args;
}

UIConditionArgs::UIConditionArgs(const std::vector<std::string>& args)
{
    if (!args.empty()) UIName = args[0];
}

DramaPlayingConditionArgs::DramaPlayingConditionArgs(const std::vector<std::string>& args)
{
    ReadShort(args, 0, StoryId, "DramaPlayingConditionArgs");
}

AbTestConditionArgs::AbTestConditionArgs(const std::vector<std::string>& args)
{
    if (!args.empty()) AbKey = args[0];
    // An empty second text is still a value, distinct from having none.
    if (args.size() > 1) AbValue = args[1];
}
} // namespace Orvik
