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
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

namespace Orvik::Hud
{
namespace
{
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
    std::vector<Platform::SceneObject*> parts{label};
    for (const char* name : {"_PricePlate", "_PriceCoin"})
        if (Platform::SceneObject* part = panel != nullptr ? panel->Find(name) : nullptr) parts.push_back(part);
    Platform::TweenManager& tweens = label->GetEngine().Tweens();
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
    if (prefab == nullptr)
    {
        prefab = item.AddComponent<GameMain::UGUI::FlyItemPrefab>();
        prefab->Init();
    }
    if (prefab->icon != nullptr) prefab->icon->SetSprite(UIHelp::GetItemImageUrlById(itemId));
    const bool timed = itemId >= 2000 && itemId <= 2999;
    if (prefab->num != nullptr && prefab->num->Object() != nullptr) prefab->num->Object()->SetActive(timed);
    if (timed && prefab->time != nullptr) prefab->time->SetText(ViewHelp::GetTimeBySecondToHOrM(num));
}

void TownMainAnimPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TownMainAnim*>(view);
}

void TownMainAnimPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    _townMainUI = nullptr;
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (auto* town = ui->GetUIPresenter<TownMainUIPresenter>(UIName::TownMainUI)) _townMainUI = town->View();
    const UserInfoModel& user = UserInfoModel::Instance();
    int64_t pending = 0;
    for (const auto& entry : user.GetTemp())
        if (entry.ItemId == 1001) pending = entry.Num;
    WriteGold(_townMainUI, CoinsBeforeFly(user.Coin, pending));
    if (user.GetTemp().empty())
    {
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

void TownMainAnimPresenter::Dispatch()
{
    UserInfoModel& user = UserInfoModel::Instance();
    const std::vector<Communication::PropRef> list = user.GetTemp();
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
    auto alive = m_Lifetime.Token();
    int index = 0;
    for (const auto& entry : list)
    {
        float landing = 0.0f;
        std::function<void()> land;
        if (entry.ItemId == 1001)
        {
            if (uiView != nullptr && uiView->Price != nullptr)
            {
                uiView->Price->SetText("+" + std::to_string(entry.Num));
                PlayAmount(uiView->Price);
            }
            PlaySound(68);
            landing = 2.4f;
            land = [this]
            {
                WriteGold(_townMainUI, UserInfoModel::Instance().Coin);
                PlaySound(160);
            };
        }
        else if (entry.ItemId == 1002)
        {
            WriteTaskCoin(_townMainUI, static_cast<int64_t>(user.TaskCoin) - 1);
            landing = 3.0f;
            land = [this] { WriteTaskCoin(_townMainUI, UserInfoModel::Instance().TaskCoin); };
        }
        else
        {
            const int i = index++;
            const float delay = (coins ? 1.0f : 0.0f) + 0.1f * static_cast<float>(i);
            landing = delay + 0.2333333f + 1.4333333f + 0.35f + 0.51f;
            if (uiView != nullptr && uiView->FlyItem != nullptr && uiView->FlyItem->Object() != nullptr &&
                uiView->FlyRoot != nullptr)
            {
                Platform::SceneObject* templ = uiView->FlyItem->Object();
                Platform::Engine& engine = templ->GetEngine();
                Platform::SceneObject* item = engine.Instantiate(*templ, uiView->FlyRoot->Object());
                item->SetName(std::to_string(entry.ItemId));
                item->SetActive(true);
                const GridPos at = FlyItemGridPos(i);
                item->SetLocalPosition({at.x, at.y, 0});
                DressFlyItem(*item, entry.ItemId, entry.Num);
                Platform::SceneObject* target = nullptr;
                if (_townMainUI != nullptr)
                    target = entry.ItemId == 2001 && _townMainUI->BalanceBtn != nullptr
                                 ? _townMainUI->BalanceBtn->Object()
                             : _townMainUI->PlayBtn != nullptr ? _townMainUI->PlayBtn->Object()
                                                               : nullptr;
                if (target != nullptr)
                    engine.Tweens()
                        .Move(item, target->Position(), 0.35f)
                        .SetEase(Platform::Ease::InBack)
                        .SetDelay(delay + 0.2333333f + 1.4333333f);
            }
        }
        TimerMgr::SetTimeout(
            [this, alive, land]
            {
                if (alive.expired()) return;
                if (land) land();
                Landed();
            },
            landing);
    }
}

void TownMainAnimPresenter::Landed()
{
    if (--_count > 0 || m_Closing) return;
    m_Closing = true;
    Close();
}
} // namespace Orvik::Hud
