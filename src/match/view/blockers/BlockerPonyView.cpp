/*
 * Draws the pony as one sprite per level, with the sprite for the current blood active, inside an
 * inner container that shakes after a hit. A tap hides that sprite and puts a temporary skeleton
 * in its place; a timer, or a hit that comes sooner, removes the skeleton and shows the sprite
 * again. The shared state carries a generation number that tells a late timer its tap is already
 * over. A hit must start with StopClickAnim, while blood still names the sprite that the tap hid.
 */
#include "match/view/blockers/BlockerPonyView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook PonyLook()
{
    BlockerLook look;
    look.folder = "Pony";
    look.stem = "pony";
    look.sprite = false;
    look.order = 151;
    return look;
}
} // namespace

BlockerPonyView::BlockerPonyView(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(PonyLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    // The generic sprite stays hidden: the level sprites below are the picture.
    if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
    // The level sprites hang on this inner object, so PlayShake can move and tilt them without
    // disturbing the position of the view's root.
    SceneObject* inner = ViewAssets::NewObject("container", GetView());
    ponyContainer = inner->Id();
    // Entry l - 1 of the list is level l, with order l + 147. At blood 3 the orders are 148, 149
    // and 150, and only Pony_3 is active.
    for (int l = 1; l <= blood; ++l)
    {
        SceneObject* go = ViewAssets::NewSprite("Pony_" + std::to_string(l), inner,
                                                ViewAssets::Sprite("Pony_" + std::to_string(l)), "Base", l + 147);
        go->SetActive(l == blood);
        levelGoList.push_back(go->Id());
    }
}

// Levels count from 1 and the list from 0. Level 0, or a level already broken off, gives null,
// which the callers test for.
SceneObject* BlockerPonyView::LevelSprite(int level) const
{
    return level >= 1 && level <= static_cast<int>(levelGoList.size())
               ? ViewAssets::Resolve(levelGoList[static_cast<size_t>(level - 1)])
               : nullptr;
}

void BlockerPonyView::PlayClickAnim()
{
    // One tap at a time. The range check also protects the two three-entry tables below, which are
    // indexed with blood - 1.
    if (state->isPlayingClick || blood < 1 || blood > 3) return;
    SceneObject* root = GetView();
    if (!root) return;
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("Pony"), root);
    auto* skeleton = ViewAssets::SkeletonOf(click);
    if (skeleton) skeleton->SetSortingLayerName("Effect");
    // The clip numbers run against the level: blood 3 plays xiaoma01 and blood 1 plays xiaoma03,
    // while the sounds follow the level.
    static const char* const kAnims[] = {"xiaoma03", "xiaoma02", "xiaoma01"};
    static const SoundId kSounds[] = {SoundId::PonyHit1, SoundId::PonyHit2, SoundId::PonyHit3};
    ViewAssets::PlaySound(kSounds[blood - 1]);
    if (SceneObject* top = LevelSprite(blood)) top->SetActive(false);
    if (skeleton) skeleton->SetAnimation(0, kAnims[blood - 1], false);
    state->isPlayingClick = true;
    state->clickView = click->Id();
    // The weak pointer lets the timer find the state gone, and the number ties it to this tap. If
    // this tap is 1, a hit makes it 2 and the next tap 3, so the old timer still holding 1 leaves
    // the new tap alone.
    const int gen = ++state->generation;
    std::weak_ptr<State> weak = state;
    const Platform::SceneObjectId topId = LevelSprite(blood) ? LevelSprite(blood)->Id() : Platform::SceneObjectId{};
    // Level scheduler rather than a free timer, so nothing runs after the level is gone.
    ViewAssets::AfterSeconds(0.667f,
                             [weak, gen, topId]()
                             {
                                 auto st = weak.lock();
                                 if (!st || st->generation != gen) return;
                                 ViewAssets::DestroyNow(ViewAssets::Resolve(st->clickView));
                                 st->clickView = {};
                                 st->isPlayingClick = false;
                                 if (SceneObject* top = ViewAssets::Resolve(topId)) top->SetActive(true);
                             });
}

void BlockerPonyView::StopClickAnim()
{
    if (!state->isPlayingClick) return;
    if (SceneObject* top = LevelSprite(blood)) top->SetActive(true);
    ViewAssets::DestroyNow(ViewAssets::Resolve(state->clickView));
    state->clickView = {};
    state->isPlayingClick = false;
    // Disarms the timer that is still pending for the stopped tap.
    ++state->generation;
}

void BlockerPonyView::PlayDestroy(int originLevel, int matchCount)
{
    StopClickAnim();
    // One sound per hit, chosen by the level before it, however many levels the hit takes; the
    // bursts below come once for each level.
    if (originLevel == 3)
        ViewAssets::PlaySound(SoundId::PonyDestroy3);
    else if (originLevel == 2)
        ViewAssets::PlaySound(SoundId::PonyDestroy2);
    else if (originLevel == 1)
        ViewAssets::PlaySound(SoundId::PonyDestroy1);
    SceneObject* root = GetView();
    SceneObject* items = ViewAssets::Resolve(viewRoot);
    // Level 3 hit for 2 bursts levels 3 and 2, with effects 01 and 02. The min ends the loop at
    // level 1 when the hit counts more than there is.
    for (int i = 0; i < std::min(matchCount, originLevel); ++i)
    {
        const int level = originLevel - i;
        const std::string name = level >= 3   ? "Effect_caihongxiaoma_posui_01"
                                 : level == 2 ? "Effect_caihongxiaoma_posui_02"
                                              : "Effect_caihongxiaoma_posui_03";
        if (!items || !root) break;
        // Placed under the item root and not under the pony, so the burst plays on after the
        // pony's own root is destroyed below.
        SceneObject* p = ViewAssets::Instantiate(ViewAssets::Particle(name + "/" + name), items);
        p->SetLocalPosition(root->LocalPosition());
        const Platform::SceneObjectId id = p->Id();
        ViewAssets::AfterSeconds(1.0f, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
    }
    const int remaining = std::max(originLevel - matchCount, 0);
    if (SceneObject* shown = LevelSprite(remaining)) shown->SetActive(true);
    blood = remaining;
    Show(remaining);
    // Cut from the back, where the highest levels are, so entry level - 1 stays right for the
    // rest: going from 3 to 1 destroys Pony_3, then Pony_2.
    while (static_cast<int>(levelGoList.size()) > remaining)
    {
        ViewAssets::DestroyNow(ViewAssets::Resolve(levelGoList.back()));
        levelGoList.pop_back();
    }
    if (remaining == 0)
    {
        gone = true;
        ViewAssets::DestroyNow(root);
        return;
    }
    PlayShake();
}

void BlockerPonyView::PlayShake()
{
    SceneObject* inner = ViewAssets::Resolve(ponyContainer);
    if (!inner) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    // A shake may still be running from the hit before. It is stopped and the container put back
    // to rest, or the new shake would start from a tilted pose.
    tweens.Kill(inner->Id(), false);
    inner->SetLocalPosition({0, 0, 0});
    inner->SetLocalEulerAngles({0, 0, 0});
    struct Step
    {
        float y, angle, seconds;
    };
    static const Step kSteps[] = {
        {0.018f, 3.41f, 0.11f}, {-0.042f, -1.54f, 0.067f}, {0.018f, 0, 0.083f}, {-0.022f, 0, 0.083f}, {0, 0, 0.083f}};
    Platform::Tween seq = tweens.Sequence();
    // Append puts the steps one after another, and Join runs each step's turn alongside its move.
    // The five steps take 0.426 s in all and end at zero height and angle, so the container comes
    // to rest where it began.
    for (const Step& s : kSteps)
    {
        seq.Append(tweens.MoveLocal(inner, {0, s.y, 0}, s.seconds));
        seq.Join(tweens.RotateLocal(inner, {0, 0, s.angle}, s.seconds));
    }
}

void BlockerPonyView::ChangeSortingOrder(int order)
{
    for (Platform::SceneObjectId id : levelGoList)
    {
        SceneObject* go = ViewAssets::Resolve(id);
        if (!go || !go->ActiveSelf()) continue;
        // Only the active sprite is changed. An order of -1 gives back the constructor's value,
        // for blood 2 that is 149.
        if (auto* sprite = ViewAssets::SpriteOf(go)) sprite->SetSortingOrder(order == -1 ? blood + 147 : order);
        return;
    }
}

void BlockerPonyView::SetBaseViewIntoMask(int itemIndex)
{
    ViewController::SetBaseViewIntoMask(itemIndex);
    // Hidden levels are masked too, since a later hit may uncover them.
    for (Platform::SceneObjectId id : levelGoList)
        if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id)))
        {
            sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
            sprite->SetSortingOrder(itemIndex * 3);
        }
}

void BlockerPonyView::SetBaseViewOutMask()
{
    // Counting up from 148 gives each sprite its constructor order again, as PlayDestroy shortens
    // the list only from its back and positions still match levels.
    int order = 148;
    for (Platform::SceneObjectId id : levelGoList)
        if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id)))
        {
            sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
            sprite->SetSortingOrder(order++);
        }
}

} // namespace Orvik::Match
