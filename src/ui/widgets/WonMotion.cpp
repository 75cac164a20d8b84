/*
 * Finds two objects by name under a won panel, sets a looping particle effect going on one and
 * returns the endless turn of the other. A panel without rays still gets its confetti, because the
 * burst is started before the rays are looked up.
 */
#include "ui/widgets/WonMotion.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Orvik
{
namespace
{
constexpr const char* ConfettiEffect = "Assets/GameMain/Particle/Won/Effect_won_confetti.prefab";
constexpr float RayTurn = 24.0f; // seconds for one turn
} // namespace

std::optional<Platform::Tween> StartWonMotion(Platform::SceneObject* panel)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || panel == nullptr) return std::nullopt;
    if (Platform::SceneObject* confetti = panel->FindDeep("Confetti"))
        if (auto* burst = confetti->GetOrAddComponent<Platform::ParticleSystem>())
        {
            burst->SetRecipeName(ConfettiEffect);
            burst->SetLoop(true);
            // Behind the ribbon, the stars, the rewards and the texts that follow it.
            engine->DrawAtHierarchyPlace(*burst);
            burst->Play();
        }
    Platform::SceneObject* rays = panel->FindDeep("Rays");
    if (rays == nullptr) return std::nullopt;
    // Each loop ends at the angle it began, so Restart shows no jump, and linear easing keeps 15
    // degrees a second across the seam.
    return engine->Tweens()
        .RotateLocal(rays, {0, 0, -360}, RayTurn, true)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
}
} // namespace Orvik
