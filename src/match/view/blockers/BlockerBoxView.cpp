/*
 * Shows a box with one breakable skeleton layer per level, built in advance and kept inactive. A
 * hit activates the layers it removes, highest first, and plays their break animations. The
 * callbacks that follow use ids alone: they destroy the layer, spawn particles under the view
 * root, and after the bottom layer remove the whole container. levelGoList is trimmed with each
 * hit, so index i keeps standing for level i + 1.
 */
#include "match/view/blockers/BlockerBoxView.h"

#include "match/model/ItemData.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/SpineExtension.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
BlockerLook BoxLook()
{
    BlockerLook look;
    look.folder = "Box";
    look.stem = "box";
    look.showCount = false;
    look.order = 20;
    return look;
}
} // namespace

BlockerBoxView::BlockerBoxView(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(BoxLook(), itemData.Coord().x, itemData.Coord().y, BlockerLevelOf(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    SceneObject* box = GetView();
    box->SetLocalScale({1.0f, 0.98f, 1.0f});
    auto* animator = box->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller("Effigy/EffigyAnim"));
    // Speed zero holds the tap animation back until PlayClickAnim starts it.
    animator->SetSpeed(0.0f);
    // Layer k goes to index k - 1, paused on "box" plus k. Three levels give orders 21, 22 and 23,
    // so higher levels draw in front.
    for (int k = 1; k <= blood; ++k)
    {
        SceneObject* layer = ViewAssets::Instantiate(ViewAssets::Template("BlockerBox"), box);
        if (auto* skeleton = ViewAssets::SkeletonOf(layer))
        {
            SpineExtension::Pause(skeleton, "box" + std::to_string(k));
            skeleton->SetSortingOrder(20 + k);
        }
        layer->SetActive(false);
        levelGoList.push_back(layer->Id());
    }
    if (SceneObject* sprite = ViewAssets::Resolve(staticView))
    {
        sprite->SetLocalPosition({-0.01f, 0.01f, 0});
        sprite->SetLocalScale({0.83f, 0.8f, 0});
    }
}

void BlockerBoxView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::BoxHit);
    if (SceneObject* box = GetView())
        if (auto* animator = box->GetComponent<Platform::Animator>())
        {
            animator->SetSpeed(1.0f);
            // Starting at time 0 makes a quick second tap replay the animation from its beginning.
            animator->Play("Ani_diaoxiang_dianji", -1, 0.0f);
        }
}

void BlockerBoxView::SpawnBreakParticle(Platform::SceneObjectId rootId, Platform::SceneObjectId containerId,
                                        int remaining)
{
    SceneObject* root = ViewAssets::Resolve(rootId);
    SceneObject* box = ViewAssets::Resolve(containerId);
    if (!root) return;
    // The effect number is one above the level left: with 2 left it is "03". Layers broken by the
    // same hit share that number.
    const std::string n = std::to_string(remaining + 1);
    SceneObject* particle = ViewAssets::Instantiate(
        ViewAssets::Particle("Effect_xiangzi_posui_0" + n + "/Effect_xiangzi_posui_0" + n), root);
    // Copies the box's position, so in the bottom layer's callback this has to run before the
    // container is destroyed.
    if (box) particle->SetPosition(box->Position());
    const Platform::SceneObjectId id = particle->Id();
    ViewAssets::AfterFrames(120, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

void BlockerBoxView::PlayDestroy(int originLevel, int matchCount)
{
    // Hits beyond the level are cut off: level 2 with a count of 5 gives 2 hits and leaves 0.
    // Level 3 with a count of 1 leaves 2 and breaks only "box3".
    const int hits = std::min(originLevel, matchCount);
    const int remaining = originLevel - hits;
    blood = remaining;
    if (remaining < 1)
    {
        // The standing sprite and the label are hidden at once, while the container stays until
        // the bottom layer has finished breaking.
        gone = true;
        if (SceneObject* sprite = ViewAssets::Resolve(staticView)) sprite->SetActive(false);
        if (SceneObject* text = ViewAssets::Resolve(label)) text->SetActive(false);
    }
    else
    {
        Show(remaining);
    }
    const Platform::SceneObjectId rootId = viewRoot;
    const Platform::SceneObjectId boxId = container;
    for (int i = originLevel - 1; i >= remaining; --i)
    {
        if (i < 0 || i >= static_cast<int>(levelGoList.size())) continue;
        SceneObject* layer = ViewAssets::Resolve(levelGoList[static_cast<size_t>(i)]);
        if (!layer) continue;
        layer->SetActive(true);
        ViewAssets::PlaySound(SoundId::BoxDestroy);
        if (i == 0) ViewAssets::PlaySound(SoundId::BoxDestroyFirst);
        const Platform::SceneObjectId layerId = layer->Id();
        const bool bottom = i == 0;
        SpineExtension::Play(
            ViewAssets::SkeletonOf(layer), "box" + std::to_string(i + 1),
            [layerId, rootId, boxId, remaining, bottom](Platform::TrackEntry&)
            {
                ViewAssets::DestroyNow(ViewAssets::Resolve(layerId));
                SpawnBreakParticle(rootId, boxId, remaining);
                // Index 0 is reached only when no level is left, so just the final break adds a
                // second particle and removes the container.
                if (!bottom) return;
                SpawnBreakParticle(rootId, boxId, remaining);
                ViewAssets::DestroyNow(ViewAssets::Resolve(boxId));
            },
            true);
    }
    // Drops the ids of the broken layers: level 3 with 2 hits erases indexes 1 and 2 and keeps
    // index 0. The running callbacks hold their own copies of the ids, so this doesn't disturb
    // them.
    const size_t from = static_cast<size_t>(std::max(remaining, 0));
    const size_t to = std::min(levelGoList.size(), from + static_cast<size_t>(std::max(hits, 0)));
    if (from < to)
        levelGoList.erase(levelGoList.begin() + static_cast<long>(from), levelGoList.begin() + static_cast<long>(to));
}

} // namespace Orvik::Match
