/*
 * Keeps a daily prize wheel: passed levels fill stages that earn spins, a draw picks a slot, and
 * the server's answer settles the result. Initial or the remote-config event leads to SetUserType,
 * which picks the player's configuration by tag and then restores today's record or starts a fresh
 * day. Draws take queued fixed results first, then a pending paid offer, then weights at each
 * slot's current level. Rewards, slot levels and the used-spin count change only after the server
 * accepts a request. Stage and slot state is built from the loaded rows, so configuration has to
 * be in place before either is read.
 */
#include "liveops/collect/wheel/TurnPlateModel.h"

#include "config/constants/ConstantsEvents.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRWheelreward.h"
#include "config/datatable/rows/DRWheelspin.h"
#include "frame/core/Framework.h"
#include "liveops/collect/CollectEvents.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/UserInfoActivity.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIName.h"

#include <algorithm>
#include <charconv>

namespace Orvik
{
using Communication::RewardRef;
using Communication::WheelRef;
using Communication::WheelSpinRequestBean;

namespace
{
// Cuts at each comma and keeps empty pieces: "a,,b" gives three parts and an empty text gives one
// empty part. The result therefore holds at least one element, which lets GetReward read parts[0]
// without a check.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}
// Accepts a number only when the whole text, less its outer spaces, is one: " 12 " gives 12, while
// "12a", blank text and values beyond 32 bits give nullopt.
std::optional<int32_t> ToInt(const std::string& text)
{
    int32_t value = 0;
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.size();
    while (end > begin && end[-1] == ' ')
        --end;
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer has to be compared as well.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
Communication::RecordArray<RewardRef> Records(const std::vector<RewardRef>& list)
{
    std::vector<std::optional<RewardRef>> out(list.begin(), list.end());
    return out;
}
void NoUserTag()
{
    Platform::Log::Info("No player label was found");
}
} // namespace

int TurnPlateModel::MainUIEnum() const
{
    return static_cast<int>(UIName::TurnPlatePanel);
}

int TurnPlateModel::ActivityId() const
{
    return ActivityHelper::GetActivityOpenIdByType(ActivityEnum::TurnPlate);
}

// Answers nullopt, rather than 0, until set-up has finished, so a caller can tell "not known yet"
// from "no spin used".
std::optional<int> TurnPlateModel::GetProgress(int rowId)
{
    if (!_setUp || rowId != ActivityId()) return std::nullopt;
    return UseTimes;
}

void TurnPlateModel::Initial(const std::vector<Communication::ActivityInfoRef>*)
{
    _setUp = false;
    // The subscription comes before the readiness check, so values that arrive later still run
    // SetUserType. It may run more than once and rebuilds its state each time.
    SubscribeEvent(ConstInitFinishEventArgs::EventId, this, &TurnPlateModel::OnConstInitFinish);
    // The remote values may be final already (an offline login reads them first).
    if (Collect::RemoteValueReady()) SetUserType();
}

void TurnPlateModel::OnConstInitFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    SetUserType();
}

void TurnPlateModel::Clear()
{
    ActivityBase::Clear();
    // Send and the consolation request compare this number with the one they captured. Raising it
    // makes answers still under way drop without granting anything or calling their callback.
    ++_generation;
    ResetLastDayInfo();
    _setUp = false;
}

// ---- configuration

void TurnPlateModel::LoadConfig()
{
    // Rows handed in through _config replace the tables entirely.
    if (_config)
    {
        _loaded = *_config;
        return;
    }
    // Emptied before filling because the rows are appended; a second set-up would otherwise double
    // every slot and fixed result. Without a table store the configuration stays empty, and the
    // limits then read as 0.
    _loaded = {};
    Platform::DataTableComponent* store = Framework::HasDataTable();
    if (store == nullptr) return;
    if (const auto* t = store->GetDataTable<DRWheelspin>())
        for (const DRWheelspin* r : t->GetAllDataRows())
            _loaded.spins.push_back({r->Id(), r->Tag(), r->SpinCount(), r->LevelNums(), r->VideoSpin(), r->LevelLimit(),
                                     r->VideoSpinCount()});
    if (const auto* t = store->GetDataTable<DRWheelreward>())
        for (const DRWheelreward* r : t->GetAllDataRows())
        {
            WheelRewardRow row;
            row.Id = r->Id();
            row.Tag = r->Tag();
            row.Index = r->Index();
            row.Type = r->Type();
            row.Tier[0] = r->Tier1(), row.Tier[1] = r->Tier2(), row.Tier[2] = r->Tier3();
            row.IsDouble[0] = r->IsDouble1(), row.IsDouble[1] = r->IsDouble2(), row.IsDouble[2] = r->IsDouble3();
            row.Weight[0] = r->Weight1(), row.Weight[1] = r->Weight2(), row.Weight[2] = r->Weight3();
            row.AbandonReward = r->AbandonReward().value_or(std::vector<SingleArrayItemInfoRef>{});
            _loaded.rewards.push_back(std::move(row));
        }
    // Parts of the fixed list that aren't whole numbers are skipped; the rest keep their order,
    // which is the order they are dealt in.
    if (const auto* t = store->GetDataTable<DRBasic>())
        for (const DRBasic* r : t->GetAllDataRows())
            if (r->Key() == "wheel_fixed_reward")
                for (const std::string& part : Split(r->Value()))
                    if (const std::optional<int32_t> v = ToInt(part)) _loaded.fixedResults.push_back(*v);
}

// Turns the running totals of LevelNums into the levels each stage needs by itself: "3,8,16"
// becomes 3, 5 and 8. The second value of each pair, the stage's shown flag, starts at 0.
void TurnPlateModel::InitLevelStageMap()
{
    TurnPlatePassLevelStageMap.clear();
    const WheelSpinRow* row = SpinRow();
    if (row == nullptr) return;
    int32_t before = 0;
    for (const std::string& part : Split(row->LevelNums))
    {
        const std::optional<int32_t> total = ToInt(part);
        // A total that doesn't rise would give a stage of zero or negative length, so the stages
        // read before it are kept and the rest of the list is ignored.
        if (!total || *total <= before)
        {
            Platform::Log::Error("Wheelspin {0}: LevelNums \"{1}\" is not a rising list; stages stop at \"{2}\"",
                                 row->Id, row->LevelNums, part);
            break;
        }
        TurnPlatePassLevelStageMap.emplace_back(*total - before, 0);
        before = *total;
    }
}

// Gives each slot of the player's group an entry at level 0. SetUserType restores saved levels
// only for positions that have an entry here, so this has to run first.
void TurnPlateModel::InitPlateLevel()
{
    TurnPlateLevelMap.clear();
    const std::vector<const WheelRewardRow*> group = GetUserReward();
    for (size_t i = 0; i < group.size(); ++i)
        TurnPlateLevelMap[static_cast<int>(i)] = 0;
}

// The first row whose tag equals userType wins. The pointer leads into _loaded and is void after
// the next LoadConfig.
const WheelSpinRow* TurnPlateModel::SpinRow() const
{
    for (const WheelSpinRow& row : _loaded.spins)
        if (row.Tag == userType) return &row;
    return nullptr;
}

int TurnPlateModel::MaxNormalCanUseTimes() const
{
    const WheelSpinRow* r = SpinRow();
    // The comma expression logs the missing row and yields 0, so a player without a matching row
    // has no spins. The getters below follow the same pattern.
    return r ? r->SpinCount : (NoUserTag(), 0);
}
int TurnPlateModel::MaxAvCanUseTimes() const
{
    const WheelSpinRow* r = SpinRow();
    return r ? r->VideoSpinCount : (NoUserTag(), 0);
}
int TurnPlateModel::CanGetTimesByVideo() const
{
    const WheelSpinRow* r = SpinRow();
    return r ? r->VideoSpin : (NoUserTag(), 0);
}
int TurnPlateModel::AvLevelLimit() const
{
    const WheelSpinRow* r = SpinRow();
    return r ? r->LevelLimit : (NoUserTag(), 0);
}
int TurnPlateModel::userTypeId() const
{
    const WheelSpinRow* r = SpinRow();
    return r ? r->Id : (NoUserTag(), 0);
}

// ---- set-up and the day

void TurnPlateModel::SetUserType()
{
    // Read before anything is reset, because ResetLastDayInfo overwrites the stored record with an
    // empty one.
    const std::optional<WheelRef> record = UserInfoActivity::Instance().GetDataById<WheelRef>(ActivityId());
    userType = Collect::RemoteValue("wheel");
    // Order matters from here: the rows are needed to find the player's spin row, which gives the
    // stages and, through its id, the slot group.
    LoadConfig();
    InitLevelStageMap();
    InitPlateLevel();
    CurrentStage = 0;
    const int32_t today = GetTodayByTimestamp();
    const std::optional<std::string> recordDate = Collect::PlayerGet(RecordDateKey);
    // The record holds only a day of the year, a number that comes round again each year, so the
    // full date kept beside it has to match too. With no stored date the day number alone decides.
    const bool sameYear = !recordDate || *recordDate == std::to_string(today);
    if (record && record->Day == Collect::DayOfYear(today) && sameYear)
    {
        PassLevelTimes = std::max(record->LevelNum, 0);
        Today = today;
        Collect::PlayerSet(RecordDateKey, std::to_string(today));
        // Levels are clamped to the three tiers, 0 to 2, and saved positions beyond the current
        // wheel are ignored, so a record made with a larger group can't add slots.
        if (record->PrizeLevel)
            for (size_t i = 0; i < record->PrizeLevel->size() && i < SlotCount; ++i)
                if (TurnPlateLevelMap.count(static_cast<int>(i)))
                    TurnPlateLevelMap[static_cast<int>(i)] = std::clamp((*record->PrizeLevel)[i], 0, 2);
        SpinTotal = std::max(record->SpinTotal, 0);
        UseTimes = std::max(record->SpinNum, 0);
        // Works the current stage out again from PassLevelTimes, which is why CurrentStage was set
        // to 0 above. Stages already filled are marked as shown.
        UpdatePassLevelStage(true);
        LastSliderValueByUI = LastSliderValueByTown = PassLevelTimes;
    }
    else
    {
        // A record of another day, or of the same day of another year, starts a fresh day.
        ResetLastDayInfo();
    }
    SetMinTimeAndMaxTime();
    // Read after the branch above, since a fresh day sets AvTimes to 0. The count has a key of its
    // own for each date and isn't part of the wheel record.
    AvTimes = static_cast<int>(
        Collect::ParseStoredInt(Collect::PlayerGet(VideoKey + std::to_string(today)), VideoKey).value_or(0));
    // Fixed results are remembered per device: one that has its mark was dealt here before and
    // isn't queued again.
    UserFirstThreeReward.clear();
    for (int32_t v : _loaded.fixedResults)
        if (!Collect::DeviceGet(FirstKey + std::to_string(v))) UserFirstThreeReward.push_back(v);
    _setUp = true;
}

int32_t TurnPlateModel::GetTodayByTimestamp() const
{
    return Collect::LocalDateNumber(Collect::NowMs());
}

// Uses the day the state belongs to, not the clock, so a request sent just after midnight but
// before the reset still carries the day its counts were made on.
int32_t TurnPlateModel::WireDay() const
{
    return Collect::DayOfYear(Today != 0 ? Today : GetTodayByTimestamp());
}

void TurnPlateModel::SetMinTimeAndMaxTime()
{
    const int64_t now = Collect::NowMs();
    MinActivityTime = Collect::LocalMidnightMs(now);
    MaxActivityTime = Collect::NextLocalMidnightMs(now);
}

// The day runs from local midnight up to, but not including, the next one. A clock set back before
// the start counts as over too.
bool TurnPlateModel::CheckActivityIsOver() const
{
    const int64_t now = Collect::NowMs();
    return now < MinActivityTime || now >= MaxActivityTime;
}

// Whole seconds left in the day, negative outside it. Time left is rounded down and time outside
// is rounded away from zero: 1500 ms left gives 1, 999 ms left gives 0, and 1 ms past the end
// gives -1 rather than 0.
int32_t TurnPlateModel::NowToEndSecond() const
{
    const int64_t now = Collect::NowMs();
    if (now < MinActivityTime) return static_cast<int32_t>(-((MinActivityTime - now + 999) / 1000));
    const int64_t left = MaxActivityTime - now;
    return static_cast<int32_t>(left >= 0 ? left / 1000 : -((-left + 999) / 1000));
}

// A clock before the day's start also gives a negative count, so both directions lead to a fresh
// day.
void TurnPlateModel::CheckCanBeOpenNext()
{
    if (NowToEndSecond() < 1) ResetLastDayInfo();
}

WheelRef TurnPlateModel::InitWheelData()
{
    WheelRef record;
    // Set before WireDay is called, which would otherwise return the previous day. The record is
    // stored only while an activity is open, but it is returned in either case.
    Today = GetTodayByTimestamp();
    record.Day = WireDay();
    record.PrizeLevel = std::vector<int32_t>(SlotCount, 0);
    if (ActivityId() != 0)
    {
        UserInfoActivity::Instance().SetDataById<WheelRef>(ActivityId(), record);
        Collect::PlayerSet(RecordDateKey, std::to_string(Today));
    }
    return record;
}

// Replaces the whole record with the state in memory, so counters and slot levels have to be
// updated before the call. Slots without an entry are saved as level 0.
void TurnPlateModel::StoreRecord()
{
    const int id = ActivityId();
    if (id == 0) return;
    WheelRef record;
    record.Day = WireDay();
    record.LevelNum = PassLevelTimes;
    record.SpinTotal = SpinTotal;
    record.SpinNum = UseTimes;
    std::vector<int32_t> levels(SlotCount, 0);
    for (const auto& [pos, level] : TurnPlateLevelMap)
        if (pos >= 0 && pos < SlotCount) levels[static_cast<size_t>(pos)] = level;
    record.PrizeLevel = levels;
    UserInfoActivity::Instance().SetDataById<WheelRef>(id, record);
}

// Clears only the state in memory; rebuilding the two maps also drops the shown flags and the slot
// levels. InitWheelData replaces the saved record.
void TurnPlateModel::ResetTimes()
{
    CurrentState = TurnPlateState::None;
    UseTimes = PassLevelTimes = SpinTotal = AvTimes = CurrentStage = 0;
    LastSliderValueByUI = LastSliderValueByTown = 0;
    InitLevelStageMap();
    InitPlateLevel();
}

void TurnPlateModel::ResetLastDayInfo()
{
    Today = GetTodayByTimestamp();
    SetMinTimeAndMaxTime();
    ResetTimes();
    InitWheelData();
}

// ---- level flow

bool TurnPlateModel::GetTurnPlateOpen() const
{
    // With normal spins still unused for the day the wheel counts as open even when none is in
    // hand, because more can be earned. After that only remaining video spins keep it open.
    if (ActivityId() == 0 || !_setUp) return false;
    if (SpinTotal - UseTimes >= 0 && UseTimes < MaxNormalCanUseTimes()) return true;
    return CanGetTimesByVideo() != 0 && AvTimes < MaxAvCanUseTimes();
}

// Tells whether the current stage is full once `level` more levels are passed: 0 asks about now, 1
// about the next pass. No spin is added beyond the daily limit.
bool TurnPlateModel::CheckCanAddTimes(int level) const
{
    if (!GetTurnPlateOpen()) return false;
    if (SpinTotal >= MaxNormalCanUseTimes() || CurrentStage >= static_cast<int>(StageCount())) return false;
    return level + GetCurrentLevelTimeNotLastStage(-1) >= GetCurrentStagePassLevelCount(CurrentStage);
}

// Keeps the count from before this pass for the town slider, then counts the level. The spin check
// needs the raised count, and the stage itself doesn't advance here.
void TurnPlateModel::RefreshPassLevel(int incrSpinNum)
{
    LastSliderValueByTown = PassLevelTimes;
    ++PassLevelTimes;
    if (incrSpinNum == 1 && CheckCanAddTimes(0)) ++SpinTotal;
}

bool TurnPlateModel::CanAutoPopPanel() const
{
    if (StageCount() == 0) return false;
    // Equality, not "at least": it holds at the very pass that fills the stage and no longer once
    // further levels are passed in it.
    return GetCurrentLevelTimeNotLastStage(-1) == GetCurrentStagePassLevelCount(CurrentStage);
}

// ---- stages

int TurnPlateModel::GetCurrentLevelTimeNotLastStage(int count) const
{
    // Progress inside the current stage, where -1 stands for PassLevelTimes. With stages 3, 5 and
    // 8, ten levels at stage 2 give 10 - 3 - 5 = 2. A count below the finished stages gives a
    // negative value, which ProgressCount raises to 0.
    int value = count == -1 ? PassLevelTimes : count;
    for (int i = 0; i < CurrentStage && i < static_cast<int>(StageCount()); ++i)
        value -= TurnPlatePassLevelStageMap[static_cast<size_t>(i)].first;
    return value;
}

// Advances through the stages that the passed levels have filled. From stage 0 with stages 3, 5
// and 8 and nine levels: 9 fills the first, the remaining 6 fill the second, and the remaining 1
// falls short of 8, so stage 2 is current.
void TurnPlateModel::UpdatePassLevelStage(bool shown)
{
    for (size_t i = 0; i < StageCount(); ++i)
    {
        const int progress = GetCurrentLevelTimeNotLastStage(PassLevelTimes);
        if (progress >= TurnPlatePassLevelStageMap[i].first)
        {
            // The last stage is not left when full, which keeps CurrentStage a valid index.
            if (CurrentStage < static_cast<int>(StageCount()) - 1) ++CurrentStage;
            // A flag that is already 1 stays 1, even when the call passes false.
            if (TurnPlatePassLevelStageMap[i].second != 1) TurnPlatePassLevelStageMap[i].second = shown ? 1 : 0;
        }
    }
}

// An index of -1 means the current stage. Out of range gives 0, so callers that divide by the
// result have to test for it first.
int TurnPlateModel::GetCurrentStagePassLevelCount(int index) const
{
    const int i = index == -1 ? CurrentStage : index;
    if (i < 0 || i >= static_cast<int>(StageCount())) return 0;
    return TurnPlatePassLevelStageMap[static_cast<size_t>(i)].first;
}

int TurnPlateModel::GetCurrentStageState(int index) const
{
    const int i = index == -1 ? CurrentStage : index;
    if (i < 0 || i >= static_cast<int>(StageCount())) return 0;
    return TurnPlatePassLevelStageMap[static_cast<size_t>(i)].second;
}

// Sets the shown flag of the stage just filled. Zero progress after stage 0 means the previous
// stage was the one completed; otherwise the current stage is marked once its own count is
// reached, as happens at the last stage, which isn't left.
void TurnPlateModel::RefreshLastSliderValue()
{
    const int progress = GetCurrentLevelTimeNotLastStage(-1);
    if (progress == 0 && CurrentStage != 0 && CurrentStage - 1 < static_cast<int>(StageCount()))
        TurnPlatePassLevelStageMap[static_cast<size_t>(CurrentStage - 1)].second = 1;
    else if (CurrentStage < static_cast<int>(StageCount()) && progress >= GetCurrentStagePassLevelCount(CurrentStage))
        TurnPlatePassLevelStageMap[static_cast<size_t>(CurrentStage)].second = 1;
}

int TurnPlateModel::GetNeedPassLevelToNextStage() const
{
    return std::max(GetCurrentStagePassLevelCount(CurrentStage) - GetCurrentLevelTimeNotLastStage(-1), 0);
}

int TurnPlateModel::ProgressCount(int count) const
{
    return std::max(GetCurrentLevelTimeNotLastStage(count), 0);
}

// Not a plain getter: a full bar returns 1 and also advances the stage, leaving its flag unshown,
// so the next call measures against the new stage. The advance goes by PassLevelTimes, not by
// `count`.
float TurnPlateModel::GetSliderEndValueByTown(int count)
{
    const int need = GetCurrentStagePassLevelCount(CurrentStage);
    if (need <= 0) return 0.0f;
    const float v = static_cast<float>(GetCurrentLevelTimeNotLastStage(count)) / static_cast<float>(need);
    if (v < 1.0f) return v;
    UpdatePassLevelStage(false);
    return 1.0f;
}

// Stages 1 and 2 share one bar, each taking half of it. Two of five levels at stage 1 give 0.4 / 2
// = 0.2; two of eight at stage 2 give 0.5 + 0.125 = 0.625. Stage 0 uses the full bar.
float TurnPlateModel::GetSliderEndValueByUI(int count) const
{
    const int need = GetCurrentStagePassLevelCount(CurrentStage);
    if (need <= 0) return 0.0f;
    const float v = static_cast<float>(std::max(GetCurrentLevelTimeNotLastStage(count), 0)) / static_cast<float>(need);
    if (v == 0.0f) return CurrentStage == 2 ? 0.5f : 0.0f;
    if (v >= 1.0f) return 1.0f;
    if (CurrentStage == 2) return 0.5f + v / 2.0f;
    if (CurrentStage == 1) return v / 2.0f;
    return v;
}

// ---- slots

std::vector<const WheelRewardRow*> TurnPlateModel::GetUserReward() const
{
    // A slot's position is its place in this list, not the row's Index field, so the order of the
    // reward rows fixes what saved levels and drawn positions refer to. The pointers lead into
    // _loaded and are void after the next LoadConfig.
    std::vector<const WheelRewardRow*> group;
    const int id = SpinRow() ? SpinRow()->Id : 0;
    if (id != 0)
        for (const WheelRewardRow& row : _loaded.rewards)
            if (ToInt(row.Tag) == id && group.size() < SlotCount) group.push_back(&row);
    if (group.empty()) Platform::Log::Error("No group for this player type");
    return group;
}

const WheelRewardRow* TurnPlateModel::Slot(int index) const
{
    const std::vector<const WheelRewardRow*> group = GetUserReward();
    return index >= 0 && index < static_cast<int>(group.size()) ? group[static_cast<size_t>(index)] : nullptr;
}

int TurnPlateModel::GetRewardCurrentLevel(int index) const
{
    const auto it = TurnPlateLevelMap.find(index);
    return it == TurnPlateLevelMap.end() ? 0 : std::clamp(it->second, 0, 2);
}

// A level of -1 asks for the slot's current one. A bad slot or level gives one empty part instead
// of an empty list, so callers may read the first part.
std::vector<std::string> TurnPlateModel::GetRewardInfo(int index, int rewardLevel) const
{
    const WheelRewardRow* slot = Slot(index);
    const int level = rewardLevel == -1 ? GetRewardCurrentLevel(index) : rewardLevel;
    if (slot == nullptr || level < 0 || level > 2) return {""};
    return Split(slot->Tier[level]);
}

// Reads a tier text as item, count and optional expiry: "1001,50" is item 1001 with Num 50. A lone
// number is a shop id carried in ItemId, and "-1" leaves the reward empty.
RewardRef TurnPlateModel::GetReward(int index, int level) const
{
    const std::vector<std::string> parts = GetRewardInfo(index, level);
    RewardRef r;
    if (parts.size() == 1)
    {
        if (parts[0] != "-1") r.ItemId = ToInt(parts[0]).value_or(0);
        return r;
    }
    r.ItemId = ToInt(parts[0]).value_or(0);
    r.Num = ToInt(parts[1]).value_or(0);
    if (parts.size() >= 3) r.Expire = ToInt(parts[2]).value_or(0);
    return r;
}

// Type 0 is an ordinary slot and 2 a paid one, as the draw uses them. A missing slot also gives 0.
int TurnPlateModel::GetItemType(int index) const
{
    const WheelRewardRow* slot = Slot(index);
    return slot ? slot->Type : 0;
}

std::vector<SingleArrayItemInfoRef> TurnPlateModel::GetAbandonReward(int index) const
{
    const WheelRewardRow* slot = Slot(index);
    return slot ? slot->AbandonReward : std::vector<SingleArrayItemInfoRef>{};
}

bool TurnPlateModel::GetRewardIsHaveDouble(int index) const
{
    return GetRewardIsHaveDouble(index, GetRewardCurrentLevel(index));
}

bool TurnPlateModel::GetRewardIsHaveDouble(int index, int level) const
{
    const WheelRewardRow* slot = Slot(index);
    return slot && level >= 0 && level <= 2 && slot->IsDouble[level] == 1;
}

// ---- draw

TurnPlateModel::WeightMap TurnPlateModel::GetWeightMap() const
{
    WeightMap map;
    const std::vector<const WheelRewardRow*> group = GetUserReward();
    for (size_t i = 0; i < group.size(); ++i)
        map.emplace_back(static_cast<int>(i),
                         std::max(group[i]->Weight[GetRewardCurrentLevel(static_cast<int>(i))], 0));
    return map;
}

TurnPlateModel::WeightMap TurnPlateModel::GetWeightMapNoContainPay() const
{
    WeightMap map;
    for (const auto& [pos, weight] : GetWeightMap())
        if (GetItemType(pos) == 0) map.emplace_back(pos, weight);
    return map;
}

// Expects r from 1 to the sum of the weights. With weights 10, 0 and 30, r of 1 to 10 picks the
// first and 11 to 40 the third. Starting at 1 is what keeps a leading slot of weight 0 from being
// picked.
int TurnPlateModel::WeightedPick(const WeightMap& map, int r)
{
    int64_t sum = 0;
    for (const auto& [pos, weight] : map)
    {
        sum += std::max(weight, 0);
        if (sum >= r) return pos;
    }
    return 0;
}

int TurnPlateModel::Uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(_random);
}

// Fixed results and the pending offer come before the weights, even when the caller hands in its
// own map.
int TurnPlateModel::CalculateProbability(const WeightMap* map)
{
    const int slots = static_cast<int>(GetUserReward().size());
    while (!UserFirstThreeReward.empty())
    {
        const int first = UserFirstThreeReward.front();
        UserFirstThreeReward.erase(UserFirstThreeReward.begin());
        // Marked as dealt before it is returned or skipped, so a value that isn't a slot can't
        // block the queue at every login.
        Collect::DeviceSet(FirstKey + std::to_string(first), std::string("true"));
        if (first >= 0 && first < slots) return first;
        Platform::Log::Error("wheel fixed result {0} is not a slot of the wheel; skipped", first);
    }
    if (const std::optional<int> pending = PendingOffer()) return *pending;
    const WeightMap own = map ? WeightMap{} : GetWeightMap();
    const WeightMap& use = map ? *map : own;
    // Added up in 64 bits, since several large 32-bit weights could overflow an int; the draw's
    // upper bound is then capped to fit.
    int64_t total = 0;
    for (const auto& [pos, weight] : use)
        total += std::max(weight, 0);
    if (total <= 0) return 0;
    return WeightedPick(use, Uniform(1, static_cast<int>(std::min<int64_t>(total, INT32_MAX))));
}

// Picks two different ordinary slots, or nothing when there are fewer than two.
std::optional<std::pair<int, int>> TurnPlateModel::GetTwoRandomReward()
{
    WeightMap map = GetWeightMapNoContainPay();
    // Companions are ordinary slots: a fixed result that is one is taken, the pending offer never.
    auto next = [this](WeightMap& from) -> std::optional<int>
    {
        while (!UserFirstThreeReward.empty())
        {
            const int first = UserFirstThreeReward.front();
            const auto it = std::find_if(from.begin(), from.end(), [first](const auto& p) { return p.first == first; });
            // A fixed result that isn't a candidate stays at the front of the queue for a later
            // CalculateProbability, and this pick goes by weight.
            if (it == from.end()) break;
            UserFirstThreeReward.erase(UserFirstThreeReward.begin());
            Collect::DeviceSet(FirstKey + std::to_string(first), std::string("true"));
            return first;
        }
        int64_t total = 0;
        for (const auto& [pos, weight] : from)
            total += std::max(weight, 0);
        if (total > 0) return WeightedPick(from, Uniform(1, static_cast<int>(std::min<int64_t>(total, INT32_MAX))));
        if (!from.empty()) return from.front().first; // no weight left: the first candidate
        return std::nullopt;
    };
    const std::optional<int> one = next(map);
    if (!one) return std::nullopt;
    // The first pick leaves the candidates, so neither a fixed result nor the weights can choose
    // it twice.
    map.erase(std::remove_if(map.begin(), map.end(), [&](const auto& p) { return p.first == *one; }), map.end());
    const std::optional<int> two = next(map);
    if (!two)
    {
        Platform::Log::Error("the wheel has fewer than two ordinary slots; a random slot has no companions");
        return std::nullopt;
    }
    return std::pair{*one, *two};
}

// ---- requests

void TurnPlateModel::Send(WheelSpinRequestBean request, std::function<void()> applied, Done done)
{
    // Day and activity are filled in here for requests that go through Send. On success the state
    // change runs first, then the grant, then `done`; on failure only `done(false)` runs. After a
    // logout `done` isn't called at all, so callers can't rely on hearing back.
    request.Day = WireDay();
    request.ActivityId = ActivityId();
    const int generation = _generation;
    Collect::SendWheelSpin(
        request,
        [this, request, applied, done, generation](const Communication::WheelSpinResponseBean&)
        {
            if (generation != _generation) return; // the answer of a logged-out player
            if (applied) applied();
            GrantRewards(request);
            if (done) done(true);
        },
        [done, generation, this](int code)
        {
            if (generation != _generation) return;
            Platform::Log::Warning("wheelSpin failed with code {0}", code);
            if (done) done(false);
        });
}

void TurnPlateModel::GrantRewards(const WheelSpinRequestBean& request)
{
    if (request.ShopId != 0 || !request.Rewards) return; // a paid offer: the purchase delivers
    for (const auto& r : *request.Rewards)
    {
        // Item 0 is what GetReward gives for a "-1" tier: nothing to grant.
        if (!r || r->ItemId == 0) continue;
        const std::optional<int32_t> type = Collect::ItemType(r->ItemId);
        if (!type)
        {
            Platform::Log::Error("wheel reward item {0} has no Item row; skipped", r->ItemId);
            continue;
        }
        // Type 1 is granted by count and type 2 by its expiry, with Num unused. Other types are
        // passed over without a log.
        if (*type == 1)
        {
            if (r->ItemId == 1001)
                Collect::AddTempGold(r->Num);
            else
                Collect::AddItem(r->ItemId, r->Num);
        }
        else if (*type == 2)
            Collect::AddTempBuff(r->ItemId, r->Expire);
    }
}

// Reports a draw. Without `rewards` the slot's own tier is sent, and a lone number there also
// becomes the shop id, which stops GrantRewards from paying it. With `rewards` those are granted
// and the shop id stays unset.
void TurnPlateModel::GetRewardSendToServer(int index, int getType, std::optional<std::vector<RewardRef>> rewards,
                                           const std::vector<int>& indexList, Done done)
{
    WheelSpinRequestBean request;
    request.Type = getType;
    std::vector<RewardRef> list;
    if (rewards)
        list = *rewards;
    else
    {
        const RewardRef r = GetReward(index, -1);
        const std::vector<std::string> parts = GetRewardInfo(index, -1);
        if (parts.size() == 1 && parts[0] != "-1") request.ShopId = r.ItemId;
        list.push_back(r);
    }
    request.Rewards = Records(list);
    std::vector<int32_t> positions{index};
    positions.insert(positions.end(), indexList.begin(), indexList.end());
    std::vector<int32_t> levels;
    for (int32_t pos : positions)
        levels.push_back(GetRewardCurrentLevel(pos) + 1);
    request.PositionId = positions;
    request.PrizeLevel = levels;
    Send(
        request,
        [this, positions, levels, getType]
        {
            // The levels captured at sending are used, capped at the top tier: a slot at 2 sent 3
            // and stays at 2. Only type 0 uses up a spin.
            for (size_t i = 0; i < positions.size(); ++i)
                TurnPlateLevelMap[positions[i]] = std::min(levels[i], 2);
            if (getType == 0) ++UseTimes;
            // Saved once levels and count are final and before the events fire, so listeners that
            // run at once see the finished state.
            StoreRecord();
            if (Platform::EventComponent* events = Framework::HasEvent())
                for (int32_t pos : positions)
                    events->FireNow(this, RefreshTurnPlateEventArgs::Create(pos));
        },
        std::move(done));
}

// Pays the companions' rewards, not that of `index` itself, yet all of these slots rise a level
// once the server accepts.
void TurnPlateModel::GetRewardSendToServer(int index, const std::vector<int>& indexList, int getType, Done done)
{
    std::vector<RewardRef> rewards;
    for (int j : indexList)
        rewards.push_back(GetReward(j, -1));
    GetRewardSendToServer(index, getType, rewards, indexList, std::move(done));
}

// `level` has to be the tier that was won, because the draw's answer has already raised the slot's
// current level. No state change is passed to Send, so neither levels nor spins move.
void TurnPlateModel::GetADRewardSendToServer(int index, int level, Done done)
{
    Platform::Log::Info("wheel doubling: slot {0} at level {1}", index, level);
    WheelSpinRequestBean request;
    request.Type = 1;
    request.Rewards = Records({GetReward(index, level)});
    const std::vector<std::string> parts = GetRewardInfo(index, level);
    if (parts.size() == 1 && parts[0] != "-1") request.ShopId = ToInt(parts[0]).value_or(0);
    request.PositionId = std::vector<int32_t>{index};
    request.PrizeLevel = std::vector<int32_t>{GetRewardCurrentLevel(index)};
    Send(request, {}, std::move(done));
}

// Sends directly instead of through Send, whose GrantRewards would pay item 1001 through
// AddTempGold. Day, activity and the logout check are therefore repeated here.
void TurnPlateModel::GetRewardSendToServer(int num, Done done)
{
    WheelSpinRequestBean request;
    request.Type = 2;
    request.Rewards = Records({RewardRef{1001, num, 0}});
    // The consolation goes to the wallet at once, not through the reward panel.
    const int generation = _generation;
    request.Day = WireDay();
    request.ActivityId = ActivityId();
    Collect::SendWheelSpin(
        request,
        [this, num, done, generation](const Communication::WheelSpinResponseBean&)
        {
            if (generation != _generation) return;
            Collect::AddCoins(num);
            if (done) done(true);
        },
        [this, done, generation](int code)
        {
            if (generation != _generation) return;
            Platform::Log::Warning("wheelSpin consolation failed with code {0}", code);
            if (done) done(false);
        });
}

// Although const, it deletes a stored offer that no longer names a paid slot, for instance after
// the slot group changed; otherwise each draw would run into it again.
std::optional<int> TurnPlateModel::PendingOffer() const
{
    const std::optional<int64_t> v = Collect::ParseStoredInt(Collect::PlayerGet(PayRewardKey), PayRewardKey);
    if (!v) return std::nullopt;
    if (*v < 0 || *v >= static_cast<int64_t>(GetUserReward().size()) || GetItemType(static_cast<int>(*v)) != 2)
    {
        Platform::Log::Error("pending wheel offer {0} is not a paid slot; dropped", *v);
        Collect::PlayerSet(PayRewardKey, std::nullopt);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// Saved with the player, so CalculateProbability keeps returning this slot, also after a restart,
// until ClearPendingOffer is called.
void TurnPlateModel::SetPendingOffer(int index)
{
    Collect::PlayerSet(PayRewardKey, std::to_string(index));
}

void TurnPlateModel::ClearPendingOffer()
{
    Collect::PlayerSet(PayRewardKey, std::nullopt);
}

// Saved under the date in Today, the same key SetUserType reads at the next set-up.
void TurnPlateModel::AddVideoSpin()
{
    ++AvTimes;
    Collect::PlayerSet(VideoKey + std::to_string(Today), std::to_string(AvTimes));
}

// Gives up the rest of the day's video spins by setting the count to its limit, which the open and
// state checks read as used up.
void TurnPlateModel::ForfeitVideoSpins()
{
    AvTimes = MaxAvCanUseTimes();
    Collect::PlayerSet(VideoKey + std::to_string(Today), std::to_string(AvTimes));
}

// The checks run from weakest to strongest and the last match wins. With limits of 3 normal and 2
// video spins and all 3 earned: two used is HasTime, three used with one video spin is Av, and
// three used with both is Finished. The result is also kept in CurrentState.
TurnPlateState TurnPlateModel::GetCurrentState()
{
    TurnPlateState state = TurnPlateState::None;
    if (SpinTotal - UseTimes <= 0) state = TurnPlateState::None;
    if (SpinTotal >= MaxNormalCanUseTimes() && AvTimes < MaxAvCanUseTimes() && CanGetTimesByVideo() == 1)
        state = TurnPlateState::Av;
    if (SpinTotal - UseTimes >= 1) state = TurnPlateState::HasTime;
    if (UseTimes >= MaxNormalCanUseTimes() && AvTimes >= MaxAvCanUseTimes()) state = TurnPlateState::Finished;
    CurrentState = state;
    return state;
}
} // namespace Orvik
