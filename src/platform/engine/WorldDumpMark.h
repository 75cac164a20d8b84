#pragma once
// Marks a world object for the UI dump: what it is, its owner's id for it, its look, and where
// its owner last put it (a story's stage mark), so a check can compare the drawing with the
// placing. The dump lists each marked object with the screen rectangle its pictures cover.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Engine;

class WorldDumpMark : public Clonable<WorldDumpMark>
{
public:
    // "actor", "villager", "furniture", "room", "decoration", "guide_darkness", "guide_hand", "board",
    // "backdrop", "blocker"
    std::string kind;
    std::string id;                // the owner's id (a role's config id, a furniture group, a piece's name)
    std::string look;              // "broken", "repaired"; empty when it has none
    std::optional<Vector3> placed; // world position its owner last put it on
    // What it shows, in its own local units, when its pictures overhang that (the board's
    // corner pieces reach half a cell past its outer cells): listed instead of their union.
    std::optional<Rect> extent;
};

struct UiWorldObject
{
    std::string kind;
    std::string id;
    std::string look;
    std::string path;
    Rect screen;                   // pixels, origin top-left; [x,y,0,0] at its position when nothing draws
    std::optional<Vector2> placed; // pixels, origin top-left
    std::optional<size_t> drawn;   // the first of its pictures in the last frame's drawing order
    std::string skin;              // the skin its first shown skeleton or picture wears; empty when none
};

namespace UiInspect
{
// Every active marked world object, with the rectangle its shown pictures cover on the screen.
std::vector<UiWorldObject> WorldObjects(Engine& engine);
} // namespace UiInspect

} // namespace Platform
