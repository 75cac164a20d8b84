#include "gameserver/LeaderboardRule.h"

#include "gameserver/GameServerCodes.h"
#include "localserver/LocalServerMessage.h"
#include "localserver/ServerActivity.h"
#include "net/protocol/records/EventBeans.h"
#include "platform/core/Log.h"

#include <algorithm>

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
    return message.success ? RuleAnswer{0, message.response} : RuleAnswer{message.code, {}};
}

RuleAnswer Update(const UpdateLeaderboardRequestBean& update, const TypedRequest& request, ServerModel& model,
                  ServerWorld& world, int64_t nowMs)
{
    RuleAnswer answer = Delegate("updateLeaderboard", request, model, world, nowMs);
    if (answer.code != 0 || !IsLeaderboard(world, update.ActivityId)) return answer;
    const int64_t uid = model.ServerUserInfoValue ? model.ServerUserInfoValue->Uid : 0;
    std::optional<int32_t> own;
    for (const auto& row : update.List.value_or(std::vector<std::optional<LeaderboardUserRef>>{}))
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
    RuleAnswer answer = Delegate("leaderboardReward", request, model, world, nowMs);
    if (answer.code == 0)
        ServerActivity::SetDataById(model, claim.ActivityId, LeaderboardActivityDataRef{round->record->Score, 1});
    return answer;
}

} // namespace

std::optional<RuleAnswer> HandleLeaderboard(const std::string& method, const TypedRequest& request, ServerModel& model,
                                            ServerWorld& world, int64_t nowMs)
{
    if (method == "updateLeaderboard")
    {
        const auto* update = As<UpdateLeaderboardRequestBean>(request);
        return update ? Update(*update, request, model, world, nowMs) : RuleAnswer{Codes::LogicError, {}};
    }
    if (method == "leaderboardReward")
    {
        const auto* claim = As<LeaderboardRewardRequestBean>(request);
        return claim ? Reward(*claim, request, model, world, nowMs) : RuleAnswer{Codes::LogicError, {}};
    }
    return std::nullopt;
}
} // namespace Orvik::GameServer
