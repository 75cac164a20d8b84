// Which look a furniture loads and shows, by its room effect type and its two tasks.

#include "town/furniture/FurnitureCombinationControl.h"

#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"
#include "town/entity/TownAssets.h"

#include <gtest/gtest.h>
#include <set>

namespace Testing
{
namespace
{
// Replaces the task condition with a lookup in done, so a test picks the state of a furniture by
// listing finished tasks. The result is read from the children that the control loads under its
// root.
class FurnitureCombinationControlTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        // The third number of a row is the effect type. Furniture 3 and 519 share type 5, and 7
        // and 124 share type 6, yet the cases below expect different looks from them, so the id
        // matters as well as the type.
        LoadTable("Orvik.DRFurnituregroup", "Furnituregroup.txt",
                  "\t1\t1\t0\tf1\t\t\t\t\t0\t0\t0\t0\n"
                  "\t2\t1\t4\tf2\t\t\t\t\t0\t0\t0\t0\n"
                  "\t3\t1\t5\tf3\t\t\t\t\t0\t0\t0\t0\n"
                  "\t519\t1\t5\tf519\t\t\t\t\t0\t0\t0\t0\n"
                  "\t7\t1\t6\tf7\t\t\t\t\t0\t0\t0\t0\n"
                  "\t124\t1\t6\tf124\t\t\t\t\t0\t0\t0\t0\n"
                  "\t8\t1\t-1\tf8\t\t\t\t\t0\t0\t0\t0\n"
                  "\t9\t1\t9\tf9\t\t\t\t\t0\t0\t0\t0\n");
        // Story 1 removes the broken looks (task 101), story 2 brings the normal ones (task 102).
        LoadTable("Orvik.DRStory", "Story.txt",
                  "\t1\tS1\t1|2|3|519|7|124|8|9\t\n"
                  "\t2\tS2\t\t1|2|3|519|7|124|8|9|516\n");
        // The rows differ in their id and in the number after the t, which ties task 101 to story
        // 1 and task 102 to story 2.
        LoadTable("Orvik.DRTask", "Task.txt",
                  "\t101\t1\t1\t0\t3\t\t1002,5\tT\t\tt\t1\t0\t0\n"
                  "\t102\t1\t1\t0\t3\t\t1002,5\tT\t\tt\t2\t0\t0\n");
        // The set is read at the time of the question, so a test may change it between two
        // furnitures without installing the condition again.
        Orvik::TownTaskCondition::Set([this](int id) { return done.count(id) != 0; });
    }
    void TearDown() override
    {
        // The condition holds a pointer to this fixture; left installed, it would reach into a
        // destroyed object when a later test asks for a task.
        Orvik::TownTaskCondition::Set({});
        TownSceneFixture::TearDown();
    }
    // Prefab names are the furniture's name with the look as suffix, f1_Normal for furniture 1. An
    // empty Break name stands for a look that is not configured.
    static Orvik::Town::MapFurnitureData Record(int id, bool withBreak = true)
    {
        Orvik::Town::MapFurnitureData d;
        d.FurnitureItemId = id;
        d.FurnitureName = "f" + std::to_string(id);
        d.FurnitureNormalPrefab = d.FurnitureName + "_Normal";
        d.FurnitureBreakPrefab = withBreak ? d.FurnitureName + "_Break" : "";
        d.FurnitureOtherPrefab = d.FurnitureName + "_Other";
        return d;
    }
    // "N+" a shown Normal, "B-" a hidden Break, ... in the order Normal, Break, Other.
    static std::string Looks(Platform::SceneObject& root)
    {
        std::string out;
        // A look that was never loaded adds no letter, so an empty result means no look was
        // loaded, while "N-" means one was loaded and hidden.
        for (const char* name : {"Normal", "Break", "Other"})
            if (Platform::SceneObject* o = root.Find(name))
                out += std::string(1, name[0]) + (o->ActiveSelf() ? "+" : "-");
        return out;
    }
    std::set<int> done;
};

TEST_F(FurnitureCombinationControlTest, LooksFollowTheEffectTypeAndTheTasks)
{
    // Furniture 1 shows the plain course: Break at first, a hidden Break after task 101, Normal
    // once 102 is done as well. Furniture 2 at type 4 runs differently: Break is loaded hidden at
    // first, shown once 102 is done, and not loaded when only 101 is done.
    struct Case
    {
        int id;
        bool breakDone;
        bool normalDone;
        const char* looks;
        // Counts the runs of the Initial callback. It does not follow from the looks: 519 loads
        // nothing and still reports once, 7 loads nothing and stays silent, and 8 loads two looks
        // but reports once.
        int completions;
    } cases[] = {
        {.id = 1, .breakDone = false, .normalDone = false, .looks = "B+", .completions = 1},
        {.id = 1, .breakDone = true, .normalDone = false, .looks = "B-", .completions = 1},
        {.id = 1, .breakDone = true, .normalDone = true, .looks = "N+", .completions = 1},
        {.id = 2, .breakDone = true, .normalDone = false, .looks = "", .completions = 0},
        {.id = 2, .breakDone = false, .normalDone = false, .looks = "B-", .completions = 1},
        {.id = 2, .breakDone = false, .normalDone = true, .looks = "B+", .completions = 1},
        {.id = 3, .breakDone = false, .normalDone = true, .looks = "O+", .completions = 1},
        {.id = 519, .breakDone = true, .normalDone = false, .looks = "", .completions = 1},
        {.id = 3, .breakDone = true, .normalDone = false, .looks = "B+", .completions = 1},
        {.id = 7, .breakDone = false, .normalDone = false, .looks = "", .completions = 0},
        {.id = 124, .breakDone = false, .normalDone = false, .looks = "B+", .completions = 1},
        {.id = 124, .breakDone = false, .normalDone = true, .looks = "", .completions = 0},
        {.id = 8, .breakDone = false, .normalDone = false, .looks = "N-B-", .completions = 1},
        {.id = 9, .breakDone = false, .normalDone = true, .looks = "N+", .completions = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + (c.breakDone ? " break done" : "") + (c.normalDone ? " normal done" : ""));
        // The set starts empty for each case, or a task finished in an earlier case would change
        // the look expected here.
        done.clear();
        if (c.breakDone) done.insert(101);
        if (c.normalDone) done.insert(102);
        Platform::SceneObject* root = Engine().CreateObject("furniture");
        int completions = 0;
        Orvik::FurnitureCombinationControl control;
        control.Initial(Record(c.id), root,
                        [&completions](Platform::SceneObject* o)
                        {
                            // The report signals completion only: it carries no object even in the
                            // cases where a look was loaded.
                            EXPECT_EQ(o, nullptr);
                            ++completions;
                        });
        // Looks arrive in a later frame, so neither the children nor the count are final right
        // after Initial.
        Frame(2);
        EXPECT_EQ(Looks(*root), c.looks);
        EXPECT_EQ(completions, c.completions);
        // The control goes before the root it was given, so it never holds a destroyed object, and
        // a frame passes before the next case.
        control.Destroy();
        Engine().Destroy(root);
        Frame();
    }
}

TEST_F(FurnitureCombinationControlTest, BothLooksHiddenWithOneUnconfiguredReportTwice)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    int completions = 0;
    Orvik::FurnitureCombinationControl control;
    // With both looks configured, furniture 8 reports once in the table above. Without a Break
    // name the two looks report separately: one call inside Initial, the second when Normal
    // arrives.
    control.Initial(Record(8, false), root, [&completions](Platform::SceneObject*) { ++completions; });
    EXPECT_EQ(completions, 1); // the missing Break reports at once
    Frame(2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Looks(*root), "N-");
    EXPECT_TRUE(control.FurnitureComplete());
}

TEST_F(FurnitureCombinationControlTest, OnlyTheNormalTouchColliderStaysOnAndNamesTheFurniture)
{
    // Task 102 alone is enough for furniture 1 to load Normal, so Break is not there until the
    // cutscene call below asks for it.
    done = {102};
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    Orvik::FurnitureCombinationControl control;
    control.Initial(Record(1), root, {});
    Frame(2);
    Platform::SceneObject* normal = root->Find("Normal");
    ASSERT_NE(normal, nullptr);
    // The touch object is named by the furniture's id, here "1", which is how a hit on its
    // collider leads back to the furniture.
    Platform::SceneObject* touch = normal->Find("1");
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->GetComponent<Platform::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(normal->Find("Break_Bk")->ActiveSelf());
    // A cutscene completing the furniture loads Break too; its collider stays off.
    int calls = 0;
    control.LoadCompleteFurniture([&calls] { ++calls; });
    Frame(2);
    // Only a lower bound is asked: the test depends on the callback having come, not on how often.
    EXPECT_GE(calls, 1);
    Platform::SceneObject* broken = root->Find("Break");
    ASSERT_NE(broken, nullptr);
    std::vector<Platform::BoxCollider2D*> colliders;
    broken->GetComponentsInChildren(colliders, true);
    // Without this check the loop below would pass on a Break that has no colliders at all.
    ASSERT_FALSE(colliders.empty());
    for (auto* c : colliders)
        EXPECT_FALSE(c->Enabled());
}

TEST_F(FurnitureCombinationControlTest, ARepeatedRequestSharesThePendingLoad)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    Orvik::FurnitureCombinationControl control;
    control.Initial(Record(1), root, {}); // loads Break
    int calls = 0;
    // Asked while the load begun by Initial is still pending. Only a call with an object counts,
    // so a null answer would leave calls at 0.
    control.LoadBreakState([&calls](Platform::SceneObject* o) { calls += o != nullptr; });
    Frame(2);
    EXPECT_EQ(calls, 1);
    int breaks = 0;
    // A second load would show up here as a second child named Break, even if the callback had
    // come only once.
    for (Platform::SceneObject* child : root->Children())
        breaks += child->Name() == "Break";
    EXPECT_EQ(breaks, 1);
}

TEST_F(FurnitureCombinationControlTest, ALookArrivingAfterDestroyIsDestroyed)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    int completions = 0;
    {
        // First half: Destroy is called while the load is pending and the control itself still
        // exists when the look arrives.
        Orvik::FurnitureCombinationControl control;
        control.Initial(Record(1), root, [&completions](Platform::SceneObject*) { ++completions; });
        control.Destroy();
        Frame(2);
        EXPECT_EQ(root->ChildCount(), 0);
    }
    // Second half: the control is deleted without Destroy, so the pending load must not reach back
    // into freed memory. The look still has to be removed from the root.
    auto* late = new Orvik::FurnitureCombinationControl();
    late->Initial(Record(1), root, [&completions](Platform::SceneObject*) { ++completions; });
    delete late; // gone before its look arrives
    Frame(2);
    EXPECT_EQ(root->ChildCount(), 0);
    // Both halves share the counter, so a dropped look must not be reported as completed in either
    // of them.
    EXPECT_EQ(completions, 0);
}
} // namespace
} // namespace Testing
