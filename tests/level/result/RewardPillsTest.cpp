// The won screens' reward pills hug their icon and figure: the two stand centred in the pill with
// its margin each side, the pills of a row share one width and the row stands on the panel's middle.
#include "level/result/RewardPills.h"

#include "level/panels/LevelScreenFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Level
{
namespace
{

// Only the horizontal extent is kept, since the checks on pills and figures compare widths, gaps
// and middles.
struct Edges
{
    float left, right;
};

Edges EdgesOf(const Platform::SceneObject* o)
{
    // Corners 0 and 2 lie diagonally opposite, so their x values give the left and right sides.
    const auto corners = o->GetComponent<Platform::RectTransform>()->WorldCorners();
    return {corners[0].x, corners[2].x};
}

class RewardPillsTest : public Testing::LevelScreenFixture
{
protected:
    void TearDown() override
    {
        // Panels are closed and the closing pumped through while the fixture is still up; the base
        // teardown comes last.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
};

// Opens each won panel with chosen amounts and measures the laid-out rectangles. Per pill it
// checks equal margins and the gap between icon and figure; over the whole row it checks the
// shared width, the margin of the widest content and the middle.
TEST_F(RewardPillsTest, EachPillHugsItsIconAndFigureAndTheRowStandsOnTheMiddle)
{
    struct Pill
    {
        const char* pill;
        const char* icon;   // its figure is its first child
        const char* figure; // the figure's name under the icon
        const char* text;
    };
    struct Case
    {
        const char* name;
        UIName panel;
        int coins;
        // One number feeds three sources below, and which of them the panel shows depends on the
        // panel opened.
        int stars; // the level's task stars, the island's cups or the mini-game's coins
        std::vector<Pill> pills;
    };
    const Case cases[] = {
        {.name = "a level, a figure of two digits beside one of one",
         .panel = UIName::PassLevelPanel,
         .coins = 35,
         .stars = 5,
         .pills = {{"_Panel/_ExitBtn/CoinPngPill", "_Panel/_Bottom/_CoinPng", "_Num", "35"},
                   {"_Panel/_ExitBtn/FishPngPill", "_Panel/_Bottom/_FishPng", "_task", "5"}}},
        {.name = "a level, a figure of four digits",
         .panel = UIName::PassLevelPanel,
         .coins = 1200,
         .stars = 12,
         .pills = {{"_Panel/_ExitBtn/CoinPngPill", "_Panel/_Bottom/_CoinPng", "_Num", "1200"},
                   {"_Panel/_ExitBtn/FishPngPill", "_Panel/_Bottom/_FishPng", "_task", "12"}}},
        {.name = "an island level, coins and cups",
         .panel = UIName::MaxPassLevelPanel,
         .coins = 175,
         .stars = 3,
         .pills = {{"_Panel/_ExitBtn/CoinPngPill", "_Panel/Bottom/_CoinPng", "_Num", "175"},
                   {"_Panel/_ExitBtn/FishPngPill", "_Panel/Bottom/_FishPng", "_CupNum", "3"}}},
        {.name = "a mini-game, its one pill",
         .panel = UIName::PassMiniGame,
         .coins = 0,
         .stars = 50,
         .pills = {{"_Panel/_ExitBtn/CoinPngPill", "_Panel/Bottom/_CoinPng", "_Num", "50"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The values are copied into locals and captured by value, because the lambdas stay in
        // Screens() after this pass of the loop has ended.
        const int coins = c.coins, stars = c.stars;
        Screens().bonusCoin = [coins] { return coins; };
        Screens().bonusTaskCoin = [stars] { return stars; };
        Screens().miniGameReward = [stars] { return std::optional<int>(stars); };
        Screens().leagueLevel = [] { return 7; };
        Screens().leagueLevelDifficulty = [](int) { return std::optional<int>(1); };
        // Only this one key gets a number, the island's cups; any other key reads as an empty
        // string.
        Screens().basicValue = [stars](const std::string& key)
        { return key == "islandleague_normal" ? std::to_string(stars) : std::string(); };
        Open(c.panel);
        const Platform::SceneObject* root = UI().GetUIPresenter(c.panel)->GetView()->GetObject();
        ASSERT_NE(root, nullptr);
        std::optional<float> width;
        // The extremes start far outside any layout so that the first pill replaces them.
        float rowLeft = 1e9f, rowRight = -1e9f, widestMargin = 1e9f, scale = 1.0f;
        for (const Pill& p : c.pills)
        {
            const Platform::SceneObject* pill = root->Find(p.pill);
            const Platform::SceneObject* icon = root->Find(p.icon);
            ASSERT_TRUE(pill != nullptr && icon != nullptr) << p.pill;
            // The figure is looked up under the icon, not under the pill, so the two are measured
            // as one run from the icon's left side to the figure's right side.
            const Platform::SceneObject* figure = icon->Find(p.figure);
            ASSERT_NE(figure, nullptr) << p.figure;
            EXPECT_EQ(figure->GetComponent<Platform::TextLabel>()->Text(), p.text);
            const Edges outer = EdgesOf(pill), left = EdgesOf(icon), right = EdgesOf(figure);
            // World width over layout width gives the factor that brings the layout constants
            // Spacing and Margin into the units of the measured edges.
            scale = (outer.right - outer.left) / pill->GetComponent<Platform::RectTransform>()->Size().x;
            // Equal space before the icon and after the figure means that the pair is centred,
            // whatever the pill's width.
            EXPECT_NEAR(left.left - outer.left, outer.right - right.right, 1.0f) << p.pill << ": centred";
            EXPECT_NEAR(right.left - left.right, RewardPills::Spacing * scale, 1.0f) << p.pill << ": beside";
            // Despite its name this holds the smallest margin, which belongs to the widest
            // content. With 35 beside 5, the 5 is narrower and has more room around it in a pill
            // of the same width.
            widestMargin = std::min(widestMargin, left.left - outer.left);
            // There is nothing to compare for the first pill; each later one is held against the
            // pill before it.
            if (width) EXPECT_NEAR(outer.right - outer.left, *width, 0.5f) << p.pill << ": one width";
            width = outer.right - outer.left;
            rowLeft = std::min(rowLeft, outer.left);
            rowRight = std::max(rowRight, outer.right);
        }
        // Checked after the loop because only the widest pair must meet the margin exactly; a
        // narrower one has more.
        EXPECT_NEAR(widestMargin, RewardPills::Margin * scale, 1.0f) << "the widest content sets the pills' width";
        // The row's middle is taken from its outermost edges, so one pill or two are judged by the
        // same sum.
        const Edges panel = EdgesOf(root->Find("_Panel"));
        EXPECT_NEAR((rowLeft + rowRight) / 2, (panel.left + panel.right) / 2, 1.0f) << "the row on the middle";
        // The next case may open the same panel with other amounts, so this one is closed and
        // pumped through first.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
    }
}

// Measures every character wider than the estimate per character does, as the drawn font's
// round digits ("3") are.
class WideDigitsRenderer final : public Platform::IRenderer
{
public:
    static constexpr float Advance = 0.7f; // of the size, per character
    std::optional<Platform::Vector2> ImageSize(const std::string&) override { return std::nullopt; }
    Platform::Vector2 MeasureText(const std::string& text, const std::string&, int size) override
    {
        // Width is 0.7 of the size per byte, which equals per character for the plain digits used
        // here: "175" at size 40 measures 84 wide and 48 high.
        return {Advance * static_cast<float>(text.size() * size), 1.2f * static_cast<float>(size)};
    }
    std::vector<float> CharacterAdvances(const std::string& text, const std::string&, int size) override
    {
        // The advances add up to the width from MeasureText; keep the two in step, or a text would
        // have two different widths.
        return std::vector<float>(text.size(), Advance * static_cast<float>(size));
    }
    void BeginFrame(Platform::Vector2Int, Platform::Color) override {}
    void Draw(const Platform::DrawItem&) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

// Runs the won panel with the wide measuring renderer, once for each screen size given as the
// parameter.
class RewardPillsDrawnTest : public Testing::LevelScreenFixture,
                             public ::testing::WithParamInterface<Platform::Vector2Int>
{
protected:
    void SetUp() override
    {
        // Screen size and renderer are put in place before the base setup runs.
        screenSize = GetParam();
        renderer = &wide;
        LevelScreenFixture::SetUp();
    }
    void TearDown() override
    {
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        LevelScreenFixture::TearDown();
    }
    // A member and not a local of SetUp, because the fixture keeps a pointer to it through the
    // test and the teardown.
    WideDigitsRenderer wide;
};

// The drawing shrinks a line into its box when the box is narrower than the font draws it: the
// coins' and the cups' figures each get a box as wide as their drawn text, so both stand at the
// layout's one size.
TEST_P(RewardPillsDrawnTest, BothFiguresKeepTheirSize)
{
    Screens().bonusCoin = [] { return 175; };
    Screens().leagueLevel = [] { return 7; };
    Screens().leagueLevelDifficulty = [](int) { return std::optional<int>(1); };
    // The cups' figure reads "3" through this key, and the coins' figure reads "175" from
    // bonusCoin above.
    Screens().basicValue = [](const std::string& key)
    { return key == "islandleague_normal" ? std::string("3") : std::string(); };
    Open(UIName::MaxPassLevelPanel);
    const Platform::SceneObject* root = UI().GetUIPresenter(UIName::MaxPassLevelPanel)->GetView()->GetObject();
    ASSERT_NE(root, nullptr);
    // The canvas factor turns layout units into drawn pixels, for the font size as well as for the
    // box.
    const float scale = root->Find("_Panel")->GetComponentInParent<Platform::Canvas>()->ScaleFactor();
    for (const char* path : {"_Panel/Bottom/_CoinPng/_Num", "_Panel/Bottom/_FishPng/_CupNum"})
    {
        const Platform::SceneObject* figure = root->Find(path);
        ASSERT_NE(figure, nullptr) << path;
        const auto* label = figure->GetComponent<Platform::TextLabel>();
        // An empty label would measure zero wide and pass the width check without proving
        // anything.
        ASSERT_FALSE(label->Text().empty()) << path;
        // The renderer measures whole sizes, so the scaled size is rounded first: a font of 50 at
        // a factor of 0.75 gives 37.5 and is measured at 38.
        const int size = static_cast<int>(std::lround(static_cast<float>(label->FontSize()) * scale));
        const Edges box = EdgesOf(figure);
        // The box may be wider than the text but not narrower, and both sides of the comparison
        // are in pixels.
        EXPECT_GE((box.right - box.left) * scale, wide.MeasureText(label->Text(), label->Font(), size).x)
            << path << " \"" << label->Text() << "\" would be drawn shrunk";
    }
}

// The two sizes have nearly the same shape, 1.778 and 1.775 high for 1 wide, but differ in scale,
// so the rounded font size can differ too.
INSTANTIATE_TEST_SUITE_P(Screens, RewardPillsDrawnTest,
                         ::testing::Values(Platform::Vector2Int{540, 960}, Platform::Vector2Int{640, 1136}));

} // namespace
} // namespace Orvik::Level
