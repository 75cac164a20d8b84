#pragma once
// The collection events put into the live-ops registry, and what the level flow asks of them:
// the level-target collectible and its pieces, the wheel's day, its open test and its won
// levels. Every answer is the quiet one while a model is missing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Collect
{
// Installs the level-target, wheel and treasure-chain models into their registry slots
// (before the registry's first Init; a slot already holding one is kept).
void InstallCollectModels();

int32_t PushOffTargetType();
int32_t PushOffIdByTargetType(int32_t type);
void PushOffSetCurData(int32_t eventId, int32_t count);

bool TurnPlateOpen();
// Starts a new wheel day when the old one is over.
void TurnPlateCheckNextRound();
bool TurnPlateCanAddTimes(int32_t passed);
void TurnPlateRefreshPassLevel(int32_t incrSpinNum);
bool TurnPlateCanAutoPop();
int32_t TurnPlatePassLevelTimes();
// The wheel day sent with a level's end: its day of the year, 1 to 366.
int32_t TurnPlateDay();

// The town's first pop-up check: after a login whose answer delivered chest purchases, the
// remark panel is queued once with what they held.
void CheckRemarkPanel();

// The developer's event listing: the level-target tiers paid, the wheel's spins of the day
// and the chest the chain stands at, for the Activity row rowId of that kind.
std::vector<std::pair<std::string, int64_t>> EventFigures(int32_t rowId);
} // namespace Orvik::Collect
