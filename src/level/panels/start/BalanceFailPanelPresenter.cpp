#include "level/panels/start/BalanceFailPanelPresenter.h"

#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/hud/BuyPropModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/PlayerEvents.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}
void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}
int Cap()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return s.energyCap ? s.energyCap() : 5;
}
int Price()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return s.refillPrice ? s.refillPrice() : 0;
}
int64_t SinceLifeTime()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    return s.secondsSinceLifeTime ? s.secondsSinceLifeTime() : 0;
}
void TrackLife(const std::string& action, int result)
{
    const LevelScreenServices& s = GetLevelScreenServices();
    if (s.trackLife) s.trackLife(action, result);
}
} // namespace

void BalanceFailPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::BalanceFailPanel*>(view);
}

void BalanceFailPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    UIHelp->SubscribeEvent(ChangeEnergyEventArgs::EventId, this, &BalanceFailPanelPresenter::OnChangeEnergy);
    LevelPanels::PlaySound(6);
    TrackLife("openLife", -1);
    if (uiView != nullptr)
    {
        SetText(uiView->RefillTxt, LevelPanels::Localized("Life.Button.Refill"));
        SetText(uiView->RefillTxt1, LevelPanels::Localized("Life.Button.Refill"));
        // The lives bag needs the team screens; until they exist only the refill shows.
        Show(uiView->LifeBag, false);
        Show(uiView->RefillBtn, true);
        Show(uiView->LifeGift, false);
        Show(uiView->Tips, false);
        if (uiView->CloseBtn != nullptr)
        {
            uiView->CloseBtn->RemoveAllListeners();
            uiView->CloseBtn->AddListener(
                [this]
                {
                    TrackLife("closeLife", -1);
                    Close();
                });
        }
        for (Platform::Button* refill : {uiView->RefillBtn, uiView->RefillBtn1})
            if (refill != nullptr)
            {
                refill->RemoveAllListeners();
                refill->AddListener([this] { EnergyClick(); });
            }
    }
    const int energy = LevelPanels::Seams().Energy();
    if (uiView != nullptr)
        SetText(uiView->Info, LevelPanels::Localized(energy >= Cap() ? "Life.Tip_1" : "Life.Board_2"));
    InitView(energy);
}

void BalanceFailPanelPresenter::OnChangeEnergy(Platform::EventSender, const Platform::EventArgsBase& e)
{
    InitView(static_cast<const ChangeEnergyEventArgs&>(e).Energy);
}

void BalanceFailPanelPresenter::ReflushGold()
{
    if (uiView == nullptr || uiView->GoldBtn1 == nullptr) return;
    const LevelPanelServices& s = GetLevelPanelServices();
    const CoinCounterText counter = CoinCounter(s.coins ? s.coins() : 0);
    if (Platform::SceneObject* gold = FindChildByName(uiView->GoldBtn1->Object(), "_goldNum"))
        if (auto* label = gold->GetComponent<Platform::TextLabel>()) label->SetText(counter.text);
}

void BalanceFailPanelPresenter::InitView(int before)
{
    const bool inLevel = LevelPanels::Seams().IsEnterGame();
    m_Draw = m_View.InitView(before, LevelPanels::Seams().Energy(), Cap(), inLevel, false, SinceLifeTime());
    if (!m_Draw.drawn) return;
    ReflushGold();
    if (uiView == nullptr) return;
    SetText(uiView->Title, LevelPanels::Localized(m_Draw.title));
    SetText(uiView->Num, std::to_string(m_Draw.num));
    SetText(uiView->CostTxt, std::to_string(Price()));
    SetText(uiView->CostTxt1, std::to_string(Price()));
    Show(uiView->Info, m_Draw.infoShown);
    SetText(uiView->Time, m_Draw.countdown ? m_Draw.time : LevelPanels::Localized(m_Draw.time));
    UIHelp->ClearTimerIntervalCall();
    if (m_Draw.countdown) UIHelp->AddIntervalCall([this] { SetAnim(); }, 1.0f, 0, true, false);
}

void BalanceFailPanelPresenter::SetAnim()
{
    std::string time;
    const bool due = m_View.SetAnim(SinceLifeTime(), time);
    if (uiView != nullptr) SetText(uiView->Time, time);
    if (!due) return;
    UIHelp->ClearTimerIntervalCall();
    const LevelScreenServices& s = GetLevelScreenServices();
    // In the town the town's own life timer adds the life.
    if (LevelPanels::Seams().IsEnterGame() && s.sendChangeEnergy) s.sendChangeEnergy(5);
}

void BalanceFailPanelPresenter::EnergyClick()
{
    if (m_Refilling) return;
    const LevelPanelServices& panels = GetLevelPanelServices();
    const int energy = LevelPanels::Seams().Energy();
    const int64_t coins = panels.coins ? panels.coins() : 0;
    const LevelScreenServices& s = GetLevelScreenServices();
    switch (DecideRefill(energy, Cap(), coins, Price()))
    {
    case RefillDecision::Full:
        if (uiView != nullptr)
        {
            SetText(uiView->Tips, LevelPanels::Localized("Life.Tip_1"));
            Show(uiView->Tips, true);
        }
        LevelPanels::PlaySound(8);
        return;
    case RefillDecision::OpenShop:
        TrackLife("buyLife", 0);
        if (s.openShop) s.openShop();
        return;
    case RefillDecision::Buy:
        break;
    }
    m_Refilling = true;
    LifeRefillHooks hooks;
    std::weak_ptr<int> alive = m_Alive;
    hooks.buy = [](std::function<void()> success, std::function<void(int)> failed)
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        if (services.buyLifeRefill)
            services.buyLifeRefill(std::move(success), std::move(failed));
        else if (failed)
            failed(-1);
    };
    hooks.trackBuyLife = [](int result) { TrackLife("buyLife", result); };
    hooks.closePanel = [this, alive]
    {
        if (!alive.expired()) Close();
    };
    hooks.granted = []
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        if (services.sendChangeEnergy) services.sendChangeEnergy(2);
        LevelPanels::PlaySound(9);
    };
    hooks.showError = [](int code)
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        if (services.showError) services.showError(code);
    };
    SendLifeRefill(hooks);
}

void BalanceFailPanelPresenter::OnClose()
{
    *m_Alive = 1;
    m_Alive = std::make_shared<int>(0);
    m_Refilling = false;
    PresenterBase::OnClose();
    LevelPanels::PlaySound(7);
}

} // namespace Orvik::Level
