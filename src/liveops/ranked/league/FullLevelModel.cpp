/*
 * Holds the player's league record and works out from it, the round table and a countdown which
 * state the league is in. Login loads the tables, takes the server's record or the stored one, and
 * then sets the start time and synchronises the countdown, in that order because each step uses
 * the one before. The state is derived afresh on each CurrentState call, so time passing is enough
 * to change it. AllRankInfo is a copy of the record's rows for ranking and must be rebuilt after
 * the record changes. EndTime is in milliseconds, while the clocks, StartTime and the countdown
 * are in seconds.
 */
#include "liveops/ranked/league/FullLevelModel.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/league/LeagueRecordJson.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/SettingComponent.h"

#include <algorithm>
#include <charconv>

namespace Orvik::FullLevel
{
// The level session's and the login's event ids, read in LeagueEvents.cpp.
int GameOverEventId();
bool GameOverPassed(const Platform::EventArgsBase& e);
int LoginEventId();
std::optional<Communication::IslandLeagueDataRef> LoginLeagueRecord(const Platform::EventArgsBase& e);

namespace
{
using Communication::IslandLeagueDataRef;
using Communication::RankUserDataRef;
using LevelType = FullLevelModel::LevelType;

PlayerSettingComponent* Settings()
{
    return Framework::HasPlayerSetting();
}

// The whole text must be one number: empty text, "12a" or a value too large for 64 bits gives
// nothing, while "-1" is read as -1.
std::optional<int64_t> ParseInt(const std::string& text)
{
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}
} // namespace

// One set for the whole program, through which the clocks, the player's level, the tables and the
// panels are reached.
FullLevelModel::Seams& FullLevelModel::CurrentSeams()
{
    static Seams seams;
    return seams;
}

// ---- lifecycle

void FullLevelModel::Initial()
{
    // Reset before subscribing, so that no event's result is wiped by it.
    InitVar();
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(LoginEventId(), this, &FullLevelModel::OnLogin);
        events->Subscribe(GameOverEventId(), this, &FullLevelModel::OnGameOver);
    }
}

void FullLevelModel::Clear()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Unsubscribe(LoginEventId(), this, &FullLevelModel::OnLogin);
        events->Unsubscribe(GameOverEventId(), this, &FullLevelModel::OnGameOver);
    }
    RankRewardsMap.clear();
    AllRankInfo.clear();
    Id = -1;
    // The next account reads its own record; an answer still on its way belongs to nobody.
    _islandLeagueData.reset();
    // Makes the next IslandLeagueData call read the settings again.
    m_Loaded = false;
    m_Claiming = false;
    ++m_Generation;
}

// The -1 in _serverTime and _localOpenTime means not read yet and sends their getters to the
// settings. SetTopLevel writes through, so the stored top level becomes 0 as well.
void FullLevelModel::InitVar()
{
    SetTopLevel(0);
    CountDown = 0;
    LocalLastRequestTime = 0;
    Id = -1;
    _activityCountDown = -1;
    _serverTime = -1;
    CacheTime = -1;
    _localOpenTime = -1;
    RankRewardsMap.clear();
    AllRankInfo.clear();
    CupDifferentTimes.clear();
    IslandLeaguesConfig.clear();
    _CurrentState = LevelType::None;
}

void FullLevelModel::OnGameOver(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (GameOverPassed(e)) EndLevel(0);
}

void FullLevelModel::OnLogin(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // A local copy: OnLoginGetRankInfo may fill it with the stored record when the event brought
    // none that can be used.
    std::optional<IslandLeagueDataRef> record = LoginLeagueRecord(e);
    OnLoginGetRankInfo(record);
}

// ---- outside facts

int64_t FullLevelModel::DeviceNow() const
{
    return SEAM(CurrentSeams(), deviceUtcSeconds).Or(0);
}

// 0 means the server's time is not known; callers then use the device clock or leave the server
// check out.
int64_t FullLevelModel::ServerNow() const
{
    return SEAM(CurrentSeams(), serverSeconds).Or(0);
}

bool FullLevelModel::Reachable() const
{
    return SEAM(CurrentSeams(), networkReachable).Or(false);
}

// The key being there is what counts, not its value. It lies in the general settings, not in the
// player settings that hold the league record.
bool FullLevelModel::IntroSeen() const
{
    Platform::SettingComponent* store = Framework::HasSetting();
    return store && store->HasSetting(_IslandLeagueStart);
}

static int PlayerTopLevel()
{
    return SEAM(FullLevelModel::CurrentSeams(), playerTopLevel).Or(0);
}

static int ConfigsCount()
{
    return SEAM(FullLevelModel::CurrentSeams(), configsCount).Or(0);
}

// ---- record and levels

const IslandLeagueDataRef* FullLevelModel::IslandLeagueData()
{
    // Read once, on first use. The flag is set before the read, so an unreadable record is not
    // tried again: the result stays null until SetIslandLeagueData or Clear.
    if (!m_Loaded)
    {
        m_Loaded = true;
        PlayerSettingComponent* settings = Settings();
        if (settings && settings->HasSetting(_IslandLeagueDataKey))
        {
            std::string why;
            _islandLeagueData = LeagueRecordFromJson(settings->GetObject(_IslandLeagueDataKey), why);
            if (!_islandLeagueData)
                Platform::Log::Warning("IslandLeagueData unreadable ({0}); no league record is used", why);
        }
        else
        {
            // Nothing stored yet: a blank record with Id -1, meaning no round, and the player as
            // its one row. It is not written to the settings here.
            IslandLeagueDataRef record;
            record.Id = -1;
            RankUserDataRef own;
            own.Name = SEAM(CurrentSeams(), nickName).OrElse([&] { return std::string(); });
            own.PlayerId = Ranked::OwnPlayerId();
            record.Ranks = std::vector<std::optional<RankUserDataRef>>{own};
            _islandLeagueData = std::move(record);
        }
    }
    return _islandLeagueData ? &*_islandLeagueData : nullptr;
}

// Id, EndTime and AllRankInfo repeat parts of the record, so a new record must come in through
// here to keep them in step.
void FullLevelModel::SetIslandLeagueData(const IslandLeagueDataRef& record)
{
    m_Loaded = true;
    _islandLeagueData = record;
    Id = record.Id;
    EndTime = record.EndTime;
    RebuildRankInfo();
    StoreRecord();
}

// Copies the rows in the record's order and leaves out empty ones. An earlier sort by GetRank is
// lost.
void FullLevelModel::RebuildRankInfo()
{
    AllRankInfo.clear();
    if (!_islandLeagueData || !_islandLeagueData->Ranks) return;
    for (const std::optional<RankUserDataRef>& r : *_islandLeagueData->Ranks)
        if (r) AllRankInfo.push_back(*r);
}

void FullLevelModel::StoreRecord()
{
    PlayerSettingComponent* settings = Settings();
    if (!settings || !_islandLeagueData) return;
    settings->SetObject(_IslandLeagueDataKey, LeagueRecordToJson(*_islandLeagueData));
    settings->Save(); // written through the atomic file write; a claim must survive a restart
}

void FullLevelModel::Save()
{
    StoreRecord();
}

// The level to play next, one above the record's, with league levels numbered from LevelConst up.
// The offset is added just to a Level still below LevelConst, so it isn't added twice: with
// LevelConst above 3, Level 3 gives LevelConst + 4. With no record the stored setting answers.
int32_t FullLevelModel::TopLevel()
{
    const IslandLeagueDataRef* d = m_Loaded ? (_islandLeagueData ? &*_islandLeagueData : nullptr) : IslandLeagueData();
    if (d)
    {
        _topLevel = d->Level < LevelConst ? d->Level + LevelConst + 1 : d->Level + 1;
        return _topLevel;
    }
    PlayerSettingComponent* settings = Settings();
    return settings ? settings->GetInt(_localTopLevel, LevelConst) : LevelConst;
}

// While a record is held, the next TopLevel call works the field out from the record again; the
// stored setting matters when there is none.
void FullLevelModel::SetTopLevel(int32_t value)
{
    _topLevel = value;
    if (PlayerSettingComponent* settings = Settings()) settings->SetInt(_localTopLevel, value);
}

// Returns the cups before doubling, while LastCollectNum keeps the doubled count: a difficulty
// worth 3 returns 3 and leaves 6. A difficulty missing from the table counts 1.
int FullLevelModel::GetCurrentLevelTimes(int difficulty, bool isDouble)
{
    const auto found = CupDifferentTimes.find(difficulty);
    const int cups = found == CupDifferentTimes.end() ? 1 : found->second;
    LastCollectNum = isDouble ? cups << 1 : cups;
    IsDouble = isDouble;
    return cups;
}

int FullLevelModel::GetLevelShowUI()
{
    // OpenStartLevelState is tested as well, so a level begun in the league keeps its league
    // number if the round's state moves on meanwhile. Level 3 in the record shows as 4 when
    // LevelConst is above 3.
    if (OpenStartLevelState == LevelType::Gaming || CurrentState() == LevelType::Gaming) return TopLevel() - LevelConst;
    return PlayerTopLevel();
}

int FullLevelModel::GetLevelByTrack()
{
    if (!_islandLeagueData) return 0; // does not load one
    if (OpenStartLevelState == LevelType::Gaming || CurrentState() == LevelType::Gaming) return TopLevel();
    return PlayerTopLevel();
}

bool FullLevelModel::CheckCanOpenActivity()
{
    return GetCanOpenActivity().first && CurrentState() == LevelType::Open && PlayerTopLevel() >= ConfigsCount();
}

// Below the configured number of levels the answer is false whatever the league does; from there
// on it is true when no league can be opened.
bool FullLevelModel::CheckIsNeedUpdate()
{
    if (PlayerTopLevel() < ConfigsCount()) return false;
    return !CheckCanOpenActivity();
}

void FullLevelModel::CheckOpenWhichPanel()
{
    // Called to bring _CurrentState up to date before the panel opens; the result itself isn't
    // needed.
    CurrentState();
    SEAM(CurrentSeams(), openStartLevelPanel)();
}

// A round includes its Start and excludes its End: from 100 to 200, second 199 is in and 200 is
// out. With no round running the id is -1.
std::pair<bool, int> FullLevelModel::GetCanOpenActivity()
{
    const int64_t server = ServerNow();
    const int64_t now = server != 0 ? server : DeviceNow();
    for (const auto& [id, round] : IslandLeaguesConfig)
        if (round.Start <= now && now < round.End) return {true, id};
    return {false, -1};
}

FullLevelModel::LevelType FullLevelModel::CurrentState()
{
    _CurrentState = GetCurrentState();
    return _CurrentState;
}

// Rules out None first, then derives the state from the record's Id, State and time left. State 0
// is a league still to be settled, State 1 one that is over for the player.
FullLevelModel::LevelType FullLevelModel::GetCurrentState()
{
    const IslandLeagueDataRef* d = IslandLeagueData();
    if (!d) return LevelType::None;
    if (PlayerTopLevel() <= ConfigsCount() && d->Id == -1 && d->State == 0) return LevelType::None;
    LevelType s = LevelType::None;
    const auto [open, roundId] = GetCanOpenActivity();
    // With no round running, just a record that has a round and State 0 goes on, so its reward can
    // still be reached after the round has closed.
    if (!open && (Id == -1 || d->State != 0)) return LevelType::None;
    const bool seen = IntroSeen();
    if (Id == -1)
    {
        if (d->State == 0 && !seen) s = LevelType::Open;
    }
    else
    {
        // The tests run in order and a later match replaces an earlier one. With State 0 and
        // EndTime set, 50 seconds left give Gaming and -1 gives Reward; State 1 with -1 gives
        // Finish.
        const int64_t left = GetCurrentTime();
        if (d->EndTime <= 0) s = LevelType::Open;
        if (d->State == 0 && d->EndTime >= 1 && left >= 1) s = LevelType::Gaming;
        if (left <= 0 && d->State == 0) s = LevelType::Reward;
        if (left <= 0 && d->State == 1) s = LevelType::Finish;
        // A settled record of the round that is still running is Finish even with time left, so
        // the same round doesn't open again.
        if (Id == roundId && d->State == 1) return LevelType::Finish;
    }
    const int64_t server = ServerNow();
    // The server's clock overrules the countdown: with EndTime 200000, server second 200 turns
    // Gaming into Reward even if the countdown has time left.
    if (s == LevelType::Gaming && server != 0 && server >= EndTime / 1000) return LevelType::Reward;
    if (s == LevelType::None && seen) s = LevelType::Open;
    return s;
}

// ---- countdown

void FullLevelModel::SetStartTimeData()
{
    // The start comes from the round with id 1; without such a row StartTime keeps its value.
    const auto first = IslandLeaguesConfig.find(1);
    if (first != IslandLeaguesConfig.end()) StartTime = first->second.Start;
}

// The round's length in seconds: EndTime 900000 and StartTime 300 give 600. With no EndTime the
// last value is returned, which is -1 after InitVar.
int64_t FullLevelModel::ActivityCountDown()
{
    if (EndTime <= 0) return _activityCountDown;
    _activityCountDown = EndTime / 1000 - StartTime;
    return _activityCountDown;
}

void FullLevelModel::SynchronizeTime()
{
    const int64_t server = ServerNow();
    if (server == 0) return SynchronizeTimeFail();
    // Length plus start minus now is the time left: 600 + 300 - 400 gives 500. The device time is
    // noted beside it, so GetCurrentTime compares the device clock with itself and an offset from
    // the server doesn't matter.
    CountDown = ActivityCountDown() + FullLevelServerTime() - server;
    LocalLastRequestTime = DeviceNow();
}

// The same sum on the device clock, from the locally stored opening time, or from the server's
// start when that is 0.
void FullLevelModel::SynchronizeTimeFail()
{
    const int64_t local = FullLevelLocalTime();
    CountDown = ActivityCountDown() + (local != 0 ? local : FullLevelServerTime()) - DeviceNow();
    LocalLastRequestTime = DeviceNow();
}

// The seconds left, or -1 once they are used up. CountDown 500 noted at device second 1000 gives
// 400 at 1100, 0 at 1500 and -1 at 1501.
int64_t FullLevelModel::GetCurrentTime()
{
    // A device clock set back before the synchronisation holds the countdown where it was
    // rather than growing it.
    const int64_t elapsed = std::max<int64_t>(0, DeviceNow() - LocalLastRequestTime);
    if (CountDown < elapsed) return -1;
    CacheTime = CountDown - elapsed;
    return CacheTime;
}

// Holds the round's start as login sets it, not the present time. When nothing readable is stored
// and a record is held, StartTime is taken and stored.
int64_t FullLevelModel::FullLevelServerTime()
{
    if (_serverTime == -1)
    {
        PlayerSettingComponent* settings = Settings();
        const std::string text = settings ? settings->GetString(_IslandLeagueServerTime, "-1") : "-1";
        _serverTime = ParseInt(text).value_or(-1);
        if (_serverTime == -1 && _islandLeagueData) SetFullLevelServerTime(StartTime);
    }
    return _serverTime;
}

void FullLevelModel::SetFullLevelServerTime(int64_t v)
{
    _serverTime = v;
    if (PlayerSettingComponent* settings = Settings()) settings->SetString(_IslandLeagueServerTime, std::to_string(v));
}

int64_t FullLevelModel::FullLevelLocalTime()
{
    if (_localOpenTime == -1)
    {
        PlayerSettingComponent* settings = Settings();
        const std::string text = settings ? settings->GetString(_localTimeKey, "0") : "0";
        return ParseInt(text).value_or(0);
    }
    return _localOpenTime;
}

void FullLevelModel::SetFullLevelLocalTime(int64_t v)
{
    // The first value of 1 or more stays until InitVar puts the field back to -1.
    if (_localOpenTime >= 1) return;
    _localOpenTime = v;
    if (PlayerSettingComponent* settings = Settings()) settings->SetString(_localTimeKey, std::to_string(v));
}

// Also true in Reward: the time is up, whether or not the record is settled.
bool FullLevelModel::IsFinish()
{
    const IslandLeagueDataRef* d = IslandLeagueData();
    return GetCurrentTime() == -1 || (d && d->State == 1);
}

bool FullLevelModel::CheckFullLevelStart()
{
    return CheckCanOpenActivity() && !IntroSeen();
}

// Saved at once so the intro doesn't play again after a restart. From here on CheckFullLevelStart
// is false and AlreadyPlayStartAnim true.
void FullLevelModel::MarkIntroSeen()
{
    Platform::SettingComponent* store = Framework::HasSetting();
    if (store == nullptr) return;
    store->SetBool(_IslandLeagueStart, true);
    store->Save();
}

bool FullLevelModel::AlreadyPlayStartAnim()
{
    const LevelType s = CurrentState();
    // A league already past Open counts as introduced even with no mark stored, as when login
    // brings in a record in mid-round.
    if (s != LevelType::None && s != LevelType::Open) return true;
    return IntroSeen();
}

// Empty once the time is over, by the server's clock first and then by the countdown, or once the
// league is finished.
std::optional<int64_t> FullLevelModel::ShowSeconds()
{
    const int64_t server = ServerNow();
    if (server != 0 && server >= EndTime / 1000) return std::nullopt;
    const int64_t t = GetCurrentTime();
    if (t >= 0 && CurrentState() != LevelType::Finish) return t;
    return std::nullopt;
}

// ---- ranking

int FullLevelModel::GetRank()
{
    // -1 with no rows. Sorting is done in place, so GetRankInfo follows the board's order after
    // this call. If the player has no row, the last known Rank is returned.
    if (AllRankInfo.empty()) return -1;
    const int64_t own = Ranked::OwnPlayerId();
    // Ties among other players keep their order; the player after them.
    Ranked::SortBoard(
        AllRankInfo, [](const RankUserDataRef& r) { return r.Score; },
        [own](const RankUserDataRef& r) { return r.PlayerId == own; });
    if (const std::optional<int> r =
            Ranked::RankOf(AllRankInfo, [own](const RankUserDataRef& x) { return x.PlayerId == own; }))
        Rank = *r;
    return Rank;
}

int FullLevelModel::GetCupNum()
{
    const int64_t own = Ranked::OwnPlayerId();
    for (const RankUserDataRef& r : AllRankInfo)
        if (r.PlayerId == own) return r.Score;
    return 0;
}

// The index counts from 0. The pointer leads into AllRankInfo, so it must not be kept across
// RebuildRankInfo or GetRank, which refill or reorder the rows.
const RankUserDataRef* FullLevelModel::GetRankInfo(int index) const
{
    if (AllRankInfo.empty()) Platform::Log::Info("No ranking data for {0}", index);
    if (index < 0 || index >= static_cast<int>(AllRankInfo.size())) return nullptr;
    return &AllRankInfo[static_cast<size_t>(index)];
}

std::optional<std::vector<LeagueReward>> FullLevelModel::GetRewardInfo(int rank) const
{
    const auto found = RankRewardsMap.find(rank);
    if (found == RankRewardsMap.end()) return std::nullopt;
    return found->second;
}

// ---- login, level end, on-device server

void FullLevelModel::InitConfig()
{
    // Without tables the maps end up empty: no round can then be found running, and each
    // difficulty counts 1 cup.
    LeagueTables tables = SEAM(CurrentSeams(), tables).Or(LeagueTables{});
    RankRewardsMap.clear();
    for (auto& [rank, rewards] : tables.rankRewards)
        RankRewardsMap.emplace(rank, std::move(rewards));
    IslandLeaguesConfig.clear();
    for (const LeagueRound& round : tables.rounds)
        IslandLeaguesConfig.emplace(round.Id, round);
    CupDifferentTimes = std::move(tables.cupsByDifficulty);
}

void FullLevelModel::GetCupDifferentTimes()
{
    // The cups come with the tables (InitConfig).
}

// The tables and Id must be in place before CurrentState is asked, since it reads both. A login
// record with rows wins over the stored one; otherwise the stored one is used and also handed back
// through eventRecord, unless the state is None.
void FullLevelModel::OnLoginGetRankInfo(std::optional<IslandLeagueDataRef>& eventRecord)
{
    InitConfig();
    GetCupDifferentTimes();
    const IslandLeagueDataRef* stored = IslandLeagueData();
    Id = stored ? stored->Id : -1;
    IslandLeagueDataRef record;
    if (eventRecord && eventRecord->Ranks)
        record = *eventRecord;
    else
    {
        if (eventRecord) Platform::Log::Error("the login's league record has no rows; the stored one is used");
        if (CurrentState() == LevelType::None || !stored) return;
        record = *stored; // the player's own: the store is per player
        eventRecord = record;
    }
    // The order matters: the record brings EndTime, the table brings StartTime, and
    // SynchronizeTime needs both along with the stored start.
    SetIslandLeagueData(record);
    SetStartTimeData();
    SetFullLevelServerTime(StartTime);
    SynchronizeTime();
}

void FullLevelModel::EndLevel(int state)
{
    if (state != 0 || Id == -1) return;
    const LevelType s = CurrentState();
    // Reward is let through too, because the time can run out while a level is being played.
    if (s != LevelType::Gaming && s != LevelType::Reward) return;
    SetTopLevel(TopLevel() + 1);
    SEAM(CurrentSeams(), queueRankingPanel)();
}

void FullLevelModel::OnLocalServerWin(int32_t addNum)
{
    if (OpenStartLevelState == LevelType::Gaming && _islandLeagueData)
    {
        // The count comes from the level's own request: no more than the best level pays.
        int most = 1;
        // Twice the best level's cups is the cap, for a doubled win: a table of 1, 2 and 5 turns
        // 50 into 10, and -3 becomes 0. With an empty table the cap is 2.
        for (const auto& [difficulty, cups] : CupDifferentTimes)
            most = std::max(most, cups);
        addNum = std::clamp<int32_t>(addNum, 0, most << 1);
        const int64_t own = Ranked::OwnPlayerId();
        if (_islandLeagueData->Ranks)
            for (std::optional<RankUserDataRef>& r : *_islandLeagueData->Ranks)
                if (r && r->PlayerId == own)
                {
                    r->Score += addNum;
                    break;
                }
        _islandLeagueData->Level += 1;
        // The score was raised in the record, so the ranking's copy has to be made again.
        RebuildRankInfo();
    }
    Save();
}

// Empty for a level that wasn't started in a running league, so the caller can tell it from a
// league level.
std::optional<int32_t> FullLevelModel::LeagueLevelForServer()
{
    if (OpenStartLevelState != LevelType::Gaming) return std::nullopt;
    return TopLevel();
}

void FullLevelModel::Track(const std::string& action, int open, int ranking, int cup, int close)
{
    SEAM(CurrentSeams(), track)(action, open, ranking, cup, close);
}
} // namespace Orvik::FullLevel
