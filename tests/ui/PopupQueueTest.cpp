/*
 * Drives the town's pop-up queue: the order by priority, the limit of two counted pops, the panel
 * states, and the ways an open panel or a press holds a pop-up back. A test queues panels by name,
 * starts the run with PopPanel and lets Settle finish the opening; closing the shown panel then
 * lets the next one come. The expected order and counts are read back from the UI manager, and log
 * messages tell a pop-up held back from one that was never queued.
 */
#include "platform/engine/Input.h"
#include "ui/UIFixture.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Layer = UIConfig::UILayer;

class PopupQueueTest : public Testing::UIFixture
{
protected:
    // Everything goes into the town group, which the tests read back as group 1.
    void Queue(UIName name) { UI().OpenQueuePanel(name, Layer::Panel, {}, {}, false, PanelConfig::TownGroup); }
    std::vector<UIName> Queued()
    {
        std::vector<UIName> out;
        if (const auto* list = UI().QueueOf(1))
            for (const PanelInfo& p : *list)
                out.push_back(p.ComponentName);
        return out;
    }
    // The first open panel on the Panel layer, or None when the layer has no list or an empty one.
    UIName OpenPanel()
    {
        const auto* open = UI().OpenPanelsOn(Layer::Panel);
        return open != nullptr && !open->empty() ? open->front() : UIName::None;
    }
};

TEST_F(PopupQueueTest, PrioritiesAndTheTwoPopLimit)
{
    // Queued from the lowest priority to the highest, so the expected order can only come from
    // sorting.
    Queue(UIName::SignPanel);
    Queue(UIName::TaskPanel);
    Queue(UIName::FullLevelStartAnim);
    EXPECT_EQ(Queued(), (std::vector<UIName>{UIName::FullLevelStartAnim, UIName::TaskPanel, UIName::SignPanel}));
    CheckPanelPopMgr::Instance().PopPanel(1);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::FullLevelStartAnim);
    // The start animation leaves the count at 0, TaskPanel makes it 1 and SignPanel 2, which is
    // the limit.
    EXPECT_EQ(UI().OpenCount(1), 0) << "animations are not counted";
    UI().Close(UIName::FullLevelStartAnim);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::TaskPanel);
    EXPECT_EQ(UI().OpenCount(1), 1);
    UI().Close(UIName::TaskPanel);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::SignPanel);
    EXPECT_EQ(UI().OpenCount(1), 2);
    EXPECT_EQ(UI().GetCurrentState(), PanelState::None) << "the run ends as the last pop shows";
    UI().Close(UIName::SignPanel);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::None);
}

TEST_F(PopupQueueTest, OverTheLimitOnlyUncountedAnimationsPop)
{
    // The third panel comes after two counted ones: TownMainAnim is not counted and still pops,
    // SignPanel is held by the limit.
    const std::pair<UIName, bool> cases[] = {{UIName::TownMainAnim, true}, {UIName::SignPanel, false}};
    for (const auto& [third, pops] : cases)
    {
        // Both resets are needed: the first case leaves a count of 2, which would stop the second
        // before it began.
        UI().ClearQueuePanel();
        UI().ResetQueueData();
        Queue(UIName::MatchPassFinishUI);
        Queue(UIName::MatchPassStartUI);
        Queue(third); // TownMainAnim ties with MatchPassStartUI and stays behind it
        CheckPanelPopMgr::Instance().PopPanel(1);
        Settle();
        EXPECT_EQ(OpenPanel(), UIName::MatchPassFinishUI);
        UI().Close(UIName::MatchPassFinishUI); // each closing lets the next pop
        Settle();
        EXPECT_EQ(OpenPanel(), UIName::MatchPassStartUI);
        EXPECT_EQ(UI().OpenCount(1), 2);
        // Asked while the second panel is still open, so the answer foretells what its closing
        // will bring.
        EXPECT_EQ(UI().CanBePopNext(1), pops);
        UI().Close(UIName::MatchPassStartUI);
        Settle();
        EXPECT_EQ(OpenPanel(), pops ? third : UIName::None) << static_cast<int>(third);
        // In the first case TownMainAnim is still open here and would hold back the next round's
        // pop.
        UI().CloseAllUI(Layer::Panel);
        Settle();
    }
}

TEST_F(PopupQueueTest, APanelIsQueuedOncePerGroupAndTheNewestEntryWins)
{
    Queue(UIName::SignPanel);
    Queue(UIName::SignPanel);
    // One entry alone could also mean that the second request was refused; the log shows that the
    // earlier entry was the one removed.
    EXPECT_EQ(Queued(), std::vector<UIName>{UIName::SignPanel});
    EXPECT_TRUE(Logs().Contains("Earlier queued pop-up SignPanel removed"));
}

TEST_F(PopupQueueTest, StateRules)
{
    // Auto cannot take over from Click: the state stays and the pop manager is paused. A change to
    // None is accepted.
    UI().ChangeState(PanelState::Click);
    UI().ChangeState(PanelState::Auto);
    EXPECT_EQ(UI().GetCurrentState(), PanelState::Click);
    EXPECT_TRUE(CheckPanelPopMgr::Instance().isPause);
    UI().ChangeState(PanelState::None);
    EXPECT_EQ(UI().GetCurrentState(), PanelState::None);

    // The seam reads the variable by reference, so the level ends for the manager as soon as
    // inLevel is cleared.
    bool inLevel = true;
    UGUISeams seams;
    seams.isEnterGame = [&] { return inLevel; };
    UGUIComponent::SetSeams(seams);
    UI().ChangeState(PanelState::Auto);
    EXPECT_EQ(UI().GetCurrentState(), PanelState::None) << "nothing changes while a level runs";
    inLevel = false;

    // SailingRacePanel is a one-off and TaskPanel is not. The one-off is dropped both by the
    // change from Auto to None and by ResetQueueData, while TaskPanel stays queued each time.
    Queue(UIName::SailingRacePanel);
    Queue(UIName::TaskPanel);
    UI().ChangeState(PanelState::Auto);
    UI().ChangeState(PanelState::None);
    EXPECT_EQ(Queued(), std::vector<UIName>{UIName::TaskPanel}) << "leaving Auto drops the one-off panels";
    Queue(UIName::SailingRacePanel);
    UI().ResetQueueData();
    EXPECT_EQ(Queued(), std::vector<UIName>{UIName::TaskPanel});
}

TEST_F(PopupQueueTest, NothingPopsOverAnOpenPanel)
{
    Queue(UIName::TaskPanel);
    Open(UIName::SettingPanel);
    // The state is set back to None so that the open panel is the one condition that fails; the
    // logged conditions 1 and 3 are true. TaskPanel keeps its place in the queue.
    UI().ChangeState(PanelState::None);
    CheckPanelPopMgr::Instance().PopPanel(1);
    EXPECT_TRUE(Logs().Contains("Pop-up held back: condition 1 true, condition 2 false, condition 3 true"));
    EXPECT_EQ(UI().GetCurrentState(), PanelState::None);
    EXPECT_EQ(Queued(), std::vector<UIName>{UIName::TaskPanel});
}

TEST_F(PopupQueueTest, APressHoldsThePopUpBackUntilAQuietMoment)
{
    Queue(UIName::SignPanel);
    Platform::Input& input = Engine().GetInput();
    // The button stays down through the 30 frames, so the wait is caused by the press and not by a
    // lack of frames.
    input.FeedMouseButton(0, true, {100, 100});
    CheckPanelPopMgr::Instance().PopPanel(1);
    EngineFrames(30);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::None) << "not while the press is down";
    EXPECT_TRUE(Logs().Contains("Pop-up SignPanel waits for a quiet moment"));
    // A new input frame separates the release from the press, and another one follows it so that
    // the quiet frames are counted without a button change.
    input.BeginFrame();
    input.FeedMouseButton(0, false, {100, 100});
    EngineFrames(1);
    input.BeginFrame();
    // One frame short of QuietFrames the pop-up still waits, and the next frame lets it open,
    // which fixes the threshold exactly.
    EngineFrames(UGUIComponent::QuietFrames - 1);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::None) << "nor in the frames the tap is handled";
    EngineFrames(1);
    Settle();
    EXPECT_EQ(OpenPanel(), UIName::SignPanel);
}

TEST_F(PopupQueueTest, ThePlayersTapWinsAndTheRunWaitsForItsPanel)
{
    // With the town's screen gone when the player's panel closes (a story began), the run
    // waits for the next visit.
    for (const bool townShown : {true, false})
    {
        // The first round leaves its queue data behind, so the second starts from a cleared queue
        // and count.
        UI().ClearQueuePanel();
        UI().ResetQueueData();
        if (townShown) Open(UIName::TownMainUI, Layer::UI);
        Queue(UIName::SignPanel);
        Platform::Input& input = Engine().GetInput();
        input.FeedMouseButton(0, true, {100, 100});
        CheckPanelPopMgr::Instance().PopPanel(1); // the run begins under the player's press
        input.BeginFrame();
        input.FeedMouseButton(0, false, {100, 100});
        // Opened while SignPanel is already waiting, so two panels compete and the player's must
        // win.
        Open(UIName::AboutPanel); // the tap lands on a town button
        EXPECT_TRUE(UI().IsOpenView(UIName::AboutPanel)) << "the player's panel is not refused";
        input.BeginFrame();
        EngineFrames(30);
        Settle();
        EXPECT_FALSE(UI().IsOpenView(UIName::SignPanel)) << "no pop-up over the player's panel";
        UI().Close(UIName::AboutPanel);
        // Enough frames for the quiet period to pass, so in the round without the town screen only
        // that absence can keep SignPanel closed.
        EngineFrames(UGUIComponent::QuietFrames + 1);
        Settle();
        EXPECT_EQ(UI().IsOpenView(UIName::SignPanel), townShown) << townShown;
        UI().CloseAllUI(Layer::Panel);
        UI().CloseAllUI(Layer::UI);
        Settle();
    }
}

TEST_F(PopupQueueTest, APanelWithoutAPriorityIsNotQueued)
{
    // The request is refused with a log message, and the total count of queued panels stays at 0.
    Queue(UIName::SettingPanel);
    EXPECT_EQ(UI().QueuePanelCount(), 0);
    EXPECT_TRUE(Logs().Contains("No pop-up priority for SettingPanel"));
}

TEST_F(PopupQueueTest, PopNextWhilePausedOnlyLogs)
{
    Queue(UIName::TaskPanel);
    // The manager's fields are set by hand to a state that would normally pop the next panel, so
    // the pause is what stops it.
    CheckPanelPopMgr::Instance().CurrentState = PopPanelState::PopNext;
    CheckPanelPopMgr::Instance().isPause = true;
    CheckPanelPopMgr::Instance().PopNextPanel();
    Settle();
    EXPECT_TRUE(Logs().Contains("Pop-ups stopped"));
    EXPECT_EQ(OpenPanel(), UIName::None);
}
} // namespace
} // namespace Orvik
