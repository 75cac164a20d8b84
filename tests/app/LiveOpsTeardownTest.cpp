// A process that ends while the live-event registry still holds the pass model (a test that
// failed before its clean-up, or a run that never logged out) exits cleanly: the registry
// goes with the statics, after the timer host the pass's season check runs on.

#include "../liveops/pass/PassActivityRow.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/TableServerWorld.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
TEST(LiveOpsTeardownTest, AProcessLeavingThePassModelInTheRegistryExitsCleanly)
{
    // A fresh process, so that the registry is made before the timer host, as in the game.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            using namespace Orvik;
            const int64_t start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");
            Testing::InstallPassSeams([start] { return start + 10 * 1000; });
            ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
            InstallMatchPassModel();
            ActivityMgr::Instance().Init(); // starts the pass's season check
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
