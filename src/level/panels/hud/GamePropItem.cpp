/*
 * Runs one booster button of the level HUD. InitUI binds it to a board and an item id; RefreshView
 * then asks the rules for the button's state and ShowState puts it on the widgets. OnClick gathers
 * the facts of a tap, lets PropTap choose and carries out the result. Init subscribes to finished
 * purchases and finished booster uses, which refresh the button, and Release drops both. An
 * ItemType of 0 marks a button that is not set up, for which taps and refreshes do nothing.
 */
#include "level/panels/hud/GamePropItem.h"

#include "frame/core/Framework.h"
#include "frame/guide/GuideEvents.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/StaticData.h"

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}
} // namespace

void GamePropItem::Init()
{
    GamePropItemPrefab::Init();
    // An existing helper is reused, so a repeated Init does not replace the one that holds the
    // subscriptions.
    if (!uiHelp) uiHelp = std::make_unique<ViewHelp>();
    uiHelp->SubscribeEvent(BuySuccessSelectEventArgs::EventId, this, &GamePropItem::BuySuccessCallBack);
    uiHelp->SubscribeEvent(GameViewBoardEvents::UsePropCompleteId(), this, &GamePropItem::OnUsePropComplete);
}

void GamePropItem::Release()
{
    // The subscriptions go first, so no event handler meets a button whose board and item id are
    // already cleared.
    if (uiHelp) uiHelp->ClearEvent();
    context = nullptr;
    ItemType = 0;
    GamePropItemPrefab::Release();
}

void GamePropItem::InitUI(Match::BoardContext* board, int itemId, const std::string& iconName, int)
{
    context = board;
    ItemType = itemId;
    if (bgBtn != nullptr)
    {
        // InitUI can run again on the same button. Without clearing the listeners, one tap would
        // then call OnClick once for each set-up.
        bgBtn->RemoveAllListeners();
        bgBtn->AddListener([this] { OnClick(); });
    }
    if (icon != nullptr && !iconName.empty()) icon->SetSprite("Assets/GameMain/Sprites/Item/" + iconName + ".png");
    // A missing board or a difficulty outside 0 to 2 takes the background of difficulty 0, which
    // keeps the index below in range.
    const int d = context != nullptr && context->Difficulty >= 0 && context->Difficulty <= 2 ? context->Difficulty : 0;
    if (bgby != nullptr) bgby->SetSprite(StaticData::GameDiffIcon2[static_cast<size_t>(d)]);
    RefreshView();
}

void GamePropItem::RefreshView()
{
    if (ItemType == 0) return;
    IPanelSeams& seams = LevelPanels::Seams();
    C2selectedIndex = PropButtonStateFor(seams, ItemType);
    ShowState(seams.GetItemNumByID(ItemType));
}

void GamePropItem::ShowState(int count)
{
    switch (C2selectedIndex)
    {
    case PropButtonState::Owned:
        Show(framew, false);
        Show(PropNumBg, true);
        if (PropNum != nullptr) PropNum->SetText(PropCountText(count));
        Show(Add, false);
        break;
    case PropButtonState::NoneLeft:
        Show(framew, false);
        Show(PropNumBg, false);
        Show(Add, true);
        break;
    case PropButtonState::Locked:
        if (icon != nullptr) icon->SetSprite(StaticData::LockIcon);
        Show(framew, false);
        Show(PropNumBg, false);
        Show(Add, false);
        break;
    }
}

void GamePropItem::HideBadge()
{
    Show(PropNumBg, false);
    Show(Add, false);
}

void GamePropItem::OnClick()
{
    if (ItemType == 0) return;
    const LevelScreenServices& s = GetLevelScreenServices();
    PropTapFacts facts;
    facts.guideUseProp = Match::BoardContext::IsGuideUseProp;
    facts.guideRunning = SEAM(s, guideRunning).Or(false);
    // The state is the one from the last refresh, while the owned count is read anew, so a tap
    // after the last unit was spent leads to the buy panel even if the badge is still shown.
    facts.state = C2selectedIndex;
    // Without the service the board counts as idle, so the tap is not held back.
    facts.boardIdle = SEAM(s, boardIdle).Or(true);
    facts.owned = LevelPanels::Seams().GetItemNumByID(ItemType);
    Platform::EventComponent* events = Framework::HasEvent();
    switch (PropTap(facts))
    {
    case PropTapResult::ReportGuide:
        // The HUD hears the answer and arms the booster for the guide.
        if (SEAM(s, guideItemRealUse).Ready())
            s.guideItemRealUse(ItemType);
        else if (events != nullptr)
            events->Fire(this, GuideItemRealUseEventArgs::Create(ItemType));
        break;
    case PropTapResult::Ignored:
        break;
    case PropTapResult::BoardBusy:
        Platform::Log::Info(kPropBoardBusyLog);
        break;
    case PropTapResult::OpenBuy:
        SEAM(s, openBuyPropPanel)(ItemType);
        break;
    case PropTapResult::Arm:
        LevelPanels::PlaySound(2);
        // The id is set before the event is fired, so that handlers of the event can already read
        // it.
        SEAM(s, setGamePropId)(ItemType);
        if (events != nullptr)
            events->FireNow(this, UsePropEventArgs::Create(static_cast<Constant::PropType>(ItemType)));
        break;
    }
}

void GamePropItem::BuySuccessCallBack(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The event goes to each subscribed button, and only the one with the bought booster carries
    // on. GoodId is compared with an item id here: a value of 3005 arms the button whose ItemType
    // is 3005.
    if (!ArmsAfterPurchase(ItemType, static_cast<const BuySuccessSelectEventArgs&>(e).GoodId)) return;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, UsePropEventArgs::Create(static_cast<Constant::PropType>(ItemType)));
    RefreshView();
}

void GamePropItem::OnUsePropComplete(Platform::EventSender, const Platform::EventArgsBase&)
{
    // The event's booster type is not checked, so a button also refreshes after another booster's
    // use. When the last unit was spent, the state turns from Owned to NoneLeft and the plus sign
    // replaces the badge.
    RefreshView();
}

} // namespace Orvik::Level
