/*
 * Plays animations directly: one behaviour builds a skeleton object of its own, the other starts a
 * state on an actor's animator. The skeleton is made in Trigger, advanced by UpdateTime and
 * destroyed in End or the destructor, with its id as the link between these calls. The animator
 * play happens wholly in Trigger and keeps nothing to undo.
 */
#include "cutscene/behaviour/DirectAnimationBehaviors.h"

#include "cutscene/behaviour/DramaWorld.h"
#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"

#include <vector>

namespace Drama
{

// A skipped action is dropped without End; its frozen skeleton would stay in the town.
PlaySpineActionBehavior::~PlaySpineActionBehavior()
{
    DestroyCreated();
}

std::string PlaySpineActionBehavior::SkeletonAsset(const std::string& name)
{
    if (name.empty()) return {};
    return Orvik::AssetUtility::GetPrefabAsset(name, "Spine");
}

void PlaySpineActionBehavior::Trigger()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // A skeleton that still exists blocks a second Trigger, so one behaviour does not own two at a
    // time.
    if (m_Record == nullptr || engine == nullptr || engine->Resolve(m_Created) != nullptr) return;
    const std::string asset = SkeletonAsset(m_Record->spineAnim);
    if (asset.empty()) return; // refused (logged) or no name
    Platform::SceneObject* go = engine->CreateObject(m_Record->spineAnim);
    go->SetLocalPosition({0.0f, 0.0f, 0.0f});
    go->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* skeleton = go->AddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(asset);
    skeleton->Initialize();
    // Checked before the id is stored: when the animation is missing the new object is removed
    // again, and UpdateTime and End find nothing to work on.
    if (!skeleton->HasAnimation(m_Record->animationName))
    {
        Platform::Log::Warning("Drama skeleton '{0}' has no animation '{1}'", m_Record->spineAnim,
                               m_Record->animationName);
        engine->Destroy(go);
        return;
    }
    // The runner's frame steps advance it, so it follows the cutscene's play speed.
    skeleton->SetEnabled(false);
    skeleton->SetAnimation(0, m_Record->animationName, m_Record->isLoop);
    m_Created = go->Id();
}

void PlaySpineActionBehavior::UpdateTime(float, float deltaTime)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* go = engine != nullptr ? engine->Resolve(m_Created) : nullptr;
    if (go == nullptr) return;
    // Takes the runner's step; the component is disabled, so this call is what moves the animation
    // on.
    if (auto* skeleton = go->GetComponent<Platform::SkeletonAnimation>()) skeleton->Advance(deltaTime);
}

void PlaySpineActionBehavior::End()
{
    DestroyCreated();
}

void PlaySpineActionBehavior::DestroyCreated()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (Platform::SceneObject* go = engine != nullptr ? engine->Resolve(m_Created) : nullptr) engine->Destroy(go);
    // Clearing the id lets the destructor run after End without a second destroy.
    m_Created = {};
}

void AnimatorPlayEventBehavior::Trigger()
{
    const DramaWorld& world = DramaWorld::Instance();
    // Ready is checked first because actorRotate is called directly below.
    if (m_Record == nullptr || m_Record->AnimationName.empty() || !SEAM(world, actorRotate).Ready()) return;
    Platform::SceneObject* rotate = world.actorRotate(m_Record->ActorConfigId);
    if (rotate == nullptr) return;
    Platform::Animator* animator = rotate->GetComponent<Platform::Animator>();
    // An animator on the rotate object itself wins; otherwise the first one found below it is
    // used.
    if (animator == nullptr)
    {
        std::vector<Platform::Animator*> below;
        rotate->GetComponentsInChildren(below, false);
        if (!below.empty()) animator = below.front();
    }
    if (animator != nullptr) animator->Play(m_Record->AnimationName, 0, 0.0f);
}

} // namespace Drama
