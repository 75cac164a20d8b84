#pragma once
// A headless engine with a 640x1136 canvas and a scripted pointer for the widget tests.

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Testing
{
class UiPointerScript final : public Platform::IInputSource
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

class UiWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto source = std::make_unique<UiPointerScript>();
        script = source.get();
        engine->SetInputSource(std::move(source));
    }
    void TearDown() override { engine.reset(); }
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
    // Press, move in steps, release; runs the frames.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int steps = 4)
    {
        int64_t f = engine->Clock().FrameCount() + 1;
        const int64_t start = f;
        script->Add(f++, UiPointerScript::Down, from);
        for (int i = 1; i <= steps; ++i)
            script->Add(f++, UiPointerScript::Move, from + (to - from) * (static_cast<float>(i) / steps));
        script->Add(f++, UiPointerScript::Up, to);
        engine->RunFrames(static_cast<int>(f - start + 1));
    }

    std::unique_ptr<Platform::Engine> engine;
    Platform::SceneObject* canvas = nullptr;
    UiPointerScript* script = nullptr;
};
} // namespace Testing
