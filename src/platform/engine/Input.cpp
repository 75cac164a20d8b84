#include "platform/engine/Input.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform
{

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

const Touch& Input::GetTouch(int index) const
{
    static const Touch none{};
    if (index < 0 || index >= TouchCount()) return none;
    return m_Touches[static_cast<size_t>(index)];
}

bool Input::PointerDown() const
{
    if (!m_Touches.empty()) return m_Touches[0].phase == TouchPhase::Began;
    return m_Down[0];
}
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

void Input::FeedWheel(Vector2 delta)
{
    m_Wheel = m_Wheel + delta;
}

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
    it->phase = phase;
}

void Input::FeedText(std::string utf8)
{
    if (utf8.empty()) return;
    TextInputEvent e;
    e.text = std::move(utf8);
    m_TextEvents.push_back(std::move(e));
}

void Input::FeedKey(KeyCode key)
{
    TextInputEvent e;
    e.isKey = true;
    e.key = key;
    m_TextEvents.push_back(std::move(e));
}

void Input::Clear()
{
    *this = Input{};
}

bool ScriptedInputSource::LoadFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text))
    {
        Log::Error("input script {0} cannot be read", path);
        return false;
    }
    LoadText(text);
    return true;
}

int ScriptedInputSource::LoadText(std::string_view text)
{
    m_Events.clear();
    m_Next = 0;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        auto j = nlohmann::json::parse(line, nullptr, false);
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
            auto k = j.find("key");
            const std::string key = (k != j.end() && k->is_string()) ? k->get<std::string>() : std::string();
            if (key == "backspace")
                e.key = KeyCode::Backspace;
            else if (key == "enter")
                e.key = KeyCode::Return;
            else
            {
                Log::Error("input script line {0} has unknown key \"{1}\"; skipped", lineNo, key);
                continue;
            }
            e.type = Event::Type::Key;
        }
        else
        {
            Log::Error("input script line {0} has unknown type \"{1}\"; skipped", lineNo, type);
            continue;
        }
        auto num = [&](const char* key)
        {
            auto it = j.find(key);
            return (it != j.end() && it->is_number()) ? it->get<float>() : 0.0f;
        };
        e.x = num("x");
        e.y = num("y");
        m_Events.push_back(e);
        if (end >= text.size()) break;
    }
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return static_cast<int>(m_Events.size());
}

void ScriptedInputSource::Poll(int64_t frame, int screenHeight, Input& input)
{
    while (m_Next < m_Events.size() && m_Events[m_Next].frame <= frame)
    {
        const Event& e = m_Events[m_Next++];
        Vector2 p{e.x, static_cast<float>(screenHeight) - e.y};
        switch (e.type)
        {
        case Event::Type::Down:
            input.FeedMouseButton(0, true, p);
            input.FeedTouch(0, TouchPhase::Began, p);
            break;
        case Event::Type::Move:
            input.FeedMouseMove(p);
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
        }
    }
}

} // namespace Platform
