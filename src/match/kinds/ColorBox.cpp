// ColorBox: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerColorBoxView.h"

#include <fmt/format.h>

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// a colour box breaks in the colour it had, at each of its five levels
Names ColorBoxParticles()
{
    Names particles;
    for (int n = 1; n <= 5; ++n)
        for (const char* colour : {"blue", "green", "purple", "red", "yellow"})
            particles.push_back(fmt::format("Effect_xiangzi_posui_0{0}/Effect_xiangzi_posui_0{0}_{1}", n, colour));
    return particles;
}
} // namespace

const BlockerKindRules BlockerKinds::ColorBox{
    .destroy = CK::DestroyBlockerBoxCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BlockerLevel,
    .planeTarget = PieceAimed,
    .assets = Assets({}, {"Common/CommonAnim"}, {"BlockerBox"}, ColorBoxParticles())};

const BlockerKindView BlockerKindViews::ColorBox{Drawn<Match::ColorBox, BlockerColorBoxView>};

} // namespace Orvik::Match
