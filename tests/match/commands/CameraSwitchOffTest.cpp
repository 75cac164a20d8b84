// The cameras are switched off by the board a fixed time after the hit that completes
// their goal, drawn or not: the hit command asks for it, not the camera's view.

#include "CommandsFixture.h"
#include "match/commands/CommandClips.h"
#include "match/commands/blockers/DestroyCameraCommand.h"
#include "match/model/components/BlockerComponents.h"
#include "platform/engine/Skeleton.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::LevelTargetType;

namespace
{

struct SwitchOff
{
    int off = -1;     // first frame with the camera switched off
    int removed = -1; // first frame with the cell emptied
};

SwitchOff HitCamera(int goal, const Platform::AssetManifest* manifest)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Camera, goal}};
    CommandsFixture f("R Y B", options);
    ItemData& camera = f.Item(0, 1);
    camera.CleanItemData();
    camera.SetItemType(Constant::ItemType::Camera);
    camera.AddComponent<BlockerCamera>(true);
    CommandClips::SetManifest(manifest);
    // What a hit on the camera does: the goal first, then the hit command.
    f.Board().ReduceTargetCount(LevelTargetType::Camera, 1);
    f.Board().AddDestroyCommand(std::make_shared<DestroyCameraCommand>(1, 1, 1));
    SwitchOff result;
    for (int frame = 1; frame <= 400 && result.removed < 0; ++frame)
    {
        f.trace.Step();
        const BlockerCamera* state = camera.GetComponent<BlockerCamera>();
        if (result.off < 0 && state && !state->Enable) result.off = frame;
        if (camera.ItemType() != Constant::ItemType::Camera) result.removed = frame;
    }
    CommandClips::SetManifest(nullptr);
    return result;
}

TEST(CameraSwitchOffTest, TheHitThatCompletesTheGoalSwitchesTheCamerasOff)
{
    Platform::AssetManifest slowPhoto;
    ASSERT_TRUE(slowPhoto.LoadText(R"({"assets": {"Assets/GameMain/MatchRuntime/Prefabs/Camera.prefab": {
        "kind": "skeleton", "animations": {"hit_2": {"duration": 1.0, "events": [{"name": "photo", "time": 0.5}]}}}}})",
                                   "test"));
    struct Case
    {
        const char* name;
        int goal;
        const Platform::AssetManifest* manifest;
        int off;
    };
    // The photo leaves at "hit_2"'s event (0.2 s built in), the switch-off is asked for 30
    // frames later and its command runs in the frame after.
    const Case cases[] = {
        {.name = "built-in photo time", .goal = 1, .manifest = nullptr, .off = 1 + 12 + 30},
        {.name = "photo time of the manifest", .goal = 1, .manifest = &slowPhoto, .off = 1 + 30 + 30},
        {.name = "goal already done", .goal = 0, .manifest = nullptr, .off = 1 + 12 + 30},
        {.name = "goal still open", .goal = 2, .manifest = nullptr, .off = -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SwitchOff result = HitCamera(c.goal, c.manifest);
        EXPECT_EQ(result.off, c.off);
        EXPECT_EQ(result.removed, c.off < 0 ? -1 : c.off + 30);
    }
}

} // namespace
