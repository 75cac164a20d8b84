// Camera: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerCameraView.h"

namespace Orvik::Match
{

using namespace KindParts;

const BlockerKindRules BlockerKinds::Camera{.destroy = CK::DestroyCameraCommand,
                                            .hit = HitWay::Own,
                                            .destroyMayBeReplaced = true,
                                            .nearMissUnits = CounterUnit<BlockerCamera>,
                                            .nearMissLevel = OneHit,
                                            .planeTarget = CounterAimed<BlockerCamera>,
                                            .countedByFlight = true,
                                            .assets = Assets({}, {}, {"Camera"}, Fs({"Effect_camera_light"}))};

const BlockerKindView BlockerKindViews::Camera{Drawn<Blocker, BlockerCameraView>};

} // namespace Orvik::Match
