#pragma once
// World objects the UI dump lists as actors (townsfolk walking the town, away from every
// panel), one line each:
//   {"frame":N,"event":"actor","reason":R,"path":P,"at":[x,y]}   x and y: its world position
//                                                                in hundredths of a unit
// An object is listed while it and its parents are active, its tag is ActorTag and it or an
// active object under it carries a component (a drawn character does).

namespace Platform
{
inline constexpr const char* ActorTag = "Actor";
} // namespace Platform
