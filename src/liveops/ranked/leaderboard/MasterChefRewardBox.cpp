// The leaderboard's reward box: from the claimed rank's gift to the middle, its landing
// bounce, the opening, the rewards laid out in their slots, and the collect tap that flies
// them to the town's counters. Every step runs on the frame clock's tweens.

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/analytics/Analytics.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/tween/BezierHelper.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// PlayEnterAnim puts this controller on a gift before playing Ani_GiftItem_appear, unless the gift
// has it already.
constexpr const char* GiftItemController = "Assets/GameMain/Prefabs/PushOff/RewardItem.prefab";
constexpr int LandSound = 67;

// A null box or a missing part gives null, so callers may pass RewardBox() straight in. The
// skeleton is set up only when its data differs; later calls therefore keep the skin and animation
// already running on it.
Platform::SkeletonAnimation* BoxPart(Platform::SceneObject* box, const char* name)
{
    Platform::SceneObject* part = box ? box->FindDeep(name) : nullptr;
    if (part == nullptr) return nullptr;
    auto* skeleton = part->GetOrAddComponent<Platform::SkeletonAnimation>();
    if (skeleton->DataAsset() != MasterChefMainPresenter::BoxSkeleton)
    {
        skeleton->SetDataAsset(MasterChefMainPresenter::BoxSkeleton);
        skeleton->Initialize();
    }
    return skeleton;
}

// Item 1001 (coins) shows its count, a timed buff (2xxx) its duration, any other "X" and the
// count; every kind shows the item's icon.
void InitRewardItem(GameMain::UGUI::RewardItemPrefab& cell, const MasterChefReward& reward)
{
    if (cell.Icon != nullptr)
    {
        // Coins have a fixed sprite and need no table row. For other items without a row the cell
        // keeps the icon it came with.
        if (reward.itemId == 1001)
            cell.Icon->SetSprite("Assets/GameMain/Sprites/Item/Gold.png");
        else if (const DRItem* row = DataTableUtility::GetItemById(reward.itemId))
            cell.Icon->SetSprite("Assets/GameMain/Sprites/Item/" + row->Icon() + ".png");
    }
    const std::string id = std::to_string(reward.itemId);
    // Both labels are hidden first, so that each branch below has to show just the one it fills.
    Show(cell.GoldNum, false);
    Show(cell.Num, false);
    if (reward.itemId == 1001)
    {
        Show(cell.GoldNum, true);
        SetText(cell.GoldNum, std::to_string(reward.num));
    }
    else if (id[0] == '2')
    {
        // The duration goes into GoldNum, the same label that holds the coin count; Num is used
        // only for the "X" form, as in "X3".
        Show(cell.GoldNum, true);
        SetText(cell.GoldNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        // Item 2001 keeps these three parts as the prefab has them; the other timed items hide
        // them.
        if (reward.itemId != 2001)
        {
            Show(cell.Time, false);
            Show(cell.Bglater, false);
            Show(cell.BgFront, false);
        }
    }
    else
    {
        Show(cell.Num, true);
        SetText(cell.Num, "X" + std::to_string(reward.num));
    }
}
} // namespace

// The tweens and sequences started by the box's steps are handed in here, so m_Tweens holds those
// still valid. Steps nested in a sequence are not kept on their own, only the sequence is.
Platform::Tween MasterChefMainPresenter::Keep(Platform::Tween t)
{
    // Finished handles are dropped as new ones come, so the list stays short.
    std::erase_if(m_Tweens, [](const Platform::Tween& k) { return !k.IsValid(); });
    m_Tweens.push_back(t);
    return t;
}

// The box is held by id and looked up at each use, because the steps run seconds apart and the
// object may be gone in between. Callers must check for null.
Platform::SceneObject* MasterChefMainPresenter::RewardBox() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? engine->Resolve(_rewardBox) : nullptr;
}

// Ranks 1 to 3 start at their podium button. Lower ranks start at the gift button of a list row,
// and the rows are named from 0: rank 4 looks for "0", rank 10 for "6". When neither is found, the
// miss is tracked and the box starts from the third podium button, or from the origin without one.
Platform::Vector3 MasterChefMainPresenter::GetStartFlyPos(int r)
{
    Platform::Button* podium[] = {uiView->GiftBtn1, uiView->GiftBtn2, uiView->GiftBtn3};
    if (r >= 1 && r <= 3 && podium[r - 1] != nullptr) return podium[r - 1]->Object()->Position();
    if (uiView->content != nullptr)
        if (Platform::SceneObject* cell = uiView->content->Object()->Find(std::to_string(r - 4)))
            if (auto* item = cell->GetComponent<GameMain::UGUI::ChefItemPrefab>(); item && item->GiftBtn)
                return item->GiftBtn->Object()->Position();
    // An exception from tracking ends in a log line, so the box still gets a start position. For
    // rank 12 the value sent is "GetStartFlyPos12Error".
    try
    {
        AnalyticsProperties p = {{"g_leader_info", fmt::format("GetStartFlyPos{0}Error", r)}};
        Analytics::Track("g_leaderboard_catch", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
    return uiView->GiftBtn3 ? uiView->GiftBtn3->Object()->Position() : Platform::Vector3{};
}

// Without a view or a marker the landing point is the origin, still pushed forward by the same
// 100.
Platform::Vector3 MasterChefMainPresenter::BoxLandingPos() const
{
    Platform::Vector3 end =
        uiView && uiView->rewardBoxPos ? uiView->rewardBoxPos->Object()->Position() : Platform::Vector3{};
    end.z += 100.0f; // forward, in front of the panel
    return end;
}

// Starts a chain in which each step launches the next: the flight here, then OpenBox, the reward
// prefabs, and PlayEnterAnim, which ends by showing MaskBtn. PlayGetGiftAnim later flies the gifts
// off, ends the season and closes. The rewards passed along are only displayed; no step here
// grants them. If a needed part is missing at the start, the season ends at once without a show.
void MasterChefMainPresenter::PlayRewardAni(int r, const std::vector<MasterChefReward>& rewards)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || uiView == nullptr || uiView->MasterChefBox == nullptr || uiView->UIObj == nullptr)
        return EndSeason();
    Platform::TweenManager& tweens = engine->Tweens();
    // The box is a copy of the view's MasterChefBox, so the original stays unchanged.
    Platform::SceneObject* box = engine->Instantiate(*uiView->MasterChefBox->Object(), uiView->UIObj);
    box->SetActive(true);
    _rewardBox = box->Id();
    // Ranks 1, 2 and 3 have skins of their own; any other rank, 0 included, gets skin "0". Both
    // halves of the box must wear the same one.
    const std::string skin = r >= 1 && r <= 3 ? std::to_string(r) : "0";
    for (const char* part : {"Back", "Front"})
        if (Platform::SkeletonAnimation* s = BoxPart(box, part)) s->SetSkin(skin);
    box->SetLocalScale({0.3f, 0.3f, 0.3f});
    const Platform::Vector3 start = GetStartFlyPos(r);
    box->SetPosition(start);
    const Platform::Vector3 end = BoxLandingPos();
    // The control point bends the path. Rank 1 keeps the midpoint and flies straight; ranks 2 and
    // 3 swing to opposite sides. From rank 4 on the bend is vertical, up when the box starts above
    // its landing point and down otherwise. With start y 6 and end y 0 the midpoint is 3 and the
    // control point 7.
    Platform::Vector3 control = (start + end) * 0.5f;
    if (r == 2) control.x -= 2.0f;
    if (r == 3) control.x += 2.0f;
    if (r >= 4) control.y += start.y > end.y ? 4.0f : -4.0f;
    std::vector<Platform::Vector3> path = BezierHelper::draw_bezier_curves({start, control, end}, 0.1f);
    // The sampler's float steps stop short of the curve's end: the box lands on its point.
    path.push_back(end);

    if (Platform::SceneObject* effect = SelectEffect()) effect->SetActive(false);
    if (uiView->Panel != nullptr)
        if (auto* group = uiView->Panel->Object()->GetOrAddComponent<Platform::CanvasGroup>())
            Keep(tweens.Float(group->Alpha(), 0.0f, 0.1f, [group](float a) { group->SetAlpha(a); }));
    // Growing and travelling share this length, so the box reaches full size just as it lands.
    constexpr float Flight = 0.6333f;
    // Appended steps run one after another, while Join runs beside the step before it. The flight
    // takes 0.6333 seconds and the bounce about 1.417, so OpenBox follows after about 2.05
    // seconds.
    Platform::Tween fly = tweens.Sequence();
    fly.Append(tweens.Scale(box, 1.0f, Flight).SetEase(Platform::Ease::Linear));
    fly.Join(tweens.Path(box, path, Flight).SetEase(Platform::Ease::OutCubic));
    // The landing bounce, one step after another.
    fly.Append(tweens.Scale(box, {1.1f, 0.9f, 1}, 0.1333f));
    fly.Append(tweens.Scale(box, {0.9f, 1.1f, 1}, 0.2167f));
    fly.Append(tweens.RotateLocal(box, {1, 1, -8}, 0.2f));
    // Only y is tweened; x and z are read afresh on each update and written back unchanged.
    fly.Append(tweens.To([box] { return box->Position().y; },
                         [box](float y)
                         {
                             Platform::Vector3 p = box->Position();
                             p.y = y;
                             box->SetPosition(p);
                         },
                         end.y + 0.15f, 0.05f));
    fly.Append(tweens.RotateLocal(box, {1, 1, 3}, 0.0833f));
    fly.Append(tweens.Scale(box, 1.0f, 0.0833f));
    // Takes the box from 0.15 above its landing point to 0.15 below it, where it stays for the
    // opening.
    fly.Append(tweens.To([box] { return box->Position().y; },
                         [box](float y)
                         {
                             Platform::Vector3 p = box->Position();
                             p.y = y;
                             box->SetPosition(p);
                         },
                         end.y - 0.15f, 0.05f));
    fly.Append(tweens.Scale(box, {1.1f, 0.9f, 1}, 0.25f));
    fly.Append(tweens.RotateLocal(box, {1, 1, 0}, 0.1f));
    fly.Append(tweens.Scale(box, 1.0f, 0.25f).SetEase(Platform::Ease::OutCubic));
    fly.SetTarget(box->Id());
    // The callbacks capture a bare this, so they must test this weak pointer before touching any
    // member. It expires once m_Alive is released.
    std::weak_ptr<bool> alive = m_Alive;
    fly.OnComplete(
        [this, alive, rewards]
        {
            if (!alive.expired()) OpenBox(rewards);
        });
    Keep(fly);
}

// The lid's timeline: Front plays "fly" at once, loops "idle" from 2.0 seconds, and both halves
// play "open" at 2.7, when the rewards begin to load. The rewards are taken by value because the
// last callback needs them long after this call returns. If the box is gone, the season ends here.
void MasterChefMainPresenter::OpenBox(std::vector<MasterChefReward> rewards)
{
    Platform::SceneObject* box = RewardBox();
    Platform::Engine* engine = Platform::Engine::Current();
    if (box == nullptr || engine == nullptr) return EndSeason();
    Platform::TweenManager& tweens = engine->Tweens();
    std::weak_ptr<bool> alive = m_Alive;
    if (Platform::SkeletonAnimation* front = BoxPart(box, "Front"))
    {
        front->SetAnimation(0, "fly", false);
        const Platform::SceneObjectId boxId = box->Id();
        // The burst is triggered by the skeleton's own "lizi_play" event, so it follows the
        // animation and not the sequence's clock. The box is looked up again by id when the event
        // fires.
        front->AddEventHandler(
            [this, alive, boxId](Platform::TrackEntry&, const Platform::AnimationEventInfo& e)
            {
                if (alive.expired() || e.name != "lizi_play" || !UIHelp) return;
                Platform::Engine* eng = Platform::Engine::Current();
                Platform::SceneObject* b = eng ? eng->Resolve(boxId) : nullptr;
                // At 60 % of its own size the burst stays round the box.
                if (Platform::SceneObject* at = b ? b->FindDeep("EffectPos") : nullptr)
                    UIHelp->CreateUIEffect(at, "Effect_baoxiang_open", {}, 100, 60);
            });
    }
    Platform::Tween open = tweens.Sequence();
    open.AppendInterval(2.0f);
    open.AppendCallback(
        [this, alive]
        {
            if (alive.expired()) return;
            if (Platform::SkeletonAnimation* front = BoxPart(RewardBox(), "Front"))
                front->SetAnimation(0, "idle", true);
        });
    open.AppendInterval(0.7f);
    open.AppendCallback(
        [this, alive, rewards]
        {
            if (alive.expired() || uiView == nullptr) return;
            if (uiView->Char != nullptr)
            {
                // Scale is set back to 1 before showing, as PlayGetGiftAnim shrinks Char to 0.
                uiView->Char->Object()->SetLocalScale({1, 1, 1});
                Show(uiView->Char, true);
            }
            for (const char* part : {"Back", "Front"})
                if (Platform::SkeletonAnimation* s = BoxPart(RewardBox(), part)) s->SetAnimation(0, "open", false);
            // One object per reward, at the slots of its count's group.
            Platform::SceneObject* parent = RewardBox() ? RewardBox()->FindDeep("GiftParent") : nullptr;
            const int n = static_cast<int>(rewards.size());
            // The full count is set before the first load is asked for. Counting up per request
            // would let a load that answers at once bring it to zero while others are still to
            // come.
            m_Loading = rewards.size();
            // Sized up front, so each load writes to its own index and the order in which loads
            // finish doesn't matter.
            _list.assign(rewards.size(), {});
            // With no rewards there is nothing to wait for, and PlayEnterAnim goes straight to
            // showing MaskBtn.
            if (parent == nullptr || n == 0 || !UIHelp)
            {
                m_Loading = 0;
                return PlayEnterAnim();
            }
            for (int i = 0; i < n; ++i)
            {
                const MasterChefReward reward = rewards[static_cast<size_t>(i)];
                // The name joins the number of rewards and the place counted from 1: three rewards
                // use _pos31, _pos32 and _pos33.
                Platform::SceneObject* slot = uiView->UIObj->FindDeep(fmt::format("_pos{0}{1}", n, i + 1));
                const Platform::SceneObjectId slotId = slot ? slot->Id() : Platform::SceneObjectId{};
                const Platform::SceneObjectId parentId = parent->Id();
                UIHelp->LoadPrefab(UguiIPrefabName::RewardItem,
                                   [this, alive, i, reward, slotId, parentId](Platform::SceneObject* o)
                                   {
                                       if (o == nullptr) return;
                                       if (alive.expired())
                                           return o->GetEngine().Destroy(o); // the panel went meanwhile
                                       Platform::Engine* eng = Platform::Engine::Current();
                                       Platform::SceneObject* gift = eng ? eng->Resolve(parentId) : nullptr;
                                       // Parent first, position second: the slot's position has to
                                       // be applied after the gift has joined the box.
                                       if (gift != nullptr) o->SetParent(gift, false);
                                       if (Platform::SceneObject* at = eng ? eng->Resolve(slotId) : nullptr)
                                           o->SetPosition(at->Position());
                                       // Keeps the gift invisible until its own entrance starts in
                                       // PlayEnterAnim.
                                       o->SetLocalScale({0, 0, 0});
                                       // The name carries the item id to PlayGetGiftAnim, which
                                       // reads it to pick the counter to fly to.
                                       o->SetName(std::to_string(reward.itemId));
                                       Ranked::DrawAbove(o, 3);
                                       if (auto* cell = o->GetComponent<GameMain::UGUI::RewardItemPrefab>())
                                           InitRewardItem(*cell, reward);
                                       _list[static_cast<size_t>(i)] = o->Id();
                                       // The load that brings the count to zero starts the
                                       // entrance for all gifts together.
                                       if (m_Loading > 0 && --m_Loading == 0) PlayEnterAnim();
                                   });
            }
        });
    Keep(open);
}

// Lets the gifts spring out of the box into their slots, one shortly after another. It expects
// OpenBox to have left each gift standing on its slot, as that position is the target of the move.
void MasterChefMainPresenter::PlayEnterAnim()
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* parent = RewardBox() ? RewardBox()->FindDeep("GiftParent") : nullptr;
    if (engine == nullptr || uiView == nullptr) return;
    Platform::TweenManager& tweens = engine->Tweens();
    std::weak_ptr<bool> alive = m_Alive;
    const size_t n = _list.size();
    if (n == 0) return Show(uiView->MaskBtn, true);
    for (size_t k = 0; k < n; ++k)
    {
        Platform::SceneObject* o = engine->Resolve(_list[k]);
        if (o == nullptr) continue;
        // Must be read before the next line moves the gift back to the box, or the target would be
        // lost.
        const Platform::Vector3 slot = o->Position();
        if (parent != nullptr) o->SetPosition(parent->Position());
        // Gifts start 0.05 seconds apart after a first pause of 0.2: the first at 0.2, the second
        // at 0.25, the third at 0.3.
        const float delay = 0.2f + static_cast<float>(k) * 0.05f;
        const bool last = k + 1 == n;
        Platform::Tween move = tweens.Sequence();
        move.Append(tweens.Move(o, slot, 0.5f).SetEase(Platform::Ease::OutBack));
        move.Join(tweens.Scale(o, 0.8f, 0.5f).SetEase(Platform::Ease::OutBack));
        move.SetDelay(delay);
        move.SetTarget(o->Id());
        const Platform::SceneObjectId id = o->Id();
        // Runs when the gift's delay is over. It makes the gift visible at half size, from where
        // the tween takes it to 0.8.
        move.OnStart(
            [this, alive, id, last, engine]
            {
                if (alive.expired()) return;
                if (Platform::SceneObject* x = engine->Resolve(id))
                {
                    x->SetLocalScale({0.5f, 0.5f, 0.5f});
                    auto* animator = x->GetOrAddComponent<Platform::Animator>();
                    if (animator->Controller() != GiftItemController) animator->SetController(GiftItemController);
                    animator->Play("Ani_GiftItem_appear");
                }
                // MaskBtn appears as the last gift sets off, not when it lands. With three gifts
                // that is at 0.3 seconds, while the last move ends at 0.8.
                if (last && uiView != nullptr) Show(uiView->MaskBtn, true);
            });
        Keep(move);
    }
}

// The way out: hides the tip and Char, flies each gift to its counter, and ends the season and
// closes the panel when the last one has arrived.
void MasterChefMainPresenter::PlayGetGiftAnim()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || uiView == nullptr) return;
    // Hidden first, so a second tap can't start another flight over the same gifts.
    Show(uiView->MaskBtn, false);
    Platform::TweenManager& tweens = engine->Tweens();
    if (uiView->Tip != nullptr)
    {
        Platform::SceneObject* tip = uiView->Tip->Object();
        Keep(tweens.Scale(tip, 0.0f, 0.2f).OnComplete([tip] { tip->SetActive(false); }));
    }
    if (uiView->Char != nullptr)
    {
        // Char swells to 1.2 and then shrinks away, a third of a second in all, well inside the
        // 0.6 seconds a gift needs to fly.
        Platform::Tween say = tweens.Sequence();
        say.Append(tweens.Scale(uiView->Char->Object(), 1.2f, 0.1333f));
        say.Append(tweens.Scale(uiView->Char->Object(), 0.0f, 0.2f));
        Keep(say);
    }
    std::weak_ptr<bool> alive = m_Alive;
    // Shared by the arrival callbacks, which outlive this call. The count is complete before any
    // flight starts and uses the same test as the flight loop, so each gift counted is also flown.
    auto left = std::make_shared<size_t>(0);
    for (const Platform::SceneObjectId id : _list)
        if (engine->Resolve(id) != nullptr) ++*left;
    auto arrived = [this, alive, left]
    {
        // Only the step from 1 to 0 goes on: with three gifts the first two arrivals leave 2 and 1
        // and return, the third ends the season. A count already at 0 means there is nothing left
        // to end.
        if (alive.expired() || *left == 0 || --*left > 0) return;
        EndSeason();
        Close();
    };
    // With no gift to fly, the count is raised to 1 so that arrived can bring it to 0 and close at
    // once. Called with 0 it would return early and leave the panel open.
    if (*left == 0)
    {
        ++*left;
        return arrived();
    }
    for (size_t k = 0; k < _list.size(); ++k)
    {
        Platform::SceneObject* o = engine->Resolve(_list[k]);
        if (o == nullptr) continue;
        const std::string name = o->Name();
        // Item 2001 flies to the balance button, coins (1001) to the gold button, anything else to
        // the play button.
        const Platform::Vector3 to = name == "2001"   ? BalanceBtnPosition
                                     : name == "1001" ? GoldBtnPosition
                                                      : PlayBtnPosition;
        const Platform::SceneObjectId id = o->Id();
        // The delay grows with the place in the list, 0.02 seconds each, so the third gift lands
        // at 0.64 seconds.
        Keep(tweens.Move(o, to, 0.6f)
                 .SetEase(Platform::Ease::InBack)
                 .SetDelay(static_cast<float>(k) * 0.02f)
                 .SetTarget(id)
                 .OnComplete(
                     [engine, id, name, arrived]
                     {
                         // A landed gift is shrunk to nothing, not destroyed, and the sound plays
                         // once for each gift.
                         if (Platform::SceneObject* x = engine->Resolve(id)) x->SetLocalScale({0, 0, 0});
                         PlaySound(LandSound);
                         if (name == "2001" && UserInfoModel::HasInstance())
                             UserInfoModel::Instance().SendChangeEnergy(-1);
                         // Comes last, because for the final gift it ends the season and closes
                         // the panel.
                         arrived();
                     }));
    }
}
} // namespace Orvik
