/*
 * Checks the event component that keeps callbacks for a UI element, using a headless engine with a
 * single object. Tests add the component, register callbacks by event kind and call Notify
 * directly, so no real input is needed. The last test ties the callbacks' lifetime to that of the
 * element.
 */
#include "frame/util/UIEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Platform::EventTriggerType;

class UIEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        // A fatal failure here leaves SetUp early, and gtest then skips the test body, so element
        // is not used while null.
        ASSERT_TRUE(engine->Initialize());
        element = engine->CreateObject("Button");
    }
    std::unique_ptr<Platform::Engine> engine;
    // Not deleted by the fixture; after DestroyImmediate this pointer dangles.
    Platform::SceneObject* element = nullptr;
};

TEST_F(UIEventTest, OneCallbackPerKindTheLastWins)
{
    UIEvent* e = UIEvent::Add(element);
    // Adding twice gives back the component already there, so callbacks registered earlier are
    // kept.
    EXPECT_EQ(UIEvent::Add(element), e);
    std::vector<std::string> calls;
    e->AddFunction(EventTriggerType::PointerDown, [&](Platform::SceneObject*) { calls.push_back("first"); });
    e->AddFunction(EventTriggerType::PointerDown,
                   [&](Platform::SceneObject* o) { calls.push_back("second " + o->Name()); });
    e->Notify(EventTriggerType::PointerDown, {});
    e->Notify(EventTriggerType::PointerUp, {}); // nothing registered: nothing happens
    EXPECT_EQ(calls, std::vector<std::string>{"second Button"});
}

TEST_F(UIEventTest, MoveCallsTheMoveKind)
{
    UIEvent* e = UIEvent::Add(element);
    int moves = 0;
    e->AddFunction(EventTriggerType::Move, [&](Platform::SceneObject*) { ++moves; });
    e->Notify(EventTriggerType::Move, {});
    EXPECT_EQ(static_cast<int>(EventTriggerType::Move), 11);
    EXPECT_EQ(moves, 1);
}

TEST_F(UIEventTest, NothingIsCalledAfterTheElementIsDestroyed)
{
    UIEvent* e = UIEvent::Add(element);
    // The count shows ownership: one for this local and one for the copy inside the stored
    // callback.
    auto held = std::make_shared<int>(0);
    e->AddFunction(EventTriggerType::PointerClick, [held](Platform::SceneObject*) { ++*held; });
    EXPECT_EQ(held.use_count(), 2);
    engine->DestroyImmediate(element);
    // The callbacks were let go with the element.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
}

TEST(UIEventKinds, IsChooseEnumCoversTheSeventeenKinds)
{
    EXPECT_TRUE(UIEvent::IsChooseEnum(0));
    EXPECT_TRUE(UIEvent::IsChooseEnum(16));
    EXPECT_FALSE(UIEvent::IsChooseEnum(17));
    EXPECT_FALSE(UIEvent::IsChooseEnum(-1));
}
} // namespace
} // namespace Orvik
