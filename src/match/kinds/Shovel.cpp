// Shovel: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerShovelView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Shovel{
    .destroy = CK::ExplodingShovelCommand,
    .hit = HitWay::Own,
    .assets = Assets({}, {}, {"Shovel"},
                     Join({Names{F("Effect_chuanglian_shouji")}, AllF(Numbered("Effect_tuituji_huoxing_", 1, 4, 2))}))};

namespace
{
// drawn across its two cells, which its own board knows (the caller's may be none)
ViewPtr ShovelOnItsCells(const ItemData& item, SceneObject* root, BoardContext*, BoardContext& board)
{
    return item.HasComponent<CollectBlocker>() ? std::make_unique<BlockerShovelView>(item, root, &board) : nullptr;
}
} // namespace

const BlockerKindView BlockerKindViews::Shovel{ShovelOnItsCells};

} // namespace Orvik::Match
