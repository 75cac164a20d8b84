/*
 * Keeps one frame's mouse, touch and text input, and replays scripts into it as if a player were
 * at the screen. BeginFrame must come before a frame's Feed calls, because it drops the edges and
 * events that those calls record and the getters read. LoadText sorts script lines into timed
 * events, ordered by frame, and steps, which run one after another in written order. Poll feeds
 * the events that are due and then lets RunSteps advance the current step, which looks up its
 * target through the engine, presses, and releases in a later frame. The last scripted press frame
 * and the installed seams are shared by the whole process.
 */
#include "platform/engine/Input.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Folders.h"
#include "platform/engine/ScriptedPress.h"
#include "platform/engine/UiDump.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{
// Stays -1 until a tap, longpress or tapcell step first finds its target ready. It is then set in
// the frames before the press while the target settles, as well as during the hold and at the
// release. Timed events, tap_at and drag steps leave it alone.
int64_t g_ScriptedPressFrame = -1;
ScriptedInputSeams g_ScriptSeams;
} // namespace

// Replaces the whole set at once, so a hook left empty in seams is not kept from an earlier call.
void ScriptedInputSource::InstallSeams(ScriptedInputSeams seams)
{
    g_ScriptSeams = std::move(seams);
}

const ScriptedInputSeams& ScriptedInputSource::Seams()
{
    return g_ScriptSeams;
}

int64_t ScriptedPress::LastFrame()
{
    return g_ScriptedPressFrame;
}

// True just in the frame of the press, until BeginFrame clears it. A button outside 0 to
// MouseButtons - 1 gives false instead of reading past the array, here and in the two getters
// below.
bool Input::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < MouseButtons && m_Down[button];
}
bool Input::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < MouseButtons && m_Up[button];
}
bool Input::GetMouseButton(int button) const
{
    return button >= 0 && button < MouseButtons && m_Held[button];
}

// An index out of range gives a shared empty touch, so callers need no check of their own. A
// reference to a real touch lasts only until the list changes: FeedTouch may grow it and
// BeginFrame erases from it.
const Touch& Input::GetTouch(int index) const
{
    static const Touch none{};
    if (index < 0 || index >= TouchCount()) return none;
    return m_Touches[static_cast<size_t>(index)];
}

// The first touch outranks the mouse in all the Pointer functions; button 0 counts just while
// there is no touch. Scripts feed both, and therefore are read here as one pointer and not as two.
bool Input::PointerDown() const
{
    if (!m_Touches.empty()) return m_Touches[0].phase == TouchPhase::Began;
    return m_Down[0];
}
// A finished touch stays in the list until the next BeginFrame, which is what lets its end be seen
// here for one frame.
bool Input::PointerUp() const
{
    if (!m_Touches.empty())
        return m_Touches[0].phase == TouchPhase::Ended || m_Touches[0].phase == TouchPhase::Canceled;
    return m_Up[0];
}
bool Input::PointerHeld() const
{
    if (!m_Touches.empty())
        return m_Touches[0].phase != TouchPhase::Ended && m_Touches[0].phase != TouchPhase::Canceled;
    return m_Held[0];
}
Vector2 Input::PointerPosition() const
{
    if (!m_Touches.empty()) return m_Touches[0].position;
    return m_MousePosition;
}

// Starts a frame: edges, wheel and text events last one frame, while held buttons and live touches
// carry over. Finished touches are erased before the rest turn stationary; in the other order
// their end would be overwritten and they would stay in the list as held.
void Input::BeginFrame()
{
    for (int i = 0; i < MouseButtons; ++i)
        m_Down[i] = m_Up[i] = false;
    m_Wheel = {};
    m_TextEvents.clear();
    std::erase_if(m_Touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : m_Touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Edges come from comparing with the held state, so a repeated down gives no second press. A down
// and an up within one frame set both edges and leave the button not held.
void Input::FeedMouseButton(int button, bool down, Vector2 position)
{
    if (button < 0 || button >= MouseButtons) return;
    m_MousePosition = position;
    if (down && !m_Held[button]) m_Down[button] = true;
    if (!down && m_Held[button]) m_Up[button] = true;
    m_Held[button] = down;
}

void Input::FeedMouseMove(Vector2 position)
{
    m_MousePosition = position;
}

// Adds up, since several wheel events can arrive in one frame.
void Input::FeedWheel(Vector2 delta)
{
    m_Wheel = m_Wheel + delta;
}

// Keeps one entry per finger. Moves within a frame add up in deltaPosition: a finger at x 10 fed
// 15 and then 22 ends with a delta of 12, not 7.
void Input::FeedTouch(int32_t fingerId, TouchPhase phase, Vector2 position)
{
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == m_Touches.end())
    {
        if (phase != TouchPhase::Began) phase = TouchPhase::Began; // a touch first seen moving begins here
        m_Touches.push_back(Touch{fingerId, position, {}, phase});
        return;
    }
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    // A touch that began this frame stays "began" when it also moves in the same frame.
    if (it->phase == TouchPhase::Began && phase == TouchPhase::Moved) return;
    // A later phase replaces an earlier one, so a touch that begins and ends in the same frame
    // shows just its end. That is why script steps release in a later frame than they press.
    it->phase = phase;
}

void Input::FeedText(std::string utf8)
{
    if (utf8.empty()) return;
    TextInputEvent e;
    e.text = std::move(utf8);
    m_TextEvents.push_back(std::move(e));
}

// Keys share the queue with text, which keeps their order: a backspace typed after "ab" is read
// after it.
void Input::FeedKey(KeyCode key)
{
    TextInputEvent e;
    e.isKey = true;
    e.key = key;
    m_TextEvents.push_back(std::move(e));
}

// Held buttons and touches are forgotten without an up edge or an ended phase, so code waiting for
// a release will not see one.
void Input::Clear()
{
    *this = Input{};
}

namespace
{
// Leaves out untouched when it returns false; a missing key and one that is no string both end
// there.
bool ParseKey(const nlohmann::json& j, KeyCode& out)
{
    auto k = j.find("key");
    const std::string key = (k != j.end() && k->is_string()) ? k->get<std::string>() : std::string();
    if (key == "backspace")
        out = KeyCode::Backspace;
    else if (key == "enter")
        out = KeyCode::Return;
    else
        return false;
    return true;
}

// A whole number of frames at a key, when given; false when it is there but wrong.
bool Frames(const nlohmann::json& j, const char* key, int64_t& out, std::string& error)
{
    // A missing key is no error: out keeps the default it came with.
    auto it = j.find(key);
    if (it == j.end()) return true;
    // The type is tested first because get throws on a value that is no number. The range keeps
    // later sums such as frame + step.frames far from overflow; 0 and 10,000,000 themselves pass.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 10'000'000)
    {
        error = std::string("\"") + key + "\" needs a whole number of frames";
        return false;
    }
    out = it->get<int64_t>();
    return true;
}

// Limit on either side of zero for the coordinates of tap_at steps and timed events.
constexpr double MaxScriptCoordinate = 1e6;

// The first known key found decides the kind, in the order tested here, so a line with both "tap"
// and "wait" is a tap. On false the step may be half filled, and the caller has to drop it.
bool ParseStep(const nlohmann::json& j, const ScriptedInputSource::ClearingLists& lists,
               ScriptedInputSource::Step& step, std::string& error)
{
    using Kind = ScriptedInputSource::Step::Kind;
    // Returns true as soon as the key is there, even when its value is no string. The node then
    // stays empty and the check below reports it, instead of the line being tried as another kind.
    auto node = [&](const char* key, Kind kind)
    {
        auto it = j.find(key);
        if (it == j.end()) return false;
        step.kind = kind;
        if (it->is_string()) step.node = it->get<std::string>();
        return true;
    };
    if (node("tap", Kind::Tap) || node("wait", Kind::Wait) || node("longpress", Kind::LongPress) ||
        node("drag", Kind::Drag))
    {
        if (step.node.empty())
        {
            error = "a step names no node";
            return false;
        }
    }
    else if (auto cell = j.find("tapcell"); cell != j.end())
    {
        // Each test guards the ones after it: indexing or get on a value of the wrong shape would
        // throw or read past the list.
        if (!cell->is_array() || cell->size() != 2 || !(*cell)[0].is_number_integer() ||
            !(*cell)[1].is_number_integer())
        {
            error = "a tapcell step needs [row, column]";
            return false;
        }
        step.kind = Kind::TapCell;
        step.row = (*cell)[0].get<int>();
        step.column = (*cell)[1].get<int>();
        // The text serves the log messages only; TapCell aims by row and column.
        step.node = fmt::format("cell {0},{1}", step.row, step.column);
    }
    else if (auto at = j.find("tap_at"); at != j.end())
    {
        if (!at->is_array() || at->size() != 2 || !(*at)[0].is_number() || !(*at)[1].is_number() ||
            std::abs((*at)[0].get<double>()) > MaxScriptCoordinate ||
            std::abs((*at)[1].get<double>()) > MaxScriptCoordinate)
        {
            error = "\"tap_at\" needs a point [x, y]";
            return false;
        }
        step.kind = Kind::TapAt;
        step.at = {(*at)[0].get<float>(), (*at)[1].get<float>()};
    }
    else if (j.contains("dump"))
        step.kind = Kind::Dump;
    else if (auto t = j.find("type"); t != j.end() && t->is_string() && *t == "text")
    {
        auto text = j.find("text");
        if (text == j.end() || !text->is_string())
        {
            error = "a text step has no text";
            return false;
        }
        step.kind = Kind::Text;
        step.text = text->get<std::string>();
    }
    else if (t != j.end() && t->is_string() && *t == "key")
    {
        step.kind = Kind::Key;
        if (!ParseKey(j, step.key))
        {
            error = "a key step has an unknown key";
            return false;
        }
    }
    else
    {
        error = "neither a frame event nor a step (tap, wait, longpress, drag, tapcell, tap_at, text, key, dump)";
        return false;
    }
    if (!Frames(j, "within", step.within, error) || !Frames(j, "frames", step.frames, error) ||
        !Frames(j, "delay", step.delay, error) || !Frames(j, "settle", step.settle, error))
        return false;
    // Anything but a true boolean leaves the step required, so "optional": 1 does not make it
    // optional.
    if (auto o = j.find("optional"); o != j.end()) step.optional = o->is_boolean() && o->get<bool>();
    if (auto c = j.find("clearing"); c != j.end())
    {
        if (!c->is_array())
        {
            error = "\"clearing\" needs a list of nodes";
            return false;
        }
        for (const auto& entry : *c)
        {
            // Entries that are empty or no string are passed over, while an unknown list name
            // further down rejects the whole step.
            if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) continue;
            const std::string& name = entry.get_ref<const std::string&>();
            if (name.front() != '@')
            {
                step.clearing.push_back(name);
                continue;
            }
            // The name without its "@" is the key, so "@popups" looks up "popups".
            auto list = lists.find(std::string_view(name).substr(1));
            if (list == lists.end())
            {
                error = fmt::format("\"clearing\" names \"{0}\", a list {1} beside the script does not hold", name,
                                    ScriptedInputSource::ClearingListsFile);
                return false;
            }
            // The list is expanded in place, because RunSteps taps the first reachable name. ["A",
            // "@l", "B"] with l holding X and Y is tried as A, X, Y, B.
            step.clearing.insert(step.clearing.end(), list->second.begin(), list->second.end());
        }
    }
    return true;
}

// Feeds button 0 and finger 0 together, so code that reads the mouse and code that reads touches
// both see the press.
void Press(Input& input, Vector2 p)
{
    input.FeedMouseButton(0, true, p);
    input.FeedTouch(0, TouchPhase::Began, p);
}

// Expects finger 0 to be down from Press, since FeedTouch would take an end for an unknown finger
// as a beginning.
void Release(Input& input, Vector2 p)
{
    input.FeedMouseButton(0, false, p);
    input.FeedTouch(0, TouchPhase::Ended, p);
}
} // namespace

// All or nothing: out is emptied first and again on each failure, so half a file is never used.
// The error is worded to follow the file's path in the caller's log line.
bool ScriptedInputSource::ParseClearingLists(std::string_view json, ClearingLists& out, std::string& error)
{
    out.clear();
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
    {
        error = "is not a JSON object of lists";
        return false;
    }
    for (const auto& [name, list] : j.items())
    {
        if (!list.is_array())
        {
            error = fmt::format("\"{0}\" is not a list of nodes", name);
            out.clear();
            return false;
        }
        // The entry is made before its nodes are read, so an empty list still counts as known and
        // a step may name it.
        std::vector<std::string>& nodes = out[name];
        for (const auto& node : list)
        {
            // A list cannot name another list: ParseStep expands one level, and a nested "@name"
            // would end up being searched for as a node.
            if (!node.is_string() || node.get_ref<const std::string&>().empty() ||
                node.get_ref<const std::string&>().front() == '@')
            {
                error = fmt::format("\"{0}\" holds an entry that names no node", name);
                out.clear();
                return false;
            }
            nodes.push_back(node.get<std::string>());
        }
    }
    return true;
}

// The result tells just whether the script itself could be read. Trouble with the lists, or lines
// that were skipped, is logged and still gives true.
bool ScriptedInputSource::LoadFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text))
    {
        Log::Error("input script {0} cannot be read", path);
        return false;
    }
    // the lists a script names come from beside it, so it runs the same from any folder
    ClearingLists lists;
    const std::filesystem::path listsPath = std::filesystem::path(path).parent_path() / ClearingListsFile;
    std::error_code missing;
    // The error_code form does not throw, and a script without a lists file is normal, so nothing
    // is logged for it.
    if (std::filesystem::exists(listsPath, missing))
    {
        std::string listsText;
        std::string error;
        if (!ReadWholeFile(listsPath, listsText))
            Log::Error("clearing lists {0} cannot be read; a step naming one is skipped", listsPath.string());
        else if (!ParseClearingLists(listsText, lists, error))
            Log::Error("clearing lists {0} {1}; a step naming one is skipped", listsPath.string(), error);
    }
    LoadText(text, lists);
    return true;
}

// Replaces the events and steps of an earlier script. A bad line is logged and skipped while the
// rest still loads. The result counts the timed events and leaves out the steps, so a script made
// of steps alone returns 0.
int ScriptedInputSource::LoadText(std::string_view text, const ClearingLists& lists)
{
    m_Events.clear();
    m_Next = 0;
    m_Steps.clear();
    m_Step = 0;
    m_StepStart = -1;
    m_ReadyFrames = 0;
    m_ClearFrames = 0;
    m_Clearing = false;
    m_ReleaseAt = -1;
    m_Failed = false;
    size_t lineNo = 0;
    size_t pos = 0;
    // The end of the text sets pos to size + 1, which ends the loop. A text ending in a newline
    // gives one more, empty line, which is skipped like other blank ones.
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in the log match the
        // file.
        ++lineNo;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        // With exceptions turned off, bad JSON comes back as a discarded value, which the checks
        // below turn into a logged skip.
        auto j = nlohmann::json::parse(line, nullptr, false);
        // The "frame" key alone separates the two forms: an object without it is a step, and one
        // with it is a timed event.
        if (!j.is_discarded() && j.is_object() && !j.contains("frame"))
        {
            Step step;
            std::string error;
            if (ParseStep(j, lists, step, error))
            {
                step.line = lineNo;
                step.source = std::string(line);
                m_Steps.push_back(std::move(step));
            }
            else
                Log::Error("input script line {0}: {1}; skipped", lineNo, error);
            if (end >= text.size()) break;
            continue;
        }
        if (j.is_discarded() || !j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() ||
            !j.contains("type") || !j["type"].is_string())
        {
            Log::Error("input script line {0} is not a pointer event; skipped", lineNo);
            continue;
        }
        Event e;
        e.frame = j["frame"].get<int64_t>();
        std::string type = j["type"].get<std::string>();
        if (type == "down")
            e.type = Event::Type::Down;
        else if (type == "move")
            e.type = Event::Type::Move;
        else if (type == "up")
            e.type = Event::Type::Up;
        else if (type == "text")
        {
            auto t = j.find("text");
            if (t == j.end() || !t->is_string())
            {
                Log::Error("input script line {0} has no text; skipped", lineNo);
                continue;
            }
            e.type = Event::Type::Text;
            e.text = t->get<std::string>();
        }
        else if (type == "key")
        {
            if (!ParseKey(j, e.key))
            {
                Log::Error("input script line {0} has an unknown key; skipped", lineNo);
                continue;
            }
            e.type = Event::Type::Key;
        }
        else if (type == "dump")
            e.type = Event::Type::Dump;
        else
        {
            Log::Error("input script line {0} has unknown type \"{1}\"; skipped", lineNo, type);
            continue;
        }
        // a point far off any screen (1e300 does not even fit a float) is no pointer event
        bool offScreen = false;
        auto num = [&](const char* key)
        {
            auto it = j.find(key);
            if (it == j.end() || !it->is_number()) return 0.0f;
            const double value = it->get<double>();
            // Tested as a double before the cast, because converting a value outside float's range
            // is undefined.
            if (!(value >= -MaxScriptCoordinate && value <= MaxScriptCoordinate))
            {
                offScreen = true;
                return 0.0f;
            }
            return static_cast<float>(value);
        };
        // Read for every event type, so a text event with an absurd x is skipped too. A missing
        // coordinate counts as 0.
        e.x = num("x");
        e.y = num("y");
        if (offScreen)
        {
            Log::Error("input script line {0} points off every screen; skipped", lineNo);
            continue;
        }
        m_Events.push_back(e);
        if (end >= text.size()) break;
    }
    // The sort has to be stable: a down and a move written for the same frame must be fed in the
    // order of their lines.
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return static_cast<int>(m_Events.size());
}

// Meant to run once per frame, after BeginFrame. Timed events go in before the steps, so a step
// acts on top of what they fed.
void ScriptedInputSource::Poll(int64_t frame, int screenHeight, Input& input)
{
    // Events from skipped frames are still fed, late and together: with events at frames 3 and 4
    // and a first call at 5, both go in at 5.
    while (m_Next < m_Events.size() && m_Events[m_Next].frame <= frame)
    {
        const Event& e = m_Events[m_Next++];
        // Scripts count y from the top and Input from the bottom: on a screen 1080 high, a script
        // y of 100 becomes 980.
        Vector2 p{e.x, static_cast<float>(screenHeight) - e.y};
        switch (e.type)
        {
        case Event::Type::Down:
            input.FeedMouseButton(0, true, p);
            input.FeedTouch(0, TouchPhase::Began, p);
            break;
        case Event::Type::Move:
            input.FeedMouseMove(p);
            // Without a held button a move is just hovering. Fed as a touch it would begin one,
            // since FeedTouch begins a touch for any finger it does not know.
            if (input.GetMouseButton(0)) input.FeedTouch(0, TouchPhase::Moved, p);
            break;
        case Event::Type::Up:
            input.FeedMouseButton(0, false, p);
            input.FeedTouch(0, TouchPhase::Ended, p);
            break;
        case Event::Type::Text:
            input.FeedText(e.text);
            break;
        case Event::Type::Key:
            input.FeedKey(e.key);
            break;
        case Event::Type::Dump:
            if (m_Engine != nullptr) m_Engine->Dump().Request("script");
            break;
        }
    }
    RunSteps(frame, screenHeight, input);
    // Set once, in the first frame where events and steps have both run out. A script that failed,
    // or that held nothing usable, does not count as finished.
    if (m_FinishedAt < 0 && !m_Failed && (!m_Steps.empty() || !m_Events.empty()) && m_Step >= m_Steps.size() &&
        m_Next >= m_Events.size())
        m_FinishedAt = frame;
}

// The next step starts counting from the following frame, so at most one step ends per frame. The
// ready counts are cleared because they belong to the step that ended.
void ScriptedInputSource::EndStep(int64_t frame)
{
    ++m_Step;
    m_StepStart = frame + 1;
    m_ReleaseAt = -1;
    m_ReadyFrames = 0;
    m_ClearFrames = 0;
    m_Clearing = false;
}

// Moves the current step on by one frame: a held press is served first, then the delay, then the
// kinds that need no node, then the search for the target. A step that finds no target may tap
// something in its way, and gives up once its time is over.
void ScriptedInputSource::RunSteps(int64_t frame, int screenHeight, Input& input)
{
    if (m_Step >= m_Steps.size() || m_Failed) return;
    const Step& step = m_Steps[m_Step];
    // The first step counts from the first frame polled and not from frame 0, so a script loaded
    // late loses none of its waiting time.
    if (m_StepStart < 0) m_StepStart = frame;
    // A press of this step is held: let it go when due.
    if (m_ReleaseAt >= 0)
    {
        if (step.kind == Step::Kind::Tap || step.kind == Step::Kind::LongPress || step.kind == Step::Kind::TapCell)
            g_ScriptedPressFrame = frame;
        if (step.kind == Step::Kind::Drag && m_ReleaseAt > m_PressFrom)
        {
            // The share of the way covered so far: pressed at frame 100 and due at 120, frame 110
            // gives 0.5. The min keeps it at 1 or below when frame numbers jump past the due one.
            const float t = static_cast<float>(std::min(frame, m_ReleaseAt) - m_PressFrom) /
                            static_cast<float>(m_ReleaseAt - m_PressFrom);
            const Vector2 at{m_PressAt.x + (m_DragTo.x - m_PressAt.x) * t,
                             m_PressAt.y + (m_DragTo.y - m_PressAt.y) * t};
            input.FeedMouseMove(at);
            input.FeedTouch(0, TouchPhase::Moved, at);
            if (frame < m_ReleaseAt) return;
            // Makes the release below happen where the drag ended and not where it began.
            m_PressAt = m_DragTo;
        }
        if (frame < m_ReleaseAt) return;
        Release(input, m_PressAt);
        m_ReleaseAt = -1;
        // A tap that cleared something out of the way: the step itself still waits.
        if (!m_Clearing) return EndStep(frame);
        // m_StepStart is left as it was, so the time spent clearing counts towards the step's own
        // limit.
        m_Clearing = false;
        m_ClearFrames = 0;
        return;
    }
    const int64_t waited = frame - m_StepStart;
    if (waited < step.delay) return;
    using Kind = Step::Kind;
    switch (step.kind)
    {
    case Kind::Text:
        input.FeedText(step.text);
        EndStep(frame);
        return;
    case Kind::Key:
        input.FeedKey(step.key);
        EndStep(frame);
        return;
    case Kind::Dump:
        if (m_Engine != nullptr) m_Engine->Dump().Request("script");
        EndStep(frame);
        return;
    case Kind::TapAt:
    {
        // Over the point first, as a pointer comes: a debug window lights what it is over.
        const Vector2 at{step.at.x, static_cast<float>(screenHeight) - step.at.y};
        if (waited == step.delay) input.FeedMouseMove(at);
        // The press comes two frames after the move: with no delay and a start at frame 50, the
        // pointer arrives at 50, presses at 52 and lets go at 54.
        if (waited < step.delay + 2) return;
        m_PressAt = at;
        Press(input, m_PressAt);
        // Two frames later, so that the press, a frame of holding and the release each get a frame
        // of their own.
        m_ReleaseAt = frame + 2;
        return;
    }
    default:
        break;
    }
    if (m_Engine == nullptr)
    {
        Log::Error("input script line {0}: steps need the engine; the step is dropped", step.line);
        // A required step that cannot run stops all later steps, since RunSteps returns at once
        // when failed; an optional one lets the script go on.
        m_Failed = !step.optional;
        EndStep(frame);
        return;
    }
    if (step.kind == Kind::TapCell) return TapCell(step, frame, waited, screenHeight, input);
    std::optional<UiNode> found = step.kind == Kind::Tap ? UiInspect::FindTappable(*m_Engine, step.node)
                                                         : UiInspect::FindShown(*m_Engine, step.node);
    // Node centres are compared and pressed as they come, without the flip that tap_at needs. A
    // centre exactly at the width or height lies off the screen.
    const float w = static_cast<float>(m_Engine->ScreenSize().x), h = static_cast<float>(screenHeight);
    const bool onScreen =
        found && found->centre.x >= 0.0f && found->centre.y >= 0.0f && found->centre.x < w && found->centre.y < h;
    bool ready = false;
    if (step.kind == Kind::Tap)
    {
        // Reachable for a few frames running, as a player's eye needs: a pop-up chain leaves
        // the screen bare for a frame between two panels.
        m_ReadyFrames = found && onScreen && found->Reachable() ? m_ReadyFrames + 1 : 0;
        if (m_ReadyFrames > 0) g_ScriptedPressFrame = frame;
        // With a settle of 3 the press comes in the fourth reachable frame in a row; one
        // unreachable frame starts the count again.
        ready = m_ReadyFrames > step.settle;
    }
    else if (step.kind == Kind::LongPress)
    {
        // Needs no settling. A centre where nothing is hit is accepted, but another object lying
        // there keeps the step waiting.
        ready = found && onScreen && (found->hit == nullptr || found->hit == found->object);
        if (ready) g_ScriptedPressFrame = frame;
    }
    else if (step.kind == Kind::Drag && found)
    {
        // From the centre, away from the node, kept on the screen.
        const Vector2 centre{w / 2.0f, h / 2.0f};
        m_PressAt = centre;
        // Mirrors the node's place through the screen's centre: with a height of 1920, a node at y
        // 1700 gives a drag from 960 to 220. The node may be off the screen, so the end is clamped
        // to stay one unit inside.
        m_DragTo = {std::clamp(2.0f * centre.x - found->centre.x, 1.0f, w - 1.0f),
                    std::clamp(2.0f * centre.y - found->centre.y, 1.0f, h - 1.0f)};
        m_PressFrom = frame;
        Press(input, m_PressAt);
        // At least one frame, which keeps the release out of the frame of the press and the
        // divisor of the drag's share above zero.
        m_ReleaseAt = frame + std::max<int64_t>(step.frames, 1);
        return;
    }
    else
        ready = found.has_value();
    if (ready)
    {
        // A wait step is met once its node is found, on the screen or off it, and presses nothing.
        if (step.kind == Kind::Wait)
        {
            EndStep(frame);
            return;
        }
        // found holds a value here, because every way to become ready requires it.
        m_PressAt = found->centre;
        Press(input, m_PressAt);
        m_ReleaseAt = frame + (step.kind == Kind::Tap ? 2 : std::max<int64_t>(step.frames, 1));
        return;
    }
    // While the step waits, a node it names as clearing (a pop-up's close button) that stays
    // reachable is tapped, as a player clears the screen on the way.
    if (!step.clearing.empty())
    {
        std::optional<UiNode> clear;
        for (const std::string& name : step.clearing)
        {
            std::optional<UiNode> c = UiInspect::FindTappable(*m_Engine, name);
            if (c && c->Reachable() && c->centre.x >= 0.0f && c->centre.y >= 0.0f && c->centre.x < w && c->centre.y < h)
            {
                clear = std::move(c);
                break;
            }
        }
        // Counts frames in which any of the names is reachable, so a change from one to another
        // does not restart it.
        m_ClearFrames = clear ? m_ClearFrames + 1 : 0;
        if (clear && m_ClearFrames > step.settle)
        {
            Log::Info("input script line {0}: {1} is tapped on the way", step.line, clear->path);
            m_PressAt = clear->centre;
            Press(input, m_PressAt);
            m_ReleaseAt = frame + 2;
            // Tells the release branch that this press was not the step's own, so the step goes on
            // waiting instead of ending.
            m_Clearing = true;
            return;
        }
    }
    // The limit starts after the delay: a step begun at frame 50 with delay 10 and within 300
    // gives up at frame 360. For a tap, within has to be at least settle, or the time is over
    // before the target has settled.
    if (waited - step.delay < step.within) return;
    const char* why = !found ? "is not shown" : !onScreen ? "lies off the screen" : "cannot be tapped there";
    std::string detail;
    // The most telling cause comes first: what covers the node, then where it lies, then that it
    // is not interactable.
    if (found && found->hit != nullptr && found->hit != found->object)
        detail = "; a tap there reaches " + found->hit->Path();
    else if (found && !onScreen)
        detail = fmt::format("; {0} is at ({1:.0f}, {2:.0f})", found->path, found->centre.x, found->centre.y);
    else if (found && !found->interactable)
        detail = "; it is not interactable";
    if (step.optional)
    {
        Log::Warning("input script line {0}: optional step {1} skipped: \"{2}\" {3} after {4} frames{5}", step.line,
                     step.source, step.node, why, step.within, detail);
        EndStep(frame);
        return;
    }
    Log::Error("input script line {0}: step {1} timed out: \"{2}\" {3} after {4} frames{5}", step.line, step.source,
               step.node, why, step.within, detail);
    // Ends the steps for good and asks the engine to quit. Timed events are still fed while Poll
    // goes on being called.
    m_Failed = true;
    m_Engine->RequestQuit();
}

// A board cell has no node to hit-test: it is tapped where the game says it lies, down and
// up in place, as the board and an aiming overlay over it both take a tap.
void ScriptedInputSource::TapCell(const Step& step, int64_t frame, int64_t waited, int screenHeight, Input& input)
{
    // Asked anew each frame, so the press goes to where the cell lies at that moment, even if the
    // board moved while it settled.
    const std::optional<Vector2> at = SEAM(g_ScriptSeams, cellOnScreen).Or(std::nullopt, step.row, step.column);
    const float w = static_cast<float>(m_Engine->ScreenSize().x), h = static_cast<float>(screenHeight);
    const bool onScreen = at && at->x >= 0.0f && at->y >= 0.0f && at->x < w && at->y < h;
    m_ReadyFrames = onScreen ? m_ReadyFrames + 1 : 0;
    if (m_ReadyFrames > 0) g_ScriptedPressFrame = frame;
    if (m_ReadyFrames > step.settle)
    {
        // at holds a point here: the ready count is above zero just when this frame's position was
        // on the screen.
        m_PressAt = *at;
        Press(input, m_PressAt);
        m_ReleaseAt = frame + 2;
        return;
    }
    // Same limit as in RunSteps, counted from the end of the delay. An optional step is skipped
    // with a warning, and a required one ends the run.
    if (waited - step.delay < step.within) return;
    const char* why = at ? "lies off the screen" : "is on no board shown";
    if (step.optional)
    {
        Log::Warning("input script line {0}: optional step {1} skipped: {2} {3} after {4} frames", step.line,
                     step.source, step.node, why, step.within);
        EndStep(frame);
        return;
    }
    Log::Error("input script line {0}: step {1} timed out: {2} {3} after {4} frames", step.line, step.source, step.node,
               why, step.within);
    m_Failed = true;
    m_Engine->RequestQuit();
}

} // namespace Platform
