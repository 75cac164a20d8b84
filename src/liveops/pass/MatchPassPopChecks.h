#pragma once
// The battle pass's turns in the town's automatic pop-up queue: the main panel after keys
// that reached one of the pop-up levels, and the season-end panel once the season is over.

namespace Orvik
{
void CheckMatchPassMainUI();
void CheckMatchPassFinishUI();
} // namespace Orvik
