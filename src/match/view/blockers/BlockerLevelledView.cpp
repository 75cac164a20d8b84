/*
 * Draws a levelled blocker from the names in its LevelledLook, on top of a BlockerSpriteView. The
 * constructor turns the look into the base's BlockerLook and adds an Animator held at speed 0
 * until a tap. A hit either swaps the sprite or destroys the object, and stores its particle's id
 * in a list shared with the delayed cleanup.
 */
#include "match/view/blockers/BlockerLevelledView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// The starting level goes into the order here: an order of 10 and a level of 3 give 13.
BlockerLook SpriteLook(const LevelledLook& levelled, int level)
{
    BlockerLook look;
    look.stem = levelled.sprite;
    look.levelSprite = levelled.sprite;
    look.showCount = false;
    look.spriteOnRoot = true;
    look.order = levelled.order + level;
    return look;
}
} // namespace

// The base is initialised before m_Levelled, so SpriteLook still reads look before it is moved
// from.
BlockerLevelledView::BlockerLevelledView(const ItemData& itemData, SceneObject* viewRoot, LevelledLook look)
    : BlockerSpriteView(SpriteLook(look, BlockerLevelOf(itemData)), itemData.Coord().x, itemData.Coord().y,
                        BlockerLevelOf(itemData), viewRoot),
      m_Levelled(std::move(look))
{
    SceneObject* obj = GetView();
    obj->SetName(std::to_string(itemData.Coord().y) + "_" + std::to_string(itemData.Coord().x));
    auto* animator = obj->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller(m_Levelled.animator));
    animator->SetSpeed(0.0f);
}

std::string BlockerLevelledView::ShownSprite() const
{
    auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(staticView));
    return sprite ? sprite->Sprite() : std::string();
}

void BlockerLevelledView::PlayClickAnim()
{
    ViewAssets::PlaySound(m_Levelled.tapSound);
    if (SceneObject* obj = GetView())
        if (auto* animator = obj->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            animator->Play(m_Levelled.tapState, -1, 0.0f);
        }
}

void BlockerLevelledView::PlayDestroy(int originLevel, int matchCount)
{
    SceneObject* obj = GetView();
    const int remaining = originLevel - matchCount;
    // The level before the hit decides: two matches on level 2 remove the piece, yet show
    // crackEffect.
    const std::string& particle = originLevel > 1 ? m_Levelled.crackEffect : m_Levelled.breakEffect;
    if (remaining > 0)
    {
        blood = remaining;
        Show(remaining);
        ViewAssets::PlaySound(m_Levelled.hitSound);
    }
    if (obj && obj->Parent())
    {
        // Hung on the parent so that it outlives the piece, and placed while obj still exists. The
        // particle's own position serves as an offset from the piece.
        SceneObject* p = ViewAssets::Instantiate(ViewAssets::Particle(particle), obj->Parent());
        const Platform::Vector3 own = p->Position();
        const Platform::Vector3 at = obj->Position();
        p->SetPosition({own.x + at.x, own.y + at.y, own.z + at.z - 5.0f});
        particleList->push_back(p->Id());
    }
    if (remaining < 1)
    {
        gone = true;
        blood = 0;
        if (obj) ViewAssets::GetEngine().Tweens().Kill(obj->Id(), false);
        ViewAssets::DestroyNow(obj);
        ViewAssets::PlaySound(m_Levelled.hitSound);
    }
    // The copied pointer keeps the list alive if the view goes first. A hit that leaves a level
    // cleans up nothing, so its particles wait for the last hit's timer.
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

} // namespace Orvik::Match
