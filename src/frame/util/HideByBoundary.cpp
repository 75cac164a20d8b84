/*
 * Hands an entity that leaves the trigger to the framework's entity component, and destroys
 * whatever cannot be hidden that way.
 */
#include "frame/util/HideByBoundary.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/MinorComponents.h"

namespace Orvik
{
void HideByBoundary::OnTriggerExit(Platform::SceneObject& other)
{
    if (Platform::Entity* entity = other.GetComponent<Platform::Entity>())
    {
        // With no entity component there is nobody to hide it, so even an entity falls through to
        // the warning and is destroyed.
        if (Platform::EntityComponent* entities = Framework::HasEntity())
        {
            entities->HideEntity(*entity);
            return;
        }
    }
    Platform::Log::Warning("Unknown GameObject '{0}', you must use entity only.", other.Name());
    GetEngine().Destroy(&other);
}
} // namespace Orvik
