/*
 * Builds a box from stacked skeleton layers and breaks them from the top down. Index i in
 * levelGoList is layer i + 1 and keeps that place for the view's life, because broken layers are
 * hidden rather than removed. A hit updates blood and gone at once, while hiding, particles and
 * the destruction of the container wait for the break animations to complete. Those handlers work
 * on copied ids and values, so they do not need the view.
 */
#include "match/view/blockers/BlockerColorBoxView.h"

#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cctype>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Indexed by colour; Brown has no colour box.
const char* const _strings[] = {"", "Red", "Yellow", "Blue", "Green", "Purple"};

BlockerLook ColorBoxLook()
{
    BlockerLook look;
    look.folder = "ColorBox";
    look.stem = "colorbox";
    look.sprite = false;
    return look;
}

int ColorBoxLevel(const ItemData& item)
{
    const ColorBox* box = item.GetComponent<ColorBox>();
    return box ? box->Level : BlockerLevelOf(item);
}

void PlayOnce(SceneObject* layer, const std::string& name)
{
    auto* skeleton = ViewAssets::SkeletonOf(layer);
    if (!skeleton) return;
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, name, false);
}
} // namespace

std::string BlockerColorBoxView::ColorName(Constant::BoardColorType value)
{
    const int i = static_cast<int>(value);
    // Colours beyond the table (a broken level) get no skin rather than a read past it.
    if (i < 0 || i >= static_cast<int>(std::size(_strings))) return {};
    std::string name = _strings[i];
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

BlockerColorBoxView::BlockerColorBoxView(const ItemData& itemData, SceneObject* root)
    : BlockerSpriteView(ColorBoxLook(), itemData.Coord().x, itemData.Coord().y, ColorBoxLevel(itemData), root),
      viewRoot(ViewAssets::IdOf(root))
{
    SceneObject* box = GetView();
    box->SetLocalScale({1.0f, 0.98f, 1.0f});
    const ColorBox* component = itemData.GetComponent<ColorBox>();
    color = ColorName(component ? component->Value : Constant::BoardColorType{});
    for (int k = 1; k <= blood; ++k)
    {
        SceneObject* layer = ViewAssets::Instantiate(ViewAssets::Template("BlockerBox"), box);
        if (auto* skeleton = ViewAssets::SkeletonOf(layer))
        {
            const std::string click = "box" + std::to_string(k) + "_click";
            skeleton->SetInitialSkinName("box_" + color);
            skeleton->SetAnimation(0, click, false);
            skeleton->SetStartingAnimation(click);
            // Higher layers get higher orders: layer 1 gets 3, layer 2 gets 4.
            skeleton->SetSortingOrder(k + 2);
            skeleton->Initialize();
        }
        levelGoList.push_back(layer->Id());
    }
}

SceneObject* BlockerColorBoxView::Layer(size_t i) const
{
    return i < levelGoList.size() ? ViewAssets::Resolve(levelGoList[i]) : nullptr;
}

void BlockerColorBoxView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::BoxHit);
    PlayOnce(Layer(0), "box1_click");
    // The test comes before the decrement, so the unsigned index runs from size - 1 to 0 without
    // wrapping, and an empty list is skipped. Inactive layers are ones already broken.
    for (size_t i = levelGoList.size(); i-- > 0;)
    {
        SceneObject* layer = Layer(i);
        if (layer && layer->ActiveSelf()) PlayOnce(layer, "box" + std::to_string(i + 1) + "_click");
    }
}

void BlockerColorBoxView::SpawnBreakParticle(Platform::SceneObjectId rootId, Platform::SceneObjectId containerId,
                                             int remaining, const std::string& color)
{
    SceneObject* root = ViewAssets::Resolve(rootId);
    if (!root) return;
    // Particle names count from 1: remaining 1 and colour red give
    // Effect_xiangzi_posui_02/Effect_xiangzi_posui_02_red.
    const std::string n = std::to_string(remaining + 1);
    SceneObject* particle = ViewAssets::Instantiate(
        ViewAssets::Particle("Effect_xiangzi_posui_0" + n + "/Effect_xiangzi_posui_0" + n + "_" + color), root);
    // The particle hangs under the view root, so it outlives the box; if the box is gone, it stays
    // where it was created.
    if (SceneObject* box = ViewAssets::Resolve(containerId))
    {
        const Platform::Vector3 at = box->Position();
        particle->SetPosition({at.x, at.y, 0});
    }
    const Platform::SceneObjectId id = particle->Id();
    ViewAssets::AfterFrames(120, [id]() { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
}

void BlockerColorBoxView::PlayDestroy(int originLevel, int matchCount)
{
    // Capped so that a large hit stops at layer 0: level 3 with 5 matches gives 3 hits and
    // remaining 0.
    const int hits = std::min(originLevel, matchCount);
    const int remaining = originLevel - hits;
    blood = std::max(remaining, 0);
    if (remaining < 1) gone = true;
    const Platform::SceneObjectId rootId = viewRoot;
    const Platform::SceneObjectId boxId = container;
    const std::string colour = color;
    // Level 3 with 2 matches leaves remaining 1, so indexes 2 and 1 break with animations box3 and
    // box2, and index 0 stays.
    for (int i = originLevel - 1; i >= remaining; --i)
    {
        SceneObject* layer = i >= 0 ? Layer(static_cast<size_t>(i)) : nullptr;
        if (!layer) continue;
        ViewAssets::PlaySound(SoundId::BoxDestroy);
        if (i == 0) ViewAssets::PlaySound(SoundId::BoxDestroyFirst);
        auto* skeleton = ViewAssets::SkeletonOf(layer);
        if (!skeleton) continue;
        skeleton->SetTimeScale(1.0f);
        Platform::TrackEntry* entry = skeleton->SetAnimation(0, "box" + std::to_string(i + 1), false);
        if (!entry) continue;
        const Platform::SceneObjectId layerId = layer->Id();
        const bool bottom = i == 0;
        // remaining is the level after the whole hit, so layers broken together use the same
        // particle number.
        entry->Complete = [layerId, rootId, boxId, remaining, colour, bottom](Platform::TrackEntry&)
        {
            // Hidden, not destroyed: the list keeps every layer.
            if (SceneObject* l = ViewAssets::Resolve(layerId)) l->SetActive(false);
            SpawnBreakParticle(rootId, boxId, remaining, colour);
            if (!bottom) return;
            SpawnBreakParticle(rootId, boxId, remaining, colour);
            // Comes after the particles, which read the box's position, and takes the layers with
            // it since they are its children.
            ViewAssets::DestroyNow(ViewAssets::Resolve(boxId));
        };
    }
}

} // namespace Orvik::Match
