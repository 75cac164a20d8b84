#include "match/view/blockers/BlockerCandleHolderView.h"

#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <cstdlib>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Platform::SceneObject;

namespace
{
constexpr const char* kHolderKey = "CandleHolder(Clone)";
constexpr int kOrderOffset = 140;

// Parts of the holder, in child order.
const char* const kParts[] = {"bottom", "top",  "biao",    "red1",   "yellow1", "green1",
                              "blue1",  "red2", "yellow2", "green2", "blue2"};

struct FlamePos
{
    const char* candle;
    float x, y;
};
const FlamePos kParticlePos[] = {
    {"red1", -0.55f, 1.04f},  {"yellow1", -0.21f, 1.1f},    {"green1", 0.248f, 1.04f},  {"blue1", 0.619f, 1.04f},
    {"red2", -0.55f, 1.359f}, {"yellow2", -0.177f, 1.359f}, {"green2", 0.248f, 1.359f}, {"blue2", 0.619f, 1.359f},
};
constexpr int kParticlePosCount = static_cast<int>(sizeof(kParticlePos) / sizeof(kParticlePos[0]));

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

bool Contains(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}
} // namespace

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

std::string BlockerCandleHolderView::FlameBone(const std::string& candle)
{
    if (Contains(candle, "yellow")) return "texiao02";
    if (Contains(candle, "green")) return "texiao03";
    if (Contains(candle, "blue")) return "texiao04";
    return "texiao01";
}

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
    skeDic.emplace_back(kHolderKey, holder->Id());
    for (const char* name : kParts)
    {
        SceneObject* part = ViewAssets::Instantiate(path, holder);
        part->SetName(name);
        skeDic.emplace_back(name, part->Id());
    }
    for (const SkeletonEntry& entry : skeDic)
        if (auto* skeleton = ViewAssets::SkeletonOf(ViewAssets::Resolve(entry.second)))
        {
            skeleton->SetSortingOrder(skeleton->SortingOrder() + kOrderOffset);
            skeleton->SetSortingLayerName("Base");
        }
    UpdateLabel();
    PlayIdleAnim();
}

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

void BlockerCandleHolderView::Restart(Platform::SkeletonAnimation* skeleton, const std::string& name)
{
    if (!skeleton) return;
    skeleton->SetTimeScale(0.0f);
    skeleton->ClearTracks();
    skeleton->Initialize();
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, name, false);
}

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
    lit = 8 - std::max(blood, 0);
    if (SceneObject* text = ViewAssets::Resolve(label))
        if (auto* l = text->GetComponent<Platform::TextLabel>()) l->SetText(std::to_string(lit) + "/8");
}

void BlockerCandleHolderView::PlayIdleAnim()
{
    for (const SkeletonEntry& entry : skeDic)
        Restart(Part(entry.first), "idle");
}

void BlockerCandleHolderView::PlayCollectAnim(BoardContext& context, int itemIndex, BoardColorType litColor)
{
    const ItemData* item = context.GetItem(itemIndex);
    const Blocker* blocker = item ? item->GetComponent<Blocker>() : nullptr;
    blood = blocker ? blocker->Level : 0;
    UpdateLabel();
    const std::string colorName = ColorName(litColor);
    const auto* counts = context.CandleHolderColorDic.Find(itemIndex);
    const int* left = counts ? counts->Find(litColor) : nullptr;
    if (colorName.empty() || left == nullptr) return;
    const std::string candle = colorName + std::to_string(std::abs(*left - 2));
    lastLit = candle;
    const std::string gauge = "shouji0" + std::to_string(std::abs(blood - 8));
    auto flames = std::make_shared<int>(0);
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
            Platform::TrackEntry* track = skeleton->GetCurrent(0);
            if (!track) continue;
            const Platform::SceneObjectId partId = entry.second;
            track->Complete = [partId](Platform::TrackEntry&)
            {
                if (auto* s = ViewAssets::SkeletonOf(ViewAssets::Resolve(partId)))
                {
                    s->SetStartingAnimation("click2");
                    s->SetTimeScale(0.0f);
                }
            };
            // The view lives as long as its cell keeps it; the flame needs the view's lists.
            track->Event = [holderId = candleHolder, list = ParticleList, candle,
                            flames](Platform::TrackEntry&, const Platform::AnimationEventInfo& info)
            {
                if (info.name != "texiao") return;
                AddFlame(holderId, list, "Effect_lazhu_light_small/Effect_lazhu_light_small", candle, *flames);
                ++*flames;
            };
        }
        else if (name == "biao")
        {
            Restart(skeleton, gauge);
        }
        else if (skeleton->CurrentAnimationName() != "shouji")
        {
            Replay(skeleton, skeleton->CurrentAnimationName() == "click2" || skeleton->StartingAnimation() == "click2"
                                 ? "click2"
                                 : "click");
        }
    }
}

void BlockerCandleHolderView::AddFlame(Platform::SceneObjectId holderId, const FlameList& list,
                                       const std::string& particle, const std::string& candle, int positionIndex)
{
    SceneObject* holder = ViewAssets::Resolve(holderId);
    if (!holder) return;
    const FlamePos& at = kParticlePos[std::clamp(positionIndex, 0, kParticlePosCount - 1)];
    for (SceneObject* child : holder->Children())
    {
        if (child->Name() != candle) continue;
        SceneObject* flame = ViewAssets::Instantiate(ViewAssets::Particle(particle), child);
        flame->SetLocalPosition({at.x, at.y, 0});
        flame->AddComponent<Platform::BoneFollower>()->SetTarget(child->GetComponent<Platform::SkeletonAnimation>(),
                                                                 FlameBone(candle));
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
        if (skeleton->CurrentAnimationName() == "xiaochu") return;
        const std::string& name = entry.first;
        if (name == "biao")
            Restart(skeleton, litCount == 0 ? "click" : "shouji0" + std::to_string(litCount));
        else if (name == "bottom" || name == "top" || name == kHolderKey)
            Restart(skeleton, "click");
        else if (skeleton->CurrentAnimationName() != "shouji")
            Replay(skeleton, skeleton->CurrentAnimationName() == "click2" || skeleton->StartingAnimation() == "click2"
                                 ? "click2"
                                 : "click");
    }
}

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
    int rank = 0;
    for (const SkeletonEntry& entry : skeDic)
    {
        if (!IsCandle(entry.first)) continue;
        AddFlame(candleHolder, ParticleList, "Effect_lazhu_light_big/Effect_lazhu_light_big", entry.first, rank);
        ++rank;
    }
}

void BlockerCandleHolderView::PlayRealDestroy()
{
    PlayIdleAnim();
    for (Platform::SceneObjectId id : *ParticleList)
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
    ParticleList->clear();
    gone = true;
    SceneObject* root = GetView();
    if (!root || !root->Parent()) return;
    SceneObject* burst =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_lazhu_posui/Effect_lazhu_posui"), root->Parent());
    burst->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(coord)));
    const Platform::SceneObjectId burstId = burst->Id();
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
