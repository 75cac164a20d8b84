#pragma once
// Input of the current frame. Backends (SDL events) and the scripted source feed it at step 1
// of each frame; readers see the same state for the whole frame.
// Screen positions are pixels with the origin at the bottom-left, y up (the camera
// conversions use this). The scripted input file gives positions with the origin at the
// top-left, as on a screenshot; the source turns them round.

#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Engine;

enum class TouchPhase : int32_t
{
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

// Editing keys a focused text field takes.
enum class KeyCode : int32_t
{
    Backspace = 0,
    Return = 1,
};

// One piece of typing of this frame: UTF-8 text, or an editing key.
struct TextInputEvent
{
    bool isKey = false;
    KeyCode key = KeyCode::Backspace;
    std::string text;
};

struct Touch
{
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input
{
public:
    static constexpr int MouseButtons = 3; // 0 left, 1 right, 2 middle

    // Mouse buttons: went down / up during this frame, held now.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetMouseButton(int button) const;
    Vector2 MousePosition() const { return m_MousePosition; }
    Vector2 MouseScrollDelta() const { return m_Wheel; }

    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    const Touch& GetTouch(int index) const; // index in 0..TouchCount()-1
    const std::vector<Touch>& Touches() const { return m_Touches; }

    // Primary pointer: the first touch, or else the left mouse button.
    bool PointerDown() const;
    bool PointerUp() const;
    bool PointerHeld() const;
    Vector2 PointerPosition() const;

    // Typing of this frame, in order.
    const std::vector<TextInputEvent>& TextEvents() const { return m_TextEvents; }
    // The text field that takes the typing (an owner token; null when none). The window
    // backend turns the system's text input on while a field holds it.
    const void* TextFocus() const { return m_TextFocus; }
    void SetTextFocus(const void* owner) { m_TextFocus = owner; }

    // Feeding, by backends and input sources only. BeginFrame ends last frame's
    // edges (down/up, ended touches, typing) and turns began/moved touches stationary.
    void BeginFrame();
    void FeedMouseButton(int button, bool down, Vector2 position);
    void FeedMouseMove(Vector2 position);
    void FeedWheel(Vector2 delta);
    void FeedTouch(int32_t fingerId, TouchPhase phase, Vector2 position);
    void FeedText(std::string utf8);
    void FeedKey(KeyCode key);
    void Clear();

private:
    bool m_Held[MouseButtons] = {};
    bool m_Down[MouseButtons] = {};
    bool m_Up[MouseButtons] = {};
    Vector2 m_MousePosition;
    Vector2 m_Wheel;
    std::vector<Touch> m_Touches;
    std::vector<TextInputEvent> m_TextEvents;
    const void* m_TextFocus = nullptr; // borrowed token; the field clears it when it goes
};

// A source of input polled at step 1 of each frame.
class IInputSource
{
public:
    virtual ~IInputSource() = default;
    // frame: the frame being begun (1 for the first); screenHeight turns y round.
    virtual void Poll(int64_t frame, int screenHeight, Input& input) = 0;
    // A required step of the script could not be done: the run ends with status 1.
    virtual bool Failed() const { return false; }
    // The frame at which every step and event was done; -1 while some are left, and always
    // for a source with none (a run of its own, e.g. the bot's levels, is not cut short).
    virtual int64_t FinishedAt() const { return -1; }
};

// Replays pointer events by frame number from JSON lines
// {"frame":N,"type":"down|move|up","x":X,"y":Y}. Each event drives the left mouse button
// and touch finger 0 together. {"frame":N,"type":"text","text":"..."} types UTF-8 text into
// the focused field, {"frame":N,"type":"key","key":"backspace|enter"} presses an editing
// key and {"frame":N,"type":"dump"} lists the tappable nodes into --ui-dump.
// Lines without a frame are steps, run one after another beside the frame events:
//   {"tap":"<node>","within":N}   waits up to N frames (600) until the node is shown, can be
//                                 tapped and a tap at its centre reaches it, for "settle"
//                                 frames running (10); then down there, up two frames later
//   {"wait":"<node>","within":N}  waits until the node (any active object) is shown
//   {"longpress":"<node>","frames":N}  holds the pointer N frames (60) on the node, an
//                                 interface node or a world object by scene path
//   {"drag":"<node>","frames":N}  drags from the screen's centre over N frames (60) by as far
//                                 as the node lies from it, so a dragged map brings it there
//   {"tapcell":[R,C],"within":N}  taps the board's cell at row R, column C (row 0 the top) once
//                                 it has lain on the screen for "settle" frames running; where
//                                 a cell lies is the game's to say (ScriptedInputSeams)
//   {"tap_at":[X,Y]}               the pointer moves to the screen point (top-left origin, as
//                                 the frame events), down there two frames later, up two after:
//                                 a tap on what no node names (a debug window)
//   {"type":"text","text":"..."}, {"type":"key","key":"..."}, {"dump":true}
// Nodes are named as UiInspect finds them (path, path suffix, "text:..."). Any step takes
// "optional":true (a step that times out is skipped), "delay":N (frames to let pass
// before it starts) and "clearing":["<node>",...] (while it waits, any of these that stays
// reachable is tapped: the close buttons of pop-ups that may come on the way); an entry
// "@name" there stands for the list of that name in pop_ups.json beside the script. A required
// step that times out is an error naming it, and ends the run. Broken lines (a list name that
// file does not hold among them) are logged and skipped.
#define SCRIPTED_INPUT_SEAMS(X)                                                                                        \
    X(cellOnScreen, std::optional<Vector2>(int row, int column)) /* none while no board is shown */
// What a script's steps ask of the game above the engine.
struct ScriptedInputSeams
{
    SEAM_TABLE(ScriptedInputSeams, SCRIPTED_INPUT_SEAMS)
};

class ScriptedInputSource final : public IInputSource
{
public:
    // The game fills these once at start (shared by every script source).
    static void InstallSeams(ScriptedInputSeams seams);
    static const ScriptedInputSeams& Seams();

    struct Step
    {
        enum class Kind : int32_t
        {
            Tap = 0,
            Wait = 1,
            LongPress = 2,
            Text = 3,
            Key = 4,
            Dump = 5,
            Drag = 6,
            TapCell = 7,
            TapAt = 8,
        } kind = Kind::Wait;
        std::string node; // TapCell: "cell R,C", for the log
        int row = 0;      // TapCell
        int column = 0;   // TapCell
        int64_t within = 600;
        int64_t frames = 60; // LongPress, Drag: frames held
        int64_t delay = 0;
        int64_t settle = 10;               // Tap: frames the node stays reachable before the press
        std::vector<std::string> clearing; // nodes tapped whenever reachable while the step waits
        bool optional = false;
        std::string text;                 // Text
        KeyCode key = KeyCode::Backspace; // Key
        Vector2 at;                       // TapAt: top-left origin
        size_t line = 0;
        std::string source; // the line as written, for the log
    };

    struct Event
    {
        int64_t frame = 0;
        enum class Type : int32_t
        {
            Down = 0,
            Move = 1,
            Up = 2,
            Text = 3,
            Key = 4,
            Dump = 5,
        } type = Type::Down;
        float x = 0.0f;
        float y = 0.0f;
        std::string text;                 // Text
        KeyCode key = KeyCode::Backspace; // Key
    };

    // Named lists of clearing nodes, by name without the "@".
    using ClearingLists = std::map<std::string, std::vector<std::string>, std::less<>>;
    // The file of named clearing lists, read from the script's own folder.
    static constexpr const char* ClearingListsFile = "pop_ups.json";
    // A JSON object of lists of node names; false (and an error) when it is not one.
    static bool ParseClearingLists(std::string_view json, ClearingLists& out, std::string& error);

    bool LoadFile(const std::string& path);
    // Returns the number of events read.
    int LoadText(std::string_view text, const ClearingLists& lists = {});
    void Poll(int64_t frame, int screenHeight, Input& input) override;
    bool Failed() const override { return m_Failed; }
    int64_t FinishedAt() const override { return m_FinishedAt; }
    const std::vector<Event>& Events() const { return m_Events; }
    const std::vector<Step>& Steps() const { return m_Steps; }
    // Steps done (or skipped) so far.
    size_t StepsDone() const { return m_Step; }
    // The engine whose nodes the steps look for (the engine that polls the source).
    void SetEngine(Engine* engine) { m_Engine = engine; }

private:
    void RunSteps(int64_t frame, int screenHeight, Input& input);
    void TapCell(const Step& step, int64_t frame, int64_t waited, int screenHeight, Input& input);
    void EndStep(int64_t frame);

    std::vector<Event> m_Events; // sorted by frame, file order kept within a frame
    size_t m_Next = 0;
    std::vector<Step> m_Steps; // file order
    size_t m_Step = 0;
    int64_t m_StepStart = -1;  // first frame of the current step
    int64_t m_ReleaseAt = -1;  // a press of the current step is held until this frame
    int64_t m_ReadyFrames = 0; // frames running the current tap's node has been reachable
    int64_t m_ClearFrames = 0; // the same for the first reachable of its clearing nodes
    bool m_Clearing = false;   // the press held is a clearing tap, not the step's own
    Vector2 m_PressAt;         // bottom-left origin
    Vector2 m_DragTo;          // Drag: where the held press ends, bottom-left origin
    int64_t m_PressFrom = -1;  // Drag: the frame the press began
    bool m_Failed = false;
    int64_t m_FinishedAt = -1;
    Engine* m_Engine = nullptr;
};

} // namespace Platform
