/*
 * Presses a gift's claim twice and reads error messages out of different payloads: one claim may
 * go out, and only text may be shown.
 */
#include "hud/mail/ErrorCodePanelPresenter.h"
#include "hud/mail/GiftRewardPanelPresenter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(GiftRewardPanelTest, AGiftPressedTwiceIsClaimedOnce)
{
    int sent = 0;
    Orvik::GiftRewardPanelPresenter::SetClaimSender(
        [&sent](int id, std::function<void()>)
        {
            EXPECT_EQ(id, 2);
            ++sent;
        });
    Orvik::GiftRewardPanelPresenter panel;
    // The sender above never runs its callback, so the claim is still open when the second press
    // comes, and that press is dropped.
    panel.PlayOnBtnClick();
    panel.PlayOnBtnClick();
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(panel.IsClaiming());
    // Clears the static sender, which refers to the local sent.
    Orvik::GiftRewardPanelPresenter::SetClaimSender({});
}

TEST(ErrorCodePanelTest, TheMessageIsTheOpenDataTextAndAnythingElseShowsNothing)
{
    EXPECT_EQ(Orvik::ErrorCodePanelPresenter::MessageOf(std::any(std::string("Lost"))), "Lost");
    EXPECT_EQ(Orvik::ErrorCodePanelPresenter::MessageOf(std::any("plain")), "plain");
    Testing::LogCapture log;
    EXPECT_EQ(Orvik::ErrorCodePanelPresenter::MessageOf(std::any(42)), "");
    EXPECT_EQ(Orvik::ErrorCodePanelPresenter::MessageOf(std::any()), "");
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
}
} // namespace
