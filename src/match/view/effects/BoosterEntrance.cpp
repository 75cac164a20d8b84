/*
 * Builds a short-lived container over one cell, puts a copy of the booster's template inside it
 * and ties its removal to the end of the skeleton animation. The exploder type picks the template,
 * the offset and whether a glow is added. With or without a skeleton, the end goes through one
 * closure, which destroys the container first and then runs the caller's action.
 */
#include "match/view/effects/BoosterEntrance.h"

#include "match/model/ItemData.h"
#include "match/session/SessionSeams.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match::BoardEffect
{

using Platform::SceneObject;

SceneObject* PlayFirstPropsEffect(const ItemData& itemData, SceneObject* viewRoot, std::function<void()> action)
{
    if (!viewRoot) return nullptr;
    const Exploder* exploder = itemData.GetComponent<Exploder>();
    const Constant::ExploderType type = exploder ? exploder->Value : Constant::ExploderType::None;
    const char* name = FirstPropsTemplate(type);
    // A type without a template ends here, before anything is built, and action is not called.
    if (!name)
    {
        Platform::Log::Error("No effect for this booster (cell {0}, special {1})", itemData.Index(),
                             static_cast<int>(type));
        return nullptr;
    }
    const Vector3 centre = BoardView::CalcViewPos(itemData.Coord());
    const float a = centre.x, b = centre.y;

    SceneObject* container = ViewAssets::NewObject(name, nullptr);
    container->SetParent(viewRoot, true);
    // SetParent keeps the world placement, so the local scale is set afresh here and the local
    // position in the switch below.
    container->SetLocalScale({1, 1, 1});
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template(name), container);
    copy->SetLocalPosition({0, 0, 0});
    // For a cell centre at (1, 2) a Plane goes to (1.014, 1.53), a Square stays on it and a Magnet
    // goes to (1, 1.488).
    switch (type)
    {
    case Constant::ExploderType::Plane:
        container->SetLocalPosition({a + 0.014f, b - 0.47f, 0});
        container->SetLocalScale({0.98f, 0.98f, 0});
        break;
    case Constant::ExploderType::Square:
        container->SetLocalPosition({a, b, 0});
        break;
    case Constant::ExploderType::Magnet:
        container->SetLocalPosition({a, b - 0.512f, 0});
        break;
    default:
        container->SetLocalPosition({a, b - 0.516f, 0});
        break;
    }

    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(copy);
    if (type == Constant::ExploderType::Square)
    {
        // The glow rides the bomb's fuse.
        SceneObject* glow =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_zhadan_light/Effect_zhadan_light"), container);
        if (SceneObject* first = glow->Child(0))
            if (auto* particle = first->GetComponent<Platform::ParticleSystem>())
            {
                particle->SetSortingLayerName("Effect");
                particle->SetSortingOrder(0);
            }
        if (skeleton) glow->AddComponent<Platform::BoneFollower>()->SetTarget(skeleton, "bomb_2e");
    }

    // The closure keeps the id, not the pointer, since the container may be gone before the
    // animation completes.
    const Platform::SceneObjectId id = container->Id();
    auto finish = [id, action = std::move(action), done = false]() mutable
    {
        // The flag lives in the closure, so the copy held by the handler ignores a second
        // completion.
        if (done) return;
        done = true;
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
        if (action) action();
    };
    if (!skeleton)
    {
        finish();
        return container;
    }
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, "idle", false);
    skeleton->AddCompleteHandler([finish](Platform::TrackEntry&) mutable { finish(); });
    return container;
}

} // namespace Orvik::Match::BoardEffect
