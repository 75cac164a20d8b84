#pragma once
// The player operation waiting to be processed by the idle and matching periods, and
// the input service that turns the pointer into a cell.

#include "config/Constant.h"
#include "match/model/Int2.h"

#include <optional>

namespace Orvik::Match
{

enum class OperationResultType : int32_t
{
    None = 0,
    Swap = 1,
    Click = 2,
    Bounce = 3,
};

struct OperationResult
{
    OperationResultType resultType = OperationResultType::None;
    // The board's own coordinate objects (borrowed; the board outlives the operation).
    const Int2* swapCoord1 = nullptr;
    const Int2* swapCoord2 = nullptr;
    int usePropIndex = -1;
    Constant::PropType propType = Constant::PropType::None;
};

// The cell under the player's pointer; may lie outside the board (callers test the
// range); none while a tutorial does not allow that cell. Implemented by the session.
class InputService
{
public:
    virtual ~InputService() = default;
    virtual std::optional<Int2> GetTouchCoord() const { return std::nullopt; }
};

} // namespace Orvik::Match
