#pragma once
// Everything that stands on the town map: furniture, walls and floor decorations, and the
// walking characters (the tile map is the map root's). An entity turns one record into a
// scene object, loads its art, reacts to the roof being shown or hidden, and hands its object
// to the controls of furniture states, roofs and character behaviour.

#include "platform/engine/SceneObjectId.h"

#include <cstdint>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

enum class eEntityType : int32_t
{
    None = 0,
    Tile = 1,
    InteractiveItem = 2,
    Role = 3,
    Furniture = 4,
    NonInteractive = 5,
};

struct EntityPropertyControl
{
    int EntityId = 0;
    std::string EntityUId;
    int EntitySkinId = 0;
};

class EntityBase
{
public:
    explicit EntityBase(eEntityType type) : _entityType(type) {}
    virtual ~EntityBase() = default;
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;

    virtual void Tick(float fTime) = 0;
    virtual void Destroy() = 0;
    virtual void Clear() {}
    eEntityType GetEntityType() const { return _entityType; }
    int GetAssetPriority() const { return nAssetPriority; }

protected:
    eEntityType _entityType = eEntityType::None;
    int nAssetPriority = -1;
};

class EntityGameObject : public EntityBase
{
public:
    using EntityBase::EntityBase;
    virtual void Show() {}
    virtual void Hide() {}
    // The entity's scene object while it exists.
    Platform::SceneObject* EntityGo() const;
    const EntityPropertyControl& PropertyControl() const { return _properTypeControl; }

protected:
    // The roof state event: objects on the roof list show only while the roof is hidden.
    void ApplyWdState(bool roofHidden);

    EntityPropertyControl _properTypeControl;
    Platform::SceneObjectId _entityGo;
    bool _bWdMutual = false;
};

} // namespace Orvik
