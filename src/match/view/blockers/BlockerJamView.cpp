/*
 * Builds a jam basket from several skeletons of one template, takes jars out of it and runs each
 * jar's trip to the goal. A slot number ties together a jar's id, its place in kSlotPos and its
 * entry in the jam's Color list, where Random stands for no jar. PlayDestroy starts a chain of
 * delayed steps: FlyJar lifts the jar out of the basket, PlayTwoAnim wobbles it, then the goal
 * event fires and the jar hides. The steps hold a raw event bus pointer, so the bus must outlive
 * them. With the last jar, another timer clears all the parts.
 */
#include "match/view/blockers/BlockerJamView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Constant::BoardColorType;
using Platform::SceneObject;

// SkinOf indexes this by the raw colour value, so reordering the names changes which skin the jars
// wear.
const std::array<std::string, 7> BlockerJamView::_strings = {"", "Red", "Yellow", "Blue", "Green", "Brown", "Purple"};

namespace
{
// Where the jars stand in the basket, slot by slot.
constexpr Platform::Vector3 kSlotPos[BlockerJamView::SlotCount] = {
    {-0.4f, 0.25f, 0}, {0.4f, 0.25f, 0}, {-0.4f, -0.3f, 0}, {0.4f, -0.3f, 0}};

Platform::SkeletonAnimation* SkeletonAt(Platform::SceneObjectId id)
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(id));
}

// Skeletons may have been left at another time scale, so it is set to 1 on each play. Null is
// accepted, which lets callers pass a lookup result straight in.
void Play(Platform::SkeletonAnimation* skeleton, const std::string& name)
{
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, name, false);
}

// The wobble of a jar that reached the goal; then the goal counts it and the jar hides.
void PlayTwoAnim(Platform::SceneObjectId jarId, BoardEventBus* events, const void* sender)
{
    SceneObject* jar = ViewAssets::Resolve(jarId);
    if (!jar) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // The turn and the swell are separate sequences that run side by side, each 0.15 + 0.1 = 0.25
    // s long. Only the swell carries the completion step, so the goal is counted once.
    tweens.Sequence()
        .Append(tweens.RotateLocal(jar, {0, 0, 7.36f}, 0.15f).SetEase(Platform::Ease::Linear))
        .Append(tweens.RotateLocal(jar, {0, 0, 0}, 0.1f).SetEase(Platform::Ease::Linear));
    tweens.Sequence()
        .Append(tweens.Scale(jar, 1.1f, 0.15f).SetEase(Platform::Ease::Flash))
        .Append(tweens.Scale(jar, 1.0f, 0.1f).SetEase(Platform::Ease::Linear))
        .OnComplete(
            [jarId, events, sender]()
            {
                SceneObject* landed = ViewAssets::Resolve(jarId);
                // If the jar was cleared during the wobble, the goal event is skipped along with
                // the hiding.
                if (!landed) return;
                if (events)
                    events->Fire(sender, MatchGameEventArgs::Create(
                                             static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                             static_cast<int>(Constant::LevelTargetType::Jam)));
                landed->SetActive(false);
            });
}

void FlyJar(Platform::SceneObjectId jarId, Platform::SceneObjectId rootId, Vector3 goal, BoardEventBus* events,
            const void* sender)
{
    SceneObject* jar = ViewAssets::Resolve(jarId);
    SceneObject* items = ViewAssets::Resolve(rootId);
    // The basket may have been cleared during the delay before the flight.
    if (!jar || !items) return;
    jar->SetLayer(Constant::Layer::UILayerId);
    // Passing true keeps the world position, so the jar does not jump when it leaves the basket
    // and the path below starts where the player last saw it.
    jar->SetParent(items, true);
    if (auto* skeleton = ViewAssets::SkeletonOf(jar))
    {
        skeleton->SetSortingLayerId(Constant::SortingLayer::UIEffect);
        skeleton->SetSortingOrder(-3);
    }
    ViewAssets::GetEngine()
        .Tweens()
        .Path(jar, BlockerJamView::AddPosToList(jar->Position(), goal), BlockerJamView::FlySeconds,
              Platform::TweenManager::PathType::CatmullRom)
        .SetEase(Platform::Ease::OutSine)
        .OnComplete(
            [jarId, events, sender]()
            {
                if (!ViewAssets::Resolve(jarId)) return;
                ViewAssets::PlaySound(SoundId::GoalLanding);
                PlayTwoAnim(jarId, events, sender);
            });
}
} // namespace

const std::string& BlockerJamView::SkinOf(BoardColorType color)
{
    const int value = static_cast<int>(color);
    // The bounds check covers negative values as well as those past the end: 6 is the last valid
    // index, and 7 is logged and falls back to entry 0.
    if (value >= 0 && value < static_cast<int>(_strings.size())) return _strings[static_cast<size_t>(value)];
    Platform::Log::Error("jam jar colour {0} has no skin; the default skin is used", value);
    return _strings[0];
}

std::vector<Platform::Vector3> BlockerJamView::AddPosToList(const Platform::Vector3& jar, const Vector3& target)
{
    // A jar at (2, 1) first heads for (3.5, 2). One at x = 5 would reach 6.5, which is not below
    // 6, so its first point is pulled back to x = 5. A goal at (0, 8) ends the path at (0, 6.55).
    const Platform::Vector3 p{jar.x + 1.5f, jar.y + 1.0f, jar.z};
    // Jars from the right of the board start their curve inside it.
    return {{p.x < 6.0f ? p.x : 5.0f, p.y, 0}, {target.x, target.y - 1.45f, 0}};
}

BlockerJamView::BlockerJamView(const ItemData& itemData, SceneObject* viewRoot, BoardContext* context)
    : m_ItemData(&itemData), root(ViewAssets::IdOf(viewRoot)), m_Board(context)
{
    const Vector3 centre = BoardView::CalcViewPos(itemData.Coord());
    SceneObject* obj = ViewAssets::NewObject("Jam", viewRoot);
    // Jars, back and front are placed relative to this point, half a unit right of and below the
    // item's cell centre.
    obj->SetLocalPosition({centre.x + 0.5f, centre.y - 0.5f, 0});
    m_Obj = obj->Id();

    // The basket: a back, the jars and a front, each its own skeleton of the "Jam" art.
    const std::string path = ViewAssets::Template("Jam");
    SceneObject* basket = ViewAssets::Instantiate(path, obj);
    // The basket object serves only as a parent here. Its own skeleton is removed so that the
    // template's picture is not drawn once more behind the parts.
    if (auto* own = basket->GetComponent<Platform::SkeletonAnimation>()) basket->RemoveComponent(own);
    SceneObject* items = ViewAssets::NewObject("Items", basket);
    for (int i = 0; i < SlotCount; ++i)
    {
        SceneObject* jar = ViewAssets::Instantiate(path, items);
        jar->SetName("Item" + std::to_string(i));
        jar->SetLocalPosition(kSlotPos[i]);
        componentsInChildren.push_back(jar->Id());
    }
    SceneObject* back = ViewAssets::Instantiate(path, basket);
    back->SetName("Bg");
    bg = back->Id();
    SceneObject* lid = ViewAssets::Instantiate(path, basket);
    lid->SetName("Bgfront");
    front = lid->Id();
    // The back at 90 and the front at 95 leave 91 to 94 for the four jars, which RefreshJam
    // assigns as 91 plus the slot number.
    if (auto* s = Bg()) s->SetSortingOrder(90);
    if (auto* s = Front()) s->SetSortingOrder(95);
    // Must come after the loop that fills componentsInChildren, since it walks that list.
    RefreshJam();
}

SceneObject* BlockerJamView::GetView() const
{
    return ViewAssets::Resolve(m_Obj);
}

SceneObject* BlockerJamView::Jar(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(componentsInChildren.size())
               ? ViewAssets::Resolve(componentsInChildren[static_cast<size_t>(slot)])
               : nullptr;
}

Platform::SkeletonAnimation* BlockerJamView::JarSkeleton(int slot) const
{
    return ViewAssets::SkeletonOf(Jar(slot));
}
Platform::SkeletonAnimation* BlockerJamView::Bg() const
{
    return SkeletonAt(bg);
}
Platform::SkeletonAnimation* BlockerJamView::Front() const
{
    return SkeletonAt(front);
}

void BlockerJamView::RefreshJam()
{
    const Jam* jam = m_ItemData ? m_ItemData->GetComponent<Jam>() : nullptr;
    if (!jam) return;
    if (jam->Color.size() != componentsInChildren.size())
        Platform::Log::Error("jam at {0} lists {1} jars for {2} slots; the slots without a jar stay empty",
                             m_ItemData->Index(), jam->Color.size(), componentsInChildren.size());
    for (int i = 0; i < static_cast<int>(componentsInChildren.size()); ++i)
    {
        SceneObject* jar = Jar(i);
        auto* skeleton = ViewAssets::SkeletonOf(jar);
        if (!jar || !skeleton) continue;
        // A Color list shorter than the slots is padded with Random, so those jars are hidden;
        // colours beyond the last slot are ignored.
        const BoardColorType color =
            i < static_cast<int>(jam->Color.size()) ? jam->Color[static_cast<size_t>(i)] : BoardColorType::Random;
        if (color != BoardColorType::Random)
        {
            // The skin name has to be set before Initialize, which builds the skeleton with it.
            skeleton->SetInitialSkinName(SkinOf(color));
            skeleton->Initialize();
        }
        else
            jar->SetActive(false);
        skeleton->SetSortingOrder(91 + i);
    }
}

void BlockerJamView::PlayClickAnim()
{
    const Jam* jam = m_ItemData ? m_ItemData->GetComponent<Jam>() : nullptr;
    if (jam)
        for (int i = 0; i < static_cast<int>(jam->Color.size()); ++i)
        {
            // An emptied slot has no jar to wobble. Its jar may be on its way to the goal, and a
            // click animation would cut into that.
            if (jam->Color[static_cast<size_t>(i)] == BoardColorType::Random) continue;
            // Only the look varies: the engine's generator, never the board's.
            const int r = ViewAssets::GetEngine().Random().Range(0, 4);
            // Picks one of the click variants: 0 gives "click", while 2 gives "click3". There is
            // no "click1".
            Play(JarSkeleton(i), r == 0 ? std::string("click") : "click" + std::to_string(r + 1));
        }
    if (isPlayClickSound) ViewAssets::PlaySound(SoundId::JamHit);
    Play(Bg(), "click_lanzi_back");
    Play(Front(), "click_lanzi_front");
}

void BlockerJamView::PlayDestroy(int index, int level)
{
    if (auto* back = Bg()) back->ClearTracks();
    // JarSkeleton gives null for a slot outside the list, so the direct indexing inside this
    // branch is reached only with a valid index.
    if (auto* jar = JarSkeleton(index))
    {
        jar->ClearTracks();
        Play(jar, "collect_gjp");
        jar->SetSortingLayerId(Constant::SortingLayer::ItemMerge);
        jar->SetSortingOrder(9);
        // The goal is fixed at the moment of the hit and copied into the timer; it is not looked
        // up again at take-off.
        const Vector3 goal = m_Board ? m_Board->Host().GetTargetUIPos(Constant::LevelTargetType::Jam) : Vector3{};
        BoardEventBus* events = m_Board ? m_Board->Events() : nullptr;
        // The board is named as the sender because the view may no longer exist when the event
        // fires.
        const void* sender = m_Board;
        const Platform::SceneObjectId jarId = componentsInChildren[static_cast<size_t>(index)], rootId = root;
        ViewAssets::AfterSeconds(FlyDelay, [jarId, rootId, goal, events, sender]()
                                 { FlyJar(jarId, rootId, goal, events, sender); });
    }
    else
        Platform::Log::Error("jam hit names jar {0}, which the basket does not hold", index);
    if (level == 0)
    {
        ViewAssets::PlaySound(SoundId::JamDestroy);
        ViewAssets::PlaySound(SoundId::JamJarEmptied);
        // The front goes at once, so the closing animation of the back plays uncovered.
        if (SceneObject* lid = ViewAssets::Resolve(front)) lid->SetActive(false);
        Play(Bg(), "collect_lanzi_last");
        const Platform::SceneObjectId obj = m_Obj;
        const std::vector<Platform::SceneObjectId> jars = componentsInChildren;
        // The wait has to outlast the last jar's trip: about 0.42 s of delay, 0.9 s of flight and
        // 0.25 s of wobble, roughly 1.57 s in all. A wait shorter than that would destroy the jar
        // before its goal is counted.
        ViewAssets::AfterSeconds(2.0f, [obj, jars]() { ClearParts(obj, jars); });
        return;
    }
    // The jars left wobble, without the tap's sound; the leaving jar's colour is already
    // cleared by the board.
    isPlayClickSound = false;
    ViewAssets::PlaySound(SoundId::JamDestroy);
    PlayClickAnim();
    // PlayClickAnim reads the flag during the call, so it can be put back right away and the next
    // tap is heard again.
    isPlayClickSound = true;
}

void BlockerJamView::ClearAll()
{
    ClearParts(m_Obj, componentsInChildren);
}

void BlockerJamView::ClearParts(Platform::SceneObjectId obj, const std::vector<Platform::SceneObjectId>& jars)
{
    SceneObject* basket = ViewAssets::Resolve(obj);
    // Both ClearAll and the 2 s timer can reach this; whichever comes second finds no basket and
    // leaves.
    if (!basket) return;
    // Jars that flew were moved to the item root; they go too.
    for (Platform::SceneObjectId jar : jars)
        ViewAssets::DestroyNow(ViewAssets::Resolve(jar));
    // Tweens on the basket are stopped before it is destroyed, so none goes on moving an object
    // that is gone.
    ViewAssets::GetEngine().Tweens().Kill(obj, false);
    ViewAssets::DestroyNow(basket);
}

} // namespace Orvik::Match
