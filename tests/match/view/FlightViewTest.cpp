// Flights drawn by the board command view: they draw what the commands time, so a drawn
// board changes frame for frame as a headless one.

#include "ViewTestSupport.h"

#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/PlateFlyToTargetCmd.h"
#include "match/model/ItemData.h"
#include "platform/engine/Skeleton.h"

#include <string>
#include <vector>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;

class FlightViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        CommandClips::SetManifest(&engine->Manifest());
    }
    void TearDown() override
    {
        CommandClips::SetManifest(nullptr);
        ViewTest::TearDown();
    }
    // The board after every frame of its destroy list, drawn or headless.
    std::vector<std::string> RunDestroyList(BoardContext& board, int frames)
    {
        std::vector<std::string> states;
        for (int i = 0; i < frames; ++i)
        {
            board.RunDestroyCommand();
            Run(1);
            states.push_back(BoardFixture::Describe(board));
        }
        return states;
    }
    Platform::SceneObject* FindUnderRoot(const char* name)
    {
        for (Platform::SceneObject* child : view->RootParent()->Children())
            if (child->Name() == name && !child->IsDestroyRequested()) return child;
        return nullptr;
    }
};

constexpr const char* PlateGrid = "R Y B G\nR Y B G\nR Y B G";

CommandPtr ThrowPlate(BoardContext& board)
{
    board.AddReplaceIndex(9, Constant::ItemType::Plate);
    return std::make_shared<PlateFlyToTargetCmd>(Vector3{-4.0f, 7.0f, 0.0f}, CommandUtil::CellPos(9), 9,
                                                 Constant::BoardColorType::Red);
}

TEST_F(FlightViewTest, AThrownPlateHoldsItsLandingClipUntilItArrivesAndLandsAsHeadless)
{
    ASSERT_NE(engine->Manifest().Find("Assets/GameMain/MatchRuntime/Animation/PlateMaker/plateScale.controller"), nullptr);
    BoardFixture headless(PlateGrid);
    headless.Board().AddDestroyCommand(ThrowPlate(headless.Board()));
    const std::vector<std::string> expected = RunDestroyList(headless.Board(), 80);

    Build(PlateGrid);
    BoardContext& board = fixture->Board();
    board.AddDestroyCommand(ThrowPlate(board));
    std::vector<std::string> drawn;
    int arrived = -1, landed = -1;
    for (int frame = 1; frame <= 80; ++frame)
    {
        drawn.push_back(RunDestroyList(board, 1).front());
        Platform::SceneObject* plate = FindUnderRoot("Plate");
        auto* animator = plate ? plate->GetComponent<Platform::Animator>() : nullptr;
        if (frame == 1)
        {
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->CurrentState().IsName("PlateFly"));
        }
        if (arrived < 0 && animator && animator->Speed() > 0.0f) arrived = frame;
        if (arrived < 0 && animator) EXPECT_EQ(animator->Speed(), 0.0f) << frame;
        if (arrived > 0 && landed < 0 && !plate) landed = frame;
    }
    EXPECT_EQ(drawn, expected);
    ASSERT_GT(arrived, 0);
    // The shipped clip lasts 0.3 s; the plate object goes in the frame the plate is placed.
    EXPECT_EQ(landed - arrived, 18);
    EXPECT_EQ(board.GetItem(9)->ItemType(), Constant::ItemType::Plate);
}

} // namespace
} // namespace Testing
