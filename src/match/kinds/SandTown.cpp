// SandTown: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerSandTownView.h"

namespace Orvik::Match
{

using namespace KindParts;

// Levels do count this kind, so the near-miss functions must not be null; NoUnits and NotNear fill
// them for a goal that is never reported as near. SandAtlas is shared with the sand floor and
// holds two depths of fifteen edge masks, 30 sprites, so a change there shows in both.
const BlockerKindRules BlockerKinds::SandTown{
    .destroy = CK::DestroySandTownCommand,
    .hit = HitWay::Own,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherSandTown>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A24), From(2, P::A23)},
    .assets = Assets(Numbered("sandTown_", 1, 5), {}, {"SandTown"},
                     Fs({"Effect_shabao_posui_01", "Effect_shabao_posui_02", "Effect_shabao_posui_03",
                         "Effect_shabao_posui_dianji", "Effect_shenseshazi_shazi", "Effect_qianseshazi_posui",
                         "Effect_shenseshazi_chuxian", "Effect_shenseshazi_posui"}),
                     {{"Sprites/Atlas/atlas_Sand", SandAtlas()}})};

const BlockerKindView BlockerKindViews::SandTown{Drawn<Blocker, BlockerSandTownView>};

} // namespace Orvik::Match
