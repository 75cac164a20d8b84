/*
 * Checks the panel that tells the player the moves are used up: it takes its frame from the
 * difficulty, stays for two seconds, then closes and makes the offer once. The tests move time by
 * hand with TimerMgr::Tick, so nothing waits on a real clock.
 */
#include "level/result/NoStepPanelPresenter.h"

#include "frame/timer/TimerMgr.h"
#include "level/result/FailPanelFixture.h"
#include "platform/engine/Render.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class NoStepPanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    GameMain::UGUI::NoStepPanel* View()
    {
        auto* p = UI().GetUIPresenter<NoStepPanelPresenter>(UIName::NoStepPanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::NoStepPanel*>(p->GetView()) : nullptr;
    }
};

TEST_F(NoStepPanelPresenterTest, FrameByDifficultyThenTheOfferAfterTwoSeconds)
{
    struct Case
    {
        // Difficulty 7 has no frame of its own and falls back to the one at index 0.
        int difficulty;
        const char* frame;
    } cases[] = {{0, StaticData::OutOfMoveBg[0]},
                 {1, StaticData::OutOfMoveBg[1]},
                 {2, StaticData::OutOfMoveBg[2]},
                 {7, StaticData::OutOfMoveBg[0]}};
    for (const auto& c : cases)
    {
        int offers = 0;
        // The lambdas refer to this round's c and offers, so the seams are set again in each
        // round, before the panel opens.
        FailPanelSeams::Set({[&] { return c.difficulty; }, [&] { ++offers; }});
        Open(UIName::NoStepPanel);
        auto* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->frame->Sprite(), c.frame) << c.difficulty;
        EXPECT_FALSE(view->tip->Text().empty());
        EXPECT_EQ(UI().GetUIPresenter<NoStepPanelPresenter>(UIName::NoStepPanel)->GetMaskType(),
                  Defines::UIMaskType::Lucency);

        // 1.9 seconds is still short of the limit; the 0.2 added below makes 2.1 and crosses it.
        TimerMgr::Tick(1.9);
        EXPECT_TRUE(UI().IsOpenView(UIName::NoStepPanel));
        EXPECT_EQ(offers, 0);
        TimerMgr::Tick(0.2);
        Settle();
        EXPECT_FALSE(UI().IsOpenView(UIName::NoStepPanel)) << c.difficulty;
        EXPECT_EQ(offers, 1) << c.difficulty;
    }
}

TEST_F(NoStepPanelPresenterTest, ClosedEarlyTheTimerNeverFires)
{
    int offers = 0;
    // The difficulty seam is left empty here, as just the offer is counted.
    FailPanelSeams::Set({{}, [&] { ++offers; }});
    Open(UIName::NoStepPanel);
    UI().Close(UIName::NoStepPanel);
    Settle();
    // Well past the two seconds, so a timer that had outlived the panel would show up as an offer.
    TimerMgr::Tick(3.0);
    EXPECT_EQ(offers, 0);
}

} // namespace
} // namespace Orvik::Level
