#include "level/SessionLevelHelper.h"

#include "level/LevelTestSupport.h"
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
        session = std::make_unique<SessionLevelHelper>(Orvik::Match::ReplayExecutor::Instance(), &clock);
    }
    std::unique_ptr<SessionLevelHelper> session;
};

TEST_F(SessionLevelHelperTest, TheSessionStartsWithTheChosenBoostersAndTheMode)
{
    EXPECT_EQ(session->MatchGameType, MatchSceneType::Game);
    EXPECT_EQ(session->PropsDic, (std::map<int, int>{{3009, 2}}));
    EXPECT_TRUE(session->CheckCanEnterFirstProps());
    EXPECT_FALSE(session->CheckCanEnterFirstProps());
}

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

} // namespace
