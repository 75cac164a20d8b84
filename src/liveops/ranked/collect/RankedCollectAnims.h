#pragma once
// The collect animations of the ranked events, queued into the town's pop-up group after a
// won level. The race and the one-hour match models call these two hooks with their last gain;
// the panels fly the gain into the event's town button and close themselves.

#include <functional>

namespace Orvik::Ranked
{
// The race's win-streak gain n (not 0): one race icon, +n. onOpened runs when the panel has
// opened (the race zeroes its count there); onFinished when its animation ended normally (the
// race button refreshes then).
void QueueSailingRaceAnim(int gain, std::function<void()> onOpened = {}, std::function<void()> onFinished = {});
// The one-hour match's balls n (not 0): the item 2004 icon at half scale, +n (doubled to two
// icons and +2n when isDouble).
void QueueOneHourMatchAnim(int balls, bool isDouble);

// The collect panels of the race, the one-hour match, the leaderboard and the league's cups:
// each flies its gain into its town button and closes itself.
void RegisterRankedCollectPanels();
} // namespace Orvik::Ranked
