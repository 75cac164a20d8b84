#pragma once
// What the town's entities ask of the map root; the root fills it when the town is entered.
// Empty members answer "nothing": no culling tree, no roof list, no born point.

#include "platform/engine/Math.h"
#include "town/map/Rooms.h"

#include <functional>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

struct EntityWorld
{
    std::function<void(Platform::SceneObject& object)> addTreeObject;
    // The object is shown only while the main building's roof is hidden.
    std::function<bool(const std::string& templateName)> getEntityWdMutual;
    std::function<Platform::Vector3()> leadingActorV3;
    std::function<Town::LogicRoomPoint*(int roleId)> getBornPointByNpcId;
    // A whole number from lo to hi inclusive.
    std::function<int(int lo, int hi)> random;

    static EntityWorld& Current();
    static void Set(EntityWorld world);
};

} // namespace Orvik
