#pragma once
// Framework components that exist as registry slots with little or no behaviour here:
// downloads serve only the resource update (which the local package answers itself),
// the file system has no virtual file systems to mount, and entities and network
// channels are not used by the game.

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/FrameworkComponent.h"

namespace Platform
{
class DownloadComponent final : public FrameworkComponent
{
public:
    int TotalAgentCount() const { return 0; }
    int WaitingTaskCount() const { return 0; }
    float CurrentSpeed() const { return 0.0f; }
};

class FileSystemComponent final : public FrameworkComponent
{
public:
    int Count() const { return 0; }
};

// Marks a scene object as a framework entity (the game shows none through it).
class Entity final : public Clonable<Entity>
{
};

class EntityComponent final : public FrameworkComponent
{
public:
    int EntityCount() const { return 0; }
    // Hides the entity: its object is deactivated and kept.
    void HideEntity(Entity& entity)
    {
        if (SceneObject* o = entity.Object()) o->SetActive(false);
    }
};

class NetworkComponent final : public FrameworkComponent
{
public:
    int NetworkChannelCount() const { return 0; }
};
} // namespace Platform
