#pragma once
// The town buttons of the collection events, hosted in the town screen's columns. Each shows
// only while its event is open and opens the event's panel on a tap. The level-target
// button's set-up is also the moment the collected pieces are reported ("refreshLevelActivity").

namespace Orvik::Collect
{
void RegisterCollectButtons();
} // namespace Orvik::Collect
