// The screen framework's panel events reach the board as its own copies, once each.

#include "level/BoardPanelEventBridge.h"

#include "frame/core/Framework.h"
#include "level/SessionLevelHelper.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/core/UIEvents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Orvik;

// Writes down each board event as a line of text in order of arrival, so a single vector
// comparison checks kind, name, order and number of events.
struct Heard
{
    std::vector<std::string> lines;
    void OnOpen(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        // The cast is unchecked, so this handler may be subscribed only under
        // BoardOpenUISuccessEventArgs::EventId. The same holds for OnClose and its own event.
        lines.push_back("open " + std::to_string(static_cast<const BoardOpenUISuccessEventArgs&>(e).uiName));
    }
    void OnClose(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        lines.push_back("close " + std::to_string(static_cast<const BoardUGUICloseEventArgs&>(e).uiName));
    }
    void OnPause(Platform::EventSender, const Platform::EventArgsBase&) { lines.push_back("pause"); }
};

class BoardPanelEventBridgeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        events.Subscribe(BoardOpenUISuccessEventArgs::EventId, &heard, &Heard::OnOpen);
        events.Subscribe(BoardUGUICloseEventArgs::EventId, &heard, &Heard::OnClose);
        events.Subscribe(BoardOpenPanelContextPauseEventArgs::EventId, &heard, &Heard::OnPause);
    }
    void TearDown() override
    {
        // The bridge lets go while the component is still running; only then is the component shut
        // down.
        bridge.Detach();
        events.Shutdown();
    }
    // Fires five events of the framework's kinds and none of the board's, so whatever Heard
    // records must have come through the bridge. FireNow delivers before it returns, which lets
    // the tests read the lines at once.
    void FireAll()
    {
        events.FireNow(nullptr, OpenUISuccessEventArgs::Create(UIName::GameView));
        events.FireNow(nullptr, OpenUISuccessEventArgs::Create(UIName::MiniGameView));
        events.FireNow(nullptr, OpenPanelContextPauseEventArgs::Create());
        events.FireNow(nullptr, UGUICloseEventArgs::Create(UIName::PropMaskPanel));
        events.FireNow(nullptr, UGUICloseEventArgs::Create(UIName::None));
    }

    // Declared first and so destroyed last: the bridge and the listener go before the component
    // they were attached to.
    Platform::EventComponent events;
    Level::BoardPanelEventBridge bridge;
    Heard heard;
};

TEST_F(BoardPanelEventBridgeTest, ForwardsEachPanelEventWithItsName)
{
    // The copies are distinct events: the framework's own never reach a board handler.
    EXPECT_NE(BoardUGUICloseEventArgs::EventId, UGUICloseEventArgs::EventId);
    EXPECT_NE(BoardOpenPanelContextPauseEventArgs::EventId, OpenPanelContextPauseEventArgs::EventId);
    EXPECT_NE(BoardOpenUISuccessEventArgs::EventId, OpenUISuccessEventArgs::EventId);
    // The board's names are the framework's numbers.
    EXPECT_EQ(BoardUIName::GameView, static_cast<int>(UIName::GameView));
    // These numbers are what Heard prints, so a change to only one of the two enums shows up here.
    EXPECT_EQ(BoardUIName::PropMaskPanel, static_cast<int>(UIName::PropMaskPanel));
    EXPECT_EQ(BoardUIName::SceneLoadingMask, static_cast<int>(UIName::SceneLoadingMask));
    EXPECT_EQ(BoardUIName::MiniGameView, static_cast<int>(UIName::MiniGameView));

    FireAll();
    EXPECT_TRUE(heard.lines.empty()) << "nothing is forwarded before Attach";

    bridge.Attach(events);
    bridge.Attach(events); // a second Attach on the same component adds nothing
    FireAll();
    // The numbers are GameView 24, MiniGameView 53, PropMaskPanel 25 and None 0; a close without a
    // panel name is forwarded too. A doubled Attach would give ten lines instead of five.
    const std::vector<std::string> expected = {"open 24", "open 53", "pause", "close 25", "close 0"};
    EXPECT_EQ(heard.lines, expected);

    // Emptied so that the check after Detach sees only what the last FireAll adds.
    heard.lines.clear();
    bridge.Detach();
    FireAll();
    EXPECT_TRUE(heard.lines.empty());
}
} // namespace

namespace
{
using namespace Orvik;

// A level session's helper bridges the framework's panel events only while it lives.
class SessionPanelEventsTest : public Testing::FrameworkFixture
{
};

TEST_F(SessionPanelEventsTest, TheSessionHearsPanelsOnlyWhileItPlays)
{
    Platform::EventComponent* events = Framework::HasEvent();
    ASSERT_NE(events, nullptr);
    Heard heard;
    events->Subscribe(BoardOpenUISuccessEventArgs::EventId, &heard, &Heard::OnOpen);
    {
        // Creating the helper is all it takes to start the bridging, and the end of this block
        // destroys it.
        Level::SessionLevelHelper session(Match::ReplayExecutor::Instance(), nullptr);
        events->FireNow(nullptr, OpenUISuccessEventArgs::Create(UIName::GameView));
        EXPECT_EQ(heard.lines, std::vector<std::string>{"open 24"});
    }
    events->FireNow(nullptr, OpenUISuccessEventArgs::Create(UIName::GameView));
    // The one line is left from inside the block; the second event added nothing.
    EXPECT_EQ(heard.lines.size(), 1u);
    // The component belongs to the framework and outlives this function, so it must not keep the
    // address of the local listener.
    events->Unsubscribe(BoardOpenUISuccessEventArgs::EventId, &heard, &Heard::OnOpen);
}
} // namespace
