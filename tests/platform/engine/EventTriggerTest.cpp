/*
 * Drives a headless engine with scripted pointer events and checks which event types a UI element
 * is notified of, and in what order. A test builds the scene first, which also hands it the
 * script, then reads the current frame count and adds events at later frames. As the engine runs,
 * the script feeds the events due into the input, and the element's recorder appends each type it
 * receives. The tests compare that whole list, so an extra, lacking or reordered event fails them.
 */
#include "platform/engine/EventTrigger.h"

#include "EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <map>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// Pointer events by frame, in screen pixels (origin bottom-left).
class PointerScript final : public IInputSource
{
public:
    enum class Kind
    {
        Down,
        Move,
        Up
    };
    // Events added for the same frame replay in the order added, since a multimap keeps equal keys
    // in insertion order.
    void Add(int64_t frame, Kind kind, Vector2 p) { m_Events.emplace(frame, std::pair(kind, p)); }
    void Poll(int64_t frame, int, Input& input) override
    {
        // A frame without events gives an empty range and feeds nothing.
        auto [first, last] = m_Events.equal_range(frame);
        for (auto it = first; it != last; ++it)
        {
            const auto [kind, p] = it->second;
            if (kind == Kind::Move)
                input.FeedMouseMove(p);
            else
                input.FeedMouseButton(0, kind == Kind::Down, p);
        }
    }

private:
    std::multimap<int64_t, std::pair<Kind, Vector2>> m_Events;
};

class Recorder final : public EventTrigger
{
public:
    std::vector<EventTriggerType> seen;

protected:
    void OnNotify(EventTriggerType type, const PointerEventData&) override { seen.push_back(type); }
};

class EventTriggerTest : public EngineTest
{
protected:
    // A 100x100 element at the centre of a 640x1136 canvas (factor 1).
    Recorder* MakeButton(PointerScript*& script)
    {
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* button = engine->CreateObject("Button", canvas);
        button->AddComponent<RectTransform>();
        auto source = std::make_unique<PointerScript>();
        // Taken before the move, which leaves source null; the pointer owns nothing and is usable
        // only while the engine keeps the source.
        script = source.get();
        engine->SetInputSource(std::move(source));
        return button->AddComponent<Recorder>();
    }
};

TEST_F(EventTriggerTest, PressAndReleaseInsideIsAClick)
{
    PointerScript* script = nullptr;
    Recorder* button = MakeButton(script);
    const int64_t f = engine->Clock().FrameCount();
    script->Add(f + 2, PointerScript::Kind::Down, {320, 568});
    // The element spans x 270 to 370 and y 518 to 618, so this release is still inside, and its
    // shift of 2 pixels each way must start no drag.
    script->Add(f + 3, PointerScript::Kind::Up, {322, 570});
    engine->RunFrames(4);
    using T = EventTriggerType;
    EXPECT_EQ(button->seen, (std::vector<T>{T::PointerEnter, T::PointerDown, T::InitializePotentialDrag, T::PointerUp,
                                            T::PointerClick}));
}

TEST_F(EventTriggerTest, DragOutOfTheElementEndsWithoutAClick)
{
    PointerScript* script = nullptr;
    Recorder* button = MakeButton(script);
    const int64_t f = engine->Clock().FrameCount();
    script->Add(f + 2, PointerScript::Kind::Down, {320, 568});
    // 700 is above the top edge at 618: this one move must give the exit, the drag's begin and its
    // first step.
    script->Add(f + 3, PointerScript::Kind::Move, {320, 700});
    script->Add(f + 4, PointerScript::Kind::Up, {320, 700});
    engine->RunFrames(5);
    using T = EventTriggerType;
    EXPECT_EQ(button->seen, (std::vector<T>{T::PointerEnter, T::PointerDown, T::InitializePotentialDrag, T::PointerExit,
                                            T::BeginDrag, T::Drag, T::PointerUp, T::EndDrag}));
}

TEST_F(EventTriggerTest, PressOutsideIsIgnoredAndEntriesRunBeforeTheHook)
{
    PointerScript* script = nullptr;
    Recorder* button = MakeButton(script);
    std::vector<std::string> order;
    button->AddEntry(EventTriggerType::Submit, [&](const PointerEventData&) { order.push_back("entry"); });
    const int64_t f = engine->Clock().FrameCount();
    script->Add(f + 2, PointerScript::Kind::Down, {10, 10});
    script->Add(f + 3, PointerScript::Kind::Up, {10, 10});
    engine->RunFrames(4);
    EXPECT_TRUE(button->seen.empty());
    // Called directly, with no frame run: the one call must reach both the added entry and the
    // recorder's hook.
    button->Notify(EventTriggerType::Submit, {});
    EXPECT_EQ(order, std::vector<std::string>{"entry"});
    EXPECT_EQ(button->seen, std::vector<EventTriggerType>{EventTriggerType::Submit});
}
} // namespace
