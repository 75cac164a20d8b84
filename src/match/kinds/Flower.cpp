// Flower: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerFlowerView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Flower{
    .destroy = CK::DestroyFlowerCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = LevelledAimed,
    .levelPart = LP::Level,
    .aim = {From(1, P::A23)},
    .assets = Assets({}, EffigyAnim(), {"Flower", "Grass"},
                     Fs({"Effect_huapen_dianji_02", "Effect_huapen_posui_02", "Effect_huapen_posui_01",
                         "Effect_qianlvsecao_click", "Effect_qianlvsecao_posui"}),
                     {{"Sprites/Atlas/atlas_Grass", Masked("grass1_", "Grass/")}})};

const BlockerKindView BlockerKindViews::Flower{Drawn<L, BlockerFlowerView>};

} // namespace Orvik::Match
