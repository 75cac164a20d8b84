// Outfit parts swapped by animation: only the current animation's part shows, and a part
// made once is reused.

#include "town/entity/ModelReloadModule.h"

#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
// Drives the outfit module through a series of animation names and checks which parts exist, which
// are active and that clearing removes them all.
class ModelReloadModuleTest : public TownSceneFixture
{
};

TEST_F(ModelReloadModuleTest, OnlyTheCurrentAnimationsPartShows)
{
    // Both rows belong to role 2 and hang their part under Head: hat_a for wave, hat_b for happy.
    LoadTable("Orvik.DRRolereloading", "Rolereloading.txt", "\t1\t2\twave\that_a\tHead\n\t2\t2\thappy\that_b\tHead\n");
    Platform::SceneObject* model = Engine().CreateObject("3D_RoleId_2");
    model->SetLayer(30);
    Platform::SceneObject* head = Engine().CreateObject("Head", model);
    Orvik::ModelReloadModule reload(2, model->Id());
    reload.CheckModelReloading("wave");
    // A part is made over the following frames, so it is looked up only after them.
    Frame(2);
    ASSERT_EQ(reload.PartCount(), 1u);
    Platform::SceneObject* hatA = head->Find("hat_a");
    ASSERT_NE(hatA, nullptr);
    // The part takes over the model's layer.
    EXPECT_EQ(hatA->Layer(), 30);
    reload.CheckModelReloading("happy");
    Frame(2);
    Platform::SceneObject* hatB = head->Find("hat_b");
    ASSERT_NE(hatB, nullptr);
    EXPECT_FALSE(hatA->ActiveSelf());
    EXPECT_TRUE(hatB->ActiveSelf());
    // No frames follow, because hat_a already exists and only has to be switched on; the count
    // stays at 2.
    reload.CheckModelReloading("wave");
    EXPECT_EQ(reload.PartCount(), 2u);
    EXPECT_TRUE(hatA->ActiveSelf());
    EXPECT_FALSE(hatB->ActiveSelf());
    reload.CheckModelReloading("idle"); // no row: every part hidden
    EXPECT_FALSE(hatA->ActiveSelf());
    reload.DestroyReloadItem();
    EXPECT_EQ(reload.PartCount(), 0u);
    EXPECT_EQ(head->ChildCount(), 0);
}
} // namespace
} // namespace Testing
