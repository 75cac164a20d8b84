// The headless waits take the manifest's clip lengths and keep the built-in ones for
// clips the manifest lacks.

#include "match/session/SessionSeams.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
TEST(ClipFramesTest, ManifestClipsGiveTheFrames)
{
    Platform::AssetManifest manifest;
    ASSERT_TRUE(manifest.LoadText(R"({"assets": {
        "Assets/GameMain/MatchRuntime/Prefabs/Crab.prefab": {"kind": "skeleton",
            "animations": {"in_out": {"duration": 2.0, "loop": false, "events": [{"name": "fly", "time": 0.5}]}}},
        "Assets/GameMain/MatchRuntime/Prefabs/FirstRow.prefab": {"kind": "skeleton",
            "animations": {"idle": {"duration": 0.75, "loop": false, "events": []}}}}})",
                                  "test"));
    // The manifest is a local passed by address, so the nullptr call further down also takes it
    // back before the end of the test destroys it.
    SetSessionClipManifest(&manifest);
    const SessionClipFrames row = HeadlessClipFrames(Constant::ExploderType::Row);
    // Clip times become frames at 60 a second: the idle clip gives 0.75 * 60 = 45, the fly event
    // 0.5 * 60 = 30 and the whole in_out clip 2.0 * 60 = 120.
    EXPECT_EQ(row.boosterEntrance, 45);
    EXPECT_EQ(row.crabFly, 30);
    EXPECT_EQ(row.crabGone, 120);
    EXPECT_EQ(HeadlessClipFrames(Constant::ExploderType::Square).boosterEntrance, 30); // not in the manifest

    SetSessionClipManifest(nullptr);
    // Each built-in value differs from the manifest's 45, 30 and 120, so a value kept from before
    // would show.
    const SessionClipFrames builtIn = HeadlessClipFrames(Constant::ExploderType::Row);
    EXPECT_EQ(builtIn.boosterEntrance, 30);
    EXPECT_EQ(builtIn.crabFly, 40);
    EXPECT_EQ(builtIn.crabGone, 150);
}
} // namespace
} // namespace Orvik::Match
