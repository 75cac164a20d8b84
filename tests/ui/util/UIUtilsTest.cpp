/*
 * Covers the small UI helpers: time texts, asset paths, counting labels, text gradient presets and
 * effects placed on a panel. The plain tests call static functions with tables of inputs and need
 * no engine. The fixture tests step frames or, for presets, hold back the load callbacks so that
 * the test decides when a load finishes. Preset state is static and outlives a test, so its
 * fixture resets it on both sides.
 */
#include "ui/util/UIUtils.h"

#include "../UiTestEngine.h"
#include "platform/engine/ui/RichText.h"
#include "ui/util/UIExtend.h"
#include "ui/util/UIHelp.h"
#include "ui/util/UIUtility.h"

#include <string>
#include <vector>

using namespace Orvik;
using Platform::SceneObject;

namespace
{
// Without a localisation component the keys stand for their texts.
const std::string D = "System.Time.D", H = "System.Time.H", M = "System.Time.M", Days = "System.Time.Days",
                  Ago = "Team.Tip.ago";

TEST(UIUtilsTest, CountdownAndChatAgeTexts)
{
    struct Case
    {
        int64_t seconds;
        std::string countdown;
        std::string chat;
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second; from a day up only days and hours are
    // shown, and whole days switch to the Days key without hours. Below a day the countdown is a
    // clock: 3725 s is 01:02:05. Chat age shows hours and minutes there, even 0 hours at 60 s, and
    // is empty under a minute. Day texts have two spaces before the ago key, hour texts one.
    // Negative input counts as zero.
    const Case cases[] = {
        {.seconds = 90061, .countdown = "1" + D + " 1" + H, .chat = "1" + D + " 1" + H + "  " + Ago},
        {.seconds = 86400, .countdown = "1" + Days, .chat = "1" + Days + "  " + Ago},
        {.seconds = 3725, .countdown = "01:02:05", .chat = "1" + H + " 2" + M + " " + Ago},
        {.seconds = 40 * 86400 + 2 * 3600, .countdown = "40" + D + " 2" + H, .chat = "40" + D + " 2" + H + "  " + Ago},
        {.seconds = 59, .countdown = "00:00:59", .chat = ""},
        {.seconds = 60, .countdown = "00:01:00", .chat = "0" + H + " 1" + M + " " + Ago},
        {.seconds = 172800, .countdown = "2" + Days, .chat = "2" + Days + "  " + Ago},
        {.seconds = 0, .countdown = "00:00:00", .chat = ""},
        {.seconds = -5, .countdown = "00:00:00", .chat = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIUtils::CountdownRule(c.seconds), c.countdown);
        EXPECT_EQ(UIUtils::ChatTime(c.seconds), c.chat);
    }
}

TEST(UIHelpTest, CoinPilesByAmountAndSafeNamesOnly)
{
    struct Case
    {
        int64_t amount;
        const char* pile;
    };
    // Both sides of each limit are listed: up to 500, up to 2000, up to 10000, and above. Zero and
    // negative amounts do not get the smallest pile but fall through to coin4.
    const Case cases[] = {
        {.amount = 500, .pile = "coin1"},   {.amount = 1, .pile = "coin1"},    {.amount = 501, .pile = "coin2"},
        {.amount = 2000, .pile = "coin2"},  {.amount = 2001, .pile = "coin3"}, {.amount = 10000, .pile = "coin3"},
        {.amount = 10001, .pile = "coin4"}, {.amount = 0, .pile = "coin4"},    {.amount = -3, .pile = "coin4"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIHelp::GetGoldGearImageUrl(c.amount),
                  std::string("Assets/GameMain/Sprites/Item/") + c.pile + ".png");
        EXPECT_EQ(UIHelp::GetGoldGearImageBlackUrl(c.amount),
                  std::string("Assets/GameMain/Sprites/EndlessTreasureItem/") + c.pile + ".png");
    }
    EXPECT_EQ(UIHelp::GetHeadImageUrlByName("head_07"), "Assets/GameMain/Sprites/Avatar/head_07.png");
    // The name becomes part of an asset path, so an empty one, or one with slashes, dots, spaces
    // or non-ASCII letters, gives an empty path.
    for (const char* bad : {"", "../../etc/passwd", "a/b", "a b", "x.png", "名字"})
        EXPECT_EQ(UIHelp::GetHeadImageUrlByName(bad), "") << bad;
    // 65 characters are too long, even though each letter is allowed.
    EXPECT_EQ(UIHelp::GetClubBadgeImageUrlByName(std::string(65, 'a')), "");
    EXPECT_EQ(UIHelp::GetItemImageUrlById(1001), "") << "no Item table: empty path, no crash";
    EXPECT_EQ(UIHelp::GetValueFromBasic("anything"), "");
}

class UIUtilityTest : public Testing::UiWidgetTest
{
};

TEST_F(UIUtilityTest, DoNumberCountsToTheEndInTheFormatAndStaysExactForLargeCounts)
{
    auto* text = engine->CreateObject("Count")->AddComponent<Platform::TextLabel>();
    UIUtility::DoNumber(text, 5, 12, 0.5f, Platform::Ease::OutQuad, "{0}/30");
    // The start value is written at once, before any frame runs.
    EXPECT_EQ(text->Text(), "5/30");
    engine->RunFrames(40);
    EXPECT_EQ(text->Text(), "12/30");
    // This count does not fit in 32 bits, and a float could not hold it exactly. An empty format
    // prints the bare number.
    UIUtility::DoNumber(text, 0, 123456789012, 0.2f, Platform::Ease::Linear, "");
    engine->RunFrames(20);
    EXPECT_EQ(text->Text(), "123456789012");
    // 16777217 is 2^24 + 1, the first whole number a float cannot represent; going through float
    // would print 16777216.
    EXPECT_EQ(UIUtility::FormatNumber(16777217, ""), "16777217");
    const std::vector<int> list = UIUtility::ToMyList(std::vector<int>{3, 1, 2});
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

class UIExtendTest : public Testing::UiWidgetTest
{
protected:
    void SetUp() override
    {
        UiWidgetTest::SetUp();
        UIExtend::sGradientFactory().clear();
        UIExtend::SetPresetLoader(
            [this](const std::string& path, std::function<void(std::optional<TmpConfig>)> done)
            {
                loads.push_back(path);
                pending.push_back(std::move(done));
            });
    }
    void TearDown() override
    {
        // The loader captures this fixture, so it must be removed before the fixture is gone.
        UIExtend::SetPresetLoader(nullptr);
        UIExtend::sGradientFactory().clear();
        UiWidgetTest::TearDown();
    }
    std::vector<std::string> loads;
    // Parallel to loads: the callback at an index answers the path at the same index.
    std::vector<std::function<void(std::optional<TmpConfig>)>> pending;
};

TEST_F(UIExtendTest, TitlePresetLoadsOnceAndGoldHasItsOwn)
{
    auto* title = engine->CreateObject("Title")->AddComponent<Platform::RichText>();
    UIExtend::Instance().SetTextGradient(title, GradientType::Title);
    // Spacing does not wait for the preset; the load is still pending.
    EXPECT_FLOAT_EQ(title->CharacterSpacing(), 2.25f);
    ASSERT_EQ(loads, (std::vector<std::string>{"Assets/GameMain/ScriptsObj/TmpTitle.asset"}));
    // The top corners are left out on purpose, so they must come back as the white default.
    auto preset = TmpConfig::FromJson(
        R"({"key":"TmpTitle","colorMode":2,"bottomLeft":[1,0,0,1],"bottomRight":[0,1,0,1]})", "test");
    ASSERT_TRUE(preset);
    // Completing the load both colours the waiting label and keeps the preset for later ones.
    pending[0](preset);
    EXPECT_TRUE(title->EnableVertexGradient());
    EXPECT_EQ(title->ColorGradient().topLeft, Platform::Color::White());
    EXPECT_EQ(title->ColorGradient().bottomLeft, (Platform::Color{1, 0, 0, 1}));
    auto* second = engine->CreateObject("Second")->AddComponent<Platform::RichText>();
    UIExtend::Instance().SetTextGradient(second, GradientType::Title);
    EXPECT_EQ(loads.size(), 1u) << "the kept preset is applied";
    EXPECT_EQ(second->ColorGradient().bottomRight, (Platform::Color{0, 1, 0, 1}));
    // Gold is kept separately from Title, so it triggers a load of its own.
    UIExtend::Instance().SetTextGradient(second, GradientType::Gold);
    EXPECT_EQ(loads.back(), "Assets/GameMain/ScriptsObj/TmpGold.asset");
    pending.back()(std::nullopt); // a failed load leaves the text as it is
    EXPECT_EQ(second->ColorGradient().bottomRight, (Platform::Color{0, 1, 0, 1}));
}

TEST(TmpConfigTest, JsonPresetsReadWithDefaultsAndBadTextIsRefused)
{
    const auto full = TmpConfig::FromJson(R"({"colorMode":1,"topLeft":[0.5,0.5,0.5,1]})", "a");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->colorMode, ColorMode::HorizontalGradient);
    EXPECT_EQ(full->topLeft, (Platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(full->bottomRight, TmpConfig::k_DefaultColor);
    // Without a key in the text, the name comes from the second argument.
    EXPECT_EQ(full->_scriptAssetName, "a");
    // Nothing at all, an array where an object is needed, an unclosed object and a cut-off
    // literal: each yields no preset.
    for (const char* bad : {"", "[1,2]", "{", "nul"})
        EXPECT_FALSE(TmpConfig::FromJson(bad, "bad")) << bad;
    // Valid JSON with unusable values is still accepted. The unknown mode 9 falls back to four
    // corners and the non-array colour to the default.
    const auto odd = TmpConfig::FromJson(R"({"colorMode":9,"topLeft":"red","topRight":[1,2]})", "odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->colorMode, ColorMode::FourCornersGradient);
    EXPECT_EQ(odd->topLeft, TmpConfig::k_DefaultColor);
}
} // namespace

#include "ui/effect/EffectPool.h"

namespace
{
class CreateEffectTest : public Testing::UiWidgetTest
{
};

TEST_F(CreateEffectTest, EffectLandsUnderTheWrapperOnItsLayerAboveThePanel)
{
    SceneObject* panel = engine->CreateObject("Panel", canvas);
    // The effect's order is relative to the panel's canvas: 200 + 5 gives the 205 expected below.
    canvas->GetComponent<Platform::Canvas>()->SetSortingOrder(200);
    SceneObject* wrapper = engine->CreateObject("Wrapper", panel);
    SceneObject* got = nullptr;
    UIHelp::CreateEffect(
        panel, wrapper, "Sparkle", [&](SceneObject* e) { got = e; }, 5, 2.0f, 0);
    EXPECT_EQ(got, nullptr) << "the load completes in a later frame";
    engine->RunFrames(1);
    // Stops the test here if nothing arrived, since the checks below dereference the effect.
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Parent(), wrapper);
    EXPECT_EQ(got->LocalScale(), (Platform::Vector3{2, 2, 2}));
    EXPECT_EQ(got->Layer(), Platform::Layers::NameToLayer("Window"));
    EXPECT_EQ(got->GetComponent<Platform::ParticleSystem>()->SortingOrder(), 205);
    SceneObject* gone = engine->CreateObject("Gone", panel);
    int calls = 0;
    UIHelp::CreateEffect(
        panel, gone, "Sparkle", [&](SceneObject*) { ++calls; }, 5, 1.0f, 1);
    // The wrapper disappears while the load is under way. The effect then has no place to go, and
    // the callback must not run.
    engine->DestroyImmediate(gone);
    engine->RunFrames(2);
    EXPECT_EQ(calls, 0);
}
} // namespace
