/*
 * Shows a statue whose sprite follows its remaining level, shakes it on a tap and spawns break
 * particles on each hit. The particles are siblings of the statue, so they outlive it, and their
 * ids collect in a shared list. A delayed callback or PlayParticle empties that list, and both act
 * only when the hit left no level.
 */
#include "match/view/blockers/BlockerEffigyView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// The sorting order comes from the level at construction, so a level 2 statue draws at 82.
BlockerLook EffigyLook(int level)
{
    BlockerLook look;
    look.folder = "Effigy";
    look.stem = "effigy";
    look.showCount = false;
    look.spriteOnRoot = true;
    look.order = level + 80;
    return look;
}

std::string EffigySprite(int level)
{
    return ViewAssets::Sprite("effigy_" + std::to_string(level));
}
} // namespace

BlockerEffigyView::BlockerEffigyView(const ItemData& itemData, SceneObject* viewRoot)
    : BlockerSpriteView(EffigyLook(BlockerLevelOf(itemData)), itemData.Coord().x, itemData.Coord().y,
                        BlockerLevelOf(itemData), viewRoot)
{
    SceneObject* obj = GetView();
    obj->SetName(std::to_string(itemData.Coord().y) + "_" + std::to_string(itemData.Coord().x));
    if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView))) sprite->SetSprite(EffigySprite(blood));
    auto* animator = obj->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller("Effigy/EffigyAnim"));
    // Speed 0 holds the animator still until the first tap sets it to 1.
    animator->SetSpeed(0.0f);
}

// Gives an empty string when the sprite object or its renderer is gone.
std::string BlockerEffigyView::ShownSprite() const
{
    auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView));
    return sprite ? sprite->Sprite() : std::string();
}

void BlockerEffigyView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::EffigyHit);
    if (SceneObject* obj = GetView())
        if (auto* animator = obj->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            // Starting at time 0 makes a quick second tap restart the shake from its beginning.
            animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
        }
}

// Runs in a fixed order: new sprite if any level is left, then the particle, then destruction. The
// particle needs the statue's parent and position, so it must be spawned before the statue is
// destroyed.
void BlockerEffigyView::PlayDestroy(int originLevel, int matchCount)
{
    SceneObject* obj = GetView();
    const int remaining = originLevel - matchCount;
    // Chosen by the level before the hit: 2 or more uses the first effect, 1 uses the second.
    const char* particle = originLevel > 1 ? "Effect_diaoxiang_posui_01/Effect_diaoxiang_posui_01"
                                           : "Effect_diaoxiang_posui_02/Effect_diaoxiang_posui_02";
    if (remaining > 0)
    {
        blood = remaining;
        Show(remaining);
        if (auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView)))
            sprite->SetSprite(EffigySprite(remaining));
        ViewAssets::PlaySound(SoundId::EffigyDestroy);
    }
    if (obj && obj->Parent())
    {
        SceneObject* p = ViewAssets::Instantiate(ViewAssets::Particle(particle), obj->Parent());
        const Platform::Vector3 own = p->Position();
        const Platform::Vector3 at = obj->Position();
        // Adds the statue's position to the particle's own offset and shifts it by -5 in z.
        p->SetPosition({own.x + at.x, own.y + at.y, own.z + at.z - 5.0f});
        particleList->push_back(p->Id());
    }
    if (remaining < 1)
    {
        gone = true;
        blood = 0;
        // Tweens on the statue are killed before their target is destroyed.
        if (obj) ViewAssets::GetEngine().Tweens().Kill(obj->Id(), false);
        ViewAssets::DestroyNow(obj);
        ViewAssets::PlaySound(SoundId::EffigyDestroy);
    }
    // The callback holds its own reference to the list, so it can still clean up if the view is
    // deleted within the second. With three hits on level 3, the first two callbacks see 2 and 1
    // left and return; the third destroys everything gathered so far.
    auto list = particleList;
    ViewAssets::AfterSeconds(1.0f,
                             [list, remaining]()
                             {
                                 if (remaining >= 1) return;
                                 for (Platform::SceneObjectId id : *list)
                                     ViewAssets::DestroyNow(ViewAssets::Resolve(id));
                                 list->clear();
                             });
}

// Clears the particles at once after a last hit, without the one second wait. The pending callback
// then finds an empty list and does nothing.
void BlockerEffigyView::PlayParticle(int originLevel, int matchCount)
{
    if (originLevel - matchCount >= 1) return;
    for (Platform::SceneObjectId id : *particleList)
        ViewAssets::DestroyNow(ViewAssets::Resolve(id));
    particleList->clear();
}

} // namespace Orvik::Match
