#pragma once
// The argument records of the condition kinds, each built from a list of texts (a table
// row's operator and parameter, or a guide script's arguments). Numbers are signed 16-bit
// decimal texts; a text that is not one logs an error and leaves the field at its default,
// so the condition simply does not hold. A missing entry leaves its default too.
//
// Triggers are keyed by the record object itself (identity, never content), so callers
// hold records through shared_ptr and keep the pointer they registered with.

#include "frame/condition/ConditionEnum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
class ConditionArgs
{
public:
    virtual ~ConditionArgs() = default;
    // The kind this record belongs to; a checker given a record of another kind says false.
    virtual ConditionEnum Kind() const = 0;
};

class OpConditionArgs final : public ConditionArgs
{
public:
    OpConditionArgs() = default;
    explicit OpConditionArgs(const std::vector<std::string>& args);
    ConditionEnum Kind() const override { return ConditionEnum::Level; }
    Operation op = Operation::None;
    int value = -1;
};

class TaskConditionArgs final : public ConditionArgs
{
public:
    TaskConditionArgs() = default;
    explicit TaskConditionArgs(const std::vector<std::string>& args); // the last entry
    static TaskConditionArgs FromId(int taskId);
    ConditionEnum Kind() const override { return ConditionEnum::Task; }
    int taskId = -1;
};

class UIConditionArgs final : public ConditionArgs
{
public:
    UIConditionArgs() = default;
    explicit UIConditionArgs(const std::vector<std::string>& args);
    ConditionEnum Kind() const override { return ConditionEnum::UI; }
    std::string UIName;
};

class DramaPlayingConditionArgs final : public ConditionArgs
{
public:
    DramaPlayingConditionArgs() = default;
    explicit DramaPlayingConditionArgs(const std::vector<std::string>& args);
    ConditionEnum Kind() const override { return ConditionEnum::DramaPlay; }
    int StoryId = -1;
};

class AbTestConditionArgs final : public ConditionArgs
{
public:
    AbTestConditionArgs() = default;
    explicit AbTestConditionArgs(const std::vector<std::string>& args);
    ConditionEnum Kind() const override { return ConditionEnum::AbTest; }
    std::string AbKey;
    std::optional<std::string> AbValue; // none: the list had no second entry
};

namespace ConditionArgsText
{
// A signed 16-bit decimal integer (an optional sign, then digits, nothing else).
std::optional<int> ParseShort(std::string_view text);
} // namespace ConditionArgsText
} // namespace Orvik
