/*
 * Builds and animates a 3x3 box skeleton that holds up to six butterfly skeletons, each with its
 * own shadow as a child. The constructor places one butterfly for each hit left. A hit takes the
 * front butterfly out, flies it to the goal counter and plays the hit clip on the others; the last
 * hit destroys the box and leaves a burst. Objects are kept as ids, and stale ones are pruned
 * before the click, idle, hit and refresh code walks the list. A refresh recolours the butterflies
 * that blood still covers and destroys the surplus.
 */
#include "match/view/blockers/BlockerButterflyLightBoxView.h"

#include "config/ConstantLevel.h"
#include "match/model/BoardContext.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <memory>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Platform::SceneObject;

namespace
{
BlockerLook LightBoxLook()
{
    BlockerLook look;
    look.folder = "ButterflyLightBox";
    look.stem = "butterflylightbox";
    look.sprite = false;
    look.cells = 3;
    look.order = 189;
    return look;
}

// Where one butterfly rests in the box's local space, with the angle in degrees about z. The
// shadow value multiplies the butterfly's own scale because the shadow is its child: the first
// entry draws its shadow at 0.9 * 0.8 = 0.72.
struct Place
{
    float x, y, angle, scale, shadow;
};
// Butterfly i takes entry i when the box is built, so a box with 4 hits left fills the first four
// places. The clamp to 6 in the constructor must match this table's length.
const Place kPlaces[6] = {
    {1.804f, -0.151f, 119.3f, 0.9f, 0.8f},  {0.176f, -0.144f, 233.8f, 0.9f, 0.85f},
    {0.121f, -1.147f, 341.6f, 0.75f, 1.0f}, {1.85f, -1.273f, 30.6f, 0.85f, 0.8f},
    {0.919f, -1.603f, 357.7f, 0.85f, 0.8f}, {1.0051f, -0.771f, 13.3f, 1.0f, 1.0f},
};

Platform::SkeletonAnimation* SkeletonAt(SceneObject* object)
{
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

// The constructor hangs the shadow under its butterfly, and this takes the first child, so another
// child put in front of it would be animated and hidden in its place.
SceneObject* ShadowOf(SceneObject* butterfly)
{
    return butterfly && !butterfly->Children().empty() ? butterfly->Children().front() : nullptr;
}

// Skeletons are built frozen at time scale 0, so the scale has to go back to 1 or the clip would
// stand still. A null skeleton is ignored, which lets callers pass a lookup straight in.
void PlayOnce(Platform::SkeletonAnimation* s, const std::string& name)
{
    if (!s) return;
    s->ClearTracks();
    s->SetTimeScale(1.0f);
    s->SetAnimation(0, name, false);
}
} // namespace

// The cases are the enum's numeric values, so renumbering the colours would change skins without a
// compile error.
std::string BlockerButterflyLightBoxView::SkinName(BoardColorType color)
{
    switch (static_cast<int>(color))
    {
    case 1:
        return "red";
    case 2:
        return "yellow";
    case 3:
        return "blue";
    case 4:
        return "green";
    case 5:
        return "bblue";
    case 6:
        return "pink";
    default:
        return {};
    }
}

BlockerButterflyLightBoxView::BlockerButterflyLightBoxView(const ItemData& item, SceneObject* root, BoardContext* board)
    : BlockerSpriteView(LightBoxLook(), item.Coord().x, item.Coord().y, BlockerLevelOf(item), root), itemData(&item),
      context(board), viewRoot(ViewAssets::IdOf(root))
{
    SceneObject* box = GetView();
    // The view's origin is the block's top-left cell; one unit right and down is the middle cell
    // of the 3x3 block.
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetLocalPosition({1.0f, -1.0f, 0});
    if (SceneObject* text = ViewAssets::Resolve(label)) text->SetLocalPosition({1.3f, -1.3f, 0});
    if (const auto* c = item.GetComponent<ThreeMult3Blocker>()) blood = c->ItemLevel;
    currentColorIndex = CurrentColor();
    const std::string path = ViewAssets::Template("ButterflyLightBox");
    SceneObject* spine = ViewAssets::Instantiate(path, box);
    spine->SetLocalPosition({1.0f, -1.0f, 0});
    if (auto* s = SkeletonAt(spine))
    {
        // Setting the clip and then stopping time leaves the box resting on the clip's pose until
        // PlayOnce starts it.
        s->SetInitialSkinName("");
        s->SetAnimation(0, "click_box", false);
        s->SetTimeScale(0.0f);
        // Draw order inside the block: box 190, shadows 192, butterflies 193, and the fading copy
        // made by Recolour 194.
        s->SetSortingOrder(190);
    }
    boxSpine = spine->Id();
    const std::string skin = SkinName(currentColorIndex);
    // Only the butterflies still inside are built, so the list never holds removed ones.
    const int count = std::clamp(blood, 0, 6);
    for (int i = 0; i < count; ++i)
    {
        const Place& at = kPlaces[i];
        SceneObject* fly = ViewAssets::Instantiate(path, box);
        fly->SetName("butterfly" + std::to_string(i + 1));
        auto* s = SkeletonAt(fly);
        // The skin has to be named before Initialize, which builds the skeleton with it.
        s->SetInitialSkinName(skin);
        s->SetStartingAnimation("click_butterfly_single");
        s->Initialize();
        s->SetAnimation(0, "click_butterfly_single", false);
        s->SetTimeScale(0.0f);
        s->SetSortingOrder(193);
        fly->SetLocalPosition({at.x, at.y, 0});
        fly->SetLocalEulerAngles({0, 0, at.angle});
        fly->SetLocalScale({at.scale, at.scale, 1});
        SceneObject* shadow = ViewAssets::Instantiate(path, fly);
        auto* sh = SkeletonAt(shadow);
        sh->SetInitialSkinName(skin);
        sh->Initialize();
        sh->SetAnimation(0, "click_butterfly_single_ying", false);
        sh->SetTimeScale(0.0f);
        sh->SetSortingOrder(192);
        shadow->SetLocalScale({at.shadow, at.shadow, 1});
        butterflyList.push_back(fly->Id());
    }
}

// Read from the item on each call, so a hit or refresh sees the model's present colour. Without an
// item or component the result is the zero colour, for which SkinName returns an empty name.
BoardColorType BlockerButterflyLightBoxView::CurrentColor() const
{
    const auto* c = itemData ? itemData->GetComponent<ThreeMult3Blocker>() : nullptr;
    return c ? c->CurrentColor : BoardColorType{};
}

Platform::SkeletonAnimation* BlockerButterflyLightBoxView::Box() const
{
    return SkeletonAt(ViewAssets::Resolve(boxSpine));
}

// Indices count the butterflies still in the box: after a hit, what was butterfly 1 answers to 0.
// An index past the end gives null.
Platform::SkeletonAnimation* BlockerButterflyLightBoxView::Butterfly(size_t i) const
{
    return i < butterflyList.size() ? SkeletonAt(ViewAssets::Resolve(butterflyList[i])) : nullptr;
}

// After this every id in the list resolves, and the order is kept, so the front entry is still the
// next butterfly to leave.
void BlockerButterflyLightBoxView::PruneGone()
{
    std::erase_if(butterflyList, [](Platform::SceneObjectId id) { return ViewAssets::Resolve(id) == nullptr; });
}

void BlockerButterflyLightBoxView::PlayClickAnim()
{
    PruneGone();
    PlayOnce(Box(), "click_box");
    for (Platform::SceneObjectId id : butterflyList)
    {
        SceneObject* fly = ViewAssets::Resolve(id);
        PlayOnce(SkeletonAt(fly), "click_butterfly_single");
        PlayOnce(SkeletonAt(ShadowOf(fly)), "click_butterfly_single_ying");
    }
}

void BlockerButterflyLightBoxView::PlayIdleAnim()
{
    PruneGone();
    // Besides skipping an empty box, this keeps the upper bound of the draw below at 1 or more.
    if (butterflyList.empty() || blood < 1) return;
    const int pick =
        ViewAssets::GetEngine().Random().Range(0, std::min<int>(blood, static_cast<int>(butterflyList.size())));
    SceneObject* fly = ViewAssets::Resolve(butterflyList[static_cast<size_t>(pick)]);
    PlayOnce(SkeletonAt(fly), "idle_butterfly");
    PlayOnce(SkeletonAt(ShadowOf(fly)), "idle_butterfly_ying");
}

// Both arguments are ignored: one call is one hit and releases at most one butterfly.
void BlockerButterflyLightBoxView::PlayDestroy(int, IBoardCommand*)
{
    PruneGone();
    PlayOnce(Box(), "hit_box");
    --blood;
    Show(std::max(blood, 0));
    SceneObject* box = GetView();
    if (!butterflyList.empty() && box)
    {
        SceneObject* fly = ViewAssets::Resolve(butterflyList.front());
        auto* s = SkeletonAt(fly);
        // The leaving butterfly takes the item's present colour. Time scale and clip are set after
        // Initialize because the rebuild starts with a fresh animation state.
        s->SetInitialSkinName(SkinName(CurrentColor()));
        if (SceneObject* shadow = ShadowOf(fly)) shadow->SetActive(false);
        s->Initialize();
        s->SetTimeScale(1.0f);
        s->SetAnimation(0, "collect_butterfly_fly", true);
        fly->SetLayer(Constant::Layer::UILayerId);
        s->SetSortingLayerName("UIEffect");
        s->SetSortingOrder(-3);
        // Moved out of the box before the flight, so that it is no longer a child of the box when
        // the last hit destroys it below.
        fly->SetParent(box->Parent(), true);
        const Platform::Vector3 from = fly->Position();
        const Vector3 goal =
            context ? context->Host().GetTargetUIPos(Constant::LevelTargetType::ButterflyLightBox) : Vector3{};
        const float dx = goal.x - from.x;
        const float dy = goal.y - from.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // atan2 measures from the x axis, while the butterfly points up at angle 0, hence the 90
        // degrees taken off. A goal straight above gives 90 - 90 = 0, one directly to the right
        // gives -90.
        fly->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f - 90.0f});
        // Twelve units a second, so 6 units take half a second; the floor keeps a goal at almost
        // no distance from giving a zero duration.
        const float seconds = std::max(distance / 12.0f, 0.05f);
        auto& tweens = ViewAssets::GetEngine().Tweens();
        tweens.RotateLocal(fly, {0, 0, 0}, seconds);
        // The callback copies these two pointers and nothing of the view, so it may run after the
        // view is gone, but the board and its event bus must outlive the flight.
        BoardEventBus* events = context ? context->Events() : nullptr;
        BoardContext* board = context;
        BoardEffect::PlayCommonCollectOneAnimNoJump(
            fly, ViewAssets::FromEngine(from), goal, itemData ? itemData->Coord() : Int2{},
            [events, board]()
            {
                if (events && board)
                    events->FireNow(board, MatchGameEventArgs::Create(
                                               static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget), 1,
                                               static_cast<int>(Constant::LevelTargetType::ButterflyLightBox)));
            },
            true, {}, {});
        // Dropped from the list while still in the air, so later clicks, hits and refreshes leave
        // the flying butterfly alone.
        butterflyList.erase(butterflyList.begin());
    }
    if (blood <= 0)
    {
        gone = true;
        if (SceneObject* root = ViewAssets::Resolve(viewRoot))
        {
            // The burst hangs under the view root rather than the box, because the box is
            // destroyed right after it.
            SceneObject* burst = ViewAssets::Instantiate(
                ViewAssets::Particle("Effect_ButterflyBox_Destroy/Effect_ButterflyBox_Destroy"), root);
            // Board-local centre of the block, in the item root's own space.
            const Int2 c = itemData ? itemData->Coord() : Int2{};
            burst->SetLocalPosition(
                ViewAssets::ToEngine(BoardView::CalcViewPos(static_cast<float>(c.x + 1), static_cast<float>(c.y + 1))));
            ViewAssets::DestroyAfter(burst, 2.0f);
        }
        ViewAssets::DestroyNow(box);
        return;
    }
    for (Platform::SceneObjectId id : butterflyList)
    {
        SceneObject* other = ViewAssets::Resolve(id);
        PlayOnce(SkeletonAt(other), "hit_butterfly");
        PlayOnce(SkeletonAt(ShadowOf(other)), "hit_butterfly_ying");
    }
}

// The copy is taken before the skin changes, so it covers the butterfly in the old colour while
// the original underneath already wears the new one.
void BlockerButterflyLightBoxView::Recolour(SceneObject* butterfly)
{
    SceneObject* copy = ViewAssets::GetEngine().Instantiate(*butterfly, butterfly->Parent());
    copy->SetLocalPosition(butterfly->LocalPosition());
    copy->SetLocalRotation(butterfly->LocalRotation());
    copy->SetLocalScale(butterfly->LocalScale());
    if (SceneObject* shadow = ShadowOf(copy)) shadow->SetActive(false);
    if (auto* cs = SkeletonAt(copy))
    {
        cs->SetSortingOrder(194);
        cs->SetTimeScale(0.0f);
    }
    auto* s = SkeletonAt(butterfly);
    s->SetInitialSkinName(SkinName(CurrentColor()));
    s->SetStartingAnimation("click_butterfly_single");
    s->Initialize();
    s->SetColor(Platform::Color::White());
    s->SetTimeScale(0.0f);
    // The fade stops itself when the copy is gone or transparent (a level-scheduler step,
    // dropped with the level), so it never outlives its copy.
    const Platform::SceneObjectId copyId = copy->Id();
    auto alpha = std::make_shared<float>(1.0f);
    // The step holds only a weak pointer to itself, since a strong one would form a cycle and
    // never be freed. Between frames the scheduled callback owns it, so it is released once no
    // further frame is scheduled.
    auto step = std::make_shared<std::function<void()>>();
    // At a speed of 3 each step takes 3 / 60 = 0.05 off the alpha, about 20 steps from opaque to
    // clear. The timed destroy below can end the fade sooner, as the id then no longer resolves.
    const float fadeSpeed = speed;
    *step = [copyId, alpha, fadeSpeed, weakStep = std::weak_ptr<std::function<void()>>(step)]()
    {
        auto* cs = SkeletonAt(ViewAssets::Resolve(copyId));
        if (!cs) return;
        *alpha -= (1.0f / 60.0f) * fadeSpeed;
        Platform::Color c = Platform::Color::White();
        c.a = *alpha > 0.0f ? *alpha : 0.0f;
        cs->SetColor(c);
        if (*alpha <= 0.0f) return;
        if (auto next = weakStep.lock()) ViewAssets::AfterFrames(1, [next]() { (*next)(); });
    };
    ViewAssets::AfterFrames(1, [step]() { (*step)(); });
    ViewAssets::DestroyAfter(copy, 0.3f);
}

// With four butterflies and blood at 2, entries 0 and 1 are recoloured and 2 and 3 destroyed.
void BlockerButterflyLightBoxView::RefreshView()
{
    currentColorIndex = CurrentColor();
    PruneGone();
    for (size_t i = 0; i < butterflyList.size(); ++i)
    {
        SceneObject* fly = ViewAssets::Resolve(butterflyList[i]);
        if (static_cast<int>(i) < blood)
            Recolour(fly);
        else
            ViewAssets::DestroyNow(fly);
    }
    // The loop destroys without erasing, so its indices stay steady; the dead ids are dropped
    // here.
    PruneGone();
}

} // namespace Orvik::Match
