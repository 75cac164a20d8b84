#pragma once
// One piece on its way into a cell. The falling rules make one per moving piece and step
// the board's list of them once a frame, in the order they were made; plain values in one
// list sized at set-up, so a fall makes no object of its own and a frame allocates nothing.

#include "match/model/BoardCommand.h"

#include <cstdint>

namespace Orvik::Match
{

// What the views read of a fall: moving, landed (Over) or taken by a match or an explosion.
enum class InnerStatus : int32_t
{
    None = 0,
    Falling = 1,
    Over = 2,
    Interrupt = 3,
};

enum class FallingStepKind : uint8_t
{
    UpDown,   // straight down from the cell above
    Side,     // diagonally from the row above
    Portal,   // out of an exit portal, from its enter cell
    Producer, // a new piece out of a producer
};

struct FallingStep
{
    FallingStepKind kind = FallingStepKind::UpDown;
    bool intoEnterPortal = false; // the cell fallen into holds a portal's entrance (portals never move)
    // The status of the step's next frame: Start for the first, Running after it, End for
    // a produced piece's last frame, Destroy once it is done (it leaves the list then).
    CommandStatus status = CommandStatus::Start;
    InnerStatus innerStatus = InnerStatus::None;
    int itemIndex = -1;         // the cell the piece falls into
    int otherIndex = -1;        // where it comes from; for a produced piece, the cell below it
    int topBlockDelayFrame = 0; // counts the first two frames only: the source is released on the second
    // A straight fall past its second frame into a cell without a portal's entrance: all
    // that is left is the motion, which the walk takes by its short way.
    bool plain = false;
};

} // namespace Orvik::Match
