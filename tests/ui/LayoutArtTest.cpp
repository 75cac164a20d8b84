#include "ui/UIFixture.h"
#include "ui/layout/UILayoutLibrary.h"

#include <SDL_image.h>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Orvik
{
namespace
{
class LayoutArtTest : public Testing::UIFixture
{
protected:
    // The sprite of the node at path in the shipped layout; "<none>" when the node is missing.
    static std::string SpriteOf(const std::string& layoutPath, const std::string& nodePath)
    {
        const UILayout* layout = UILayoutLibrary::Instance().Get(layoutPath);
        if (layout == nullptr) return "<no layout>";
        std::string sprite = "<none>";
        ForEachUILayoutNode(layout->root,
                            [&](const UILayoutNode& node, const std::string& path)
                            {
                                if (path == nodePath) sprite = node.sprite;
                            });
        return sprite;
    }

    // The node at path in the shipped layout; a default node when it is missing.
    static UILayoutNode NodeOf(const std::string& layoutPath, const std::string& nodePath)
    {
        UILayoutNode found;
        found.name = "<none>";
        if (const UILayout* layout = UILayoutLibrary::Instance().Get(layoutPath))
            ForEachUILayoutNode(layout->root,
                                [&](const UILayoutNode& node, const std::string& path)
                                {
                                    if (path == nodePath) found = node;
                                });
        return found;
    }
};

// The ranking tables show whole rows, and the player's own row pinned over the list's end covers
// the last of them and no part of the one above, nor what stands below it (the play button, the
// frame's border).
TEST_F(LayoutArtTest, TheRankingTablesPinTheOwnRowOverTheirLastWholeRow)
{
    const std::string league = "Assets/GameMain/UI/UguiGen/FullLevel/FullLevelPanel.prefab";
    const std::string chef = "Assets/GameMain/UI/UguiGen/MasterChef/MasterChefMain.prefab";
    const struct
    {
        std::string panel, list, pinned;
        float lowest; // the lowest the pinned row's bottom may reach, from the panel's middle
    } cases[] = {
        {league, "_Panel/_LoopScroll", "_Panel/_BottomItem",
         NodeOf(league, "_Panel/_Bottom").position[1] + NodeOf(league, "_Panel/_Bottom/_GreenContinue").size[1] / 2},
        {chef, "_Panel/_ChefItemLoop", "_Panel/_ChefItemBottom", -NodeOf(chef, "_Panel/Frame").size[1] / 2 + 44.0f},
    };
    const float row = 114.0f; // a row template's height
    for (const auto& c : cases)
    {
        const UILayoutNode list = NodeOf(c.panel, c.list);
        const UILayoutNode pinned = NodeOf(c.panel, c.pinned);
        ASSERT_NE(pinned.name, "<none>") << c.panel;
        // Whole rows, or short of them by no more than the margin round a row's bar, so a row just
        // past the end counts as out of view and the pinned row stands in for it.
        const float rows = std::round(list.size[1] / row);
        EXPECT_LE(rows * row - list.size[1], 3.0f) << c.panel << ": " << list.size[1] << " high";
        EXPECT_GE(rows * row - list.size[1], 0.0f) << c.panel << ": " << list.size[1] << " high";
        const float listBottom = list.position[1] - list.size[1] / 2;
        EXPECT_LE(pinned.position[1] + pinned.size[1] / 2, listBottom + row) << c.panel << ": over the row above";
        EXPECT_GE(pinned.position[1] - pinned.size[1] / 2, c.lowest) << c.panel;
    }
}

// The leaderboard's podium cards wear the medals of the first three places.
TEST_F(LayoutArtTest, TheLeaderboardPodiumWearsItsMedals)
{
    const std::string chef = "Assets/GameMain/UI/UguiGen/MasterChef/MasterChefMain.prefab";
    const std::string art = "Assets/GameMain/UI/UguiSprite/FullLevel/";
    const struct
    {
        std::string node, sprite;
    } cases[] = {
        {"_Panel/Podium/_One/Medal", art + "First.png"},
        {"_Panel/Podium/_Two/Medal", art + "Second.png"},
        {"_Panel/Podium/_Three/Medal", art + "Third.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpriteOf(chef, c.node), c.sprite) << c.node;
}

// The won panels' counters and coin icons show their art, not plain boxes.
TEST_F(LayoutArtTest, TheWonPanelsIconsNameTheirPictures)
{
    const std::string won = "Assets/GameMain/UI/UguiGen/Level/PassLevelPanel.prefab";
    const std::string league = "Assets/GameMain/UI/UguiGen/Level/MaxPassLevelPanel.prefab";
    const std::string mini = "Assets/GameMain/UI/UguiGen/MiniGame/PassMiniGame.prefab";
    const std::string star = "Assets/GameMain/UI/UguiSprite/CommonIcons/star.png";
    const std::string coin = "Assets/GameMain/Sprites/Item/icon1.png";
    const std::string pill = "Assets/GameMain/UI/UguiSprite/CommonIcons/SysIcon16.png";
    const struct
    {
        std::string layout, node, sprite;
    } cases[] = {
        {won, "_Panel/Top/_taskCoin", pill},
        {won, "_Panel/Top/_taskCoin/_TaskIcon", star},
        {won, "_Panel/Top/_Coin/Bg", pill},
        {won, "_Panel/Top/_Coin/_GoldIcon", coin},
        {won, "_Panel/_Bottom/_CoinPng", coin},
        {won, "_Panel/_Bottom/_FishPng", star},
        {won, "_Panel/_Bottom/_VideoBtn/_VideoIcon", "Assets/GameMain/UI/UguiSprite/CommonIcons/Advertising_3.png"},
        {league, "_Panel/Top/_Coin/_GoldIcon", coin},
        {league, "_Panel/Bottom/_CoinPng", coin},
        {league, "_Panel/Bottom/_FishPng", "Assets/GameMain/UI/UguiSprite/Level/PassCup.png"},
        {mini, "_Panel/Top/_Coin/_GoldIcon", coin},
        {mini, "_Panel/Bottom/_CoinPng", coin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpriteOf(c.layout, c.node), c.sprite) << c.layout << " " << c.node;
}
// The league's start window carries its title on a ribbon and shows the league's cup between its texts.
TEST_F(LayoutArtTest, TheLeagueStartWindowShowsItsCupUnderARibbon)
{
    const std::string start = "Assets/GameMain/UI/UguiGen/FullLevel/FullLevelStart.prefab";
    EXPECT_EQ(SpriteOf(start, "_Panel/Ribbon"), "Assets/GameMain/UI/UguiSprite/Won/Ribbon.png");
    EXPECT_EQ(SpriteOf(start, "_Panel/Badge"), "Assets/GameMain/UI/UguiSprite/FullLevel/FullLevelStartBadge.png");
}

// The language buttons span most of their list's width, so each name reads at a glance.
TEST_F(LayoutArtTest, TheLanguageButtonsSpanTheirList)
{
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Setting/LanguagePanel.prefab");
    ASSERT_NE(layout, nullptr);
    int buttons = 0;
    ForEachUILayoutNode(layout->root,
                        [&](const UILayoutNode& node, const std::string& path)
                        {
                            if (path.rfind("Prefab/", 0) != 0 || path.find('/', 7) != std::string::npos) return;
                            ++buttons;
                            EXPECT_GE(node.size[0], 320.0f) << path << " in a list 486 wide";
                        });
    EXPECT_EQ(buttons, 4) << "the language button and the three greyed ones";
}

// The greyed language entries are languages not offered, not rewards still to earn: they wear no
// lock, and their button and name are drawn faded so they read as out of use beside the live ones.
TEST_F(LayoutArtTest, TheLanguageListFadesItsGreyEntriesWithoutALock)
{
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Setting/LanguagePanel.prefab");
    ASSERT_NE(layout, nullptr);
    const std::string entries[] = {"Prefab/_GrayChineseBtn", "Prefab/_GrayJanpaneseBtn", "Prefab/_GrayKoreanBtn"};
    for (const std::string& entry : entries)
    {
        int faded = 0;
        ForEachUILayoutNode(layout->root,
                            [&](const UILayoutNode& node, const std::string& path)
                            {
                                if (path.rfind(entry + "/", 0) != 0) return;
                                EXPECT_EQ(node.sprite.find("Lock"), std::string::npos) << path;
                                if (path == entry + "/Bg" || path == entry + "/Title")
                                {
                                    EXPECT_LE(node.color[3], 0.6f) << path;
                                    ++faded;
                                }
                            });
        EXPECT_EQ(faded, 2) << entry << ": its button and its name";
    }
}

// The language in use wears a tick, kept hidden in the layout until the panel copies it onto
// that language's button.
TEST_F(LayoutArtTest, TheLanguageListKeepsATickForTheLanguageInUse)
{
    EXPECT_EQ(SpriteOf("Assets/GameMain/UI/UguiGen/Setting/LanguagePanel.prefab", "Panel/Bg/_CurrentMark"),
              "Assets/GameMain/UI/UguiSprite/Setting/LanguageCurrent.png");
}

// The coin button's tap area is no white box behind its coin.
TEST_F(LayoutArtTest, TheCoinButtonsTapAreaDrawsNothing)
{
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Common/GoldBtn.prefab");
    ASSERT_NE(layout, nullptr);
    bool found = false;
    ForEachUILayoutNode(layout->root,
                        [&](const UILayoutNode& node, const std::string& path)
                        {
                            if (path != "_AddBtn") return;
                            found = true;
                            EXPECT_TRUE(node.sprite.empty());
                            EXPECT_FLOAT_EQ(node.color[3], 0.0f);
                        });
    EXPECT_TRUE(found);
}

// The mean colour of the built picture's middle third (where a plate's words stand), tinted as
// the node tints it; alpha 0 when the picture cannot be read.
std::array<float, 4> PlateColour(const UILayoutNode& plate)
{
    const std::filesystem::path file = std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / plate.sprite;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return {0, 0, 0, 0};
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return {0, 0, 0, 0};
    double sum[3] = {0, 0, 0};
    double weight = 0;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int y = image->h / 3; y < image->h * 2 / 3; ++y)
        for (int x = image->w / 3; x < image->w * 2 / 3; ++x)
        {
            const uint8_t* p = pixels + y * image->pitch + x * 4;
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c] * p[3];
            weight += p[3];
        }
    SDL_FreeSurface(image);
    if (weight <= 0) return {0, 0, 0, 0};
    return {static_cast<float>(sum[0] / weight / 255) * plate.color[0],
            static_cast<float>(sum[1] / weight / 255) * plate.color[1],
            static_cast<float>(sum[2] / weight / 255) * plate.color[2], 1};
}

// Contrast ratio of two colours by the web's accessibility rules (1 to 21).
double ContrastRatio(const std::array<float, 4>& a, const std::array<float, 4>& b)
{
    const auto luminance = [](const std::array<float, 4>& c)
    {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2]);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Words drawn on a light picture read on it: the team's wooden header bars and the piece
// collector's grey locked pills.
TEST_F(LayoutArtTest, WordsOnLightPlatesRead)
{
    const std::string team = "Assets/GameMain/UI/UguiGen/Team/";
    const std::string pills = "Assets/GameMain/UI/UguiGen/PushOff/PushOffItem.prefab";
    const struct
    {
        std::string layout, text, plate;
    } cases[] = {
        {team + "TeamJoinUI.prefab", "_MoveBg/_TopBg/_Title", "_MoveBg/_TopBg"},
        {team + "TeamJoinUI.prefab", "_MoveBg/_TopBg/_TopBadge/_TopName", "_MoveBg/_TopBg"},
        {team + "TeamCreateUI.prefab", "_MoveBg/_TopBg/_Title", "_MoveBg/_TopBg"},
        {team + "TeamInfoUI.prefab", "_MoveBg/_TopBg/_TopBadge/_TopName", "_MoveBg/_TopBg"},
        {team + "TeamChat.prefab", "_MoveBg/_TopBg/_TopBadge/_TopName", "_MoveBg/_TopBg"},
        {team + "NoNetWork.prefab", "connect/_TopBg/_TopTitle", "connect/_TopBg"},
        {pills, "_Lock/Caption", "_Lock"},
        {pills, "_Lock/_LockLevel", "_Lock"},
    };
    for (const auto& c : cases)
    {
        const UILayoutNode text = NodeOf(c.layout, c.text), plate = NodeOf(c.layout, c.plate);
        ASSERT_NE(text.name, "<none>") << c.layout << ": " << c.text;
        const std::array<float, 4> under = PlateColour(plate);
        ASSERT_GT(under[3], 0.0f) << c.layout << ": no picture " << plate.sprite;
        EXPECT_GE(ContrastRatio(text.color, under), 4.5) << c.layout << ": " << c.text;
    }
}

// The pass's windows share one look: the season's end wears the header and body frames of the
// pass's start and purchase windows, untinted, not a darker header of its own.
TEST_F(LayoutArtTest, ThePassWindowsShareTheirFrames)
{
    const std::string pass = "Assets/GameMain/UI/UguiGen/MatchPass/";
    for (const char* part : {"Panel/titlePanel", "Panel/contentPanel"})
    {
        const UILayoutNode buy = NodeOf(pass + "MatchPassBuyUI.prefab", part);
        const UILayoutNode finish = NodeOf(pass + "MatchPassFinishUI.prefab", part);
        ASSERT_NE(buy.name, "<none>") << part;
        EXPECT_EQ(finish.sprite, buy.sprite) << part;
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(finish.color[static_cast<size_t>(c)], buy.color[static_cast<size_t>(c)]) << part;
    }
}

// The race's wooden header reaches past the screen's top on a phone of any shape, so no strip
// of the dark behind the window shows above it, and still ends under the prize's bar.
TEST_F(LayoutArtTest, TheRaceHeaderReachesPastTheScreensTop)
{
    const std::string race = "Assets/GameMain/UI/UguiGen/CompetitiveStreak/SailingRacePanel.prefab";
    const UILayoutNode header = NodeOf(race, "Panel/_UpObj/TopBg");
    const UILayoutNode bar = NodeOf(race, "Panel/_UpObj/yellow");
    ASSERT_NE(header.name, "<none>");
    ASSERT_NE(bar.name, "<none>");
    // The full-screen parent's height in canvas units: 640 wide screens from 9:16 to 9:19.5.
    for (const float screen : {1136.0f, 1280.0f, 1386.0f})
    {
        // Heights from the screen's bottom, as a rect transform lays them out.
        const auto edges = [screen](const UILayoutNode& n)
        {
            const float low = n.anchorMin[1] * screen, high = n.anchorMax[1] * screen;
            const float height = high - low + n.size[1];
            const float pivot = low + (high - low) * n.pivot[1] + n.position[1];
            return std::array<float, 2>{pivot - height * n.pivot[1], pivot + height * (1 - n.pivot[1])};
        };
        const auto h = edges(header), b = edges(bar);
        EXPECT_GE(h[1], screen) << screen << " high: the header's top";
        EXPECT_LE(h[0], b[0]) << screen << " high: the header's bottom under the prize's bar";
    }
}
} // namespace
} // namespace Orvik
