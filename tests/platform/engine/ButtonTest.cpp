/*
 * Drives a button with scripted pointer events and checks its state, its tint and the calls to its
 * listeners. PointerScript keeps events by frame number and feeds them to the Input when the
 * engine polls it. The fixture builds the canvas and the button and hands the script to the
 * engine. Each test then reads the current frame, schedules events on later frames, runs the
 * engine past them and looks at the outcome.
 */
#include "platform/engine/Button.h"

#include "EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <map>

using namespace Platform;

namespace
{
class PointerScript final : public IInputSource
{
public:
    enum Kind
    {
        Up,
        Down,
        Move,
    };
    // Events added for the same frame are played in the order they were added, since a multimap
    // puts an equal key after those already there.
    void Add(int64_t frame, int kind, Vector2 p) { m_Events.emplace(frame, std::pair(kind, p)); }
    void Poll(int64_t frame, int, Input& input) override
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
    std::multimap<int64_t, std::pair<int, Vector2>> m_Events;
};

class ButtonTest : public Testing::EngineTest
{
protected:
    // A 100x100 button at the centre of a 640x1136 canvas, tinted by alpha only.
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* object = engine->CreateObject("Button", canvas);
        object->AddComponent<RectTransform>();
        graphic = object->AddComponent<SpriteRenderer>();
        button = object->AddComponent<Button>();
        ColorBlock colors;
        colors.normalColor = {0, 0, 0, 0.4f};
        colors.highlightedColor = {0, 0, 0, 0.6f};
        colors.pressedColor = {0, 0, 0, 0.8f};
        colors.disabledColor = Color::Clear();
        colors.fadeDuration = 0.1f;
        button->SetColors(colors);
        auto source = std::make_unique<PointerScript>();
        // The raw pointer is taken before the move, which leaves source empty. The engine owns the
        // script from then on.
        script = source.get();
        engine->SetInputSource(std::move(source));
    }
    int64_t Frame() const { return engine->Clock().FrameCount(); }

    SpriteRenderer* graphic = nullptr;
    Button* button = nullptr;
    PointerScript* script = nullptr;
};

TEST_F(ButtonTest, ClickCallsTheListenersInOrderAndTintsByState)
{
    std::vector<int> calls;
    button->AddListener([&] { calls.push_back(1); });
    button->AddListener([&] { calls.push_back(2); });
    EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.4f);
    const int64_t f = Frame();
    // The middle of a 640x1136 canvas, so inside the button. The press lasts 18 frames, longer
    // than the fade.
    script->Add(f + 2, PointerScript::Down, {320, 568});
    script->Add(f + 20, PointerScript::Up, {320, 568});
    engine->RunFrames(3);
    EXPECT_EQ(button->State(), ButtonState::Pressed);
    EXPECT_LT(graphic->GetColor().a, 0.8f) << "the tint fades in";
    engine->RunFrames(10); // past the 0.1 s fade
    EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.8f);
    EXPECT_TRUE(calls.empty());
    // 3 + 10 + 10 frames reach f + 23, past the release at f + 20. The pointer still rests on the
    // button, hence Highlighted and not Normal.
    engine->RunFrames(10);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(button->State(), ButtonState::Highlighted);
}

TEST_F(ButtonTest, NotInteractableIgnoresClicksAndShowsTheDisabledTint)
{
    int calls = 0;
    button->AddListener([&] { ++calls; });
    button->SetInteractable(false);
    engine->RunFrames(10);
    EXPECT_EQ(button->State(), ButtonState::Disabled);
    EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.0f);
    // A direct Press has to be refused as well, not just pointer events.
    button->Press();
    const int64_t f = Frame();
    script->Add(f + 1, PointerScript::Down, {320, 568});
    script->Add(f + 2, PointerScript::Up, {320, 568});
    engine->RunFrames(3);
    EXPECT_EQ(calls, 0);

    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonTest, ReleasedOutsideGoesBackToNormalWithoutAClick)
{
    int calls = 0;
    button->AddListener([&] { ++calls; });
    const int64_t f = Frame();
    script->Add(f + 1, PointerScript::Down, {320, 568});
    // The button covers x from 270 to 370, so the pointer has left it before the release.
    script->Add(f + 2, PointerScript::Move, {10, 10});
    script->Add(f + 3, PointerScript::Up, {10, 10});
    engine->RunFrames(15);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(button->State(), ButtonState::Normal);
    EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.4f);
}
} // namespace
