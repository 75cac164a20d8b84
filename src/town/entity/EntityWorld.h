#pragma once
// What the town's entities ask of the map root; the root fills it when the town is entered.
// Empty members answer "nothing": no culling tree, no roof list, no born point.

#include "platform/core/SeamAudit.h"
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

#define ENTITY_WORLD(X)                                                                                                \
    X(addTreeObject, void(Platform::SceneObject & object))                                                             \
    /* The object is shown only while the main building's roof is hidden. */                                           \
    X(getEntityWdMutual, bool(const std::string& templateName))                                                        \
    X(leadingActorV3, Platform::Vector3())                                                                             \
    X(getBornPointByNpcId, Town::LogicRoomPoint*(int roleId))                                                          \
    /* A whole number from lo to hi inclusive. */                                                                      \
    X(random, int(int lo, int hi))

struct EntityWorld
{
    SEAM_TABLE(EntityWorld, ENTITY_WORLD)

    static EntityWorld& Current();
    static void Set(EntityWorld world);
};

} // namespace Orvik
