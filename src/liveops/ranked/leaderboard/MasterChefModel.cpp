/*
 * Runs a weekly board of bots and the player, held in a store, with masterChefRobots as the
 * working copy. Initial loads or builds the board, SetCurData adds the player's points, and the
 * rank and board queries pass through UpdateMasterChefBoard, which grows the bots when an hour
 * step is due. SetCurData and that growth send the board first and store it only on a good answer;
 * login and season reset store it at once. ResetSeasonData starts over, and the timer sets the
 * main flag when the cycle ends. Stores, clock, requests and tables are mostly reached through
 * CurrentSeams.
 */
#include "liveops/ranked/leaderboard/MasterChefModel.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/leaderboard/MasterChefEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <cmath>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
using Communication::LeaderboardActivityDataRef;
using Communication::LeaderboardUserRef;
using MasterChef::Board;

// Unlike MainKey, these keys carry no activity id: one growth step serves every season, so
// ResetSeasonData has to zero it.
constexpr const char* DayKey = "strMasterChefDay";
constexpr const char* HourKey = "strMasterChefHour";

PlayerSettingComponent* Settings()
{
    return Framework::HasPlayerSetting();
}

std::string MainKey(int id)
{
    return "MasterChef_Main" + std::to_string(id);
}

} // namespace

MasterChefModel::Seams& MasterChefModel::CurrentSeams()
{
    static Seams seams;
    return seams;
}

int MasterChefModel::MainUIEnum() const
{
    return 41; // UIName MasterChefMain
}

int MasterChefModel::GetId() const
{
    return SEAM(CurrentSeams(), openId).OrElse([&] { return ActivityBase::GetId(); });
}

// ---- stores

const MasterChefModel::Tables& MasterChefModel::LoadedTables()
{
    if (!m_Tables) m_Tables = SEAM(CurrentSeams(), tables).Or(Tables{});
    return *m_Tables;
}

std::optional<Board> MasterChefModel::StoredBoard() const
{
    return SEAM(CurrentSeams(), storedBoard).Or(std::nullopt);
}

void MasterChefModel::StoreBoard(const Board& board)
{
    SEAM(CurrentSeams(), storeBoard)(board);
}

std::optional<LeaderboardActivityDataRef> MasterChefModel::ServerRecord(int id) const
{
    return SEAM(CurrentSeams(), serverRecord).Or(std::nullopt, id);
}

std::optional<LeaderboardActivityDataRef> MasterChefModel::ClientRecord(int id) const
{
    return UserInfoActivity::Instance().GetDataById<LeaderboardActivityDataRef>(id);
}

void MasterChefModel::SetClientRecord(int id, const LeaderboardActivityDataRef& record)
{
    UserInfoActivity::Instance().SetDataById<LeaderboardActivityDataRef>(id, record);
}

int MasterChefModel::RequestCycle()
{
    const int id = GetId();
    if (id == 0) return 0;
    const int server = SEAM(CurrentSeams(), serverCycle).Or(1, id);
    const int client = SEAM(CurrentSeams(), clientCycle).Or(0, id);
    // The lower cycle wins, so with the server at 3 and the client at 4 the board is still sent
    // for cycle 3; the fallbacks 1 and 0 give 0.
    return std::min(server, client);
}

bool MasterChefModel::IsMainFlagSet(int id) const
{
    PlayerSettingComponent* settings = Settings();
    return id != 0 && settings && settings->GetBool(MainKey(id), false);
}

bool MasterChefModel::CheckMasterChefRule() const
{
    const int id = GetId();
    PlayerSettingComponent* settings = Settings();
    if (id == 0 || settings == nullptr || IsMainFlagSet(id) || m_RuleShown.count(id) != 0) return false;
    // MarkRuleMet writes the key before the rule panel may have been seen, so a key written in
    // this session still counts as due. An id in m_RuleShown has already been ruled out above.
    return !settings->HasSetting(RuleKey(id)) || m_RuleMetNow.count(id) != 0;
}

bool MasterChefModel::MarkRuleMet(int id)
{
    PlayerSettingComponent* settings = Settings();
    if (id == 0 || settings == nullptr || settings->HasSetting(RuleKey(id))) return false;
    // The presence of the key is the mark, not its value: the next call finds it and returns
    // false, also after a restart.
    settings->SetInt(RuleKey(id), 0);
    settings->Save();
    m_RuleMetNow.insert(id);
    return true;
}

void MasterChefModel::SetMainFlag(int id, bool value)
{
    if (PlayerSettingComponent* settings = Settings())
    {
        settings->SetBool(MainKey(id), value);
        settings->Save();
    }
}

void MasterChefModel::RenamePlayer(Board& board) const
{
    const int64_t own = Ranked::OwnPlayerId();
    const std::string nick = SEAM(CurrentSeams(), nickName).OrElse([&] { return std::string(); });
    for (LeaderboardUserRef& r : board)
        if (r.Uid == own) r.Name = nick;
}

void MasterChefModel::PublishRank(int rank)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, RefreshMasterChefRankEventArgs::Create(rank));
}

void MasterChefModel::Grant(const Communication::RewardRef& reward)
{
    SEAM(CurrentSeams(), grant)(reward);
}

// ---- lifecycle

void MasterChefModel::Initial(const std::vector<Communication::ActivityInfoRef>*)
{
    // Seeded once per model, so a second login carries on the draw sequence instead of repeating
    // the same bots.
    if (!m_Seeded)
    {
        m_Random = MasterChef::BotRandom(SEAM(CurrentSeams(), seed).Or(0x5EEDull));
        m_Seeded = true;
    }
    m_Tables.reset(); // tables are read again at every login
    const int id = GetId();
    if (id != 0)
    {
        std::optional<Board> board = StoredBoard();
        if (!board)
        {
            // An empty argument makes UpdateMasterChefBoard draw new bots and, when a step is due,
            // grow them to the current hour at once.
            board = UpdateMasterChefBoard({});
            if (board->empty()) board = InitMasterChefRobots();
        }
        const std::optional<LeaderboardActivityDataRef> record = ServerRecord(id);
        if (record)
        {
            const int64_t own = Ranked::OwnPlayerId();
            // The server's score replaces the one on the board, but a claimed record counts as 0:
            // score 120 with Reward 0 gives 120, with Reward 1 gives 0. The row may move, hence
            // the sort before sending.
            for (LeaderboardUserRef& r : *board)
                if (r.Uid == own) r.Score = record->Reward != 0 ? 0 : record->Score;
            MasterChef::SortBoard(*board, own);
            UpdateMasterBoardRequest(id, RequestCycle(), *board, {});
            StoreBoard(*board);
            SEAM(CurrentSeams(), setServerRecord)(id, *record);
        }
        masterChefRobots = *board;
    }
    SetMasterChefTimer();
    if (masterChefRewards.empty()) masterChefRewards = LoadedTables().rewards;
}

void MasterChefModel::Clear()
{
    ActivityBase::Clear();
    if (MasterChefCoroutine != 0) SEAM(CurrentSeams(), stopTimer)(MasterChefCoroutine);
    MasterChefCoroutine = 0;
    m_Claiming = false;
    ++m_Generation; // an answer after a logout belongs to nobody
    m_RuleMetNow.clear();
    m_RuleShown.clear();
}

// ---- queries

int MasterChefModel::GetCollectTargetType() const
{
    return GetId() != 0 ? CollectTargetType : -1;
}

// True once the reward is claimed and both sides are on the same cycle, which is not the same as
// the main flag, set when time runs out. With Reward 1, cycles 3 and 3 give true and 3 and 4 give
// false; the unequal fallbacks keep unknown cycles from counting as finished.
bool MasterChefModel::MasterChefHasFinished()
{
    const int id = GetId();
    if (id == 0) return false;
    const std::optional<LeaderboardActivityDataRef> record = ServerRecord(id);
    const int client = SEAM(CurrentSeams(), clientCycle).Or(0, id);
    const int server = SEAM(CurrentSeams(), serverCycle).Or(1, id);
    return record && record->Reward == 1 && client == server;
}

const std::vector<MasterChefReward>* MasterChefModel::GetLeaderBoardInfoByID(int id) const
{
    const auto found = masterChefRewards.find(id);
    return found == masterChefRewards.end() ? nullptr : &found->second;
}

std::optional<int> MasterChefModel::GetProgress(int rowId)
{
    if (rowId != GetId() || rowId == 0) return std::nullopt;
    return GetPlayerCollectPlane();
}

// ---- the board

Board MasterChefModel::InitMasterChefRobots()
{
    const Tables& t = LoadedTables();
    MasterChef::BotPlayer player;
    player.uid = Ranked::OwnPlayerId();
    player.nickName = SEAM(CurrentSeams(), nickName).OrElse([&] { return std::string(); });
    player.fontItemId = SEAM(CurrentSeams(), nameStyleFontId).Or(0);
    player.badgeItemId = SEAM(CurrentSeams(), nameStyleBadgeId).Or(0);
    if (static_cast<int>(t.names.size()) < static_cast<int>(t.bots.size()) + 1)
        Platform::Log::Error("Names holds {0} names for {1} bots; names repeat", t.names.size(), t.bots.size());
    return MasterChef::InitBots(t.bots, t.names, player, m_Random);
}

// Returns the board as of now. When a growth step is due, the given board is grown, its step
// saved, and the result sent and returned. Otherwise the stored board is returned in place of the
// argument, so changes a caller made only to the argument do not come back; the argument itself is
// returned only when nothing is stored.
Board MasterChefModel::UpdateMasterChefBoard(Board masterChefRobot)
{
    if (masterChefRobot.empty()) masterChefRobot = InitMasterChefRobots();
    RenamePlayer(masterChefRobot);
    const int id = GetId();
    const float elapsed = id != 0 ? SEAM(CurrentSeams(), elapsedHours).Or(0.0f, id) : 0.0f;
    const int period = id != 0 ? SEAM(CurrentSeams(), periodHours).Or(0, id) : 0;
    // A started hour counts as whole: 25.2 hours gives 26, so day 1 and hour 2; exactly 24 gives
    // day 1 and hour 0.
    const int t = static_cast<int>(std::ceil(elapsed));
    int day = t / 24;
    int hour = t % 24;
    PlayerSettingComponent* settings = Settings();
    MasterChef::GrowthStep saved;
    if (settings)
    {
        saved.day = settings->GetInt(DayKey, 0);
        saved.hour = settings->GetInt(HourKey, 0);
    }
    if (id != 0)
    {
        const int server = SEAM(CurrentSeams(), serverCycle).Or(1, id);
        const int client = SEAM(CurrentSeams(), clientCycle).Or(0, id);
        const std::optional<LeaderboardActivityDataRef> record = ServerRecord(id);
        if (server < client && record && record->Reward == 0)
        {
            // The server is still on an earlier cycle whose reward is unclaimed, so the bots go to
            // the end of the period, not to the elapsed hour: 168 hours gives day 7, hour 0.
            day = period / 24;
            hour = 0;
        }
    }
    const int64_t own = Ranked::OwnPlayerId();
    if (MasterChef::GrowBots(masterChefRobot, LoadedTables().bots, day, hour, saved, own, m_Random))
    {
        if (settings)
        {
            settings->SetInt(DayKey, saved.day);
            settings->SetInt(HourKey, saved.hour);
            settings->Save();
        }
        // The callback keeps its own copy, so what gets stored is the board that was sent, even if
        // the working copy has changed by then.
        const Board sent = masterChefRobot;
        UpdateMasterBoardRequest(id, RequestCycle(), sent,
                                 [this, sent](bool ok)
                                 {
                                     if (ok) StoreBoard(sent);
                                 });
        return masterChefRobot;
    }
    if (std::optional<Board> stored = StoredBoard())
    {
        RenamePlayer(*stored);
        return *stored;
    }
    return masterChefRobot;
}

void MasterChefModel::SetCurData(int num)
{
    const int id = GetId();
    if (id == 0) return;
    // Once the flag is set the season takes no more points; the temporary count for this target is
    // dropped instead.
    if (IsMainFlagSet(id))
    {
        ActivityHelper::RemoveTemp(static_cast<Constant::LevelTargetType>(GetCollectTargetType()));
        return;
    }
    if (masterChefRobots.empty())
        masterChefRobots = UpdateMasterChefBoard(masterChefRobots);
    else if (std::optional<Board> stored = StoredBoard())
        masterChefRobots = std::move(*stored);
    num = std::max(num, 0);
    std::optional<LeaderboardActivityDataRef> record = ClientRecord(id);
    // With 30 points on an open record, a gain of 5 gives 35; on a claimed or absent record it
    // gives 5. The player's row is then copied from this record, which therefore overrides the
    // board's own score.
    if (!record || record->Reward == 1)
        record = LeaderboardActivityDataRef{num, 0}; // a claimed season's record starts afresh
    else
        record->Score += num;
    const int64_t own = Ranked::OwnPlayerId();
    for (LeaderboardUserRef& r : masterChefRobots)
        if (r.Uid == own) r.Score = record->Score;
    MasterChef::SortBoard(masterChefRobots, own);
    SetClientRecord(id, *record);
    const Board sent = masterChefRobots;
    UpdateMasterBoardRequest(id, RequestCycle(), sent,
                             [this, sent](bool ok)
                             {
                                 if (ok) StoreBoard(sent);
                             });
    // From the board just updated, not the store the answer replaces a frame later.
    PublishRank(MasterChef::PlayerRank(masterChefRobots, own).value_or(NoRank));
}

// Not a plain read: it can grow the bots, save the step and send the board. RankOnStoredBoard
// gives the rank without those effects; both return NoRank when the player has no row.
int MasterChefModel::GetPlayerRank()
{
    const std::optional<Board> stored = StoredBoard();
    const Board board = UpdateMasterChefBoard(stored.value_or(Board{}));
    return MasterChef::PlayerRank(board, Ranked::OwnPlayerId()).value_or(NoRank);
}

int MasterChefModel::RankOnStoredBoard() const
{
    const std::optional<Board> stored = StoredBoard();
    if (!stored) return NoRank;
    return MasterChef::PlayerRank(*stored, Ranked::OwnPlayerId()).value_or(NoRank);
}

int MasterChefModel::GetPlayerCollectPlane()
{
    const int id = GetId();
    if (id == 0) return 0;
    const std::optional<LeaderboardActivityDataRef> record = ClientRecord(id);
    int c = 0;
    if (std::optional<Board> stored = StoredBoard())
    {
        masterChefRobots = std::move(*stored);
        const int64_t own = Ranked::OwnPlayerId();
        for (const LeaderboardUserRef& r : masterChefRobots)
            if (r.Uid == own)
            {
                c = r.Score;
                break;
            }
    }
    if (!record) return c;
    // The client record wins over the stored board, and a mismatch is only reported: a record of
    // 35 against a row of 30 returns 35. Without a record the row's score is the answer.
    if (c != record->Score && SEAM(CurrentSeams(), track).Ready())
        CurrentSeams().track("g_leaderboard_catch", "g_leader_info",
                             fmt::format("陀螺数量紊乱s:{0}/c:{1}", record->Score, c));
    return record->Score;
}

const Board& MasterChefModel::GetMasterChefRobots()
{
    const std::optional<Board> stored = StoredBoard();
    const int64_t own = Ranked::OwnPlayerId();
    if (stored && !stored->empty())
    {
        masterChefRobots = UpdateMasterChefBoard(*stored);
        MasterChef::SortBoard(masterChefRobots, own);
    }
    else
    {
        masterChefRobots = UpdateMasterChefBoard({});
        MasterChef::SortBoard(masterChefRobots, own);
        // Adds no points, but copies the client record's score onto the new player row, which
        // starts at 0, then sends the board and publishes the rank. With the main flag set it does
        // none of this.
        SetCurData(0);
    }
    return masterChefRobots;
}

void MasterChefModel::ResetMasterChefRobots(int activityID, int Cycle)
{
    SetClientRecord(activityID, LeaderboardActivityDataRef{0, 0});
    const Board board = InitMasterChefRobots();
    StoreBoard(board);
    UpdateMasterBoardRequest(activityID, Cycle, board, {});
    masterChefRobots = board;
}

void MasterChefModel::ResetSeasonData()
{
    const int id = GetId();
    if (id == 0) return;
    // Read before the server record is changed, so the new board goes out under the cycle in force
    // when the reset began.
    const int cycle = RequestCycle();
    // The old season is marked claimed on the server record, while ResetMasterChefRobots opens the
    // client record at 0 points, unclaimed.
    SEAM(CurrentSeams(), setServerRecord)(id, LeaderboardActivityDataRef{0, 1});
    ResetMasterChefRobots(id, cycle);
    if (PlayerSettingComponent* settings = Settings())
    {
        // A step left at day 7 would keep the new bots still, since GrowBots acts only on a step
        // past the saved one.
        settings->SetInt(DayKey, 0);
        settings->SetInt(HourKey, 0);
        settings->Save();
    }
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Fire(this, ResetMasterTimeEventArgs::Create(id));
        events->FireNow(this, RefreshMasterChefRankEventArgs::Create(NoRank));
    }
}

void MasterChefModel::SetMasterChefTimer()
{
    // One end-of-cycle timer: a new one replaces the old rather than piling up.
    if (MasterChefCoroutine != 0) SEAM(CurrentSeams(), stopTimer)(MasterChefCoroutine);
    MasterChefCoroutine = 0;
    const int id = GetId();
    if (id == 0 || !SEAM(CurrentSeams(), startTimer).Ready()) return;
    const int64_t now = SEAM(CurrentSeams(), nowMs).Or(0);
    const int64_t end = SEAM(CurrentSeams(), endTimeMs).Or(now, id);
    const float seconds = static_cast<float>(std::max<int64_t>(0, end - now)) / 1000.0f;
    const int generation = m_Generation;
    MasterChefCoroutine = CurrentSeams().startTimer(seconds,
                                                    [this, id, generation]
                                                    {
                                                        if (generation != m_Generation) return;
                                                        MasterChefCoroutine = 0;
                                                        const int64_t n = SEAM(CurrentSeams(), nowMs).Or(0);
                                                        const int64_t e = SEAM(CurrentSeams(), endTimeMs).Or(n, id);
                                                        // The end time is read again, as it may have moved
                                                        // since the timer began. Less than a second left
                                                        // counts as over: 999 ms gives 0, while 1,500 ms
                                                        // gives 1 and leaves the flag alone.
                                                        if ((e - n) / 1000 <= 0) SetMainFlag(id, true);
                                                    });
}

// ---- uid map

void MasterChefModel::SetMasterChefData(const Board& leaderboard)
{
    // Only the first non-empty board fills the map; later ones are ignored, and of two rows with
    // the same uid the first stays.
    if (!masterChefData.empty()) return;
    for (const LeaderboardUserRef& r : leaderboard)
        masterChefData.emplace(r.Uid, r);
}

const LeaderboardUserRef* MasterChefModel::GetMasterChefDataByUid(int64_t uid) const
{
    const auto found = masterChefData.find(uid);
    return found == masterChefData.end() ? nullptr : &found->second;
}

void MasterChefModel::UpdateMasterChefDataByUid(int64_t uid, const LeaderboardUserRef& row)
{
    const auto found = masterChefData.find(uid);
    if (found == masterChefData.end())
    {
        Platform::Log::Error("{0} is not exit ---->>>dev", uid);
        return;
    }
    // Overwrites in place and never adds a row, so a pointer handed out earlier by
    // GetMasterChefDataByUid now shows the new values.
    found->second = row;
}
} // namespace Orvik
