// The leaderboard's three requests: the board update, the reward claim and the board read.
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik
{
using Communication::LeaderboardUserRef;
using MasterChef::Board;

namespace
{
// Copies the rows in board order, each wrapped in an optional that holds a value, so the sent list
// has no gaps. An empty board gives an empty list, not an absent one.
Communication::RecordArray<LeaderboardUserRef> ToList(const Board& board)
{
    std::vector<std::optional<LeaderboardUserRef>> list(board.begin(), board.end());
    return list;
}
} // namespace

// ---- requests

void MasterChefModel::UpdateMasterBoardRequest(int ActivityId, int Cycle, const Board& Boards,
                                               std::function<void(bool)> callback)
{
    // With no sender the callback gets false before this method returns, while a sent request
    // answers on a later frame. Callers must cope with both.
    if (!SEAM(CurrentSeams(), sendUpdate).Ready())
    {
        if (callback) callback(false);
        return;
    }
    Communication::UpdateLeaderboardRequestBean request;
    request.ActivityId = ActivityId;
    request.Cycle = Cycle;
    request.List = ToList(Boards);
    // The answer compares this copy with m_Generation. If the generation has moved on, the outcome
    // is still logged but the callback is not called, so a caller can't count on hearing back.
    const int generation = m_Generation;
    CurrentSeams().sendUpdate(
        request,
        [this, generation, callback]
        {
            Platform::Log::Info("UpdateMasterBoard Success");
            if (generation == m_Generation && callback) callback(true);
        },
        [this, generation, callback](int)
        {
            Platform::Log::Info("UpdateMasterBoard Failed");
            if (generation == m_Generation && callback) callback(false);
        });
}

void MasterChefModel::LeaderboardRewardRequest(int ActivityId, int Cycle,
                                               std::optional<std::vector<MasterChefReward>> Rewards, int Collect,
                                               std::function<void(bool)> callback)
{
    if (!SEAM(CurrentSeams(), sendReward).Ready() || m_Claiming)
    {
        if (m_Claiming) Platform::Log::Warning("leaderboard claim refused: one is on its way");
        if (callback) callback(false);
        return;
    }
    Communication::LeaderboardRewardRequestBean request;
    request.ActivityId = ActivityId;
    request.Cycle = Cycle;
    request.PegTop = Collect;
    // The same rewards are built twice: list travels in the request, while refs is copied into the
    // success handler to be paid out later. With no Rewards the request's field stays unset and
    // nothing is granted.
    std::vector<Communication::RewardRef> refs;
    if (Rewards)
    {
        std::vector<std::optional<Communication::RewardRef>> list;
        for (const MasterChefReward& r : *Rewards)
        {
            refs.push_back({r.itemId, r.num, r.second});
            list.push_back(refs.back());
        }
        request.Rewards = std::move(list);
    }
    // Raised before sending and lowered by either answer, so a failed claim can be tried again.
    m_Claiming = true;
    const int generation = m_Generation;
    CurrentSeams().sendReward(
        request,
        [this, generation, ActivityId, Cycle, refs, callback]
        {
            // A stale answer leaves before touching m_Claiming, since by then the flag may belong
            // to a claim of the newer generation. It also neither resets the board nor pays.
            if (generation != m_Generation) return;
            m_Claiming = false;
            Platform::Log::Info("LeaderboardReward Success");
            // The reset comes before the grants and the callback last, so the callback runs with
            // the board reset and the rewards handed out.
            ResetMasterChefRobots(ActivityId, Cycle);
            for (const Communication::RewardRef& r : refs)
                Grant(r);
            if (callback) callback(true);
        },
        [this, generation, callback](int)
        {
            if (generation != m_Generation) return;
            m_Claiming = false;
            Platform::Log::Info("LeaderboardReward Failed");
            if (callback) callback(false);
        });
}

void MasterChefModel::LeaderboardRequest(int ActivityId, int Cycle, std::function<void(bool)> callback)
{
    if (!SEAM(CurrentSeams(), sendLeaderboard).Ready())
    {
        if (callback) callback(false);
        return;
    }
    Communication::LeaderboardRequestBean request;
    request.ActivityId = ActivityId;
    request.Cycle = Cycle;
    const int generation = m_Generation;
    CurrentSeams().sendLeaderboard(
        request,
        [this, generation, callback](const Communication::LeaderboardResponseBean& response)
        {
            // Checked first, so that an answer from an earlier generation can't overwrite the
            // current board.
            if (generation != m_Generation) return;
            Platform::Log::Info("Leaderboard Success");
            // An answer without a list keeps the present board and still reports true. Gaps inside
            // a list are skipped.
            if (response.List)
            {
                Board board;
                for (const std::optional<LeaderboardUserRef>& r : *response.List)
                    if (r) board.push_back(*r);
                // Stored before the move on the next line, which empties the local board.
                StoreBoard(board);
                masterChefRobots = std::move(board);
            }
            if (callback) callback(true);
        },
        [this, generation, callback](int)
        {
            if (generation != m_Generation) return;
            Platform::Log::Info("Leaderboard Failed");
            if (callback) callback(false);
        });
}

} // namespace Orvik
