#pragma once
// What is seen of a flying plane: the rotating plane with its shadow (single plane, or one
// of a plane pair), and the group in which a plane and a carried special circle around
// each other. The plane commands move what these return every frame and give the pooled
// parts back when the flight ends; the flight itself (position, speed, target) is theirs.
//
// Positions are local to `rootParent`, the board's item root. Pooled parts come from the
// board effect pool and must go back to it (BoardEffectPool::UnSpawn).

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"
#include "platform/engine/SceneObjectId.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match::BoardEffect
{

// (plane, shadow); the plane is lifted by offsetY (0.3 when 0) and moved by offsetX.
std::pair<Platform::SceneObject*, Platform::SceneObject*>
CreateFlyPlaneView(Platform::SceneObject* rootParent, const Vector3& pos, float offsetX, float offsetY);
// One plane of a plane pair: as above, slower, after 0.05 s, lifted by 0.5 when offsetY is 0.
std::pair<Platform::SceneObject*, Platform::SceneObject*>
CreateFlyPlanePlaneView(Platform::SceneObject* rootParent, const Vector3& pos, float offsetX, float offsetY);
// The group "planeOtherEffect" carrying the special of `exploderType` (row, column or
// square); every pooled part is appended to objList. The group itself is not pooled.
Platform::SceneObject* CreateFlyPlaneOtherView(Platform::SceneObject* rootParent, const Vector3& pos,
                                               Constant::ExploderType exploderType,
                                               std::vector<Platform::SceneObjectId>& objList);
// Stops the circling of a group without completing it; anything else is ignored.
void KillPlaneAction(Platform::SceneObject* go);
// Groups made and not yet killed.
size_t PlaneGroupCount();
// Kills the circling of every group (the board's teardown).
void KillAllPlaneActions();

Platform::SceneObject* FindChildByName(Platform::SceneObject* go, std::string_view name);

} // namespace Orvik::Match::BoardEffect
