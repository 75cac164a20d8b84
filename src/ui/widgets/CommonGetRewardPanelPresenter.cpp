/*
 * Fills and runs a reward panel: Init copies the request, wires the clicks, and spawns one
 * animated cell per reward. Clicks stay shut until a short timer sets _isCanClick, and ClickClaim
 * then either hands over to the town flight or closes the panel. ClickVideo runs an advert and
 * then a grant request, and a granted single reward gets the doubling effect. Commit pays out
 * through the hooks in g_Seams and is guarded by flags, so the flight, the claim and OnClose may
 * each call it. Delayed callbacks test a weak pointer to m_Alive before touching the presenter.
 */
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "frame/asset/AssetCaches.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UIDepth.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/WonMotion.h"

#include <algorithm>
#include <limits>

namespace Orvik
{
namespace
{
// The grid's cells grow to 1.5 times their cell while shown. More rows than fit between the
// title and the buttons shrink the whole grid, so the rewards never cover Claim.
void FitRewardRows(GameMain::UGUI::CommonGetRewardPanel& view, size_t count)
{
    // The three rectangles are measured against each other below, so a layout lacking one keeps
    // its authored size and scale.
    if (view.Content == nullptr || view.TitleParent == nullptr || view.Btns == nullptr) return;
    const auto* grid = view.Content->Object()->GetComponent<Platform::GridLayoutGroup>();
    const Platform::Vector2 cell = grid != nullptr ? grid->cellSize : Platform::Vector2{120.0f, 120.0f};
    const Platform::Vector2 gap = grid != nullptr ? grid->spacing : Platform::Vector2{60.0f, 60.0f};
    const float width = view.Content->SizeDelta().x;
    // One gap is added to the width because the last column has none after it: width 900 with 120
    // cells and 60 gaps gives 960 / 180, so 5 columns. The floor of one keeps the division below
    // valid on a very narrow content.
    const size_t columns = std::max<size_t>(1, static_cast<size_t>((width + gap.x) / (cell.x + gap.x)));
    // Rounds up: 11 rewards in 5 columns give 15 / 5 = 3 rows.
    const size_t rows = (count + columns - 1) / columns;
    // The grid's rows, every one inside the content (a grid taller than its rectangle would
    // run past its lower edge); half a cell more for the grown cells.
    const float needed = static_cast<float>(rows) * (cell.y + gap.y) - gap.y;
    // The content grows but does not shrink here. With 3 rows of 120 cells and 60 gaps, needed is
    // 3 * 180 - 60 = 480.
    if (needed > view.Content->SizeDelta().y) view.Content->SetSizeDelta({width, needed});
    // A cell at 1.5 times its size sticks out a quarter cell on either side, so the first and last
    // rows together add half a cell: 480 becomes 540.
    const float shown = needed + cell.y * 0.5f;
    const float centre = view.Content->AnchoredPosition().y;
    const float top = view.TitleParent->AnchoredPosition().y - view.TitleParent->SizeDelta().y / 2.0f;
    const float bottom = view.Btns->AnchoredPosition().y + view.Btns->SizeDelta().y / 2.0f;
    // The grid scales about its centre, so the nearer of title and buttons sets the limit on both
    // sides, hence the doubling. Anchored positions are taken as the middles of the rectangles.
    const float room = 2.0f * std::min(top - centre, centre - bottom);
    // A shown height of 540 in a room of 432 gives 0.8. A room of zero or less keeps scale 1,
    // since the quotient would flip or flatten the grid.
    const float scale = shown > room && room > 0.0f ? room / shown : 1.0f;
    view.Content->Object()->SetLocalScale({scale, scale, 1.0f});
}

// One table shared by every presenter of this class, not a copy per panel.
GetRewardSeams g_Seams;

// Accepts null, so callers can pass optional widgets of the layout directly.
void Show(Platform::Component* c, bool on)
{
    if (c != nullptr) c->Object()->SetActive(on);
}

// Falls back to the key itself when there is no localization component, so a label still gets some
// text.
std::string Localised(const std::string& key)
{
    Platform::LocalizationComponent* l = Framework::HasLocalization();
    return l ? l->GetString(key) : key;
}
} // namespace

// Replaces the whole table, so a hook left out of the new one becomes unfilled even if it was set
// before.
void CommonGetRewardPanelPresenter::SetSeams(GetRewardSeams seams)
{
    g_Seams = std::move(seams);
}

// The table has internal linkage here, so the town flight code reaches it through this reference.
const GetRewardSeams& CommonGetRewardPanelPresenter::Seams()
{
    return g_Seams;
}

// A view of another type leaves uiView null, which Init answers by closing.
void CommonGetRewardPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::CommonGetRewardPanel*>(view);
}

// Expects a GetRewardData in the any: the pointer form of any_cast gives null for an empty any or
// another type, and the panel then closes instead of throwing. The data is copied because the
// clicks and the close use it long after this call.
void CommonGetRewardPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    const auto* given = std::any_cast<GetRewardData>(&data);
    if (uiView == nullptr || given == nullptr)
    {
        Platform::Log::Error("CommonGetRewardPanel opened without GetRewardData");
        Close();
        return;
    }
    _isCanClick = false;
    isClickMask = false;
    _data = *given;
    StartWonMotion(uiView->UIObj);
    // Listeners, tweens and timers may fire after the presenter is gone. m_Alive is the sole
    // shared owner, so the weak pointer expires with the presenter, and testing it first keeps the
    // captured this from being used too late.
    std::weak_ptr<bool> alive = m_Alive;
    if (uiView->Claim != nullptr && uiView->Claim->ClickBtn != nullptr)
        uiView->Claim->ClickBtn->AddListener(
            [this, alive]
            {
                if (!alive.expired()) ClickClaim();
            });
    if (uiView->ClickBtn != nullptr)
        uiView->ClickBtn->AddListener(
            [this, alive]
            {
                if (!alive.expired()) ClickVideo();
            });
    // The backdrop takes the claim tap only in the layout without buttons; with buttons, a tap
    // beside them does nothing here.
    if (!_data.HasBtn && uiView->Mask != nullptr)
        uiView->Mask->AddListener(
            [this, alive]
            {
                if (alive.expired() || isClickMask || !_isCanClick) return;
                isClickMask = true; // before the claim: it may close the panel and end this presenter
                ClickClaim();
            });
    // Base for the sorting orders used later: cell effects sit at +1, the doubling badge at +3,
    // and bursts at +1, +3 or +4. It stays 0 if the panel has no UIDepth.
    if (const auto* depth = uiView->UIObj->GetComponent<UIDepth>()) _order = depth->order;
    if (uiView->DoubleImage != nullptr) uiView->DoubleImage->SetSortingOrder(_order + 3);
    auto* title = dynamic_cast<Platform::RichText*>(uiView->Title);
    if (uiView->Title != nullptr)
    {
        uiView->Title->SetText(Localised(_data.Title));
        ViewHelp::PlayTextAnimInit(title);
    }
    // The buttons and the tap-to-continue line exclude each other, both being driven by HasBtn.
    Show(uiView->Btns, _data.HasBtn);
    if (uiView->Claim != nullptr && uiView->Claim->TextInfo != nullptr)
        uiView->Claim->TextInfo->SetText(Localised("General.Botton.Claim"));
    if (uiView->TextInfo != nullptr) uiView->TextInfo->SetText(Localised("Lucky.Spin.Button_3"));
    Show(uiView->Video, _data.HaveVideo);
    Show(uiView->ExitText, !_data.HasBtn);
    if (!_data.HasBtn && uiView->ExitText != nullptr)
        uiView->ExitText->SetText(Localised("General.Tip.Tap_to_Continue"));

    Platform::Engine& engine = uiView->UIObj->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    // The title's text animation, prepared above, starts from the end of this fade, so it depends
    // on the mask having a sprite renderer.
    if (auto* backdrop = uiView->Mask ? uiView->Mask->Object()->GetComponent<Platform::SpriteRenderer>() : nullptr)
        tweens.Fade(backdrop, 0.8f, 1.0f / 6.0f)
            .OnComplete(
                [alive, title]
                {
                    if (!alive.expired()) ViewHelp::PlayTextAnim(title);
                });
    if (uiView->TitleParent != nullptr) uiView->TitleParent->Object()->SetLocalScale({1, 1, 1});
    // Buttons wait at zero scale for 1/6 s, start from half size, overshoot to 1.1 and settle at
    // 1.
    if (_data.HasBtn)
        for (Platform::Component* button :
             {static_cast<Platform::Component*>(uiView->Claim), static_cast<Platform::Component*>(uiView->Video)})
        {
            if (button == nullptr) continue;
            Platform::SceneObject* o = button->Object();
            o->SetLocalScale({0, 0, 0});
            tweens.Scale(o, 1.1f, 1.0f / 6.0f)
                .SetDelay(1.0f / 6.0f)
                .OnStart(
                    [o] {
                        o->SetLocalScale({0.5f, 0.5f, 0.5f});
                    })
                .OnComplete([o, &tweens] { tweens.Scale(o, 1.0f, 1.0f / 6.0f); });
        }
    // Opens the clicks once the entrance is over. With buttons that is 1/6 s of delay, 1/6 s of
    // growth and 1/6 s of settling, so 0.5 s; without them it is the 1/6 s of the backdrop fade.
    UIHelp->SetTimeOut(
        [this, alive]
        {
            if (!alive.expired()) _isCanClick = true;
        },
        _data.HasBtn ? 0.5f : 1.0f / 6.0f);

    Platform::SceneObject* content = uiView->Content ? uiView->Content->Object() : nullptr;
    Platform::SceneObject* cellTemplate = uiView->CommonGetRewardItem ? uiView->CommonGetRewardItem->Object() : nullptr;
    // Clicks and the timer are already set up, so a panel without cells can still be claimed and
    // closed; _list simply stays empty.
    if (content == nullptr || cellTemplate == nullptr) return;
    CommonEffectTool::RewardCellHelp help;
    help.GetTimeBySecondToHOrM = [](int64_t s) { return ViewHelp::GetTimeBySecondToHOrM(static_cast<int>(s)); };
    help.LoadSprite = [this](Platform::SpriteRenderer* image, const std::string& path)
    { UIHelp->LoadSprite(path, image, nullptr, true); };
    const bool single = _data.Rewards.size() == 1;
    // The layout's grid arranges the cells; a layout without one gets a grid of 120-unit cells.
    auto* grid = content->GetComponent<Platform::LayoutGroup>();
    if (grid == nullptr)
    {
        auto* made = content->AddComponent<Platform::GridLayoutGroup>();
        made->cellSize = {120.0f, 120.0f};
        made->spacing = {60.0f, 60.0f};
        made->childAlignment = Platform::TextAnchor::MiddleCenter;
        grid = made;
    }
    // A single cell is placed and moved by hand below, and an active layout would compete with its
    // path for the position.
    grid->SetEnabled(!single);
    // Runs after the grid has been found or made, because the fit reads its cell size and spacing.
    if (!single) FitRewardRows(*uiView, _data.Rewards.size());
    for (const SingleArrayItemInfoRef& reward : _data.Rewards)
    {
        Platform::SceneObject* cell = engine.Instantiate(*cellTemplate, content);
        cell->SetActive(true);
        if (Platform::SceneObject* holder = cell->FindDeep("_Effect"))
        {
            auto* depth = holder->GetOrAddComponent<UIDepth>();
            depth->isUI = false;
            depth->order = _order + 1;
        }
        CommonEffectTool::SetRewardItemUI(cell, reward, help);
        // These flags tell CreateBtns which town copies are wanted: 2001 needs the balance button,
        // 1001 the gold button, and every other id the Play button.
        if (reward.itemId == 2001)
            _isHaveBalance = true;
        else if (reward.itemId == 1001)
            _isHaveGold = true;
        else
            _isHavePlay = true;
        // Ids are kept rather than pointers, so later steps resolve them and can skip a cell that
        // no longer exists.
        _list.push_back(cell->Id());
        if (single)
        {
            // Size is measured against a 120-unit cell: 60 starts the cell at half scale, and 0
            // lets it grow from nothing.
            const float s = static_cast<float>(_data.Size) / 120.0f;
            cell->SetPosition(_data.StartPos);
            cell->SetLocalScale({s, s, s});
            const Platform::Vector3 start = _data.StartPos, end = _data.EndPos;
            // The waypoint lies halfway across but only a third of the way up, which bends the
            // path. From (0, 0) to (2, 3) it is (1, 1). The path stops at y 2.5, then the cell
            // rises to 3.15 and settles at 3.
            const Platform::Vector3 middle{(start.x + end.x) / 2.0f, start.y + (end.y - start.y) / 3.0f, 0.0f};
            tweens
                .Path(cell, {middle, {end.x, end.y - 0.5f, end.z}}, 0.5f, Platform::TweenManager::PathType::CatmullRom)
                .SetEase(Platform::Ease::InOutSine)
                .OnComplete(
                    [cell, end, &tweens]
                    {
                        tweens.Move(cell, {end.x, end.y + 0.15f, end.z}, 1.0f / 6.0f)
                            .SetEase(Platform::Ease::InOutSine)
                            .OnComplete([cell, end, &tweens]
                                        { tweens.Move(cell, end, 1.0f / 3.0f).SetEase(Platform::Ease::InOutSine); });
                        tweens.Scale(cell, 1.5f, 1.0f / 6.0f).SetEase(Platform::Ease::InOutSine);
                    });
            // Growth to 1.425 spans the path, and the follow-up tween above takes it to 1.5, the
            // same resting scale as in the grid.
            tweens.Scale(cell, 1.425f, 0.5f).SetEase(Platform::Ease::InOutSine);
        }
        else
        {
            cell->SetLocalScale({0, 0, 0});
            tweens.Scale(cell, 1.5f, 1.0f / 3.0f)
                .SetEase(Platform::Ease::OutBack)
                .SetDelay(1.0f / 6.0f)
                .OnStart(
                    [cell] {
                        cell->SetLocalScale({0.5f, 0.5f, 0.5f});
                    });
        }
    }
}

// Does nothing until the entrance timer has opened the clicks. When the flight starts, closing is
// left to PlayCloseAnim; otherwise the panel closes before this returns.
void CommonGetRewardPanelPresenter::ClickClaim()
{
    if (!_isCanClick) return;
    _isCanClick = false; // one claim per panel
    if (_data.ClickClaimAction) _data.ClickClaimAction();
    Show(uiView ? uiView->Btns : nullptr, false);
    // The flight needs the town screen's copies; without an open town screen the rewards
    // are committed here and the panel closes at once rather than waiting for landings
    // that never come.
    if (_data.IsFly && PlayFlyThisScene()) return;
    // OnClose commits as well; m_Committed turns that second call into a no-op.
    if (_data.IsFly) Commit();
    Close();
}

// Two answers are needed for a reward: the advert must be watched, then the grant request must
// succeed. Both arrive by callback, possibly after the panel is gone, hence the checks on alive.
void CommonGetRewardPanelPresenter::ClickVideo()
{
    if (!_isCanClick) return;
    if (_data.ClickVideoAction) _data.ClickVideoAction();
    std::weak_ptr<bool> alive = m_Alive;
    // Watching the advert does not double anything yet. With requestAdvertReward unfilled, the
    // result counts as refused.
    auto rewarded = [this, alive]
    {
        if (alive.expired()) return;
        SEAM(g_Seams, requestAdvertReward)
            .OrElse([this] { PlayVideoCallBack(false); }, _data.AdScene,
                    [this, alive](bool success)
                    {
                        if (!alive.expired()) PlayVideoCallBack(success);
                    });
    };
    // No advert could be shown: the player gets a tip, the video button goes away and the owner
    // hears false, while the claim button stays usable.
    auto failed = [this, alive]
    {
        if (alive.expired()) return;
        ErrorCodeDesc::Instance().ShowTip("Ad.NoAds");
        Show(uiView ? uiView->Video : nullptr, false);
        if (_data.PlayVideoAction) _data.PlayVideoAction(false);
    };
    // failed goes in as a copy: the call's arguments are made before it knows the slot is empty,
    // and the fallback still needs it.
    SEAM(g_Seams, showRewardVideoAd).OrElse([&failed] { failed(); }, _data.AdScene, std::move(rewarded), failed);
}

// The video button disappears on success and failure alike, so the offer is not repeated. With
// several cells a success is only reported to PlayVideoAction, because the badge animation is laid
// out for one cell.
void CommonGetRewardPanelPresenter::PlayVideoCallBack(bool success)
{
    Show(uiView ? uiView->Video : nullptr, false);
    if (_data.PlayVideoAction) _data.PlayVideoAction(success);
    if (!success || _list.size() != 1) return;
    // Holds back a claim while the count is being doubled; the end of the pulse in
    // PlayDoubleEffect opens it again.
    _isCanClick = false;
    PlayDoubleEffect();
}

// The cached particle is looked up purely as a condition: without it no burst is made.
void CommonGetRewardPanelPresenter::Tailing(const Platform::Vector3& world, int above)
{
    if (uiView == nullptr ||
        GameObjectCacheManager::Instance().GetParticle("Effect_TurnPlate_Btn/Effect_TurnPlate_Btn") == nullptr)
        return;
    Platform::SceneObject* parent = uiView->Parent != nullptr ? uiView->Parent->Object() : uiView->UIObj;
    Platform::SceneObject* effect = parent->GetEngine().CreateObject("Effect_TurnPlate_Btn", parent);
    effect->AddComponent<Platform::ParticleSystem>();
    auto* depth = effect->AddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = _order + above;
    effect->SetPosition(world);
    // Its parts are in image pixels, a canvas unit each: a part of its own size stays round the
    // count it lands on.
    const float scale = static_cast<float>(TailingSize) / 100.0f;
    // TailingSize is a percentage, so 18 becomes a scale of 0.18.
    effect->SetLocalScale({scale, scale, scale});
    effect->SetLayerRecursively(Platform::Layers::NameToLayer("Window"));
}

// Changes the labels only; _data.Rewards keeps the amount it was opened with. Needs a non-empty
// _list, which PlayVideoCallBack ensures by requiring exactly one cell.
void CommonGetRewardPanelPresenter::RewriteDoubledCount()
{
    Platform::Engine& engine = uiView->UIObj->GetEngine();
    Platform::SceneObject* cell = engine.Resolve(_list.front());
    if (cell == nullptr || _data.Rewards.empty()) return;
    const SingleArrayItemInfoRef& reward = _data.Rewards.front();
    auto label = [cell](const char* path) -> Platform::TextLabel*
    {
        Platform::SceneObject* o = cell->Find(path);
        return o != nullptr ? o->GetComponent<Platform::TextLabel>() : nullptr;
    };
    Platform::TextLabel* num = label("_UI/_Num");
    // A positive second marks a timed reward, whose duration is shown instead of a count. Doubling
    // is done in 64 bits and capped for the int parameter: 1,500,000,000 s would be 3,000,000,000
    // and is cut to 2,147,483,647. An untimed reward with num 5 reads X10.
    if (reward.second > 0)
    {
        const std::string twice = ViewHelp::GetTimeBySecondToHOrM(static_cast<int>(
            std::min<int64_t>(static_cast<int64_t>(reward.second) * 2, std::numeric_limits<int32_t>::max())));
        if (num != nullptr) num->SetText(twice);
        if (Platform::TextLabel* time = label("_UI/_Limit/_Time")) time->SetText(twice);
    }
    else if (num != nullptr)
        num->SetText("X" + std::to_string(static_cast<int64_t>(reward.num) * 2));
}

// Runs two sequences side by side: flight moves the badge from beside the cell onto its count, and
// pulse makes the cell react. The count is rewritten from within the flight, and the claim is
// reopened by the pulse.
void CommonGetRewardPanelPresenter::PlayDoubleEffect()
{
    if (uiView == nullptr || uiView->DoubleImage == nullptr) return RewriteDoubledCount(), void(_isCanClick = true);
    Platform::Engine& engine = uiView->UIObj->GetEngine();
    Platform::TweenManager& tweens = engine.Tweens();
    Platform::SceneObject* cell = engine.Resolve(_list.front());
    Platform::SceneObject* badge = uiView->DoubleImage->Object();
    if (cell == nullptr) return;
    Platform::SceneObject* numObject = cell->Find("_UI/_Num");
    // Taken once, up front, as the common goal of the badge's path and the burst; a cell without a
    // count label offers its own position.
    const Platform::Vector3 numPos = numObject != nullptr ? numObject->Position() : cell->Position();
    badge->SetActive(true);
    badge->SetPosition({_data.EndPos.x + 2.0f, _data.EndPos.y, _data.EndPos.z});
    // Read after the badge has been placed 2 units to the right of EndPos, since the path's first
    // waypoint is relative to it.
    const Platform::Vector3 from = badge->Position();
    std::weak_ptr<bool> alive = m_Alive;

    Platform::Tween flight = tweens.Sequence();
    flight.Append(tweens.Scale(badge, {1.05f, 0.83f, badge->LocalScale().z}, 2.0f / 15.0f));
    // This rotation acts as the clock of the effect: its start schedules the burst for 34/45 s
    // later, and its end at 8/9 s of sequence time hides the badge and swaps the number.
    flight.Join(tweens.Rotate(cell, {0, 0, 0}, 8.0f / 9.0f)
                    .OnStart(
                        [this, alive, numPos]
                        {
                            if (alive.expired()) return;
                            UIHelp->SetTimeOut(
                                [this, alive, numPos]
                                {
                                    if (!alive.expired()) Tailing(numPos, 3);
                                },
                                34.0f / 45.0f);
                        })
                    .OnComplete(
                        [this, alive, badge]
                        {
                            if (alive.expired()) return;
                            badge->SetActive(false);
                            RewriteDoubledCount();
                        }));
    flight.Join(tweens.Fade(uiView->DoubleImage, 1.0f, 2.0f / 9.0f));
    // The 2/3 s delay leaves the badge standing beside the cell first; it then rises by 0.5 before
    // dropping onto the count.
    flight.Join(
        tweens.Path(badge, {{from.x - 0.05f, from.y + 0.5f, from.z}, numPos}, 16.0f / 45.0f).SetDelay(2.0f / 3.0f));
    flight.SetEase(Platform::Ease::InOutSine);
    flight.Append(tweens.Scale(badge, {0.78f, 1.1f, badge->LocalScale().z}, 2.0f / 15.0f));
    flight.Append(tweens.Scale(badge, 1.0f, 2.0f / 15.0f));

    // Waits 38/45 s, squashes the cell for 4/45 s and returns it to its resting 1.5. With the last
    // two steps of 3/45 s the claim reopens after 48/45 s, about 1.07 s.
    Platform::Tween pulse = tweens.Sequence();
    pulse.AppendInterval(38.0f / 45.0f);
    pulse.Append(tweens.Scale(cell, {1.65f, 1.35f, cell->LocalScale().z}, 4.0f / 45.0f));
    pulse.Append(tweens.Scale(cell, 1.5f, 1.0f / 15.0f));
    pulse.Append(tweens.Scale(cell, 1.5f, 1.0f / 15.0f));
    pulse.OnComplete(
        [this, alive]
        {
            if (!alive.expired()) _isCanClick = true;
        });
}

// Pays out at most once per presenter. Buffs have a flag of their own because the flight commits
// them at its start, long before the coins. m_Committed is set before the hooks run, so a call
// made from inside them returns at once.
void CommonGetRewardPanelPresenter::Commit()
{
    if (m_Committed) return;
    m_Committed = true;
    if (!m_BuffsCommitted) SEAM(g_Seams, clearTemp)();
    m_BuffsCommitted = true;
    SEAM(g_Seams, resetGold)();
}

void CommonGetRewardPanelPresenter::OnClose()
{
    *m_Alive = false;
    PresenterBase::OnClose();
    // Pending coins and buffs are never left behind by an early close.
    Commit();
    if (_data.CloseAction)
    {
        // Moved out and cleared before the call, so a nested close finds nothing to run. The local
        // copy also keeps the callable valid should it end this presenter, and no member is
        // touched afterwards.
        auto run = std::move(_data.CloseAction);
        _data.CloseAction = nullptr;
        run();
    }
}
} // namespace Orvik
