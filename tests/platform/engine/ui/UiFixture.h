#pragma once
// A headless engine with a 640x1136 canvas (one canvas unit per pixel) and a scripted
// pointer, for the interface widget tests.

#include "../EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <map>

namespace Testing
{
class PointerScript final : public Platform::IInputSource
{
public:
    enum Kind
    {
        Up,
        Down,
        Move,
    };
    void Add(int64_t frame, Kind kind, Platform::Vector2 p) { m_Events.emplace(frame, std::pair(kind, p)); }
    void Poll(int64_t frame, int, Platform::Input& input) override
    {
        auto [first, last] = m_Events.equal_range(frame);
        for (auto it = first; it != last; ++it)
        {
            if (it->second.first == Move)
                input.FeedMouseMove(it->second.second);
            else
                input.FeedMouseButton(0, it->second.first == Down, it->second.second);
        }
    }

private:
    std::multimap<int64_t, std::pair<Kind, Platform::Vector2>> m_Events;
};

class UiTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto source = std::make_unique<PointerScript>();
        script = source.get();
        engine->SetInputSource(std::move(source));
    }
    int64_t Frame() const { return engine->Clock().FrameCount(); }
    // An element of the given size; anchors and pivot as given (default: centred).
    Platform::RectTransform* Element(const char* name, Platform::SceneObject* parent, Platform::Vector2 size,
                                     Platform::Vector2 anchor = {0.5f, 0.5f}, Platform::Vector2 pivot = {0.5f, 0.5f})
    {
        Platform::SceneObject* o = engine->CreateObject(name, parent ? parent : canvas);
        auto* r = o->AddComponent<Platform::RectTransform>();
        r->SetAnchorMin(anchor);
        r->SetAnchorMax(anchor);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        return r;
    }
    // A drag from `from` to `to` in `steps` moves starting at the next frame; returns the frame
    // after the release.
    int64_t Drag(Platform::Vector2 from, Platform::Vector2 to, int steps = 4)
    {
        int64_t f = Frame() + 1;
        script->Add(f++, PointerScript::Down, from);
        for (int i = 1; i <= steps; ++i)
            script->Add(f++, PointerScript::Move, from + (to - from) * (static_cast<float>(i) / steps));
        script->Add(f++, PointerScript::Up, to);
        return f;
    }

    Platform::SceneObject* canvas = nullptr;
    PointerScript* script = nullptr;
};
} // namespace Testing
