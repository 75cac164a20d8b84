/*
 * Tests the guide event registry and its listeners in both directions against the framework's
 * event hub. Inwards, a listener found by number is given keys with callbacks, and a panel opening
 * or closing on the hub runs the callbacks whose key text holds that panel's name. Outwards,
 * FireEvent turns the listener's text arguments into a typed event, or publishes nothing when they
 * do not fit.
 */
#include "quest/guide/GuideEvent.h"

#include "frame/guide/GuideEvents.h"
#include "support/frame/FrameworkFixture.h"
#include "town/camera/CameraEvents.h"
#include "ui/core/UIEvents.h"

#include <string>
#include <vector>

namespace Orvik
{
namespace
{

class GuideEventTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        registry.Resister();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the listeners drop their hub subscriptions before the framework
        // is torn down.
        registry.Dispose();
        FrameworkFixture::TearDown();
    }
    // The text goes into both args and UiName. The callback added in Listen records args, so fired
    // shows which keys matched.
    GuideEventArgs PanelKey(const std::string& text)
    {
        GuideEventArgs key;
        key.isUi = true;
        key.args = text;
        key.UiName = text;
        return key;
    }
    void Listen(int id, const GuideEventArgs& key)
    {
        registry.GetGuideEvent(id)->AddTrigger(key, [this](const GuideEventArgs& k) { fired.push_back(k.args); });
    }
    GuideEvent registry;
    std::vector<std::string> fired;
};

TEST_F(GuideEventTest, PanelTriggersFireWhenTheirTextHoldsTheOpenedPanelsName)
{
    // One key can name several panels: opening either TaskPanel or TownMainUI fires it, since both
    // names occur in this text.
    Listen(1, PanelKey("TaskPanel|TownMainUI"));
    Listen(1, PanelKey("MatchPassGuideUI")); // another panel: MatchPassMainUI is not in this text
    // Listener 4 hears panels closing, so opening TaskPanel leaves this key alone and closing
    // TaskPanel fires it and nothing else.
    Listen(4, PanelKey("TaskPanel"));
    struct Case
    {
        bool open;
        UIName panel;
        std::vector<std::string> fired;
    } cases[] = {
        {.open = true, .panel = UIName::TownMainUI, .fired = {"TaskPanel|TownMainUI"}},
        {.open = true, .panel = UIName::TaskPanel, .fired = {"TaskPanel|TownMainUI"}},
        {.open = true, .panel = UIName::MatchPassMainUI},
        {.open = false, .panel = UIName::TaskPanel, .fired = {"TaskPanel"}},
        // the level's settings button closes "None": no CloseUI trigger
        {.open = false, .panel = UIName::None},
    };
    for (const Case& c : cases)
    {
        fired.clear();
        if (c.open)
            Root().Event().FireNow(nullptr, OpenUISuccessGuideEventArgs::Create(c.panel));
        else
            Root().Event().FireNow(nullptr, UGUICloseEventArgs::Create(c.panel));
        EXPECT_EQ(fired, c.fired) << static_cast<int>(c.panel);
    }
}

TEST_F(GuideEventTest, OneCallbackPerKeyAndTheListenerSubscribesOnce)
{
    Listen(1, PanelKey("TaskPanel"));
    Listen(1, PanelKey("TaskPanel")); // the same text: the same key, still one callback
    EXPECT_EQ(registry.GetGuideEvent(1)->KeyCount(), 1u);
    // Both AddTrigger calls share one hub subscription; with a second one, each event would be
    // handled twice.
    EXPECT_EQ(Root().Event().Count(OpenUISuccessGuideEventArgs::EventId), 1);
    Root().Event().FireNow(nullptr, OpenUISuccessGuideEventArgs::Create(UIName::TaskPanel));
    EXPECT_EQ(fired.size(), 1u);
    registry.Dispose();
    EXPECT_EQ(Root().Event().Count(OpenUISuccessGuideEventArgs::EventId), 0);
}

TEST_F(GuideEventTest, StepsPublishOnlyTheEventsWithArgumentsTheyCanBuild)
{
    struct Seen
    {
        int camera = 0, item = 0, pass = 0;
        float x = 0, y = 0, size = 0, time = 0;
        int itemId = 0;
    } seen;
    // The hub subscribes an object with a member function, and a local struct cannot use the
    // test's local variables directly, so it reaches seen through a pointer.
    struct Handlers
    {
        Seen* seen;
        void Camera(Platform::EventSender, const Platform::EventArgsBase& e)
        {
            // The unchecked cast holds because this handler is subscribed under the camera event's
            // id and no other.
            const auto& c = static_cast<const CameraMoveActionEventArgs&>(e);
            ++seen->camera;
            seen->x = c.Pos.x;
            seen->y = c.Pos.y;
            seen->size = c.Scale;
            seen->time = c.Time;
        }
        void Item(Platform::EventSender, const Platform::EventArgsBase& e)
        {
            ++seen->item;
            seen->itemId = static_cast<const GuideItemUseEventArgs&>(e).ItemId;
        }
        void Pass(Platform::EventSender, const Platform::EventArgsBase&) { ++seen->pass; }
    } handlers{&seen};
    Root().Event().Subscribe(CameraMoveActionEventArgs::EventId, &handlers, &Handlers::Camera);
    Root().Event().Subscribe(GuideItemUseEventArgs::EventId, &handlers, &Handlers::Item);
    Root().Event().Subscribe(BattlePassGuideEventArgs::EventId, &handlers, &Handlers::Pass);
    struct Case
    {
        int id;
        std::vector<std::string> args;
    } cases[] = {
        {8, {"1.5", "-2", "6"}},      // three arguments: nothing
        {8, {"1.5", "x", "6", "2"}},  // not numbers: nothing
        {8, {"1.5", "-2", "6", "2"}}, // the camera move
        {3, {"3006"}},                // the prop
        {3, {"99999"}},               // outside 16 bits: nothing
        {9, {}},                      // the battle pass
        {2, {"anything"}},            // publishes nothing
    };
    // The counters run on through the whole table: three of the seven cases publish, one of each
    // kind, so each counter must end at exactly 1.
    for (const Case& c : cases)
    {
        GuideEventBase* listener = registry.GetGuideEvent(c.id);
        ASSERT_NE(listener, nullptr);
        listener->Args = c.args;
        listener->FireEvent();
    }
    // Gives queued events the chance to reach the handlers before the counts are read.
    Pump();
    EXPECT_EQ(seen.camera, 1);
    // The four texts land in order in Pos.x, Pos.y, Scale and Time.
    EXPECT_FLOAT_EQ(seen.x, 1.5f);
    EXPECT_FLOAT_EQ(seen.y, -2.0f);
    EXPECT_FLOAT_EQ(seen.size, 6.0f);
    EXPECT_FLOAT_EQ(seen.time, 2.0f);
    EXPECT_EQ(seen.item, 1);
    EXPECT_EQ(seen.itemId, 3006);
    EXPECT_EQ(seen.pass, 1);
    EXPECT_EQ(registry.GetGuideEvent(10), nullptr);
    // handlers is a local, so the hub has to forget it before the test returns.
    Root().Event().UnsubscribeAll(&handlers);
}

} // namespace
} // namespace Orvik
