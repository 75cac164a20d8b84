// Two parts that compare alike must write the same text: the game server keeps an unchanged
// part's text instead of writing it again, so a member the comparison missed would be a change
// never stored. One row a member of each part, every member of the part's text named.

#include "localserver/ServerModelJson.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace PartsCompared
{
using namespace Orvik::LocalServer;
using Orvik::Communication::BotRef;

// Holds the comparison of each part against the text that part writes, so that the two cannot
// drift apart. Each test fills a part, pairs the members of its text with small changes, and
// passes both to one shared check. That check applies the changes one at a time to fresh copies
// and requires the text and WritesAlike to notice them. It also requires the rows to name exactly
// the members written, so a new member fails its test until a row is added for it. Further checks
// cover pairs that a plain comparison could confuse, such as no record and an empty one.
template <class Part> struct MemberChange
{
    // Must match the key in the JSON, which can differ from the C++ name: the user-action part's
    // Wheel is written as "WheelDay".
    const char* member; // as the part's text names it
    std::function<void(Part&)> change;
};

// The filled part must write all of its members. Some are left out of the text while empty, and
// one that is neither written nor named by a row would pass unnoticed.
template <class Part> void ExpectEveryMemberCompared(const Part& filled, const std::vector<MemberChange<Part>>& rows)
{
    const nlohmann::ordered_json text = ToJson(filled);
    std::set<std::string> written;
    for (const auto& member : text.items())
        written.insert(member.key());
    // A set, so several rows may try different changes to one member and still count as one name.
    std::set<std::string> named;
    for (const MemberChange<Part>& row : rows)
    {
        named.insert(row.member);
        // A fresh copy for each row keeps changes from adding up. The copy is shallow for members
        // held by pointer, so a row that edits the bot record has to detach it first.
        Part changed = filled;
        row.change(changed);
        // the change shows in the text, so the comparison must see it too
        ASSERT_NE(ToJson(changed).dump(), text.dump()) << row.member;
        // Asked in both directions, since a comparison that looks at only one side's optional
        // members could answer differently when the two are swapped.
        EXPECT_FALSE(WritesAlike(filled, changed)) << row.member;
        EXPECT_FALSE(WritesAlike(changed, filled)) << row.member;
    }
    // a member written and without a row is a member no row checks
    EXPECT_EQ(named, written);
    const Part copy = filled;
    // The opposite case: without it, a comparison that always answered false would pass all the
    // rows.
    EXPECT_TRUE(WritesAlike(copy, filled));
}

// Sets all optional members, so that they appear in the text and the rows can dereference them
// without a check.
ServerUserInfo FilledUser()
{
    ServerUserInfo p;
    p.Uid = 11;
    p.Coin = 12;
    p.Diamond = 13;
    p.TaskCoin = 14;
    p.Energy = 15;
    p.UTime = 16;
    p.BuyRecord = std::vector<PropRef>{{1001, 2}};
    // All four lists are present with one entry each, which lets the rows remove, empty, extend or
    // edit them.
    p.Bot = std::make_shared<BotRef>(
        BotRef{std::vector<int32_t>{1}, std::vector<int32_t>{2}, std::vector<int32_t>{3}, std::vector<int32_t>{4}});
    p.Activities = std::vector<ActivityInfoRef>{{7, std::string("data"), 1}};
    p.LeaderBoards = "boards";
    p.IslandLeagueDataRef = Orvik::Communication::IslandLeagueDataRef{};
    p.IslandLeagueDataRef->Id = 3;
    return p;
}

// The bot record is shared between copies of the part: a change gets a record of its own.
BotRef& OwnBot(ServerUserInfo& p)
{
    // Replaces the pointer with one to a copy of the record, so the part needs a record already.
    // Editing through the shared pointer would change the filled part too: both sides would then
    // hold the same new list, WritesAlike would answer true, and later rows would start from the
    // altered record.
    p.Bot = std::make_shared<BotRef>(*p.Bot);
    return *p.Bot;
}

TEST(ServerModelPartsTest, TheUserPartComparesEveryMember)
{
    using P = ServerUserInfo;
    // Optional members get several rows because absent, empty and changed are separate states.
    // LeaderBoards is tried as an empty string and as no value, and the bot's lists as removed,
    // emptied, extended and edited.
    ExpectEveryMemberCompared<P>(FilledUser(),
                                 {
                                     {"Uid", [](P& p) { ++p.Uid; }},
                                     {"Coin", [](P& p) { ++p.Coin; }},
                                     {"Diamond", [](P& p) { ++p.Diamond; }},
                                     {"TaskCoin", [](P& p) { ++p.TaskCoin; }},
                                     {"Energy", [](P& p) { ++p.Energy; }},
                                     {"UTime", [](P& p) { ++p.UTime; }},
                                     {"BuyRecord", [](P& p) { p.BuyRecord->front().Num = 3; }},
                                     {"BuyRecord", [](P& p) { p.BuyRecord.reset(); }},
                                     {"Bot", [](P& p) { OwnBot(p).RoleBot->push_back(9); }},
                                     {"Bot", [](P& p) { OwnBot(p).PhotoBot.reset(); }},
                                     {"Bot", [](P& p) { OwnBot(p).DramaBot = std::vector<int32_t>{}; }},
                                     {"Bot", [](P& p) { OwnBot(p).TriviaBot->front() = 8; }},
                                     {"Bot", [](P& p) { p.Bot.reset(); }},
                                     {"Activities", [](P& p) { p.Activities->front().Data.reset(); }},
                                     {"Activities", [](P& p) { p.Activities->front().Cycle = 2; }},
                                     {"Activities", [](P& p) { p.Activities.reset(); }},
                                     {"LeaderBoards", [](P& p) { p.LeaderBoards = ""; }},
                                     {"LeaderBoards", [](P& p) { p.LeaderBoards.reset(); }},
                                     {"IslandLeagueDataRef", [](P& p) { p.IslandLeagueDataRef->Level = 4; }},
                                     {"IslandLeagueDataRef", [](P& p) { p.IslandLeagueDataRef.reset(); }},
                                 });
}

TEST(ServerModelPartsTest, TheUserPartsBotRecordComparesByWhatItHolds)
{
    const ServerUserInfo filled = FilledUser();
    ServerUserInfo copy = filled;
    // Gives the copy a second record with equal contents. Comparing addresses would call the two
    // different and have an unchanged part written again.
    OwnBot(copy);
    EXPECT_TRUE(WritesAlike(filled, copy));
    ServerUserInfo none = filled;
    none.Bot.reset();
    ServerUserInfo empty = filled;
    empty.Bot = std::make_shared<BotRef>();
    // No record and a record with no lists set must count as different, or a change from one to
    // the other would never be stored.
    EXPECT_FALSE(WritesAlike(none, empty));
    // Both sides lack a record here, so the comparison has to handle two null pointers without
    // reading through them.
    EXPECT_TRUE(WritesAlike(none, none));
}

TEST(ServerModelPartsTest, TheBasePartComparesEveryMember)
{
    using P = ServerBaseInfo;
    // The values follow the order of the struct's fields, so a field added in the middle shifts
    // them. The two whole numbers and the two strings in front fill PlayerId, TopLevel, NickName
    // and Head.
    ExpectEveryMemberCompared<P>(P{1, 2, "nick", "head", 3, 4, "icon", "team"},
                                 {
                                     {"PlayerId", [](P& p) { ++p.PlayerId; }},
                                     {"TopLevel", [](P& p) { ++p.TopLevel; }},
                                     {"NickName", [](P& p) { p.NickName.reset(); }},
                                     {"Head", [](P& p) { p.Head = "other"; }},
                                     {"Sex", [](P& p) { ++p.Sex; }},
                                     {"TeamID", [](P& p) { ++p.TeamID; }},
                                     {"TeamIcon", [](P& p) { p.TeamIcon = ""; }},
                                     {"TeamName", [](P& p) { p.TeamName.reset(); }},
                                 });
}

TEST(ServerModelPartsTest, TheItemPartComparesEveryMember)
{
    using P = ServerItemInfo;
    // Item 2001 has one buff from 1 to 2 and item 2002 has no buff list at all. The rows can thus
    // turn a list into none on the first, and none into an empty list on the last.
    P filled{{{1001, 5}}, {{2001, std::vector<BuffDataRef>{{1, 2}}}, {2002, std::nullopt}}};
    ExpectEveryMemberCompared<P>(
        filled,
        {
            {"CommonItemList", [](P& p) { p.CommonItemList.front().Num = 6; }},
            {"CommonItemList", [](P& p) { p.CommonItemList.clear(); }},
            {"SpecialItemList", [](P& p) { p.SpecialItemList.front().BuffDataRefs->front().EndTime = 3; }},
            {"SpecialItemList", [](P& p) { p.SpecialItemList.front().BuffDataRefs.reset(); }},
            {"SpecialItemList", [](P& p) { p.SpecialItemList.back().BuffDataRefs.emplace(); }},
            {"SpecialItemList", [](P& p) { p.SpecialItemList.back().ItemId = 2003; }},
        });
}

TEST(ServerModelPartsTest, TheTaskPartComparesEveryMember)
{
    using P = ServerTaskInfo;
    // The last status starts at 1 so that setting it to 0 is a change. Removing the entry is tried
    // as well, since a comparison limited to the shorter list would miss it.
    ExpectEveryMemberCompared<P>(P{2, {{201, 0}, {202, 1}}, 1, 1},
                                 {
                                     {"ChapterId", [](P& p) { ++p.ChapterId; }},
                                     {"TaskStatus", [](P& p) { p.TaskStatus.back().Status = 0; }},
                                     {"TaskStatus", [](P& p) { p.TaskStatus.pop_back(); }},
                                     {"State", [](P& p) { ++p.State; }},
                                     {"ChapterSplit", [](P& p) { ++p.ChapterSplit; }},
                                 });
}

TEST(ServerModelPartsTest, TheHeadMiniGameAndSkinPartsCompareEveryMember)
{
    using H = ServerHeadInfo;
    // The two lists are separate members, one of numbers and one of names, and a change to one
    // does not touch the other. The rows shorten the first and edit the second in place.
    ExpectEveryMemberCompared<H>(H{{1, 2}, {"head1"}},
                                 {
                                     {"Heads", [](H& p) { p.Heads.pop_back(); }},
                                     {"HeadsList", [](H& p) { p.HeadsList.front() = "head2"; }},
                                 });
    using M = ServerMiniGameInfo;
    // With a single member in the text, one row is enough to make the names match.
    ExpectEveryMemberCompared<M>(M{{{1, 0}}}, {{"MiniGameList", [](M& p) { p.MiniGameList.front().Status = 1; }}});
    using S = ServerSkinInfo;
    ExpectEveryMemberCompared<S>(S{{{1, 1}}}, {{"SkinList", [](S& p) { p.SkinList.front().Id = 2; }}});
}

TEST(ServerModelPartsTest, TheSignPartComparesEveryMember)
{
    using P = ServerSignInfo;
    // The two date texts differ in form and are separate members, so each has rows of its own.
    // SignTime is tried with another date, an empty text and no value.
    ExpectEveryMemberCompared<P>(P{3, "2026/01/01", "2026-01-01"},
                                 {
                                     {"Day", [](P& p) { ++p.Day; }},
                                     {"SignTime", [](P& p) { p.SignTime = "2026/01/02"; }},
                                     {"SignTime", [](P& p) { p.SignTime = ""; }},
                                     {"SignTime", [](P& p) { p.SignTime.reset(); }},
                                     {"UnreadSignTime", [](P& p) { p.UnreadSignTime = "other"; }},
                                     {"UnreadSignTime", [](P& p) { p.UnreadSignTime.reset(); }},
                                 });
    // no date and an empty one are written apart
    EXPECT_FALSE(WritesAlike(P{0, std::nullopt, std::nullopt}, P{0, "", std::nullopt}));
}

TEST(ServerModelPartsTest, TheUserActionPartComparesEveryMember)
{
    using P = ServerUserActionInfo;
    // Members at their default are left out of this part's text, so all of them get a value here;
    // one left at zero or empty would be missing from the names written.
    P filled;
    filled.PaySum = 1.5;
    filled.VideoCount = 2;
    filled.Mails = {{"m1", "title", "body", {{1001, 10, 0}}}};
    filled.GiftClaims = {{1, 20000}};
    filled.WinCoinsToDouble = 3;
    filled.AdvertPlanes = 1;
    // The flags start false, so a row can set OpensChest and show that the comparison reaches
    // inside an order and does not stop at its id.
    filled.PaidOrders = {{"o1", 5, 100, false, false, false, "store"}};
    filled.PaidChests = {{9, 1, 2}};
    // The wheel day is optional and holds a list of its own. One row clears that list and another
    // removes the whole day, which are different texts.
    filled.Wheel = ServerWheelDay{9, 20000, 1, {1}, true};
    filled.PaidMiniGames = {4};
    filled.BoardRounds = {{1, 6}};
    filled.AdvertDays = {{2, 20000, 1}};
    filled.OpenLevel = ServerOpenLevel{5, {3001}, 5, 1};
    filled.OneHourWinsUncounted = 1;
    // For the lists, a row changes a field deep inside an entry or the length, since comparing
    // sizes or ids alone would miss such a change.
    ExpectEveryMemberCompared<P>(filled,
                                 {
                                     {"PaySum", [](P& p) { p.PaySum = 2.5; }},
                                     {"VideoCount", [](P& p) { ++p.VideoCount; }},
                                     {"Mails", [](P& p) { p.Mails.front().Rewards.front().Expire = 1; }},
                                     {"GiftClaims", [](P& p) { ++p.GiftClaims.front().Day; }},
                                     {"WinCoinsToDouble", [](P& p) { ++p.WinCoinsToDouble; }},
                                     {"AdvertPlanes", [](P& p) { ++p.AdvertPlanes; }},
                                     {"OneHourWinsUncounted", [](P& p) { ++p.OneHourWinsUncounted; }},
                                     {"PaidOrders", [](P& p) { p.PaidOrders.front().OpensChest = true; }},
                                     {"PaidOrders", [](P& p) { p.PaidOrders.front().StoreOrder.clear(); }},
                                     {"PaidChests", [](P& p) { ++p.PaidChests.front().Cycle; }},
                                     {"WheelDay", [](P& p) { p.Wheel->Doublings.clear(); }},
                                     {"WheelDay", [](P& p) { p.Wheel.reset(); }},
                                     {"PaidMiniGames", [](P& p) { p.PaidMiniGames.push_back(5); }},
                                     {"BoardRounds", [](P& p) { ++p.BoardRounds.front().Pieces; }},
                                     {"AdvertDays", [](P& p) { ++p.AdvertDays.front().Views; }},
                                     {"OpenLevel", [](P& p) { p.OpenLevel->Spent.clear(); }},
                                     {"OpenLevel", [](P& p) { p.OpenLevel.reset(); }},
                                 });
    // a zero's sign is written, and == does not see it
    P zero;
    P negative;
    negative.PaySum = -0.0;
    // The two sums are written as 0.0 and -0.0 although == calls them equal. This assertion
    // confirms that the texts differ before the comparison is held to it.
    ASSERT_NE(ToJson(zero).dump(), ToJson(negative).dump());
    EXPECT_FALSE(WritesAlike(zero, negative));
}
} // namespace PartsCompared
