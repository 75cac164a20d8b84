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
    if (_actionData == nullptr || engine == nullptr || engine->Resolve(m_Created) != nullptr) return;
    const std::string asset = SkeletonAsset(_actionData->spineAnim);
    if (asset.empty()) return; // refused (logged) or no name
    Platform::SceneObject* go = engine->CreateObject(_actionData->spineAnim);
    go->SetLocalPosition({0.0f, 0.0f, 0.0f});
    go->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* skeleton = go->AddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(asset);
    skeleton->Initialize();
    if (!skeleton->HasAnimation(_actionData->animationName))
    {
        Platform::Log::Warning("Drama skeleton '{0}' has no animation '{1}'", _actionData->spineAnim,
                               _actionData->animationName);
        engine->Destroy(go);
        return;
    }
    // The runner's frame steps advance it, so it follows the cutscene's play speed.
    skeleton->SetEnabled(false);
    skeleton->SetAnimation(0, _actionData->animationName, _actionData->isLoop);
    m_Created = go->Id();
}

void PlaySpineActionBehavior::UpdateTime(float, float deltaTime)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* go = engine != nullptr ? engine->Resolve(m_Created) : nullptr;
    if (go == nullptr) return;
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
    m_Created = {};
}

void AnimatorPlayEventBehavior::Trigger()
{
    const DramaWorld& world = DramaWorld::Instance();
    if (_eventData == nullptr || _eventData->AnimationName.empty() || !SEAM(world, actorRotate).Ready()) return;
    Platform::SceneObject* rotate = world.actorRotate(_eventData->ActorConfigId);
    if (rotate == nullptr) return;
    Platform::Animator* animator = rotate->GetComponent<Platform::Animator>();
    if (animator == nullptr)
    {
        std::vector<Platform::Animator*> below;
        rotate->GetComponentsInChildren(below, false);
        if (!below.empty()) animator = below.front();
    }
    if (animator != nullptr) animator->Play(_eventData->AnimationName, 0, 0.0f);
}

} // namespace Drama
