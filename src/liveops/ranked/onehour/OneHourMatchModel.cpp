/*
 * Runs the one-hour match on the client, from joining through counting collected balls to claiming
 * the reward. A begin answer stores the record, the begin times and the cycle; each sync turns
 * these into a countdown, and the current phase is derived on demand from the cycle, the countdown
 * and the reward state. Level ends send the collected count, and a claim is paid only after the
 * server confirms the rank. Progress is kept in the player settings, so it survives a restart.
 * Outside services are reached through a replaceable table, and a login generation number discards
 * answers that belong to an earlier login.
 */
#include "liveops/ranked/onehour/OneHourMatchModel.h"

#include "config/ErrorCodeDesc.h"
#include "config/constants/ServerValueControl.h"
#include "config/datatable/rows/DRBasic.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityInfoCodec.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "match/session/SessionEvents.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIName.h"
#include "ui/widgets/CommonMainGetAnim.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Orvik
{
using namespace Communication;

namespace
{
// Returns null while there is no settings component; the callers then use their fallbacks and skip
// the write.
PlayerSettingComponent* Settings()
{
    return Framework::HasPlayerSetting();
}
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}
int64_t PlayerUid()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().Uid : 0;
}
// The whole text must be one number: an empty text, "12a" and " 5" all give none, as does a value
// too large for 64 bits.
std::optional<int64_t> ParseLong(const std::string& text)
{
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
// Rounds down for times before 1970 too. Second -1 gives (-1 - 86399) / 86400 = -1, while plain
// division would give 0 and put it on the same day as second 0.
int64_t DayOf(int64_t seconds)
{
    return seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
}
} // namespace

const char* OnHourMatchTypeName(OnHourMatchType type)
{
    switch (type)
    {
    case OnHourMatchType::None:
        return "None";
    case OnHourMatchType::Open:
        return "Open";
    case OnHourMatchType::Gaming:
        return "Gaming";
    case OnHourMatchType::Reward:
        return "Reward";
    case OnHourMatchType::Finish:
        return "Finish";
    case OnHourMatchType::Close:
        return "Close";
    }
    return "None";
}

OneHourMatchModel::Seams& OneHourMatchModel::CurrentSeams()
{
    static Seams seams;
    return seams;
}

// The game's own services behind the seams; an empty slot (a test's table) takes these.
const OneHourMatchModel::Seams& OneHourMatchModel::GameSeams()
{
    static const Seams game = []
    {
        // The table is built once, but each function looks its service up when called, so the
        // table may be built before the services exist and follows them as they come and go.
        Seams g;
        g.serverNowMs = []() -> int64_t
        {
            CommunicationComponent* comm = Framework::HasCommunication();
            return comm ? comm->ServerTimeStamp() : 0;
        };
        g.matchSwitch = []() -> std::optional<bool>
        {
            // A missing control and a missing config entry both count as switched off.
            if (!ServerValueControl::HasInstance()) return false;
            const AbTestFuncData* config = ServerValueControl::Instance().GetConfig("oneHour");
            return config != nullptr && config->ConstantData.GetBoolValue();
        };
        g.networkReachable = []
        {
            const ActivitySeams& a = ActivitySeams::Current();
            return SEAM(a, networkReachable).Or(true);
        };
        g.basicRows = []
        {
            std::vector<std::pair<std::string, std::string>> rows;
            if (Platform::DataTableComponent* store = Framework::HasDataTable())
                if (const auto* table = store->GetDataTable<DRBasic>())
                    for (const DRBasic* r : table->GetAllDataRows())
                        rows.emplace_back(r->Key(), r->Value());
            return rows;
        };
        g.levelDifficulty = []() -> std::optional<int>
        {
            if (LevelDetailPtr config = LevelConfigModel::CurrentGameConfig()) return config->difficulty;
            return std::nullopt;
        };
        g.grant = [](const std::vector<SingleArrayItemInfoRef>& cells)
        {
            if (!UserInfoModel::HasInstance()) return;
            UserInfoModel::Instance().AddResByItemInfoRef(cells);
            // The resources were added above; this loop only reports them. Items 2000 to 2999 are
            // reported by their seconds, 1001 as coins, and the others by their number.
            for (const SingleArrayItemInfoRef& c : cells)
            {
                if (c.itemId >= 2000 && c.itemId <= 2999)
                    ItemModel::Instance().GetItemTrack(c.itemId, 15, 15, c.second, 0);
                else if (c.itemId == 1001)
                    UserInfoModel::Instance().GetCoinTrack(c.itemId, 13, c.num);
                else
                    ItemModel::Instance().GetItemTrack(c.itemId, 15, 15, c.num, 0);
            }
        };
        g.queuePanel = [](int uiName, std::function<void()> opened)
        {
            UGUIComponent* ui = Framework::HasUGUI();
            if (ui == nullptr) return;
            std::any data;
            if (uiName == static_cast<int>(UIName::OneHourMatchPanel))
                data = ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
            ui->OpenQueuePanel(static_cast<UIName>(uiName), UIConfig::UILayer::Panel, std::move(opened), data, false,
                               1);
        };
        g.queueCollectAnim = [](const CommonAnimData& data)
        { Ranked::QueueOneHourMatchAnim(data.TextSingleCount, data.IsDouble); };
        g.showTip = [](const std::string& key)
        {
            if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
        };
        g.closeRankingPanel = []
        {
            if (UGUIComponent* ui = Framework::HasUGUI()) ui->Close(UIName::OneHourMatchPanel);
        };
        g.track = [](const std::string& act, const std::vector<std::pair<std::string, int>>& props)
        {
            // A failure while tracking is logged and goes no further, so it cannot interrupt the
            // match step that reported it.
            try
            {
                AnalyticsProperties properties = {{"g_action", act}};
                for (const auto& [name, value] : props)
                    properties[name] = value;
                Analytics::Track("g_onehourMatch", properties);
            }
            catch (const std::exception& e)
            {
                Platform::Log::Warning("Track {0}", e.what());
            }
        };
        return g;
    }();
    return game;
}

namespace
{
// The slot of the installed table, or the game's own when the table leaves it empty.
template <class F> const F& Use(F OneHourMatchModel::Seams::*slot)
{
    const F& installed = OneHourMatchModel::CurrentSeams().*slot;
    // Both tables are static, so the returned reference outlives this call. The choice is made
    // slot by slot, which lets an installed table replace a single service.
    return installed ? installed : OneHourMatchModel::GameSeams().*slot;
}
} // namespace

int OneHourMatchModel::MainUIEnum() const
{
    return static_cast<int>(UIName::OneHourMatchPanel);
}

int OneHourMatchModel::SettingInt(const char* key, int fallback) const
{
    PlayerSettingComponent* s = Settings();
    return s ? s->GetInt(key, fallback) : fallback;
}

// Saves at once, because these flags guard things that must happen once per cycle, such as the
// payment, and have to survive a sudden exit.
void OneHourMatchModel::SetSettingInt(const char* key, int value)
{
    if (PlayerSettingComponent* s = Settings())
    {
        s->SetInt(key, value);
        s->Save();
    }
}

bool OneHourMatchModel::SwitchOn() const
{
    return Use(&Seams::matchSwitch)().value_or(false);
}

bool OneHourMatchModel::Reachable() const
{
    return Use(&Seams::networkReachable)();
}

void OneHourMatchModel::ShowTip(const std::string& key)
{
    Use (&Seams::showTip)(key);
}

int OneHourMatchModel::OpenRowId() const
{
    return ActivityHelper::GetActivityOpenIdByType(ActivityEnum::OneHourMatch);
}

// ---- tables

std::optional<std::string> OneHourMatchModel::BasicValue(const std::string& key)
{
    for (const auto& [k, v] : Use (&Seams::basicRows)())
        if (k == key) return v;
    return std::nullopt;
}

// The match length in seconds. -1 in the cache means not read yet; only a value that parses is
// kept, so a table that loads late is still picked up by a later call.
int64_t OneHourMatchModel::DrCountDown()
{
    if (_drCountdown != -1) return _drCountdown;
    const std::optional<std::string> text = BasicValue("onehourmatch_active");
    if (!text || text->empty()) return -1; // looked up again next time
    const std::optional<int64_t> value = ParseLong(*text);
    if (!value)
    {
        Platform::Log::Error("onehourmatch_active \"{0}\" is not a number; the match has no length", *text);
        return -1;
    }
    _drCountdown = *value;
    return _drCountdown;
}

// An empty text doubles as the mark for not read yet, so a missing row is looked up on each call
// until it has a value.
const std::string& OneHourMatchModel::DrReward()
{
    if (_reward.empty()) _reward = BasicValue("onehourmatch_reward_one").value_or("");
    return _reward;
}

std::string OneHourMatchModel::GetDRCountDown()
{
    return BasicValue("onehourmatch_active").value_or("");
}
std::string OneHourMatchModel::GetFirstReward()
{
    return DrReward();
}
std::string OneHourMatchModel::GetOneHourMatchActiveLife()
{
    return BasicValue("onehourmatch_active_life").value_or("");
}

// Entries are parted by bars and their fields by commas: item id, number and optional seconds.
// "1001,50|2004,1,300" gives two cells, {1001, 50, 0} and {2004, 1, 300}. A bad entry is logged
// and left out while the others still count.
std::vector<SingleArrayItemInfoRef> OneHourMatchModel::ParseRewards(const std::string& text)
{
    std::vector<SingleArrayItemInfoRef> cells;
    size_t begin = 0;
    // The comparison includes the end so that the last entry, which has no bar after it, is read.
    // With no bar left, bar is the text's size and begin moves one past it, which ends the loop.
    while (begin <= text.size())
    {
        const size_t bar = std::min(text.find('|', begin), text.size());
        const std::string entry = text.substr(begin, bar - begin);
        begin = bar + 1;
        if (entry.empty()) continue;
        std::vector<int64_t> parts;
        size_t from = 0;
        bool ok = true;
        while (from <= entry.size())
        {
            const size_t comma = std::min(entry.find(',', from), entry.size());
            const std::optional<int64_t> v = ParseLong(entry.substr(from, comma - from));
            // A bad field does not stop the scan; the 0 stored for it is never used, since ok
            // rejects the entry below. A trailing comma yields an empty last field and so rejects
            // its entry as well.
            if (!v || *v < INT32_MIN || *v > INT32_MAX) ok = false;
            parts.push_back(v.value_or(0));
            from = comma + 1;
        }
        if (!ok || parts.size() < 2 || parts.size() > 3)
        {
            Platform::Log::Error("one-hour reward entry \"{0}\" does not read; it is skipped", entry);
            continue;
        }
        SingleArrayItemInfoRef cell;
        cell.itemId = static_cast<int32_t>(parts[0]);
        cell.num = static_cast<int32_t>(parts[1]);
        cell.second = parts.size() > 2 ? static_cast<int32_t>(parts[2]) : 0;
        cells.push_back(cell);
    }
    return cells;
}

// ---- record and anchors

ActivityOneHourMatchRef OneHourMatchModel::DefaultRecord() const
{
    // Holds a single row, the player's own, so that the ranking and the own score have a row to
    // find before the server has sent a record.
    ActivityOneHourMatchRef r;
    OneHourDataRef self;
    if (UserInfoModel::HasInstance()) self.Name = UserInfoModel::Instance().NickName;
    self.Uid = PlayerUid();
    r.Data.emplace();
    r.Data->push_back(self);
    return r;
}

// Loaded on first use and then kept in memory. A stored text that does not decode is treated like
// a missing one, and the default made here is not written to the settings until
// SetOneHourMatchData is called.
ActivityOneHourMatchRef& OneHourMatchModel::OneHourMatchData()
{
    if (!_oneHourMatchData)
    {
        PlayerSettingComponent* s = Settings();
        std::optional<ActivityOneHourMatchRef> stored;
        if (s && s->HasSetting(DataKey))
            stored = ActivityInfoCodec::DecodeData<ActivityOneHourMatchRef>(MatchActivityId, s->GetString(DataKey));
        _oneHourMatchData = stored ? std::move(*stored) : DefaultRecord();
    }
    return *_oneHourMatchData;
}

// Replaces the record in memory and in the settings together. References and row pointers taken
// from the previous record must not be used after this call.
void OneHourMatchModel::SetOneHourMatchData(ActivityOneHourMatchRef record)
{
    _oneHourMatchData = std::move(record);
    if (PlayerSettingComponent* s = Settings())
    {
        s->SetString(DataKey, ActivityInfoCodec::EncodeData(*_oneHourMatchData));
        s->Save();
    }
}

// The second at which the match began, by the server's clock. -1 in the cache means not read yet;
// 0 means no match has begun, and it is also the result for a missing or unreadable setting.
int64_t OneHourMatchModel::OneHourMatchServerTime()
{
    if (_serverTime != -1) return _serverTime;
    PlayerSettingComponent* s = Settings();
    const std::string text = s ? s->GetString(ServerTimeKey, "0") : "0";
    _serverTime = ParseLong(text).value_or(0);
    if (_serverTime == -1 && _oneHourMatchData)
    {
        // The cache gets a real value before the setter runs. The begin time then comes from the
        // record that is already in memory.
        _serverTime = 0;
        SetOneHourMatchServerTime(GetServerUtcTime());
    }
    return _serverTime;
}

void OneHourMatchModel::SetOneHourMatchServerTime(int64_t seconds)
{
    _serverTime = seconds;
    // Unlike SetSettingInt, the two time setters do not call Save. In Initial and
    // MatchBeginRequest the cycle is written right after them, and that write saves.
    if (PlayerSettingComponent* s = Settings()) s->SetString(ServerTimeKey, std::to_string(seconds));
}

// The same moment by the device's clock, kept so that the countdown can go on offline without
// mixing two clocks.
int64_t OneHourMatchModel::OneHourMatchLocalTime()
{
    if (_localOpenTime != -1) return _localOpenTime;
    PlayerSettingComponent* s = Settings();
    _localOpenTime = ParseLong(s ? s->GetString(LocalTimeKey, "0") : "0").value_or(0);
    return _localOpenTime;
}

void OneHourMatchModel::SetOneHourMatchLocalTime(int64_t seconds)
{
    _localOpenTime = seconds;
    if (PlayerSettingComponent* s = Settings()) s->SetString(LocalTimeKey, std::to_string(seconds));
}

// Cached once it is not 0, so a window that opens later is still noticed. SynchronizeTimeFail and
// MatchBeginRequest recompute it; the other paths keep the cycle they started with.
int OneHourMatchModel::Cycle()
{
    if (_currentCycle == 0) _currentCycle = GetCycle();
    return _currentCycle;
}

// The record holds milliseconds; the anchors and the countdown are in seconds.
int64_t OneHourMatchModel::GetServerUtcTime()
{
    return OneHourMatchData().BeginTime / 1000;
}

// 0 means the server's time is unknown, and SynchronizeTime falls back to the device clock on it.
int64_t OneHourMatchModel::GetServerTime() const
{
    return Use(&Seams::serverNowMs)() / 1000;
}

int64_t OneHourMatchModel::LocalNow()
{
    return ActivitySeams::Now() / 1000;
}

// Gives 0 when no row of this activity is open, which GetCurrentState reports as Close.
int OneHourMatchModel::GetCycle()
{
    const int id = OpenRowId();
    if (id == 0) return 0;
    // A begun and unclaimed match keeps the cycle it began in.
    if (OneHourMatchData().RewardState == 0 && OneHourMatchServerTime() != 0)
        return ActivityHelper::GetCycleByTimeId(OneHourMatchServerTime() * 1000, id);
    return ActivityHelper::GetCycleById(id);
}

// Sets the countdown to length + begin - server time: with a length of 3600, a begin of 1000 and a
// server time of 1600, 3000 seconds are left. If the same stamp 1600 is seen again 60 device
// seconds later it counts as 1660, leaving 2940. The remembered pair is not changed in that case,
// so later syncs still measure from when the stamp was first seen.
void OneHourMatchModel::SynchronizeTime()
{
    int64_t server = GetServerTime();
    if (server == 0) return SynchronizeTimeFail();
    const int64_t now = LocalNow();
    // A stamp no newer than the last sync's means no answer came since: it has aged by the
    // device time passed, or each level end would wind the countdown back up.
    if (server == _syncedServerTime && _syncedLocalTime >= 0 && now >= _syncedLocalTime)
        server += now - _syncedLocalTime;
    else
    {
        _syncedServerTime = server;
        _syncedLocalTime = now;
    }
    _countdown = DrCountDown() + OneHourMatchServerTime() - server;
    // GetCurrentTime counts down from this moment, so it must be set together with the countdown.
    _localLastRequestTime = now;
}

// The offline form of SynchronizeTime, measured by the device clock. It prefers the begin time
// taken from that same clock, so a device running ahead of or behind the server does not shift the
// countdown; the server's begin time is used only when no local one is stored.
void OneHourMatchModel::SynchronizeTimeFail()
{
    const int64_t begin = OneHourMatchLocalTime() != 0 ? OneHourMatchLocalTime() : OneHourMatchServerTime();
    const int64_t now = LocalNow();
    _countdown = DrCountDown() + begin - now;
    _localLastRequestTime = now;
    _currentCycle = GetCycle();
}

// The seconds left now, worked out from the last sync without changing anything. With a countdown
// of 100, 30 seconds later gives 70, 100 seconds later gives 0, and 101 seconds later gives -1.
int64_t OneHourMatchModel::GetCurrentTime()
{
    const int64_t now = LocalNow();
    const int64_t elapsed = now - _localLastRequestTime;
    if (_countdown < elapsed) return -1;
    if (now < _localLastRequestTime) return -1; // the clock was set back
    return _countdown - elapsed;
}

// True while the device clock reads earlier than at the last sync. A new sync moves that mark and
// clears the condition.
bool OneHourMatchModel::CheckIsChangeTime() const
{
    return LocalNow() < _localLastRequestTime;
}

// Compares the cycle the player last joined with the current one. Joined 5 in cycle 5 with 120
// seconds left is Gaming; with 0 left and the reward unclaimed it is Reward; once claimed it is
// Finish; joined 4 in cycle 5 is Open. The closing conditions are tested first, so they win over
// progress.
OnHourMatchType OneHourMatchModel::GetCurrentState()
{
    if (!SwitchOn()) return OnHourMatchType::Close;
    if (_currentCycle == 0 && GetCycle() == 0) return OnHourMatchType::Close;
    if (CheckIsChangeTime()) return OnHourMatchType::Close;
    const int stored = SettingInt(CycleKey);
    const int cycle = Cycle();
    const ActivityOneHourMatchRef& r = OneHourMatchData();
    if ((stored >= cycle && r.RewardState == 1) || _isFinish)
    {
        // Remembered so that the match stays finished on later calls even if the stored values
        // change. AfterLevelEnd, Clear and an Initial that finds a record reset it.
        _isFinish = true;
        return OnHourMatchType::Finish;
    }
    const int64_t left = GetCurrentTime();
    if (stored >= cycle && left <= 0 && r.RewardState == 0) return OnHourMatchType::Reward;
    if (stored == cycle && left > 0) return OnHourMatchType::Gaming;
    if (stored < cycle) return OnHourMatchType::Open;
    // Reached, for example, when the stored cycle is ahead of the current one and time is still
    // left.
    return OnHourMatchType::None;
}

std::pair<std::string, OnHourMatchType> OneHourMatchModel::GetShowText()
{
    const OnHourMatchType state = GetCurrentState();
    // An open match has no countdown of its own yet, so the time to the next day is shown instead.
    const int64_t seconds = state == OnHourMatchType::Open ? GetTableUtcToNextDay() : GetCurrentTime();
    std::string text;
    if (seconds < 0 || state == OnHourMatchType::Finish)
        text = Localized("General.Event.Finish");
    else
    {
        // 90061 seconds become 3661 and are shown as 01:01:01.
        const int64_t inDay = seconds % 86400; // whole days are dropped
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(inDay / 3600),
                      static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
        text = buffer;
    }
    // A remaining time above one hour is handed out as Close unless the match is open: 3600
    // seconds still keep their state, 3601 do not.
    const OnHourMatchType shown = seconds < 3601 || state == OnHourMatchType::Open ? state : OnHourMatchType::Close;
    return {std::move(text), shown};
}

int OneHourMatchModel::GetLeftTime()
{
    const int64_t left = GetCurrentState() == OnHourMatchType::Open ? GetTableUtcToNextDay() : GetCurrentTime();
    return static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

// ---- flags

bool OneHourMatchModel::IsShowIcon()
{
    if (OpenRowId() == 0) return false;
    // Without a server time this is 0, an earlier day than the device's, so the test below shows
    // the icon without asking for the state.
    const int64_t server = GetServerTime();
    // The whole UTC date, not only the day of the month.
    if (DayOf(server) != DayOf(LocalNow()) && server < LocalNow()) return true;
    const OnHourMatchType state = GetCurrentState();
    if (state == OnHourMatchType::Finish) return false;
    if (state == OnHourMatchType::Open) return true;
    return !CheckIsChangeTime();
}

// The last test keeps the start panel shut once the stored start mark has reached the current
// cycle.
bool OneHourMatchModel::IsCanOpenStart()
{
    return GetCurrentState() == OnHourMatchType::Open && IsShowIcon() && SettingInt(StartKey) < Cycle();
}

// Stays true until SetNoShowFinishRed stores the current cycle, so it comes back by itself with
// the next one. OpenOneHourMatchPanel relies on the same mark.
bool OneHourMatchModel::ShowFinishRed()
{
    return SettingInt(FinishRedKey) != Cycle();
}

void OneHourMatchModel::SetNoShowFinishRed()
{
    SetSettingInt(FinishRedKey, Cycle());
}

bool OneHourMatchModel::IsShowIconRed()
{
    const OnHourMatchType state = GetCurrentState();
    return (state == OnHourMatchType::Open && IsCanOpenStart()) ||
           (state == OnHourMatchType::Reward && ShowFinishRed());
}

// Not a plain query: it answers true once per cycle and sets the mark as it does, so call it only
// where the first opening is really handled.
bool OneHourMatchModel::IsFirstOpen()
{
    if (GetCurrentState() != OnHourMatchType::Gaming) return false;
    if (SettingInt(FirstOpenKey) == Cycle()) return false;
    SetSettingInt(FirstOpenKey, Cycle());
    return true;
}

// ---- town pop-ups

void OneHourMatchModel::QueuePanel(int uiName, std::function<void()> opened)
{
    // Only an installed function is used here. The game's own slot is passed over on purpose,
    // since it would look the model up in the registry.
    if (SEAM(CurrentSeams(), queuePanel).Ready()) return CurrentSeams().queuePanel(uiName, std::move(opened));
    // This model, not the registry's, rides with the ranking panel.
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    std::any data;
    if (uiName == static_cast<int>(UIName::OneHourMatchPanel)) data = this;
    ui->OpenQueuePanel(static_cast<UIName>(uiName), UIConfig::UILayer::Panel, std::move(opened), data, false, 1);
}

void OneHourMatchModel::OpenStartPanel()
{
    if (!IsCanOpenStart()) return;
    // The callback uses this model when the panel opens, which may be later than this call, so the
    // model has to outlive the queue entry.
    QueuePanel(static_cast<int>(UIName::OneHourMatchStart),
               [this] { GOneHourMatchTrack("openIntroduce", 2, -1, -1, -1); });
}

// Plays the last level's count once.
void OneHourMatchModel::PlayCollectAnim()
{
    if (_lastCollect == 0) return;
    CommonAnimData data;
    data.ImgPath = "Assets/GameMain/Sprites/Item/icon2004.png";
    data.LocalScale = 0.5f;
    data.IconSingleCount = 1;
    data.IconDoubleCount = 2;
    data.TextSingleCount = _lastCollect;
    data.TextDoubleCount = 2 * _lastCollect;
    data.IsDouble = _isDouble;
    // Cleared after the data is filled and before the animation is queued, so a further call finds
    // 0 and returns.
    _lastCollect = 0;
    Use (&Seams::queueCollectAnim)(data);
}

void OneHourMatchModel::OpenOneHourMatchPanel()
{
    if (!ShowFinishRed()) return;
    QueuePanel(static_cast<int>(UIName::OneHourMatchPanel),
               [this] { GOneHourMatchTrack("openMain", 2, GetCurrentRank(), GetCurrentCollect(), -1); });
}

// ---- levels

void OneHourMatchModel::SetTargetCount(int count, bool isDouble)
{
    std::optional<int> difficulty;
    difficulty = Use(&Seams::levelDifficulty)();
    const char* key = difficulty == 0   ? "onehourmatch_easy"
                      : difficulty == 1 ? "onehourmatch_normal"
                                        : "onehourmatch_hard";
    const std::vector<std::pair<std::string, std::string>> rows = Use(&Seams::basicRows)();
    for (const auto& [k, v] : rows)
        if (k.find(key) != std::string::npos)
        {
            const std::optional<int64_t> factor = ParseLong(v);
            if (!factor || *factor < 0 || *factor > 1000)
            {
                Platform::Log::Error("{0} \"{1}\" is not a ball factor; it is skipped", k, v);
                continue;
            }
            // The product is formed in 64 bits. The cap of half the int range leaves room for the
            // doubling done later for a double level.
            count = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(count) * *factor, INT32_MAX / 2));
        }
    _lastCollect = count;
    _isDouble = isDouble;
}

void OneHourMatchModel::EndLevel(Platform::EventSender, const Platform::EventArgsBase&)
{
    // One pending step: a second level end restarts it instead of piling timers.
    if (_levelEndTimer != 0) TimerMgr::Stop(_levelEndTimer);
    // Initial and Clear both raise the generation, so a step queued under one login does nothing
    // under the next.
    const int generation = _loginGeneration;
    _levelEndTimer = TimerMgr::SetTimeout(
        [this, generation]
        {
            _levelEndTimer = 0;
            if (generation == _loginGeneration) AfterLevelEnd();
        },
        0.5f);
}

void OneHourMatchModel::AfterLevelEnd()
{
    // The countdown has to be fresh before the state is read below, as it decides between Gaming
    // and Reward.
    if (Reachable())
        SynchronizeTime();
    else
        SynchronizeTimeFail();
    // Dropped so that the state is worked out anew from the stored cycle and reward state.
    _isFinish = false;
    // The count is sent only while a match runs, doubled if the level was double. It stays set for
    // PlayCollectAnim; in the other states it is cleared, and no animation follows.
    if (GetCurrentState() == OnHourMatchType::Gaming)
        OneHourMatchSyncActivityDataRequest(_isDouble ? _lastCollect * 2 : _lastCollect);
    else
    {
        _isDouble = false;
        _lastCollect = 0;
    }
}

// Adds to the player's own row when the server could not be told. It works on a copy and stores it
// through SetOneHourMatchData, so memory and settings stay equal; without an own row nothing
// changes.
void OneHourMatchModel::UpdateSelfCount(int count)
{
    ActivityOneHourMatchRef record = OneHourMatchData();
    if (!record.Data) return;
    for (auto& row : *record.Data)
        if (row && row->Uid == PlayerUid())
        {
            // Added in 64 bits and then limited to 0 up to the int32_t maximum, so the score
            // cannot overflow.
            row->Score = static_cast<int32_t>(std::clamp<int64_t>(int64_t{row->Score} + count, 0, INT32_MAX));
            row->UpdateTime = ActivitySeams::Now();
            SetOneHourMatchData(std::move(record));
            return;
        }
}

// Points into the record in memory, so the pointer is good only until the record is replaced or
// cleared. Null means there is no row for this player.
const OneHourDataRef* OneHourMatchModel::GetSelfData()
{
    const ActivityOneHourMatchRef& r = OneHourMatchData();
    if (r.Data)
        for (const auto& row : *r.Data)
            if (row && row->Uid == PlayerUid()) return &*row;
    return nullptr;
}

// Returns sorted copies without the empty rows: higher scores first, and among equals the one
// reached earlier. Scores of 30 at time 5, 50 at time 9 and 30 at time 2 come out as 50, then 30
// at time 2, then 30 at time 5. Full ties keep their stored order.
std::vector<OneHourDataRef> OneHourMatchModel::GetDataList()
{
    std::vector<OneHourDataRef> rows;
    const ActivityOneHourMatchRef& r = OneHourMatchData();
    if (r.Data)
        for (const auto& row : *r.Data)
            if (row) rows.push_back(*row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const OneHourDataRef& a, const OneHourDataRef& b)
                     { return a.Score != b.Score ? a.Score > b.Score : a.UpdateTime < b.UpdateTime; });
    return rows;
}

// Counts from 1. -1 stands for no rank, either because the match has not been joined or because
// the player has no row.
int OneHourMatchModel::GetCurrentRank()
{
    if (GetCurrentState() == OnHourMatchType::Open) return -1;
    const std::vector<OneHourDataRef> rows = GetDataList();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Uid == PlayerUid()) return static_cast<int>(i) + 1;
    return -1;
}

int OneHourMatchModel::GetCurrentCollect()
{
    for (const OneHourDataRef& row : GetDataList())
        if (row.Uid == PlayerUid()) return row.Score;
    return 0;
}

std::optional<int> OneHourMatchModel::GetProgress(int rowId)
{
    return GetCurrentCollect();
}

// ---- start-up

void OneHourMatchModel::Initial(const std::vector<ActivityInfoRef>*)
{
    ++_loginGeneration;
    // Answers from the previous generation return before they lower the counter, so it has to
    // start from 0 here or claims would stay blocked.
    _inFlight = 0;
    if (!SwitchOn()) return;
    SubscribeEvent(GameOverEventArgs::EventId, this, &OneHourMatchModel::EndLevel);
    SynchronizeTime();
    const int id = OpenRowId();
    std::optional<ActivityOneHourMatchRef> record =
        UserInfoActivity::Instance().GetDataById<ActivityOneHourMatchRef>(id);
    if (record)
    {
        _isFinish = false;
        SetOneHourMatchData(std::move(*record));
        // The begin time is taken from the record before the second sync, because the countdown is
        // measured from it. The first sync ran on the stored values, which still serve when the
        // login brought no record.
        SetOneHourMatchServerTime(GetServerUtcTime());
        SynchronizeTime();
        const ActivityInfoRef* entry = UserInfoActivity::Instance().GetActivityInfoRefById(id);
        SetSettingInt(CycleKey, entry ? entry->Cycle : GetCycle());
    }
    // A claim whose rank was not confirmed before the last logout is settled now.
    const int pending = SettingInt(PendingKey);
    // The paid mark equals the pending one once a claim is settled. If they differ, the rank
    // request never finished, and it is repeated without a callback.
    if (pending != 0 && pending != SettingInt(PaidKey)) ConfirmReward(pending, {});
}

// Logout: the next account reads its own keys afresh.
void OneHourMatchModel::Clear()
{
    ActivityBase::Clear();
    // Requests that are still out keep the old number, so their answers cannot write into the next
    // account's data.
    ++_loginGeneration;
    if (_levelEndTimer != 0) TimerMgr::Stop(_levelEndTimer);
    _levelEndTimer = 0;
    _inFlight = 0;
    _oneHourMatchData.reset();
    // -1 in the cached times and 0 in the cycle are the marks for not read yet that the getters
    // test.
    _serverTime = -1;
    _localOpenTime = -1;
    _localLastRequestTime = -1;
    _syncedServerTime = -1;
    _syncedLocalTime = -1;
    _countdown = 0;
    _currentCycle = 0;
    _lastCollect = 0;
    _isDouble = false;
    _isFinish = false;
}

// ---- requests

void OneHourMatchModel::MatchBeginRequest(std::function<void(bool)> action)
{
    if (!Reachable())
    {
        ShowTip("Beach.Volly.Tip_4");
        if (action) action(false);
        return;
    }
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::OneHourMatchBegin(
        OneHourMatchBeginRequestBean{{}, MatchActivityId, Cycle()},
        [this, generation, action](const OneHourMatchBeginResponseBean& response)
        {
            // An answer to an earlier login is dropped whole: action is not called, and the
            // counter is left alone because it was reset in between.
            if (generation != _loginGeneration) return;
            --_inFlight;
            if (!response.Data)
            {
                Platform::Log::Error("oneHourMatchBegin answered without a match record");
                ShowTip("Beach.Volly.Tip_4");
                if (action) action(false);
                return;
            }
            SetOneHourMatchData(*response.Data);
            // The match is counted from the moment the answer is handled, by both clocks; the sync
            // after it needs these anchors to give the full length.
            SetOneHourMatchServerTime(GetServerTime());
            SetOneHourMatchLocalTime(LocalNow());
            SynchronizeTime();
            // Computed again because GetCycle follows the begin time just stored. Writing it as
            // the joined cycle is what moves the state from Open to Gaming.
            _currentCycle = GetCycle();
            SetSettingInt(CycleKey, _currentCycle);
            if (action) action(true);
        },
        [this, generation, action](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            ShowTip("Beach.Volly.Tip_4");
            if (action) action(false);
        });
}

void OneHourMatchModel::MatchRankRequest(std::function<void(int)> action)
{
    if (GetCurrentState() == OnHourMatchType::Open)
    {
        if (action) action(-1);
        return;
    }
    if (!Reachable())
    {
        SynchronizeTimeFail();
        // Offline, the rank is worked out from the stored rows.
        if (action) action(GetCurrentRank());
        return;
    }
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::OneHourMatchRank(
        OneHourMatchRankRequestBean{{}, MatchActivityId, Cycle()},
        [this, generation, action](const OneHourMatchRankResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            SynchronizeTime();
            if (action) action(response.Rank);
        },
        [this, generation](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            SynchronizeTimeFail();
        });
}

// A record whose RankState is 1 is used as stored, without a request. Otherwise it is refreshed if
// possible, and action runs whether or not that succeeded; only an answer to an earlier login
// skips it.
void OneHourMatchModel::OneHourMatchDataRequest(std::function<void()> action)
{
    if (OneHourMatchData().RankState == 1)
    {
        if (action) action();
        return;
    }
    if (!Reachable())
    {
        SynchronizeTimeFail();
        if (action) action();
        return;
    }
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::OneHourMatchData(
        OneHourMatchDataRequestBean{{}, MatchActivityId, Cycle()},
        [this, generation, action](const OneHourMatchDataResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            if (response.Data)
                SetOneHourMatchData(*response.Data);
            else
                Platform::Log::Error("oneHourMatchData answered without a match record; the stored one stays");
            SynchronizeTime();
            if (action) action();
        },
        [this, generation, action](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            SynchronizeTimeFail();
            if (action) action();
        });
}

// Claims the reward in two steps: the server closes the match, then ConfirmReward asks for the
// rank and pays. A refusal shows a tip and closes the ranking panel instead of calling action.
void OneHourMatchModel::OneHourMatchEndRequest(std::function<void(bool)> action)
{
    auto refuse = [this]
    {
        SynchronizeTimeFail();
        ShowTip("Beach.Volly.Title_2");
        Use (&Seams::closeRankingPanel)();
    };
    // Any counted request still out blocks the claim, so a second tap before the answer cannot
    // send it twice.
    if (!Reachable() || _inFlight != 0) return refuse();
    const int cycle = Cycle(); // the match's own cycle, before the claim lets it follow the window
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::OneHourMatchEnd(
        OneHourMatchEndRequestBean{{}, MatchActivityId, cycle, 0},
        [this, generation, cycle, action](const OneHourMatchEndResponseBean&)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            ActivityOneHourMatchRef record = OneHourMatchData();
            record.RewardState = 1;
            SetOneHourMatchData(std::move(record));
            // Saved before the rank is asked for. If the game quits between the two steps, Initial
            // finds this mark at the next login and finishes the payment.
            SetSettingInt(PendingKey, cycle);
            SynchronizeTime();
            // The reward follows the rank the server confirms, whether or not a screen waits.
            ConfirmReward(cycle, action);
        },
        [this, generation, refuse](int)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            refuse();
        });
}

// Asks for the final rank of the given cycle and pays the first place. The cycle is passed in
// because Cycle() may already have moved on when an old claim is settled. done receives true only
// if this call granted the reward.
void OneHourMatchModel::ConfirmReward(int cycle, std::function<void(bool)> done)
{
    if (SettingInt(PaidKey) == cycle) // settled already
    {
        if (done) done(false);
        return;
    }
    const int generation = _loginGeneration;
    ++_inFlight;
    ProtocolFacade::OneHourMatchRank(
        OneHourMatchRankRequestBean{{}, MatchActivityId, cycle},
        [this, generation, cycle, done](const OneHourMatchRankResponseBean& response)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            // Tested again, as another confirmation of the same cycle may have been answered while
            // this one was out.
            if (SettingInt(PaidKey) == cycle) return done ? done(false) : void();
            // The cycle is marked as paid for lower ranks too; otherwise the claim would count as
            // pending and be asked about at each login.
            const bool first = response.Rank == 1;
            // Marked first: a grant is never repeated, even if a later step fails.
            SetSettingInt(PaidKey, cycle);
            if (first)
            {
                const std::vector<SingleArrayItemInfoRef> cells = ParseRewards(DrReward());
                Use (&Seams::grant)(cells);
                Platform::Log::Info("oneHourMatch rank 1 reward granted for cycle {0}", cycle);
            }
            if (done) done(first);
        },
        [this, generation, cycle, done](int code)
        {
            if (generation != _loginGeneration) return;
            --_inFlight;
            Platform::Log::Warning(
                "oneHourMatch cycle {0}: the rank is not confirmed (code {1}); asked again at the next login", cycle,
                code);
            // The pending mark is left in place and the paid mark unset, which is what makes the
            // next login ask again.
            if (done) done(false);
        });
}

// Sends the count of one level, already doubled by the caller. It is not counted as in flight, so
// it does not hold up a claim.
void OneHourMatchModel::OneHourMatchSyncActivityDataRequest(int count)
{
    const int generation = _loginGeneration;
    SyncActivityDataRequestBean request;
    request.ActivityData.emplace();
    request.ActivityData->push_back(ActivityDataRef{MatchActivityId, Cycle(), std::vector<int32_t>{count}});
    ProtocolFacade::SyncActivityData(
        request,
        [this, generation](const SyncActivityDataResponseBean&)
        {
            if (generation == _loginGeneration) SynchronizeTime();
        },
        [this, generation, count](int)
        {
            if (generation != _loginGeneration) return;
            SynchronizeTime();
            // Only a failed send adds the count to the stored row; after a success the row is left
            // as it is.
            UpdateSelfCount(count);
        });
}

// -1 leaves a property out, so a player without a rank sends no rank at all. The start panel's
// call with 2, -1, -1, -1 sends only g_onehourmatch_open = 2.
void OneHourMatchModel::GOneHourMatchTrack(const std::string& act, int opneMain, int rank, int collect, int start)
{
    std::vector<std::pair<std::string, int>> props;
    if (opneMain != -1) props.emplace_back("g_onehourmatch_open", opneMain);
    if (rank != -1) props.emplace_back("g_onehourmatch_ranking", rank);
    if (collect != -1) props.emplace_back("g_onehourmatch_ball", collect);
    if (start != -1) props.emplace_back("g_onehourmatch_start", start);
    Use (&Seams::track)(act, props);
}
} // namespace Orvik
