/*
 * Keeps one account's race record and works out from it the state, countdown, place and prize the
 * player sees. Outside services are reached through a table of function slots, where an empty slot
 * falls back to the game's own. Initial loads the saved record and sets the clocks; finished
 * levels and server answers then change the record, and Save writes it back. Requests remember the
 * login generation they were sent in, so an answer that comes after a logout or a new login is
 * dropped. Countdown arithmetic is in seconds, while the cycle helpers take and return
 * milliseconds.
 */
#include "liveops/ranked/sailing/SailingMatchModel.h"

#include "config/constants/ServerValueControl.h"
#include "config/datatable/rows/DRSailingmatch.h"
#include "config/datatable/rows/DRUniversalresource.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIName.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/CommonMainGetAnim.h"

#include <charconv>

namespace Orvik
{
using namespace Communication;

namespace
{
// Null when there is no settings component; callers then skip the write or use their fallback.
PlayerSettingComponent* Settings()
{
    return Framework::HasPlayerSetting();
}
int SettingInt(const std::string& key, int fallback)
{
    PlayerSettingComponent* s = Settings();
    return s ? s->GetInt(key, fallback) : fallback;
}
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}
int64_t PlayerUid()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().Uid : 0;
}
} // namespace

const char* SailingMatchStateName(SailingMatchState state)
{
    switch (state)
    {
    case SailingMatchState::None:
        return "None";
    case SailingMatchState::NoStart:
        return "NoStart";
    case SailingMatchState::Start:
        return "Start";
    case SailingMatchState::End:
        return "End";
    case SailingMatchState::Finish:
        return "Finish";
    case SailingMatchState::Close:
        return "Close";
    }
    return "None";
}

// One table shared by the whole program. Use reads it on each call, so a slot filled or emptied
// here takes effect at the next call.
SailingMatchModel::Seams& SailingMatchModel::CurrentSeams()
{
    static Seams seams;
    return seams;
}

// The game's own services behind the seams; an empty slot (a test's table) takes these.
const SailingMatchModel::Seams& SailingMatchModel::GameSeams()
{
    static const Seams game = []
    {
        Seams g;
        g.serverNowMs = []() -> int64_t
        {
            // 0 stands for an unknown server time, and SynchronizeTime then goes over to the
            // device clock.
            CommunicationComponent* comm = Framework::HasCommunication();
            return comm ? comm->ServerTimeStamp() : 0;
        };
        g.raceSwitch = []() -> std::optional<bool>
        {
            // A missing control instance or a missing config reads as off, which GetCureenState
            // turns into Close.
            if (!ServerValueControl::HasInstance()) return false;
            const AbTestFuncData* config = ServerValueControl::Instance().GetConfig("sailing");
            return config != nullptr && config->ConstantData.GetBoolValue();
        };
        g.networkReachable = []
        {
            const ActivitySeams& a = ActivitySeams::Current();
            return SEAM(a, networkReachable).Or(true);
        };
        g.panelReady = []
        {
            const ActivitySeams& a = ActivitySeams::Current();
            return SEAM(a, panelReady).Or(true, static_cast<int>(UIName::SailingRacePanel));
        };
        g.grant = [](const RewardRef& reward)
        {
            // The reward is booked in the local server's model and again in the client's user and
            // item models. A cell with a non-zero second also adds a buff.
            SingleArrayItemInfoRef cell;
            cell.itemId = reward.ItemId;
            cell.num = reward.Num;
            cell.second = reward.Expire;
            LocalServer::ServerModel::Instance().AddItem(cell, ActivitySeams::Now());
            UserInfoModel& user = UserInfoModel::Instance();
            ItemModel& items = ItemModel::Instance();
            user.AddResById(cell.itemId, cell.num);
            items.AddItemById(cell.itemId, cell.num);
            if (cell.second != 0) items.AddBuff(cell.itemId, cell.second);
            items.GetItemTrack(cell.itemId, 16, 16, cell.num, -1);
            user.GetCoinTrack(cell.itemId, 14, cell.num);
        };
        // Of the animation data this slot passes on just TextSingleCount; the other fields that
        // PlayCollectAnim fills matter to an installed slot.
        g.queueCollectAnim = [](const CommonAnimData& data, std::function<void()> opened)
        { Ranked::QueueSailingRaceAnim(data.TextSingleCount, std::move(opened)); };
        g.queuePanel = [](int uiName, std::function<void()> opened)
        {
            if (UGUIComponent* ui = Framework::HasUGUI())
                ui->OpenQueuePanel(static_cast<UIName>(uiName), UIConfig::UILayer::Panel, std::move(opened), {}, false,
                                   1);
        };
        g.publish = [](int eventId)
        {
            // No model is at hand here, so the event goes out with a null sender. Ids other than
            // the button event are ignored.
            Platform::EventComponent* events = Framework::HasEvent();
            if (events && eventId == RefreshSailingRaceBtnStateEventArgs::EventId)
                events->Fire(nullptr, RefreshSailingRaceBtnStateEventArgs::Create());
        };
        g.track = [](const std::string& action, const std::vector<std::pair<std::string, int>>& props)
        {
            // A standard exception thrown while tracking ends as a warning and does not reach the
            // game code that reported the action.
            try
            {
                AnalyticsProperties properties = {{"g_action", action}};
                for (const auto& [name, value] : props)
                    properties[name] = value;
                Analytics::Track("g_sailingMatch", properties);
            }
            catch (const std::exception& e)
            {
                Platform::Log::Warning("Track {0}", e.what());
            }
        };
        g.universalResource = [](int32_t id) -> std::optional<SailingPrizeResource>
        {
            // A missing component, table or row gives the same empty answer, so the caller has one
            // case to handle.
            Platform::DataTableComponent* store = Framework::HasDataTable();
            const auto* table = store ? store->GetDataTable<DRUniversalresource>() : nullptr;
            const DRUniversalresource* row = table ? table->GetDataRow(id) : nullptr;
            if (row == nullptr) return std::nullopt;
            return SailingPrizeResource{row->Picresource(), row->Spinesource()};
        };
        return g;
    }();
    return game;
}

namespace
{
// The slot of the installed table, or the game's own when the table leaves it empty.
template <class F> const F& Use(F SailingMatchModel::Seams::*slot)
{
    // An empty std::function tests false, so a test can replace one slot and leave the others to
    // the game. The reference points into a static table, not at a copy.
    const F& installed = SailingMatchModel::CurrentSeams().*slot;
    return installed ? installed : SailingMatchModel::GameSeams().*slot;
}
} // namespace

// The record of a player with no race. Reward 1 means nothing is left to claim, so GetCureenState
// answers NoStart while the event is open, and Close when it is not.
WinStreakDataRef SailingMatchModel::NeverJoined()
{
    WinStreakDataRef r;
    r.Level = 1;
    r.Score = 0;
    r.Reward = 1;
    r.Over = 1;
    r.MaxScore = 0;
    return r;
}

int SailingMatchModel::MainUIEnum() const
{
    return static_cast<int>(UIName::SailingRacePanel);
}

bool SailingMatchModel::GetUIReady() const
{
    return Use(&Seams::panelReady)();
}

const ActivityRow* SailingMatchModel::Row() const
{
    return ActivityHelper::FindRow(RaceActivityId);
}

int64_t SailingMatchModel::DeviceSeconds()
{
    return ActivitySeams::Now() / 1000;
}

// Whole seconds, so 5999 ms gives 5. A result of 0 is read by SynchronizeTime as no server time.
int64_t SailingMatchModel::GetServerTime() const
{
    return Use(&Seams::serverNowMs)() / 1000;
}

// A slot that answers nothing counts as off.
bool SailingMatchModel::RaceSwitchOn() const
{
    return Use(&Seams::raceSwitch)().value_or(false);
}

bool SailingMatchModel::Reachable() const
{
    return Use(&Seams::networkReachable)();
}

// ---- level rows

void SailingMatchModel::SetLevelRows(std::vector<SailingLevelRow> rows)
{
    // Replaces the cached rows, so a pointer that GetCurLevelData gave out earlier must not be
    // used after this.
    _sailingmatch = std::move(rows);
}

const std::vector<SailingLevelRow>& SailingMatchModel::LevelRows()
{
    // Built on first use and then kept. A loaded table without rows is cached as an empty list,
    // while a missing table is not cached.
    if (!_sailingmatch)
    {
        static const std::vector<SailingLevelRow> none;
        Platform::DataTableComponent* store = Framework::HasDataTable();
        const auto* table = store ? store->GetDataTable<DRSailingmatch>() : nullptr;
        if (!table) return none; // read again once the table is loaded
        std::vector<SailingLevelRow> rows;
        for (const DRSailingmatch* r : table->GetAllDataRows())
            rows.push_back({r->Id(), r->Period(), r->People(), r->Level(), r->Icon_name(), r->Skin_name(),
                            r->Picresource(), r->Rewards().value_or(std::vector<SingleArrayItemInfoRef>{}),
                            r->Reward_type(), r->Description_language(), r->Title_language(), r->Match_tip_language(),
                            r->Match_title_language()});
        _sailingmatch = std::move(rows);
    }
    return *_sailingmatch;
}

std::optional<SailingPrizeResource> SailingMatchModel::GetUniversalresource(int32_t id)
{
    return Use(&Seams::universalResource)(id);
}

// ---- clocks

int64_t SailingMatchModel::DrCountDown()
{
    // -1 marks a value not found yet. A missing row or a time of 0 or less is not cached, so a
    // table that loads late is still picked up.
    if (_drCountdown != -1) return _drCountdown;
    const ActivityRow* row = Row();
    if (row == nullptr || row->Activity_time <= 0) return -1; // looked up again next time
    _drCountdown = row->Activity_time;
    return _drCountdown;
}

// The answer follows GetCycle, and through it the record's Reward and the stored race start.
// Changing either of them before this call can change the result.
int64_t SailingMatchModel::GetServerUtcTime()
{
    const ActivityRow* row = Row();
    if (row == nullptr || !row->Usable) return 0;
    return ActivityTime::CycleStartMs(*row, GetCycle()) / 1000;
}

int64_t SailingMatchModel::SailingMatchServerTime()
{
    // -1 means not read from the settings yet; Initial and Clear put it back so that the text is
    // read anew.
    if (_serverTime != -1) return _serverTime;
    std::string text = "0";
    if (PlayerSettingComponent* s = Settings()) text = s->GetString(ServerTimeKey, "0");
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: for "12x" from_chars reports success with 12, and just the end
    // pointer shows that text was left over. A stored -1 takes the recompute path below too.
    if (ec != std::errc() || end != text.data() + text.size())
    {
        Platform::Log::Error("SailingMatchServerTime \"{0}\" is not a number; the race start is recomputed", text);
        value = -1;
    }
    _serverTime = value;
    if (value == -1)
    {
        _serverTime = 0; // GetServerUtcTime asks for the race cycle, which reads this value
        SetSailingMatchServerTime(GetServerUtcTime());
    }
    return _serverTime;
}

// The value that was set is stored, so a restart reads the same race start.
void SailingMatchModel::SetSailingMatchServerTime(int64_t seconds)
{
    _serverTime = seconds;
    if (PlayerSettingComponent* s = Settings()) s->SetString(ServerTimeKey, std::to_string(seconds));
}

// Fixes how many seconds the race has left at this moment and notes the device time, from which
// GetCurrentTime counts down. With an active time of 86400, a start at 1000000 and a server time
// of 1003600, 82800 seconds are left.
void SailingMatchModel::SynchronizeTime()
{
    const int64_t server = GetServerTime();
    if (server == 0) return SynchronizeTimeFail();
    _countdown = DrCountDown() + SailingMatchServerTime() - server;
    _localLastRequestTime = DeviceSeconds();
}

// The same sum with the device clock in place of the server's, for use when a request fails or the
// server time is unknown. It also renews the cached cycle, which SynchronizeTime leaves alone.
void SailingMatchModel::SynchronizeTimeFail()
{
    const int64_t device = DeviceSeconds();
    _countdown = DrCountDown() + SailingMatchServerTime() - device;
    _localLastRequestTime = device;
    _currentCycle = GetCycle();
}

int64_t SailingMatchModel::GetCurrentTime()
{
    // The server is not asked here: the device clock gives the time since the last
    // synchronization. With 82800 seconds left then and 600 passed, the answer is 82200.
    const int64_t device = DeviceSeconds();
    const int64_t elapsed = device - _localLastRequestTime;
    // At exactly the end the answer is 0; one second later it is -1, which GetShowText shows as
    // finished.
    if (_countdown < elapsed) return -1;
    if (device < _localLastRequestTime) return -1; // the clock was set back
    return _countdown - elapsed;
}

// ---- cycle and state

int SailingMatchModel::GetCycle()
{
    // A race whose reward is still open stays in the cycle of its stored start, even when the
    // activity has moved on. With no such race, or with a start of 0, the activity's current cycle
    // counts. A start of 1000 seconds is looked up as 1000001 ms.
    const int64_t start = SailingMatchServerTime();
    // The start of a joined race's cycle counts to that cycle (one millisecond in), so the
    // race cycle and its start agree across restarts.
    if (_curWinStreakDataRef.Reward == 0 && start != 0)
        return ActivityHelper::GetCycleByTimeId(start * 1000 + 1, RaceActivityId);
    return ActivityHelper::GetCycleById(RaceActivityId);
}

int SailingMatchModel::Cycle()
{
    // 0 means not worked out yet. The cached number lasts until WinStreakBegin succeeds,
    // SynchronizeTimeFail runs or Clear resets it.
    if (_currentCycle == 0) _currentCycle = GetCycle();
    return _currentCycle;
}

int SailingMatchModel::GetActiivityCycle()
{
    // This cycle comes from the user's activity entry and not from the clock, so it can differ
    // from GetCycle; GetCurLevelData relies on that difference.
    const ActivityInfoRef* entry = UserInfoActivity::Instance().GetActivityInfoRefById(RaceActivityId);
    return entry ? entry->Cycle : 0;
}

SailingLineup::Rows SailingMatchModel::GetCurData() const
{
    // Returns copies, so changing them does not touch the record. Null entries are left out, and a
    // missing line-up gives an empty list.
    SailingLineup::Rows rows;
    const auto& data = _curWinStreakDataRef.Data;
    if (data && data->Data)
        for (const auto& r : *data->Data)
            if (r) rows.push_back(*r);
    return rows;
}

// The order of the checks decides the answer. The reasons for Close come first, but a closed event
// alone does not hide a race whose reward is still open. Finish must be tested before End, because
// both have Over at 1. Asking for the state is not free of effects: GetCurLevelData may reset the
// level, and Cycle may fill its cache.
SailingMatchState SailingMatchModel::GetCureenState()
{
    if (!RaceSwitchOn()) return SailingMatchState::Close;
    // The device clock stands before the last synchronization, so the countdown means nothing
    // until the next one.
    if (DeviceSeconds() < _localLastRequestTime) return SailingMatchState::Close;
    const WinStreakDataRef& r = _curWinStreakDataRef;
    if (!GetActivityOpen() && r.Reward == 1) return SailingMatchState::Close;
    // Without its Activity row or a row for the race level the race cannot run.
    if (Row() == nullptr || GetCurLevelData() == nullptr) return SailingMatchState::Close;
    const int cycle = Cycle();
    const bool lineup = r.Data && r.Data->Data && !r.Data->Data->empty();
    // Over alone gives End; Finish also needs the time to be up and the saved cycle to be no older
    // than the current one.
    if (SettingInt(CycleKey, 0) >= cycle && GetCurrentTime() <= 0 && lineup && r.Over == 1 && r.Reward == 0)
        return SailingMatchState::Finish;
    if (r.Reward == 1) return SailingMatchState::NoStart;
    if (!lineup) return SailingMatchState::NoStart;
    if (r.Over == 1) return SailingMatchState::End;
    if (r.Over == 0) return SailingMatchState::Start;
    // Reached when Over is neither 0 nor 1.
    return SailingMatchState::None;
}

const SailingLevelRow* SailingMatchModel::GetCurLevelData()
{
    // With no race to claim and the two cycles apart, the climb through the levels starts over at
    // 1. This changes the record in memory without saving it. The returned pointer leads into the
    // cached rows.
    if (_curWinStreakDataRef.Reward == 1 && GetCycle() != GetActiivityCycle()) _curWinStreakDataRef.Level = 1;
    for (const SailingLevelRow& row : LevelRows())
        if (row.Period == _curWinStreakDataRef.Level) return &row;
    return nullptr;
}

int SailingMatchModel::RefreshRank()
{
    const SailingLineup::Rows rows = GetCurData();
    // Without a line-up the answer is 1 and _rank keeps its old value. With one, 0 means that the
    // player has no row in it.
    if (!_curWinStreakDataRef.Data) return 1;
    _rank = SailingLineup::RankOf(rows, PlayerUid());
    return _rank;
}

std::pair<std::string, SailingMatchState> SailingMatchModel::GetShowText()
{
    const SailingMatchState state = GetCureenState();
    int64_t t = -1;
    // Before joining, the text counts down with GetTableUtcToNextDay; in the other states it
    // counts the race's own time. A closed event leaves t at -1 and so reads as finished.
    if (GetActivityOpen()) t = state == SailingMatchState::NoStart ? GetTableUtcToNextDay() : GetCurrentTime();
    // A race that is over and belongs to an older cycle than the current one also reads as
    // finished, even if t is still positive.
    const bool finished = t < 0 || state == SailingMatchState::Finish ||
                          (SettingInt(CycleKey, 0) < Cycle() && state == SailingMatchState::End);
    std::string text = finished ? Localized("General.Event.Finish") : UIUtils::CountdownRule(t);
    // A countdown longer than the whole active time means the clocks disagree.
    const SailingMatchState shown =
        state == SailingMatchState::NoStart || t <= DrCountDown() ? state : SailingMatchState::Close;
    return {std::move(text), shown};
}

// ---- saved state

void SailingMatchModel::Save()
{
    // The record is written to the activity's user data and to the local server's data. The two
    // writes belong together, or the copies would drift apart.
    SetUserData<WinStreakDataRef>(_curWinStreakDataRef);
    LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
    LocalServer::ServerActivity::SetDataById(server, RaceActivityId, _curWinStreakDataRef);
    server.Save(false);
}

void SailingMatchModel::RemoveSnapshot()
{
    // Removes the stored text alone; callers clear _beforeRankDataRef themselves.
    if (PlayerSettingComponent* s = Settings())
    {
        s->RemoveSetting(BeforeRankDataKey);
        s->Save();
    }
}

void SailingMatchModel::SetBeforeStreakData()
{
    // Cleared before the check, so a record without a line-up leaves no rows of an earlier race in
    // memory.
    _beforeRankDataRef.clear();
    if (!_curWinStreakDataRef.Data) return;
    // Memory and settings get the same rows, so Initial can bring back the boats' earlier places
    // after a restart.
    _beforeRankDataRef = SailingLineup::Snapshot(GetCurData());
    if (PlayerSettingComponent* s = Settings())
    {
        s->SetString(BeforeRankDataKey, SailingLineup::Write(_beforeRankDataRef));
        s->Save();
    }
}

void SailingMatchModel::Initial(const std::vector<ActivityInfoRef>*)
{
    ActivityBase::Initial(nullptr);
    // Answers to requests of the earlier login now fail their generation check. They return before
    // lowering _inFlight, which is why the count is set to 0 here and not left for them to bring
    // down.
    ++_loginGeneration;
    _inFlight = 0;
    _serverTime = -1;
    SynchronizeTime();
    std::optional<WinStreakDataRef> saved = GetUserData<WinStreakDataRef>();
    if (saved)
        _curWinStreakDataRef = std::move(*saved);
    else
    {
        // Saved at once, so the next login finds a record.
        _curWinStreakDataRef = NeverJoined();
        Save();
    }
    // Must follow the loading of the record: GetServerUtcTime goes through GetCycle, which depends
    // on Reward. The start may change here, so the countdown is synchronized again.
    SetSailingMatchServerTime(GetServerUtcTime());
    SynchronizeTime();
    int c = GetCycle();
    const ActivityInfoRef* entry = UserInfoActivity::Instance().GetActivityInfoRefById(RaceActivityId);
    // A race not yet rewarded keeps the cycle of its activity entry; GetCureenState and
    // GetShowText compare this saved number with the current cycle.
    if (entry != nullptr && _curWinStreakDataRef.Reward != 1) c = entry->Cycle;
    if (PlayerSettingComponent* s = Settings()) s->SetInt(CycleKey, c);
    RefreshRank();
    _beforeRankDataRef.clear();
    const SailingMatchState state = GetCureenState();
    PlayerSettingComponent* s = Settings();
    // An earlier line-up has a use just while a race is joined and not finished. In other states
    // the stored text is left unread.
    if ((state == SailingMatchState::Start || state == SailingMatchState::End) && s && s->HasSetting(BeforeRankDataKey))
    {
        std::optional<SailingLineup::Rows> before = SailingLineup::Read(s->GetString(BeforeRankDataKey));
        // A different number of racers means the text does not fit this race, so
        // _beforeRankDataRef stays empty.
        const size_t racers = GetCurData().size();
        if (before && before->size() != racers)
            Platform::Log::Error(
                "SailingMatchBeforeRankData holds {0} racers, the race {1}; the boats start from the line",
                before->size(), racers);
        else if (before)
            _beforeRankDataRef = std::move(*before);
    }
}

// Logout: the next account starts from nothing of this one's race.
void SailingMatchModel::Clear()
{
    // The cached level rows and active time are kept, since they do not belong to the account.
    ActivityBase::Clear();
    ++_loginGeneration;
    _inFlight = 0;
    _curWinStreakDataRef = NeverJoined();
    _beforeRankDataRef.clear();
    _lastCollect = 0;
    _rank = -1;
    _serverTime = -1;
    _currentCycle = 0;
    _countdown = 0;
    _localLastRequestTime = 0;
}

// ---- levels

void SailingMatchModel::EndLevelAddData(RecordArray<ActivityDataRef>& activityDataRefs, int gameState)
{
    // Levels played outside a running race change neither the streak nor the report.
    if (GetCureenState() != SailingMatchState::Start) return;
    const bool won = gameState == 0;
    WinStreakDataRef& r = _curWinStreakDataRef;
    _lastCollect = won ? 1 : 0;
    // A streak, not a total: a win takes 4 to 5, a loss takes it to 0.
    r.Score = won ? r.Score + 1 : 0;
    const int64_t uid = PlayerUid();
    // The player's own lane has to follow the record, because RankOf and LeaderIndex read the
    // rows. The new UpdateTime also counts when LeaderIndex breaks a tie.
    if (r.Data && r.Data->Data)
        for (auto& row : *r.Data->Data)
            if (row && row->PlayerId == uid)
            {
                row->UpdateTime = ActivitySeams::Now();
                row->Score = r.Score;
                break;
            }
    // Runs after the row is updated, since the place is worked out from the rows.
    RefreshRank();
    Save();
    // The caller may pass an empty optional; it is created here so that the race's entry can be
    // added.
    if (!activityDataRefs) activityDataRefs.emplace();
    activityDataRefs->push_back(ActivityDataRef{RaceActivityId, GetCycle(), std::vector<int32_t>{r.Score}});
}

std::optional<int> SailingMatchModel::GetProgress(int rowId)
{
    // An empty answer means the id is not this race, which differs from a streak of 0.
    if (rowId != RaceActivityId) return std::nullopt;
    return _curWinStreakDataRef.Score;
}

void SailingMatchModel::PlayCollectAnim()
{
    // After a loss there is nothing to show.
    if (_lastCollect == 0) return;
    CommonAnimData data;
    data.ImgPath = "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level1.png";
    data.LocalScale = 0.5f;
    data.IconSingleCount = 1;
    data.IconDoubleCount = 2;
    data.TextSingleCount = _lastCollect;
    data.TextDoubleCount = 2 * _lastCollect;
    data.IsDouble = false;
    const int generation = _loginGeneration;
    auto opened = [this, generation]
    {
        // Cleared when the animation opens and not when it is queued, so one that never opens can
        // be asked for again. The generation check protects a win of the next account.
        if (generation == _loginGeneration) _lastCollect = 0;
    };
    Use (&Seams::queueCollectAnim)(data, opened);
}

std::string SailingMatchModel::CycleOpenKey(int cycle)
{
    return "SailingMatchCycleOpen_" + std::to_string(cycle);
}

void SailingMatchModel::CheckSailingMatchCycleOpen()
{
    if (ActivityHelper::GetActivityOpenIdByType(ActivityEnum::SailingMatch) == 0) return;
    if (GetCureenState() != SailingMatchState::NoStart) return;
    // The key carries the cycle number, so the panel can show again in the next cycle.
    const std::string key = CycleOpenKey(GetActiivityCycle());
    PlayerSettingComponent* s = Settings();
    if (s == nullptr || s->HasSetting(key)) return;
    const int generation = _loginGeneration;
    auto opened = [generation, key, this]
    {
        // The mark is written when the panel opens. If it does not open, or the login has changed,
        // the cycle stays unmarked and the panel can be queued again.
        if (generation != _loginGeneration) return;
        if (PlayerSettingComponent* settings = Settings())
        {
            settings->SetInt(key, 1);
            settings->Save();
        }
    };
    Use (&Seams::queuePanel)(static_cast<int>(UIName::SailingRacePreparePanel), opened);
}

// ---- client refresh

bool SailingMatchModel::IsNeedClientRefresh()
{
    // The state is taken before the clocks are synchronized, so the answer rests on the old
    // countdown. The clocks are renewed in the states that need no refresh too, except Close.
    const SailingMatchState s = GetCureenState();
    if (s != SailingMatchState::Close) SynchronizeTime();
    return s == SailingMatchState::Start;
}

void SailingMatchModel::ClientRefresh(int rank, int data)
{
    if (rank == -1) return; // the offline answer
    SynchronizeTime();
    _rank = rank;
    // Here data is the new Over value: 1 moves a running race to End, or to Finish if its time is
    // up. Nothing is saved in this method.
    _curWinStreakDataRef.Over = data;
}

// ---- requests

void SailingMatchModel::WinStreakBegin(std::function<void(bool)> callback)
{
    // Joining is refused while another request is out, since its answer could overwrite the new
    // record.
    if (!Reachable() || _inFlight != 0)
    {
        SynchronizeTimeFail();
        if (callback) callback(false);
        return;
    }
    WinStreakBeginRequestBean request;
    request.Id = RaceActivityId;
    request.Cycle = GetCycle();
    request.Lvl = _curWinStreakDataRef.Level;
    const int generation = _loginGeneration;
    // Shared by a failed request and by an answer without a record. It lowers _inFlight itself, so
    // the success path must not do so before handing over to it.
    auto failed = [this, generation, callback](int)
    {
        if (generation != _loginGeneration) return;
        --_inFlight;
        Platform::Log::Info("WinStreakBegin Failed");
        SynchronizeTimeFail();
        if (callback) callback(false);
    };
    ++_inFlight;
    ProtocolFacade::WinStreakBegin(
        request,
        [this, generation, callback, failed](const WinStreakBeginResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            if (!response.Data)
            {
                Platform::Log::Error("winStreakBegin answered without a race record");
                return failed(0);
            }
            --_inFlight;
            // The cycle and the start are worked out while the old record is in place. With a
            // Reward of 0 already set, GetCycle would go by the start of the previous race.
            _currentCycle = GetCycle();
            SetSailingMatchServerTime(GetServerUtcTime());
            SynchronizeTime();
            RemoveSnapshot();
            if (PlayerSettingComponent* s = Settings()) s->SetInt(CycleKey, _currentCycle);
            _curWinStreakDataRef = *response.Data;
            if (const SailingLevelRow* row = GetCurLevelData())
                if (static_cast<int>(GetCurData().size()) != row->People)
                    Platform::Log::Error("winStreakBegin: a line-up of {0} racers for a race of {1}",
                                         GetCurData().size(), row->People);
            _rank = 1;
            // A new race has no earlier places to sail from.
            _beforeRankDataRef.clear();
            Save();
            UserInfoActivity::Instance().updateActivityInfo<WinStreakDataRef>(RaceActivityId, _currentCycle,
                                                                              _curWinStreakDataRef);
            LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
            LocalServer::ServerActivity::setActById(server, RaceActivityId, _currentCycle, _curWinStreakDataRef);
            server.Save(false);
            Platform::Log::Info("WinStreakBegin Success");
            Publish(RefreshSailingRaceBtnStateEventArgs::EventId); // a late answer still reaches the button
            if (callback) callback(true);
        },
        failed);
}

void SailingMatchModel::WinStreakUsersGet(std::function<void(bool)> callback)
{
    if (!Reachable())
    {
        // Being offline is reported as a failure, but the countdown and the place are still
        // renewed from what is held locally.
        if (callback) callback(false);
        SynchronizeTimeFail();
        RefreshRank();
        return;
    }
    WinStreakUsersGetRequestBean request;
    request.ActivityId = RaceActivityId;
    const SailingLevelRow* row = GetCurLevelData();
    request.MaxScore = row ? row->Level : 0;
    request.Score = _curWinStreakDataRef.Score;
    const int generation = _loginGeneration;
    auto failed = [this, generation, callback](int)
    {
        if (generation != _loginGeneration) return;
        --_inFlight;
        Platform::Log::Info("WinStreakUsersGet Failed");
        if (callback) callback(false);
        SynchronizeTimeFail();
    };
    ++_inFlight;
    ProtocolFacade::WinStreakUsersGet(
        request,
        [this, generation, callback, failed](const WinStreakUsersGetResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            if (!response.Data)
            {
                Platform::Log::Error("winStreakUsersGet answered without a race record");
                return failed(0);
            }
            --_inFlight;
            Platform::Log::Info("WinStreakUsersGet Success");
            // The answer replaces the whole record, so the place is worked out anew before it is
            // saved.
            _curWinStreakDataRef = *response.Data;
            RefreshRank();
            Save();
            if (callback) callback(true);
            SynchronizeTime();
        },
        failed);
}

void SailingMatchModel::WinStreakEnd(std::function<void(bool)> callback)
{
    if (!Reachable())
    {
        if (callback) callback(false);
        SynchronizeTimeFail();
        return;
    }
    WinStreakEndRequestBean request;
    request.Id = RaceActivityId;
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::WinStreakEnd(
        request,
        [this, generation, callback](const WinStreakEndResponseBean&)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            // Called before the record is reset, so the callback can still read the line-up and
            // streak of the race that ended.
            if (callback) callback(true);
            _curWinStreakDataRef.Data.reset();
            _rank = 1;
            // Ends the race without a prize: nothing can be claimed after this, and the state
            // leaves Start and End. Level is not touched, so the next race stays on it unless
            // GetCurLevelData resets it.
            _curWinStreakDataRef.Reward = 1;
            _curWinStreakDataRef.Score = 0;
            Save();
            RemoveSnapshot();
            _beforeRankDataRef.clear();
            Publish(RefreshSailingRaceBtnStateEventArgs::EventId);
            SynchronizeTime();
            Platform::Log::Info("WinStreakEnd Success");
        },
        [this, generation, callback](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            if (callback) callback(false);
            SynchronizeTimeFail();
            Platform::Log::Info("WinStreakEnd Failed");
        });
}

void SailingMatchModel::WinStreakReward(std::function<void(bool)> callback)
{
    if (!Reachable())
    {
        if (callback) callback(false);
        SynchronizeTimeFail();
        return;
    }
    const SailingLevelRow* row = GetCurLevelData();
    // A race pays once: nothing to claim after the prize was taken, nor while a claim is out.
    if (_curWinStreakDataRef.Reward != 0 || row == nullptr || _inFlight != 0)
    {
        Platform::Log::Error("WinStreakReward: no prize to claim (reward {0}, level {1})", _curWinStreakDataRef.Reward,
                             _curWinStreakDataRef.Level);
        if (callback) callback(false);
        return;
    }
    // Copied, because the answer comes later and row points into rows that SetLevelRows can
    // replace. The copy also makes the cells granted the same as those sent in the request.
    const std::vector<SingleArrayItemInfoRef> prize = row->Rewards;
    WinStreakRewardRequestBean request;
    request.Id = RaceActivityId;
    request.Rewards.emplace();
    for (const SingleArrayItemInfoRef& cell : prize)
        request.Rewards->push_back(RewardRef{cell.itemId, cell.num, cell.second});
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::WinStreakReward(
        request,
        [this, generation, callback, prize](const WinStreakRewardResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            if (callback) callback(true);
            _curWinStreakDataRef.Reward = 1;
            for (const SingleArrayItemInfoRef& cell : prize)
                Grant(cell);
            _beforeRankDataRef.clear();
            RemoveSnapshot();
            if (response.Lvl < 1)
                Platform::Log::Error("winStreakReward named race level {0}; level 1 follows", response.Lvl);
            // The answer picks the next race level, and anything below 1 becomes 1. A level
            // without a row would make GetCureenState answer Close.
            _curWinStreakDataRef.Level = response.Lvl < 1 ? 1 : response.Lvl;
            _curWinStreakDataRef.Data.reset();
            SynchronizeTime();
            Save();
            Platform::Log::Info("WinStreakReward Success");
            Publish(RefreshSailingRaceBtnStateEventArgs::EventId);
        },
        [this, generation, callback](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            Platform::Log::Info("WinStreakReward Failed");
            if (callback) callback(false);
            SynchronizeTimeFail();
        });
}

void SailingMatchModel::Grant(const SingleArrayItemInfoRef& cell)
{
    Use (&Seams::grant)(RewardRef{cell.itemId, cell.num, cell.second});
}

void SailingMatchModel::Publish(int eventId)
{
    // The installed slot goes first. Otherwise the event is fired here and not through the game's
    // slot, so that it carries this model as its sender.
    if (SEAM(CurrentSeams(), publish).Ready()) return CurrentSeams().publish(eventId);
    Platform::EventComponent* events = Framework::HasEvent();
    if (events && eventId == RefreshSailingRaceBtnStateEventArgs::EventId)
        events->Fire(this, RefreshSailingRaceBtnStateEventArgs::Create());
}

void SailingMatchModel::Track(const std::string& action, const std::vector<std::pair<std::string, int>>& props)
{
    Use (&Seams::track)(action, props);
}
} // namespace Orvik
