// The level analytics of LevelHelper: "g_level_start" when the begin request is answered,
// "g_level_end" when the level game reports the result, and the counters in between.

#include "level/LevelHelper.h"
#include "match/session/SessionEvents.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik::Level
{

namespace
{
// Property values travel as text, so numbers pass through here before they enter an
// AnalyticsValues list. The int64_t parameter lets int counters and the millisecond clock values
// share one helper.
std::string Text(int64_t value)
{
    return std::to_string(value);
}

// Splits the comma-ended records that AddStep and UseItemTrack build. A piece counts once its
// comma is found, so "5,51," gives "5" and "51", an empty record gives no entries, and text after
// the last comma is dropped. A writer that leaves out the closing comma would lose its last entry
// here.
std::vector<std::string> Entries(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start))
    {
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Empty text, the answer for a key that was not stored yet, is caught before std::stoi, which
// would throw on it. std::stoi stops at the first non-digit, so "12x" reads as 12, while "x" or a
// number too large for int throws and ends up as 0.
int ReadInt(const std::string& text)
{
    try
    {
        return text.empty() ? 0 : std::stoi(text);
    }
    catch (const std::exception&)
    {
        return 0; // a damaged stored counter reads as none
    }
}
} // namespace

// Empties the text records alone; the numeric counters, times and flags are left to ClearTrack,
// which calls this as one of its steps.
void LevelHelper::InitTrackVar()
{
    crosswiseItem.clear();
    lengthwiseItem.clear();
    refreshItem.clear();
    hammerItem.clear();
    addStep.clear();
}

// EndLevelTrack calls this after its event is handed over. gameStartTime is not touched here,
// since StartLevelTrack stamps it anew, and neither are the bonus coin fields and ResidueTaskDic.
void LevelHelper::ClearTrack()
{
    firstTime = endTime = startBonusTime = endBonusTime = 0;
    InitTrackVar();
    refreshCount = failedCount = levelMoveCount = noMatchOpenCount = clickRestart = 0;
    isUseProp = isUseBuffProps = false;
}

// Stamps each move as the latest one. The zero test must come before the increment: it is how the
// first move after ClearTrack also sets firstTime, so after a single move both times are equal.
void LevelHelper::Move(int, int)
{
    endTime = Now();
    if (levelMoveCount == 0) firstTime = endTime;
    ++levelMoveCount;
}

// Appends one purchase code and its closing comma, so codes 5 and then 51 leave "5,51,". The order
// matters, because EndLevelTrack reports the entries by position.
void LevelHelper::AddStep(int num)
{
    addStep += std::to_string(num) + ",";
}

// Picks the record by kind and appends the index and the current move count, each padded to at
// least two digits. Index 3 after 12 moves adds "0312,"; after 120 moves it adds "03120,", so the
// width is not fixed. An unknown kind returns before target is used, which would still be null.
void LevelHelper::UseItemTrack(int kind, int index)
{
    std::string* target = nullptr;
    switch (kind)
    {
    case 1:
        target = &hammerItem;
        break;
    case 2:
        target = &crosswiseItem;
        break;
    case 3:
        target = &lengthwiseItem;
        break;
    case 4:
        target = &refreshItem;
        break;
    default:
        return;
    }
    *target += fmt::format("{0:02}{1:02},", index, levelMoveCount);
}

void LevelHelper::GetItemTrack(int id, int scene, int source, int count, int limit)
{
    if (m_Services.player) m_Services.player->GetItemTrack(id, scene, source, count, limit);
}

void LevelHelper::ItemUseTrack(int id, int useType, int limit)
{
    if (m_Services.player) m_Services.player->UseItemTrack(id, useType, limit);
}

// Both level events start with these values, so a change here changes both. The reported level id
// is the player's top level, not LevelFacts::LevelId, which serves as the key of the stored enter
// count. Without tables the facts keep their defaults and the patch text is just "_".
AnalyticsValues LevelHelper::LevelIdentity() const
{
    const LevelFacts level = m_Services.tables ? m_Services.tables->CurrentLevel() : LevelFacts{};
    const std::string app = m_Services.tables ? m_Services.tables->AppVersion() : std::string();
    return {{"g_level_difficulty", Text(level.Difficulty)},
            {"g_level_id", Text(m_Services.player ? m_Services.player->TopLevel() : 0)},
            {"g_level_id_version", level.HistoryId},
            {"g_level_patch", app + "_" + level.PatchVersion}};
}

// The tier stops at 3 while the times value keeps the full streak: a streak of 5 reports tier 3
// and times 5. With no live events the values are 0, "false" and 0.
void LevelHelper::AddBuffProperties(AnalyticsValues& values) const
{
    const int streak = m_Services.liveEvents ? m_Services.liveEvents->CrabNum() : 0;
    const bool open = m_Services.liveEvents && m_Services.liveEvents->GetCrabOpen();
    values.emplace_back("g_buff_tier", Text(std::min(streak, 3)));
    values.emplace_back("g_buff_use", open ? "true" : "false");
    values.emplace_back("g_buff_times", Text(streak));
}

// Counts this entry, gathers the wallet, the boosters chosen and the props held, and sends the
// start event. Without analytics it does nothing, so gameStartTime is not stamped either. A
// standard exception ends in the log and does not reach the level flow.
void LevelHelper::StartLevelTrack(const void* sender, int useStraight, int useBomb, int useFive, int useDoubleButterFly)
{
    ILevelPlayer* player = m_Services.player;
    ILevelAnalytics* analytics = m_Services.analytics;
    if (!analytics) return;
    try
    {
        const LevelFacts level = m_Services.tables ? m_Services.tables->CurrentLevel() : LevelFacts{};
        AnalyticsValues values = LevelIdentity();
        const std::string key = Text(level.LevelId);
        // The enter count is kept under the bare level id, so level 42 uses the key "42". With "2"
        // stored, this entry becomes 3 and is written back before the event goes out.
        // EndLevelTrack reads the same key, so both must build it alike.
        const int enterCount = ReadInt(analytics->Get(key)) + 1;
        analytics->Set(key, Text(enterCount));
        auto held = [player](int id) { return Text(player ? player->GetItemCount(id) : 0); };
        values.insert(values.end(), {{"g_enter_count", Text(enterCount)},
                                     {"g_gold_number", Text(player ? player->Coin() : 0)},
                                     {"g_remaining_power", Text(player ? player->Energy() : 0)},
                                     {"g_front_straight_item_use", Text(useStraight)},
                                     {"g_front_bomb_item_use", Text(useBomb)},
                                     {"g_front_five_item_use", Text(useFive)},
                                     {"g_front_doublebutterfly_item_use", Text(useDoubleButterFly)},
                                     {"g_crosswise_item", held(ItemId::RowProp)},
                                     {"g_lengthwise_item", held(ItemId::ColumnProp)},
                                     {"g_refresh_item", held(ItemId::Shuffle)},
                                     {"g_hammer_item", held(ItemId::Hammer)},
                                     {"g_enter_time", m_Services.clock ? m_Services.clock->LocalTimeText() : ""}});
        // The sender is compared by address and not dereferenced: 2 for the try-again panel, 1 for
        // the start panel, 0 for anything else. The null test comes first because a null sender
        // would otherwise equal a panel pointer that is still null.
        const int enterType = sender && sender == m_TryAgainPanel ? 2 : (sender && sender == m_StartPanel ? 1 : 0);
        values.emplace_back("g_enter_type", Text(enterType));
        AddBuffProperties(values);
        Platform::Log::Info(Cyan, "start_LevelSuccess -->>dev");
        analytics->Track("g_level_start", values);
        // EndLevelTrack measures the total level time from this stamp, which is taken after the
        // event was handed over.
        gameStartTime = Now();
    }
    catch (const std::exception& error)
    {
        Platform::Log::Warning("Track {0}", error.what());
    }
}

// The cast is unchecked, so this handler may be bound only to the event that carries
// StartLevelTrackEventArgs. The booster flags become 1 or 0 for the overload that builds the
// event.
void LevelHelper::StartLevelTrack(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& info = static_cast<const StartLevelTrackEventArgs&>(e);
    StartLevelTrack(info.sender, info.useStraight ? 1 : 0, info.useBomb ? 1 : 0, info.useFive ? 1 : 0,
                    info.useDoubleButterFly ? 1 : 0);
}

void LevelHelper::EndLevelTrack(Platform::EventSender, const Platform::EventArgsBase& e)
{
    EndLevelTrack(static_cast<const EndLevelTrackEventArgs&>(e).result);
}

// Builds the end event from the counters gathered during play, the models as they stand now and
// the enter count stored at the start. Result 0 is the pass: it stores the pass time and keeps the
// streak from being reported as broken. Without analytics it returns at once and the counters
// stay.
void LevelHelper::EndLevelTrack(int result)
{
    ILevelPlayer* player = m_Services.player;
    ILevelAnalytics* analytics = m_Services.analytics;
    if (!analytics) return;
    try
    {
        const LevelFacts level = m_Services.tables ? m_Services.tables->CurrentLevel() : LevelFacts{};
        AnalyticsValues v = LevelIdentity();
        auto add = [&v](const char* name, int64_t value) { v.emplace_back(name, Text(value)); };
        auto held = [player](int id) { return player ? player->GetItemCount(id) : 0; };
        add("g_level_result", result);
        // The top level is part of the key, so the pass time lands on the level that TopLevel
        // names at this moment, for example "PassLevelTime_42". Raising the top level before this
        // call would move it to the next level's key.
        if (result == 0 && player) analytics->Set("PassLevelTime_" + Text(player->TopLevel()), Text(Now()));
        add("g_crosswise_item_num", held(ItemId::RowProp));
        add("g_lengthwise_item_num", held(ItemId::ColumnProp));
        add("g_refresh_item_num", held(ItemId::Shuffle));
        add("g_hammer_item_num", held(ItemId::Hammer));
        int configured = 0;
        for (const auto& [kind, count] : level.Targets)
            configured += count;
        int remaining = 0;
        for (const auto& [kind, count] : ResidueTaskDic)
            remaining += count;
        // The difference uses the raw remainder and the next line clamps it, so overshooting a
        // goal still shows: 20 configured with a remainder of -2 reports 22 completed and 0
        // remaining.
        add("g_completed_target", configured - remaining);
        add("g_remaining_target", std::max(remaining, 0));
        const int storedEnter = ReadInt(analytics->Get(Text(level.LevelId)));
        // The stored count includes the current entry, so the earlier entries are one fewer: a
        // pass on the third entry reports 2. Other results leave the property out.
        if (result == 0) add("g_fail_count", storedEnter - 1);
        // Integer division drops the remainder, so a difference of 61999 reports 61.
        add("g_level_time_total", (Now() - gameStartTime) / 1000);
        add("g_end_count", ReadInt(analytics->Get(Text(result == 1 ? level.LevelId - 1 : level.LevelId))));
        add("g_refresh_number", refreshCount);
        add("g_fault_move", failedCount);
        const std::string seed = m_Services.tables ? m_Services.tables->MoveSeed() : std::string();
        nlohmann::json moveSeed = nlohmann::json::object();
        // The last argument turns parse exceptions off, so bad text yields a discarded value,
        // which the object test below catches. A throw here would lose the whole end event over
        // one property.
        if (!seed.empty()) moveSeed = nlohmann::json::parse(seed, nullptr, false);
        if (!moveSeed.is_object()) moveSeed = nlohmann::json::object(); // a damaged record reports as empty
        v.emplace_back("g_move_seed", moveSeed.dump());
        add("g_crrect_move_total", levelMoveCount);
        add("g_first_move_time", firstTime);
        add("g_final_move_time", endTime);
        add("g_get_star", BonusTaskCoin);
        add("g_get_gold", BonusCoin);
        // BonusCoin is added on top of the wallet, 100 and 30 giving 130, so the wallet must not
        // hold the bonus yet or it would count twice.
        add("g_gold_number", (player ? player->Coin() : 0) + BonusCoin);
        add("g_front_straight_item", held(ItemId::Straight));
        add("g_front_bomb_item", held(ItemId::Bomb));
        add("g_front_five_item", held(ItemId::Five));
        v.emplace_back("g_crosswise_item_info", crosswiseItem);
        v.emplace_back("g_lengthwise_item_info", lengthwiseItem);
        v.emplace_back("g_refresh_item_info", refreshItem);
        v.emplace_back("g_hammer_item_info", hammerItem);
        const bool anyUse =
            !crosswiseItem.empty() || !lengthwiseItem.empty() || !refreshItem.empty() || !hammerItem.empty();
        add("g_level_inside_item_use", anyUse ? 1 : 0);
        add("g_crosswise_item_use", Entries(crosswiseItem).size());
        add("g_lengthwise_item_use", Entries(lengthwiseItem).size());
        add("g_refresh_item_use", Entries(refreshItem).size());
        add("g_hammer_item_use", Entries(hammerItem).size());
        const std::vector<std::string> steps = Entries(addStep);
        const int e = static_cast<int>(steps.size());
        // The bounds test guards the index, so asking for a purchase that was not made answers
        // false.
        auto entryIs = [&steps](int n, const char* text)
        { return n < static_cast<int>(steps.size()) && steps[n] == text; };
        add("g_add_step_total", e);
        add("g_add_step_one", entryIs(0, "5") ? 1 : 0);
        add("g_add_step_two", e >= 2 ? 1 : 0);
        add("g_add_step_three", e >= 3 ? 1 : 0);
        add("g_add_step_four", e >= 4 ? 1 : 0);
        // The fifth slot gathers all purchases from the fifth on: 7 entries report 3 here, and
        // five1 and five2 below split the same tail by code.
        add("g_add_step_five", e >= 5 ? e - 4 : 0);
        add("g_add_3_step", entryIs(0, "2") ? 1 : 0);
        add("g_level_step", level.Step);
        static const char* const Ordinals[] = {"one", "two", "three", "four"};
        // The formatted name is a temporary that lives until the end of the full expression, and
        // add copies it into a string before then, so passing c_str() holds.
        for (int n = 0; n < 4; ++n)
            add(fmt::format("g_add_step_{0}_1", Ordinals[n]).c_str(), entryIs(n, "5") ? 1 : 0);
        for (int n = 0; n < 4; ++n)
            add(fmt::format("g_add_step_{0}_2", Ordinals[n]).c_str(), entryIs(n, "51") ? 1 : 0);
        int five1 = 0;
        int five2 = 0;
        for (int n = 4; n < e; ++n)
        {
            five1 += steps[n] == "5" ? 1 : 0;
            five2 += steps[n] == "51" ? 1 : 0;
        }
        add("g_add_step_five_1", five1);
        add("g_add_step_five_2", five2);
        // Four goal slots are sent whatever the level has, and 999 marks an empty one: with two
        // goals, slots 3 and 4 carry 999. Goals past the fourth count in the sums above but get no
        // slot.
        for (int n = 0; n < 4; ++n)
        {
            const bool has = n < static_cast<int>(level.Targets.size());
            add(fmt::format("g_target_{0}", n + 1).c_str(), has ? level.Targets[n].first : 999);
            add(fmt::format("g_target_{0}_configure", n + 1).c_str(), has ? level.Targets[n].second : 999);
        }
        // Slots are read by position and not matched by kind, so a remainder belongs to the goal
        // of the same number only while ResidueTaskDic keeps the order of level.Targets.
        for (int n = 0; n < 4; ++n)
        {
            const bool has = n < static_cast<int>(ResidueTaskDic.size());
            add(fmt::format("g_target_{0}_remaining", n + 1).c_str(),
                has ? std::max(ResidueTaskDic[n].second, 0) : 999);
        }
        if (isContinue)
        {
            add("g_skip_bonustime", 0);
            v.emplace_back("g_bonustime_duration", "0");
        }
        else
        {
            add("g_skip_bonustime", 1);
            add("g_bonustime_duration", (endBonusTime - startBonusTime) / 1000);
        }
        add("g_front_item_use", isUseProp ? 1 : 0);
        add("g_level_seed", level.Seed);
        add("g_popup_restart", noMatchOpenCount);
        add("g_click_restart", clickRestart);
        add("g_buff_item_use", isUseBuffProps ? 1 : 0);
        AddBuffProperties(v);
        const int streak = m_Services.liveEvents ? m_Services.liveEvents->CrabNum() : 0;
        // The streak is read as it stands now, so a loss must be tracked before the streak is
        // reset; a streak of 3 with a nonzero result reports 1.
        add("g_buff_break", streak >= 1 && result != 0 ? 1 : 0);
        analytics->Track("g_level_end", v);
        // Clearing comes after Track, so an exception on the way skips it.
        ClearTrack();
    }
    catch (const std::exception& error)
    {
        Platform::Log::Warning("Track {0}", error.what()); // the counts stay for the next try
    }
}

} // namespace Orvik::Level
