// Every shipped level file decodes and every level in it is fit to play; the main
// variants line up; the special-case levels still hold what they were made for.

#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace Orvik
{
namespace
{
using namespace Constant;

struct Level
{
    LevelConfigDefinition entry;
    LevelDetailPtr detail;
};

std::vector<Level> Load(const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs" / (name + ".bytes");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    EXPECT_TRUE(file.Ok()) << name << ": " << file.error;
    std::vector<Level> levels;
    if (!file.Ok()) return levels;
    for (const auto& entry : *file.value)
    {
        SCOPED_TRACE(name + " level " + std::to_string(entry.LevelId));
        EXPECT_EQ(entry.patchVersion, 0);
        EXPECT_TRUE(entry.HistoryId.has_value());
        if (!entry.detailRaw)
        {
            ADD_FAILURE() << "no content";
            continue;
        }
        auto detail = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
        EXPECT_TRUE(detail.Ok()) << detail.error;
        if (!detail.Ok()) continue;
        for (const auto& problem : LevelValidator::Check(**detail.value))
            ADD_FAILURE() << problem;
        // Writing a decoded level gives back the shipped bytes.
        EXPECT_EQ(LevelDataCodec::MakeEntry(entry.LevelId, **detail.value, entry.HistoryId).detailRaw, entry.detailRaw);
        levels.push_back({entry, *detail.value});
    }
    return levels;
}

TEST(ShippedLevelsTest, MainLevelsFormAProgression)
{
    const auto a = Load("levelConfigA");
    ASSERT_GE(a.size(), 40u);
    // The peaks fall on no fixed beat; the last level is one, and a plain level follows each other.
    const std::set<size_t> hard = {5, 7, 14, 24, 32, 35, 42, 50, 57};
    const std::set<size_t> superhard = {10, 19, 27, 38, 47, 54, 61};
    ASSERT_EQ(a.size(), 61u);
    for (size_t i = 0; i < a.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].entry.LevelId, static_cast<int32_t>(i) + 1);
        const int want = superhard.count(i + 1) ? 2 : (hard.count(i + 1) ? 1 : 0);
        EXPECT_EQ(a[i].detail->difficulty, want);
        if (i > 0 && a[i - 1].detail->difficulty == 2) EXPECT_EQ(a[i].detail->difficulty, 0);
        EXPECT_FALSE(a[i].detail->targets.empty());
        // Each attempt draws its own board; only the preset puzzle (the field without producers)
        // fixes one.
        EXPECT_EQ(a[i].detail->seed != 0, i + 1 == 51) << "seed " << a[i].detail->seed;
    }
    // The first level teaches the basics: one red goal.
    ASSERT_EQ(a[0].detail->targets.size(), 1u);
    EXPECT_EQ(a[0].detail->targets[0].TargetType, LevelTargetType::BaseRed);

    // Every goal count from one to four appears.
    std::set<size_t> goalCounts;
    bool delayedProps = false, bonusColours = false, ownSeed = false;
    std::set<int32_t> tileTypes;
    for (const auto& level : a)
    {
        goalCounts.insert(level.detail->targets.size());
        delayedProps = delayedProps || level.detail->numPrePropDelayStep > 0;
        bonusColours = bonusColours || level.detail->OpenBonusColor;
        ownSeed = ownSeed || level.detail->seed == 0;
        for (const auto& group : level.detail->tiles)
            for (const auto& p : group.properties)
                tileTypes.insert(int32_t(p.tileType));
    }
    for (size_t n = 1; n <= 4; ++n)
        EXPECT_TRUE(goalCounts.count(n)) << n << " goals";
    EXPECT_TRUE(delayedProps);
    EXPECT_TRUE(bonusColours);
    EXPECT_TRUE(ownSeed);
    // Every tile type but the empty cell and the feather is used somewhere.
    for (int32_t t = 1; t <= 72; ++t)
        if (t != int32_t(BoardTileType::Feather)) EXPECT_TRUE(tileTypes.count(t)) << "tile type " << t;
}

// Fixed colours of a board, row and column -> colour, for levels drawn with fixed pieces.
std::map<std::pair<int, int>, int> FixedColours(const LevelDetailDefinition& d)
{
    std::map<std::pair<int, int>, int> colours;
    for (const auto& group : d.tiles)
        for (const auto& p : group.properties)
            if (const auto* base = ExtensionAs<TilePropertyExtBase>(p.extension.get());
                base && base->Color != BoardColorType::Random)
                for (int32_t index : group.indexList)
                    colours[{index / 9, index % 9}] = int(base->Color);
    return colours;
}

bool MakesMatch(const std::map<std::pair<int, int>, int>& b, int r, int c)
{
    auto at = [&](int rr, int cc)
    {
        auto it = b.find({rr, cc});
        return it == b.end() ? -1 : it->second;
    };
    const int colour = at(r, c);
    for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
    {
        int n = 1;
        for (int k = 1; at(r + k * dr, c + k * dc) == colour; ++k)
            ++n;
        for (int k = 1; at(r - k * dr, c - k * dc) == colour; ++k)
            ++n;
        if (n >= 3) return true;
    }
    for (int dr : {0, -1})
        for (int dc : {0, -1})
            if (at(r + dr, c + dc) == colour && at(r + dr + 1, c + dc) == colour && at(r + dr, c + dc + 1) == colour &&
                at(r + dr + 1, c + dc + 1) == colour)
                return true;
    return false;
}

bool HasMove(std::map<std::pair<int, int>, int> b)
{
    for (auto& [cell, colour] : b)
        for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
        {
            auto other = b.find({cell.first + dr, cell.second + dc});
            if (other == b.end()) continue;
            std::swap(colour, other->second);
            const bool match =
                MakesMatch(b, cell.first, cell.second) || MakesMatch(b, other->first.first, other->first.second);
            std::swap(colour, other->second);
            if (match) return true;
        }
    return false;
}

TEST(ShippedLevelsTest, SpecialCaseBoardsKeepTheirShape)
{
    const auto a = Load("levelConfigA");
    ASSERT_GE(a.size(), 51u);
    // Level 1 starts with a move; level 50's fixed pieces have none, and the set-up finds
    // its first moves in the three open cells.
    EXPECT_TRUE(HasMove(FixedColours(*a[0].detail)));
    auto start50 = FixedColours(*a[49].detail);
    EXPECT_EQ(start50.size(), 96u);
    EXPECT_FALSE(HasMove(start50));
    // Level 51 has no producer: the field runs dry and then cannot be shuffled.
    for (const auto& group : a[50].detail->tiles)
        for (const auto& p : group.properties)
        {
            EXPECT_NE(p.tileType, BoardTileType::Producer);
            EXPECT_NE(p.tileType, BoardTileType::ProducerCustom);
        }
    EXPECT_TRUE(HasMove(FixedColours(*a[50].detail)));
}

TEST(ShippedLevelsTest, VariantsKeepTheLevelIds)
{
    const auto a = Load("levelConfigA");
    for (const char* name : {"levelConfigB", "levelConfigC"})
    {
        SCOPED_TRACE(name);
        const auto v = Load(name);
        ASSERT_EQ(v.size(), a.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(v[i].entry.LevelId, a[i].entry.LevelId);
    }
    const auto b = Load("levelConfigB");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].detail->numStep, a[0].detail->numStep - 3);
}

TEST(ShippedLevelsTest, LeaguePoolAndMiniGameLevels)
{
    const auto max = Load("levelConfigMax");
    EXPECT_GE(max.size(), 10u);
    for (const auto& level : max)
        EXPECT_EQ(level.detail->difficulty, 2);

    const auto mini = Load("miniLevelConfig");
    ASSERT_EQ(mini.size(), 2u);
    for (const auto& level : mini)
    {
        EXPECT_TRUE(level.entry.LevelId == 1 || level.entry.LevelId == 2);
        EXPECT_EQ(level.detail->colors.size(), 3u);
        ASSERT_EQ(level.detail->targets.size(), 3u);
        EXPECT_EQ(level.detail->targets[0].TargetType, LevelTargetType::BaseRed);
        EXPECT_EQ(level.detail->targets[1].TargetType, LevelTargetType::BaseYellow);
        EXPECT_EQ(level.detail->targets[2].TargetType, LevelTargetType::BaseBlue);
    }
}
} // namespace
} // namespace Orvik
