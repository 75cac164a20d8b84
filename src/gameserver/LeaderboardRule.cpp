#include "gameserver/LeaderboardRule.h"

#include "gameserver/GameServerCodes.h"
#include "localserver/LocalServerMessage.h"
#include "localserver/ServerActivity.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "net/protocol/records/EventBeans.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <climits>

namespace Orvik::GameServer
{
using namespace Communication;
using LocalServer::ActivityEnum;
using LocalServer::ServerModel;
using LocalServer::ServerWorld;
namespace ServerActivity = LocalServer::ServerActivity;

namespace
{
template <class T> const T* As(const TypedRequest& request)
{
    return request.type == typeid(T) && request.data ? static_cast<const T*>(request.data.get()) : nullptr;
}

struct Round
{
    int32_t storedCycle = 0;
    std::optional<LeaderboardActivityDataRef> record;
};

// The player's stored round; a record that does not read counts as none.
std::optional<Round> StoredRound(ServerModel& model, int32_t id)
{
    const ActivityInfoRef* entry = ServerActivity::getActById(model, id);
    if (entry == nullptr) return std::nullopt;
    Round round{entry->Cycle, std::nullopt};
    try
    {
        round.record = ServerActivity::GetDataById<LeaderboardActivityDataRef>(model, id);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Game server: the leaderboard record of event {0} does not read ({1}); none is used", id,
                             e.what());
    }
    return round;
}

// The cycle running now; 0 between rounds or for a row that is not the leaderboard's.
int32_t RunningCycle(const ServerWorld& world, int32_t id, int64_t nowMs)
{
    const std::optional<LocalServer::ActivityRow> row = world.Activity(id);
    if (!row || static_cast<ActivityEnum>(row->Type) != ActivityEnum::MasterChef) return 0;
    return ServerActivity::IsRowOpen(*row, nowMs) ? LocalServer::ActivityCycle(*row, nowMs) : 0;
}

bool IsLeaderboard(const ServerWorld& world, int32_t id)
{
    const std::optional<LocalServer::ActivityRow> row = world.Activity(id);
    return row && static_cast<ActivityEnum>(row->Type) == ActivityEnum::MasterChef;
}

// An ended round whose reward is still to be taken.
bool Unpaid(const std::optional<Round>& round, int32_t running)
{
    return round && round->record && round->record->Reward == 0 && (running == 0 || round->storedCycle < running);
}

RuleAnswer Delegate(const std::string& method, const TypedRequest& request, ServerModel& model, ServerWorld& world,
                    int64_t nowMs)
{
    LocalServer::MessageContext context{model, world, nowMs};
    LocalServer::MessageAnswer message = LocalServer::HandleMessage(method, request, context);
    return message.success ? RuleAnswer{0, message.response} : RuleAnswer{Codes::Refusal(message.code), {}};
}

// The board arrives whole from the device, but the player's own score of a round is at most the
// pieces this server booked for that round's won levels; a higher one is cut to that, logged.
TypedRequest BoundOwnScore(const UpdateLeaderboardRequestBean& update, const ServerModel& model)
{
    const int64_t uid = model.ServerUserInfoValue ? model.ServerUserInfoValue->Uid : 0;
    const std::vector<LocalServer::ServerBoardRound> none;
    const auto& rounds = model.ServerUserActionInfo ? model.ServerUserActionInfo->BoardRounds : none;
    const auto round =
        std::find_if(rounds.begin(), rounds.end(), [&](const auto& r) { return r.Cycle == update.Cycle; });
    const int32_t allowed = round != rounds.end() ? std::max(round->Pieces, 0) : 0;
    auto bounded = std::make_shared<UpdateLeaderboardRequestBean>(update);
    if (bounded->List)
        for (auto& row : *bounded->List)
            if (row && row->Uid == uid && row->Score > allowed)
            {
                Platform::Log::Warning("Game server: the board of event {0} round {1} gives the player {2}; the "
                                       "levels won in it bring {3}, which is stored",
                                       update.ActivityId, update.Cycle, row->Score, allowed);
                row->Score = allowed;
            }
    return TypedRequest{bounded, typeid(UpdateLeaderboardRequestBean)};
}

RuleAnswer Update(const UpdateLeaderboardRequestBean& update, ServerModel& model, ServerWorld& world, int64_t nowMs)
{
    RuleAnswer answer =
        Delegate(ProtocolMethodNames::UpdateLeaderboard, BoundOwnScore(update, model), model, world, nowMs);
    if (answer.code != 0 || !IsLeaderboard(world, update.ActivityId)) return answer;
    const int64_t uid = model.ServerUserInfoValue ? model.ServerUserInfoValue->Uid : 0;
    // The player's score as the handler stored it: no more than the won levels allow.
    std::optional<int32_t> own;
    if (const auto board = ServerActivity::GetLeaderBoardData<RecordArray<LeaderboardUserRef>>(model); board && *board)
        for (const auto& row : **board)
            if (row && row->Uid == uid) own = std::max(row->Score, 0);
    if (!own) return answer;
    const std::optional<Round> round = StoredRound(model, update.ActivityId);
    const int32_t running = RunningCycle(world, update.ActivityId, nowMs);
    if (round && round->record && round->record->Reward == 0 && round->storedCycle == update.Cycle)
    {
        // The round's own board: an ended round keeps its final score for the claim.
        ServerActivity::SetDataById(model, update.ActivityId, LeaderboardActivityDataRef{*own, 0});
        return answer;
    }
    if (Unpaid(round, running) || running == 0) return answer; // an earlier round waits for its claim
    ServerActivity::setActById(model, update.ActivityId, running, LeaderboardActivityDataRef{*own, 0});
    return answer;
}

// The lowest score a bot of the row has reached by the start of the round's last day, as the
// device grows it (a day's growth near its peak, an hour's between): the device's board can
// only stand above it, whatever clock or time zone it ran by.
int64_t BotFloor(const LocalServer::LeaderboardBotRow& bot, int32_t roundSeconds)
{
    const int64_t day = std::max<int64_t>(roundSeconds / 86400 - 1, 0);
    if (day == 0) return 0;
    if (day <= 6) return day * std::max(bot.Peak - 10, 0);
    return (day - 1) * bot.Peak + std::max(bot.Peak - 20, 0);
}

// The board an ended round is paid by: the stored rivals and the player's stored score in score
// order (at equal scores the rivals first), or, where that places the player better than the
// table's own bots at their lowest would, those bots instead. Neither the list's order nor its
// rivals rank the player above what the server knows.
std::vector<LeaderboardUserRef> PaidBoard(const ServerModel& model, const ServerWorld& world, int32_t id, int32_t score)
{
    using Board = std::vector<LeaderboardUserRef>;
    const int64_t uid = model.ServerUserInfoValue ? model.ServerUserInfoValue->Uid : 0;
    Board stored;
    try
    {
        if (const auto board = ServerActivity::GetLeaderBoardData<RecordArray<LeaderboardUserRef>>(model);
            board && *board)
            for (const auto& r : **board)
                if (r && r->Uid != uid) stored.push_back(*r);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Game server: the stored board of event {0} does not read ({1}); the bots rank it", id,
                             e.what());
    }
    Board floors;
    const std::optional<LocalServer::ActivityRow> row = world.Activity(id);
    int64_t bot = 1;
    for (const LocalServer::LeaderboardBotRow& r : world.LeaderboardBots())
    {
        const int64_t floor = BotFloor(r, row ? row->Activity_time : 0);
        floors.push_back({bot++, std::string(), static_cast<int32_t>(std::min<int64_t>(floor, INT32_MAX)), {}, {}});
    }
    const auto ahead = [score](const Board& rivals)
    {
        return std::count_if(rivals.begin(), rivals.end(),
                             [score](const LeaderboardUserRef& r) { return r.Score >= score; });
    };
    const bool byBots = ahead(floors) > ahead(stored);
    if (byBots)
        Platform::Log::Warning("Game server: the stored board of event {0} ranks the player above the table's bots; "
                               "the bots rank the reward",
                               id);
    Board paid = byBots ? floors : stored;
    paid.push_back({uid, std::string(), score, {}, {}});
    std::stable_sort(paid.begin(), paid.end(),
                     [uid](const LeaderboardUserRef& a, const LeaderboardUserRef& b)
                     { return a.Score != b.Score ? a.Score > b.Score : (a.Uid != uid && b.Uid == uid); });
    return paid;
}

RuleAnswer Reward(const LeaderboardRewardRequestBean& claim, const TypedRequest& request, ServerModel& model,
                  ServerWorld& world, int64_t nowMs)
{
    if (!IsLeaderboard(world, claim.ActivityId)) return RuleAnswer{Codes::LogicError, {}};
    const std::optional<Round> round = StoredRound(model, claim.ActivityId);
    const bool paying = claim.Rewards && !claim.Rewards->empty();
    if (!Unpaid(round, RunningCycle(world, claim.ActivityId, nowMs)) || round->storedCycle != claim.Cycle)
    {
        // Continue on a round already closed changes nothing; a reward asked twice, or of a
        // round still running, is not paid.
        if (!paying)
            return RuleAnswer{0, TypedResponse{std::make_shared<LeaderboardRewardResponseBean>(),
                                               typeid(LeaderboardRewardResponseBean)}};
        Platform::Log::Warning("Game server: leaderboard reward of event {0} cycle {1} refused: not an ended round "
                               "with its reward untaken",
                               claim.ActivityId, claim.Cycle);
        return RuleAnswer{Codes::LogicError, {}};
    }
    if (paying)
    {
        const auto board = PaidBoard(model, world, claim.ActivityId, round->record->Score);
        ServerActivity::SetLeaderBoardData(
            model, RecordArray<LeaderboardUserRef>(
                       std::vector<std::optional<LeaderboardUserRef>>(board.begin(), board.end())));
    }
    RuleAnswer answer = Delegate(ProtocolMethodNames::LeaderboardReward, request, model, world, nowMs);
    if (answer.code == 0)
        ServerActivity::SetDataById(model, claim.ActivityId, LeaderboardActivityDataRef{round->record->Score, 1});
    return answer;
}

} // namespace

std::optional<RuleAnswer> HandleLeaderboard(const std::string& method, const TypedRequest& request, ServerModel& model,
                                            ServerWorld& world, int64_t nowMs)
{
    if (method == ProtocolMethodNames::UpdateLeaderboard)
    {
        const auto* update = As<UpdateLeaderboardRequestBean>(request);
        return update ? Update(*update, model, world, nowMs) : RuleAnswer{Codes::LogicError, {}};
    }
    if (method == ProtocolMethodNames::LeaderboardReward)
    {
        const auto* claim = As<LeaderboardRewardRequestBean>(request);
        return claim ? Reward(*claim, request, model, world, nowMs) : RuleAnswer{Codes::LogicError, {}};
    }
    return std::nullopt;
}
} // namespace Orvik::GameServer
