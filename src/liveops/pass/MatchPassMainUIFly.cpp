// A paid claim's rewards pop out of their cell: one gift at the cell's fly point, or several
// around it, each with the collect burst under it, then rising and fading away.

#include "hud/mail/HudPanelHelp.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// This item counts its amount in reward.second, so SetFlyGiftData writes it as a duration where
// other plain items show a count.
constexpr int32_t TimedItem = 2001;
// Serves twice: the height between two rows of gifts, and the distance each gift rises while it
// fades.
constexpr float GiftRise = 100.0f;
// Half the gap between the two columns, so neighbours in a row stand 100 apart.
constexpr float GiftSpread = 50.0f;
constexpr float GiftStagger = 0.2f;
} // namespace

void MatchPassMainUIPresenter::GiveOwnDepth(Platform::SceneObject* object, int order)
{
    UIDepth::GiveOwnOrder(object, order);
}

// Hides the optional parts first, then turns on just those the reward's kind needs. The branches
// run from the special id ranges to the plain item and each returns, so a later branch can count
// on the earlier ones not having matched.
void MatchPassMainUIPresenter::SetFlyGiftData(GameMain::UGUI::FlyGiftPrefab& gift, const SingleArrayItemInfoRef& reward)
{
    for (Platform::Component* c :
         {static_cast<Platform::Component*>(gift.Time), static_cast<Platform::Component*>(gift.Icon),
          static_cast<Platform::Component*>(gift.TimeTxtOutLine), static_cast<Platform::Component*>(gift.TimeTxt),
          static_cast<Platform::Component*>(gift.Num), static_cast<Platform::Component*>(gift.NumOutLine),
          static_cast<Platform::Component*>(gift.CommonHeadFrame),
          static_cast<Platform::Component*>(gift.CommonNameStyle),
          static_cast<Platform::Component*>(gift.CommonNameBadge)})
        Show(c, false);
    const int32_t item = reward.itemId;
    // NameStyleGB is not in the list hidden above; this line sets it both ways, so it needs no
    // reset of its own.
    Show(gift.NameStyleGB, NameStyleModel::GetIsNameStyleType(item));
    // The id ranges include both ends: 5999 still gets a head frame, while 6000 falls through to
    // the name style below.
    if (item >= 5000 && item <= 5999)
    {
        Show(gift.CommonHeadFrame, true);
        // The field is held as a general component, so the cast finds the widget behind it. If the
        // cast fails, the part stays shown but gets no data.
        if (auto* frame = dynamic_cast<GameMain::UGUI::CommonHeadFrame*>(gift.CommonHeadFrame))
            frame->SetHead(NameStyleModel::Instance().GetUserHead(), item);
        return;
    }
    if (item >= 6000 && item <= 6999)
    {
        Show(gift.CommonNameStyle, true);
        if (auto* style = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(gift.CommonNameStyle))
            style->SetNameStyleData(UserInfoModel::Instance().NickName, NameWidth, item, 0);
        return;
    }
    if (item >= 7000 && item <= 7999)
    {
        Show(gift.CommonNameBadge, true);
        if (auto* badge = dynamic_cast<GameMain::UGUI::CommonNameBadge*>(gift.CommonNameBadge))
            badge->SetBadgeDataByItemId(item);
        return;
    }
    Show(gift.Icon, true);
    if (gift.Icon != nullptr) gift.Icon->SetSprite(UIHelp::GetEndlessTreasureItemUrlById(item));
    // A reward with a time limit shows the time mark and no count, whatever reward.num holds.
    // TimedItem is kept out because its seconds are the amount itself and must appear as text in
    // the next branch.
    if (reward.second >= 1 && item != TimedItem)
    {
        Show(gift.Time, true);
        SetText(gift.Num, "");
        SetText(gift.NumOutLine, "");
        return;
    }
    if (item == TimedItem)
    {
        SetText(gift.Num, "");
        SetText(gift.NumOutLine, "");
        Show(gift.TimeTxt, true);
        Show(gift.TimeTxtOutLine, true);
        SetText(gift.TimeTxt, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        SetText(gift.TimeTxtOutLine, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        return;
    }
    Show(gift.Num, true);
    Show(gift.NumOutLine, true);
    SetText(gift.Num, "X" + std::to_string(reward.num));
    SetText(gift.NumOutLine, "X" + std::to_string(reward.num));
}

// Makes one collect burst under parent, or under the panel's root when parent is null, and returns
// null when there is neither. The caller has to destroy the result; FlyReward does so when the
// gift's sequence completes.
Platform::SceneObject* MatchPassMainUIPresenter::Create(Platform::Vector2 position, Platform::SceneObject* parent,
                                                        int index)
{
    Platform::SceneObject* root = uiView != nullptr ? uiView->UIObj : nullptr;
    if (parent == nullptr) parent = root;
    if (parent == nullptr) return nullptr;
    Platform::Engine& engine = parent->GetEngine();
    Platform::SceneObject* effect = engine.CreateObject(HitEffect, parent);
    effect->AddComponent<Platform::ParticleSystem>();
    auto* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    // One above the panel, while FlyReward puts the gift at three above it, so the burst stays
    // beneath its gift.
    depth->order = DepthOrder() + 1;
    // Round the reward's icon: a part of the burst's own size.
    const float scale = static_cast<float>(HitEffectSize) / 100.0f;
    effect->SetLocalScale({scale, scale, scale});
    effect->SetLocalPosition({position.x, position.y, 0.0f});
    // The clamp turns a negative result for an unknown layer name into layer 0.
    effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
    // An index of -1 keeps the place CreateObject gave the burst among its siblings.
    if (index != -1) effect->SetSiblingIndex(index);
    return effect;
}

// Each reward loads its own gift, and all the placing and animating happens in the load callback.
// With no rewards, no fly point or no UIHelp, nothing is started.
void MatchPassMainUIPresenter::FlyReward(const LocalServer::ItemCells& rewards, Platform::SceneObject* flyTransform)
{
    if (rewards.empty() || flyTransform == nullptr || UIHelp == nullptr) return;
    // The callback keeps the fly point's id and resolves it again, since the cell may be gone by
    // the time the prefab has loaded.
    const Platform::SceneObjectId from = flyTransform->Id();
    const size_t n = rewards.size();
    std::weak_ptr<bool> alive = m_Alive;
    for (size_t i = 0; i < n; ++i)
    {
        const SingleArrayItemInfoRef reward = rewards[i];
        UIHelp->LoadPrefab(
            UguiIPrefabName::FlyGift,
            [this, alive, from, n, i, reward](Platform::SceneObject* gift)
            {
                if (gift == nullptr) return; // no template: the claim goes on without its gift
                Platform::Engine& engine = gift->GetEngine();
                Platform::SceneObject* point = engine.Resolve(from);
                Platform::SceneObject* root = uiView != nullptr ? uiView->UIObj : nullptr;
                if (alive.expired() || point == nullptr || root == nullptr)
                {
                    // The tween that would destroy the gift is not built yet, so this early exit
                    // has to remove it here.
                    engine.Destroy(gift);
                    return;
                }
                gift->SetName("FlyGift");
                const bool single = n == 1;
                // A lone gift hangs under the root and takes the fly point's world position below;
                // several hang under the fly point, so their offsets can be local.
                gift->SetParent(single ? root : point, false);
                GiveOwnDepth(gift, DepthOrder() + 3);
                auto* fly = gift->GetComponent<GameMain::UGUI::FlyGiftPrefab>();
                if (fly != nullptr) SetFlyGiftData(*fly, reward);
                // Several gifts fill rows of two: gifts 0 and 1 stand at x -50 and 50 with y 0,
                // gifts 2 and 3 at the same x with y 100. The integer division i / 2 gives the
                // row.
                if (single)
                    gift->SetPosition(point->Position());
                else
                    gift->SetLocalPosition(
                        {(i % 2 == 0 ? -GiftSpread : GiftSpread), GiftRise * static_cast<float>(i / 2), 0.0f});
                Platform::SceneObject* burst = nullptr;
                if (fly != nullptr && fly->Icon != nullptr && fly->Icon->Object() != nullptr)
                {
                    const Platform::Vector3 at = fly->Icon->Object()->Position();
                    burst = Create({at.x, at.y}, point, 0);
                }
                // Zero scale keeps a gift unseen until its turn in the stagger, and gives the
                // first Scale its starting size.
                gift->SetLocalScale({0.0f, 0.0f, 0.0f});
                gift->SetAsFirstSibling();
                auto* group = gift->GetOrAddComponent<Platform::CanvasGroup>();
                group->SetAlpha(1.0f);
                const Platform::SceneObjectId id = gift->Id();
                const Platform::SceneObjectId burstId = burst != nullptr ? burst->Id() : Platform::SceneObjectId{};
                Platform::TweenManager& tweens = engine.Tweens();
                Platform::Engine* e = &engine;
                // The delay of 0.3 s and the fade of 0.2 s add up to the 0.5 s of the rise, so the
                // gift vanishes just as it stops.
                Platform::Tween fade = tweens.Float(1.0f, 0.0f, 0.2f,
                                                    [e, id](float a)
                                                    {
                                                        if (Platform::SceneObject* o = e->Resolve(id))
                                                            if (auto* g = o->GetComponent<Platform::CanvasGroup>())
                                                                g->SetAlpha(a);
                                                    });
                fade.SetDelay(0.3f).SetTarget(id);
                // The four scale steps take about 0.47 s and the rise 0.5 s, so a gift lasts about
                // 0.97 s. Gift 3 of several waits 0.6 s first and is done at about 1.57 s.
                Platform::Tween pop = tweens.Sequence();
                if (!single) pop.AppendInterval(GiftStagger * static_cast<float>(i));
                pop.Append(tweens.Scale(gift, 1.2f, 2.0f / 15.0f));
                pop.Append(tweens.Scale(gift, 0.9f, 0.1f));
                pop.Append(tweens.Scale(gift, 1.05f, 0.1f));
                pop.Append(tweens.Scale(gift, 1.0f, 2.0f / 15.0f));
                pop.Append(tweens.MoveLocalAxis(gift, 1, gift->LocalPosition().y + GiftRise, 0.5f)
                               .SetEase(Platform::Ease::OutQuad));
                // Join has to follow the rise directly, because it starts the fade together with
                // the step appended last.
                pop.Join(fade);
                pop.SetTarget(id);
                pop.OnComplete(
                    [e, id, burstId]
                    {
                        // Both objects are looked up by id, so one that was destroyed earlier is
                        // skipped.
                        if (Platform::SceneObject* o = e->Resolve(id)) e->Destroy(o);
                        if (Platform::SceneObject* o = e->Resolve(burstId)) e->Destroy(o);
                    });
                // The completion above does not take the id out again, so an entry can outlive its
                // gift and must be resolved before use.
                m_Gifts.push_back(id);
                AddTween(pop);
            });
    }
}
} // namespace Orvik
