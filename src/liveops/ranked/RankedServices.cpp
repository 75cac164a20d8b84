/*
 * Connects the two ranked events to the rest of the game by filling each model's table of seams
 * with functions for clocks, config tables, requests, rewards, analytics and panels. The helpers
 * at the top are shared by both install functions or turn config rows into the form a model wants.
 * The installed functions look up their components when they are called, not at installation, and
 * many fall back to 0, an empty value or no action when one is absent. Failures of config rows,
 * stored records and analytics are logged here instead of reaching the models.
 */
#include "liveops/ranked/RankedServices.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRIslandleague.h"
#include "config/datatable/rows/DRIslandleaguereward.h"
#include "config/datatable/rows/DRNames.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "config/datatable/rows/DRWeekleaderboardai.h"
#include "config/datatable/rows/DRWeekleaderboardrewards.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "level/LevelHelperBridge.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/RunChance.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"

#include <charconv>

namespace Orvik::Ranked
{
namespace
{
// A missing store or table gives an empty list, so the loops over it need no check of their own.
// The pointers are borrowed from the table.
template <class Row> std::vector<const Row*> Rows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->template GetDataTable<Row>() : nullptr;
    if (!table) return {};
    return table->GetAllDataRows();
}

int64_t DeviceUtcSeconds()
{
    return WallClock::UnixMillisecondsNow() / 1000;
}

int64_t ServerSeconds()
{
    // Milliseconds become whole seconds; 0 stands for having no communication component, so a
    // caller must not take it for a real time.
    CommunicationComponent* c = Framework::HasCommunication();
    return c ? c->ServerTimeStamp() / 1000 : 0;
}

bool Reachable()
{
    const ActivitySeams& s = ActivitySeams::Current();
    // Without an answer from the seam the network counts as reachable.
    return SEAM(s, networkReachable).Or(true);
}

std::string NickName()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().NickName : std::string();
}

void Tip(const std::string& key)
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
}

FullLevel::LeagueTables LeagueTables()
{
    FullLevel::LeagueTables t;
    for (const DRIslandleague* r : Rows<DRIslandleague>())
    {
        // Both times must parse, as half a round could not be placed in time. They come in
        // milliseconds and are stored in seconds, the unit of the clock functions above.
        const std::optional<int64_t> start = LocalServer::ParseUtcDateTimeMs(r->Round_start_time());
        const std::optional<int64_t> end = LocalServer::ParseUtcDateTimeMs(r->Round_end_time());
        if (!start || !end)
        {
            Platform::Log::Error("Islandleague row {0}: a round time does not read; the round is left out", r->Id());
            continue;
        }
        t.rounds.push_back({r->Id(), *start / 1000, *end / 1000});
    }
    for (const DRIslandleaguereward* r : Rows<DRIslandleaguereward>())
    {
        // A rank whose row lists no rewards still gets an entry, with an empty list.
        std::vector<FullLevel::LeagueReward> rewards;
        if (r->Round_reward())
            for (const SingleArrayItemInfoRef& cell : *r->Round_reward())
                rewards.push_back({cell.itemId, cell.num});
        t.rankRewards.emplace(r->Round_rank(), std::move(rewards)); // one row per rank: the first
    }
    // The numbers are the difficulties the cup counts are stored under.
    const std::pair<const char*, int> keys[] = {
        {"islandleague_easy", 0}, {"islandleague_normal", 1}, {"islandleague_hard", 2}};
    for (const DRBasic* r : Rows<DRBasic>())
        for (const auto& [key, difficulty] : keys)
            if (r->Key() == key)
            {
                int v = 0;
                const auto [end, ec] = std::from_chars(r->Value().data(), r->Value().data() + r->Value().size(), v);
                // The whole text has to be one integer that fits: "2" is taken, while "2.5" stops
                // at the point and is refused, as is a value too large for int. A refused value
                // leaves its difficulty without an entry.
                if (ec == std::errc() && end == r->Value().data() + r->Value().size())
                    t.cupsByDifficulty.emplace(difficulty, v);
                else
                    Platform::Log::Error("Basic {0}: \"{1}\" is not an integer; one cup is paid", key, r->Value());
            }
    return t;
}

// Builds the tables afresh from the config rows at each call. A bot row that does not parse is
// dropped alone and the others stay.
MasterChefModel::Tables LeaderboardTables()
{
    MasterChefModel::Tables t;
    for (const DRWeekleaderboardai* r : Rows<DRWeekleaderboardai>())
    {
        std::string why;
        if (const std::optional<MasterChef::BotRow> row =
                MasterChef::ParseBotRow(r->Ai_initial(), r->Ai_change(), r->Ai_peak(), why))
            t.bots.push_back(*row);
        else
            Platform::Log::Error("Weekleaderboardai row {0}: {1}; the bot is left out", r->Id(), why);
    }
    // Names go in just as the table has them, empty and repeated ones included, unlike in
    // PreviewRivalNames.
    for (const DRNames* r : Rows<DRNames>())
        t.names.push_back(r->EnglishNames());
    for (const DRWeekleaderboardrewards* r : Rows<DRWeekleaderboardrewards>())
    {
        std::vector<MasterChefReward> rewards;
        // A later row of the same rank without rewards empties that rank, because the assignment
        // below replaces the whole list.
        if (r->Rewards())
            for (const SingleArrayItemInfoRef& cell : *r->Rewards())
                rewards.push_back({cell.itemId, cell.num, cell.second});
        t.rewards[r->Ranking()] = std::move(rewards); // a later row of the same rank replaces
    }
    return t;
}

void TrackOne(const std::string& eventName, Orvik::AnalyticsProperties properties)
{
    // Tracking runs in the middle of game steps, so a standard exception from it ends here as a
    // warning and the step goes on.
    try
    {
        Analytics::Track(eventName, properties);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}

LocalServer::ServerModel& Server()
{
    return LocalServer::ServerModel::Instance();
}
} // namespace

// Fills the league model's seams; run it before the model first needs one of them. Running it
// again assigns the same functions anew, but also registers the table with the audit once more.
void InstallFullLevelServices()
{
    using FullLevel::FullLevelModel;
    FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
    // The audit receives a function instead of a reference, so it asks for the current seams
    // whenever it looks.
    Platform::SeamAudit::RegisterTable([]() -> const FullLevelModel::Seams& { return FullLevelModel::CurrentSeams(); });
    s.deviceUtcSeconds = &DeviceUtcSeconds;
    s.serverSeconds = &ServerSeconds;
    s.networkReachable = &Reachable;
    s.playerTopLevel = [] { return UserInfoModel::HasInstance() ? UserInfoModel::Instance().TopLevel : 0; };
    s.configsCount = [] { return LevelConfigModel::ConfigsCount(); };
    s.nickName = &NickName;
    s.tables = &LeagueTables;
    // The begin request carries no data of its own, so this seam takes just the two callbacks,
    // where the other two league requests are passed in by the caller.
    s.sendBegin = [](auto ok, auto failed) {
        ProtocolFacade::IslandLeagueBegin(Communication::IslandLeagueBeginRequestBean{}, std::move(ok),
                                          std::move(failed));
    };
    s.sendGetData = [](const auto& request, auto ok, auto failed)
    { ProtocolFacade::IslandLeagueGetData(request, std::move(ok), std::move(failed)); };
    s.sendEnd = [](const auto& request, auto ok, auto failed)
    { ProtocolFacade::IslandLeagueEnd(request, std::move(ok), std::move(failed)); };
    s.showTip = &Tip;
    // The panel arrives as a plain number and is cast unchecked, so it must be the value of a
    // UIName.
    s.closePanel = [](int ui)
    {
        if (UGUIComponent* u = Framework::HasUGUI()) u->CloseUI(static_cast<UIName>(ui));
    };
    // The ranking panel goes into the panel queue instead of being opened directly.
    s.queueRankingPanel = []
    {
        if (UGUIComponent* u = Framework::HasUGUI())
            u->OpenQueuePanel(UIName::FullLevelPanel, UIConfig::UILayer::Panel, {}, 2, true, 1);
    };
    s.grant = [](int itemId, int count)
    {
        // Item 1001 is added to the player's temporary gold, and any other id goes to the item
        // model. If the model concerned does not exist, nothing is granted and the caller is not
        // told.
        if (itemId == 1001)
        {
            if (UserInfoModel::HasInstance()) UserInfoModel::Instance().AddTempGold(count);
        }
        else if (ItemModel::HasInstance())
            ItemModel::Instance().AddItemById(itemId, count);
    };
    s.openStartLevelPanel = []
    { Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level); };
    s.track = [](const std::string& action, int open, int ranking, int cup, int close)
    {
        TrackOne("g_islandleague", {{"g_action", action},
                                    {"g_islandleague_open", open},
                                    {"g_islandleague_ranking", ranking},
                                    {"g_islandleague_cup", cup},
                                    {"g_islandleague_close", close}});
    };
}

// Fills the leaderboard model's seams. The activity data comes from two sides, ActivityHelper for
// the client and the on-device server model for the stored state, and the board and record are
// read and written only on the latter.
void InstallMasterChefServices()
{
    MasterChefModel::Seams& s = MasterChefModel::CurrentSeams();
    s.openId = [] { return ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MasterChef); };
    s.clientCycle = [](int id) { return ActivityHelper::GetCycleById(id); };
    s.elapsedHours = [](int id) { return ActivityHelper::GetElapsedTime(id); };
    s.periodHours = [](int id) { return ActivityHelper::GetActivityPeriod(id); };
    s.endTimeMs = [](int id) { return ActivityHelper::GetEndTime(id, false); };
    s.nowMs = [] { return WallClock::UnixMillisecondsNow(); };
    // This cycle is read from the on-device server and can differ from clientCycle, so the two
    // must not be swapped.
    s.serverCycle = [](int id) { return LocalServer::ServerActivity::GetServerCurCycleByID(Server(), id); };
    s.serverRecord = [](int id) -> std::optional<Communication::LeaderboardActivityDataRef>
    {
        // A record that cannot be read is reported as absent, so the model has one case to handle
        // instead of an exception.
        try
        {
            return LocalServer::ServerActivity::GetDataById<Communication::LeaderboardActivityDataRef>(Server(), id);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("the leaderboard's on-device record does not read ({0}); none is used", e.what());
            return std::nullopt;
        }
    };
    s.setServerRecord = [](int id, const Communication::LeaderboardActivityDataRef& record)
    {
        // The record is set first and saved right after, so the save includes it.
        LocalServer::ServerActivity::SetDataById(Server(), id, record);
        Server().Save(false);
    };
    s.storedBoard = []() -> std::optional<MasterChef::Board>
    {
        try
        {
            const auto list = LocalServer::ServerActivity::GetLeaderBoardData<
                std::vector<std::optional<Communication::LeaderboardUserRef>>>(Server());
            // No stored list gives none, but a list holding only null entries gives an empty
            // board, which is a different answer. Null entries are skipped, so the board can be
            // shorter than the list.
            if (!list) return std::nullopt;
            MasterChef::Board board;
            for (const auto& r : *list)
                if (r) board.push_back(*r);
            return board;
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("the stored leaderboard does not read ({0}); a new board is made", e.what());
            return std::nullopt;
        }
    };
    s.storeBoard = [](const MasterChef::Board& board)
    {
        // The rows are wrapped as optionals because storedBoard reads the list back in that same
        // type.
        std::vector<std::optional<Communication::LeaderboardUserRef>> list(board.begin(), board.end());
        LocalServer::ServerActivity::SetLeaderBoardData(Server(), list);
        Server().Save(false);
    };
    s.sendUpdate = [](const auto& request, auto ok, auto failed)
    {
        // The model learns only that the update succeeded; the response itself is dropped. The
        // reward request below does the same, while sendLeaderboard passes its response on.
        ProtocolFacade::UpdateLeaderboard(
            request, [ok](const Communication::UpdateLeaderboardResponseBean&) { ok(); }, std::move(failed));
    };
    s.sendReward = [](const auto& request, auto ok, auto failed)
    {
        ProtocolFacade::LeaderboardReward(
            request, [ok](const Communication::LeaderboardRewardResponseBean&) { ok(); }, std::move(failed));
    };
    s.sendLeaderboard = [](const auto& request, auto ok, auto failed)
    { ProtocolFacade::Leaderboard(request, std::move(ok), std::move(failed)); };
    s.grant = [](const Communication::RewardRef& r)
    {
        // The order of the tests decides how a reward is paid. Ids 2000 to 2999 are buffs and are
        // checked first: item 2005 is added with its Expire value, its Num is not used, and it is
        // tracked with a count of 1.
        if (r.ItemId >= 2000 && r.ItemId <= 2999)
        {
            // Without the model both the payment and its tracking are left out, so no grant is
            // tracked that was not made.
            if (!ItemModel::HasInstance()) return;
            ItemModel::Instance().AddBuff(r.ItemId, r.Expire);
            ItemModel::Instance().GetItemTrack(r.ItemId, 11, 12, 1, 1);
        }
        else if (ItemModel::IsWalletId(r.ItemId))
        {
            // Task coins are a balance as the server pays them, not an item.
            if (!UserInfoModel::HasInstance()) return;
            UserInfoModel::Instance().AddResById(r.ItemId, r.Num);
            UserInfoModel::Instance().GetCoinTrack(r.ItemId, 12, r.Num);
        }
        else if (ItemModel::HasInstance())
        {
            ItemModel::Instance().AddItemById(r.ItemId, r.Num);
            ItemModel::Instance().GetItemTrack(r.ItemId, 11, 12, r.Num, 0);
        }
    };
    s.tables = &LeaderboardTables;
    s.nickName = &NickName;
    // The player's own name style and badge ride with their row on the board.
    s.nameStyleFontId = []
    {
        // No style row gives 0, which the board row then carries as its id; the badge below works
        // the same way.
        const DRNamestyle* row = NameStyleModel::Instance().GetNameStyleDRNamestyle();
        return row != nullptr ? static_cast<int>(row->ItemId()) : 0;
    };
    s.nameStyleBadgeId = []
    {
        const DRNamestyle* row = NameStyleModel::Instance().getNameTagDRNamestyle();
        return row != nullptr ? static_cast<int>(row->ItemId()) : 0;
    };
    // Each event carries exactly one property, whose name the model chooses.
    s.track = [](const std::string& eventName, const std::string& key, const std::string& value) {
        TrackOne(eventName, {{key, value}});
    };
    // The handle is widened to a plain 64-bit number so the model needs no timer type; stopTimer
    // takes that same number back. SetTimeout wants the action first, the reverse of this seam.
    s.startTimer = [](float seconds, std::function<void()> action)
    { return static_cast<uint64_t>(TimerMgr::SetTimeout(std::move(action), seconds)); };
    s.stopTimer = [](uint64_t handle) { TimerMgr::Stop(handle); };
    // The seed is drawn under its own name at each call, not once at installation.
    s.seed = [] { return Platform::RunChance::Current().Draw("chef.rivals"); };
}
} // namespace Orvik::Ranked
