/*
 * Runs the reward window from its opening to the flight of the items. SetView picks the banner,
 * then Init locks the claim button and has the reward box bring out its cells; when they are out,
 * the hint appears and the button unlocks. A claim slides the bars in, lets the items fly to them,
 * closes the window and tells the rest of the game. Game values come through one set of hooks
 * shared by every window of this kind. Delayed callbacks hold a weak pointer and do nothing once
 * it has expired.
 */
#include "ui/widgets/CommonRewardPresenter.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/WonMotion.h"

namespace Orvik
{
namespace
{
// One set for the whole program. SetView and Init read the values when they run, so hooks set
// later do not change the texts of a window already filled.
RewardWindowSeams g_Seams;

void Show(Platform::Component* c, bool on)
{
    if (c != nullptr) c->Object()->SetActive(on);
}
} // namespace

const RewardWindowSeams& CommonRewardPresenter::Seams()
{
    return g_Seams;
}

void CommonRewardPresenter::SetSeams(RewardWindowSeams seams)
{
    g_Seams = std::move(seams);
}

// 9999 is written out with autoSize false; 10000 to 99999999 are written out with it true; from
// 100000000 on the text is "100M+" and autoSize is false again. The flag is written on every call.
std::string CommonRewardPresenter::CoinText(int64_t coins, bool& autoSize)
{
    autoSize = coins > 9999 && coins < 100000000;
    return coins < 100000000 ? std::to_string(coins) : std::string("100M+");
}

void CommonRewardPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::CommonReward*>(view);
    if (uiView == nullptr) return;
    const int league = SEAM(g_Seams, fullLevelState).Or(0);
    // States 1 to 3 replace the coloured banners with the full-level one; any other value falls
    // back to the level title and a colour.
    if (league >= 1 && league <= 3)
    {
        Show(uiView->FullLevel, true);
        Show(uiView->Green, false);
        Show(uiView->Purple, false);
        Show(uiView->Red, false);
    }
    else
    {
        Show(uiView->FullLevel, false);
        const std::string top = ViewHelp::LevelTitle(SEAM(g_Seams, topLevel).Or(0));
        // All three labels get the title, so whichever colour is shown below has the right one.
        for (Platform::TextLabel* label : {uiView->levelNumGreen, uiView->levelNumPurple, uiView->levelNumRed})
            if (label != nullptr) label->SetText(top);
        const int difficulty = SEAM(g_Seams, difficulty).Or(0);
        Show(uiView->Green, difficulty == 0);
        Show(uiView->Purple, difficulty == 1);
        // Difficulty 0 is green and 1 is purple; every other value, negative ones included, ends
        // up red.
        Show(uiView->Red, difficulty != 0 && difficulty != 1);
    }
    // Null when the child is absent or of another type; Init and FlyAll both check for that.
    commonBox = uiView->CommonBoxReward != nullptr ? dynamic_cast<CommonBoxReward*>(uiView->CommonBoxReward) : nullptr;
}

void CommonRewardPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr) StartWonMotion(uiView->UIObj);
    AutoScreen();
    // Allows one claim; Claim clears it on the first accepted click.
    isClick = true;
    const auto* award = std::any_cast<CommonAwardData>(&data);
    if (uiView == nullptr || award == nullptr)
    {
        Platform::Log::Error("CommonReward opened without CommonAwardData");
        return;
    }
    closeAction = award->CloseAction;
    // Read before CreateSpine, which is given this order for the cells.
    if (const auto* depth = uiView->UIObj->GetComponent<UIDepth>()) uiOrder = depth->order;
    // Locked until OnCellsOut has brought the hint in, so a tap during the opening claims nothing.
    if (uiView->GetBtn != nullptr) uiView->GetBtn->SetInteractable(false);
    if (uiView->Tip != nullptr && Framework::HasLocalization() != nullptr)
        uiView->Tip->SetText(Framework::Localization().GetString("General.Tip.Tap_to_Claim"));
    std::weak_ptr<bool> alive = m_Alive;
    if (commonBox != nullptr)
    {
        commonBox->CreateSpine(
            // the tiles at nine tenths: large enough to read, the two rows' amounts clear of each other
            *award, uiOrder, 2.7f, 0.9f,
            [this, alive]
            {
                if (!alive.expired()) OnCellsOut();
            },
            {0, 138, 0}, 1.0f, 1.0f);
        commonBox->ChangeAnim(2.0f);
    }
    // The ids only decide which bars take part: 2001 sets the energy flag and 1001 the coin flag,
    // which Claim reads for its slides. The figures come from the hooks, not from the reward, so a
    // repeated id just writes the same text again.
    for (const SingleArrayItemInfoRef& reward : award->RewardList)
    {
        if (reward.itemId == 2001)
        {
            isEnergy = true;
            if (uiView->balanceNum != nullptr) uiView->balanceNum->SetText(std::to_string(SEAM(g_Seams, energy).Or(0)));
        }
        else if (reward.itemId == 1001)
        {
            isCoin = true;
            bool autoSize = false;
            const std::string text = CoinText(SEAM(g_Seams, coin).Or(0), autoSize);
            if (uiView->goldNum != nullptr) uiView->goldNum->SetText(text);
        }
    }
    if (uiView->GetBtn != nullptr)
        uiView->GetBtn->AddListener(
            [this, alive]
            {
                if (!alive.expired()) Claim();
            });
}

// Called by the reward box. The hint fades and grows in over 0.2 s, and the end of the growth
// unlocks the button.
void CommonRewardPresenter::OnCellsOut()
{
    if (uiView == nullptr || uiView->Tip == nullptr) return;
    Platform::SceneObject* tip = uiView->Tip->Object();
    Platform::TweenManager& tweens = tip->GetEngine().Tweens();
    tweens.Fade(uiView->Tip, 1.0f, 0.2f);
    std::weak_ptr<bool> alive = m_Alive;
    tweens.Scale(tip, 1.0f, 0.2f)
        .SetEase(Platform::Ease::OutCubic)
        .OnComplete(
            [this, alive]
            {
                if (!alive.expired() && uiView != nullptr && uiView->GetBtn != nullptr)
                    uiView->GetBtn->SetInteractable(true);
            });
}

// True only between the unlock and the first claim, as it needs both the one-claim flag and an
// interactable button.
bool CommonRewardPresenter::IsClaimable() const
{
    return isClick && uiView != nullptr && uiView->GetBtn != nullptr && uiView->GetBtn->Interactable();
}

void CommonRewardPresenter::Claim()
{
    if (!isClick || uiView == nullptr) return;
    // Cleared before any tween starts, so a second tap during the slides returns at the check
    // above.
    isClick = false;
    Show(uiView->GoldBtn, true);
    Show(uiView->LevelBtn, true);
    Platform::TweenManager& tweens = uiView->UIObj->GetEngine().Tweens();
    // Takes only x from the marker and keeps the button's own y and z, so the bar slides in level.
    // The tween is returned so the caller can hang a completion on it.
    auto slideX = [&](Platform::Component* button, Platform::RectTransform* to)
    {
        Platform::SceneObject* o = button->Object();
        const Platform::Vector3 p = o->Position();
        return tweens.Move(o, {to->Object()->Position().x, p.y, p.z}, 0.2f);
    };
    if (isCoin && uiView->GoldBtn != nullptr && uiView->Pos1 != nullptr) slideX(uiView->GoldBtn, uiView->Pos1);
    if (isEnergy && uiView->BalanceBtn != nullptr && uiView->Pos2 != nullptr) slideX(uiView->BalanceBtn, uiView->Pos2);
    std::weak_ptr<bool> alive = m_Alive;
    // The level bar's slide times the next stage: 0.2 s of motion and a 0.2 s wait, so the items
    // fly after about 0.4 s. Without that bar or its marker there is no tween to wait for, and
    // they fly at once.
    if (uiView->LevelBtn == nullptr || uiView->Pos3 == nullptr)
    {
        FlyAll();
        return;
    }
    slideX(uiView->LevelBtn, uiView->Pos3)
        .OnComplete(
            [this, alive]
            {
                if (!alive.expired()) UIHelp->SetTimeOut([this] { FlyAll(); }, 0.2f);
            });
}

void CommonRewardPresenter::FlyAll()
{
    // A missing target becomes the zero vector, so items meant for it fly to the world origin.
    auto position = [](Platform::Component* c) { return c != nullptr ? c->Object()->Position() : Platform::Vector3{}; };
    std::weak_ptr<bool> alive = m_Alive;
    auto done = [this, alive]
    {
        if (!alive.expired()) Finish();
    };
    if (commonBox == nullptr)
    {
        // With no box there is nothing to fly, so the window finishes directly.
        done();
        return;
    }
    // The level target is the bar itself, so its position is read only now, after its slide.
    commonBox->FlyItemToTraget(done, position(uiView->BalanceTarget), position(uiView->GoldTarget),
                               position(uiView->LevelBtn));
}

// Nothing after Close uses a member of this presenter; the hook and the event are both reached
// through globals.
void CommonRewardPresenter::Finish()
{
    Close();
    SEAM(g_Seams, showTownMainUI)();
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(nullptr, GetGiftCloseArgs::Create());
}

void CommonRewardPresenter::OnClose()
{
    *m_Alive = false;
    PresenterBase::OnClose();
    if (closeAction)
    {
        // Moved to a local and cleared before it runs, so an action that leads back into OnClose
        // finds nothing to run again. It runs on closing, whether or not the reward was claimed.
        auto run = std::move(closeAction);
        closeAction = nullptr;
        run();
    }
}
} // namespace Orvik
