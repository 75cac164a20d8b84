// The pass screen's level-up, played once per opening after the track's first layout: the bar
// fills level by level (planned by MatchPassLevelUp), each finished level flashes its badge,
// the marker bars leave the old row and, once the list has scrolled to the new level, stand on
// the new one; a VIP owner past the free track sees five coins per level fly into the bank.
// Every delayed step is a timer of m_CoroutineList and every tween is kept, so closing stops all.

#include "hud/mail/HudPanelHelp.h"
#include "liveops/pass/MatchPassLevelUp.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollViewEX.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::MatchBigPrefab;
using GameMain::UGUI::MatchSmallPrefab;

namespace
{
// The pause in BarAni between the old row's bars leaving and the rows filling. LevelUpAni adds it
// to its end time too, so both follow a change here.
constexpr float BarDelay = 0.5f;
constexpr float RowFillTime = 0.1f;
// Also counted in LevelUpAni's end time, which has to leave room for the whole scroll.
constexpr float ScrollTime = 0.6f;
// Percent of each effect's own size: the coin and its trail a coin of the counter they leave,
// the landing burst round the bank's coin, the level flash round the bar's button.
constexpr int CoinSize = 10;
constexpr int CoinTrailSize = 100;
constexpr int CoinBoomSize = 75;
constexpr int LevelEffectSize = 18;

// A stand-in particle object under parent at `size` percent of its own size, drawn on the
// "Window" layer above the panel.
Platform::SceneObject* MakeEffect(Platform::Engine& engine, const char* name, Platform::SceneObject* parent, int size,
                                  int order)
{
    Platform::SceneObject* effect = engine.CreateObject(name, parent);
    effect->AddComponent<Platform::ParticleSystem>();
    effect->SetLocalPosition({0, 0, 0});
    // Size 75 becomes a scale of 0.75. It is local, so a scaled parent multiplies it: the coin at
    // 0.1 under a holder grown to 1.3 ends at 0.13.
    const float scale = static_cast<float>(size) / 100.0f;
    effect->SetLocalScale({scale, scale, scale});
    auto* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = order;
    effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
    return effect;
}
} // namespace

// The order the panel's effects and flying gifts build on, each adding its own small offset. It
// falls back to 0 when the view or its UIDepth is absent.
int MatchPassMainUIPresenter::DepthOrder() const
{
    Platform::SceneObject* root = uiView != nullptr ? uiView->UIObj : nullptr;
    const UIDepth* depth = root != nullptr ? root->GetComponent<UIDepth>() : nullptr;
    return depth != nullptr ? depth->order : 0;
}

// Plays a state on layer 0 from its start, adding the Animator when the node has none. BarAni
// relies on that: after this call it uses the node's Animator without a null check.
void MatchPassMainUIPresenter::PlayState(Platform::SceneObject* node, const char* controller, const char* state)
{
    if (node == nullptr) return;
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    // The controller is set only when it differs, so replaying a state on the same node does not
    // assign it again.
    if (animator->Controller() != controller) animator->SetController(controller);
    animator->Play(state, 0, 0.0f);
}

// Chooses between the fixed picture of an unclosed season and the animated level-up. The first
// case returns before LevelUpAni, so it schedules no timers and saves no keys.
void MatchPassMainUIPresenter::OnListShown()
{
    if (uiView == nullptr || _matchPassModel == nullptr) return;
    MatchPassModel& m = *_matchPassModel;
    if (m.AcrossCycle())
    {
        // A new season the player has not closed yet: an empty bar of level 1, nothing moves.
        if (uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
            uiView->SliderProgress->Object()->SetLocalScale({0.0f, 1.0f, 1.0f});
        // Both texts are written directly rather than taken from the model's current progress:
        // with a need of 50 keys for level 1, the bar reads 0/50.
        SetText(uiView->percentProgress, "0/" + std::to_string(m.GetBattleLevelNum(1, 0)));
        SetText(uiView->Num, "1");
        return;
    }
    LevelUpAni();
}

// Gathers the model's seen and current values, has them planned, then schedules the whole sequence
// at once: two timers per fill, one for the marker bars and one that closes the chain. All delays
// count from this call, so the steps do not start one another.
void MatchPassMainUIPresenter::LevelUpAni()
{
    // A list that is not empty means a sequence is still pending, and a second call is ignored
    // until the closing timer empties it.
    if (uiView == nullptr || _matchPassModel == nullptr || !m_CoroutineList.empty()) return;
    MatchPassModel& m = *_matchPassModel;
    MatchPassLevelUpInput in;
    in.keysSeen = m.GetLastCollect();
    in.keysNow = m.GetBattlePassCollect();
    in.levelSeen = m.GetBattleLastProgress(0);
    in.levelNow = m.GetBattleProgress(0);
    in.lastNum = m.GetBattleLastNum(0);
    in.lastTotal = m.GetBattleLastTotalNum(0);
    in.curNum = m.GetBattleCurNum(0);
    in.curTotal = m.GetBattleCurTotalNum(0);
    in.vip = m.GetBattlePassIsVIP();
    in.acrossCycle = m.AcrossCycle();
    // Holding the model by reference is enough here, because only this method's local input keeps
    // the function and the timers never capture it.
    in.levelNum = [&m](int n) { return m.GetBattleLevelNum(n, 0); };
    const MatchPassLevelUpPlan plan = PlanMatchPassLevelUp(in);
    // Without fills the panel already shows the current state.
    if (plan.fills.empty()) return;

    const bool vip = in.vip;
    // The number on the badge is capped one below MaxLevel for a VIP owner and one below
    // FreeLevels for others, so progress past the end of the track does not raise it further.
    auto shown = [vip](int level)
    {
        return std::to_string(std::min(PassLevelRule::ShownLevel(level),
                                       vip ? PassLevelRule::MaxLevel - 1 : PassLevelRule::FreeLevels - 1));
    };
    // The bar is drawn by its x scale, and the clamp keeps a ratio above 1 from stretching it past
    // its frame. The lambda uses the presenter directly, so delayed callers check alive before
    // calling it.
    auto setSlider = [this](float value)
    {
        if (uiView != nullptr && uiView->SliderProgress != nullptr && uiView->SliderProgress->Object() != nullptr)
            uiView->SliderProgress->Object()->SetLocalScale({std::clamp(value, 0.0f, 1.0f), 1.0f, 1.0f});
    };
    // The panel starts from what the player last saw.
    setSlider(plan.fills.front().sliderFrom);
    SetText(uiView->Num, shown(in.levelSeen));
    SetText(uiView->percentProgress,
            std::to_string(plan.fills.front().textFrom) + "/" + std::to_string(plan.fills.front().textTotal));
    Platform::Engine* engine = Platform::Engine::Current();
    std::weak_ptr<bool> alive = m_Alive;
    for (const MatchPassLevelUpPlan::Fill& fill : plan.fills)
    {
        // The fill is captured by value because the plan is a local that is gone when the timer
        // fires.
        m_CoroutineList.push_back(TimerMgr::SetTimeout(
            [this, alive, engine, fill, setSlider]
            {
                if (alive.expired() || uiView == nullptr) return;
                const std::string total = "/" + std::to_string(fill.textTotal);
                // Without an engine there are no tweens: the text goes straight to its end value
                // here, and the bar and number follow with the second timer.
                if (engine == nullptr)
                {
                    SetText(uiView->percentProgress, std::to_string(fill.textTo) + total);
                    return;
                }
                AddTween(engine->Tweens()
                             .Float(static_cast<float>(fill.textFrom), static_cast<float>(fill.textTo), 0.6f,
                                    [this, alive, total](float v)
                                    {
                                        if (alive.expired() || uiView == nullptr) return;
                                        // Adding 0.5 before the cut rounds to the nearest whole
                                        // key: 12.6 shows as 13, 12.4 as 12.
                                        SetText(uiView->percentProgress,
                                                std::to_string(static_cast<int64_t>(v + 0.5f)) + total);
                                    })
                             .SetEase(Platform::Ease::Linear));
                // The bar starts 0.3 s after the text and takes as long, so it ends at 0.9 s, when
                // the second timer of this fill is due.
                AddTween(engine->Tweens()
                             .Float(fill.sliderFrom, fill.sliderTo, 0.6f,
                                    [setSlider, alive](float v)
                                    {
                                        if (!alive.expired()) setSlider(v);
                                    })
                             .SetDelay(0.3f)
                             .SetEase(Platform::Ease::Linear));
            },
            fill.start));
        m_CoroutineList.push_back(TimerMgr::SetTimeout(
            [this, alive, fill, shown, setSlider]
            {
                if (alive.expired() || uiView == nullptr) return;
                // Bar and text are set to the planned end values whatever the last tween step left
                // behind. The text comes from the integers, so rounding from the float count
                // cannot remain.
                setSlider(fill.sliderTo);
                SetText(uiView->percentProgress, std::to_string(fill.textTo) + "/" + std::to_string(fill.textTotal));
                SetText(uiView->Num, shown(fill.numAfter));
                // Only a fill that completes a level flashes; the last one may stop partway and
                // just update the number.
                if (fill.levelDone) PlayLevelFlash(fill.coins);
            },
            fill.start + 0.9f));
    }
    // The last fill's second timer is the earliest moment the chain may end.
    float end = plan.fills.back().start + 0.9f;
    if (plan.barAt >= 0)
    {
        // The levels are taken from the planned input, so BarAni moves between the same rows the
        // fills were worked out for, even if the model changes meanwhile.
        const int l0 = in.levelSeen, l1 = in.levelNow;
        const bool finish = plan.barFinish;
        m_CoroutineList.push_back(TimerMgr::SetTimeout(
            [this, alive, l0, l1, finish]
            {
                if (!alive.expired()) BarAni(l0, l1, finish);
            },
            plan.barAt));
        // The later of the two parts decides. With the last fill starting at 1.8 and barAt at 2.0,
        // the fills end at 2.7 and the scroll at 3.1, so 3.1 counts. The closing timer adds 0.05 s
        // so that these steps come first.
        end = std::max(end, plan.barAt + BarDelay + ScrollTime);
    }
    // The chain's end: the final state, the keys counted as seen, the rows drawn as they stand.
    // Coins still in the air keep flying.
    m_CoroutineList.push_back(TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired() || _matchPassModel == nullptr) return;
            // Tweens still running would write over what Refresh draws, so they are killed first.
            // The coins have their own list, m_CoinTweens, and are not touched.
            for (Platform::Tween& tween : m_Tweens)
                tween.Kill();
            m_Tweens.clear();
            // Emptying this list is also what lets LevelUpAni run again, since it returns early
            // while entries remain.
            m_CoroutineList.clear();
            // The keys are saved before the redraw, so Refresh already meets the updated value.
            _matchPassModel->SaveLastCollect(_matchPassModel->GetBattlePassCollect());
            Refresh();
        },
        end + 0.05f));
}

// A finished level: the level effect on the bar, the badge's level animation, and for a VIP
// owner past the free track the coins into the bank.
void MatchPassMainUIPresenter::PlayLevelFlash(bool coins)
{
    if (uiView == nullptr) return;
    if (UIHelp != nullptr && uiView->SliderBtn != nullptr)
        UIHelp->CreateUIEffect(uiView->SliderBtn->Object(), LevelEffect, {}, DepthOrder() + 1, LevelEffectSize);
    if (uiView->pare != nullptr && uiView->pare->Object() != nullptr)
    {
        // The badge's level animation belongs to the first child, and a node without children is
        // passed over.
        const std::vector<Platform::SceneObject*> children = uiView->pare->Object()->Children();
        if (!children.empty()) PlayState(children.front(), LevelController, LevelState);
    }
    if (coins) CoinPlayAnimator();
}

// Runs in three steps: the old row's bars leave at once, the passed rows fill after BarDelay, and
// the new row's bars appear when the scroll has finished. Each step looks its rows up afresh,
// because the list may lay out other cells in between.
void MatchPassMainUIPresenter::BarAni(int lastProgress, int curProgress, bool isfinish)
{
    if (_matchPassModel == nullptr) return;
    auto rowAt = [this](int o) -> MatchSmallPrefab*
    {
        // Row o sits in cell o + 1. The result is null when that cell is not laid out or is not a
        // small row, so every use has to check it.
        Platform::SceneObject* cell = LaidOutCell(o + 1);
        return cell != nullptr ? cell->GetComponent<MatchSmallPrefab>() : nullptr;
    };
    if (MatchSmallPrefab* old = rowAt(lastProgress))
    {
        // Both bars are made visible first, so that their leaving clips can be seen.
        Show(old->bar1, true);
        Show(old->bar2, true);
        for (const auto& [bar, leaving] : {std::pair{old->bar1, Bar1Disappear}, std::pair{old->bar2, Bar2Disappear}})
        {
            if (bar == nullptr) continue;
            const char* state = leaving; // a lambda cannot capture a structured binding in C++20
            Platform::SceneObject* node = bar->Object();
            // This has to come before the completion callback is set, because it adds the Animator
            // that the callback is attached to.
            PlayState(node, BarController, state);
            // The stand-in clip draws nothing: the bar goes when its leaving clip ends.
            const Platform::SceneObjectId id = node->Id();
            // The state name is compared so that only the leaving clip hides the bar. If the same
            // row gets its bars back, the end of the appearing clip leaves them active.
            node->GetComponent<Platform::Animator>()->OnStateComplete(
                [id, state](const std::string& done)
                {
                    Platform::Engine* engine = Platform::Engine::Current();
                    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
                    if (o != nullptr && done == state) o->SetActive(false);
                });
        }
    }
    // The bank's progress bar is shown only if its cell is laid out at this moment; otherwise this
    // step does nothing.
    if (isfinish)
        if (Platform::SceneObject* cell = LaidOutCell(MatchPassTrack::BankCell))
            if (auto* bank = cell->GetComponent<MatchBigPrefab>()) Show(bank->SliderProgress, true);
    std::weak_ptr<bool> alive = m_Alive;
    m_CoroutineList.push_back(TimerMgr::SetTimeout(
        [this, alive, lastProgress, curProgress, rowAt]
        {
            if (alive.expired() || _matchPassModel == nullptr) return;
            MatchPassModel& m = *_matchPassModel;
            Platform::Engine* engine = Platform::Engine::Current();
            // A row fills by its y scale, unlike the panel's bar, which uses x. Rows out of view
            // come in as null and are skipped.
            auto fillTo = [this, engine](MatchSmallPrefab* row, float value)
            {
                if (row == nullptr || row->SliderFg == nullptr || engine == nullptr) return;
                AddTween(engine->Tweens().Scale(row->SliderFg->Object(), {1.0f, std::clamp(value, 0.0f, 1.0f), 1.0f},
                                                RowFillTime));
            };
            // Going from 3 to 6, rows 3, 4 and 5 fill completely and row 6 gets its share, so 30
            // of 120 keys gives 0.25. When both levels are equal, only the last part happens.
            for (int o = lastProgress; o < curProgress; ++o)
                fillTo(rowAt(o), 1.0f);
            const int32_t total = m.GetBattleCurTotalNum(0);
            // A total of 0 gives an empty row instead of a division by zero.
            fillTo(rowAt(curProgress),
                   total > 0 ? static_cast<float>(m.GetBattleCurNum(0)) / static_cast<float>(total) : 0.0f);
            // The bars of the new row appear in the scroll's callback, so without a list the
            // sequence stops at the fills.
            if (m_List == nullptr) return;
            // A negative level scrolls to index 0.
            m_List->MoveToIndex(std::max(curProgress, 0), AnimType::Top, ScrollTime, Platform::Ease::Linear, 0.0f,
                                [this, alive, lastProgress, curProgress, rowAt]
                                {
                                    if (alive.expired() || _matchPassModel == nullptr) return;
                                    MatchPassModel& model = *_matchPassModel;
                                    // Past the end of the track the marker stays on the last row,
                                    // TrackRows - 1.
                                    const int marker = std::min(curProgress, MatchPassTrack::TrackRows - 1);
                                    MatchSmallPrefab* row = rowAt(marker);
                                    // If the row is not laid out after the scroll, the rest is
                                    // left out, the save included; LevelUpAni's closing timer
                                    // saves the keys as well.
                                    if (row == nullptr) return;
                                    Show(row->bar1, true);
                                    Show(row->bar2, true);
                                    if (row->bar1) PlayState(row->bar1->Object(), BarController, Bar1Appear);
                                    if (row->bar2) PlayState(row->bar2->Object(), BarController, Bar2Appear);
                                    model.SaveLastCollect(model.GetBattlePassCollect());
                                    const bool running = !model.AcrossCycle();
                                    // Only the rows passed on the way get their claim marks here.
                                    // The row of the current level is left out, as it is not
                                    // finished yet.
                                    for (int o = lastProgress; o < curProgress; ++o)
                                        if (MatchSmallPrefab* reached = rowAt(o))
                                        {
                                            ShowClaim(*reached, true, running && model.CanReceiveReward(o, true));
                                            // The second side of a row is touched only for a VIP
                                            // owner, and row 0 is given no claim on it.
                                            if (model.GetBattlePassIsVIP())
                                                ShowClaim(*reached, false,
                                                          running && o > 0 && model.CanReceiveReward(o, false));
                                        }
                                });
        },
        BarDelay));
}

// Each coin is a holder with two children, the coin and its trail. The holder grows and moves off
// the counter, then flies to the bank, bursts there and is destroyed. The tweens go to
// m_CoinTweens and the holders to m_Coins, apart from the lists that the closing timer clears.
void MatchPassMainUIPresenter::CoinPlayAnimator()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || uiView == nullptr || uiView->Money == nullptr || uiView->Money->Object() == nullptr)
        return;
    Platform::SceneObject* money = uiView->Money->Object();
    const int order = DepthOrder() + 1;
    std::weak_ptr<bool> alive = m_Alive;
    Platform::TweenManager& tweens = engine->Tweens();
    for (int k = 0; k < CoinsPerLevel; ++k)
    {
        Platform::SceneObject* holder = engine->CreateObject("FlyCoinEffect", money);
        // Coins stand 20 apart in world units, centred on the counter: k = 0 is at -40, k = 2 at 0
        // and k = 4 at 40.
        const Platform::Vector3 pos = money->Position() + Platform::Vector3{-40.0f + 20.0f * k, 0.0f, 0.0f};
        holder->SetPosition(pos);
        holder->SetLocalScale({0, 0, 0});
        Platform::Log::Info("CoinPos-----({0}, {1}, {2})", pos.x, pos.y, pos.z);
        Platform::SceneObject* coin = MakeEffect(*engine, CoinEffect, holder, CoinSize, order);
        // The coin is switched on only when its own growth starts, so its particles do not play
        // through the delay. The trail stays active, hidden by the holder's zero scale.
        coin->SetActive(false);
        MakeEffect(*engine, CoinTrail, holder, CoinTrailSize, order);
        // The five requests of one call fall in one frame; the sound component merges them.
        PlaySound(CoinSound);
        const Platform::SceneObjectId holderId = holder->Id(), coinId = coin->Id();
        m_Coins.push_back(holderId);
        m_CoinTweens.push_back(tweens.Scale(holder, {1.3f, 1.3f, 1.3f}, 0.4f)
                                   .SetEase(Platform::Ease::InOutSine)
                                   .SetDelay(0.2f * static_cast<float>(k))
                                   .OnStart(
                                       [engine, coinId]
                                       {
                                           if (Platform::SceneObject* c = engine->Resolve(coinId)) c->SetActive(true);
                                       }));
        // This offset is added in the counter's local space, while the starting place above was
        // set in world space.
        const Platform::Vector3 rise = holder->LocalPosition() + Platform::Vector3{-15.0f, -150.0f, 100.0f};
        // Growth is staggered by 0.2 s and movement by 0.1 s. Coin 0 grows until 0.4 s and only
        // then moves, until 1.0 s; coin 4 begins both at 0.8 s and arrives at 1.4 s.
        m_CoinTweens.push_back(
            tweens.MoveLocal(holder, rise, 0.6f)
                .SetEase(Platform::Ease::InOutSine)
                .SetDelay(0.1f * static_cast<float>(k) + 0.4f)
                .OnComplete(
                    [this, alive, engine, holderId, coinId, order]
                    {
                        if (alive.expired() || _matchPassModel == nullptr) return;
                        _matchPassModel->SaveLastCollect(_matchPassModel->GetBattlePassCollect());
                        // The bank cell is looked up now rather than at launch, because the list
                        // may have scrolled while the coin was moving.
                        Platform::SceneObject* cell = LaidOutCell(MatchPassTrack::BankCell);
                        auto* bank = cell != nullptr ? cell->GetComponent<MatchBigPrefab>() : nullptr;
                        Platform::SceneObject* holder = engine->Resolve(holderId);
                        // Without the bank row in view the coin waits where it rose until the panel closes.
                        if (bank == nullptr || bank->GoldIcon == nullptr || holder == nullptr) return;
                        // The icon's position is read once, so the coin flies to where the bank
                        // stood at this moment even if the list moves on.
                        m_CoinTweens.push_back(engine->Tweens()
                                                   .Move(holder, bank->GoldIcon->Object()->Position(), 1.0f)
                                                   .SetEase(Platform::Ease::InSine)
                                                   .OnComplete(
                                                       [this, alive, engine, holderId, coinId, order]
                                                       {
                                                           if (alive.expired()) return;
                                                           // Only the coin goes at once. The holder stays
                                                           // another second, because the landing burst is its
                                                           // child and would vanish with it.
                                                           if (Platform::SceneObject* c = engine->Resolve(coinId))
                                                               engine->Destroy(c);
                                                           Platform::SceneObject* h = engine->Resolve(holderId);
                                                           if (h == nullptr) return;
                                                           MakeEffect(*engine, CoinBoom, h, CoinBoomSize, order);
                                                           PlaySound(CoinArriveSound);
                                                           engine->Destroy(h, 1.0f);
                                                           // With its removal already scheduled, the holder
                                                           // leaves m_Coins, which keeps those still flying or
                                                           // waiting.
                                                           std::erase(m_Coins, holderId);
                                                       }));
                    }));
    }
}
} // namespace Orvik
