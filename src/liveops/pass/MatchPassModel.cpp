/*
 * Holds one player's battle pass season and turns the number of collected keys into levels,
 * claimable rewards and progress figures by reading the pass table. Initial loads the saved record
 * and starts a per-frame check that marks the season as finished; a won level then adds capped
 * keys to the upload list. Claims go out as requests, and the record changes and rewards are
 * granted when the reply arrives, provided the login generation is still the same. Calls to the
 * server, wallet, events and analytics pass through replaceable seams, with the game's own
 * functions as the fallback.
 */
#include "liveops/pass/MatchPassModel.h"

#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRIslandpass.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/pass/MatchPassEvents.h"
#include "localserver/ServerActivity.h"
#include "localserver/eMessageCode.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/ItemModel.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "ui/generated/UIName.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace Orvik
{
using namespace Communication;
using LocalServer::IslandpassRow;

namespace
{
constexpr int PassCondition = 39;

template <class Event> void FireAtOnce(void* sender)
{
    if (Platform::EventComponent* events = Framework::HasEvent()) events->FireNow(sender, Event::Create());
}

// The game's own services behind the seams.
void GameSendReward(const BattlePassRewardRequestBean& request, std::function<void(int)> done)
{
    // The callers read 0 as success, so a failure that arrives with code 0 is passed on as -1;
    // otherwise a failed claim would be granted.
    ProtocolFacade::BattlePassReward(
        request, [done](const BattlePassRewardResponseBean&) { done(0); },
        [done](int code) { done(code == 0 ? -1 : code); });
}
void GameSendEnd(const BattlePassEndRequestBean& request, std::function<void(int)> done)
{
    ProtocolFacade::BattlePassEnd(
        request, [done](const BattlePassEndResponseBean&) { done(0); },
        [done](int code) { done(code == 0 ? -1 : code); });
}
// The order of the tests matters: timed items, ids 2000 to 2999 and name styles, are given by
// duration and ignore the count, wallet ids go to the player's balance, and what remains is added
// as a counted item. A negative duration is raised to 0.
void GameGrant(const RewardRef& r)
{
    if ((r.ItemId >= 2000 && r.ItemId <= 2999) || LocalServer::IsNameStyleItem(r.ItemId))
        ItemModel::Instance().AddBuff(r.ItemId, std::max(r.Expire, 0));
    else if (ItemModel::IsWalletId(r.ItemId))
        UserInfoModel::Instance().AddResById(r.ItemId, r.Num); // task coins too: the server pays them so
    else
        ItemModel::Instance().AddItemById(r.ItemId, r.Num);
}
void GameAfterGrants()
{
    UserInfoModel::Instance().SendChangeEnergy(-1);
}
// Maps difficulty 0, 1 and 2 to the keys a win earns. A difficulty whose row is absent or
// unreadable gets no entry, and EndLevelAddData then counts 0 for it.
std::map<int, int> GameKeysByDifficulty()
{
    std::map<int, int> keys;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRBasic>() : nullptr;
    if (!table) return keys;
    const std::pair<const char*, int> names[] = {
        {"pass_level_battle_easy", 0}, {"pass_level_battle_normal", 1}, {"pass_level_battle_hard", 2}};
    for (const DRBasic* r : table->GetAllDataRows())
        for (const auto& [key, difficulty] : names)
            if (r->Key() == key)
            {
                int value = 0;
                const std::string& text = r->Value();
                // The whole text has to be a number: "12x" stops at the x and is refused, as are
                // an empty text, a negative value and one too large for an int.
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (ec != std::errc() || end != text.data() + text.size() || value < 0)
                    Platform::Log::Error("Basic {0}: \"{1}\" is no key count; a level of that difficulty earns 0", key,
                                         text);
                else
                    keys[difficulty] = value;
            }
    return keys;
}
void GamePublish(void* sender, int eventId)
{
    if (eventId == MatchPassLvUpEventArgs::EventId) FireAtOnce<MatchPassLvUpEventArgs>(sender);
    if (eventId == RefreshMatchPassUnClaimedNumEventArgs::EventId)
        FireAtOnce<RefreshMatchPassUnClaimedNumEventArgs>(sender);
}
void GameTrack(const std::string& name, const AnalyticsProperties& properties)
{
    AnalyticsProperties copy = properties;
    Analytics::Track(name, copy);
}
void GameTrackPerDay(const std::string& key, const std::string& value)
{
    Analytics::TrackGameEventPerDay("custom_active", key, value);
}
} // namespace

MatchPassModel::Seams MatchPassModel::GameSeams()
{
    Seams s;
    s.sendReward = GameSendReward;
    s.sendEnd = GameSendEnd;
    s.grant = GameGrant;
    s.afterGrants = GameAfterGrants;
    s.keysByDifficulty = GameKeysByDifficulty;
    // The model is looked up when the event is published, so the seam set holds no pointer that
    // could outlive it.
    s.publish = [](int eventId)
    {
        MatchPassModel* model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        GamePublish(model, eventId);
    };
    s.track = GameTrack;
    s.trackPerDay = GameTrackPerDay;
    return s;
}

// Dropping the token is what ends the per-frame check: its next run finds the weak pointer expired
// and stops its own timer.
MatchPassModel::~MatchPassModel()
{
    // No call into the timer host here: at process exit it may already be gone.
    m_SeasonAlive.reset();
}

void MatchPassModel::SetSetting(const char* key, int32_t value)
{
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting()) settings->SetInt(key, value);
}

// The stored setting wins over the member, which serves only while there is no settings component.
int32_t MatchPassModel::GetLastCollect() const
{
    const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    return settings ? settings->GetInt(LastCollectedKey, 0) : _lastNum;
}

// Writes the member and the setting together, so both sources of the last shown count agree.
void MatchPassModel::SaveLastCollect(int num)
{
    _lastNum = num;
    SetSetting(LastCollectedKey, num);
}

// Exceptions end here because tracking sits in the middle of claims: BattlePassReward tracks
// before it grants, so a throw would cost the player the rewards and the caller its callback.
void MatchPassModel::Track(const std::string& name, const AnalyticsProperties& properties)
{
    try
    {
        if (SEAM(CurrentSeams(), track).Ready())
            CurrentSeams().track(name, properties);
        else
            GameTrack(name, properties);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

void MatchPassModel::TrackPerDay(const std::string& key)
{
    try
    {
        if (SEAM(CurrentSeams(), trackPerDay).Ready())
            CurrentSeams().trackPerDay(key, "1");
        else
            GameTrackPerDay(key, "1");
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

// The key window and the cycle end are checked every frame while the game runs; both end
// with the season (a reset starts them again).
void MatchPassModel::StartSeasonChecks()
{
    // Initial and ResetMatchPassData both come through here; stopping first leaves one loop
    // running instead of two.
    StopSeasonChecks();
    if (GetId() == 0) return;
    // The callback needs its own timer handle, which exists only after LoopFrames returns, so it
    // shares a box that is filled afterwards. It cannot use m_SeasonTimer for this, as that member
    // is gone with the model.
    auto handle = std::make_shared<RoutineHandle>(0);
    m_SeasonTimer = TimerMgr::LoopFrames(
        [this, alive = std::weak_ptr<char>(m_SeasonAlive), handle]
        {
            if (alive.expired())
            {
                TimerMgr::Stop(*handle); // the model is gone
                return;
            }
            CheckSeason(ActivitySeams::Now());
            // Once both ends are marked nothing is left to watch, so the loop ends until a reset
            // or the next login starts it again.
            if (isFinished && isShowFinished) StopSeasonChecks();
        });
    *handle = m_SeasonTimer;
}

void MatchPassModel::StopSeasonChecks()
{
    if (m_SeasonTimer != 0) TimerMgr::Stop(m_SeasonTimer);
    m_SeasonTimer = 0;
}

// One set shared by the whole process. Each use tests its slot first and falls back when it is not
// filled, so slots can be replaced one at a time.
MatchPassModel::Seams& MatchPassModel::CurrentSeams()
{
    static Seams seams;
    return seams;
}

int MatchPassModel::MainUIEnum() const
{
    return static_cast<int>(UIName::MatchPassMainUI);
}

// The per-cycle cache holds copies cut from the old rows, so it has to be emptied together with
// the swap, and the name-style ids are read anew.
void MatchPassModel::SetIslandpassRows(std::vector<IslandpassRow> rows)
{
    islandpassRows = std::move(rows);
    islandpassDic.clear();
    ReadNameStyleRewards();
}

// Scans the VIP rewards of every row, whatever its cycle. The ids are zeroed first, so a kind that
// does not occur reads 0 and not a value from earlier rows.
void MatchPassModel::ReadNameStyleRewards()
{
    NameStyleFrameItemId = NameStyleNameItemId = NameStyleBadgeItemId = 0;
    if (!islandpassRows) return;
    for (const IslandpassRow& row : *islandpassRows)
        for (const auto& cell : row.Vip_reward)
        {
            // a later entry wins
            if (cell.itemId >= 5000 && cell.itemId <= 5999) NameStyleFrameItemId = cell.itemId;
            if (cell.itemId >= 6000 && cell.itemId <= 6999) NameStyleNameItemId = cell.itemId;
            if (cell.itemId >= 7000 && cell.itemId <= 7999) NameStyleBadgeItemId = cell.itemId;
        }
}

sNameStyleStruct MatchPassModel::GetMatchPassReward(float nameWidth)
{
    // Called for its side effect: the first successful read of the table also fills the three
    // name-style ids used below.
    AllRows();
    sNameStyleStruct info;
    info.nameStr = UserInfoModel::HasInstance() ? UserInfoModel::Instance().NickName : std::string();
    info.headId = NameStyleModel::Instance().GetUserHead();
    info.styleId = std::to_string(NameStyleNameItemId);
    info.frameId = std::to_string(NameStyleFrameItemId);
    info.badgeId = std::to_string(NameStyleBadgeItemId);
    info.nameWidth = nameWidth;
    return info;
}

// Reads the table once and keeps the result. While the table is not loaded it returns a static
// empty list, which keeps the returned reference valid and leaves the member unset for a later
// try.
const std::vector<IslandpassRow>& MatchPassModel::AllRows()
{
    if (!islandpassRows)
    {
        std::vector<IslandpassRow> rows;
        Platform::DataTableComponent* store = Framework::HasDataTable();
        const auto* table = store ? store->GetDataTable<DRIslandpass>() : nullptr;
        static const std::vector<IslandpassRow> none;
        if (!table) return none; // not kept: read again once the table is loaded
        for (const DRIslandpass* r : table->GetAllDataRows())
            rows.push_back({r->Cycle_id(), r->Level(), r->Free_reward().value_or(LocalServer::ItemCells{}),
                            r->Vip_reward().value_or(LocalServer::ItemCells{}), r->Active_condition()});
        // Stored before the next call, because ReadNameStyleRewards works on the member and
        // returns at once while it is unset.
        islandpassRows = std::move(rows);
        ReadNameStyleRewards();
        if (!PassSeason::HasCycle(*islandpassRows, 0))
            Platform::Log::Error("Islandpass has no rows of reward cycle 0; the pass shows no levels");
    }
    return *islandpassRows;
}

// Hands out a copy, so the caller's rows stay valid when SetIslandpassRows empties the cache.
std::vector<IslandpassRow> MatchPassModel::GetStaticDataByCycyle(int cycle)
{
    auto found = islandpassDic.find(cycle);
    if (found == islandpassDic.end()) found = islandpassDic.emplace(cycle, PassSeason::RowsOf(AllRows(), cycle)).first;
    return found->second;
}

std::vector<int32_t> MatchPassModel::Thresholds(int rc)
{
    return PassSeason::Thresholds(GetStaticDataByCycyle(rc));
}

void MatchPassModel::Initial(const std::vector<ActivityInfoRef>*)
{
    // A new generation makes replies to claims sent under the previous login fall through without
    // touching the new player's record.
    ++_loginGeneration;
    isFinished = false;
    isShowFinished = false;
    canPopMatchPassMainUI = false;
    _collectCount = 0;
    std::optional<BattlePassRef> saved = GetUserData<BattlePassRef>();
    BattlePassRef record = saved.value_or(LocalServer::ServerActivity::FreshPass());
    // CanReceiveReward dereferences both state lists and indexes them up to MaxLevel without
    // checking their size, so a record goes through Normalise before it is stored.
    PassSeason::Normalise(record);
    battlePassServerInfo = record;
    // Starts the last shown count at the current one, so the two progress readings agree after
    // login.
    SaveLastCollect(record.Num);
    // Start-up corrections: a clock before a season already finished hides the town button;
    // the key window counts as over once the season before was finished and its end is near.
    if (const int id = GetId(); id != 0)
    {
        const int cycle = ActivityHelper::GetCycleById(id);
        const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
        const int finished = settings ? settings->GetInt(CycleFinishedKey, 0) : 0;
        if (cycle < finished)
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(this, ResetMatchPassStateEventArgs::Create(false));
    }
    // Checked once here so that the finished flags are right before the loop has run its first
    // frame.
    CheckSeason(ActivitySeams::Now());
    StartSeasonChecks();
    SubscribeEvent(BuyShopItemEventArgs::EventId, this, &MatchPassModel::OnBuyShopItem);
}

// Logout: the next player starts from nothing of this one's season.
void MatchPassModel::Clear()
{
    ActivityBase::Clear();
    StopSeasonChecks();
    // Raised at logout too, so a reply that arrives between two logins is dropped.
    ++_loginGeneration;
    battlePassServerInfo.reset();
    isFinished = false;
    isShowFinished = false;
    canPopMatchPassMainUI = false;
    _lastNum = 0;
    _collectCount = 0;
}

// Replaces the record in memory only; it neither saves it nor publishes an event, so that is left
// to the caller.
void MatchPassModel::UpdateBattlePassServerInfo(BattlePassRef r)
{
    PassSeason::Normalise(r);
    battlePassServerInfo = std::move(r);
}

// The index counts from 0, so index 4 is level 5, and a state of 0 means unclaimed. Whether the
// level has been reached is not part of the answer; GetTipType and GetUnClaimedNum compare it with
// the progress themselves.
bool MatchPassModel::CanReceiveReward(int index, bool free) const
{
    if (!battlePassServerInfo || index < 0 || index >= PassLevelRule::MaxLevel) return false;
    const size_t i = static_cast<size_t>(index);
    if (free) return (*battlePassServerInfo->RewardState)[i] == 0;
    return battlePassServerInfo->Vip && (*battlePassServerInfo->VipRewardState)[i] == 0;
}

std::vector<RewardRef> MatchPassModel::RewardConversion(const LocalServer::ItemCells& list)
{
    return PassSeason::Rewards(list);
}

// The level is worked out from the collected keys on each call and stored nowhere, so it cannot
// drift from the record.
int MatchPassModel::GetBattleProgress(int rc)
{
    return PassLevelRule::Level(Thresholds(rc), GetBattlePassCollect());
}

// Keys gathered beyond the threshold of the current level: with 340 collected and a threshold of
// 300 the answer is 40. GetBattleCurTotalNum gives the matching full amount for the same level.
int64_t MatchPassModel::GetBattleCurNum(int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    const int level = PassLevelRule::Level(t, GetBattlePassCollect());
    return GetBattlePassCollect() - PassLevelRule::Threshold(t, level);
}

int32_t MatchPassModel::GetBattleCurTotalNum(int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    return PassLevelRule::NextNeed(t, PassLevelRule::Level(t, GetBattlePassCollect()));
}

// Takes a position counted from 0 and answers 0 outside the list.
int32_t MatchPassModel::GetBattleLevelNum(int index, int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    return index >= 0 && static_cast<size_t>(index) < t.size() ? t[static_cast<size_t>(index)] : 0;
}

// The same calculation as GetBattleProgress, but on the last saved count, so the two differ from
// the moment keys arrive until SaveLastCollect is called.
int MatchPassModel::GetBattleLastProgress(int rc)
{
    return PassLevelRule::Level(Thresholds(rc), GetLastCollect());
}

int64_t MatchPassModel::GetBattleLastNum(int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    // Read once, so the level and the remainder come from the same number.
    const int32_t last = GetLastCollect();
    return last - PassLevelRule::Threshold(t, PassLevelRule::Level(t, last));
}

int32_t MatchPassModel::GetBattleLastTotalNum(int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    return PassLevelRule::NextNeed(t, PassLevelRule::Level(t, GetLastCollect()));
}

int64_t MatchPassModel::GetBattleLastTownSliderNum(int rc)
{
    const std::vector<int32_t> t = Thresholds(rc);
    return _lastNum - PassLevelRule::Threshold(t, PassLevelRule::Level(t, GetLastCollect()));
}

int64_t MatchPassModel::GetLv30Total(int rc)
{
    return PassLevelRule::FreeCap(Thresholds(rc));
}

int64_t MatchPassModel::GetLv80Total(int rc)
{
    return PassLevelRule::VipCap(Thresholds(rc));
}

// Counts 100 for each level past 31 up to the limit: level 31 gives 0, level 32 gives 100 and
// level 40 gives 900, unless GoldNumn is lower.
int32_t MatchPassModel::GetBattleGoldNum(int rc)
{
    return std::min(GetBattleProgress(rc) * 100 - 3100, GoldNumn);
}

// Looks no further than FreeLevels, for VIP rewards too. At level 5 with nothing claimed a free
// player gets 5; a VIP adds levels 2 to 5 and gets 9.
int MatchPassModel::GetUnClaimedNum()
{
    const int n = std::min(GetBattleProgress(0), PassLevelRule::FreeLevels);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (CanReceiveReward(i, true)) ++count;
    if (GetBattlePassIsVIP())
        for (int i = 1; i < n; ++i) // the VIP reward of level 1 is never counted
            if (CanReceiveReward(i, false)) ++count;
    return count;
}

std::map<int, int> MatchPassModel::GetBattleCollectByDif()
{
    if (collectDif) return *collectDif;
    // An empty answer (the table not loaded yet) is asked again next time.
    std::map<int, int> keys = SEAM(CurrentSeams(), keysByDifficulty).OrElse([&] { return GameKeysByDifficulty(); });
    if (!keys.empty()) collectDif = keys;
    return keys;
}

// The index is a position in the cycle's rows, so it matches a level only while the rows stand in
// level order. Outside the list the answer is an empty reward.
LocalServer::ItemCells MatchPassModel::GetLvAward(int index, bool free, int rc)
{
    const std::vector<IslandpassRow> rows = GetStaticDataByCycyle(rc);
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return {};
    return free ? rows[static_cast<size_t>(index)].Free_reward : rows[static_cast<size_t>(index)].Vip_reward;
}

// The index counts from 0 and the progress is a level, so index 4 is reached at level 5.
TipType MatchPassModel::GetTipType(int index, bool free)
{
    const bool reached = index < GetBattleProgress(0);
    if (free)
    {
        if (!CanReceiveReward(index, true)) return TipType::FreeClaimed;
        return reached ? TipType::FreeNoClaim : TipType::FreeNoAchieve;
    }
    // VIP has to be tested as well, because CanReceiveReward also says no to a player without VIP,
    // whose rewards would otherwise read as claimed.
    if (GetBattlePassIsVIP() && !CanReceiveReward(index, false)) return TipType::VipClaimed;
    return reached ? TipType::VipNoClaimAndAchieved : TipType::VipNoClaimAndNoAchieved;
}

bool MatchPassModel::isOpenForKeys()
{
    // Without a condition slot the table condition decides (an unset slot earned no keys).
    return ActivitySeams::GatePasses("pass") && ActivitySeams::ConditionHolds(PassCondition);
}

// Adds an entry for a finished level when gameState is 0. After the shown end of the season the
// entry still goes out, but with 0 keys.
void MatchPassModel::EndLevelAddData(RecordArray<ActivityDataRef>& activityDataRefs, int gameState)
{
    if (!isOpenForKeys()) return;
    const int id = GetId();
    if (gameState != 0 || id == 0) return;
    const int cycle = ActivityHelper::GetCycleById(id);
    int32_t add = 0;
    if (!isShowFinished)
    {
        // With no difficulty given, or none found in the table, keysWon stays 0.
        const std::optional<int> difficulty = SEAM(CurrentSeams(), levelDifficulty).Or(std::nullopt);
        const std::map<int, int> keys = GetBattleCollectByDif();
        int keysWon = 0;
        if (difficulty)
            if (auto it = keys.find(*difficulty); it != keys.end()) keysWon = it->second;
        if (ActivityHelper::IsDouble) keysWon <<= 1;
        // Keeps the full win, after doubling but before the cap, so it can be larger than what is
        // added to the record.
        _collectCount = keysWon;
        const int64_t cap = GetBattlePassIsVIP() ? GetLv80Total(0) : GetLv30Total(0);
        const int64_t num = GetBattlePassCollect();
        // Trims the win to what still fits under the cap of the player's track: with a cap of
        // 1000, 990 collected and 15 won, the sum 1005 is over and 10 are added. The sum is made
        // in 64 bits, so it cannot overflow.
        add = static_cast<int32_t>(num + keysWon > cap ? cap - num : keysWon);
    }
    if (!activityDataRefs) activityDataRefs.emplace();
    activityDataRefs->push_back(ActivityDataRef{id, cycle, std::vector<int32_t>{add}});
}

// lv is the level from before the keys were added. The level-up event is published even when the
// level did not rise, while the popup flag and the level tracking need a real rise.
void MatchPassModel::BattlePassLevelUp(int lv)
{
    canPopMatchPassMainUI = false;
    const int level = GetBattleProgress(0);
    if (lv < level)
    {
        Track("g_pass_level_up", {{"g_pass_id", ActivityHelper::GetCycleById(GetId())},
                                  {"g_pass_level", level},
                                  {"g_pass_reward_num", GetUnClaimedNum()}});
        // Compared with the level reached, not with the levels passed on the way: going from 4 to
        // 5 allows the popup, going from 5 to 7 does not.
        static constexpr int popAt[] = {2, 3, 4, 5, 6, 9};
        canPopMatchPassMainUI = std::find(std::begin(popAt), std::end(popAt), level) != std::end(popAt);
    }
    Publish(MatchPassLvUpEventArgs::EventId);
    static constexpr std::pair<int, const char*> perDay[] = {
        {2, "pass_level_1"}, {6, "pass_level_5"}, {11, "pass_level_10"}, {21, "pass_level_20"}, {31, "pass_level_30"}};
    // Each key carries the number one below the level it is sent at, so reaching level 6 reports
    // pass_level_5.
    for (const auto& [at, key] : perDay)
        if (level == at) TrackPerDay(key);
}

// True when the saved record belongs to an older cycle than the running one, such as 3 against 4.
// With no saved entry there is nothing to carry over and the answer is false.
bool MatchPassModel::AcrossCycle()
{
    const int id = GetId();
    if (id == 0) return false;
    const ActivityInfoRef* entry = UserInfoActivity::Instance().GetActivityInfoRefById(PassActivityId);
    return entry != nullptr && entry->Cycle < ActivityHelper::GetCycleById(id);
}

void MatchPassModel::CheckSeason(int64_t nowMs)
{
    const int id = GetId();
    if (id == 0) return;
    // Asked every frame: the cycle and its ends are read again only where a cycle may turn.
    if (!m_SeasonEnds || m_SeasonEnds->id != id || m_SeasonEnds->rows != ActivityHelper::RowsRevision() ||
        nowMs <= m_SeasonEnds->after || nowMs >= m_SeasonEnds->before)
    {
        SeasonEnds read;
        read.id = id;
        read.rows = ActivityHelper::RowsRevision();
        read.cycle = ActivityHelper::GetCycleById(id);
        read.end = ActivityHelper::GetEndTime(id, false);
        read.shownEnd = ActivityHelper::GetEndTime(id, true);
        // Emptied before the row is looked at, so an unusable row or a cycle below 1 leaves
        // nothing cached and the next frame reads again.
        m_SeasonEnds.reset();
        const ActivityRow* row = ActivityHelper::FindRow(id);
        if (row && row->Usable && read.cycle >= 1)
        {
            // The cached ends hold strictly between the start of this cycle and the start of the
            // next; at either edge, or after the clock is moved out of that span, they are read
            // afresh.
            read.after = ActivityTime::CycleStartMs(*row, read.cycle);
            read.before = ActivityTime::CycleStartMs(*row, read.cycle + 1);
            m_SeasonEnds = read;
        }
        CheckSeasonEnds(read, nowMs);
        return;
    }
    CheckSeasonEnds(*m_SeasonEnds, nowMs);
}

// Each flag flips once and its setting is written at that moment, not on every frame.
void MatchPassModel::CheckSeasonEnds(const SeasonEnds& season, int64_t nowMs)
{
    // The key window closes just under a second early: with the end at 10000 ms, 9000 leaves
    // exactly 1000 and is still open, while 9001 leaves 999 and closes it. The shown end below
    // waits for the full time.
    if (!isFinished && season.end - nowMs < 1000)
    {
        isFinished = true;
        SetSetting(CycleFinishedKey, season.cycle);
    }
    if (!isShowFinished && season.shownEnd - nowMs <= 0)
    {
        isShowFinished = true;
        SetSetting(CycleShowFinishedKey, season.cycle);
    }
}

// The flags are cleared before the checks restart, since a loop that finds both set stops itself.
// The events come last, so listeners that read the model see the fresh record and a last count of
// 0.
void MatchPassModel::ResetMatchPassData()
{
    isFinished = false;
    isShowFinished = false;
    _collectCount = 0;
    battlePassServerInfo = LocalServer::ServerActivity::FreshPass();
    StartSeasonChecks();
    SaveLastCollect(0);
    SetUserData<BattlePassRef>(battlePassServerInfo);
    Publish(MatchPassLvUpEventArgs::EventId);
    Publish(RefreshMatchPassUnClaimedNumEventArgs::EventId);
}

void MatchPassModel::Publish(int eventId)
{
    if (SEAM(CurrentSeams(), publish).Ready()) return CurrentSeams().publish(eventId);
    GamePublish(this, eventId);
}

void MatchPassModel::Grant(const std::vector<RewardRef>& rewards)
{
    for (const RewardRef& r : rewards)
    {
        if (SEAM(CurrentSeams(), grant).Ready())
            CurrentSeams().grant(r);
        else
            GameGrant(r);
    }
    // Runs once after the whole batch, not per reward. The game's own follow-up is used only when
    // the grants were the game's own too, so a replaced grant does not set it off.
    if (SEAM(CurrentSeams(), afterGrants).Ready())
        CurrentSeams().afterGrants();
    else if (!SEAM(CurrentSeams(), grant).Ready())
        GameAfterGrants();
}

// Claims a single level, the first entry of the chosen list. Levels count from 1 here and in the
// request, while the state lists and GetLvAward count from 0. If both lists are filled, the free
// one wins.
void MatchPassModel::BattlePassReward(int activityId, int cycle, int rewardCycle,
                                      std::optional<std::vector<int32_t>> index,
                                      std::optional<std::vector<int32_t>> vipIndex, std::function<void(bool)> callback)
{
    const bool free = index && !index->empty();
    // With both lists empty the level becomes 0, which the range test below refuses.
    const int level = free ? index->front() : (vipIndex && !vipIndex->empty() ? vipIndex->front() : 0);
    if (level < 1 || level > PassLevelRule::MaxLevel || !battlePassServerInfo || !CanReceiveReward(level - 1, free))
    {
        Platform::Log::Error("BattlePassReward: level {0} is not claimable", level);
        if (callback) callback(false);
        return;
    }
    // What the server pays from its own table; the client names only the level.
    std::vector<RewardRef> rewards = RewardConversion(GetLvAward(level - 1, free, rewardCycle));
    // Whole seconds until the season ends, with 90500 ms giving 90. An end already past gives 0
    // instead of a negative time.
    const int64_t left =
        std::max<int64_t>((ActivityHelper::GetEndTime(activityId, false) - ActivitySeams::Now()) / 1000, 0);
    // Name styles last until the season ends, so their duration is replaced here. The limit keeps
    // the 64-bit time within the 32-bit field.
    for (RewardRef& r : rewards)
        if (LocalServer::IsNameStyleItem(r.ItemId)) r.Expire = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    BattlePassRewardRequestBean request;
    request.ActivityId = activityId;
    request.Cycle = cycle;
    request.RewardCycle = rewardCycle;
    request.Index = free ? index : std::nullopt;
    request.VipIndex = free ? std::nullopt : vipIndex;
    // Captured by value and compared in the reply, which may arrive after a logout or a new login.
    const int generation = _loginGeneration;
    auto done = [this, generation, free, level, rewards, callback](int code)
    {
        // A reply from an earlier login is dropped whole, and the caller's callback is not called
        // either.
        if (generation != _loginGeneration || !battlePassServerInfo) return; // logged out meanwhile
        auto& states = free ? *battlePassServerInfo->RewardState : *battlePassServerInfo->VipRewardState;
        // When the server says the level was claimed before, the record is still marked and saved
        // so that it catches up with the server. The code is not 0, though, so nothing is granted
        // and the callback gets false.
        if (code == 0 || code == LocalServer::PassAlreadyClaimedCode)
        {
            states[static_cast<size_t>(level - 1)] = 1;
            SetUserData<BattlePassRef>(battlePassServerInfo);
        }
        if (code != 0)
        {
            Platform::Log::Info("BattlePassReward Failed");
            if (callback) callback(false);
            return;
        }
        Platform::Log::Info("BattlePassReward Success");
        // The tracked number joins track and level: free level 5 is 10005, VIP level 5 is 20005.
        // The unclaimed count is taken after the state was set, so it no longer includes this
        // level.
        Track("g_pass_reward", {{"g_pass_get_reward", (free ? 10000 : 20000) + level},
                                {"g_pass_reward_num", GetUnClaimedNum()},
                                {"g_pass_reward_type", "normal"}});
        TrackPerDay("pass_reward_get");
        Publish(RefreshMatchPassUnClaimedNumEventArgs::EventId);
        Grant(rewards);
        if (callback) callback(true);
    };
    if (SEAM(CurrentSeams(), sendReward).Ready()) return CurrentSeams().sendReward(request, done);
    GameSendReward(request, done);
}

PassSeason::SeasonEndClaim MatchPassModel::SeasonEndList(int cycle)
{
    if (!battlePassServerInfo) return {};
    return PassSeason::SeasonEnd(AllRows(), cycle, *battlePassServerInfo);
}

// Claims what the ended season still owes in one request. The list is computed once and captured
// by the reply, so the rewards granted are the ones asked for even if the record changes in
// between.
void MatchPassModel::BattlePass(int activityId, int cycle, std::function<void(bool)> callback)
{
    const PassSeason::SeasonEndClaim claim = SeasonEndList(cycle);
    BattlePassEndRequestBean request;
    request.ActivityId = activityId;
    request.Cycle = cycle;
    request.RewardCycle = claim.rewardCycle;
    request.Index = claim.index;
    request.VipIndex = claim.vipIndex;
    const int generation = _loginGeneration;
    // Counted when the request is sent, so the tracked figure does not depend on what happens
    // before the reply.
    const int unclaimed = GetUnClaimedNum();
    auto done = [this, generation, claim, callback, unclaimed](int code)
    {
        if (generation != _loginGeneration) return;
        if (code != 0)
        {
            // Nothing paid: the record and its unclaimed levels stay for another try.
            Platform::Log::Info("BattlePassEnd Failed");
            if (callback) callback(false);
            return;
        }
        Platform::Log::Info("BattlePassEnd Success");
        std::string levels;
        // Builds one comma-separated text with free levels first: free 3 and 4 with VIP 2 give
        // "10003,10004,20002".
        for (int32_t l : claim.index)
            levels += (levels.empty() ? "" : ",") + std::to_string(10000 + l);
        for (int32_t l : claim.vipIndex)
            levels += (levels.empty() ? "" : ",") + std::to_string(20000 + l);
        Track("g_pass_reward",
              {{"g_pass_end_reward", levels}, {"g_pass_reward_num", unclaimed}, {"g_pass_reward_type", "end"}});
        Grant(claim.rewards);
        // Comes only after success, because the reset wipes the record that a second try would
        // need.
        ResetMatchPassData();
        // The fresh record belongs to the running cycle: left under the old one, the ended
        // season would read as still unclaimed and pop its panel again.
        if (const int open = GetId(); open != 0)
            UserInfoActivity::Instance().updateActivityInfo<BattlePassRef>(
                PassActivityId, ActivityHelper::GetCycleById(open), battlePassServerInfo);
        if (callback) callback(true);
    };
    if (SEAM(CurrentSeams(), sendEnd).Ready()) return CurrentSeams().sendEnd(request, done);
    GameSendEnd(request, done);
}

void MatchPassModel::OnBuyShopItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (const auto* buy = dynamic_cast<const BuyShopItemEventArgs*>(&e))
        OnShopResult(buy->id, buy->result == PayResult::Success);
}

// Only the VIP flag changes; the VIP states stay as they are, so levels already reached become
// claimable at once. At level 5 with no VIP reward claimed, the unclaimed count rises by 4, which
// is why the refresh event follows.
void MatchPassModel::OnShopResult(int shopId, bool success)
{
    if (shopId != VipShopId) return; // another product's result is not the pass's
    if (!success || !battlePassServerInfo) return;
    battlePassServerInfo->Vip = true;
    SetUserData<BattlePassRef>(battlePassServerInfo);
    Publish(RefreshMatchPassUnClaimedNumEventArgs::EventId);
}
} // namespace Orvik
