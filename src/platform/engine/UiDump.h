#pragma once
// What a player can tap, as seen from outside: the interface nodes that take a tap, found by
// name, and the JSON lines of --ui-dump.
//
// A tappable node is an active object under a screen canvas with a rectangle and an enabled
// EventTrigger that takes clicks or presses. A node is named by its scene path
// ("TownMainUI/_Panel/_BottomUI/_PlayBtn"), by a path suffix at a name boundary ("_PlayBtn",
// "_BottomUI/_PlayBtn"), or by its visible text ("text:Play": a label on the node or below
// it reads so). Among several matches the one a tap at its centre reaches wins, the one made
// last first. A name that matches no interface node may name a world object by its scene
// path: its position through the main camera is where a tap lands.
//
// Dump lines (one JSON object a line, file order = time order):
//   {"frame":N,"event":"open"|"close","panel":"TownMainUI"}     a panel opened or closed
//   {"frame":N,"event":"node","reason":R,"path":P,"text":T,"rect":[x,y,w,h],
//    "interactable":B,"hit":H,"tappable":true}                   one per tappable node
//   {... the same fields ..., "interactable":false,"tappable":false}
//                                            one per shown label outside every tappable node
//   {"frame":N,"event":"picture","reason":R,"path":P,"sprite":S,"rect":[x,y,w,h],"alpha":A}
//                                            one per shown interface picture (its drawn alpha)
//   {"frame":N,"event":"effect","reason":R,"path":P,"recipe":E,"drawn":D}
//                                            one per particle effect drawn on an interface
// World lines (marked world objects) carry "drawn" too: their first picture's place.
// A text field's node line also carries "focused", "caret" (the characters before the
// insertion point) and "caretShown" (the blinking caret is on).
// Node, picture and effect lines carry "drawn" when the last drawn frame drew them: their
// place in its drawing order (0 first; a node's own label or picture).
// R is "open <panel>", "close <panel>" or "script"; rect is in screen pixels with the origin
// at the top-left (as on a screenshot); H is the path of the node a tap at the rectangle's
// centre reaches (PointerRouter::TapTargetAt), "" when it reaches nothing. A shown label is an
// active, enabled label with text and some alpha, with a rectangle on the screen (under a
// screen canvas) or, in the world, a point on the screen (rect [x,y,0,0]) where the camera
// drawing its layer shows it; its text is its own (a guide's bubble, a story line, a title).

#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;

struct UiNode
{
    SceneObject* object = nullptr;
    std::string path;
    std::string text; // visible label texts of the node and below, " | " between
    Rect screen;      // pixels, origin top-left
    Vector2 centre;   // pixels, origin bottom-left (as the input takes them)
    bool interactable = false;
    SceneObject* hit = nullptr; // what a tap at the centre reaches
    // A label's own text as drawn: its lines and the rectangle they cover (pixels, origin top-left)
    int lines = 0;
    std::optional<Rect> ink;
    bool Reachable() const { return interactable && hit == object; }
};

struct UiPicture
{
    std::string path;
    std::string sprite;
    Rect screen; // pixels, origin top-left
    float alpha = 1.0f;
    std::optional<size_t> drawn;
};

struct UiEffect
{
    std::string path;
    std::string recipe;
    size_t drawn = 0;
};

namespace UiInspect
{
// Every tappable node, in creation order of their triggers.
std::vector<UiNode> TappableNodes(Engine& engine);
// Every shown label that is not on or below a tappable node (those are in the node's text).
std::vector<UiNode> ShownTexts(Engine& engine);
// Every shown label on or below a tappable node, each alone (the node's text joins them).
std::vector<UiNode> ButtonTexts(Engine& engine);
// Every shown picture under a screen canvas (a sprite, some alpha, on the screen).
std::vector<UiPicture> ShownPictures(Engine& engine);
// Every particle effect under a screen canvas that the last drawn frame drew.
std::vector<UiEffect> DrawnEffects(Engine& engine);
// The tappable node a name means (see above); none when no node matches.
std::optional<UiNode> FindTappable(Engine& engine, std::string_view name);
// Any active object a name means: a tappable node first, else an active object by scene path
// or path suffix (an interface object or a world object), else an active label with the text.
// Its point is its rectangle's centre, or for a world object its position on the screen.
std::optional<UiNode> FindShown(Engine& engine, std::string_view name);
// Whether a path ends with the suffix at a name boundary.
bool PathMatches(std::string_view path, std::string_view name);
} // namespace UiInspect

// The --ui-dump file. Panel events are written at once; node lists at the end of the frame
// they are asked for (after the frame's layout, before drawing), so rectangles are the drawn ones.
class UiDump
{
public:
    bool Open(const std::string& path);
    bool IsOpen() const { return m_Out.is_open(); }
    void PanelEvent(Engine& engine, std::string_view event, std::string_view panel);
    // Lists the tappable nodes and the shown labels at the end of this frame, with the reason.
    void Request(std::string reason) { m_Pending.push_back(std::move(reason)); }
    // The engine calls this at the end of each frame.
    void Flush(Engine& engine);

private:
    std::ofstream m_Out;
    std::vector<std::string> m_Pending;
};

} // namespace Platform
