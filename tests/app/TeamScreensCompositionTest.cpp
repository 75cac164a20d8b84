// The team screens' wiring into the rest of the game.

#include "app/TeamScreensComposition.h"

#include "liveops/frame/ActivitySeams.h"
#include "team/ui/EnergyBagModel.h"

#include <gtest/gtest.h>

namespace
{
TEST(TeamScreensCompositionTest, TheLiveEventsRefreshAsksForTheBagOfLivesWhenItsCountDiffers)
{
    Orvik::ActivitySeams::Reset();
    Orvik::App::WireTeamScreens();
    ASSERT_TRUE(Orvik::ActivitySeams::Current().lifeBag) << "the refresh's count reaches the bag";
    Orvik::EnergyBag::EnergyBagModel& bag = Orvik::EnergyBag::EnergyBagModel::Instance();
    int asked = 0;
    Orvik::EnergyBag::EnergyBagModel::Sources sources;
    sources.getEnergyBag = [&asked](std::function<void(std::vector<std::string>)> done)
    {
        ++asked;
        // Answering inside the call lets the checks follow without waiting; two names agree with
        // the count of 2 sent below.
        done({"Bo", "Cy"});
    };
    bag.SetSources(std::move(sources));
    Orvik::ActivitySeams::Current().lifeBag(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bag.GetLiftCount(), 2);
    Orvik::ActivitySeams::Current().lifeBag(2);
    EXPECT_EQ(asked, 1) << "the same count asks nothing";
    bag.Reset();
    // The source holds a reference to the local counter, so the shared model must drop it before
    // the test returns.
    bag.SetSources({});
    Orvik::ActivitySeams::Reset();
}
} // namespace
