// The town's animation hookup for cutscene actors: the model parts follow the animation, the
// animator's parameter changes only for a known name with a new value.

#include "config/datatable/DataRowRegistry.h"
#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/behaviour/DramaSetup.h"
#include "town/entity/ModelReloadModule.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
class DramaAnimatorPlayTest : public BehaviourFixture
{
protected:
    void SetUp() override
    {
        BehaviourFixture::SetUp();
        // The row classes are registered before the table is created, because the table is asked
        // for by its class name.
        Orvik::RegisterDataRowClasses();
        Platform::DataTableBase* table = Root().DataTable().CreateDataTable("Orvik.DRRolereloading");
        ASSERT_NE(table, nullptr);
        std::string error;
        // The tab-separated row gives role 2 the part "hat_a" under "Head" while "wave" plays. Its
        // leading tab leaves the first column empty.
        ASSERT_TRUE(Root().DataTable().ParseData(table, "Rolereloading.txt", "\t1\t2\twave\that_a\tHead\n", error))
            << error;
        model = engine->CreateObject("3D_RoleId_2");
        head = engine->CreateObject("Head", model);
        animator = model->AddComponent<Platform::Animator>();
        // The module gets the role number used in the row above and the model's id, not a pointer
        // to it.
        reload = std::make_unique<Orvik::ModelReloadModule>(2, model->Id());
    }
    void TearDown() override
    {
        // The parts module works on objects of the engine, so it goes before the base TearDown
        // destroys that engine.
        reload.reset();
        BehaviourFixture::TearDown();
    }
    // Maps an animation name to the value written to "AnimationParam"; a name missing here leaves
    // the parameter as it was.
    const std::map<std::string, int32_t> table{{"wave", 3}, {"idle", 1}};
    Platform::SceneObject* model = nullptr;
    Platform::SceneObject* head = nullptr;
    Platform::Animator* animator = nullptr;
    std::unique_ptr<Orvik::ModelReloadModule> reload;
};

TEST_F(DramaAnimatorPlayTest, SwapsThePartsAndSetsTheParameter)
{
    Orvik::DramaAnimatorPlay(reload.get(), animator, table, "wave");
    // The part is looked up two frames later, so the test does not depend on it being there as
    // soon as the call returns.
    Frames(2);
    EXPECT_EQ(reload->PartCount(), 1u);
    Platform::SceneObject* hat = head->Find("hat_a");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->ActiveSelf());
    EXPECT_EQ(animator->GetInteger("AnimationParam"), 3);
    EXPECT_EQ(animator->CurrentState().name, "wave");

    // The hat is hidden but not destroyed, which is why the pointer taken above can still be read.
    // Both effects are checked without a frame in between.
    Orvik::DramaAnimatorPlay(reload.get(), animator, table, "idle"); // no part row: parts hidden
    EXPECT_FALSE(hat->ActiveSelf());
    EXPECT_EQ(animator->GetInteger("AnimationParam"), 1);
}

TEST_F(DramaAnimatorPlayTest, LeavesTheAnimatorAloneWhenNothingChanges)
{
    struct Case
    {
        const char* name;
        int32_t before;
        int32_t after;
    };
    // The empty and the unknown name have no entry in the table, so 5 stays. "wave" maps to 3,
    // which is already set, so there is no new value to apply.
    for (const Case& c : {Case{.name = "", .before = 5, .after = 5}, Case{.name = "unknown", .before = 5, .after = 5},
                          Case{.name = "wave", .before = 3, .after = 3}})
    {
        SCOPED_TRACE(c.name);
        animator->SetInteger("AnimationParam", c.before);
        // "rest" serves as a marker: a play started by the call would replace it, as "wave" does
        // in the test above, even where the parameter ends up the same.
        animator->Play("rest", 0, 0.0f);
        Orvik::DramaAnimatorPlay(reload.get(), animator, table, c.name);
        EXPECT_EQ(animator->GetInteger("AnimationParam"), c.after);
        EXPECT_EQ(animator->CurrentState().name, "rest");
    }
    // No animator or no parts module: nothing to touch, no crash.
    Orvik::DramaAnimatorPlay(nullptr, nullptr, table, "wave");
}
} // namespace
} // namespace Testing
