#pragma once
// Ids of the level session's events, for files that also see the panel events (the two
// headers share class names).

namespace Orvik::Quest
{
int GameStartEventId();
int StartLevelEventId(); // a level start was answered, either way
} // namespace Orvik::Quest
