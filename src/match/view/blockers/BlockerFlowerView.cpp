/*
 * Draws a flower pot whose level selects its skeleton animation, its sounds and its break effect.
 * The base class provides the box object and the blood count; the skeleton is a child of the box
 * and the hit animator sits on the box itself. A tap replays the current level's animation, while
 * a hit lowers blood and either destroys the box or shows the next level, frozen on its first
 * frame. Skeleton and animator are looked up at each use and can be null once the box is gone.
 */
#include "match/view/blockers/BlockerFlowerView.h"

#include "match/model/ItemData.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
constexpr int kOrder = 110;

BlockerLook FlowerLook()
{
    BlockerLook look;
    look.folder = "Flower";
    look.stem = "flower";
    look.order = 20;
    look.sprite = false; // the skeleton is the picture
    return look;
}

// The zero is fixed text, so level 2 gives "click_02"; the scheme fits one-digit levels.
std::string LevelAnimation(int level)
{
    return "click_0" + std::to_string(level);
}
} // namespace

BlockerFlowerView::BlockerFlowerView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(FlowerLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), viewRoot),
      coord(itemData.Coord())
{
    SceneObject* box = GetView();
    SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Flower"), box);
    ske = copy->Id();
    if (auto* s = Skeleton())
    {
        s->SetSortingOrder(kOrder);
        s->SetSortingLayerName("Base");
        // its level's look from the start: a flower of two hits shows its second bloom
        s->SetAnimation(0, LevelAnimation(BlockerLevelOf(itemData)), false);
        s->SetTimeScale(0.0f);
    }
    auto* animator = box->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller("Effigy/EffigyAnim"));
    // Speed 0 keeps the animator still until the first hit sets it to 1.
    animator->SetSpeed(0.0f);
}

Platform::SkeletonAnimation* BlockerFlowerView::Skeleton() const
{
    SceneObject* object = ViewAssets::Resolve(ske);
    return object ? object->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}

Platform::Animator* BlockerFlowerView::HitAnimator() const
{
    SceneObject* box = GetView();
    return box ? box->GetComponent<Platform::Animator>() : nullptr;
}

void BlockerFlowerView::PlayClickAnim(Int2 tapped)
{
    if (blood < 1) return;
    ViewAssets::PlaySound(blood == 1 ? SoundId::FlowerHit1 : SoundId::FlowerHit2);
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, LevelAnimation(blood), false);
        s->SetTimeScale(1.0f);
    }
    SceneObject* box = GetView();
    if (!box || !box->Parent()) return;
    SceneObject* p =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_huapen_dianji_02/Effect_huapen_dianji_02"), box->Parent());
    p->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(tapped)));
    ViewAssets::DestroyAfter(p, 2.0f);
}

void BlockerFlowerView::PlayDestroy(int /*originLevel*/, int matchCount, Int2 hit)
{
    SceneObject* box = GetView();
    if (blood < 1 || !box) return;
    ViewAssets::PlaySound(blood == 2 ? SoundId::FlowerDestroy2 : SoundId::FlowerDestroy1);
    // Named before blood is lowered, so the effect matches the level that was hit. With blood 2
    // and matchCount 1 the "_02" effect plays and blood becomes 1; with matchCount 2 the same
    // single effect plays and the pot goes at once.
    const std::string name = "Effect_huapen_posui_0" + std::to_string(blood);
    blood -= matchCount;
    if (SceneObject* parent = box->Parent())
    {
        // Placed beside the box and not inside it, because the box may be destroyed a few lines
        // below and would take the effect with it.
        SceneObject* p = ViewAssets::Instantiate(ViewAssets::Particle(name + "/" + name), parent);
        p->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(hit)));
        ViewAssets::DestroyAfter(p, 2.0f);
    }
    if (blood < 1)
    {
        gone = true;
        ViewAssets::DestroyNow(box);
        return;
    }
    Show(blood);
    if (auto* animator = HitAnimator())
    {
        animator->SetSpeed(1.0f);
        // Starting from time 0 makes a quick second hit replay the movement from its beginning.
        animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
    }
    // The first frame of the new level's look.
    if (auto* s = Skeleton())
    {
        s->SetAnimation(0, LevelAnimation(blood), false);
        s->SetTimeScale(0.0f);
    }
}

void BlockerFlowerView::ChangeSortingOrder(int order)
{
    ViewController::ChangeSortingOrder(order);
    // An order of -1 means back to the pot's default, 110; other values are used as they are.
    if (auto* s = Skeleton()) s->SetSortingOrder(order == -1 ? kOrder : order);
}

void BlockerFlowerView::SetBaseViewIntoMask(int itemIndex)
{
    // Three orders are reserved per item: index 4 gives 12 and index 5 gives 15.
    if (auto* s = Skeleton()) s->SetSortingOrder(itemIndex * 3);
}

void BlockerFlowerView::SetBaseViewOutMask()
{
    if (auto* s = Skeleton()) s->SetSortingOrder(kOrder);
}

} // namespace Orvik::Match
