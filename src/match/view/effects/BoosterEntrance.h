#pragma once
// The entrance of a pre-level booster placed on the board: the special's own skeleton
// animation "idle" over its cell, removed when it completes. The level session waits for
// its end on the frame clock (the clip's length in the asset manifest), not for this
// animation, so a drawn level and a headless one go on in the same frame.

#include "config/Constant.h"

#include <functional>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{
class ItemData;
}

namespace Orvik::Match::BoardEffect
{

// Plays the entrance of the special on itemData's cell under viewRoot; action (may be
// empty) runs once after the container has gone. Returns the container, or null when the
// piece is no booster special (logged) or there is no root.
Platform::SceneObject* PlayFirstPropsEffect(const ItemData& itemData, Platform::SceneObject* viewRoot,
                                            std::function<void()> action);

} // namespace Orvik::Match::BoardEffect
