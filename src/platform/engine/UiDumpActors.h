#pragma once
// World objects the UI dump lists as actors (townsfolk walking the town, away from every
// panel), one line each:
//   {"frame":N,"event":"actor","reason":R,"path":P,"at":[x,y]}   x and y: its world position
//                                                                in hundredths of a unit
// and, for a drawn figure with a skeleton, "animation" (what its track 0 plays) and "parts":
// {"<slot>": [x, y, turn]}, where each part's picture is centred on the screen (pixels, origin
// top-left) and how far it is turned (degrees, clockwise), so that a check tells a walker's
// legs from a talker's head.
// An object is listed while it and its parents are active, its tag is ActorTag and it or an
// active object under it carries a component (a drawn character does).

namespace Platform
{
inline constexpr const char* ActorTag = "Actor";
} // namespace Platform
