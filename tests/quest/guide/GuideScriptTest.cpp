/*
 * Checks the parts of the guide that need no engine: reading guide scripts from JSON, choosing
 * which script files to load, and working out the corner pieces around cut cells. The reader
 * returns data or nothing and collects its notes in a list passed by the caller, so tests look at
 * both. The mask tests first fix the table from corner pattern to frame and rotation, then check
 * that real cell lists lead to the right entries of that table.
 */
#include "quest/guide/GuideJson.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/MaskGuideAction.h"

#include <gtest/gtest.h>
#include <map>

namespace Orvik
{
namespace
{

TEST(GuideScriptTest, AnEmptyStepReadsAsAllDefaults)
{
    std::vector<std::string> problems;
    const auto data =
        GuideJson::ReadGuideData(R"({"GuideDataItems":[{"GuideItemIdx":4,"GuideListDataItems":[{}]}]})", problems);
    ASSERT_TRUE(data);
    // Absent fields are normal and take their defaults silently; notes are kept for input that is
    // actually wrong.
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(data->GuideDataItems.size(), 1u);
    const GuideDataItem& step = data->GuideDataItems[0].GuideListDataItems.at(0);
    EXPECT_EQ(step.DelayStart, 0.0f);
    EXPECT_TRUE(step.GuideBoard.CanClickPos.empty());
    EXPECT_FALSE(HasText(step.GuideSpine.SpineAnimName));
    EXPECT_FALSE(HasText(step.GuideText.TextContent));
    EXPECT_TRUE(step.GuideTexture.TextureName.empty());
    EXPECT_FALSE(HasText(step.GuideEventData.FireIndex));
    EXPECT_FALSE(step.GuideMask.Enable);
    EXPECT_EQ(step.GuideFinishData.GuideType, 0);
    EXPECT_EQ(step.GuideFinishData.FinishType, 0);
}

TEST(GuideScriptTest, BadInputIsRefusedOrFallsBackWithANote)
{
    // The fields tell whether data came back at all, how many guides it holds and whether a note
    // was left. Text that isn't JSON, or whose top level isn't an object, is refused as a whole. A
    // bad value inside a guide costs only that value, except an id out of range, which drops the
    // guide: 40000 is above the 16-bit limit of 32767.
    struct Case
    {
        const char* text;
        bool read;
        size_t guides;
        bool noted;
    } cases[] = {
        {.text = "not json", .read = false, .guides = 0, .noted = true},
        {.text = "[1,2]", .read = false, .guides = 0, .noted = true},
        // outside 16 bits: dropped
        {.text = R"({"GuideDataItems":[{"GuideItemIdx":40000}]})", .read = true, .guides = 0, .noted = true},
        // wrong type: default id 0
        {.text = R"({"GuideDataItems":[{"GuideItemIdx":"7"}]})", .read = true, .guides = 1, .noted = true},
        {.text =
             R"({"GuideDataItems":[{"GuideItemIdx":7,"GuideListDataItems":[{"GuideSpine":{"GuidePrefabName":"../x"}}]}]})",
         .read = true,
         .guides = 1,
         .noted = true},
        {.text = R"({"GuideDataItems":[{"GuideItemIdx":7,"SkipTime":1e300}]})",
         .read = true,
         .guides = 1,
         .noted = true},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> problems;
        const auto data = GuideJson::ReadGuideData(c.text, problems);
        EXPECT_EQ(data.has_value(), c.read) << c.text;
        if (data) EXPECT_EQ(data->GuideDataItems.size(), c.guides) << c.text;
        EXPECT_EQ(!problems.empty(), c.noted) << c.text;
    }
    // The table above only counts guides, so this second read looks at the value itself: the path
    // leading out of the folder must be emptied while its guide and step survive.
    std::vector<std::string> problems;
    const auto confined = GuideJson::ReadGuideData(
        R"({"GuideDataItems":[{"GuideItemIdx":7,"GuideListDataItems":[{"GuideSpine":{"GuidePrefabName":"../x"}}]}]})",
        problems);
    EXPECT_FALSE(HasText(confined->GuideDataItems[0].GuideListDataItems[0].GuideSpine.GuidePrefabName));
}

TEST(GuideScriptTest, AssetNamesStayInsideTheGuideFolders)
{
    // Letters, digits, hyphens and underscores pass, and single slashes may separate folders.
    for (const char* ok : {"GuideSpine", "Guide/GuideTile0001", "a-b_c"})
        EXPECT_TRUE(GuideJson::IsGuideAssetName(ok)) << ok;
    // A dot is refused even in a plain file name, so names are given without an extension. Empty
    // path parts, a leading slash, backslashes and colons are refused too.
    for (const char* bad : {"", "../etc", "/abs", "a//b", "a\\b", "c:x", "a/./b", "x.json"})
        EXPECT_FALSE(GuideJson::IsGuideAssetName(bad)) << bad;
}

TEST(GuideScriptTest, FileChoiceByAbValueAndReviewMode)
{
    std::vector<std::string> problems;
    // Groups are taken in the order written. Default always applies here outside review; another
    // type applies when its remote value equals Extra. The remote value of guideAb is 2, so B1 is
    // passed over and B2 chosen, and the type without a remote value adds nothing. Base is listed
    // twice and stays twice in the result.
    const auto ab = GuideJson::ReadGuideAb(R"({"JsonItemList":[
        {"GuideName":["Base","Town"],"Type":"Default"},
        {"GuideName":["B1"],"Type":"guideAb","Extra":"1"},
        {"GuideName":["B2"],"Type":"guideAb","Extra":"2"},
        {"GuideName":["NoValue"],"Type":"missing"},
        {"GuideName":["Pass"],"Type":"pass","Extra":"1"},
        {"GuideName":["Base"],"Type":"Default"}]})",
                                           problems);
    ASSERT_TRUE(ab);
    const std::map<std::string, std::string> remote{{"guideAb", "2"}, {"pass", "1"}};
    // Stands in for the remote settings: a key that isn't there gives no value, which is different
    // from an empty text.
    auto value = [&](const std::string& key) -> std::optional<std::string>
    {
        auto it = remote.find(key);
        if (it == remote.end()) return std::nullopt;
        return it->second;
    };
    struct Case
    {
        bool review;
        std::vector<std::string> files;
    } cases[] = {
        {false, {"Base.json", "Town.json", "B2.json", "Pass.json", "Base.json"}},
        {true, {"B2.json"}}, // review: only A/B groups other than "pass"
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideMgr::ChooseGuideFiles(*ab, c.review, value), c.files) << c.review;
    // Review mode already leaves out the default groups, and without a lookup function no A/B
    // group can match, so nothing remains.
    EXPECT_TRUE(GuideMgr::ChooseGuideFiles(*ab, true, nullptr).empty());
}

// pattern of each piece at its corner, for the cells given.
std::map<std::pair<int, int>, std::pair<std::string, int>> Pieces(const std::vector<GuideVector2>& cells)
{
    // The key is the corner's row and column, so a second piece at the same corner would replace
    // the first and lower the size the tests count.
    std::map<std::pair<int, int>, std::pair<std::string, int>> out;
    for (const auto& p : MaskGuideAction::TilePieces(cells))
        out[{p.cornerRow, p.cornerCol}] = {p.frame, p.rotation};
    return out;
}

TEST(GuideMaskTest, CornerPieceTable)
{
    // The four digits tell which cells around a corner are cut, in the order up-left, up-right,
    // down-left, down-right. The frame follows from their number and layout: 0005 for one cell,
    // 0004 for two side by side, 0003 for two on a diagonal, 0002 for three and 0001 for all four.
    // The rotation turns that frame to fit the pattern.
    struct Row
    {
        const char* pattern;
        const char* frame;
        int rotation;
    } table[] = {
        {"1000", "GuideTile0005", 180}, {"0100", "GuideTile0005", 90},  {"0010", "GuideTile0005", -90},
        {"0001", "GuideTile0005", 0},   {"1100", "GuideTile0004", -90}, {"1010", "GuideTile0004", 0},
        {"0101", "GuideTile0004", 180}, {"0011", "GuideTile0004", 90},  {"1001", "GuideTile0003", 0},
        {"0110", "GuideTile0003", 90},  {"1110", "GuideTile0002", -90}, {"1011", "GuideTile0002", 0},
        {"1101", "GuideTile0002", 180}, {"0111", "GuideTile0002", 90},  {"1111", "GuideTile0001", 0},
    };
    const auto& config = MaskGuideAction::TilePartShapeConfig();
    // Equal sizes here, together with the lookup of each row below, prove that the configuration
    // has no patterns beyond these 15. A corner with no cut cell has no entry because it gets no
    // piece.
    EXPECT_EQ(config.size(), std::size(table));
    EXPECT_EQ(config.count("0000"), 0u);
    for (const Row& r : table)
    {
        ASSERT_EQ(config.count(r.pattern), 1u) << r.pattern;
        EXPECT_STREQ(MaskGuideAction::tileBgFrameArray[config.at(r.pattern).FrameIndex], r.frame) << r.pattern;
        EXPECT_EQ(config.at(r.pattern).Rotation, r.rotation) << r.pattern;
    }
}

TEST(GuideMaskTest, CellOutlines)
{
    // One cell (x 4, y 3): four single corners.
    const auto one = Pieces({{4.0f, 3.0f}});
    // Corner (r, c) is the up-left corner of cell (r, c). Seen from corner (3, 4) the cell lies
    // down-right, which is pattern 0001 and so rotation 0; from corner (4, 5) it lies up-left,
    // which is 1000 and 180.
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one.at({3, 4}), std::make_pair(std::string("GuideTile0005"), 0));   // its up-left corner
    EXPECT_EQ(one.at({3, 5}), std::make_pair(std::string("GuideTile0005"), -90)); // up-right
    EXPECT_EQ(one.at({4, 4}), std::make_pair(std::string("GuideTile0005"), 90));  // down-left
    EXPECT_EQ(one.at({4, 5}), std::make_pair(std::string("GuideTile0005"), 180)); // down-right
    // Two cells side by side: straight edge pieces at both ends of the shared edge.
    const auto two = Pieces({{4.0f, 3.0f}, {5.0f, 3.0f}});
    // Two cells in a row touch three corner columns and two corner rows, so six pieces. Corner (3,
    // 5) has both cells below it, pattern 0011; corner (4, 5) has both above it, pattern 1100.
    ASSERT_EQ(two.size(), 6u);
    EXPECT_EQ(two.at({3, 5}), std::make_pair(std::string("GuideTile0004"), 90));
    EXPECT_EQ(two.at({4, 5}), std::make_pair(std::string("GuideTile0004"), -90));
    // A 2 by 2 block: the inside corner.
    const auto block = Pieces({{4.0f, 3.0f}, {5.0f, 3.0f}, {4.0f, 4.0f}, {5.0f, 4.0f}});
    // All four cells meet at this corner, so its pattern is 1111.
    EXPECT_EQ(block.at({4, 5}), std::make_pair(std::string("GuideTile0001"), 0));
    // Off the board, or fractions cut off onto a cell.
    EXPECT_TRUE(Pieces({{9.0f, 3.0f}, {2.0f, 11.0f}, {-1.0f, 0.0f}}).empty());
    EXPECT_EQ(Pieces({{4.7f, 3.9f}}).size(), 4u);
}

} // namespace
} // namespace Orvik
