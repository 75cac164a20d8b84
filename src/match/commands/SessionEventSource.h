#pragma once
// Events that some commands publish but that belong to the level session (above the
// commands): the session installs their makers here for the level. Without a maker the
// command publishes nothing of that kind and changes the board all the same.

#include "config/Constant.h"
#include "match/model/events/BoardEventBus.h"

#include <functional>

namespace Orvik::Match::SessionEventSource
{

struct Makers
{
    std::function<BoardEventPtr()> stableComplete;                    // StableCompleteEventArgs
    std::function<BoardEventPtr(Constant::PropType)> usePropComplete; // UsePropCompleteEventArgs
    std::function<BoardEventPtr()> useFistProp;                       // UseFistPropEventArgs
    // LevelHelperBridge.UseItemTrack(type, index): 1 hammer, 2 darts, 3 fist, 4 shuffle.
    std::function<void(int type, int index)> useItemTrack;
};

void Install(Makers makers);
const Makers& Get();

} // namespace Orvik::Match::SessionEventSource
