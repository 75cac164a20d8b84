/*
 * Gives cover views a named root at their cell and takes that root away after the last hit. The
 * delayed form carries the root's id and the hit's numbers to the immediate one, so a root that
 * has gone in the meantime is simply skipped. The child search is independent of both.
 */
#include "match/view/blockers/CoverViewSupport.h"

#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

#include <fmt/format.h>

namespace Orvik::Match::CoverViewSupport
{

Platform::SceneObject* NewContainer(Platform::SceneObject* viewRoot, Int2 coord, std::string_view suffix)
{
    // The column comes first in the name: a coord with x 3 and y 5 gives "5_3" plus the suffix.
    Platform::SceneObject* root = ViewAssets::NewObject(fmt::format("{0}_{1}{2}", coord.y, coord.x, suffix), viewRoot);
    root->SetLocalPosition(ViewAssets::ToEngine(BoardView::CalcViewPos(coord)));
    return root;
}

void FinishHit(Platform::SceneObjectId container, int originLevel, int matchCount)
{
    if (originLevel != matchCount) return;
    Platform::SceneObject* root = ViewAssets::Resolve(container);
    if (!root) return;
    // Tweens are stopped before the object goes, so none is left running on a destroyed root.
    ViewAssets::GetEngine().Tweens().Kill(container, false);
    ViewAssets::DestroyNow(root);
}

void FinishHitLater(Platform::SceneObjectId container, int originLevel, int matchCount)
{
    ViewAssets::AfterSeconds(0.5f,
                             [container, originLevel, matchCount] { FinishHit(container, originLevel, matchCount); });
}

Platform::SceneObject* FindChildByName(Platform::SceneObject* go, std::string_view name)
{
    if (!go) return nullptr;
    for (Platform::SceneObject* child : go->Children())
    {
        if (child->Name() == name) return child;
        if (Platform::SceneObject* found = FindChildByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace Orvik::Match::CoverViewSupport
