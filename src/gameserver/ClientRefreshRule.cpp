/*
 * Answers a client's refresh request with two parallel lists, a rank and a data value for each
 * activity entry. Each entry is matched to the world's activity rows by id; a registered answerer
 * for the row's kind then decides the pair, or a default based on the row's round does. The
 * answerers live in one shared map, which is looked up again for each entry with a row.
 */
#include "gameserver/ClientRefreshRule.h"

#include "gameserver/GameServerCodes.h"
#include "localserver/ServerActivity.h"
#include "net/protocol/records/RaceBeans.h"

namespace Orvik::GameServer
{
std::map<LocalServer::ActivityEnum, ClientRefreshAnswerer>& ClientRefreshAnswerers()
{
    // Built on the first call, so the map exists for whoever registers or looks up first.
    static std::map<LocalServer::ActivityEnum, ClientRefreshAnswerer> answerers;
    return answerers;
}

RuleAnswer ClientRefresh(const TypedRequest& request, LocalServer::ServerModel& model,
                         const LocalServer::ServerWorld& world, int64_t nowMs)
{
    // A request sent as nil asks about nothing; another record is no refresh at all.
    if (request.data && request.type != typeid(Communication::ClientRefreshRequestBean)) return {Codes::LogicError, {}};
    static const Communication::ClientRefreshRequestBean none;
    const auto& refresh =
        request.data ? static_cast<const Communication::ClientRefreshRequestBean&>(*request.data) : none;
    auto response = std::make_shared<Communication::ClientRefreshResponseBean>();
    // Both lists are created up front, so a request without entries gets empty lists instead of
    // absent ones.
    response->Ranks.emplace();
    response->Data.emplace();
    const std::vector<LocalServer::ActivityRow> rows = world.Activities();
    for (const auto& slot : refresh.Activitys.value_or(std::vector<std::optional<Communication::ActivityDataRef>>{}))
    {
        // A null slot becomes a default entry and still gets a pair; skipping it would shift every
        // later answer.
        const Communication::ActivityDataRef entry = slot.value_or(Communication::ActivityDataRef{});
        // This pair stands when no row has the entry's id: no rank, round over.
        std::pair<int32_t, int32_t> pair{-1, 1};
        const LocalServer::ActivityRow* row = nullptr;
        for (const LocalServer::ActivityRow& r : rows)
            if (r.Id == entry.ActivityId) row = &r;
        if (row != nullptr)
        {
            const auto kind = static_cast<LocalServer::ActivityEnum>(row->Type);
            // An open row is not enough: if the client asks about cycle 3 and the row is in cycle
            // 4, running is false and data becomes 1.
            const bool running = LocalServer::ServerActivity::IsRowOpen(*row, nowMs) &&
                                 LocalServer::ActivityCycle(*row, nowMs) == entry.Cycle;
            const auto answerer = ClientRefreshAnswerers().find(kind);
            // An empty function registered for a kind is treated like no answerer. A real one is
            // called for closed rows too, and running is not passed to it.
            if (answerer != ClientRefreshAnswerers().end() && answerer->second)
                pair = answerer->second(entry, model, world, nowMs);
            else
                pair = {-1, running ? 0 : 1};
        }
        response->Ranks->push_back(pair.first);
        response->Data->push_back(pair.second);
    }
    // The lives waiting in the player's team bag, read where "getEnergyBag" reads them, so the
    // client refreshes its bag when a team mate sent one; none where no team server keeps bags.
    if (world.KeepsLifeBag() && model.ServerUserInfoValue)
        response->LifeNum = static_cast<int32_t>(world.LifeBagNames(model.ServerUserInfoValue->Uid).size());
    return {0, TypedResponse{response, typeid(Communication::ClientRefreshResponseBean)}};
}
} // namespace Orvik::GameServer
