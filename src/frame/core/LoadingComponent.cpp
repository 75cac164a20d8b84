/*
 * Hangs an object under this component's object first and then moves it to the "Guide" layer, so
 * if that layer is missing the object stays parented and keeps its old layer.
 */
#include "frame/core/LoadingComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Orvik
{
void LoadingComponent::Add(Platform::SceneObject* object)
{
    if (object == nullptr || Object() == nullptr) return;
    object->SetParent(Object(), false);
    const int guide = Platform::Layers::NameToLayer("Guide");
    if (guide < 0)
    {
        Platform::Log::Warning("LoadingComponent: the engine layer 'Guide' is not named");
        return;
    }
    object->SetLayer(guide);
}
} // namespace Orvik
