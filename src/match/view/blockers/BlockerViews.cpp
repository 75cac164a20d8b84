/*
 * Sets up three blocker views that need nothing beyond the shared base. Each constructor passes
 * the base a look, the item's cell and its starting level, and its own body stays empty. The looks
 * differ just in folder and stem, so a change to how these kinds draw or react belongs in the base
 * or in an override.
 */
#include "match/view/blockers/BlockerViews.h"

#include "match/model/BoardData.h"
#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

namespace
{
// Fields of BlockerLook that are not set here keep their defaults.
BlockerLook Look(const char* folder, const char* stem, int cells, int click, int hit)
{
    BlockerLook look;
    look.folder = folder;
    look.stem = stem;
    look.cells = cells;
    look.clickSound = click;
    look.hitSound = hit;
    return look;
}
} // namespace


BlockerWishBottle::BlockerWishBottle(const ItemData& itemData, Platform::SceneObject* viewRoot)
    : BlockerSpriteView(Look("WishBottle", "wishbottle", 1, 0, 0), itemData.Coord().x, itemData.Coord().y,
                        BlockerLevelOf(itemData), viewRoot)
{
}

BlockerShovelView::BlockerShovelView(const ItemData& itemData, Platform::SceneObject* viewRoot)
    : BlockerSpriteView(Look("Shovel", "shovel", 1, 0, 0), itemData.Coord().x, itemData.Coord().y,
                        BlockerLevelOf(itemData), viewRoot)
{
}

BlockerFlowerView::BlockerFlowerView(const ItemData& itemData, Platform::SceneObject* viewRoot)
    : BlockerSpriteView(Look("Flower", "flower", 1, 0, 0), itemData.Coord().x, itemData.Coord().y,
                        BlockerLevelOf(itemData), viewRoot)
{
}

} // namespace Orvik::Match
