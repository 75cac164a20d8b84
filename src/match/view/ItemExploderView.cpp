/*
 * Draws a special piece as one container object with a pooled sprite, shadow and effects beneath
 * it, and swaps those parts while the piece is merged into, activated, selected or removed. Scene
 * objects are held as ids and resolved again at each use, and a pooled object goes back with the
 * same path it was spawned from, so an id and its path must stay in step. A merge hides the sprite
 * and, for some types, the shadow until the animation's completion callback shows them again.
 * CleanUp hands the pooled parts back first and destroys the container last.
 */
#include "match/view/ItemExploderView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Built on the first call and then shared, so spawning and returning the glow use the same pool
// path.
const std::string& SquareFirePath()
{
    static const std::string path = ViewAssets::Particle("Effect_zhadan_light/Effect_zhadan_light");
    return path;
}

// The particle system is looked for on the first child, or on the object itself when it has no
// children. A null object is ignored.
void SetFirstParticleLayer(SceneObject* fire, const char* layer)
{
    if (!fire) return;
    SceneObject* first = fire->Child(0);
    SceneObject* holder = first ? first : fire;
    if (auto* system = holder->GetComponent<Platform::ParticleSystem>()) system->SetSortingLayerName(layer);
}
} // namespace

ItemExploderView::ItemExploderView(const ItemData& itemData, SceneObject* viewRoot, bool AddSquareParticle)
{
    Init(itemData, viewRoot, AddSquareParticle);
}

void ItemExploderView::Init(const ItemData& itemData, SceneObject* viewRoot, bool AddSquareParticle)
{
    // A piece without the component gets value 0, which makes the image name exploder_0.
    const Exploder* exploder = itemData.GetComponent<Exploder>();
    exploderValue = exploder ? static_cast<int>(exploder->Value) : 0;
    SceneObject* root = ViewAssets::NewObject("Exploder", viewRoot);
    root->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(itemData.Coord())));
    container = root->Id();
    // PlaneByMagnet borrows image 1, so it loads exploder_1 and exploder_1_shadow. Only the image
    // number changes: exploderValue keeps the real type for the tests made later.
    const int n = exploderValue == static_cast<int>(Constant::ExploderType::PlaneByMagnet) ? 1 : exploderValue;
    BoardEffectPool& pool = BoardEffectPool::Instance();
    viewPath = ViewAssets::Sprite("exploder_" + std::to_string(n));
    SceneObject* sprite = pool.SpawnSprite(viewPath, nullptr);
    sprite->SetParent(root, false);
    sprite->SetLocalPosition({0, 0, 0});
    if (auto* r = ViewAssets::SpriteOf(sprite))
    {
        r->SetSortingLayerName("Base");
        // The shadow gets -2 in the same sorting layer, one step behind the sprite.
        r->SetSortingOrder(-1);
    }
    view = sprite->Id();
    shadowPath = ViewAssets::Sprite("exploder_" + std::to_string(n) + "_shadow");
    SceneObject* shade = pool.SpawnSprite(shadowPath, root);
    shade->SetLocalPosition({0, exploderValue == 4 ? -0.06f : -0.03f, 0});
    if (auto* r = ViewAssets::SpriteOf(shade))
    {
        r->SetSortingLayerName("Base");
        r->SetSortingOrder(-2);
    }
    shadow = shade->Id();
    // InitMergeExploder passes false here, because during a merge the glow is spawned by the
    // animation's own event in SquareAnimEvtHandler. Spawning it here too would overwrite
    // squareFire later and lose the first glow's id.
    if (exploderValue == static_cast<int>(Constant::ExploderType::Square) && AddSquareParticle)
    {
        SceneObject* fire = pool.SpawnEffect(SquareFirePath(), root);
        // The offset is added to the position the effect arrives with, not set in its place.
        fire->SetLocalPosition(fire->LocalPosition() + Platform::Vector3{0.4f, 0.22f, 0});
        squareFire = fire->Id();
    }
}

SceneObject* ItemExploderView::GetView() const
{
    return ViewAssets::Resolve(container);
}
SceneObject* ItemExploderView::Shadow() const
{
    return ViewAssets::Resolve(shadow);
}
SceneObject* ItemExploderView::Sprite() const
{
    return ViewAssets::Resolve(view);
}

// Keeps the shadow directly behind the sprite: order 5 gives 5 for the sprite and 4 for the
// shadow.
void ItemExploderView::ChangeSortingOrder(int order)
{
    if (auto* r = ViewAssets::SpriteOf(Sprite())) r->SetSortingOrder(order);
    if (auto* r = ViewAssets::SpriteOf(Shadow())) r->SetSortingOrder(order - 1);
}

void ItemExploderView::ChangeSortingLayerID(int layer)
{
    if (auto* r = ViewAssets::SpriteOf(Sprite())) r->SetSortingLayerId(layer);
    if (auto* r = ViewAssets::SpriteOf(Shadow())) r->SetSortingLayerId(layer);
}

// Steps of three give each cell its own band of orders. Index 4 puts the sprite at 12 and the
// shadow at 11, inside the range 10 to 13 that ItemView::BuildCellMask sets for that cell's mask.
void ItemExploderView::SetBaseViewIntoMask(int itemIndex)
{
    if (auto* r = ViewAssets::SpriteOf(Sprite()))
    {
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        r->SetSortingOrder(itemIndex * 3);
    }
    if (auto* r = ViewAssets::SpriteOf(Shadow()))
    {
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        r->SetSortingOrder(itemIndex * 3 - 1);
    }
}

// The orders stop depending on the cell index once the mask is off; the shadow still sits one step
// behind.
void ItemExploderView::SetBaseViewOutMask()
{
    if (auto* r = ViewAssets::SpriteOf(Sprite()))
    {
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        r->SetSortingOrder(0);
    }
    if (auto* r = ViewAssets::SpriteOf(Shadow()))
    {
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        r->SetSortingOrder(-1);
    }
}

void ItemExploderView::PlayMergeAnimation(Constant::ExploderType type)
{
    if (SceneObject* sprite = Sprite()) sprite->SetActive(false);
    // One row per mergeable type: the template, its offset in the container, whether the shadow
    // stays visible, the animation to play and its sorting order. Only the magnet keeps its
    // shadow, and only the square plays "compose".
    struct Row
    {
        const char* name;
        Platform::Vector3 position;
        bool keepShadow;
        const char* animation;
        int order;
    };
    Row row{};
    switch (type)
    {
    case Constant::ExploderType::Plane:
        row = {"MergePlane", {-0.001f, -0.66f, 0}, false, "animation", -12};
        break;
    case Constant::ExploderType::Row:
        row = {"MergeRow", {0.02f, -0.53f, 0}, false, "animation", -10};
        break;
    case Constant::ExploderType::Column:
        row = {"MergeCol", {0, -0.5f, 0}, false, "animation", -11};
        break;
    case Constant::ExploderType::Square:
        row = {"MergeSquare", {0.01f, -0.019f, 0}, false, "compose", -13};
        break;
    case Constant::ExploderType::Magnet:
        row = {"MergeBird", {0.007f, -0.51f, 0}, true, "idle", -14};
        break;
    default:
        return;
    }
    SceneObject* root = GetView();
    if (!root) return;
    if (!row.keepShadow)
        if (SceneObject* shade = Shadow()) shade->SetActive(false);
    mergePath = ViewAssets::Template(row.name);
    SceneObject* anim = BoardEffectPool::Instance().SpawnSpine(mergePath, root);
    anim->SetParent(root, false);
    anim->SetLocalPosition(row.position);
    if (type == Constant::ExploderType::Plane) anim->SetLocalScale({0.99f, 0.99f, 0});
    // Stored before the skeleton is checked, so CleanUp can hand the object back even if it
    // carries no skeleton.
    mergeAnimGo = anim->Id();
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(anim);
    if (!skeleton) return;
    skeleton->SetSortingLayerName("Upper");
    skeleton->SetSortingOrder(row.order);
    // The callbacks capture this, so they also hold a weak token. It expires when the view is
    // destroyed or when CleanUp replaces m_Alive, and a late callback then does nothing.
    std::weak_ptr<bool> alive = m_Alive;
    SpineExtension::PlayOnce(skeleton, row.animation,
                             [this, alive]()
                             {
                                 if (!alive.expired()) OnMergeComplete();
                             });
    if (type == Constant::ExploderType::Square)
        mergeHandler = skeleton->AddEventHandler(
            [this, alive](Platform::TrackEntry&, const Platform::AnimationEventInfo& info)
            {
                if (!alive.expired()) SquareAnimEvtHandler(info.name);
            });
}

// Spawns the glow at the moment the square's animation raises "lizi" and ties it to the bone of
// that name, so it moves with the skeleton. The handler then removes itself, so a repeated event
// cannot spawn a second glow.
void ItemExploderView::SquareAnimEvtHandler(const std::string& eventName)
{
    if (eventName != "lizi") return;
    SceneObject* root = GetView();
    SceneObject* anim = ViewAssets::Resolve(mergeAnimGo);
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(anim);
    if (!root || !skeleton) return;
    SceneObject* fire = BoardEffectPool::Instance().SpawnEffect(SquareFirePath(), root);
    fire->SetLocalPosition({0.4f, 0.22f, 0});
    SetFirstParticleLayer(fire, "Plane");
    if (fire->GetComponent<Platform::BoneFollower>()) Platform::Log::Debug("!!");
    fire->AddComponent<Platform::BoneFollower>()->SetTarget(skeleton, "lizi");
    squareFire = fire->Id();
    skeleton->RemoveHandler(mergeHandler);
    mergeHandler = -1;
}

void ItemExploderView::OnMergeComplete()
{
    SceneObject* anim = ViewAssets::Resolve(mergeAnimGo);
    const Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(anim);
    // Read before the skeleton goes back to the pool, so a tint applied during the merge carries
    // over to the sprite and shadow. White is used if the skeleton is gone.
    const Platform::Color colour = skeleton ? skeleton->GetColor() : Platform::Color::White();
    for (SceneObject* part : {Sprite(), Shadow()})
        if (part)
        {
            part->SetActive(true);
            if (auto* r = ViewAssets::SpriteOf(part)) r->SetColor(colour);
        }
    SceneObject* root = GetView();
    if (SceneObject* fire = ViewAssets::Resolve(squareFire);
        fire && root && exploderValue == static_cast<int>(Constant::ExploderType::Square))
    {
        // The glow changes from following a bone to resting at a fixed offset in the container,
        // and from layer "Plane" to "Base". The follower has to go because its skeleton is about
        // to be returned to the pool.
        fire->SetParent(root, false);
        fire->SetLocalPosition({0.4f, 0.22f, 0});
        SetFirstParticleLayer(fire, "Base");
        if (auto* follower = fire->GetComponent<Platform::BoneFollower>()) fire->RemoveComponent(follower);
    }
    if (anim)
    {
        // mergeHandler is still set if "lizi" was never raised. Removing it here keeps a pooled
        // skeleton from calling back into this view when it is used again; -1 means no handler is
        // attached.
        if (auto* s = ViewAssets::SkeletonOf(anim); s && mergeHandler >= 0) s->RemoveHandler(mergeHandler);
        mergeHandler = -1;
        BoardEffectPool::Instance().UnSpawn(anim, mergePath);
        mergeAnimGo = {};
    }
}

// Replaces the still image with three particle effects and a skeleton under the same container.
void ItemExploderView::PlayMagnetEffect()
{
    SceneObject* root = GetView();
    if (!root) return;
    BoardEffectPool& pool = BoardEffectPool::Instance();
    pool.UnSpawn(Sprite(), viewPath);
    pool.UnSpawn(Shadow(), shadowPath);
    // These objects now belong to the pool. Clearing the ids keeps later calls, such as
    // ChangeSortingOrder, from touching them.
    view = {};
    shadow = {};
    std::array<Platform::SceneObjectId, 3> list{};
    const char* names[3] = {"Effect_magnet_exploder_bg1/Effect_magnet_exploder_bg1",
                            "Effect_magnet_exploder_bg2/Effect_magnet_exploder_bg2",
                            "Effect_magnet_exploder_fg/Effect_magnet_exploder_fg"};
    for (int i = 0; i < 3; ++i)
        list[static_cast<size_t>(i)] = pool.SpawnEffect(ViewAssets::Particle(names[i]), root)->Id();
    magnetBgList = list;
    SceneObject* skeletonObject = pool.SpawnSpine(ViewAssets::Template("ExploderMagnet"), root);
    skeletonObject->SetLocalPosition({0, -0.5f, 0});
    magnetExploderSkeleton = skeletonObject->Id();
    if (auto* s = ViewAssets::SkeletonOf(skeletonObject))
    {
        s->SetTimeScale(1.0f);
        s->SetAnimation(0, "start", false);
    }
    const Platform::SceneObjectId id = magnetExploderSkeleton;
    // Plays "start" once and switches to looping "idle" after 0.267 seconds. The callback holds
    // the id instead of this and resolves it again, so it does nothing if the skeleton is gone by
    // then.
    ViewAssets::AfterSeconds(0.267f,
                             [id]()
                             {
                                 if (auto* s = ViewAssets::SkeletonOf(ViewAssets::Resolve(id)))
                                     s->SetAnimation(0, "idle", true);
                             });
}

// An empty list means the effects are not playing, so a repeated call returns at once. The
// skeleton is left alone and goes back in CleanUp.
void ItemExploderView::StopMagnetEffect()
{
    if (!magnetBgList) return;
    // Must list the same names in the same order as PlayMagnetEffect, since entry i is returned
    // under name i.
    const char* names[3] = {"Effect_magnet_exploder_bg1/Effect_magnet_exploder_bg1",
                            "Effect_magnet_exploder_bg2/Effect_magnet_exploder_bg2",
                            "Effect_magnet_exploder_fg/Effect_magnet_exploder_fg"};
    for (int i = 0; i < 3; ++i)
        BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve((*magnetBgList)[static_cast<size_t>(i)]),
                                            ViewAssets::Particle(names[i]));
    magnetBgList.reset();
}

void ItemExploderView::PlayMagnetSelectEffect()
{
    SceneObject* root = GetView();
    if (!root) return;
    magnetSelectFgPath = ViewAssets::Particle("Effect_magnet_item_fg/Effect_magnet_item_fg");
    magnetSelectFg = BoardEffectPool::Instance().SpawnEffect(magnetSelectFgPath, root)->Id();
    // The shake runs on the container, so the sprite, shadow and effects move together.
    magnetSelect = MagnetSelectShake(root);
}

void ItemExploderView::CloseEffect()
{
    magnetSelect.Kill(false);
    magnetSelect = {};
    if (!magnetSelectFg.IsNone())
        BoardEffectPool::Instance().UnSpawn(ViewAssets::Resolve(magnetSelectFg), magnetSelectFgPath);
    // Cleared so that a second call, for example PlayDestroy followed by CleanUp, does not return
    // the same effect twice.
    magnetSelectFg = {};
}

void ItemExploderView::CloseMagnetSelectEffect(const Vector3& position)
{
    CloseEffect();
    if (SceneObject* root = GetView())
    {
        // Stopping the shake can leave the container part-way through a movement, so scale and
        // position are set back explicitly.
        root->SetLocalScale({1, 1, 1});
        root->SetLocalPosition(ViewAssets::ToEngine(position));
    }
}

// Only hides the container. The pooled parts stay attached until CleanUp.
void ItemExploderView::PlayDestroy(std::function<void()> /*finalComplete*/)
{
    CloseEffect();
    if (SceneObject* root = GetView()) root->SetActive(false);
}

void ItemExploderView::CleanUp()
{
    BoardEffectPool& pool = BoardEffectPool::Instance();
    // The pooled parts are children of the container, so they must be handed back before it is
    // destroyed, or they would be destroyed along with it.
    pool.UnSpawn(Sprite(), viewPath);
    pool.UnSpawn(Shadow(), shadowPath);
    if (SceneObject* fire = ViewAssets::Resolve(squareFire))
    {
        // Taken off first, so the next user of the pooled glow does not get one tied to this
        // view's skeleton.
        if (auto* follower = fire->GetComponent<Platform::BoneFollower>()) fire->RemoveComponent(follower);
        pool.UnSpawn(fire, SquareFirePath());
    }
    pool.UnSpawn(ViewAssets::Resolve(magnetExploderSkeleton), ViewAssets::Template("ExploderMagnet"));
    pool.UnSpawn(ViewAssets::Resolve(mergeAnimGo), mergePath);
    view = shadow = squareFire = magnetExploderSkeleton = mergeAnimGo = {};
    StopMagnetEffect();
    CloseEffect();
    ViewAssets::DestroyNow(GetView());
    *m_Alive = false;
    // Callbacks test whether their token has expired, not its value, so replacing the token is
    // what disarms those already registered. The new one serves callbacks registered from now on.
    m_Alive = std::make_shared<bool>(true);
}

} // namespace Orvik::Match
