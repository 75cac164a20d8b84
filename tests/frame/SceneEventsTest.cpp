// The event convention as the frame uses it: pooled scene-change events on the
// framework's event pool, in the order a frame dispatches them.
#include "frame/events/SceneChangeEvents.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace Orvik
{
namespace
{
using SceneId = ChangeSceneEventArgs::ChangeSceneId;

// Provides handlers that record what they receive and, in two variants, fire or unsubscribe during
// the dispatch itself.
class SceneEventsTest : public Testing::FrameworkFixture
{
protected:
    Platform::EventComponent& Events() { return Root().Event(); }
    // Inside a TEST_F body, this has the type of the generated test class. Self gives the fixture
    // type instead, which matches the class in &SceneEventsTest::OnChange and its siblings.
    SceneEventsTest* Self() { return this; }

public:
    // These members are public because the test bodies name the handlers as &SceneEventsTest::...,
    // which C++ does not allow for protected members of a base class. The vector holds scene ids
    // as plain numbers, in the order of arrival.
    std::vector<int> seen;
    void OnChange(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        seen.push_back(static_cast<int>(static_cast<const ChangeSceneEventArgs&>(e).SceneId));
    }
    // Fires a CG event in answer to Menu only. CG itself triggers nothing, so the chain ends after
    // one step.
    void OnChangeAndFireAgain(Platform::EventSender sender, const Platform::EventArgsBase& e)
    {
        OnChange(sender, e);
        if (static_cast<const ChangeSceneEventArgs&>(e).SceneId == SceneId::Menu)
            Events().Fire(this, ChangeSceneEventArgs::Create(SceneId::CG));
    }
    // Records the event first and then removes itself while the event is still being dispatched.
    void OnChangeOnce(Platform::EventSender sender, const Platform::EventArgsBase& e)
    {
        OnChange(sender, e);
        Events().Unsubscribe(ChangeSceneEventArgs::EventId, this, &SceneEventsTest::OnChangeOnce);
    }
};

TEST_F(SceneEventsTest, IdsAreDistinctPerType)
{
    const int ids[] = {ChangeSceneEventArgs::EventId, SceneLoadingReadyEventArgs::EventId,
                       SceneLoadingCompleteEventArgs::EventId, CheckSceneLoadingCompleteEventArgs::EventId};
    // Starting j at i + 1 compares each pair once and never an id with itself.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(ids[i], ids[j]);
    auto e = ChangeSceneEventArgs::Create(SceneId::Town);
    EXPECT_EQ(e->Id(), ChangeSceneEventArgs::EventId);
}

TEST_F(SceneEventsTest, ARecycledEventComesBackCleared)
{
    {
        auto e = ChangeSceneEventArgs::Create(SceneId::Town);
        EXPECT_EQ(e->SceneId, SceneId::Town);
    } // never published: it still goes back to the pool, cleared
    // Taken straight from the pool, without Create, which would set SceneId and hide a value left
    // over from Town.
    auto again = Platform::ReferencePool::Take<ChangeSceneEventArgs>();
    EXPECT_EQ(again->SceneId, SceneId::None);
    auto ready = Platform::ReferencePool::Take<SceneLoadingReadyEventArgs>();
    EXPECT_EQ(ready->LoadingType, 0);
}

// Menu (1) and Town (3) are queued before the update. Handling Menu queues CG (6) behind Town, and
// the same Pump still delivers it, so the order is 1, 3, 6.
TEST_F(SceneEventsTest, FireWaitsForTheNextUpdateAndHandlerFiresRunInTheSameLoop)
{
    Events().Subscribe(ChangeSceneEventArgs::EventId, Self(), &SceneEventsTest::OnChangeAndFireAgain);
    Events().Fire(this, ChangeSceneEventArgs::Create(SceneId::Menu));
    Events().Fire(this, ChangeSceneEventArgs::Create(SceneId::Town));
    EXPECT_TRUE(seen.empty());
    Pump();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 6})) << "the handler's event follows those queued before it";
    Events().Unsubscribe(ChangeSceneEventArgs::EventId, Self(), &SceneEventsTest::OnChangeAndFireAgain);
}

// No Pump here: the recorder must hold both events as soon as the calls return.
TEST_F(SceneEventsTest, FireNowRunsInsideTheCall)
{
    Testing::EventRecorder recorder(Events());
    recorder.Watch<SceneLoadingCompleteEventArgs>();
    recorder.Watch<CheckSceneLoadingCompleteEventArgs>();
    Events().FireNow(this, SceneLoadingCompleteEventArgs::Create());
    Events().FireNow(this, CheckSceneLoadingCompleteEventArgs::Create());
    ASSERT_EQ(recorder.Count(), 2u);
    EXPECT_EQ(recorder.Entries()[0].id, SceneLoadingCompleteEventArgs::EventId);
    EXPECT_EQ(recorder.Entries()[1].id, CheckSceneLoadingCompleteEventArgs::EventId);
    EXPECT_EQ(recorder.Entries()[0].sender, this);
}

// Both events ask for a delay of 30 but do not leave together. After 29 frames none is out, the
// 30th delivers Game and the 31st MiniGame, so events with equal delays keep their order, one per
// frame.
TEST_F(SceneEventsTest, TwoDelayedEventsGoOutOnConsecutiveFrames)
{
    Testing::EventRecorder recorder(Events());
    recorder.Watch<ChangeSceneEventArgs>();
    Events().FireDelay(this, ChangeSceneEventArgs::Create(SceneId::Game), 30);
    Events().FireDelay(this, ChangeSceneEventArgs::Create(SceneId::MiniGame), 30);
    Pump(29);
    EXPECT_EQ(recorder.Count(), 0u);
    Pump();
    ASSERT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(recorder.All<ChangeSceneEventArgs>()[0]->SceneId, SceneId::Game);
    Pump();
    ASSERT_EQ(recorder.Count(), 2u);
    EXPECT_EQ(recorder.All<ChangeSceneEventArgs>()[1]->SceneId, SceneId::MiniGame);
}

TEST_F(SceneEventsTest, AHandlerThatUnsubscribesItselfSeesNoLaterEvent)
{
    Testing::EventRecorder recorder(Events());
    // Subscribed before the recorder, so its removal happens while the recorder's turn for the
    // same event is still to come.
    Events().Subscribe(ChangeSceneEventArgs::EventId, Self(), &SceneEventsTest::OnChangeOnce);
    recorder.Watch<ChangeSceneEventArgs>(); // subscribed after: still runs for the current event
    Events().FireNow(this, ChangeSceneEventArgs::Create(SceneId::Menu));
    Events().FireNow(this, ChangeSceneEventArgs::Create(SceneId::Town));
    // Only Menu (1) was seen; Town came after the removal, while the recorder counted both events.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(recorder.CountOf<ChangeSceneEventArgs>(), 2);
}

// CG, number 6, is the last valid id. The numbers just outside, 7 and -1, give an empty optional
// and not an enum value without a name.
TEST_F(SceneEventsTest, ToChangeSceneIdChecksTheRange)
{
    EXPECT_EQ(ChangeSceneEventArgs::ToChangeSceneId(6), SceneId::CG);
    EXPECT_FALSE(ChangeSceneEventArgs::ToChangeSceneId(7).has_value());
    EXPECT_FALSE(ChangeSceneEventArgs::ToChangeSceneId(-1).has_value());
}

} // namespace
} // namespace Orvik
