// FishPoleOther: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerFishPoleOtherView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
ViewPtr FishPoleOtherView(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext&)
{
    return std::make_unique<BlockerFishPoleOtherView>(item, root, context);
}
} // namespace

const BlockerKindRules BlockerKinds::FishPoleOther{.destroy = CK::DestroyFishPoleCommond, .hit = HitWay::Own};

const BlockerKindView BlockerKindViews::FishPoleOther{FishPoleOtherView, ItemType::FishPole};

} // namespace Orvik::Match
