/*
 * Draws a metal louver as nine stacked strips over a body and background, with a skeleton that
 * stands in for the body during a tap. RefreshView fits the top and bottom strips to the metal
 * louvers in the cells above and below, so that neighbours join up. A tap runs the strips'
 * Animator and the skeleton together, and the skeleton's complete handler restores the body. A hit
 * hides the container and passes its id to CoverViewSupport to finish.
 */
#include "match/view/blockers/BlockerMetalLouverView.h"

#include "match/model/BoardContext.h"
#include "match/model/BoardData.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/CoverViewSupport.h"
#include "platform/engine/Engine.h"

#include <string>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// The metal louver's picture: caps "1" and "9", slats "2" to "8", body "sr" and
// background "bg", with the tap animator on the root.
SceneObject* MakeMetalLouver(SceneObject* parent)
{
    SceneObject* louver = ViewAssets::NewObject("MetalLouver", parent);
    louver->AddComponent<Platform::Animator>()->SetController(ViewAssets::Template("MetalLouver"));
    for (int k = 1; k <= 9; ++k)
    {
        // Strips 1 and 9 use the cap picture, even ones picture 2 and the remaining odd ones
        // picture 3.
        const std::string sprite =
            k == 1 || k == 9 ? "MetalLouver/1" : (k % 2 == 0 ? "MetalLouver/2" : "MetalLouver/3");
        SceneObject* part = ViewAssets::NewSprite(std::to_string(k), louver, ViewAssets::Sprite(sprite), "Upper", 21);
        // Strips run down from the top in steps of 0.1125: strip 1 sits at 0.45, strip 5 at 0 and
        // strip 9 at -0.45.
        part->SetLocalPosition({-0.005f, 0.45f - 0.1125f * static_cast<float>(k - 1), 0.0f});
    }
    ViewAssets::NewSprite("sr", louver, ViewAssets::Sprite("MetalLouver/metalLouver"), "Upper", 6);
    ViewAssets::NewSprite("bg", louver, ViewAssets::Sprite("MetalLouver/metalLouverBg"), "Upper", 4);
    return louver;
}

void SetSprite(SceneObject* go, const char* sprite, int order)
{
    if (auto* r = ViewAssets::SpriteOf(go))
    {
        r->SetSprite(ViewAssets::Sprite(sprite));
        r->SetSortingOrder(order);
    }
}

// A null floor counts as having no metal louver, so the cap facing it stays closed.
bool HasMetalLouver(BoardContext& context, int row, int col)
{
    const BoardData* floor = context.GetBoard(row, col);
    return floor != nullptr && floor->HasComponent<Orvik::Match::MetalLouver>();
}
} // namespace

BlockerMetalLouverView::BlockerMetalLouverView(const BoardData& boardData, SceneObject* viewRoot, BoardContext& context)
    : coord(boardData.Coord())
{
    SceneObject* root = CoverViewSupport::NewContainer(viewRoot, coord);
    container = root->Id();
    SceneObject* copy = MakeMetalLouver(root);
    metalLouver = copy->Id();
    // Stopped until the first tap sets the speed to 1.
    if (auto* a = copy->GetComponent<Platform::Animator>()) a->SetSpeed(0.0f);

    SceneObject* anim = ViewAssets::Instantiate(ViewAssets::Template("MetalLouverAnim"), root);
    skeObject = anim->Id();
    if (auto* s = ViewAssets::SkeletonOf(anim))
    {
        s->SetSortingLayerName("Upper");
        s->SetSortingOrder(5);
        // Undoes what PlayClickAnim hides. It captures ids, not the view, so it can run without
        // touching the view object.
        s->AddCompleteHandler(
            [louverId = metalLouver, animId = skeObject](Platform::TrackEntry&)
            {
                if (SceneObject* l = ViewAssets::Resolve(louverId))
                    for (const char* part : {"sr", "bg"})
                        if (SceneObject* o = FindChildByName(l, part)) o->SetActive(true);
                if (SceneObject* a = ViewAssets::Resolve(animId)) a->SetActive(false);
            });
    }
    anim->SetActive(false);
    // Needs metalLouver to be set already, as the strips are looked up by name under that copy.
    RefreshView(context);
}

SceneObject* BlockerMetalLouverView::GetView() const
{
    return ViewAssets::Resolve(container);
}
SceneObject* BlockerMetalLouverView::LouverCopy() const
{
    return ViewAssets::Resolve(metalLouver);
}

Platform::Animator* BlockerMetalLouverView::Anim() const
{
    SceneObject* l = LouverCopy();
    return l ? l->GetComponent<Platform::Animator>() : nullptr;
}

Platform::SkeletonAnimation* BlockerMetalLouverView::Ske() const
{
    return ViewAssets::SkeletonOf(ViewAssets::Resolve(skeObject));
}

SceneObject* BlockerMetalLouverView::FindChildByName(SceneObject* go, std::string_view name)
{
    return CoverViewSupport::FindChildByName(go, name);
}

// Joins follow the neighbours only when this runs, so it has to be called again after a metal
// louver appears or goes in the cell above or below.
void BlockerMetalLouverView::RefreshView(BoardContext& context)
{
    SceneObject* l = LouverCopy();
    if (!l) return;
    // The even slats drop to order 20, behind the odd ones at 21; both were created at 21.
    for (int k = 2; k <= 8; ++k)
        SetSprite(FindChildByName(l, std::to_string(k)), k % 2 == 0 ? "MetalLouver/2" : "MetalLouver/3",
                  k % 2 == 0 ? 20 : 21);
    const int row = coord.x, col = coord.y;
    // coord.x is the row. Rows 0 and 10 skip the lookup beyond the edge and keep the outer cap as
    // built. Elsewhere a joined cap takes the odd slat's picture and moves out from 0.45 to 0.5:
    // with louvers in rows 3 and 4, row 3 changes its strip 9 and row 4 its strip 1.
    if (row != 0)
        if (SceneObject* top = FindChildByName(l, "1"))
        {
            const bool joined = HasMetalLouver(context, row - 1, col);
            SetSprite(top, joined ? "MetalLouver/3" : "MetalLouver/1", 21);
            top->SetLocalPosition({-0.005f, joined ? 0.5f : 0.45f, 0.0f});
        }
    if (row != 10)
        if (SceneObject* bottom = FindChildByName(l, "9"))
        {
            const bool joined = HasMetalLouver(context, row + 1, col);
            SetSprite(bottom, joined ? "MetalLouver/3" : "MetalLouver/1", 21);
            bottom->SetLocalPosition({-0.005f, joined ? -0.5f : -0.45f, 0.0f});
        }
    InitBGView();
}

void BlockerMetalLouverView::InitBGView()
{
    SceneObject* l = LouverCopy();
    if (!l) return;
    // The body's order grows with the column, so column 3 gives 9. The background at 4 and the tap
    // skeleton at 5 stay behind it, and the slats at 20 and 21 stay in front while the column is
    // below 14.
    SetSprite(FindChildByName(l, "sr"), "MetalLouver/metalLouver", 6 + coord.y);
    if (SceneObject* bg = FindChildByName(l, "bg"))
    {
        SetSprite(bg, "MetalLouver/metalLouverBg", 4);
        bg->SetLocalPosition({0.01f, 0.0f, 0.0f});
    }
}

void BlockerMetalLouverView::PlayClickAnim()
{
    SceneObject* l = LouverCopy();
    if (!l) return;
    // The skeleton draws the body during the tap, so the still body and background are hidden
    // while the strips stay visible and move with the Animator.
    for (const char* part : {"sr", "bg"})
        if (SceneObject* o = FindChildByName(l, part)) o->SetActive(false);
    if (auto* a = Anim())
    {
        a->Play("An_Click", 0, 0.01f);
        a->SetSpeed(1.0f);
    }
    if (SceneObject* anim = ViewAssets::Resolve(skeObject))
    {
        anim->SetActive(true);
        // Played once, so that its completion brings the body and background back and hides the
        // skeleton.
        if (auto* s = ViewAssets::SkeletonOf(anim)) s->SetAnimation(0, "click", false);
    }
}

void BlockerMetalLouverView::PlayDestroy(int originLevel, int matchCount)
{
    SceneObject* root = GetView();
    if (!root) return;
    if (SceneObject* parent = root->Parent())
    {
        // Placed under the parent because switching the root off would hide it too; it removes
        // itself after a second.
        SceneObject* particle = ViewAssets::Instantiate(
            ViewAssets::Particle("Effect_MetalLouver_Destroy/Effect_MetalLouver_Destroy"), parent);
        particle->SetPosition(root->Position());
        ViewAssets::DestroyAfter(particle, 1.0f);
    }
    root->SetActive(false);
    // Hands over the container's id rather than a pointer, as the end comes later and the object
    // may be gone by then.
    CoverViewSupport::FinishHitLater(container, originLevel, matchCount);
}

// Finishes the hit immediately, with no particle and without hiding the root first.
void BlockerMetalLouverView::PlayParticle(int originLevel, int matchCount)
{
    CoverViewSupport::FinishHit(container, originLevel, matchCount);
}

} // namespace Orvik::Match
