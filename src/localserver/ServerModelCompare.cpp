/*
 * Builds the change text for a save: an AppendChanges overload per part sets the record in memory
 * against its stored copy and adds short entries, ended by semicolons, to the caller's string.
 * Plain values are compared one by one or as a whole record, and lists go through ListRule or
 * BotList, which report entries new to the current side. What a missing stored copy means depends
 * on the part: base, user action and sign info are then written out, while the others add nothing.
 * The string is appended to and not cleared here, so several parts can share it.
 */
#include "localserver/ServerModelCompare.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik::LocalServer
{
namespace
{
// Every entry of current with no equal entry in stored, unless the lists are equal.
template <class T, class F>
void ListRule(std::string& out, const std::vector<T>& current, const std::vector<T>& stored, F text)
{
    // List equality counts order and repeats; the search below does not. Going from {1, 2} to {2,
    // 1} or to {1}, the lists differ but no entry is new, so nothing is added. Going to {1, 3}
    // adds the text for 3.
    if (current == stored) return;
    for (const T& e : current)
        if (std::find(stored.begin(), stored.end(), e) == stored.end()) out += text(e);
}

// Absent and empty windows both give []. Two windows, 10 to 20 and 30 to 40, give [10-20,30-40]:
// the comma goes before each window but the first.
std::string Windows(const ServerSpecialItem& s)
{
    std::string t = "[";
    if (s.BuffDataRefs)
        for (size_t i = 0; i < s.BuffDataRefs->size(); ++i)
            t += fmt::format("{0}{1}-{2}", i ? "," : "", (*s.BuffDataRefs)[i].BeginTime, (*s.BuffDataRefs)[i].EndTime);
    return t + "]";
}

// An absent list counts as empty, so absent against {} adds nothing. With {3, 5} now and {3}
// stored, the name RoleBot adds "BotRef.RoleBot 5 ;".
void BotList(std::string& out, const char* name, const std::optional<std::vector<int32_t>>& current,
             const std::optional<std::vector<int32_t>>& stored)
{
    const std::vector<int32_t> cur = current.value_or(std::vector<int32_t>{});
    const std::vector<int32_t> old = stored.value_or(std::vector<int32_t>{});
    if (cur == old) return;
    for (int32_t id : cur)
        if (std::find(old.begin(), old.end(), id) == old.end()) out += fmt::format("BotRef.{0} {1} ;", name, id);
}
} // namespace

// LeaderBoards and IslandLeagueDataRef are not compared, so a change in them alone adds no text.
// With no stored copy the function returns before Bot is filled in, and current stays untouched.
void AppendChanges(std::string& out, ServerUserInfo& current, std::optional<ServerUserInfo> stored)
{
    if (!stored) return;
    const ServerUserInfo& s = *stored;
    if (current.Uid != s.Uid) out += fmt::format("ServerUserInfo.UID {0} ;", current.Uid);
    if (current.Coin != s.Coin) out += fmt::format("ServerUserInfo.Coin {0} ;", current.Coin);
    if (current.Diamond != s.Diamond) out += fmt::format("ServerUserInfo.Diamond {0} ;", current.Diamond);
    if (current.TaskCoin != s.TaskCoin) out += fmt::format("ServerUserInfo.TaskCoin {0} ;", current.TaskCoin);
    if (current.Energy != s.Energy) out += fmt::format("ServerUserInfo.Energy {0} ;", current.Energy);
    if (current.UTime != s.UTime) out += fmt::format("ServerUserInfo.UTime {0} ;", current.UTime);
    ListRule(out, current.BuyRecord.value_or(std::vector<PropRef>{}), s.BuyRecord.value_or(std::vector<PropRef>{}),
             [](const PropRef& r) { return fmt::format("PropRef ItemId {0} , Num {1} ;", r.ItemId, r.Num); });
    // The comparison below dereferences Bot, so it must exist by then. The new record stays in
    // current, and ToJson then writes Bot as an object where it would have written null.
    if (!current.Bot) current.Bot = std::make_shared<BotRef>();
    const BotRef storedBot = s.Bot ? *s.Bot : BotRef{};
    if (!(*current.Bot == storedBot))
    {
        BotList(out, "RoleBot", current.Bot->RoleBot, storedBot.RoleBot);
        BotList(out, "PhotoBot", current.Bot->PhotoBot, storedBot.PhotoBot);
        BotList(out, "DramaBot", current.Bot->DramaBot, storedBot.DramaBot);
        BotList(out, "TriviaBot", current.Bot->TriviaBot, storedBot.TriviaBot);
    }
    ListRule(out, current.Activities.value_or(std::vector<ActivityInfoRef>{}),
             s.Activities.value_or(std::vector<ActivityInfoRef>{}),
             [](const ActivityInfoRef& a)
             { return fmt::format("Id {0} , Data {1} , Cycle {2} ;", a.Id, a.Data.value_or(""), a.Cycle); });
}

// One difference writes the whole record, unchanged members too. Testing stored first keeps
// *stored from being read when it is empty.
void AppendChanges(std::string& out, const ServerBaseInfo& c, const std::optional<ServerBaseInfo>& stored)
{
    if (stored && c == *stored) return;
    out += fmt::format("ServerBaseInfo PlayerId {0}, TopLevel {1}, NickName {2}, Head {3}, Sex {4},TeamID {5},"
                       "TeamIcon {6},TeamName {7} ;",
                       c.PlayerId, c.TopLevel, c.NickName.value_or(""), c.Head.value_or(""), c.Sex, c.TeamID,
                       c.TeamIcon.value_or(""), c.TeamName.value_or(""));
}

void AppendChanges(std::string& out, const ServerItemInfo& c, const std::optional<ServerItemInfo>& stored)
{
    if (!stored) return;
    ListRule(out, c.CommonItemList, stored->CommonItemList,
             [](const ServerCommonItem& i)
             { return fmt::format("ServerCommonItem ItemId {0}, Num {1} ;", i.ItemId, i.Num); });
    ListRule(out, c.SpecialItemList, stored->SpecialItemList,
             [](const ServerSpecialItem& i)
             { return fmt::format("ServerSpecialItem ItemId {0}, Expire {1} ;", i.ItemId, Windows(i)); });
}

// ChapterSplit is saved by ToJson but takes no part in this comparison.
void AppendChanges(std::string& out, const ServerTaskInfo& c, const std::optional<ServerTaskInfo>& stored)
{
    if (!stored) return;
    if (c.ChapterId != stored->ChapterId) out += fmt::format("ServerTaskInfo ChapterId {0} ;", c.ChapterId);
    if (c.State != stored->State) out += fmt::format("ServerTaskInfo State {0} ;", c.State);
    ListRule(out, c.TaskStatus, stored->TaskStatus,
             [](const ServerTaskStatus& t)
             { return fmt::format("ServerTaskStatus ID {0} ,Status {1} ;", t.Id, t.Status); });
}

// The test uses the record's own equality, while the text carries PaySum and VideoCount alone, so
// it does not tell which member made the difference.
void AppendChanges(std::string& out, const ServerUserActionInfo& c, const std::optional<ServerUserActionInfo>& stored)
{
    if (stored && c == *stored) return;
    out += fmt::format("ServerUserActionInfo PaySum {0} VideoCount {1} ;", c.PaySum, c.VideoCount);
}

// An absent SignTime prints as empty text. This entry ends with a space after its semicolon,
// unlike those of the other parts.
void AppendChanges(std::string& out, const ServerSignInfo& c, const std::optional<ServerSignInfo>& stored)
{
    if (stored && c == *stored) return;
    out += fmt::format("ServerSignInfo Day {0} , SignTime {1} ; ", c.Day, c.SignTime.value_or(""));
}

void AppendChanges(std::string& out, const ServerHeadInfo& c, const std::optional<ServerHeadInfo>& stored)
{
    if (!stored) return;
    ListRule(out, c.Heads, stored->Heads, [](int32_t h) { return fmt::format("ServerHeadInfo Heads {0} ;", h); });
    ListRule(out, c.HeadsList, stored->HeadsList,
             [](const std::string& h) { return "ServerHeadInfo HeadsList " + h + " ;"; });
}

void AppendChanges(std::string& out, const ServerMiniGameInfo& c, const std::optional<ServerMiniGameInfo>& stored)
{
    if (!stored) return;
    ListRule(out, c.MiniGameList, stored->MiniGameList,
             [](const MiniGameRef& m)
             { return fmt::format("ServerMiniGameInfo MiniGameList Id {0} Status {1} ;", m.Id, m.Status); });
}

void AppendChanges(std::string& out, const ServerSkinInfo& c, const std::optional<ServerSkinInfo>& stored)
{
    if (!stored) return;
    ListRule(out, c.SkinList, stored->SkinList,
             [](const ServerSkinItem& s)
             { return fmt::format("ServerSkinItem Id {0}, Status {1} ;", s.Id, s.Status); });
}
} // namespace Orvik::LocalServer
