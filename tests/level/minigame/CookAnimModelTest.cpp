/*
 * Drives the cooking animation model step by step on a fake stage that never finishes a step by
 * itself. A completed target goes through a trail, a timer, a half-done cake step, a finishing
 * step and a flight, and each stage call hands over a callback that starts what comes next.
 * HeldStage keeps these callbacks until a test ends them, so a test can choose any interleaving of
 * colours. The finishing steps share one cook and must queue, while the other steps may overlap.
 */
#include "level/minigame/CookAnimModel.h"

#include <deque>
#include <gtest/gtest.h>

namespace
{
using Orvik::CookAnimModel;
using Orvik::ICookStage;
using Orvik::MiniGameProgress;
using Orvik::NullCookStage;
using Orvik::Constant::LevelTargetType;
using Orvik::Match::Vector3;

constexpr LevelTargetType Red = LevelTargetType::BaseRed;
constexpr LevelTargetType Yellow = LevelTargetType::BaseYellow;
constexpr LevelTargetType Blue = LevelTargetType::BaseBlue;

// Holds every timed step until the test ends it, and writes what happened.
class HeldStage final : public NullCookStage
{
public:
    struct Step
    {
        std::string what;
        LevelTargetType type;
        std::function<void()> done;
    };
    // Kept in order of arrival; when several steps match, End takes the oldest.
    std::vector<Step> pending;
    std::vector<std::string> log;
    Vector3 cook{0.0f, 0.0f, 0.0f};
    // The answer of Build. Set it to false before CreatePrefab to get a model without a kitchen.
    bool built = true;

    bool Build() override { return built; }
    void FlyTrail(LevelTargetType type, const Vector3&, const Vector3&, std::function<void()> done) override
    {
        Hold("trail", type, std::move(done));
    }
    void PlayPipeline(LevelTargetType type) override { log.push_back("pipeline " + Name(type)); }
    // A timer is not told its colour, so Red is just a filler here and End ignores the colour of
    // timers.
    void After(float, std::function<void()> action) override { pending.push_back({"timer", Red, std::move(action)}); }
    void CakeStep(LevelTargetType type, const std::string& sprite, std::optional<Vector3> walkTo, bool playCook,
                  std::function<void()> done) override
    {
        // The two cake steps arrive through the same call and are told apart by the sprite path:
        // redCake.png is the half-done step, redCakeFinish.png the finishing one.
        const bool finished = sprite.find("Finish") != std::string::npos;
        log.push_back(std::string(finished ? "finish " : "half ") + Name(type) + (walkTo ? " walk" : "") +
                      (playCook ? " cook" : ""));
        // The cook arrives at once instead of when the step ends, so the next CookPosition already
        // gives the new place.
        if (walkTo) cook = *walkTo;
        Hold(finished ? "finish" : "half", type, std::move(done));
    }
    Vector3 CookPosition() const override { return cook; }
    void CakeFly(LevelTargetType type, std::function<void()> done) override { Hold("fly", type, std::move(done)); }

    // Ends the first held step of that kind and colour; false when there is none.
    bool End(const std::string& what, LevelTargetType type)
    {
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].what == what && (what == "timer" || pending[i].type == type))
            {
                // The callback is moved out and its entry erased before it is called, because it
                // may start the next step. That adds to pending, which can move the elements and
                // would leave a reference or index into it stale.
                auto done = std::move(pending[i].done);
                pending.erase(pending.begin() + static_cast<long>(i));
                done();
                return true;
            }
        return false;
    }
    // Brings a colour from its trail to the end of its half-done step.
    void ToHalfDone(LevelTargetType type)
    {
        ASSERT_TRUE(End("trail", type));
        ASSERT_TRUE(End("timer", type));
        ASSERT_TRUE(End("half", type));
    }
    static std::string Name(LevelTargetType type)
    {
        return type == Red ? "red" : type == Yellow ? "yellow" : type == Blue ? "blue" : "other";
    }

private:
    void Hold(const char* what, LevelTargetType type, std::function<void()> done)
    {
        pending.push_back({what, type, std::move(done)});
    }
};

class CookAnimModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.RegisterAnimFinish([this] { ++finished; });
        model.CreatePrefab();
    }
    // Each target needs 3. The list is a member, so its address stays good after the call and a
    // test can play the same list again.
    void Progress(int red, int yellow, int blue)
    {
        list = {{Red, red, 3}, {Yellow, yellow, 3}, {Blue, blue, 3}};
        model.PlayAnim(&list);
    }
    int Held(const std::string& what) const
    {
        int n = 0;
        for (const auto& s : stage->pending)
            n += s.what == what;
        return n;
    }

    // Must stay above model, which is built from it; members are initialised in the order of their
    // declaration.
    std::shared_ptr<HeldStage> stage = std::make_shared<HeldStage>();
    CookAnimModel model{stage};
    std::vector<MiniGameProgress> list;
    int finished = 0;
};

// Red starts its trail on reaching 3 of 3, and going on to 4 does not start another. The last
// update completes yellow and blue together, which makes 3 trails with the red one still held.
TEST_F(CookAnimModelTest, EachTargetAnimatesOnceAtTheFirstUpdateThatFindsItComplete)
{
    Progress(1, 0, 0);
    EXPECT_EQ(model.count, 3);
    EXPECT_EQ(Held("trail"), 0);
    Progress(3, 0, 0);
    Progress(4, 0, 0);
    EXPECT_EQ(Held("trail"), 1);
    Progress(4, 3, 3); // two in one move: both trails fly at once
    EXPECT_EQ(Held("trail"), 3);
}

// Red has the cook, so yellow and blue wait in animList. Each finishing step that ends takes one
// off count and starts the oldest colour waiting, so at most one finishing step is held at any
// time.
TEST_F(CookAnimModelTest, FinishingStepsRunOneAtATimeInArrivalOrder)
{
    Progress(3, 3, 3);
    stage->ToHalfDone(Red);
    EXPECT_TRUE(model._isPlaying);
    stage->ToHalfDone(Yellow);
    stage->ToHalfDone(Blue);
    EXPECT_EQ(model.animList, (std::vector<LevelTargetType>{Yellow, Blue}));
    EXPECT_EQ(Held("finish"), 1);

    ASSERT_TRUE(stage->End("finish", Red));
    EXPECT_EQ(model.count, 2);
    EXPECT_EQ(model.animList, (std::vector<LevelTargetType>{Blue}));
    EXPECT_EQ(Held("finish"), 1);
    ASSERT_TRUE(stage->End("finish", Yellow));
    ASSERT_TRUE(stage->End("finish", Blue));
    EXPECT_EQ(model.count, 0);

    std::vector<std::string> order;
    // Only the finishing lines are kept, cut after the colour. The search for the space starts at
    // 7, the length of "finish ", so "finish red walk cook" becomes "finish red".
    for (const auto& line : stage->log)
        if (line.rfind("finish", 0) == 0) order.push_back(line.substr(0, line.find(' ', 7)));
    EXPECT_EQ(order, (std::vector<std::string>{"finish red", "finish yellow", "finish blue"}));
}

TEST_F(CookAnimModelTest, AHalfDoneCakeEndingWhileADequeuedStepRunsWaitsItsTurn)
{
    Progress(3, 3, 0);
    stage->ToHalfDone(Red);
    stage->ToHalfDone(Yellow);
    // From here animList is empty although yellow is still being finished. An empty list therefore
    // does not mean that the cook is free, and blue has to queue.
    ASSERT_TRUE(stage->End("finish", Red)); // yellow is taken from the list
    Progress(3, 3, 3);
    stage->ToHalfDone(Blue);
    EXPECT_EQ(Held("finish"), 1);
    EXPECT_EQ(model.animList, (std::vector<LevelTargetType>{Blue}));
}

// Both conditions must hold: no finishing step outstanding and no cake in flight. Playing the
// completed list once more must not report the end again.
TEST_F(CookAnimModelTest, TheEndIsReportedOnceWhenTheLastCakeHasLanded)
{
    Progress(3, 3, 3);
    stage->ToHalfDone(Red);
    stage->ToHalfDone(Yellow);
    stage->ToHalfDone(Blue);
    ASSERT_TRUE(stage->End("finish", Red));
    ASSERT_TRUE(stage->End("fly", Red));
    ASSERT_TRUE(stage->End("finish", Yellow));
    EXPECT_EQ(finished, 0); // blue's finishing step is still outstanding
    ASSERT_TRUE(stage->End("finish", Blue));
    ASSERT_TRUE(stage->End("fly", Yellow));
    EXPECT_EQ(finished, 0) << "blue is still in the air";
    ASSERT_TRUE(stage->End("fly", Blue));
    EXPECT_EQ(finished, 1);
    model.PlayAnim(&list);
    EXPECT_EQ(finished, 1);
}

// The target of type None skips the timer and the cake steps: its landed trail alone takes count
// from 2 to 1. The end still waits for red to be delivered.
TEST_F(CookAnimModelTest, AGoalWithoutACakeCountsAsDeliveredWhenItsTrailLands)
{
    list = {{Red, 3, 3}, {LevelTargetType::None, 2, 2}};
    model.PlayAnim(&list);
    ASSERT_TRUE(stage->End("trail", LevelTargetType::None));
    EXPECT_EQ(model.count, 1);
    stage->ToHalfDone(Red);
    ASSERT_TRUE(stage->End("finish", Red));
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(stage->End("fly", Red));
    EXPECT_EQ(finished, 1);
}

TEST_F(CookAnimModelTest, TheCookWalksOnlyWhenItStandsOneOrMoreAway)
{
    // With y at -1.5, the change from standing to walking falls between x 1.8 and x 2.2.
    struct Case
    {
        Vector3 cook;
        bool walks;
    };
    for (const Case& c : std::vector<Case>{{{1.2f, -1.5f, 0.0f}, false},
                                           {{1.8f, -1.5f, 0.0f}, false},
                                           {{2.2f, -1.5f, 0.0f}, true},
                                           {{0.0f, 0.0f, 0.0f}, true}})
    {
        auto held = std::make_shared<HeldStage>();
        held->cook = c.cook;
        CookAnimModel one{held};
        one.CreatePrefab();
        std::vector<MiniGameProgress> red{{Red, 3, 3}};
        one.PlayAnim(&red);
        held->ToHalfDone(Red);
        // Ending the half-done step starts the finishing step at once, as nothing else holds the
        // cook, so its line is the last in the log.
        EXPECT_EQ(held->log.back(), c.walks ? "finish red walk cook" : "finish red cook");
    }
}

TEST_F(CookAnimModelTest, WithoutAStageCakeStepsDoNothingAndTheEndComes)
{
    // The trail and the timer still run, but no half-done step reaches the stage. The update with
    // a null list has to be accepted, and the end must have been reported exactly once after it.
    auto held = std::make_shared<HeldStage>();
    held->built = false;
    CookAnimModel unbuilt{held};
    int ended = 0;
    unbuilt.RegisterAnimFinish([&ended] { ++ended; });
    unbuilt.CreatePrefab();
    std::vector<MiniGameProgress> red{{Red, 3, 3}};
    unbuilt.PlayAnim(&red);
    ASSERT_TRUE(held->End("trail", Red));
    ASSERT_TRUE(held->End("timer", Red));
    EXPECT_FALSE(held->End("half", Red));
    unbuilt.PlayAnim(nullptr);
    EXPECT_EQ(ended, 1) << "the level still ends without a kitchen to show it";
}

TEST(CookAnimModelAssets, SpritesThenTemplatesInColourOrder)
{
    const auto assets = CookAnimModel().GetDependsAssets();
    EXPECT_EQ(assets.sprites, (std::vector<std::string>{
                                  "Assets/GameMain/Sprites/Cooking/redCake.png",
                                  "Assets/GameMain/Sprites/Cooking/yellowCake.png",
                                  "Assets/GameMain/Sprites/Cooking/blueCake.png",
                                  "Assets/GameMain/Sprites/Cooking/redCakeFinish.png",
                                  "Assets/GameMain/Sprites/Cooking/yellowCakeFinish.png",
                                  "Assets/GameMain/Sprites/Cooking/blueCakeFinish.png",
                              }));
    // Asserted, not expected, because the next line indexes the vector.
    ASSERT_EQ(assets.prefabs.size(), 5u);
    EXPECT_EQ(assets.prefabs[0], "Assets/GameMain/Prefabs/MiniGame/Cooking.prefab");
    EXPECT_EQ(CookAnimModel().GetAnimType(), Orvik::MiniGameType::Cook);
}

} // namespace
