/*
 * Checks the adapter that a match session uses to reach the level helpers: calls made on it must
 * arrive at the current helper, the fake server and the player, while it keeps the outcome and the
 * coins itself. SetUp first starts a level through the bridge and then builds the adapter, which
 * takes over mode and boosters. The last test puts a real board on top, so collected pieces travel
 * from the board through the session into the end request and the live events.
 */
#include "level/SessionLevelHelper.h"

#include "level/LevelTestSupport.h"
#include "match/model/BoardContext.h"
#include "match/model/events/CollectEvents.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "support/frame/EventRecorder.h"

namespace
{
using namespace Orvik::Level;
using Testing::LevelFixture;

class SessionLevelHelperTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        Bridge().OpenStartLevelPanel(LevelHelperType::Level);
        Bridge().AddItem(3009, 2);
        Bridge().SendEnterGameToService(nullptr, true, nullptr);
        // Built last, because the session starts out with the mode and the boosters that the steps
        // above put in place.
        session = std::make_unique<SessionLevelHelper>(Orvik::Match::ReplayExecutor::Instance(), &clock);
    }
    std::unique_ptr<SessionLevelHelper> session;
};

TEST_F(SessionLevelHelperTest, TheSessionStartsWithTheChosenBoostersAndTheMode)
{
    EXPECT_EQ(session->MatchGameType, MatchSceneType::Game);
    EXPECT_EQ(session->PropsDic, (std::map<int, int>{{3009, 2}}));
    EXPECT_TRUE(session->CheckCanEnterFirstProps());
    // The first call uses up the permission, so asking again must give false; otherwise the
    // starting props could be placed twice.
    EXPECT_FALSE(session->CheckCanEnterFirstProps());
}

// State 0 is recorded as Won, and the 12 coins appear both in the session's result and on the
// player's balance, 1000 + 12.
TEST_F(SessionLevelHelperTest, AWinGoesThroughTheEndRequestAndKeepsTheOutcome)
{
    bool panel = false;
    session->SetBonusCoinAndTask(12, 1);
    session->QuitAndSuccessGame(0, 12, [&] { panel = true; });
    EXPECT_TRUE(panel);
    ASSERT_EQ(server.ends.size(), 1u);
    EXPECT_EQ(server.ends[0].State, 0);
    EXPECT_EQ(session->Outcome(), Orvik::Match::LevelOutcome::Won);
    EXPECT_EQ(session->Coins(), 12);
    EXPECT_EQ(player.coin, 1012);
}

// Running out of moves is a failure for the session at once, but the level itself is still open:
// the player gets a panel, and the try is counted on the helper.
TEST_F(SessionLevelHelperTest, OutOfMovesOpensThePanelWithoutAnEndRequest)
{
    session->OpenNoStepPanel(1);
    EXPECT_TRUE(server.ends.empty());
    EXPECT_EQ(screens.opened.back(), "NoStepPanel@Panel");
    EXPECT_EQ(Helper().TryAgainCount, 1);
    EXPECT_EQ(session->Outcome(), Orvik::Match::LevelOutcome::Failed);
}

TEST_F(SessionLevelHelperTest, APropAnswerCarriesTheBoardsRequestId)
{
    Testing::EventRecorder recorder(events);
    recorder.Watch<Orvik::UseItemEventArgs>();
    // One accepted and one refused use, with request ids 7 + 0 = 7 and 7 + 40 = 47. Distinct ids
    // show that an answer is matched to its own request, even when it is a refusal.
    for (int code : {0, 40})
    {
        server.answer = code;
        session->UsePropItem({3004}, 7u + static_cast<uint64_t>(code));
    }
    Dispatch();
    const auto answers = recorder.All<Orvik::UseItemEventArgs>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0]->isUseSuccess);
    EXPECT_EQ(answers[0]->RequestId, 7u);
    EXPECT_FALSE(answers[1]->isUseSuccess);
    EXPECT_EQ(answers[1]->RequestId, 47u);
}

// Pieces the board collects for the live events reach the level's end: the level-target
// event's pieces go into the won request and to the event, the leaderboard's and the
// one-hour match's to theirs.
TEST_F(SessionLevelHelperTest, PiecesCollectedOnTheBoardReachTheEvents)
{
    using Orvik::Constant::BoardColorType;
    using Orvik::Constant::ExploderType;
    using Orvik::Constant::LevelTargetType;
    live.pushOffType = static_cast<int>(LevelTargetType::BaseRed);
    live.chefOpen = true;
    // Converted by the board's own function, so the goal configured here is the one the board will
    // count for this exploder. The check against None keeps the test from passing on a kind that
    // has no goal.
    const LevelTargetType rankGoal =
        Orvik::Match::BoardContext::ChangeExploderTypeToLevelTargetType(ExploderType::Plane);
    ASSERT_NE(rankGoal, LevelTargetType::None);
    live.chefType = static_cast<int>(rankGoal);
    live.oneHourType = static_cast<int>(LevelTargetType::ExploderMagnet);
    Orvik::LevelDetailDefinition level;
    Orvik::Match::BoardServices services;
    // The session is the board's host, which is the way collected pieces get from the board to the
    // level helper.
    services.host = session.get();
    Orvik::Match::BoardContext board(level, services);
    board.ActivityTarget = LevelTargetType::BaseRed;
    board.RankTarget = rankGoal;
    session->OpenGameUI(board);
    for (int num : {4, 2})
        board.CheckCollectActivityTargetChess(
            nullptr, *Orvik::ActivityCollectEventArgs::Create(0, num, BoardColorType::Red, &board));
    // Blue is not the event's target, so these 9 pieces must be left out: the red ones alone make
    // 4 + 2 = 6.
    board.CheckCollectActivityTargetChess(nullptr,
                                          *Orvik::ActivityCollectEventArgs::Create(0, 9, BoardColorType::Blue, &board));
    board.CheckCollectRankTargetChess(nullptr, *Orvik::RankCollectEventArgs::Create(0, 3, ExploderType::Plane, &board));
    board.CheckCollectLimitActivityTargetChess(nullptr, *Orvik::LimitActivityCollectEventArgs::Create(0, 5));

    // The counts are handed over when the level ends, so the lists of the live events are read
    // after this call.
    session->QuitAndSuccessGame(0, 0, [] {});
    ASSERT_EQ(server.ends.size(), 1u);
    const auto& end = server.ends[0];
    ASSERT_TRUE(end.ClearPiece.has_value());
    ASSERT_EQ(end.ClearPiece->size(), 1u);
    ASSERT_TRUE((*end.ClearPiece)[0].has_value());
    EXPECT_EQ((*end.ClearPiece)[0]->Id, static_cast<int>(LevelTargetType::BaseRed));
    EXPECT_EQ((*end.ClearPiece)[0]->Num, 6);
    // The leaderboard's 3 pieces travel in a field of their own and are not mixed with the 6 of
    // the level-target event.
    EXPECT_EQ(end.PegTop, 3);
    EXPECT_EQ(live.pushOff, (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_EQ(live.chef, (std::vector<int>{3}));
    EXPECT_EQ(live.oneHour, (std::vector<int>{5}));
}

} // namespace
