#include "Recipes.h"

#include <gtest/gtest.h>

namespace
{
// Two recipe files as artgen reads them, in sorted file order: the family looks and broad
// word rules come first, the particular recipes in a file that sorts after them.
ArtGen::Recipes TwoFiles()
{
    const auto early = nlohmann::json::parse(R"({"rules": [
        {"match": "\\.png$", "used": "close", "draw": "icon", "fallback": true},
        {"match": "UguiSprite/.*\\.png$", "draw": "frame", "fallback": true},
        {"match": "(?:plate|Plate)[^/]*\\.png$", "draw": "icon", "broad": true},
        {"match": "(Slider|Bar)[^/]*\\.png$", "draw": "bar", "broad": true}
    ]})");
    const auto late = nlohmann::json::parse(R"({"rules": [
        {"match": "Wheel/TurnPlate_(\\d+)\\.png$", "draw": "frame"},
        {"match": "Town/SmallBarBg\\.png$", "draw": "frame"},
        {"match": "Shop/Exit\\.png$", "used": "close", "draw": "icon"},
        {"match": "Town/(\\w+)Slider\\.png$", "draw": "bar", "broad": true}
    ]})");
    ArtGen::Recipes recipes;
    std::string error;
    EXPECT_TRUE(ArtGen::ReadRecipes(early, "10-early.json", recipes, error)) << error;
    EXPECT_TRUE(ArtGen::ReadRecipes(late, "95-late.json", recipes, error)) << error;
    return recipes;
}

TEST(RecipesTest, ARecipeWinsOverBroadAndFamilyRulesWhateverItsFile)
{
    const ArtGen::Recipes recipes = TwoFiles();
    struct Case
    {
        const char* asset;
        const char* users;
        const char* rule; // expected source, "" for none
        const char* caption;
    } cases[] = {
        {.asset = "UguiSprite/Wheel/TurnPlate_07.png", .users = "", .rule = "95-late.json rule 1", .caption = "07"},
        {.asset = "UguiSprite/Town/SmallBarBg.png", .users = "", .rule = "95-late.json rule 2", .caption = ""},
        {.asset = "UguiSprite/Shop/Exit.png", .users = "_CloseBtn ", .rule = "95-late.json rule 3", .caption = ""},
        // its own rule asks for a close button: a plain image gets the family look
        {.asset = "UguiSprite/Shop/Exit.png", .users = "Bg ", .rule = "10-early.json rule 2", .caption = ""},
        {.asset = "UguiSprite/Item/icon_plate.png", .users = "", .rule = "10-early.json rule 3", .caption = ""},
        // broad rules keep their file order among themselves
        {.asset = "UguiSprite/Town/PanelSlider.png", .users = "", .rule = "10-early.json rule 4", .caption = "Slider"},
        {.asset = "UguiSprite/Town/Other.png", .users = "_CloseBtn ", .rule = "10-early.json rule 1", .caption = ""},
        {.asset = "UguiSprite/Town/Other.png", .users = "", .rule = "10-early.json rule 2", .caption = ""},
        {.asset = "Sprites/Other.png", .users = "", .rule = "", .caption = ""},
    };
    for (const Case& c : cases)
    {
        std::smatch m;
        const std::string asset = c.asset; // the match points into it
        const ArtGen::Rule* rule = ArtGen::FindRule(recipes, asset, c.users, m);
        if (*c.rule == '\0')
        {
            EXPECT_EQ(rule, nullptr) << c.asset;
            continue;
        }
        ASSERT_NE(rule, nullptr) << c.asset;
        EXPECT_EQ(rule->source, c.rule) << c.asset << " shown by " << c.users;
        EXPECT_EQ(m.size() > 1 ? m[1].str() : std::string(), c.caption) << c.asset;
    }
}

TEST(RecipesTest, AFlagThatIsNotTrueOrFalseIsIgnored)
{
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_TRUE(ArtGen::ReadRecipes(nlohmann::json::parse(R"({"rules": [
        {"match": "a", "draw": "icon", "fallback": "yes", "broad": 1}]})"),
                                    "x.json", recipes, error))
        << error;
    ASSERT_EQ(recipes.rules.size(), 1u);
    EXPECT_FALSE(recipes.rules[0].fallback);
    EXPECT_FALSE(recipes.rules[0].broad);
}
} // namespace

// A piece is named once and drawn by many rules: a rule's "with" lays its colours over the
// piece, a comic's actor gets it fitted to its size, and a name no file holds is refused.
TEST(RecipesTest, APieceIsDrawnByNameWithTheRulesColoursOverIt)
{
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_TRUE(ArtGen::ReadRecipes(
        nlohmann::json::parse(R"({"pieces": {"bench": {"kind": "seat", "color": "wood", "scale": 1.1}}})"),
        "30-town.json", recipes, error))
        << error;
    nlohmann::json skin = {{"piece", "bench"}, {"with", {{"color", "green"}}}};
    ASSERT_TRUE(ArtGen::ResolvePiece(recipes, skin, error)) << error;
    EXPECT_EQ(skin["piece"]["kind"], "seat");
    EXPECT_EQ(skin["piece"]["color"], "green");
    EXPECT_EQ(skin["piece"]["scale"], 1.1);
    EXPECT_EQ(recipes.pieces["bench"]["color"], "wood");

    nlohmann::json comic = {{"actors", {{{{"piece", "bench"}}, 0.5, 0.5, 0.3}}}};
    ASSERT_TRUE(ArtGen::ResolvePiece(recipes, comic, error)) << error;
    EXPECT_EQ(comic["actors"][0][0]["kind"], "seat");
    EXPECT_EQ(comic["actors"][0][0]["scale"], "fit");

    nlohmann::json unknown = {{"piece", "throne"}};
    EXPECT_FALSE(ArtGen::ResolvePiece(recipes, unknown, error));
    EXPECT_NE(error.find("throne"), std::string::npos);
    EXPECT_FALSE(ArtGen::ReadRecipes(nlohmann::json::parse(R"({"pieces": {"bench": {"kind": "seat"}}})"),
                                     "31-more.json", recipes, error));
    EXPECT_NE(error.find("named twice"), std::string::npos);
}
