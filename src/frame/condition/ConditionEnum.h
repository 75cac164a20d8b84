#pragma once
// Kinds of condition and the comparison operators of level conditions. The numbers are
// the ones stored in the data tables and in guide scripts.

namespace Orvik
{
enum class ConditionEnum : int
{
    Level = 1,
    Task = 2,
    UI = 3,
    DramaPlay = 4,
    AbTest = 5,
};

enum class Operation : int
{
    None = -1,
    Equal = 1,
    Grade = 2, // greater than
    Less = 3,
    LessEqual = 4,
    GradeEqual = 5, // greater than or equal
};
} // namespace Orvik
