#include "town/path/FindPathThread.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
using namespace Orvik::Town;
using namespace std::chrono_literals;

// Waits for the worker to reach a state; a condition, not a time limit on the result.
template <class Done> bool WaitFor(Done&& done)
{
    for (int i = 0; i < 20000 && !done(); ++i)
        std::this_thread::sleep_for(1ms);
    return done();
}

class FindPathThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MapGridInfo config;
        config.MapGrids.Length0 = 40;
        config.MapGrids.Length1 = 30;
        config.MapGrids.Elements.resize(40 * 30);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                config.MapGrids.At(x, y) = {x, y, x == 20 && y < 28}; // a long wall to walk round
        ASSERT_TRUE(PathRoot::Instance().Initial(Platform::BoundsInt{{0, 0}, {40, 30}}, {}, {1, 0.5f, 1},
                                                 Platform::GridLayout::Isometric, config));
        worker().SetPassInterval(0ms);
        FindPathThreadDefine::OnActionFindPathCallBack().Add(
            this, [this](int32_t id, const std::optional<PathNodeList>& p, float)
            { delivered.emplace_back(id, p.has_value()); });
    }
    void TearDown() override
    {
        FindPathThreadDefine::OnActionFindPathCallBack().Remove(this);
        worker().OnAbort();
        worker().OnActionPause(false);
        worker().SetPassInterval(20ms);
    }
    static FindPathThread& worker() { return FindPathThread::Instance(); }
    static void Request(int32_t id)
    {
        auto& hub = FindPathThreadDefine::OnActionFindWay();
        if (hub.IsSet()) hub.Invoke(PathRoot::Instance().MapNodes(0, 0), PathRoot::Instance().MapNodes(39, 0), id, 0);
    }
    std::vector<std::pair<int32_t, bool>> delivered;
};

TEST_F(FindPathThreadTest, HandsOutOneResultPerFrameInOrder)
{
    Request(1); // before the start nobody listens: not sent at all
    EXPECT_EQ(worker().PendingRequests(), 0u);
    worker().OnStart();
    for (int32_t id = 2; id <= 4; ++id)
        Request(id);
    ASSERT_TRUE(WaitFor([] { return worker().PendingResults() == 3; }));
    for (size_t frame = 1; frame <= 4; ++frame)
    {
        worker().Update();
        EXPECT_EQ(delivered.size(), std::min<size_t>(frame, 3));
    }
    EXPECT_EQ(delivered, (std::vector<std::pair<int32_t, bool>>{{2, true}, {3, true}, {4, true}}));
}

// The worker rests a pass interval of frame time, not of wall time: frames of a fast clock
// (the headless one runs many frames per wall-clock pass) still get one pass per interval,
// so every waiting character gets its path. In lockstep each frame waits for its passes.
TEST_F(FindPathThreadTest, PassesFollowTheFrameClock)
{
    worker().SetPassInterval(20ms);
    worker().SetLockstep(true);
    worker().OnStart();
    for (int32_t id = 1; id <= 9; ++id)
        Request(id);
    // 9 requests, one per pass, a pass per 20 ms of frames: 12 frames of 1/60 s do 10 passes.
    for (int frame = 0; frame < 12; ++frame)
    {
        worker().Advance(1.0f / 60.0f);
        worker().Update();
    }
    worker().SetLockstep(false);
    EXPECT_EQ(delivered.size(), 9u);
    EXPECT_EQ(worker().PendingRequests(), 0u);
}

TEST_F(FindPathThreadTest, PauseUnderLoadEmptiesBothQueuesAndDropsNewRequests)
{
    worker().OnStart();
    for (int32_t id = 0; id < 300; ++id)
        Request(id);
    FindPathThreadDefine::OnActionPause().Invoke(true);
    EXPECT_EQ(worker().PendingRequests(), 0u);
    EXPECT_EQ(worker().PendingResults(), 0u);
    Request(1000);
    EXPECT_EQ(worker().PendingRequests(), 0u);
    for (int frame = 0; frame < 5; ++frame)
        worker().Update();
    EXPECT_TRUE(delivered.empty()); // even a search that was under way at the pause

    FindPathThreadDefine::OnActionPause().Invoke(false);
    Request(7);
    ASSERT_TRUE(WaitFor([] { return worker().PendingResults() == 1; }));
    worker().Update();
    EXPECT_EQ(delivered, (std::vector<std::pair<int32_t, bool>>{{7, true}}));
}

TEST_F(FindPathThreadTest, AbortUnderLoadJoinsTheWorkerAndUnsubscribes)
{
    worker().OnStart();
    EXPECT_TRUE(worker().IsRunning());
    for (int32_t id = 0; id < 300; ++id)
        Request(id);
    FindPathThreadDefine::OnActionAbort().Invoke();
    EXPECT_FALSE(worker().IsRunning());
    EXPECT_EQ(worker().PendingRequests(), 0u);
    EXPECT_EQ(worker().PendingResults(), 0u);
    EXPECT_FALSE(FindPathThreadDefine::OnActionFindWay().IsSet());
    EXPECT_FALSE(FindPathThreadDefine::OnActionAbort().IsSet());
    worker().Update();
    EXPECT_TRUE(delivered.empty());

    worker().OnStart(); // a new worker after the abort
    Request(5);
    ASSERT_TRUE(WaitFor([] { return worker().PendingResults() == 1; }));
    worker().Update();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(FindPathThreadTest, MainThreadSearchesNeverFailWhileTheWorkerIsBusy)
{
    worker().OnStart();
    for (int32_t id = 0; id < 200; ++id)
        Request(id);
    PathRoot& root = PathRoot::Instance();
    for (int i = 0; i < 200; ++i)
    {
        const auto path = root.FindWay(root.MapNodes(39, 29), root.MapNodes(0, 1));
        ASSERT_TRUE(path.has_value()) << "search " << i;
        ASSERT_EQ(path->back(), root.MapNodes(0, 1));
    }
}

TEST_F(FindPathThreadTest, RebuildingTheGridStopsTheWorkerFirst)
{
    worker().OnStart();
    for (int32_t id = 0; id < 100; ++id)
        Request(id);
    MapGridInfo config;
    config.MapGrids = {2, 2, std::vector<MapGrid>(4)};
    ASSERT_TRUE(PathRoot::Instance().Initial(Platform::BoundsInt{{0, 0}, {2, 2}}, {}, {1, 0.5f, 1},
                                             Platform::GridLayout::Isometric, config));
    EXPECT_FALSE(worker().IsRunning());
    EXPECT_EQ(worker().PendingResults(), 0u);
}

} // namespace
