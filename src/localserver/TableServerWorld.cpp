/*
 * Feeds the local server's rules from the loaded data tables, the shop catalogue and hooks that
 * the running game fills in. Table getters copy rows afresh on each call through one helper that
 * treats a missing table as empty; only the shop catalogue is kept after its first read.
 * Live-event answers combine the activity rows with a clock and leave the decision to
 * ServerActivity. The bonus of a won level passes through one process-wide slot, which has to be
 * filled before BonusCoin reads and empties it. The life bag, the one-hour match and the running
 * level are reached through shared hook records, with quiet answers while a hook is unset.
 */
#include "localserver/TableServerWorld.h"

#include "config/constants/ConstantsHelp.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/rows/DRActivity.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DREventendlesstreasure.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRIslandpass.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLevelactivityrewards.h"
#include "config/datatable/rows/DRLevellimit.h"
#include "config/datatable/rows/DRMapskin.h"
#include "config/datatable/rows/DRMinigame.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRSailingmatch.h"
#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "config/datatable/rows/DRSign.h"
#include "config/datatable/rows/DRTask.h"
#include "config/datatable/rows/DRWeekleaderboardai.h"
#include "config/datatable/rows/DRWeekleaderboardrewards.h"
#include "config/datatable/rows/DRWheelreward.h"
#include "config/datatable/rows/DRWheelspin.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "localserver/ServerActivity.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/ResourceComponent.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace Orvik::LocalServer
{
namespace
{
// A missing component and a table that is not loaded both come back as an empty list, so callers
// loop without a check. The pointers are borrowed from the table, which is why the getters copy
// what they need into rows of their own.
template <class T> std::vector<const T*> Rows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

// An unset list becomes an empty one. After this call a cell without a value and a cell with no
// items look the same.
ItemCells Cells(const SingleArrayItemInfoRefList& list)
{
    return list.value_or(ItemCells{});
}

// Reads exactly n decimal digits starting at index at; signs and spaces fail. On failure out may
// hold a partial number, so callers have to check the result before using it.
bool Digits(std::string_view text, size_t at, size_t n, int64_t& out)
{
    out = 0;
    if (at + n > text.size()) return false;
    for (size_t i = at; i < at + n; ++i)
    {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to a Gregorian date. The year is counted from March, so the leap day falls
// at its end and month lengths follow one formula; 146097 is the number of days in 400 years. For
// 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 -
// 719468 gives 0.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
} // namespace

// Accepts a date alone (10 characters, midnight) or a date, one space and HH:mm:ss (19
// characters); any other length gives none. The separator may be '-' or '/', but both must be the
// same, so "2024-01/02" is refused.
std::optional<int64_t> ParseUtcDateTimeMs(std::string_view text)
{
    int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order matters: the first Digits call proves four characters and the size check proves
    // ten, so text[4] and text[7] are read only when they exist.
    if (!Digits(text, 0, 4, y) || text.size() < 10 || (text[4] != '-' && text[4] != '/') || text[7] != text[4] ||
        !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d))
        return std::nullopt;
    if (text.size() > 10)
    {
        if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' || !Digits(text, 11, 2, h) ||
            !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
            return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Days, hours and minutes are gathered into minutes before scaling to milliseconds.
    // "1970-01-02 00:00:01" gives 1440 minutes, so 86400000 + 1000 = 86401000.
    return ((DaysFromCivil(y, mo, d) * 24 + h) * 60 + mi) * 60000 + s * 1000;
}

std::vector<TaskRow> TableServerWorld::Tasks() const
{
    std::vector<TaskRow> rows;
    // The braces fill TaskRow by position. Swapping two int32_t fields in the struct would still
    // compile and silently mix up their values, so the order here must follow the header; the same
    // holds for the other getters that build rows this way.
    for (const DRTask* r : Rows<DRTask>())
        rows.push_back({r->Id(), r->ChapterID(), Cells(r->Item()), r->SplitTask(), r->TaskType()});
    return rows;
}

std::vector<ChapterRow> TableServerWorld::Chapters() const
{
    std::vector<ChapterRow> rows;
    for (const DRChapter* r : Rows<DRChapter>())
        rows.push_back({r->Chapter(), r->Split(), Cells(r->Reward())});
    return rows;
}

std::vector<std::string> TableServerWorld::HeadTexts() const
{
    std::vector<std::string> heads;
    for (const DRHeads* r : Rows<DRHeads>())
        heads.push_back(r->Head());
    return heads;
}

// Reads the same table in the same order as HeadTexts, so entry i of both lists describes the same
// head.
std::vector<HeadUnlockRow> TableServerWorld::HeadUnlocks() const
{
    std::vector<HeadUnlockRow> rows;
    for (const DRHeads* r : Rows<DRHeads>())
        rows.push_back({r->Head(), r->Unlock()});
    return rows;
}

std::vector<MapskinRow> TableServerWorld::Mapskins() const
{
    std::vector<MapskinRow> rows;
    for (const DRMapskin* r : Rows<DRMapskin>())
        rows.push_back({r->Id(), r->FurnitureID()});
    return rows;
}

std::vector<GoodsRow> TableServerWorld::Goods() const
{
    std::vector<GoodsRow> rows;
    for (const DRGoods* r : Rows<DRGoods>())
        rows.push_back({r->Id(), r->Coin(), Cells(r->Item()), r->Type()});
    return rows;
}

std::vector<RewardvideoRow> TableServerWorld::Rewardvideos() const
{
    std::vector<RewardvideoRow> rows;
    for (const DRRewardvideo* r : Rows<DRRewardvideo>())
        rows.push_back({r->Id(), Cells(r->ClaimItem()), r->ServerItem(), r->Count()});
    return rows;
}

// The first row with the id decides. A known id whose reward is empty gives an empty list, while
// an unknown id gives none, so callers can tell the two apart.
std::optional<ItemCells> TableServerWorld::GiftReward(int32_t id) const
{
    for (const DRGiftreward* r : Rows<DRGiftreward>())
        if (r->Id() == id) return Cells(r->Reward());
    return std::nullopt;
}

std::optional<ItemCells> TableServerWorld::SignRewards(int32_t day) const
{
    for (const DRSign* r : Rows<DRSign>())
        if (r->Id() == day) return Cells(r->Rewards());
    return std::nullopt;
}

std::optional<ItemCells> TableServerWorld::RaceStageRewards(int32_t stage) const
{
    for (const DRSailingmatch* r : Rows<DRSailingmatch>())
        if (r->Period() == stage) return Cells(r->Rewards());
    return std::nullopt;
}

// The table the game unlocks its boosters by (the A/B variants are stand-ins of it).
std::vector<std::pair<int32_t, int32_t>> TableServerWorld::BoosterUnlocks() const
{
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const DRLevellimit* r : Rows<DRLevellimit>())
        rows.emplace_back(r->Id(), r->Level());
    return rows;
}

// Picks its row just as RaceStageRewards does, the first with this Period, so the goal and the
// reward of a stage come from one row even if the table repeats it.
std::optional<int32_t> TableServerWorld::RaceStageGoal(int32_t stage) const
{
    for (const DRSailingmatch* r : Rows<DRSailingmatch>())
        if (r->Period() == stage) return r->Level();
    return std::nullopt;
}

std::vector<std::string> TableServerWorld::BlockedWords() const
{
    std::vector<std::string> words;
    // Empty cells are dropped because a substring search finds an empty word in every text.
    for (const DRSensitivewordenglish* r : Rows<DRSensitivewordenglish>())
        if (!r->English().empty()) words.push_back(r->English());
    return words;
}

std::vector<ActivityRow> TableServerWorld::Activities() const
{
    std::vector<ActivityRow> rows;
    for (const DRActivity* r : Rows<DRActivity>())
    {
        const std::optional<int64_t> start = ParseUtcDateTimeMs(r->Start_time());
        // A row without a readable start cannot be given a cycle. Leaving it out makes
        // Activity(id) find nothing, so TypeById answers None, CycleById answers 0 and
        // IsActivityOpen answers false for that id.
        if (!start)
        {
            Platform::Log::Error("Activity row {0}: Start_time \"{1}\" is no date; the row is left out", r->Id(),
                                 r->Start_time());
            continue;
        }
        rows.push_back({r->Id(), r->Type(), *start, r->Period(), r->Switch(), r->Activity_time()});
    }
    return rows;
}

std::vector<LevelactivityrewardsRow> TableServerWorld::Levelactivityrewards() const
{
    std::vector<LevelactivityrewardsRow> rows;
    for (const DRLevelactivityrewards* r : Rows<DRLevelactivityrewards>())
        rows.push_back({r->Id(), r->Activity_id(), Cells(r->Reward()), r->Item_type(), r->Active_condition()});
    return rows;
}

std::vector<IslandpassRow> TableServerWorld::Islandpass() const
{
    std::vector<IslandpassRow> rows;
    for (const DRIslandpass* r : Rows<DRIslandpass>())
        rows.push_back(
            {r->Cycle_id(), r->Level(), Cells(r->Free_reward()), Cells(r->Vip_reward()), r->Active_condition()});
    return rows;
}

std::optional<std::map<int32_t, ItemCells>> TableServerWorld::LeaderboardRewardsByRank() const
{
    std::map<int32_t, ItemCells> byRank;
    for (const DRWeekleaderboardrewards* r : Rows<DRWeekleaderboardrewards>())
        byRank[r->Ranking()] = Cells(r->Rewards());
    // A loaded table without rows looks the same as a missing one here. Returning an empty map
    // instead would tell the rules that the table exists and no rank has a reward.
    if (byRank.empty()) return std::nullopt; // no table loaded
    return byRank;
}

std::optional<std::map<std::string, std::vector<WheelSlotRow>>> TableServerWorld::WheelSlotsByGroup() const
{
    // A tier of one part (-1 for a random slot, a goods id for an offer) pays no item itself.
    const auto tier = [](const DRWheelreward& r, const std::string& text) -> ItemCells
    {
        if (text.find(',') == std::string::npos) return {};
        ItemCells cells = Cells(DataTableExtension::ParseSingleArrayItemInfoRef(text));
        // A tier is one reward, so a text that parses to no cell or to several is logged and
        // emptied. Only the tier is lost: the slot itself stays in the list, and the slots after
        // it keep their positions.
        if (cells.size() != 1)
        {
            Platform::Log::Error("Wheelreward row {0}: tier \"{1}\" is no single reward; the tier pays nothing", r.Id(),
                                 text);
            return {};
        }
        return cells;
    };
    std::map<std::string, std::vector<WheelSlotRow>> groups;
    // Slots are appended in table order within their Tag, so a slot's index in its group follows
    // the table. The tiers and the double flags share one index: entry 0 of each comes from Tier1
    // and IsDouble1.
    for (const DRWheelreward* r : Rows<DRWheelreward>())
        groups[r->Tag()].push_back({r->Type(),
                                    {tier(*r, r->Tier1()), tier(*r, r->Tier2()), tier(*r, r->Tier3())},
                                    {r->IsDouble1() == 1, r->IsDouble2() == 1, r->IsDouble3() == 1},
                                    Cells(r->AbandonReward())});
    if (groups.empty()) return std::nullopt; // no table loaded
    return groups;
}

std::vector<LeaderboardBotRow> TableServerWorld::LeaderboardBots() const
{
    // The whole text must be a number. from_chars stops at the first character it cannot use, so
    // the end check is what refuses "12x"; a leading space or plus sign fails too.
    const auto number = [](std::string_view text, int32_t& out)
    {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    const auto range = [&](const std::string& text, int32_t& lo, int32_t& hi)
    {
        // Starting the search at index 1 lets the first number be negative: "-5-10" splits at
        // index 2 into -5 and 10. The second may be negative as well, so "10--3" reads as 10 and
        // -3. A text without a dash after its first character is refused.
        const size_t dash = text.find('-', 1); // a leading minus belongs to the first number
        return dash != std::string::npos && number(std::string_view(text).substr(0, dash), lo) &&
               number(std::string_view(text).substr(dash + 1), hi);
    };
    std::vector<LeaderboardBotRow> bots;
    for (const DRWeekleaderboardai* r : Rows<DRWeekleaderboardai>())
    {
        LeaderboardBotRow row;
        // A bot is added only when both ranges and the peak read. A failure part-way may leave
        // some fields of row set, but row is local to this pass and is then dropped.
        if (range(r->Ai_initial(), row.InitialLo, row.InitialHi) && range(r->Ai_change(), row.ChangeLo, row.ChangeHi) &&
            number(r->Ai_peak(), row.Peak))
            bots.push_back(row);
        else
            Platform::Log::Error("Weekleaderboardai row {0} does not read; the server leaves its bot out", r->Id());
    }
    return bots;
}

std::optional<int32_t> TableServerWorld::WheelSpinsMax() const
{
    std::optional<int32_t> most;
    // The first row gives the optional a value, so a table whose counts are zero or negative
    // answers 0, not none. Counts of 7, -1 and 10 give 10.
    for (const DRWheelspin* r : Rows<DRWheelspin>())
        most = std::max(most.value_or(0), std::max(r->SpinCount(), 0));
    return most; // none: no table loaded
}

std::optional<int32_t> TableServerWorld::WheelVideoSpinsMax() const
{
    std::optional<int32_t> most;
    // A row with VideoSpin other than 1 counts as 0 whatever its VideoSpinCount says, yet still
    // shows that the table exists. Rows (0, 5) and (1, 3), as VideoSpin and VideoSpinCount, give
    // 3.
    for (const DRWheelspin* r : Rows<DRWheelspin>())
        most = std::max(most.value_or(0), r->VideoSpin() == 1 ? std::max(r->VideoSpinCount(), 0) : 0);
    return most; // none: no table loaded
}

std::optional<std::map<std::pair<int32_t, int32_t>, EndlessChestRow>> TableServerWorld::EndlessChests() const
{
    std::map<std::pair<int32_t, int32_t>, EndlessChestRow> chests;
    // The key pairs activity id with chest order, so walking the map yields each activity's chests
    // together and in order, whatever order the table has. A later row with the same pair replaces
    // the earlier one.
    for (const DREventendlesstreasure* r : Rows<DREventendlesstreasure>())
        chests[{r->ActivityId(), r->ChestOrder()}] = {r->ChestType(), r->ChestShopId(), Cells(r->ChestContent())};
    if (chests.empty()) return std::nullopt; // no table loaded
    return chests;
}

std::optional<int32_t> TableServerWorld::PassKeysPerWinMax() const
{
    // Stays none until one of the three difficulty rows yields a number of at least 0. That
    // differs from a best of 0, which caps the keys at 0 instead of taking them as sent.
    std::optional<int32_t> best;
    for (const DRBasic* r : Rows<DRBasic>())
    {
        if (r->Key() != "pass_level_battle_easy" && r->Key() != "pass_level_battle_normal" &&
            r->Key() != "pass_level_battle_hard")
            continue;
        int32_t value = 0;
        const std::string& text = r->Value();
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || value < 0) continue;
        best = std::max(best.value_or(0), value);
    }
    // Doubled in 64 bits and then capped, because twice a large int32_t would overflow. Values 5,
    // 10 and 20 give 40; 1500000000 gives INT32_MAX.
    if (best) *best = static_cast<int32_t>(std::min<int64_t>(int64_t{*best} * 2, INT32_MAX));
    return best;
}

std::optional<int32_t> TableServerWorld::ItemType(int32_t itemId) const
{
    for (const DRItem* r : Rows<DRItem>())
        if (r->Id() == itemId) return r->Type();
    return std::nullopt;
}
// The value comes from the Basic table, not from the running board. The first pass_level_star row
// decides: if its text is not wholly a number of at least 0, the answer is 0 and no later row is
// tried.
int32_t TableServerWorld::BonusTaskCoin() const
{
    for (const DRBasic* row : Rows<DRBasic>())
    {
        if (row->Key() != "pass_level_star") continue;
        int32_t value = 0;
        const std::string& text = row->Value();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        {
            Platform::Log::Error("Basic pass_level_star \"{0}\" is not a count of task coins", text);
            return 0;
        }
        return value;
    }
    return 0;
}
bool TableServerWorld::IsMiniGameLevel(int32_t levelId) const
{
    for (const DRMinigame* row : Rows<DRMinigame>())
        if (row->LevelId() == levelId) return true;
    return false;
}
std::vector<std::pair<int32_t, int32_t>> TableServerWorld::MiniGames() const
{
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const DRMinigame* row : Rows<DRMinigame>())
        rows.emplace_back(row->Id(), row->LevelId());
    return rows;
}
int32_t TableServerWorld::MiniGameCoinReward(int32_t levelId) const
{
    for (const DRMinigame* row : Rows<DRMinigame>())
    {
        // Only the first row with this level counts. If its reward holds no item 1001, the answer
        // is 0 even when a later row names the same level.
        if (row->LevelId() != levelId) continue;
        for (const SingleArrayItemInfoRef& cell : Cells(row->Reward()))
            if (cell.itemId == 1001) return std::max(cell.num, 0);
        return 0;
    }
    return 0;
}
namespace
{
// The one slot shared by ReportWonLevelBonus and TakeWonLevelBonus. None means nothing has been
// reported since the last take, which is not the same as a reported 0.
std::optional<int32_t>& ReportedBonus()
{
    static std::optional<int32_t> coins;
    return coins;
}
} // namespace
// A new report replaces one not yet taken; the two are not added. Negative counts are stored as 0.
void ReportWonLevelBonus(int32_t coins)
{
    ReportedBonus() = std::max(coins, 0);
}
// Emptying the slot while reading it keeps the bonus of one win from being counted again for the
// next.
std::optional<int32_t> TakeWonLevelBonus()
{
    std::optional<int32_t> coins = ReportedBonus();
    ReportedBonus().reset();
    return coins;
}
// Although const, this uses up the report: a second call for the same win falls through to the
// hook and may answer differently. Callers that need the value twice should keep it. A reported 0
// still takes precedence over the hook.
int32_t TableServerWorld::BonusCoin() const
{
    if (const std::optional<int32_t> reported = TakeWonLevelBonus()) return *reported;
    const RunningLevelHooks& hooks = RunningLevelHooks::Current();
    return SEAM(hooks, bonusCoin).Ready() ? std::max(hooks.bonusCoin(), 0) : 0;
}
std::optional<LevelBonusFacts> TableServerWorld::WonLevelFacts(int32_t levelId) const
{
    // Level ids start at 1 and the config index at 0, so level 1 reads index 0. Ids below 1 are
    // stopped here, before they become a negative index.
    if (levelId < 1 || LevelConfigModel::ConfigsCount() == 0) return std::nullopt;
    const LevelDetailPtr detail = LevelConfigModel::GetCurrentGameConfig(levelId - 1);
    if (!detail) return std::nullopt;
    return LevelBonusFactsOf(*detail);
}
std::optional<bool> TableServerWorld::RunningMiniGame() const
{
    const RunningLevelHooks& hooks = RunningLevelHooks::Current();
    return SEAM(hooks, miniGame).Or(std::nullopt);
}
// One record for the whole process, created at the first call. It is returned by reference, so a
// hook set through it is seen by every later reader; the life-bag and one-hour-match records work
// the same way.
RunningLevelHooks& RunningLevelHooks::Current()
{
    static RunningLevelHooks hooks;
    return hooks;
}
std::vector<std::pair<int32_t, int32_t>> TableServerWorld::TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                                          int32_t finishedCount) const
{
    std::vector<std::pair<int32_t, int32_t>> bots;
    for (const DRRoletaskinfo* row : Rows<DRRoletaskinfo>())
        if (row->TaskId() == taskId) bots.emplace_back(0, row->Id());
    for (const DRPhoto* row : Rows<DRPhoto>())
        if (row->TaskId() == taskId) bots.emplace_back(1, row->Id());
    // Cutscenes are matched by chapter and by the number of tasks finished in it, not by task id,
    // so finishedCount must already include the task just done. Each match brings two markers: row
    // 7 with TaskNum 5 in the chapter, at count 5, adds (2, 7) and (3, 7).
    for (const DRDrama* row : Rows<DRDrama>())
        if (row->Chapter() == chapter && row->TaskNum() == finishedCount)
        {
            bots.emplace_back(2, row->Id());
            bots.emplace_back(3, row->Id());
        }
    return bots;
}
namespace
{
// The server's product list, read once from the shipped catalogue.
const std::optional<ShopConstantsHelp::ShopConstantsConfig>& ServerCatalogue()
{
    static std::optional<ShopConstantsHelp::ShopConstantsConfig> s_Catalogue;
    static bool s_Read = false;
    if (!s_Read)
    {
        // Without a resource component s_Read stays false, so a call made too early answers none
        // and a later one tries again. Once the component exists there is a single attempt, and
        // its result is kept, failure included.
        if (Platform::ResourceComponent* resources = Framework::HasResource())
        {
            std::string bytes;
            // Set before the read, so a failed read is logged once and not repeated on every shop
            // lookup.
            s_Read = true;
            if (resources->Resolver().ReadBytes(AssetUtility::GetJsonConfigAsset("Shop"), bytes))
                s_Catalogue = ShopConstantsHelp::ParseShopConstantsJson(bytes);
            if (!s_Catalogue)
                Platform::Log::Error("TableServerWorld: the product list \"Shop\" does not read; nothing is sold");
        }
    }
    return s_Catalogue;
}
} // namespace

// First step from an order to its goods: the row id becomes a shop id here, and ShopClaimItems
// takes that shop id. The two numbers are different keys of the same product and must not be
// interchanged.
std::optional<int32_t> TableServerWorld::ShopIdOfProductRow(int32_t rowId) const
{
    const auto& catalogue = ServerCatalogue();
    if (!catalogue || !catalogue->shop) return std::nullopt;
    for (const auto& product : *catalogue->shop)
        if (product.id == rowId) return product.shopId;
    return std::nullopt;
}

std::optional<ItemCells> TableServerWorld::ShopClaimItems(int32_t shopId) const
{
    const auto& s_Catalogue = ServerCatalogue();
    if (!s_Catalogue || !s_Catalogue->shop) return std::nullopt;
    // The first product with the shop id decides, and its claim text is parsed on each call. If
    // the parser returns no list the answer is an empty list; none is kept for an unknown shop id
    // or a catalogue that did not load.
    for (const auto& product : *s_Catalogue->shop)
        if (product.shopId == shopId)
            return DataTableExtension::ParseSingleArrayItemInfoRef(product.claimItem).value_or(ItemCells{});
    return std::nullopt;
}

LifeBagHooks& LifeBagHooks::Current()
{
    static LifeBagHooks hooks;
    return hooks;
}

// The bag counts as present only when all three hooks are set. The three calls below test this
// first, so a partly filled record is never used to list lives without also being able to take
// them.
bool TableServerWorld::KeepsLifeBag() const
{
    const LifeBagHooks& hooks = LifeBagHooks::Current();
    return hooks.names && hooks.take && hooks.applyStored;
}

std::vector<std::string> TableServerWorld::LifeBagNames(int64_t uid) const
{
    return KeepsLifeBag() ? LifeBagHooks::Current().names(uid) : std::vector<std::string>{};
}

std::vector<std::string> TableServerWorld::TakeLives(int64_t uid, const std::vector<int32_t>& indexes)
{
    // Without a bag no life is taken and no giver is named, so callers get an empty list and not
    // an error.
    return KeepsLifeBag() ? LifeBagHooks::Current().take(uid, indexes) : std::vector<std::string>{};
}

void TableServerWorld::ApplyStoredLifeTakes()
{
    if (KeepsLifeBag()) LifeBagHooks::Current().applyStored();
}

// ---------------------------------------------------------------- live events
bool TableServerWorld::IsActivityOpen(int32_t id, ActivityEnum kind) const
{
    // Three conditions must hold: the id has a row, the row is of the kind asked for, and
    // ServerActivity finds it open at NowMs(). An id of another kind is therefore closed here even
    // while its own event runs.
    const std::optional<ActivityRow> row = Activity(id);
    return row && static_cast<ActivityEnum>(row->Type) == kind && ServerActivity::IsRowOpen(*row, NowMs());
}

int32_t TableServerWorld::OpenActivityId(ActivityEnum kind) const
{
    return ServerActivity::OpenRowId(Activities(), kind, NowMs());
}

// The clock member, when set, replaces the system time, which lets a caller fix the moment at
// which events are judged. IsActivityOpen and OpenActivityId use this time, while
// BattlePassSecondsLeft uses the nowMs it is given.
int64_t TableServerWorld::NowMs() const
{
    return clock ? clock() : WallClock::UnixMillisecondsNow();
}

std::optional<int64_t> TableServerWorld::BattlePassSecondsLeft(int64_t nowMs) const
{
    return ServerActivity::PassSecondsLeft(Activities(), nowMs);
}

bool TableServerWorld::TurnPlateOpen() const
{
    // Relies on 0 standing for no open row, so 0 cannot serve as the id of a turn-plate activity.
    return OpenActivityId(ActivityEnum::TurnPlate) != 0;
}

OneHourMatchHooks& OneHourMatchHooks::Current()
{
    static OneHourMatchHooks hooks;
    return hooks;
}

std::optional<int32_t> TableServerWorld::OneHourMatchId() const
{
    const OneHourMatchHooks& hooks = OneHourMatchHooks::Current();
    // A match is reported only when its score can also be delivered: an id without the onCount
    // hook gives none, and so does the id 0.
    if (!SEAM(hooks, onCount).Ready() || hooks.matchId == 0) return std::nullopt;
    return hooks.matchId;
}

void TableServerWorld::OnOneHourMatchCount(int32_t count)
{
    if (const auto& onCount = OneHourMatchHooks::Current().onCount) onCount(count);
}
namespace
{
// Reads two digits at index at, such as "07" to 7. The length is tested before any character is
// read, and out is left unchanged on failure.
bool Two(const std::string& t, size_t at, int& out)
{
    if (at + 2 > t.size() || t[at] < '0' || t[at] > '9' || t[at + 1] < '0' || t[at + 1] > '9') return false;
    out = (t[at] - '0') * 10 + (t[at + 1] - '0');
    return true;
}
} // namespace

// Reads "yyyy-MM-ddTHH:mm:ss" followed by "Z" or an offset such as "+02:00". Both outputs are
// written only at the end, so a refused text leaves them as they were.
bool ParseClockText(const std::string& text, int64_t& utcMs, int32_t& offsetSeconds)
{
    // Twenty characters are the shortest form, 19 for date and time plus "Z". The check also makes
    // text[10] and the substr calls below valid.
    if (text.size() < 20 || text[10] != 'T') return false;
    std::string local = text.substr(0, 19);
    // ParseUtcDateTimeMs expects a space between date and time, so the T is replaced to reuse its
    // checks. Its result is still the local clock reading, treated as if it were UTC until the
    // offset is removed.
    local[10] = ' ';
    const std::optional<int64_t> clock = LocalServer::ParseUtcDateTimeMs(local);
    if (!clock) return false;
    const std::string zone = text.substr(19);
    int sign = 0, hh = 0, mm = 0;
    if (zone == "Z")
        sign = 1;
    else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':' && Two(zone, 1, hh) &&
             Two(zone, 4, mm) && hh <= 14 && mm <= 59)
        sign = zone[0] == '+' ? 1 : -1;
    else
        return false;
    offsetSeconds = sign * (hh * 3600 + mm * 60);
    // A zone ahead of UTC has a positive offset, so it is subtracted: 10:00:00+02:00 has offset
    // 7200 and becomes 08:00:00 UTC, while 10:00:00-03:30 has offset -12600 and becomes 13:30:00.
    utcMs = *clock - static_cast<int64_t>(offsetSeconds) * 1000;
    return true;
}

} // namespace Orvik::LocalServer
