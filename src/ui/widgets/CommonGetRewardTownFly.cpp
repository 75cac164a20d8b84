// The get-reward panel's flight onto the town screen: copies of the screen's top bar and
// Play button slide into the panel, every cell flies onto its copy (coins as five coins onto
// the coin button), the pending buffs are committed when the flight starts and the coins
// when the last coin lands; the panel closes once everything has landed.

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <string>

namespace Orvik
{
namespace
{
// Null when there is no UI component, the town screen is not open, or its presenter is missing or
// holds a view of another type.
GameMain::UGUI::TownMainUI* OpenTownView()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI)) return nullptr;
    PresenterBase* presenter = ui->GetUIPresenter(UIName::TownMainUI);
    return presenter != nullptr ? dynamic_cast<GameMain::UGUI::TownMainUI*>(presenter->GetView()) : nullptr;
}

// A copy of a HUD node that shows only: its buttons take no clicks.
Platform::SceneObject* CopyOf(Platform::SceneObject* original, Platform::SceneObject* parent)
{
    Platform::SceneObject* copy = original->GetEngine().Instantiate(*original, parent);
    copy->SetActive(true);
    // World position, because the copy hangs under a different parent; it therefore starts exactly
    // over the original.
    copy->SetPosition(original->Position());
    // Walks the whole subtree with an explicit stack, the copy itself included, so nested buttons
    // are switched off too.
    std::vector<Platform::SceneObject*> stack{copy};
    while (!stack.empty())
    {
        Platform::SceneObject* o = stack.back();
        stack.pop_back();
        if (auto* button = o->GetComponent<Platform::Button>()) button->SetEnabled(false);
        for (Platform::SceneObject* child : o->Children())
            stack.push_back(child);
    }
    return copy;
}

// Numbers from 10,000 to 99,999,999 ask for auto sizing so that five to eight digits fit; 9,999
// keeps the normal size, and 100,000,000 or more becomes the fixed text 100M+.
std::string CoinText(int64_t n, bool& autoSize)
{
    autoSize = n >= 10000 && n < 100000000;
    return n >= 100000000 ? "100M+" : std::to_string(n);
}
} // namespace

// Both conditions are tested before anything changes, so on false ClickClaim can still commit and
// close by itself. On true the rest runs from timers and tweens and ends in PlayCloseAnim.
bool CommonGetRewardPanelPresenter::PlayFlyThisScene()
{
    if (uiView == nullptr || uiView->Parent == nullptr || OpenTownView() == nullptr) return false;
    // Stays set until PlayCloseAnim is about to close the panel.
    m_Flying = true;
    Platform::Engine& engine = uiView->UIObj->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    Platform::Tween out = tweens.Sequence();
    if (uiView->TitleParent != nullptr) out.Append(tweens.Scale(uiView->TitleParent->Object(), 1.05f, 0.1f));
    if (uiView->TitleParent != nullptr) out.Append(tweens.Scale(uiView->TitleParent->Object(), 0.0f, 0.1f));
    if (uiView->ExitText != nullptr) out.Append(tweens.Scale(uiView->ExitText->Object(), 0.0f, 0.1f));
    CreateBtns();
    // The timed buffs count from now; the coins are credited when the last coin lands.
    if (!m_BuffsCommitted) SEAM(Seams(), clearTemp)();
    // Makes the later Commit skip the buffs and credit just the coins.
    m_BuffsCommitted = true;
    // An active grid would pull the cells back into their slots while they fly.
    if (uiView->Content != nullptr && uiView->Content->Object() != nullptr)
        if (auto* grid = uiView->Content->Object()->GetComponent<Platform::GridLayoutGroup>()) grid->SetEnabled(false);
    std::weak_ptr<bool> alive = m_Alive;
    // The title takes two steps of 0.1 s to vanish, so at 0.21 s the cells leave just after it has
    // gone.
    UIHelp->SetTimeOut(
        [this, alive]
        {
            if (!alive.expired()) FlyCells();
        },
        0.21f);
    return true;
}

// Relies on PlayFlyThisScene having checked, in the same call, that the town screen is open and
// uiView->Parent exists. Pointers for copies that are not made stay null, and the later steps test
// for that.
void CommonGetRewardPanelPresenter::CreateBtns()
{
    GameMain::UGUI::TownMainUI* town = OpenTownView();
    Platform::SceneObject* parent = uiView->Parent->Object();
    Platform::TweenManager& tweens = parent->GetEngine().Tweens();
    _playBtn = _goldBtn = _balanceBtn = _topCopy = nullptr;
    if (_isHavePlay && town->PlayBtn != nullptr)
    {
        _playBtn = CopyOf(town->PlayBtn->Object(), parent);
        const Platform::Vector3 at = _playBtn->LocalPosition();
        // The Play copy ends where the original stands: with x at 300 it starts at 500 and slides
        // back to 300.
        _playBtn->SetLocalPosition({at.x + 200.0f, at.y, at.z});
        tweens.MoveLocalAxis(_playBtn, 0, at.x, 0.3f).SetEase(Platform::Ease::InOutBack);
    }
    if (town->MoveTop != nullptr)
    {
        _topCopy = CopyOf(town->MoveTop->Object(), parent);
        for (const char* hidden : {"_SettingBtn", "_TaskGoldBtn"})
            if (Platform::SceneObject* o = _topCopy->Find(hidden)) o->SetActive(false);
        // Both buttons are children of the bar's copy, so they move with it and need no slide of
        // their own.
        _goldBtn = _topCopy->Find("_GoldBtn");
        _balanceBtn = _topCopy->Find("_BalanceBtn");
        // Shows just the counters that this panel's rewards will land on.
        if (_goldBtn != nullptr) _goldBtn->SetActive(_isHaveGold);
        if (_balanceBtn != nullptr) _balanceBtn->SetActive(_isHaveBalance);
        const Platform::Vector3 at = _topCopy->LocalPosition();
        // Unlike the Play copy, the bar starts at the original's place and ends 200 below it: y
        // 1100 becomes 900.
        tweens.MoveLocalAxis(_topCopy, 1, at.y - 200.0f, 0.3f).SetEase(Platform::Ease::InOutBack);
    }
}

// Sends each surviving cell to its goal. Every branch of the loop must lead to exactly one
// CellLanded, otherwise the count would not reach zero and the panel would stay open.
void CommonGetRewardPanelPresenter::FlyCells()
{
    Platform::Engine& engine = uiView->UIObj->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    const auto target = [](Platform::SceneObject* copy, const char* path) -> Platform::SceneObject*
    { return copy != nullptr ? copy->Find(path) : nullptr; };
    Platform::SceneObject* lives = target(_balanceBtn, "_balanceIcon");
    Platform::SceneObject* play = target(_playBtn, "_Green");
    _count = 0;
    std::vector<Platform::SceneObject*> cells;
    for (Platform::SceneObjectId id : _list)
        if (Platform::SceneObject* cell = engine.Resolve(id)) cells.push_back(cell);
    // Set in full before a flight starts, because landings count it down. Cells that no longer
    // resolve are left out, and with none left the closing slide starts directly.
    _count = static_cast<int>(cells.size());
    if (_count == 0) return PlayCloseAnim();
    std::weak_ptr<bool> alive = m_Alive;
    for (Platform::SceneObject* cell : cells)
    {
        // Cells are told apart by object name here: 1001 shrinks away and is replaced by flying
        // coins, 2001 goes to the balance icon, and other names go to the Play copy.
        if (cell->Name() == "1001")
        {
            tweens.Scale(cell, 0.0f, 0.5f).SetEase(Platform::Ease::InOutBack);
            PlayCoinAnim(cell->Position());
            continue;
        }
        const bool isLives = cell->Name() == "2001";
        Platform::SceneObject* goal = isLives ? lives : play;
        if (goal == nullptr)
        {
            // No copy to land on: the cell lands where it is, so the panel still closes.
            UIHelp->SetTimeOut(
                [this, alive]
                {
                    if (!alive.expired()) CellLanded();
                },
                17.0f / 30.0f);
            continue;
        }
        const Platform::Vector3 to = goal->Position();
        // The move lasts 18/30 s while the landing below fires at 17/30 s, so the burst and the
        // button's pulse begin just as the cell arrives.
        tweens.Move(cell, to, 0.6f).SetEase(Platform::Ease::InBack);
        tweens.Scale(cell, 0.6f, 17.0f / 30.0f);
        // Used for its completion callback, which serves as the landing moment.
        tweens.Rotate(cell, {0, 0, 0}, 17.0f / 30.0f)
            .OnComplete(
                [this, alive, cell, to, isLives]
                {
                    if (alive.expired()) return;
                    Tailing(to, 1);
                    Platform::SceneObject* copy = isLives ? _balanceBtn : _playBtn;
                    if (copy != nullptr)
                        Pulse(copy,
                              isLives ? Platform::Vector3{0.9f, 0.9f, 1.0f} : Platform::Vector3{0.9f, 1.1f, 0.1f});
                    // Waits 2/30 s after the landing, until 19/30 s, so the cell vanishes after
                    // its move has ended.
                    cell->GetEngine().Tweens().Scale(cell, 0.0f, 0.01f).SetDelay(1.0f / 15.0f);
                    CellLanded();
                });
    }
}

// Takes 0.1 s to reach the given scale and 0.1 s to return to the scale the target had at the
// call, so it works for targets not resting at 1.
void CommonGetRewardPanelPresenter::Pulse(Platform::SceneObject* target, Platform::Vector3 to)
{
    Platform::TweenManager& tweens = target->GetEngine().Tweens();
    const Platform::Vector3 rest = target->LocalScale();
    Platform::Tween pulse = tweens.Sequence();
    pulse.Append(tweens.Scale(target, to, 0.1f));
    pulse.Append(tweens.Scale(target, rest, 0.1f));
}

// Stands for the landing of one coin cell. Five coins swell out of it, drop a little and fly to
// the coin icon, and the fifth does the payout and reports the cell as landed.
void CommonGetRewardPanelPresenter::PlayCoinAnim(Platform::Vector3 from)
{
    Platform::SceneObject* parent = uiView->Parent->Object();
    Platform::Engine& engine = parent->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    Platform::SceneObject* icon = _goldBtn != nullptr ? _goldBtn->Find("_AddBtn/_GoldIcon") : nullptr;
    // Without an icon the coins return to where they came from, so the chain still runs through to
    // the payout and the landing.
    const Platform::Vector3 to = icon != nullptr ? icon->Position() : from;
    std::weak_ptr<bool> alive = m_Alive;
    for (int i = 0; i < 5; ++i)
    {
        Platform::SceneObject* coin = engine.CreateObject("FlyCoinEffect", parent);
        coin->SetPosition(from);
        coin->SetLocalScale({0, 0, 0});
        const float fi = static_cast<float>(i);
        tweens.Scale(coin, 1.3f, 0.4f).SetEase(Platform::Ease::InOutSine).SetDelay(fi * 0.2f + 1.0f / 12.0f);
        // Read after SetPosition, as the drop of 30 left and 100 down is relative to the coin's
        // place in the parent's local units.
        const Platform::Vector3 start = coin->LocalPosition();
        // Coin i starts dropping at about 0.48 + 0.1 * i s, drops for 0.5 s and flies for 0.8 s.
        // The first lands near 1.78 s and the fifth near 2.18 s, so index 4 comes last.
        tweens.MoveLocal(coin, {start.x - 30.0f, start.y - 100.0f, start.z}, 0.5f)
            .SetEase(Platform::Ease::InOutSine)
            .SetDelay(fi * 0.1f + 0.4f + 1.0f / 12.0f)
            .OnComplete(
                [this, alive, coin, to, i]
                {
                    if (alive.expired()) return;
                    coin->GetEngine()
                        .Tweens()
                        .Move(coin, to, 0.8f)
                        .SetEase(Platform::Ease::InSine)
                        .OnComplete(
                            [this, alive, coin, to, i]
                            {
                                if (alive.expired()) return;
                                Tailing(to, 4);
                                // The coin outlives its landing by one second before it is
                                // destroyed.
                                coin->GetEngine().Destroy(coin, 1.0f);
                                // The first four coins just pulse the button; paying out on them
                                // would credit the coins before the last one has arrived.
                                if (i < 4)
                                {
                                    if (_goldBtn != nullptr) Pulse(_goldBtn, {0.9f, 0.9f, 1.0f});
                                    return;
                                }
                                // The last coin credits the pending coins and shows the total.
                                Commit();
                                // The total is fetched after Commit so that it can include the
                                // coins just credited. With the hook unfilled the copy keeps the
                                // text it was cloned with.
                                if (_goldBtn != nullptr && SEAM(Seams(), coins).Ready())
                                    if (auto* prefab = _goldBtn->GetComponent<GameMain::UGUI::GoldBtnPrefab>();
                                        prefab != nullptr && prefab->goldNum != nullptr)
                                    {
                                        bool autoSize = false;
                                        prefab->goldNum->SetText(CoinText(Seams().coins(), autoSize));
                                        if (auto* rich = dynamic_cast<Platform::RichText*>(prefab->goldNum))
                                            rich->SetEnableAutoSizing(autoSize);
                                    }
                                // One landing for the whole group of five, matching the single
                                // entry the coin cell has in _count.
                                CellLanded();
                            });
                });
    }
}

// With three cells the first two landings leave 2 and 1 and return; the third reaches 0 and starts
// the closing slide.
void CommonGetRewardPanelPresenter::CellLanded()
{
    if (--_count > 0) return;
    PlayCloseAnim();
}

// Slides the town copies out by the same 200 units they came in by, then closes the panel.
void CommonGetRewardPanelPresenter::PlayCloseAnim()
{
    std::weak_ptr<bool> alive = m_Alive;
    Platform::TweenManager& tweens = uiView->UIObj->GetEngine().Tweens();
    const auto slide = [&tweens](Platform::SceneObject* o, int axis, float by)
    {
        // A copy may not have been made, for example Play when the rewards held only coins.
        if (o == nullptr) return;
        const Platform::Vector3 at = o->LocalPosition();
        tweens.MoveLocalAxis(o, axis, (axis == 0 ? at.x : at.y) + by, 0.3f)
            .SetEase(Platform::Ease::InOutBack)
            .SetDelay(0.2f);
    };
    slide(_topCopy, 1, 200.0f);
    slide(_playBtn, 0, 200.0f);
    // Matches the slide: 0.2 s of delay plus 0.3 s of movement.
    UIHelp->SetTimeOut(
        [this, alive]
        {
            if (alive.expired()) return;
            // Cleared before Close, so code run by the close sees the flight as finished. If no
            // coin cell flew, the commit in OnClose is the one that calls resetGold.
            m_Flying = false;
            Close();
        },
        0.5f);
}
} // namespace Orvik
