/*
 * Plays the won screens' star and counter show on a small hand-built panel and samples it as
 * frames pass. The show finds its parts by object name, so the names made here have to match those
 * it looks for. The test moves through the first star, the other two and half the count, then ends
 * the show early.
 */
#include "level/result/WonShow.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace Orvik::Level
{
namespace
{

class WonShowTest : public Testing::LevelScreenFixture
{
protected:
    // The frame's parts the show looks for: the rays and three stars, each with its fill.
    Platform::SceneObject* Panel()
    {
        Platform::SceneObject* panel = Engine().CreateObject("Panel");
        Engine().CreateObject("Rays", panel)->AddComponent<Platform::SpriteRenderer>();
        Platform::SceneObject* stars = Engine().CreateObject("WonStars", panel);
        for (int i = 1; i <= 3; ++i)
        {
            Platform::SceneObject* star = Engine().CreateObject("Star" + std::to_string(i), stars);
            Engine().CreateObject("Fill", star)->AddComponent<Platform::SpriteRenderer>();
        }
        return panel;
    }
    static float Alpha(Platform::SceneObject* panel, int star)
    {
        // A star's fill starts fully clear and is opaque once it has landed, so its alpha tells
        // whether the star is there.
        Platform::SceneObject* fill = panel->FindDeep("WonStars")->Find("Star" + std::to_string(star) + "/Fill");
        return fill->GetComponent<Platform::SpriteRenderer>()->GetColor().a;
    }
};

// The shared frame's stars land one after another, the counter waits for the last and runs up
// from the old balance, and Finish puts everything at its end.
TEST_F(WonShowTest, StarsLandOneByOneThenTheCounterRunsUp)
{
    Platform::SceneObject* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* holder = Engine().CreateObject("Counter", panel);
    auto* label = holder->AddComponent<Platform::TextLabel>();
    int landed = 0;
    WonShow show;
    // The counter goes from 100 to 180 through a plain number format, and the last callback counts
    // the landings.
    show.Play(
        panel, {{label, 100, 180}}, [](int64_t v) { return std::to_string(v); }, [&] { ++landed; });
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(Alpha(panel, 1), 0.0f);
    // The time is cut to whole frames at 60 a second, and two more make sure that the moment has
    // passed: 0.5 s gives 32 frames.
    const auto framesTo = [](float seconds) { return static_cast<int>(seconds * 60.0f) + 2; };
    Engine().RunFrames(framesTo(WonShow::FirstStar + WonShow::StarFall));
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(Alpha(panel, 1), 1.0f);
    EXPECT_EQ(Alpha(panel, 3), 0.0f) << "the last star is still to come";
    EXPECT_EQ(label->Text(), "100") << "the counter waits for the stars";
    // Two gaps bring in the second and the third star.
    Engine().RunFrames(framesTo(2 * WonShow::StarGap));
    EXPECT_EQ(landed, 3);
    EXPECT_FLOAT_EQ(Alpha(panel, 3), 1.0f);
    Engine().RunFrames(framesTo(WonShow::CountTime / 2));
    // Only the bounds are checked, so the test does not depend on how the count is eased.
    const int64_t midway = std::stoll(label->Text());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 180);
    show.Finish();
    EXPECT_EQ(label->Text(), "180");
    // More frames are run because a count still under way would overwrite the final 180.
    Engine().RunFrames(5);
    EXPECT_EQ(label->Text(), "180") << "nothing runs on after the end";
}

} // namespace
} // namespace Orvik::Level
