/*
 * Tests the scene tree helpers on a headless engine and the list comparison on plain vectors. The
 * tree has repeated names at different depths, so the result of a search shows the order in which
 * objects are visited.
 */
#include "frame/util/EngUtils.h"

#include "platform/engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(EngUtilsTest, FindChildByNameSearchesDescendantsDepthFirst)
{
    Testing::LogCapture log;
    // A path of its own keeps the engine's data apart from other runs; it is removed after
    // Shutdown.
    const auto data = Testing::UniqueTempPath("orvik-engutils-");
    std::string error;
    auto config =
        Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data.string()}, error);
    Platform::Engine engine(*config);
    ASSERT_TRUE(engine.Initialize());
    Platform::SceneObject* root = engine.CreateObject("Board");
    Platform::SceneObject* a = engine.CreateObject("A", root);
    Platform::SceneObject* deep = engine.CreateObject("Cell", a);
    engine.CreateObject("Cell", root); // later sibling: found after a's subtree
    engine.CreateObject("Board", a);
    EXPECT_EQ(EngUtils::FindChildByName(root, "Cell"), deep);
    EXPECT_NE(EngUtils::FindChildByName(root, "Board"), root) << "the root itself is not searched";
    EXPECT_EQ(EngUtils::FindChildByName(root, "None"), nullptr);
    // The layer reaches "Cell", a grandchild, so the whole subtree is set and not just the direct
    // children.
    EngUtils::SetLayer(root, 5);
    EXPECT_EQ(deep->Layer(), 5);
    engine.Shutdown();
    std::filesystem::remove_all(data);
}

TEST(EngUtilsTest, CheckEquality)
{
    std::vector<int> a{1, 2, 3}, b{1, 2, 3}, c{1, 3}, empty;
    EXPECT_TRUE(EngUtils::CheckEquality(&a, &b));
    EXPECT_FALSE(EngUtils::CheckEquality(&a, &c));
    // Two nulls are equal, but null and an empty list are not. The element type is spelled out
    // because nullptr gives the compiler nothing to deduce it from.
    EXPECT_TRUE(EngUtils::CheckEquality<int>(nullptr, nullptr));
    EXPECT_FALSE(EngUtils::CheckEquality<int>(nullptr, &empty));
}
} // namespace
} // namespace Orvik
