/*
 * Draws a chain as ring sprites and swaps in skeleton copies while a tap animation runs. The two
 * id lists are built side by side, so index i in both is the ring of level i + 1, and blood says
 * how many of them still count. A tap hides sprites and shows copies; the end of the animation
 * swaps them back for the rings blood still covers. A hit lowers blood first, then leaves a
 * particle and removes either the second ring or the whole container.
 */
#include "match/view/blockers/BlockerChainView.h"

#include "match/model/BoardData.h"
#include "match/model/components/FloorComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/CoverViewSupport.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

BlockerChainView::BlockerChainView(const BoardData& boardData, SceneObject* viewRoot)
{
    const Int2 coord = boardData.Coord();
    const Chain* chain = boardData.GetComponent<Chain>();
    // A cell without a Chain component gives level 0: the container exists, but both lists stay
    // empty and a tap does nothing.
    const int level = chain ? std::max(0, chain->Level()) : 0;
    SceneObject* root = CoverViewSupport::NewContainer(viewRoot, coord);
    root->SetLocalScale({1, 1, 1});
    container = root->Id();
    for (int i = 0; i < level; ++i)
    {
        const std::string name = "Chain" + std::to_string(i + 1);
        SceneObject* sprite = ViewAssets::NewSprite(name, root, ViewAssets::Sprite(name), "Upper", i - 2);
        childs.push_back(sprite->Id());
    }
    for (int j = 0; j < level; ++j)
    {
        SceneObject* copy = ViewAssets::Instantiate(ViewAssets::Template("Chain"), root);
        copy->SetLocalScale({1, 1, 1});
        if (j == 0)
            copy->SetLocalPosition({0.034f, -0.012f, 0.0f});
        else
        {
            // The second ring is the first one's mirror image.
            copy->SetLocalPosition({-0.032f, -0.014f, 0.0f});
            copy->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        }
        if (auto* s = ViewAssets::SkeletonOf(copy))
        {
            s->SetSortingLayerName("Upper");
            s->SetSortingOrder(j - 2);
            s->SetTimeScale(0.0f);
        }
        // Hidden and frozen at time scale 0 until a tap activates the copy and sets the scale to
        // 1.
        copy->SetActive(false);
        skeletons.push_back(copy->Id());
    }
    blood = level;
}

SceneObject* BlockerChainView::GetView() const
{
    return ViewAssets::Resolve(container);
}

SceneObject* BlockerChainView::Sprite(int level) const
{
    return level >= 0 && level < static_cast<int>(childs.size())
               ? ViewAssets::Resolve(childs[static_cast<size_t>(level)])
               : nullptr;
}

Platform::SkeletonAnimation* BlockerChainView::Skeleton(int level) const
{
    if (level < 0 || level >= static_cast<int>(skeletons.size())) return nullptr;
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(skeletons[static_cast<size_t>(level)]));
}

void BlockerChainView::PlayClickAnim()
{
    const int n = std::min<int>(blood, static_cast<int>(skeletons.size()));
    for (int i = 0; i < n; ++i)
    {
        SceneObject* copy = ViewAssets::Resolve(skeletons[static_cast<size_t>(i)]);
        auto* s = ViewAssets::SkeletonOf(copy);
        // Checked before the sprite is hidden, so a ring without a skeleton keeps its sprite
        // visible.
        if (!s) continue;
        if (SceneObject* sprite = Sprite(i)) sprite->SetActive(false);
        copy->SetActive(true);
        s->ClearTracks();
        s->Initialize();
        s->SetTimeScale(1.0f);
        // The handler holds a raw this, so it first tests a weak reference to m_Life, which
        // expires when the view is destroyed.
        if (Platform::TrackEntry* entry = s->SetAnimation(0, "click", false))
            entry->Complete = [this, alive = std::weak_ptr<int>(m_Life)](Platform::TrackEntry& done)
            {
                if (!alive.expired()) OnSkeletonComplete(done);
            };
    }
}

void BlockerChainView::OnSkeletonComplete(Platform::TrackEntry& /*entry*/)
{
    // Reads blood as it is now: if a hit took a level 2 chain to 1 during the animation, n is 1
    // and the second ring stays hidden.
    const int n = std::min<int>(blood, static_cast<int>(skeletons.size()));
    for (int i = 0; i < n; ++i)
    {
        if (SceneObject* copy = ViewAssets::Resolve(skeletons[static_cast<size_t>(i)])) copy->SetActive(false);
        if (SceneObject* sprite = Sprite(i)) sprite->SetActive(true);
    }
}

void BlockerChainView::PlayDestroy(int originLevel, int matchCount)
{
    blood = std::max(0, originLevel - matchCount);
    SceneObject* root = GetView();
    if (!root) return;
    if (SceneObject* parent = root->Parent())
    {
        // Parented beside the container, not inside it, so the particle survives the container's
        // destruction below.
        SceneObject* particle =
            ViewAssets::Instantiate(ViewAssets::Particle("Effect_suolian_posui/Effect_suolian_posui"), parent);
        particle->SetLocalPosition(root->LocalPosition());
        particle->SetLocalScale({1, 1, 1});
        const Platform::SceneObjectId id = particle->Id();
        ViewAssets::AfterFrames(120, [id] { ViewAssets::DestroyNow(ViewAssets::Resolve(id)); });
    }
    if (originLevel - matchCount < 1)
    {
        ViewAssets::DestroyNow(root);
        return;
    }
    // Index 1 is the second ring: going from level 2 to 1, both its sprite and its copy are
    // hidden, since either may be the one showing.
    if (SceneObject* sprite = Sprite(1)) sprite->SetActive(false);
    if (skeletons.size() > 1)
        if (SceneObject* copy = ViewAssets::Resolve(skeletons[1])) copy->SetActive(false);
}

} // namespace Orvik::Match
