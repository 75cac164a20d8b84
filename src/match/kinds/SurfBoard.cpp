// SurfBoard: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerSurfBoardView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::SurfBoard{
    .destroy = CK::DestroySurfBoardCommand,
    .hit = HitWay::Own,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BigBlockerLevel,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherSurfBoard>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A4), From(2, P::A6)},
    .assets = Assets({}, {}, {"SurfBoard"}, {},
                     {{"Sprites/Atlas/atlas_SurfBoard", Under({"SurfBoard_white", "SurfBoard_blue"}, "")}})};

const BlockerKindView BlockerKindViews::SurfBoard{Drawn<Blocker, BlockerSurfBoardView>};

} // namespace Orvik::Match
