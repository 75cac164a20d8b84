/*
 * Draws a conch that loses its second shell on one hit and breaks on the next. The remaining
 * level, blood, decides which shells are shown, which tap animation and sound play, and whether a
 * hit breaks the whole view. A tap swaps the shell sprites for a skeleton and its completion swaps
 * them back; StopClickAnim does the same early. The parts are kept as ids and resolved at each
 * use, because they can be destroyed while a callback is pending.
 */
#include "match/view/blockers/BlockerDoubleConch.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook DoubleConchLook()
{
    BlockerLook look;
    look.folder = "DoubleConch";
    look.stem = "doubleconch";
    look.showCount = false;
    look.order = 26;
    return look;
}

// Compares against the resolved sprite, and a missing renderer counts as no match.
bool SpriteNamed(const Platform::SpriteRenderer* sprite, const char* name)
{
    return sprite && sprite->Sprite() == ViewAssets::Sprite(name);
}
} // namespace

SceneObject* BlockerDoubleConch::FirstShell() const
{
    return ViewAssets::Resolve(staticView);
}
SceneObject* BlockerDoubleConch::SecondShell() const
{
    return ViewAssets::Resolve(Second);
}
SceneObject* BlockerDoubleConch::ClickObject() const
{
    return ViewAssets::Resolve(m_SkeletonAnimation);
}

// Builds three parts under one container: the base class's sprite as the first shell, a new sprite
// one order above it (27 over 26) as the second, and the tap skeleton, which stays hidden until a
// tap.
BlockerDoubleConch::BlockerDoubleConch(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(DoubleConchLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    SceneObject* container = GetView();
    auto* anim = container->AddComponent<Platform::Animator>();
    anim->SetController(ViewAssets::Controller("DoubleConch/doubleConchAnim"));
    // The animator stays off until PlayDestroy takes the second shell away, so it does not touch
    // the resting shells before that.
    anim->SetEnabled(false);
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("DoubleConch"), container);
    if (auto* skeleton = ViewAssets::SkeletonOf(click)) skeleton->SetSortingLayerName("Base");
    click->SetActive(false);
    m_SkeletonAnimation = click->Id();

    const std::string name = std::to_string(itemData.Coord().y) + "_" + std::to_string(itemData.Coord().x);
    SceneObject* first = ViewAssets::Resolve(staticView);
    first->SetName(name);
    first->SetLocalScale({1, 1, 1});
    if (auto* sprite = ViewAssets::SpriteOf(first)) sprite->SetSprite(ViewAssets::Sprite(ConchSpriteName));
    SceneObject* second = ViewAssets::NewSprite(name, container, ViewAssets::Sprite(DoubleConchSpriteName), "Base", 27);
    Second = second->Id();
}

// Shows the shells that the current level still has: both at 2, only the first at 1. It activates
// parts but hides none.
void BlockerDoubleConch::ShowResting()
{
    if (SceneObject* first = FirstShell()) first->SetActive(true);
    if (SceneObject* second = SecondShell(); second && blood == 2) second->SetActive(true);
}

// Hides the resting shells and plays the skeleton in their place, with the two-shell animation at
// level 2 and the single one otherwise. A broken conch, with blood at 0, ignores taps.
void BlockerDoubleConch::PlayClickAnim()
{
    if (blood <= 0) return;
    if (SceneObject* first = FirstShell()) first->SetActive(false);
    if (blood == 2)
    {
        if (SceneObject* second = SecondShell()) second->SetActive(false);
        ViewAssets::PlaySound(SoundId::DoubleConchHit);
    }
    else
    {
        ViewAssets::PlaySound(SoundId::ConchHit);
    }
    SceneObject* click = ClickObject();
    auto* skeleton = ViewAssets::SkeletonOf(click);
    if (!skeleton) return;
    click->SetActive(true);
    // StopClickAnim and a non-final hit leave the time scale at 0, so it has to be set back before
    // the animation can run.
    skeleton->SetTimeScale(1.0f);
    Platform::TrackEntry* entry = skeleton->SetAnimation(0, blood == 2 ? "Hailuo_Click2" : "Hailuo_Click", false);
    if (!entry) return;
    // The completion handler copies ids and the level at the time of the tap instead of capturing
    // this, so it does not depend on the view object still existing when the animation ends.
    const Platform::SceneObjectId clickId = m_SkeletonAnimation;
    const Platform::SceneObjectId firstId = staticView;
    const Platform::SceneObjectId secondId = Second;
    const int level = blood;
    entry->Complete = [clickId, firstId, secondId, level](Platform::TrackEntry&)
    {
        if (SceneObject* c = ViewAssets::Resolve(clickId)) c->SetActive(false);
        if (SceneObject* f = ViewAssets::Resolve(firstId)) f->SetActive(true);
        if (SceneObject* s = ViewAssets::Resolve(secondId); s && level == 2) s->SetActive(true);
    };
}

void BlockerDoubleConch::StopClickAnim()
{
    SceneObject* click = ClickObject();
    if (auto* skeleton = ViewAssets::SkeletonOf(click))
    {
        skeleton->ClearTracks();
        skeleton->SetTimeScale(0.0f);
    }
    if (click) click->SetActive(false);
    ShowResting();
}

// Takes the new level from the arguments, not from the old blood: 2 - 1 = 1 drops the second
// shell, while 1 - 1 = 0 breaks the conch. A larger matchCount gives a negative result, which is
// stored as 0.
void BlockerDoubleConch::PlayDestroy(int originLevel, int matchCount, Int2 coord)
{
    blood = originLevel - matchCount;
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    const Vector3 at = BoardView::CalcViewPos(static_cast<float>(coord.x), static_cast<float>(coord.y));
    if (blood < 1)
    {
        blood = 0;
        gone = true;
        if (root)
        {
            // The particle hangs from the board root, not from the container, because the
            // container is destroyed a few lines below and would take its children with it.
            SceneObject* particle = ViewAssets::Instantiate(ViewAssets::Particle("Conch/Effect_hailuoke_posui"), root);
            particle->SetLocalPosition(ViewAssets::ToEngine(at));
            ViewAssets::DestroyAfter(particle, 2.0f);
        }
        ViewAssets::PlaySound(SoundId::ConchDestroy);
        ViewAssets::DestroyNow(GetView());
        return;
    }
    Show(blood);
    if (root)
    {
        SceneObject* particle =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_haixing_posui/Effect_haixing_posui"), root);
        particle->SetLocalPosition(ViewAssets::ToEngine(at));
        SetParticleProperty(particle, 125);
        ViewAssets::DestroyAfter(particle, 2.0f);
    }
    if (auto* skeleton = ViewAssets::SkeletonOf(ClickObject()))
    {
        // Puts the single-shell tap animation on track 0 and freezes it, so the skeleton no longer
        // holds the two-shell one.
        skeleton->SetAnimation(0, "Hailuo_Click", false);
        skeleton->SetTimeScale(0.0f);
    }
    ViewAssets::PlaySound(SoundId::DoubleConchDestroy);
    if (SceneObject* second = SecondShell()) second->SetActive(false);
    if (SceneObject* container = GetView())
        if (auto* anim = container->GetComponent<Platform::Animator>())
        {
            anim->SetEnabled(true);
            anim->SetController(anim->Controller());
        }
}

// Touches only the tap skeleton, not the shell sprites. Its order is three per index, so item 4
// gets 12; SetBaseViewOutMask puts both settings back.
void BlockerDoubleConch::SetBaseViewIntoMask(int itemIndex)
{
    if (auto* skeleton = ViewAssets::SkeletonOf(ClickObject()))
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        skeleton->SetSortingOrder(itemIndex * 3);
    }
}

void BlockerDoubleConch::SetBaseViewOutMask()
{
    if (auto* skeleton = ViewAssets::SkeletonOf(ClickObject()))
    {
        skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        skeleton->SetSortingOrder(0);
    }
}

// Keeps the second shell one order above the first. Order 0 gives -1 and 0, order -1 restores the
// resting 26 and 27, and any other value such as 50 gives 50 and 51. Inactive shells are skipped
// and keep the order they had.
void BlockerDoubleConch::ChangeSortingOrder(int order)
{
    SceneObject* container = GetView();
    if (!container) return;
    for (SceneObject* part : {FirstShell(), SecondShell()})
    {
        if (!part || !part->ActiveSelf()) continue;
        auto* sprite = ViewAssets::SpriteOf(part);
        if (SpriteNamed(sprite, ConchSpriteName))
            sprite->SetSortingOrder(order == 0 ? -1 : order == -1 ? 26 : order);
        else if (SpriteNamed(sprite, DoubleConchSpriteName))
            sprite->SetSortingOrder(order == 0 ? 0 : order == -1 ? 27 : order + 1);
    }
}

} // namespace Orvik::Match
