// The board command view's flying sprites: pieces and goal objects flying to their goal
// icons, sprites the commands move themselves, and the plate thrown by a plate maker.
// Their timing is the commands'; these only draw.

#include "config/ConstantLevel.h"
#include "match/commands/blockers/DestroyCanFallingBlockerCommand.h"
#include "match/commands/flights/CollectFlyTime.h"
#include "match/view/BoardCommandView.h"
#include "match/view/BoardView.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

#include <cstring>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Sorting layers the commands name by their constant.
const char* SortingLayerName(const char* name)
{
    // One name is translated and every other one passes through unchanged, so the result is often
    // the caller's own pointer and must not be kept longer than the argument lives.
    if (name && std::strcmp(name, "ItemMerge") == 0) return "Effect";
    return name ? name : "";
}

// Handed as a plain function to the collect flights below, so it captures nothing and stays valid
// however long a flight lasts.
void LandingSound()
{
    ViewAssets::PlaySound(SoundId::GoalLanding);
}
} // namespace

// Null means either that the handle is unknown or that its object is gone from the scene. Callers
// treat both alike and do nothing, so a command may go on steering a sprite that has already
// disappeared.
SceneObject* BoardCommandView::MovingObject(int handle) const
{
    auto found = m_Moving.find(handle);
    return found == m_Moving.end() ? nullptr : ViewAssets::Resolve(found->second.object);
}

// Resolves first and erases second, since the id is lost with the entry. The object itself stays
// in the scene and becomes the caller's to finish. Later calls with this handle find nothing.
SceneObject* BoardCommandView::TakeMoving(int handle)
{
    SceneObject* object = MovingObject(handle);
    m_Moving.erase(handle);
    return object;
}

// The piece gets no handle and no entry in m_Moving: once spawned it is reached through its id
// alone. The start position is local to the board root, and nothing is spawned when there is no
// root or no sprite name.
void BoardCommandView::PlayNormalChessCollectAnim(int cell, Constant::BoardColorType color, const std::string& sprite,
                                                  int order, const Vector3& start, const Vector3& end, int delayFrames)
{
    SceneObject* root = m_Board.RootParent();
    if (!root || sprite.empty()) return;
    const std::string path = ViewAssets::Sprite(sprite);
    SceneObject* piece = BoardEffectPool::Instance().SpawnSprite(path, root);
    piece->SetName("normalCollect");
    piece->SetLayer(Constant::Layer::UILayerId);
    piece->SetLocalPosition(ViewAssets::ToEngine(start));
    piece->SetLocalScale({1, 1, 1});
    if (Platform::SpriteRenderer* renderer = ViewAssets::SpriteOf(piece))
    {
        renderer->SetSortingLayerName("UIEffect");
        renderer->SetSortingOrder(order);
        renderer->SetColor(PlaceholderTint(path, static_cast<int>(color)));
    }
    // The time the command counted for this piece, so the piece lands as its goal drops.
    const Int2 coord(RowOf(cell), ColOf(cell));
    // Worked out from the start and end the command passed, before any frame delay. The flight's
    // path, by contrast, begins at the piece's position at launch, read in the lambda below.
    const float seconds = CollectFlyTime::NormalChess(coord.x, coord.y, start, end);
    const Platform::SceneObjectId id = piece->Id();
    // Captures the id rather than the pointer, because the piece may be gone by the time a delayed
    // launch runs. In that case the flight is dropped.
    auto fly = [id, end, coord, seconds]
    {
        if (SceneObject* p = ViewAssets::Resolve(id))
            BoardEffect::PlayNormalChessCollectAnim(p, ViewAssets::FromEngine(p->Position()), end, coord, seconds, {});
    };
    // A zero or negative delay launches within this call, with no frame in between.
    if (delayFrames > 0)
        ViewAssets::AfterFrames(delayFrames, fly);
    else
        fly();
}

// Whatever the handle held is ended first, even if there turns out to be no root for a new sprite.
// Without that, the assignment to m_Moving at the end would overwrite the old id and leave its
// object unreachable through the handle.
void BoardCommandView::NamedSpriteStart(int handle, const NamedSprite& sprite, const Vector3& position)
{
    EndMoving(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    SceneObject* object = ViewAssets::NewSprite(sprite.objectName, root, ViewAssets::Sprite(sprite.sprite),
                                                SortingLayerName(sprite.sortingLayer), sprite.order);
    // When the flag is off the sprite keeps the layer it was created with; FlySpriteLayer, in
    // contrast, sets the layer either way.
    if (sprite.uiLayer) object->SetLayer(Constant::Layer::UILayerId);
    object->SetLocalPosition(ViewAssets::ToEngine(position));
    object->SetLocalScale({sprite.scale, sprite.scale, 1});
    m_Moving[handle] = {object->Id(), position, false};
}

void BoardCommandView::FlySpriteScale(int handle, float scale)
{
    if (SceneObject* object = MovingObject(handle)) object->SetLocalScale({scale, scale, 1});
}

// The angle is the sprite's final local angle about the view axis, not a turn added to the present
// one: setting 90 twice at once leaves it at 90. With zero or negative seconds there is no tween,
// so the angle holds as soon as the call returns.
void BoardCommandView::FlySpriteRotation(int handle, float degrees, float seconds)
{
    SceneObject* object = MovingObject(handle);
    if (!object) return;
    if (seconds <= 0.0f)
        object->SetLocalEulerAngles({0, 0, degrees});
    else
        ViewAssets::GetEngine().Tweens().RotateLocal(object, {0, 0, degrees}, seconds);
}

// Changes layer and sorting layer but leaves the sorting order as it was at the start. A false
// flag puts the object back on layer 0.
void BoardCommandView::FlySpriteLayer(int handle, bool uiLayer, const char* sortingLayer)
{
    SceneObject* object = MovingObject(handle);
    if (!object) return;
    object->SetLayer(uiLayer ? Constant::Layer::UILayerId : 0);
    if (Platform::SpriteRenderer* sprite = ViewAssets::SpriteOf(object))
        sprite->SetSortingLayerName(SortingLayerName(sortingLayer));
}

// The trail is a child of the flying object, so it moves, turns and scales with it and needs no
// handle of its own.
void BoardCommandView::FlySpriteTrail(int handle, const char* particle, const char* sortingLayer, int order)
{
    SceneObject* object = MovingObject(handle);
    if (!object || !particle) return;
    SceneObject* trail = ViewAssets::Instantiate(ViewAssets::Particle(particle), object);
    // A null layer means the particle keeps its own sorting, and the order argument is then
    // ignored. The test has to come before SortingLayerName, which turns null into a string.
    if (!sortingLayer) return;
    if (auto* system = trail->GetComponent<Platform::ParticleSystem>())
    {
        system->SetSortingLayerName(SortingLayerName(sortingLayer));
        system->SetSortingOrder(order);
    }
}

// First half of a pair with PlateFlyLand. The plate is built with its trail and a stopped animator
// and is recorded under the handle; this call does not move it.
void BoardCommandView::PlateFlyStart(int handle, const Vector3& position)
{
    EndMoving(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    SceneObject* plate = ViewAssets::Instantiate(ViewAssets::Template("Plate"), root);
    plate->SetLayer(Constant::Layer::UILayerId);
    plate->SetLocalPosition(ViewAssets::ToEngine(position));
    if (auto* skeleton = ViewAssets::SkeletonOf(plate))
    {
        skeleton->SetSortingLayerName("UIEffect");
        skeleton->SetSortingOrder(5);
    }
    SceneObject* trail =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_panzizhizaoji_tuowei/Effect_panzizhizaoji_tuowei"), plate);
    trail->SetLocalPosition({0.0f, 0.6f, 0.0f});
    // Held on the landing clip's first pose until the plate arrives.
    auto* animator = plate->AddComponent<Platform::Animator>();
    // Play selects the clip and the zero speed then stops it from advancing. PlateFlyLand finds
    // this same animator on the plate and sets the speed to 1, so the component must stay on the
    // plate object itself.
    animator->SetController(ViewAssets::Controller("PlateMaker/plateScale"));
    animator->Play("PlateFly");
    animator->SetSpeed(0.0f);
    m_Moving[handle] = {plate->Id(), position, false};
}

// Releases the clip and keeps the entry in m_Moving, so the plate still belongs to the handle
// afterwards. An unknown handle, a plate that is gone or a missing animator makes this a no-op.
void BoardCommandView::PlateFlyLand(int handle)
{
    auto found = m_Moving.find(handle);
    SceneObject* plate = found == m_Moving.end() ? nullptr : ViewAssets::Resolve(found->second.object);
    if (auto* animator = plate ? plate->GetComponent<Platform::Animator>() : nullptr) animator->SetSpeed(1.0f);
}

// Takes the sprite out of m_Moving before the flight begins, so from here on the flight runs
// without the handle and later calls with that handle leave the sprite alone.
void BoardCommandView::FlySpriteCollect(int handle, const Vector3& position, const Vector3& end, int row, int col,
                                        float seconds, bool hop)
{
    SceneObject* object = TakeMoving(handle);
    if (!object) return;
    // The flight outlives the cell view it may have started under.
    SceneObject* root = m_Board.RootParent();
    if (root && object->Parent() != root) object->SetParent(root, true);
    // The position arrives local to the board root, which BoardView::AutoScale may have scaled,
    // while the flight starts from the transformed point. With a root at the origin scaled by 0.9,
    // a local x of 2 becomes 1.8. Without a root the position is used as given.
    const Vector3 from = root ? ViewAssets::FromEngine(root->TransformPoint(ViewAssets::ToEngine(position))) : position;
    BoardEffect::PlayCommonCollectMove(object, from, end, Int2(row, col), seconds, hop, LandingSound, true, {}, {});
}

// Plays the plate's appearing animation and then swaps the plate for a still sprite. The swap must
// wait for the animation's end, so the sprite is made hidden now and shown by the callback.
void BoardCommandView::PlateFallStart(int handle, int cell)
{
    EndMoving(handle);
    ItemView* view = m_Board.GetItemView(cell);
    SceneObject* item = view ? view->GetBaseView() : nullptr;
    SceneObject* plate = item ? item->Child(0) : nullptr;
    if (!plate) return;
    SceneObject* front = ViewAssets::NewSprite(
        "front", item, ViewAssets::Sprite(Constant::GetCreatBlockerImg(Constant::BoardTileType::Plate)), "UIEffect",
        -3);
    front->SetLayer(Constant::Layer::UILayerId);
    front->SetActive(false);
    // The handle tracks the still sprite, not the plate, which stays part of the cell's view.
    m_Moving[handle] = {front->Id(), {}, false};
    const Platform::SceneObjectId plateId = plate->Id(), frontId = front->Id();
    // Both objects are looked up again, since either may be gone when the animation ends. If the
    // sprite is gone the plate is left visible; if the plate is gone the sprite appears where it
    // is.
    auto show = [plateId, frontId]
    {
        SceneObject* p = ViewAssets::Resolve(plateId);
        SceneObject* f = ViewAssets::Resolve(frontId);
        if (!f) return;
        if (p)
        {
            // Both are children of the same item, so the local position can be copied across
            // directly. A plate at local y 1.0 puts the sprite at 1.5.
            const Platform::Vector3 at = p->LocalPosition();
            f->SetLocalPosition({at.x, at.y + 0.5f, at.z});
            p->SetActive(false);
        }
        f->SetActive(true);
    };
    Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(plate);
    Platform::TrackEntry* entry = nullptr;
    if (skeleton)
    {
        skeleton->SetSortingOrder(1);
        skeleton->SetSortingLayerName("Base");
        // The completion below leaves the time scale at 0, and a skeleton still stopped that way
        // would not reach the end of its clip.
        skeleton->SetTimeScale(1.0f);
        entry = skeleton->SetAnimation(0, "plate_appear", false);
    }
    // With no skeleton or no track entry there is no completion to wait for, so the swap happens
    // at once.
    if (!entry)
    {
        show();
        return;
    }
    entry->Complete = [plateId, show](Platform::TrackEntry&)
    {
        if (SceneObject* p = ViewAssets::Resolve(plateId))
            if (Platform::SkeletonAnimation* s = ViewAssets::SkeletonOf(p))
            {
                // Done before the swap hides the plate, so this pose is what shows if the plate
                // becomes visible again, or if the swap leaves it visible.
                s->SetAnimation(0, "plate_appear2", false);
                s->SetTimeScale(0.0f); // held on its first pose
            }
        show();
    };
}

// The handle serves to end its earlier object; the ore itself is not entered in m_Moving, so the
// FlySprite calls do not reach it. It grows and fades in on the spot, then flies by itself.
void BoardCommandView::OreFlyStart(int handle, const Vector3& position, const Vector3& end, int row, int col,
                                   float seconds)
{
    EndMoving(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    SceneObject* ore = ViewAssets::NewSprite("OreFly", root, ViewAssets::TargetSprite("ore_target"), "UIEffect", -3);
    ore->SetLayer(Constant::Layer::UILayerId);
    ore->SetLocalPosition(ViewAssets::ToEngine(position));
    ore->SetLocalScale({0, 0, 1});
    Platform::SpriteRenderer* sprite = ViewAssets::SpriteOf(ore);
    sprite->SetColor({1, 1, 1, 0});
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::SceneObjectId id = ore->Id();
    const Int2 coord(row, col);
    // The scale is joined to the fade, so both run side by side and the flight begins when the
    // longer one has finished.
    Platform::Tween appear = tweens.Sequence();
    appear.Append(tweens.Fade(sprite, 1.0f, 0.15f))
        .Join(tweens.Scale(ore, {1, 1, 1}, DestroyCanFallingBlockerCommand::OreAppearSeconds))
        .OnComplete(
            [id, end, coord, seconds]
            {
                SceneObject* o = ViewAssets::Resolve(id);
                if (!o) return;
                // Timed from its place on the board, as the command timed it.
                BoardEffect::PlayCommonCollectMove(o, ViewAssets::FromEngine(o->LocalPosition()), end, coord, seconds,
                                                   false, LandingSound, true, {}, {});
            });
}

} // namespace Orvik::Match
