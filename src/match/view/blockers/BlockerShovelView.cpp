/*
 * Builds the shovel as a skeleton copy under the base view's root, turned to its facing and moved
 * between its two cells, with a count that rides one of its bones. The skeleton stands frozen
 * until a tap, a collected piece or the drive-off starts an animation and sets the time scale to
 * 1. RefreshText lowers the count and runs the collect chain; PlayDestroy hides the count, starts
 * the drive-off and schedules sparks and removal. FacingOf serves both the constructor and the
 * delayed steps, which carry an id and the face number instead of the view.
 */
#include "match/view/blockers/BlockerShovelView.h"

#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ActivityItem.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Constant::BoardColorType;
using Platform::SceneObject;
using Platform::SceneObjectId;

namespace
{
constexpr int kOrder = 100;

BlockerLook ShovelLook()
{
    BlockerLook look;
    look.folder = "Shovel";
    look.stem = "shovel";
    look.order = kOrder;
    look.showCount = false; // the count is the collector's own
    look.sprite = false;    // the skeleton is the picture
    return look;
}

// The defaults describe an unknown face: no turn, no drive, no sparks. Callers test axis and
// sparks for this instead of checking the face number.
struct Facing
{
    float turn = 0.0f;      // the copy's z rotation
    float countTurn = 0.0f; // keeps the count upright
    int axis = -1;          // drive-off: local axis (0 x, 1 y), -1 none
    float to = 0.0f;
    float seconds = 0.0f;
    const char* sparks[2] = {nullptr, nullptr};
};

Facing FacingOf(int face)
{
    Facing f;
    switch (face)
    {
    case 1:
        // End point and time go together: 25 over 2.2 s and 13 over 1.144 s are the same rate,
        // about 11.4 per second, so a changed end point needs its time changed with it.
        f = {0.0f, 0.0f, 1, 25.0f, 2.2f};
        break;
    case 2:
        f = {180.0f, -180.0f, 1, -25.0f, 2.2f};
        break;
    case 3:
        f = {90.0f, -90.0f, 0, -13.0f, 1.144f};
        break;
    case 4:
        f = {-90.0f, 90.0f, 0, 13.0f, 1.144f};
        break;
    default:
        return f;
    }
    if (face <= 2)
    {
        f.sparks[0] = "Effect_tuituji_huoxing_01/Effect_tuituji_huoxing_01";
        f.sparks[1] = "Effect_tuituji_huoxing_02/Effect_tuituji_huoxing_02";
    }
    else
    {
        f.sparks[0] = "Effect_tuituji_huoxing_03/Effect_tuituji_huoxing_03";
        f.sparks[1] = "Effect_tuituji_huoxing_04/Effect_tuituji_huoxing_04";
    }
    return f;
}

// The picture spans the shovel's two cells: from its own cell's centre, half the way to its
// other cell's; a shovel whose other cell the board does not know stays on its own.
Platform::Vector3 ShiftToPair(const ItemData& item, const BoardContext* board)
{
    const int* other = board ? board->ShovelList.Find(item.Index()) : nullptr;
    if (!other) return {};
    const Vector3 own = BoardView::CalcViewPos(item.Index());
    const Vector3 pair = BoardView::CalcViewPos(*other);
    // Half the offset and not the midpoint itself, because the constructor adds it to the copy's
    // local position: cells at x 2 and 3 give 0.5.
    return {(pair.x - own.x) / 2, (pair.y - own.y) / 2, 0};
}

Platform::SkeletonAnimation* SkeletonAt(SceneObjectId id)
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(id));
}

// The sparks of the drive-off, each on its bone of the shovel. Runs from the level
// scheduler, after the cell view may have dropped the view object.
void MakeSparks(SceneObjectId skeId, int face)
{
    SceneObject* copy = ViewAssets::Resolve(skeId);
    Platform::SkeletonAnimation* s = ViewAssets::SkeletonOf(copy);
    if (!copy || !s) return;
    const Facing f = FacingOf(face);
    const char* bones[2] = {"texiao", "texiao2"};
    for (int i = 0; i < 2; ++i)
    {
        if (!f.sparks[i]) continue;
        SceneObject* spark = ViewAssets::Instantiate(ViewAssets::Particle(f.sparks[i]), copy);
        spark->GetOrAddComponent<Platform::BoneFollower>()->SetTarget(s, bones[i]);
    }
}

void StartChainStep(SceneObjectId skeId, int step)
{
    Platform::SkeletonAnimation* s = SkeletonAt(skeId);
    if (!s) return;
    Platform::TrackEntry* entry = s->SetAnimation(0, "collect_more_" + std::to_string(step), false);
    // The callback belongs to this one entry, so the chain runs 1, 2, 3 and stops there. It
    // carries the id because the copy may be destroyed between steps.
    if (entry && step < 3) entry->Complete = [skeId, step](Platform::TrackEntry&) { StartChainStep(skeId, step + 1); };
}
} // namespace

std::string BlockerShovelView::SkinOf(BoardColorType color)
{
    switch (color)
    {
    case BoardColorType::Red:
        return "red";
    case BoardColorType::Yellow:
        return "yellow";
    case BoardColorType::Blue:
        return "blue";
    case BoardColorType::Green:
        return "green";
    case BoardColorType::Purple:
    case BoardColorType::Brown:
        return "purple";
    default:
        return "default";
    }
}

BlockerShovelView::BlockerShovelView(const ItemData& itemData, SceneObject* viewRoot, const BoardContext* board)
    : BlockerSpriteView(ShovelLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot)
{
    const CollectBlocker* collector = itemData.GetComponent<CollectBlocker>();
    // An item without a CollectBlocker still gets a count, taken from the base view's level; its
    // skin is then the default one and its face 0.
    const int level = collector ? collector->Level : blood;
    SceneObject* box = GetView();
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Shovel"), box);
    ske = copy->Id();
    SceneObject* holder = copy->Child(0); // the template's count holder, when it has one
    if (!holder) holder = ViewAssets::NewObject("Num", copy);
    numHolder = holder->Id();
    Platform::SkeletonAnimation* s = Skeleton();
    if (s)
    {
        s->SetSortingOrder(kOrder);
        // The initial skin is applied when the skeleton is initialized, so it has to be set first.
        s->SetInitialSkinName(SkinOf(collector ? collector->ColorType : BoardColorType::Random));
        s->SetTimeScale(0.0f);
        s->Initialize();
    }
    currentLevel = level;
    blockerNum = std::make_unique<CollectBlockerNum>(holder, level);
    if (s) holder->GetOrAddComponent<Platform::BoneFollower>()->SetTarget(s, "number");
    face = collector ? collector->Face : 0;
    const Facing f = FacingOf(face);
    copy->SetLocalEulerAngles({0, 0, f.turn});
    const Platform::Vector3 p = copy->LocalPosition();
    const Platform::Vector3 shift = ShiftToPair(itemData, board);
    copy->SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z + shift.z});
    // The count turns with the copy and is turned back by the opposite angle: face 3 gives 90 for
    // the copy and -90 for the number.
    blockerNum->Upright(f.countTurn);
}

// Defined here because the header only forward-declares CollectBlockerNum, and unique_ptr needs
// the complete type to delete it.
BlockerShovelView::~BlockerShovelView() = default;

Platform::SkeletonAnimation* BlockerShovelView::Skeleton() const
{
    return SkeletonAt(ske);
}
SceneObject* BlockerShovelView::Shovel() const
{
    return ViewAssets::Resolve(ske);
}
SceneObject* BlockerShovelView::NumHolder() const
{
    return ViewAssets::Resolve(numHolder);
}

void BlockerShovelView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::ShovelHit);
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, "click_d", false);
        s->SetTimeScale(1.0f);
    }
}

void BlockerShovelView::PlayCollectAnim()
{
    ViewAssets::PlaySound(SoundId::ShovelCollect);
    auto* s = Skeleton();
    if (!s) return;
    const std::string current = s->CurrentAnimationName();
    // A piece arriving during step 1 or 2 lets the chain run on to its end; during step 3, after a
    // tap or from rest, the chain starts again at 1.
    if (current != "collect_more_1" && current != "collect_more_2") StartChainStep(ske, 1);
    s->SetTimeScale(1.0f);
}

// The view keeps its own running count and ignores originLevel: 5 left and 2 matched shows 3. Once
// the count is used up the number stays as it is, while the collect animation and the burst still
// play.
void BlockerShovelView::RefreshText(int originLevel, int matchCount)
{
    if (currentLevel > 0)
    {
        blockerNum->RefreshNum(currentLevel - matchCount);
        currentLevel -= matchCount;
    }
    PlayCollectAnim();
    if (SceneObject* copy = Shovel())
    {
        SceneObject* burst =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_chuanglian_shouji/Effect_chuanglian_shouji"), copy);
        burst->SetPosition(ViewAssets::ToEngine(blockerNum->GetPosition()));
        ViewAssets::DestroyAfter(burst, 1.0f);
    }
}

Vector3 BlockerShovelView::GetTargetPosition() const
{
    SceneObject* box = GetView();
    if (!box) return {};
    Platform::Vector2 bone;
    if (auto* s = Skeleton())
        if (auto p = s->BonePosition("number")) bone = *p;
    const Platform::Vector3 world = box->TransformPoint({bone.x, bone.y, 0.0f});
    return ViewAssets::FromEngine(box->Parent() ? box->Parent()->InverseTransformPoint(world) : world);
}

void BlockerShovelView::PlayDestroy(int /*originLevel*/, int /*matchCount*/)
{
    SceneObject* box = GetView();
    if (!box || gone) return;
    // Raised before anything else, so a repeated call cannot start a second drive-off.
    gone = true;
    blockerNum->SetVisible(false);
    ViewAssets::PlaySound(SoundId::ShovelDestroy);
    if (auto* s = Skeleton())
    {
        s->ClearTracks();
        s->SetSortingOrder(kOrder);
        s->SetSortingLayerName("Effect");
        s->SetAnimation(0, "move_1", false);
        s->SetTimeScale(1.0f);
        // Every finished animation (move_1 first, then each move_2) starts move_2 and the
        // drive-off again, towards the same end point.
        const SceneObjectId skeId = ske;
        const int facing = face;
        s->AddCompleteHandler(
            [skeId, facing](Platform::TrackEntry&)
            {
                SceneObject* copy = ViewAssets::Resolve(skeId);
                Platform::SkeletonAnimation* own = ViewAssets::SkeletonOf(copy);
                if (!copy || !own) return;
                // The end of move_2 raises this handler again, so the loop goes on until the copy
                // no longer resolves.
                own->SetAnimation(0, "move_2", false);
                const Facing f = FacingOf(facing);
                if (f.axis >= 0)
                    ViewAssets::GetEngine()
                        .Tweens()
                        .MoveLocalAxis(copy, f.axis, f.to, f.seconds)
                        .SetEase(Platform::Ease::Linear);
            });
    }
    const SceneObjectId skeId = ske;
    const int facing = face;
    ViewAssets::AfterFrames(28, [skeId, facing] { MakeSparks(skeId, facing); });
    // The removal must come after the drive, which takes up to 2.2 s once move_1 has ended; a
    // shorter delay could cut the shovel off on its way.
    ViewAssets::DestroyAfter(box, 4.0f);
}

void BlockerShovelView::CreateParticle()
{
    // Makes the sparks at once, without the 28 frames PlayDestroy waits.
    MakeSparks(ske, face);
}

} // namespace Orvik::Match
