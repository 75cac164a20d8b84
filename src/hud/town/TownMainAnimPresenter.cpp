/*
 * Flies the pending rewards from the user model onto the town screen's counters and buttons, then
 * closes its own panel. Init finds the town screen's view, holds the coin counter back and, half a
 * second later, lets Dispatch take the list, empty it in the model and start one animation per
 * entry. The animations run side by side as chained tweens and share _count, which Landed lowers
 * until the last piece closes the panel. Their callbacks find nodes by id, and those that use the
 * presenter check a token of m_Lifetime, because either may be gone by then.
 */
#include "hud/town/TownMainAnimPresenter.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudViewHelpers.h"
#include "hud/town/TownHudRules.h"
#include "hud/town/TownMainUIPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"
#include "ui/widgets/CommonMainGetAnim.h"

namespace Orvik::Hud
{
namespace
{
// Does nothing without the town screen or its gold button, so the fly-in can run with no counter
// to update.
void WriteGold(GameMain::UGUI::TownMainUI* town, int64_t n)
{
    if (town != nullptr && town->GoldBtn != nullptr) WriteCounter(town->GoldBtn->goldNum, GoldShowRule(n));
}

void WriteTaskCoin(GameMain::UGUI::TownMainUI* town, int64_t n)
{
    if (town != nullptr) WriteCounter(town->taskGoldNum, TaskCoinRule(n));
}

// The amount rises 8 and fades in, then rises 8 more and fades out; its plate and coin, the HUD
// counter's look, go with it.
void PlayAmount(Platform::TextLabel* price)
{
    if (price == nullptr) return;
    Platform::SceneObject* label = price->Object();
    Platform::SceneObject* panel = label->Parent();
    // The label itself leads the list; the plate and coin are looked up by name beside it, and a
    // missing one is skipped.
    std::vector<Platform::SceneObject*> parts{label};
    for (const char* name : {"_PricePlate", "_PriceCoin"})
        if (Platform::SceneObject* part = panel != nullptr ? panel->Find(name) : nullptr) parts.push_back(part);
    Platform::TweenManager& tweens = label->GetEngine().Tweens();
    // A text fades as text, otherwise a sprite fades as a sprite. A part with neither component
    // still moves but does not fade.
    auto fade = [&tweens](Platform::SceneObject* part, float alpha, float seconds, Platform::Ease ease)
    {
        if (auto* text = part->GetComponent<Platform::TextLabel>())
            tweens.Fade(text, alpha, seconds).SetEase(ease);
        else if (auto* image = part->GetComponent<Platform::SpriteRenderer>())
            tweens.Fade(image, alpha, seconds).SetEase(ease);
    };
    for (Platform::SceneObject* part : parts)
    {
        part->SetActive(true);
        fade(part, 0.0f, 0.0f, Platform::Ease::Linear);
        // The resting height is read once, before the first tween, and both legs are measured from
        // it: a part at y 100 goes to 108 in the first half second and to 116 in the second.
        const float y = part->LocalPosition().y;
        tweens.MoveLocalAxis(part, 1, y + 8.0f, 0.5f)
            .SetEase(Platform::Ease::InOutQuad)
            .OnStart([fade, part] { fade(part, 1.0f, 0.2f, Platform::Ease::InQuad); })
            .OnComplete(
                [&tweens, fade, part, y]
                {
                    tweens.MoveLocalAxis(part, 1, y + 16.0f, 0.5f)
                        .OnStart([fade, part] { fade(part, 0.0f, 0.5f, Platform::Ease::OutQuad); });
                });
    }
}
} // namespace

void DressFlyItem(Platform::SceneObject& item, int32_t itemId, int32_t num)
{
    // a copy does not carry the template's binder: it binds its own nodes
    auto* prefab = item.GetComponent<GameMain::UGUI::FlyItemPrefab>();
    // Init must follow AddComponent here, because the icon, num and time fields read below are
    // bound by it.
    if (prefab == nullptr)
    {
        prefab = item.AddComponent<GameMain::UGUI::FlyItemPrefab>();
        prefab->Init();
    }
    if (prefab->icon != nullptr) prefab->icon->SetSprite(UIHelp::GetItemImageUrlById(itemId));
    // Both ends count as timed: 2000 and 2999 show the badge, 1999 and 3000 hide it. For a timed
    // item num is a length in seconds, not an amount.
    const bool timed = itemId >= 2000 && itemId <= 2999;
    if (prefab->num != nullptr && prefab->num->Object() != nullptr) prefab->num->Object()->SetActive(timed);
    if (timed && prefab->time != nullptr) prefab->time->SetText(ViewHelp::GetTimeBySecondToHOrM(num));
}

// The choices fall through in order: for 2001 the heart, then the lives button, then Play like any
// other item. Null comes back when the screen or the last choice, Play, is missing, and callers
// have to handle it.
Platform::SceneObject* FlyItemTarget(GameMain::UGUI::TownMainUI* town, int32_t itemId)
{
    if (town == nullptr) return nullptr;
    // On the heart, not the button's middle: that is where its time label is.
    if (itemId == 2001 && town->balanceIcon != nullptr && town->balanceIcon->Object() != nullptr)
        return town->balanceIcon->Object();
    if (itemId == 2001 && town->BalanceBtn != nullptr) return town->BalanceBtn->Object();
    return town->PlayBtn != nullptr ? town->PlayBtn->Object() : nullptr;
}

void TownMainAnimPresenter::SetView(ViewBase* view)
{
    // The cast gives null for a view of another type; the animations check uiView and settle their
    // entry without flying.
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TownMainAnim*>(view);
}

void TownMainAnimPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Cleared first, so that a panel opened with no town screen behind it does not keep an earlier
    // pointer. Every later use allows for null.
    _townMainUI = nullptr;
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (auto* town = ui->GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI)) _townMainUI = town->View();
    const UserInfoModel& user = UserInfoModel::Instance();
    int64_t pending = 0;
    for (const auto& entry : user.GetTemp())
        if (entry.ItemId == 1001) pending = entry.Num;
    // Written before the empty check and before the delay, so the counter is already held back
    // while the panel waits to start.
    WriteGold(_townMainUI, CoinsBeforeFly(user.Coin, pending));
    if (user.GetTemp().empty())
    {
        // Set before Close, so that a late call of Landed cannot close the panel a second time.
        m_Closing = true;
        Close();
        return;
    }
    auto alive = m_Lifetime.Token();
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (!alive.expired()) Dispatch();
        },
        0.5f);
}

// Takes the whole list over from the model and starts every animation in one go.
void TownMainAnimPresenter::Dispatch()
{
    UserInfoModel& user = UserInfoModel::Instance();
    // A copy, not a reference: ClearTemp below empties the model's list while this one is still
    // being walked.
    const std::vector<Communication::PropRef> list = user.GetTemp();
    // The full count has to stand before any animation starts, because one that lacks its nodes
    // calls Landed at once. With three entries counted one by one, the first such call would reach
    // zero and close the panel over the other two.
    _count = static_cast<int>(list.size());
    if (_count == 0)
    {
        // Another copy flew the list meanwhile: nothing lands here, so close now.
        m_Closing = true;
        Close();
        return;
    }
    user.ClearTemp();
    bool coins = false;
    for (const auto& entry : list)
        coins = coins || entry.ItemId == 1001;
    // Items wait one second when coins fly too, wherever in the list the coin entry stands; that
    // is why the list is searched before the loop that starts the animations.
    const float itemDelay = coins ? 1.0f : 0.0f;
    int index = 0;
    for (const auto& entry : list)
    {
        // Only items advance index, so coins and stars leave no gap in the grid: for coins, item,
        // star, item the two items get cells 0 and 1.
        if (entry.ItemId == 1001)
            CoinPlayAnimator(entry.Num);
        else if (entry.ItemId == 1002)
            TaskPlayAnimator();
        else
            ItemPlayAnimator(entry, index++, itemDelay);
    }
}

Platform::SceneObject* TownMainAnimPresenter::Burst(Platform::SceneObject* parent, const char* name, float size)
{
    if (parent == nullptr) return nullptr;
    Platform::SceneObject* effect = parent->GetEngine().CreateObject(name, parent);
    effect->AddComponent<Platform::ParticleSystem>();
    effect->SetLocalPosition({0, 0, 0});
    // A size of 100 means scale 1, so the coin's 70 gives 0.7 and an item's 120 gives 1.2. The
    // effect is a child of parent, so the parent's scale multiplies it and destroying the parent
    // removes it.
    const float k = size / 100.0f;
    effect->SetLocalScale({k, k, k});
    return effect;
}

void TownMainAnimPresenter::CoinPlayAnimator(int64_t changeNum)
{
    if (uiView != nullptr && uiView->Price != nullptr)
    {
        uiView->Price->SetText("+" + std::to_string(changeNum));
        PlayAmount(uiView->Price);
    }
    Platform::SceneObject* root =
        uiView != nullptr && uiView->CoinRoot != nullptr ? uiView->CoinRoot->Object() : nullptr;
    Platform::SceneObject* target =
        _townMainUI != nullptr && _townMainUI->GoldBtn != nullptr && _townMainUI->GoldBtn->GoldTarget != nullptr
            ? _townMainUI->GoldBtn->GoldTarget->Object()
            : nullptr;
    if (root == nullptr || target == nullptr)
    {
        // Nowhere to fly from or to: the counter shows the coins at once.
        WriteGold(_townMainUI, UserInfoModel::Instance().Coin);
        // The entry still has to be counted off, or the panel would wait for a landing that does
        // not come.
        Landed(0.0f);
        return;
    }
    Platform::Engine& engine = root->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    auto alive = m_Lifetime.Token();
    for (int i = 0; i < CoinCount; ++i)
    {
        const float fi = static_cast<float>(i);
        Platform::SceneObject* node = engine.CreateObject("FlyCoinEffect", root);
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({CoinSize, CoinSize});
        // Spreads the five coins evenly around the root: x offsets of -40, -20, 0, 20 and 40.
        const Platform::Vector3 p = root->Position() + Platform::Vector3{20.0f * fi - 40.0f, 0.0f, 0.0f};
        node->SetPosition(p);
        node->SetLocalScale({0, 0, 0});
        Platform::Log::Info("CoinPos-----({0}, {1}, {2})", p.x, p.y, p.z);
        // The coin: the counter's own coin picture, shown when it starts to grow.
        auto* coin = node->AddComponent<Platform::SpriteRenderer>();
        coin->SetSprite(CoinSprite);
        coin->SetEnabled(false);
        // The callbacks keep the id and resolve it each time, since the node may be destroyed
        // before a delayed tween reaches them.
        const Platform::SceneObjectId id = node->Id();
        tweens.Scale(node, 1.3f, 0.4f)
            .SetEase(Platform::Ease::InOutSine)
            .SetDelay(0.2f * fi)
            .OnStart(
                [&engine, id]
                {
                    if (Platform::SceneObject* n = engine.Resolve(id))
                        if (auto* c = n->GetComponent<Platform::SpriteRenderer>()) c->SetEnabled(true);
                });
        PlaySound(68);
        // Read after SetPosition, so the dip starts from each coin's own place in the row and
        // keeps the spread.
        const Platform::Vector3 dip = node->LocalPosition() + Platform::Vector3{-15.0f, -150.0f, 100.0f};
        tweens.MoveLocal(node, dip, 0.6f)
            .SetEase(Platform::Ease::InOutSine)
            .SetDelay(0.1f * fi + 0.4f)
            .OnComplete(
                [this, alive, &engine, id, goal = target->Id(), i]
                {
                    Platform::SceneObject* n = engine.Resolve(id);
                    Platform::SceneObject* target = engine.Resolve(goal);
                    if (alive.expired() || n == nullptr || target == nullptr) return;
                    // Shared, because the tween calls its function once per step and the number of
                    // copies already dropped must survive between calls.
                    auto dropped = std::make_shared<int>(0);
                    // Start and goal are fixed here, at the bottom of the dip; a counter that
                    // moves during the climb is not followed.
                    const Platform::Vector3 from = n->Position(), to = target->Position();
                    // The way up to the counter, a fading coin left every few hundredths of it.
                    engine.Tweens()
                        .Float(0.0f, 1.0f, 1.0f,
                               [&engine, id, from, to, dropped](float t)
                               {
                                   Platform::SceneObject* c = engine.Resolve(id);
                                   if (c == nullptr) return;
                                   c->SetPosition(from + (to - from) * t);
                                   // With N copies, copy k is due at k / (N + 1) of the way, so
                                   // none falls exactly at either end. A loop and not a single
                                   // test, because one long frame may pass several of these marks.
                                   while (*dropped < CommonMainGetAnim::TrailCopies &&
                                          t >= static_cast<float>(*dropped + 1) / (CommonMainGetAnim::TrailCopies + 1))
                                   {
                                       ++*dropped;
                                       // The copy hangs on the coin's parent, not on the coin, so
                                       // it stays behind while the coin flies on.
                                       if (c->Parent() != nullptr)
                                           CommonMainGetAnim::DropTrailCopy(*c, *c->Parent(), c->LocalScale());
                                   }
                               })
                        .SetEase(Platform::Ease::InSine)
                        .OnComplete(
                            [this, alive, &engine, id, i]
                            {
                                Platform::SceneObject* c = engine.Resolve(id);
                                if (alive.expired() || c == nullptr) return;
                                // Only the picture is hidden: the node lives one more second
                                // because the burst is its child and would vanish with it.
                                if (auto* picture = c->GetComponent<Platform::SpriteRenderer>())
                                    picture->SetEnabled(false);
                                Burst(c, "CoinTail/Effect_jinbi_tuoweishouji", CoinBurstSize);
                                // Every coin writes the full balance and not a fifth of the gain,
                                // so the number is right from the first landing and repeating it
                                // changes nothing.
                                WriteGold(_townMainUI, UserInfoModel::Instance().Coin);
                                PlaySound(160);
                                engine.Destroy(c, 1.0f);
                                // Five coins stand for one list entry, so only the last may count
                                // it off; coin 4 has the longest delay and lands last.
                                if (i == CoinCount - 1) Landed(0.0f);
                            });
                });
    }
}

// Timeline of the star: it waits 1.2 seconds, grows for 0.4, rises for 0.6 and flies for 0.8,
// landing at 3.0. SignDispatch in the town screen waits the same 3.0 for its star entry.
void TownMainAnimPresenter::TaskPlayAnimator()
{
    const UserInfoModel& user = UserInfoModel::Instance();
    // The counter shows one less until the star lands: 12 task coins read 11 during the flight,
    // then 12 again.
    WriteTaskCoin(_townMainUI, static_cast<int64_t>(user.TaskCoin) - 1);
    Platform::SceneObject* root =
        uiView != nullptr && uiView->AnimRoot != nullptr ? uiView->AnimRoot->Object() : nullptr;
    Platform::SceneObject* templ =
        uiView != nullptr && uiView->flytask != nullptr ? uiView->flytask->Object() : nullptr;
    Platform::SceneObject* counter =
        _townMainUI != nullptr && _townMainUI->TaskGoldBtn != nullptr ? _townMainUI->TaskGoldBtn->Object() : nullptr;
    // Onto the counter's own star, clear of its number; the counter's corner without one.
    Platform::SceneObject* picture = counter != nullptr ? counter->Find("Image") : nullptr;
    Platform::SceneObject* target = picture != nullptr ? picture : counter;
    const Platform::Vector3 offset =
        picture != nullptr ? Platform::Vector3{0, 0, 0} : Platform::Vector3{20.0f, 20.0f, 0.0f};
    if (root == nullptr || templ == nullptr || target == nullptr)
    {
        // Undoes the count held back above, since no star will land to do it.
        WriteTaskCoin(_townMainUI, user.TaskCoin);
        Landed(0.0f);
        return;
    }
    Platform::Engine& engine = root->GetEngine();
    Platform::SceneObject* star = engine.Instantiate(*templ, root);
    star->SetActive(true);
    star->SetPosition(root->Position());
    star->SetLocalScale({0, 0, 0});
    const Platform::SceneObjectId id = star->Id();
    auto alive = m_Lifetime.Token();
    Platform::TweenManager& tweens = engine.Tweens();
    tweens.Scale(star, 1.0f, 0.4f)
        .SetEase(Platform::Ease::InOutSine)
        .SetDelay(1.2f)
        .OnStart(
            [&engine, id]
            {
                if (Platform::SceneObject* s = engine.Resolve(id)) s->SetLocalScale({0.2f, 0.2f, 0.2f});
            });
    // The 1.6 second delay is the 1.2 of waiting plus the 0.4 of growing, so the rise begins when
    // the star has its full size.
    tweens.Move(star, root->Position() + Platform::Vector3{15.0f, 90.0f, 0.0f}, 0.6f)
        .SetEase(Platform::Ease::OutSine)
        .SetDelay(1.6f)
        .OnComplete(
            [this, alive, &engine, id, goal = target->Id(), offset]
            {
                Platform::SceneObject* s = engine.Resolve(id);
                Platform::SceneObject* target = engine.Resolve(goal);
                if (alive.expired() || s == nullptr || target == nullptr) return;
                engine.Tweens()
                    .Move(s, target->Position() + offset, 0.8f)
                    .SetEase(Platform::Ease::InSine)
                    .OnComplete(
                        [this, alive, &engine, id]
                        {
                            Platform::SceneObject* landed = engine.Resolve(id);
                            if (alive.expired()) return;
                            // A star that is gone by now loses only its burst; the counter and the
                            // running count are still settled.
                            if (landed != nullptr) Burst(landed, "StarTail/Effect_star_tuoweishouji", 100.0f);
                            WriteTaskCoin(_townMainUI, UserInfoModel::Instance().TaskCoin);
                            Landed(0.0f);
                        });
            });
}

// The parameter i is the place among the items alone: it picks the grid cell and adds 0.1 seconds
// each to the start. The third item (i = 2) beside coins starts after 1.0 + 0.2 = 1.2 seconds.
void TownMainAnimPresenter::ItemPlayAnimator(const Communication::PropRef& entry, int i, float startDelay)
{
    Platform::SceneObject* templ =
        uiView != nullptr && uiView->FlyItem != nullptr ? uiView->FlyItem->Object() : nullptr;
    Platform::SceneObject* parent =
        uiView != nullptr && uiView->FlyRoot != nullptr ? uiView->FlyRoot->Object() : nullptr;
    if (templ == nullptr || parent == nullptr)
    {
        Landed(0.0f);
        return;
    }
    Platform::Engine& engine = templ->GetEngine();
    Platform::SceneObject* item = engine.Instantiate(*templ, parent);
    item->SetName(std::to_string(entry.ItemId));
    item->SetActive(true);
    const GridPos at = FlyItemGridPos(i);
    item->SetLocalPosition({at.x, at.y, 0});
    item->SetLocalScale({0, 0, 0});
    DressFlyItem(*item, entry.ItemId, entry.Num);
    const Platform::SceneObjectId id = item->Id();
    const int32_t itemId = entry.ItemId;
    auto alive = m_Lifetime.Token();
    // The item pops out of a burst, settles, waits, then goes into its button.
    engine.Tweens()
        .Scale(item, 1.2f, 0.2333333f)
        .SetEase(Platform::Ease::InOutSine)
        .SetDelay(startDelay + 0.1f * static_cast<float>(i))
        .OnStart(
            [&engine, id]
            {
                Platform::SceneObject* it = engine.Resolve(id);
                if (it == nullptr) return;
                it->SetLocalScale({0.4f, 0.4f, 0.4f});
                if (Platform::SceneObject* burst =
                        Burst(it->Find("_boom"), "CoinTail/Effect_jinbi_tuoweishouji", 120.0f))
                    engine.Destroy(burst, 0.5f);
            })
        .OnComplete(
            [this, alive, &engine, id, itemId]
            {
                Platform::SceneObject* it = engine.Resolve(id);
                if (alive.expired() || it == nullptr) return;
                Platform::TweenManager& tweens = engine.Tweens();
                Platform::Tween settle = tweens.Sequence();
                // A short wobble of three steps, 0.3 seconds together, that ends at the natural
                // size.
                for (const float k : {0.9f, 1.05f, 1.0f})
                    settle.Append(tweens.Scale(it, k, 0.1f).SetEase(Platform::Ease::InOutSine));
                Platform::SceneObject* target = FlyItemTarget(_townMainUI, itemId);
                if (target == nullptr)
                {
                    // With no button to fly to, the item stays in its cell and is counted off
                    // here.
                    Landed(0.51f);
                    return;
                }
                // The delay runs from the end of the pop, beside the wobble: 1.4333 less 0.3
                // leaves about 1.13 seconds at rest before the item leaves.
                tweens.Move(it, target->Position(), 0.35f)
                    .SetEase(Platform::Ease::InBack)
                    .SetDelay(1.4333333f)
                    .OnComplete(
                        [this, alive, &engine, id]
                        {
                            Platform::SceneObject* landed = engine.Resolve(id);
                            if (alive.expired() || landed == nullptr) return;
                            auto* group = landed->GetOrAddComponent<Platform::CanvasGroup>();
                            group->SetAlpha(0.0f);
                            Burst(landed->Find("_boom"), "CoinTail/Effect_jinbi_tuoweishouji", 120.0f);
                            engine.Destroy(landed, 0.5f);
                            // Slightly longer than the 0.5 seconds the landed node still lives, so
                            // the panel outlasts the burst.
                            Landed(0.51f);
                        });
            });
}

void TownMainAnimPresenter::Landed(float closeAfter)
{
    // The count goes down on every call, but only the one that reaches zero goes on. With a count
    // of 3, two calls return here and the third closes, using its own closeAfter.
    if (--_count > 0 || m_Closing) return;
    // Set before the wait and not when it ends, so that nothing else can start a second close
    // meanwhile.
    m_Closing = true;
    if (closeAfter <= 0.0f) return Close();
    auto alive = m_Lifetime.Token();
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (!alive.expired()) Close();
        },
        closeAfter);
}
} // namespace Orvik::Hud
