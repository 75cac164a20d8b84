// The team window's look: the chosen tab of each bar, the shine over a locked tab, the pop-in
// of its overlay panels and the layout of tall screens. The stand-in animator keeps states but
// moves nothing, so the end pose of a tab's state is tweened on the frame clock beside it.
#include "config/ErrorCodeDesc.h"
#include "frame/util/AllScreenUtil.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "team/ui/TeamMainPanelPresenter.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIViews.h"
#include "ui/nav/ToggleGroupEx.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Orvik::GameMain::UGUI
{
namespace
{
using Platform::SceneObject;
using Platform::SceneObjectId;

// Counted from the rest position at the local origin, so a chosen icon sits 2 to the right and 25
// up. The still first tab is set to it and the animated choice tweens to it.
constexpr Platform::Vector3 RaisedIcon{2.0f, 25.0f, 0.0f}; // the chosen tab's icon

// The presenter keeps ids between frames and looks each object up at the moment of use. The result
// is null without an engine or for the empty id, so callers test it.
SceneObject* Resolve(SceneObjectId id)
{
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && id != SceneObjectId{} ? engine->Resolve(id) : nullptr;
}

// A widget the view lacks becomes the empty id, which Resolve turns into null, so only that one
// element drops out of the animation.
template <class T> SceneObjectId IdOf(T* widget)
{
    return widget != nullptr ? widget->Object()->Id() : SceneObjectId{};
}

Platform::Animator* AnimatorOf(SceneObjectId id)
{
    SceneObject* node = Resolve(id);
    return node != nullptr ? node->GetComponent<Platform::Animator>() : nullptr;
}

void SetScale(SceneObject* node, float scale)
{
    if (node != nullptr) node->SetLocalScale({scale, scale, scale});
}

// Plays the state from its start and returns its length (0 without a node).
float PlayFromStart(SceneObject* node, const char* state)
{
    if (node == nullptr) return 0.0f;
    auto* animator = node->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != TeamMainPanelPresenter::TabController)
        animator->SetController(TeamMainPanelPresenter::TabController);
    // InitTabAnim and StopAnimator leave animators disabled, so this one is switched on before it
    // plays.
    animator->SetEnabled(true);
    animator->Play(state, 0, 0.0f);
    // Read after Play, because the length belongs to the state just started; PlayBarTabAnim uses
    // it as the tween's duration.
    return animator->CurrentState().length;
}

// Stops both movers of a tab element, its animator and the tweens on its id. A tween left running
// would move the element again after the caller has set its rest pose.
void StopAnimator(SceneObjectId id)
{
    if (Platform::Animator* animator = AnimatorOf(id)) animator->SetEnabled(false);
    if (SceneObject* node = Resolve(id)) node->GetEngine().Tweens().Kill(id);
}

// ScreenPixels, when set, goes before the engine's size; without an engine the default size stands
// in.
Platform::Vector2Int Screen()
{
    if (TeamMainPanelPresenter::ScreenPixels) return TeamMainPanelPresenter::ScreenPixels();
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr
               ? engine->ScreenSize()
               : Platform::Vector2Int{AllScreenUtil::DefaultScreenWidth, AllScreenUtil::DefaultScreenHeight};
}

bool TallScreen()
{
    const Platform::Vector2Int s = Screen();
    return AllScreenUtil::NeedAllScreen(s.x, s.y);
}

// The top inset on tall screens, in interface units; 0 elsewhere.
float TopInset()
{
    const Platform::Vector2Int s = Screen();
    return TallScreen() ? AllScreenUtil::GetNewUIOffset(s.x, s.y, static_cast<float>(s.y)) : 0.0f;
}
} // namespace

// Collects the ids of one bar's widgets and puts its tabs at rest. The animator array holds the
// icons at 0 to 3 and the matching titles at 4 to 7; backgrounds and buttons use the tab's own
// index. Bar 0 is the bar without a team, bar 1 the one with a team.
void TeamMainPanelPresenter::InitTabAnim(int bar)
{
    if (uiView == nullptr) return;
    TeamMainPanel& v = *uiView;
    auto& animators = bar == 0 ? _tabAnimator : _tabAnimator1;
    auto& bgs = bar == 0 ? _tabBgs : _tabBgs1;
    auto& buttons = bar == 0 ? _showBg : _showBg1;
    if (bar == 0)
    {
        animators = {IdOf(v.JoinIcon),  IdOf(v.RoleIcon),  IdOf(v.DramaIcon),  IdOf(v.PhotoIcon),
                     IdOf(v.JoinTitle), IdOf(v.RoleTitle), IdOf(v.DramaTitle), IdOf(v.PhotoTitle)};
        bgs = {IdOf(v.JoinBg), IdOf(v.RoleBg), IdOf(v.DramaBg), IdOf(v.PhotoBg)};
        buttons = {IdOf(v.JoinBtn), IdOf(v.RoleBtn), IdOf(v.DramaBtn), IdOf(v.PhotoBtn)};
    }
    else
    {
        animators = {IdOf(v.ChatIcon),  IdOf(v.InfoIcon),  IdOf(v.Drama1Icon),  IdOf(v.Photo1Icon),
                     IdOf(v.ChatTitle), IdOf(v.InfoTitle), IdOf(v.Drama1Title), IdOf(v.Photo1Title)};
        bgs = {IdOf(v.ChatBg), IdOf(v.InfoBg), IdOf(v.Drama1Bg), IdOf(v.Photo1Bg)};
        buttons = {IdOf(v.ChatBtn), IdOf(v.InfoBtn), IdOf(v.Drama1Btn), IdOf(v.Photo1Btn)};
    }
    for (SceneObjectId id : animators)
        if (SceneObject* node = Resolve(id))
        {
            auto* animator = node->GetOrAddComponent<Platform::Animator>();
            if (animator->Controller() != TabController) animator->SetController(TabController);
            animator->SetEnabled(false);
        }
    // Until a tab is chosen every tab rests: icon down, no title.
    for (int j = 0; j < 4; ++j)
    {
        // Index j is the icon and j + 4 its title: on bar 0, j = 1 takes RoleIcon from entry 1 and
        // RoleTitle from entry 5.
        if (SceneObject* icon = Resolve(animators[static_cast<size_t>(j)])) icon->SetLocalPosition({0, 0, 0});
        SetScale(Resolve(animators[static_cast<size_t>(j + 4)]), 0.0f);
    }
}

void TeamMainPanelPresenter::PlayTabAnim(int i)
{
    PlayBarTabAnim(0, i);
}

void TeamMainPanelPresenter::PlayTabAnim1(int i)
{
    PlayBarTabAnim(1, i);
}

// Gives the whole bar its look for tab i: the chosen tab is animated and the other three are set
// to rest, so the tab chosen before need not be known. While _isFirst is set, tab 0 is put in its
// chosen pose without any movement instead.
void TeamMainPanelPresenter::PlayBarTabAnim(int bar, int i)
{
    auto& animators = bar == 0 ? _tabAnimator : _tabAnimator1;
    // An empty first id means the bar's widgets have not been collected yet.
    if (animators[0] == SceneObjectId{}) InitTabAnim(bar);
    const auto& bgs = bar == 0 ? _tabBgs : _tabBgs1;
    const auto& buttons = bar == 0 ? _showBg : _showBg1;
    const auto buttonSprite = [this](SceneObjectId id, const char* sprite)
    {
        SceneObject* node = Resolve(id);
        auto* image = node != nullptr ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
        if (image == nullptr) return;
        if (UIHelp)
            UIHelp->LoadSprite(sprite, image, {}, false);
        else
            image->SetSprite(sprite);
    };
    if (_isFirst)
    {
        // The window opens on a still first tab.
        StopAnimator(animators[0]);
        StopAnimator(animators[4]);
        if (SceneObject* icon = Resolve(animators[0])) icon->SetLocalPosition(RaisedIcon);
        SetScale(Resolve(animators[4]), 1.0f);
        // The same 1.2 the animated path uses, so the still opening and a later choice leave the
        // tab looking alike.
        SetScale(Resolve(bgs[0]), 1.2f);
        buttonSprite(buttons[0], SelectTab);
        // Cleared so that the next choice moves; CreateTeamSuccessHandle sets it again before it
        // brings up the team's bar.
        _isFirst = false;
        return;
    }
    for (int j = 0; j < 4; ++j)
    {
        const SceneObjectId iconId = animators[static_cast<size_t>(j)];
        const SceneObjectId titleId = animators[static_cast<size_t>(j + 4)];
        SceneObject* icon = Resolve(iconId);
        SceneObject* title = Resolve(titleId);
        if (j == i)
        {
            const float iconLength = PlayFromStart(icon, "Ani_TaskIcon");
            const float titleLength = PlayFromStart(title, "Ani_TaskTitle");
            // The states' end poses: the icon rises and the title grows in.
            if (icon != nullptr)
            {
                // The old tween goes first, or it would pull against the new one. The start pose
                // is then set by hand, as MoveLocal is given only the end.
                icon->GetEngine().Tweens().Kill(iconId);
                icon->SetLocalPosition({0, 0, 0});
                icon->GetEngine().Tweens().MoveLocal(icon, RaisedIcon, iconLength).SetEase(Platform::Ease::OutBack);
            }
            if (title != nullptr)
            {
                title->GetEngine().Tweens().Kill(titleId);
                SetScale(title, 0.0f);
                title->GetEngine().Tweens().Scale(title, 1.0f, titleLength).SetEase(Platform::Ease::OutBack);
            }
            SetScale(Resolve(bgs[static_cast<size_t>(j)]), 1.2f);
            buttonSprite(buttons[static_cast<size_t>(j)], SelectTab);
            continue;
        }
        // Stopped before the pose is set, or the unfinished rise of the tab just left would lift
        // its icon again.
        StopAnimator(iconId);
        StopAnimator(titleId);
        if (icon != nullptr)
        {
            icon->SetLocalPosition({0, 0, 0});
            SetScale(icon, 1.0f);
        }
        SetScale(title, 0.0f);
        SetScale(Resolve(bgs[static_cast<size_t>(j)]), 1.0f);
        buttonSprite(buttons[static_cast<size_t>(j)], NoSelectTab);
    }
}

// Plays the shine once on track 0. LockedTab hangs its end handler on the same track, so the two
// must keep the same number.
void TeamMainPanelPresenter::PlayLockAni(Platform::SkeletonAnimation* skeleton)
{
    if (skeleton == nullptr) return;
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "saoguang", false);
    skeleton->SetTimeScale(1.0f);
}

// Answers the choice of a tab that has no page. On either bar idx 2 takes the first lock and any
// other index the second, so bar 1 with idx 3 shines over Lock4.
void TeamMainPanelPresenter::LockedTab(int bar, int idx)
{
    Platform::SpriteRenderer* lock = nullptr;
    if (uiView != nullptr)
    {
        if (bar == 0) lock = idx == 2 ? uiView->Lock1 : uiView->Lock2;
        if (bar == 1) lock = idx == 2 ? uiView->Lock3 : uiView->Lock4;
    }
    // The shine is a skeleton over the lock's picture.
    if (lock != nullptr)
        if (SceneObject* spine = lock->Object()->FindDeep("LockSpine"))
        {
            auto* skeleton = spine->GetOrAddComponent<Platform::SkeletonAnimation>();
            if (skeleton->DataAsset() != LockSkeleton) skeleton->SetDataAsset(LockSkeleton);
            skeleton->SetEnabled(true);
            PlayLockAni(skeleton);
            // The shine shows only while it plays.
            if (Platform::TrackEntry* entry = skeleton->GetCurrent(0))
                entry->Complete = [id = spine->Id()](Platform::TrackEntry&)
                {
                    // The handler keeps an id and resolves it when the shine ends, since the lock
                    // may be gone by then.
                    if (SceneObject* node = Resolve(id))
                        if (auto* shine = node->GetComponent<Platform::SkeletonAnimation>()) shine->SetEnabled(false);
                };
        }
    ErrorCodeDesc::Instance().ShowTip("Team.Pop_1");
    _tabIndex = idx;
}

// Scales the panel's first child in three linear steps of 0.033, 0.167 and 0.067: from 1.01 up to
// 1.02, down to 0.99 and back to 1. The panel's own scale stays as PlaceOverlay set it, and a
// panel without children gets no effect.
void TeamMainPanelPresenter::PlayOpenAnim(SceneObject* panel)
{
    if (panel == nullptr || panel->ChildCount() == 0) return;
    SceneObject* art = panel->Child(0);
    const SceneObjectId id = art->Id();
    Platform::TweenManager& tweens = art->GetEngine().Tweens();
    tweens.Kill(id); // a second pop-in starts over
    art->SetLocalScale({1.01f, 1.01f, 0.0f});
    Platform::Tween sequence = tweens.Sequence();
    sequence.Append(tweens.Scale(art, {1.02f, 1.02f, 0.0f}, 0.033333335f).SetEase(Platform::Ease::Linear));
    sequence.Append(tweens.Scale(art, {0.99f, 0.99f, 0.0f}, 0.16666667f).SetEase(Platform::Ease::Linear));
    sequence.Append(tweens.Scale(art, {1.0f, 1.0f, 1.0f}, 0.06666667f).SetEase(Platform::Ease::Linear));
    // Ties the sequence to the art's id, by which the Kill above finds it at the next pop-in.
    sequence.SetTarget(id);
}

// Moves three containers down on tall screens; a GetUIOffset of 54 gives a shift of -32. The shift
// is added to the present position, so a second call on the same view would move them twice.
void TeamMainPanelPresenter::ResizeTopUI()
{
    if (uiView == nullptr || !TallScreen()) return;
    const float shift = AllScreenUtil::GetUIOffset(Screen().x) / -1.6875f;
    SceneObject* root = uiView->GetObject();
    for (SceneObject* node : {FindChildByName(root, "PanelContent"), FindChildByName(root, "_ClubInfoUIPoint"),
                              FindChildByName(root, "_NoNetWorkPoint")})
        if (auto* rect = node != nullptr ? node->GetComponent<Platform::RectTransform>() : nullptr)
        {
            const Platform::Vector2 p = rect->AnchoredPosition();
            rect->SetAnchoredPosition({p.x, p.y + shift});
        }
}

// Stretches the panel over its parent, less the inset. With an offset of 54 and an inset of 40,
// shift is 32, the height shrinks by 40 and y becomes 32 - 20 = 12. For a centred pivot the bottom
// edge then lies 32 above the parent's, which makes up for the parent's move down.
void TeamMainPanelPresenter::PlaceTabPanel(SceneObject* panel) const
{
    auto* rect = panel != nullptr ? panel->GetComponent<Platform::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Tall screens: the content area moved down (ResizeTopUI); the panel loses the top inset
    // and its bottom edge stays on the bar.
    const float inset = TopInset();
    // The amount of ResizeTopUI with its sign turned; the divisor has to change in both places
    // together.
    const float shift = TallScreen() ? AllScreenUtil::GetUIOffset(Screen().x) / 1.6875f : 0.0f;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, -inset});
    rect->SetAnchoredPosition({0, shift - inset / 2.0f});
}

float TeamMainPanelPresenter::OverlayHeight()
{
    const Platform::Vector2Int s = Screen();
    return AllScreenUtil::GetUIHeight(s.x, s.y) - TopInset();
}

// A slot numbers the pages of both bars as bar * 2 + tab: 0 join, 1 create, 2 chat, 3 team
// details. Slot 3 is thus page 1 of bar 1. A slot outside 0 to 3 or a bar not set up gives null.
Platform::SceneObject* TeamMainPanelPresenter::PanelOf(int slot) const
{
    ToggleGroupEx* tabs = slot >= 0 && slot < 4 ? Bar(slot / 2) : nullptr;
    return tabs != nullptr ? tabs->Page(slot % 2) : nullptr;
}

// Moves the pages of a bar when idx is chosen, with _tabIndex still naming the tab before. From 0
// to 1 the old page leaves to the left and the new one enters from the right; the way back is the
// mirror image. At -1 there is no tab before, and tab 0 enters alone from the right.
void TeamMainPanelPresenter::SlideBetween(int bar, int idx)
{
    const int chosen = bar * 2 + idx, other = bar * 2 + (1 - idx);
    if (_tabIndex == idx) return;
    if (idx == 0)
    {
        if (_tabIndex == -1)
            SlideTab(chosen, "An_RToL");
        else if (SceneObject* left = PanelOf(other))
        {
            // The page being left has to be active to be seen sliding out; PlayMoveBg hides it at
            // the end.
            left->SetActive(true);
            PlayMoveBg(left, "An_LToR");
            SlideTab(chosen, "An_LToR0");
        }
        return;
    }
    if (SceneObject* left = PanelOf(other))
    {
        left->SetActive(true);
        PlayMoveBg(left, "An_RToL0");
        SlideTab(chosen, "An_RToL");
    }
}

void TeamMainPanelPresenter::SlideTab(int slot, const char* state)
{
    if (SceneObject* panel = PanelOf(slot)) PlayMoveBg(panel, state);
}

// Plays a state on the page's _MoveBg and slides it along x with a tween of the state's length,
// keeping y. A state that is not in the table plays on the animator alone, without a slide or a
// hiding at the end.
void TeamMainPanelPresenter::PlayMoveBg(SceneObject* panel, const char* state)
{
    struct Pose
    {
        std::string_view state;
        float from, to;
    };
    // Entering states end in place; leaving ones end a window's width away.
    static constexpr Pose Poses[] = {
        {"An_RToL", 640.0f, 0.0f}, {"An_RToL0", 0.0f, -640.0f}, {"An_LToR", 0.0f, 640.0f}, {"An_LToR0", -640.0f, 0.0f}};
    SceneObject* moveBg = panel != nullptr ? panel->FindDeep("_MoveBg") : nullptr;
    if (moveBg == nullptr) return;
    auto* animator = moveBg->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != MoveBgController) animator->SetController(MoveBgController);
    animator->SetEnabled(true);
    animator->Play(state, 0, 0.0f);
    auto* rect = moveBg->GetComponent<Platform::RectTransform>();
    const auto pose =
        std::find_if(std::begin(Poses), std::end(Poses), [state](const Pose& p) { return p.state == state; });
    if (rect == nullptr || pose == std::end(Poses)) return;
    const SceneObjectId id = moveBg->Id(), panelId = panel->Id();
    Platform::TweenManager& tweens = moveBg->GetEngine().Tweens();
    tweens.Kill(id); // a slide under way gives way to the new one
    const float y = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({pose->from, y});
    // A state leaves when it ends away from 0, which holds for An_RToL0 and An_LToR.
    const bool leaves = pose->to != 0.0f;
    const auto place = [id](float x)
    {
        if (SceneObject* node = Resolve(id))
            if (auto* r = node->GetComponent<Platform::RectTransform>())
                r->SetAnchoredPosition({x, r->AnchoredPosition().y});
    };
    // Leaving pages speed up and entering ones slow down. The tween runs on a bare number, so
    // SetTarget gives it the id that the Kill above looks for.
    tweens.Float(pose->from, pose->to, animator->CurrentState().length, place)
        .SetEase(leaves ? Platform::Ease::InQuad : Platform::Ease::OutQuad)
        .SetTarget(id)
        .OnComplete(
            [leaves, panelId, place]
            {
                if (!leaves) return;
                // Out of sight: hidden, and back in place for its next showing.
                place(0.0f);
                if (SceneObject* left = Resolve(panelId)) left->SetActive(false);
            });
}

// Sets values that are local to the parent, so callers parent the panel first. A full-height
// overlay becomes 640 wide and OverlayHeight() high; any other keeps its own size.
void TeamMainPanelPresenter::PlaceOverlay(SceneObject* panel, bool fullHeight)
{
    if (panel == nullptr) return;
    if (auto* rect = panel->GetComponent<Platform::RectTransform>())
    {
        if (fullHeight) rect->SetSizeDelta({640.0f, OverlayHeight()});
        rect->SetAnchoredPosition({0, 0});
    }
    panel->SetLocalScale(Platform::Vector3::One());
    panel->SetLocalRotation(Platform::Quaternion::Identity());
}
} // namespace Orvik::GameMain::UGUI
