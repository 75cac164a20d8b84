/*
 * Builds a 2x2 candle holder from one template: a holder skeleton with eleven named parts under
 * it, eight of them candles. The view keeps the hits left in blood and the names of burning
 * candles in litCandles, and those two choose each part's clip, the gauge's step and the label. A
 * collect lights one candle and, on an event of its clip, adds a flame. Removal takes two calls:
 * PlayDestroy loops the ending clip with large flames, then PlayRealDestroy clears them, leaves a
 * burst and destroys the holder two seconds later.
 */
#include "match/view/blockers/BlockerCandleHolderView.h"

#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdlib>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Platform::SceneObject;

namespace
{
// Serves both as the holder object's name and as its key in skeDic, where the parts are filed
// beside it.
constexpr const char* kHolderKey = "CandleHolder(Clone)";
constexpr int kOrderOffset = 140;

// Parts of the holder, in child order; the candles in the order a holder of fewer hits shows
// them lit, the front row first.
const char* const kParts[] = {"bottom", "top",  "biao",    "red1",   "yellow1", "green1",
                              "blue1",  "red2", "yellow2", "green2", "blue2"};
// Must equal the number of candle names in kParts: eleven parts less "bottom", "top" and "biao".
constexpr int kCandles = 8;
// The skin a part wears: a candle shows its own flame, the other parts nothing of their own,
// so the holder's picture is drawn once, by the holder itself.
constexpr const char* kPartSkin = "part";

BlockerLook HolderLook()
{
    BlockerLook look;
    look.folder = "CandleHolder";
    look.stem = "candleholder";
    look.sprite = false;
    look.cells = 2;
    look.order = kOrderOffset;
    return look;
}

} // namespace

// Only these four colours have candles. Any other gives an empty name, on which PlayCollectAnim
// stops after updating the label.
std::string BlockerCandleHolderView::ColorName(BoardColorType color)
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
    default:
        return {};
    }
}

bool BlockerCandleHolderView::IsLit(const std::string& candle) const
{
    return std::find(litCandles.begin(), litCandles.end(), candle) != litCandles.end();
}

// Prefers the colour's own candles, 1 before 2, then takes the first unlit candle of any colour in
// kParts order. For red with red1 burning it returns "red2"; with both reds burning and yellow1
// unlit, "yellow1". An empty result means all eight burn. The colour name must not be empty, or
// the first loop would return "1".
std::string BlockerCandleHolderView::CandleToLight(const std::string& colorName) const
{
    for (const char* n : {"1", "2"})
        if (!IsLit(colorName + n)) return colorName + n;
    for (const char* name : kParts)
        if (IsCandle(name) && !IsLit(name)) return name;
    return {};
}

// Works by exclusion, so a new part added to kParts counts as a candle unless its name is listed
// here as well.
bool BlockerCandleHolderView::IsCandle(const std::string& name)
{
    return name != "bottom" && name != "top" && name != "biao" && name != kHolderKey;
}

BlockerCandleHolderView::BlockerCandleHolderView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(HolderLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      coord(itemData.Coord())
{
    if (const auto* blocker = itemData.GetComponent<Blocker>()) blood = blocker->Level;
    SceneObject* root = GetView();
    // The root sits at the top-left cell; only the placeholder sprite is centred on the block.
    root->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(coord)));
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetLocalPosition({0.5f, -0.5f, 0});
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetLocalPosition({0.8f, -0.8f, 0});
    const std::string path = ViewAssets::Template("CandleHolder");
    SceneObject* holder = ViewAssets::Instantiate(path, root);
    holder->SetName(kHolderKey);
    candleHolder = holder->Id();
    // The holder is entered first and the parts follow in kParts order, so loops over skeDic reach
    // the holder before its parts.
    skeDic.emplace_back(kHolderKey, holder->Id());
    // a holder of fewer hits left burns as many candles more
    for (const char* name : kParts)
        if (IsCandle(name) && static_cast<int>(litCandles.size()) < kCandles - std::clamp(blood, 0, kCandles))
            litCandles.emplace_back(name);
    for (const char* name : kParts)
    {
        SceneObject* part = ViewAssets::Instantiate(path, holder);
        part->SetName(name);
        skeDic.emplace_back(name, part->Id());
        if (auto* skeleton = ViewAssets::SkeletonOf(part))
        {
            const std::string skin = IsCandle(name) ? name : kPartSkin;
            skeleton->SetInitialSkinName(skin);
            skeleton->SetSkin(skin);
        }
    }
    for (const SkeletonEntry& entry : skeDic)
        if (auto* skeleton = ViewAssets::SkeletonOf(ViewAssets::Resolve(entry.second)))
        {
            // The offset is added to the order each skeleton already has, which keeps their order
            // among themselves. Running this twice would add it twice.
            skeleton->SetSortingOrder(skeleton->SortingOrder() + kOrderOffset);
            skeleton->SetSortingLayerName("Base");
        }
    UpdateLabel();
    // Has to come last, since it walks skeDic and asks litCandles which parts rest burning.
    PlayIdleAnim();
}

// Null for an unknown name as well as for a part already destroyed, so callers check the result or
// pass it to Restart or Replay, which accept null.
Platform::SkeletonAnimation* BlockerCandleHolderView::Part(const std::string& name) const
{
    for (const SkeletonEntry& entry : skeDic)
        if (entry.first == name)
        {
            SceneObject* object = ViewAssets::Resolve(entry.second);
            return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
        }
    return nullptr;
}

// Rebuilds the skeleton before playing, so nothing of the previous clip's pose carries over.
void BlockerCandleHolderView::Restart(Platform::SkeletonAnimation* skeleton, const std::string& name)
{
    if (!skeleton) return;
    skeleton->SetTimeScale(0.0f);
    skeleton->ClearTracks();
    skeleton->Initialize();
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, name, false);
}

// Like Restart but without the rebuild, so the candle goes on from its present pose.
void BlockerCandleHolderView::Replay(Platform::SkeletonAnimation* skeleton, const std::string& name)
{
    if (!skeleton) return;
    skeleton->SetTimeScale(0.0f);
    skeleton->ClearTracks();
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, name, false);
}

void BlockerCandleHolderView::UpdateLabel()
{
    // With blood at 5 the label reads "3/8". A negative blood counts as 0, so the label stops at
    // "8/8".
    lit = 8 - std::max(blood, 0);
    if (SceneObject* text = ViewAssets::Resolve(label))
        if (auto* l = text->GetComponent<Platform::TextLabel>()) l->SetText(std::to_string(lit) + "/8");
}

void BlockerCandleHolderView::PlayIdleAnim()
{
    for (const SkeletonEntry& entry : skeDic)
    {
        Platform::SkeletonAnimation* skeleton = Part(entry.first);
        if (!IsLit(entry.first))
        {
            Restart(skeleton, "idle");
            continue;
        }
        // a lit candle rests burning
        Restart(skeleton, "click2");
        // Restart accepts null but the calls here do not. The time scale of 0 comes after Restart,
        // which sets it to 1, so the candle is held still on "click2".
        if (skeleton)
        {
            skeleton->SetStartingAnimation("click2");
            skeleton->SetTimeScale(0.0f);
        }
    }
}

// Takes the level from the model after the hit, so the model must be updated before this call. An
// item that is missing or has no Blocker counts as 0 hits left. The label is refreshed even when
// no candle can be lit.
void BlockerCandleHolderView::PlayCollectAnim(BoardContext& context, int itemIndex, BoardColorType litColor)
{
    const ItemData* item = context.GetItem(itemIndex);
    const Blocker* blocker = item ? item->GetComponent<Blocker>() : nullptr;
    blood = blocker ? blocker->Level : 0;
    UpdateLabel();
    const std::string colorName = ColorName(litColor);
    if (colorName.empty()) return;
    // the colour's first unlit candle; one a holder of fewer hits began with lit gives way to
    // the next unlit one
    const std::string candle = CandleToLight(colorName);
    if (candle.empty()) return;
    lastLit = candle;
    // Recorded before the clips are chosen, so that IsLit already counts this candle and a second
    // collect during its animation picks another one.
    litCandles.push_back(candle);
    // The gauge clip is numbered by candles burning: blood 5 gives "shouji03".
    const std::string gauge = "shouji0" + std::to_string(std::abs(blood - 8));
    for (const SkeletonEntry& entry : skeDic)
    {
        Platform::SkeletonAnimation* skeleton = Part(entry.first);
        if (!skeleton) continue;
        const std::string& name = entry.first;
        if (name == "bottom" || name == "top" || name == kHolderKey)
        {
            Restart(skeleton, "shouji");
        }
        else if (name == candle)
        {
            Replay(skeleton, "shouji");
            // The handlers belong to the track Replay has just started, so they can only be
            // attached after it.
            Platform::TrackEntry* track = skeleton->GetCurrent(0);
            if (!track) continue;
            const Platform::SceneObjectId partId = entry.second;
            track->Complete = [partId](Platform::TrackEntry&)
            {
                if (auto* s = ViewAssets::SkeletonOf(ViewAssets::Resolve(partId)))
                {
                    // Once lit, the candle is stopped at the end of its lighting clip, with
                    // "click2" named as the clip to start from.
                    s->SetStartingAnimation("click2");
                    s->SetTimeScale(0.0f);
                }
            };
            // The view lives as long as its cell keeps it; the flame needs the view's lists.
            track->Event = [holderId = candleHolder, list = ParticleList,
                            candle](Platform::TrackEntry&, const Platform::AnimationEventInfo& info)
            {
                // The clip may carry other events; only this one places the flame.
                if (info.name != "texiao") return;
                AddFlame(holderId, list, "Effect_lazhu_light_small/Effect_lazhu_light_small", candle);
            };
        }
        else if (name == "biao")
        {
            Restart(skeleton, gauge);
        }
        else if (skeleton->CurrentAnimationName() != "shouji")
        {
            // Reached only by candles not in the middle of "shouji", so a quick second collect
            // does not cut short the lighting of the first candle.
            Replay(skeleton, IsLit(name) ? "click2" : "click");
        }
    }
}

// Finds the candle by object name among the holder's children, which is why the constructor names
// each part. The flame's id goes into the list so that PlayDestroy and PlayRealDestroy can remove
// it. Nothing happens once the holder is gone.
void BlockerCandleHolderView::AddFlame(Platform::SceneObjectId holderId, const FlameList& list,
                                       const std::string& particle, const std::string& candle)
{
    SceneObject* holder = ViewAssets::Resolve(holderId);
    if (!holder) return;
    for (SceneObject* child : holder->Children())
    {
        if (child->Name() != candle) continue;
        SceneObject* flame = ViewAssets::Instantiate(ViewAssets::Particle(particle), child);
        // on the candle's wick: each candle's part has a bone of the candle's name there
        flame->AddComponent<Platform::BoneFollower>()->SetTarget(child->GetComponent<Platform::SkeletonAnimation>(),
                                                                 candle);
        list->push_back(flame->Id());
    }
}

void BlockerCandleHolderView::PlayClickAnim()
{
    const int litCount = std::abs(blood - 8);
    for (const SkeletonEntry& entry : skeDic)
    {
        Platform::SkeletonAnimation* skeleton = Part(entry.first);
        if (!skeleton) continue;
        // PlayDestroy puts every part on "xiaochu", and the holder comes first in skeDic, so a
        // click during the ending returns before it has restarted anything.
        if (skeleton->CurrentAnimationName() == "xiaochu") return;
        const std::string& name = entry.first;
        if (name == "biao")
            Restart(skeleton, litCount == 0 ? "click" : "shouji0" + std::to_string(litCount));
        else if (name == "bottom" || name == "top" || name == kHolderKey)
            Restart(skeleton, "click");
        else if (skeleton->CurrentAnimationName() != "shouji")
            Replay(skeleton, IsLit(name) ? "click2" : "click");
    }
}

// Both arguments are ignored. The small flames go first, then every part loops "xiaochu" and all
// eight candles get a large flame, lit or not. The loop has no end of its own; PlayRealDestroy
// stops it.
void BlockerCandleHolderView::PlayDestroy(int, int)
{
    for (Platform::SceneObjectId id : *ParticleList)
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
    for (const SkeletonEntry& entry : skeDic)
        if (Platform::SkeletonAnimation* skeleton = Part(entry.first))
        {
            skeleton->SetTimeScale(0.0f);
            skeleton->ClearTracks();
            skeleton->SetTimeScale(1.0f);
            skeleton->SetAnimation(0, "xiaochu", true);
        }
    for (const SkeletonEntry& entry : skeDic)
        if (IsCandle(entry.first))
            AddFlame(candleHolder, ParticleList, "Effect_lazhu_light_big/Effect_lazhu_light_big", entry.first);
}

// Call after PlayDestroy: the idle clips replace its loop, and the flames it added are destroyed
// before the list is emptied.
void BlockerCandleHolderView::PlayRealDestroy()
{
    PlayIdleAnim();
    for (Platform::SceneObjectId id : *ParticleList)
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
    ParticleList->clear();
    // Set before the early return, so the view counts as gone even when there is nowhere to put
    // the burst.
    gone = true;
    SceneObject* root = GetView();
    if (!root || !root->Parent()) return;
    // Placed beside the root rather than under it, hence the position computed from the cell.
    SceneObject* burst =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_lazhu_posui/Effect_lazhu_posui"), root->Parent());
    burst->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(coord)));
    const Platform::SceneObjectId burstId = burst->Id();
    // Only ids are captured, so the delayed step does not need the view. The holder stays in its
    // idle look for the two seconds and then goes together with the burst.
    const Platform::SceneObjectId holderId = candleHolder;
    // Level scheduler rather than a free timer: nothing of the board outlives the level.
    ViewAssets::AfterSeconds(2.0f,
                             [burstId, holderId]()
                             {
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(burstId));
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(holderId));
                             });
}

} // namespace Orvik::Match
