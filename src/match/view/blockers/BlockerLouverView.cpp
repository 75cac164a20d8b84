/*
 * Shows a louver as two interchangeable children of one container: a still picture made of four
 * sprites and a skeleton that starts hidden. A tap hides the picture and plays the skeleton, whose
 * complete handler swaps them back. A hit switches the whole container off and leaves the ending
 * to CoverViewSupport. Objects are held by id and resolved at each use, so one that is gone reads
 * as null.
 */
#include "match/view/blockers/BlockerLouverView.h"

#include "match/model/BoardData.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/CoverViewSupport.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// The louver picture's parts, drawn over the cell.
SceneObject* MakeLouver(SceneObject* parent)
{
    SceneObject* louver = ViewAssets::NewObject("Louver", parent);
    for (const char* part : {"LouverBg", "Louver", "LouverMiddle", "LouverShadow"})
        ViewAssets::NewSprite(part, louver, ViewAssets::Sprite(std::string("Louver/") + part), "Upper", 0);
    return louver;
}
} // namespace

SceneObject* BlockerLouverView::Resolve(Platform::SceneObjectId id)
{
    return ViewAssets::Resolve(id);
}

BlockerLouverView::BlockerLouverView(const BoardData& boardData, SceneObject* viewRoot)
{
    const Int2 coord = boardData.Coord();
    SceneObject* root = CoverViewSupport::NewContainer(viewRoot, coord);
    container = root->Id();

    SceneObject* copy = MakeLouver(root);
    louver = copy->Id();
    // Back to front: background 26, tap skeleton 27, slats 30 and up, shadow 39, middle bar 40.
    // The slats add the cell's y, so y 4 gives 34; they stay under the shadow while y is below 9.
    SetSortingOrd(copy->Find("LouverBg"), 26);
    SetSortingOrd(copy->Find("Louver"), 30 + coord.y);
    SetSortingOrd(copy->Find("LouverMiddle"), 40);
    SetSortingOrd(copy->Find("LouverShadow"), 39);

    SceneObject* anim = ViewAssets::Instantiate(ViewAssets::Template("LouverAnim"), root);
    anim->SetLocalScale({1, 1, 1});
    const Platform::Vector3 at = anim->LocalPosition();
    anim->SetLocalPosition({at.x + 0.01f, at.y, at.z});
    louverAnim = anim->Id();
    if (auto* s = ViewAssets::SkeletonOf(anim))
    {
        // Frozen until PlayClickAnim sets the scale to 1.
        s->SetTimeScale(0.0f);
        s->SetSortingLayerName("Upper");
        s->SetSortingOrder(27);
        // The handler dies with the skeleton, so it only ever sees live ids.
        s->AddCompleteHandler(
            [louverId = louver, animId = louverAnim](Platform::TrackEntry&)
            {
                if (SceneObject* l = ViewAssets::Resolve(louverId)) l->SetActive(true);
                if (SceneObject* a = ViewAssets::Resolve(animId)) a->SetActive(false);
            });
    }
    anim->SetActive(false);
}

SceneObject* BlockerLouverView::GetView() const
{
    return ViewAssets::Resolve(container);
}

void BlockerLouverView::SetSortingOrd(SceneObject* go, int order)
{
    if (auto* sprite = ViewAssets::SpriteOf(go)) sprite->SetSortingOrder(order);
}

void BlockerLouverView::PlayClickAnim()
{
    ViewAssets::PlaySound(SoundId::LouverHit);
    SceneObject* anim = LouverAnim();
    auto* s = ViewAssets::SkeletonOf(anim);
    // Leaves before the picture is hidden: without a skeleton no complete handler would run to
    // bring it back.
    if (!s) return;
    if (SceneObject* l = Louver()) l->SetActive(false);
    anim->SetActive(true);
    // Played once rather than looped, since its completion ends the tap and shows the picture
    // again.
    s->SetAnimation(0, "click", false);
    s->SetTimeScale(1.0f);
}

void BlockerLouverView::PlayDestroy(int originLevel, int matchCount)
{
    ViewAssets::PlaySound(SoundId::LouverDestroy);
    SceneObject* root = GetView();
    if (!root) return;
    if (SceneObject* parent = root->Parent())
    {
        // Attached to the parent because the root is switched off below, which would hide a
        // particle placed under it.
        SceneObject* particle =
            ViewAssets::Instantiate(ViewAssets::Particle("Louver/Effect_baiyechuang_posui"), parent);
        const Platform::Vector3 at = root->Position();
        particle->SetPosition({at.x, at.y, at.z - 1.0f}); // a unit towards the camera
        ViewAssets::DestroyAfter(particle, 1.0f);
    }
    root->SetActive(false);
    // The view object may be gone by then; the delayed end needs only the root's id.
    CoverViewSupport::FinishHitLater(container, originLevel, matchCount);
}

// Ends the hit at once, with the same id and numbers that PlayDestroy hands over for the delayed
// end.
void BlockerLouverView::PlayParticle(int originLevel, int matchCount)
{
    CoverViewSupport::FinishHit(container, originLevel, matchCount);
}

} // namespace Orvik::Match
