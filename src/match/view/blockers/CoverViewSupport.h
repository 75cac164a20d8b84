#pragma once
// What the cover views share: their root at a cell's centre, and the delayed end of a
// louver's hit.

#include "match/model/Int2.h"
#include "platform/engine/SceneObjectId.h"

#include <string_view>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match::CoverViewSupport
{
// The cover's root under the item root at the cell's centre, named "{column}_{row}" and suffix.
Platform::SceneObject* NewContainer(Platform::SceneObject* viewRoot, Int2 coord, std::string_view suffix = {});
// The hidden cover goes (tweens stopped) when the hit took all its levels; else it stays hidden.
void FinishHit(Platform::SceneObjectId container, int originLevel, int matchCount);
// Half a second after a hit, on the level scheduler.
void FinishHitLater(Platform::SceneObjectId container, int originLevel, int matchCount);
// First object named `name` among go's descendants, depth first, each child tested before
// its own children; null when none.
Platform::SceneObject* FindChildByName(Platform::SceneObject* go, std::string_view name);
} // namespace Orvik::Match::CoverViewSupport
