#include "platform/engine/Render.h"
#include "town/TownScene.h"

#include <gtest/gtest.h>

namespace Orvik::Town
{
namespace
{
TEST(TownMapCamera, LeavesThePanelLayersToTheirOwnCameras)
{
    const uint32_t mask = MapCameraCullingMask(0xFFFFFFFFu);
    for (const char* name : {"UI", "Window", "Guide"})
    {
        const int layer = Platform::Layers::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(mask & (1u << layer), 0u) << name << " would be drawn twice";
    }
    EXPECT_EQ(mask & (1u << 30), 0u); // the character models' render layer
    EXPECT_EQ(mask & (1u << 25), 0u); // the hidden furniture layer
    EXPECT_EQ(mask & (1u << 28), 0u); // a name frame's shine, its own camera's
    EXPECT_NE(mask & (1u << Platform::Layers::NameToLayer("Default")), 0u);
    EXPECT_NE(mask & (1u << 8), 0u); // a town layer used by number
}
} // namespace
} // namespace Orvik::Town
