// PlateMaker: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerPlateMakerView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::PlateMaker{
    .destroy = CK::DestroyPlateMakerCommand,
    .hit = HitWay::Own,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherPlateMaker>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A24), From(2, P::A23)},
    .assets =
        Assets({"plateChess"}, {"PlateMaker/plateScale"}, {"PlateMaker", "Plate"},
               Fs({"Effect_panzizhizaoji_posui_01", "Effect_panzizhizaoji_posui_02", "Effect_panzizhizaoji_tuowei",
                   "Effect_panzizhizaoji_yan_01", "Effect_panzizhizaoji_yan_02"}))};

const BlockerKindView BlockerKindViews::PlateMaker{Drawn<Blocker, BlockerPlateMakerView>};

} // namespace Orvik::Match
