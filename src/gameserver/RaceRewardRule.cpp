/*
 * Pays a race stage from the server's own table row and uses the client's list only as a
 * cross-check. Both refusals come before the first change to the model, so a false result leaves
 * it untouched. After them each cell goes to a wallet value, a timed item or a common item, chosen
 * by its id.
 */
#include "gameserver/RaceRewardRule.h"

#include "localserver/Message.h"
#include "platform/core/Log.h"

namespace Orvik::GameServer
{
using Communication::RewardRef;

bool PayRaceStage(int32_t stage, const Communication::RecordArray<RewardRef>& claimed, LocalServer::ServerModel& model,
                  const LocalServer::ServerWorld& world, int64_t nowMs)
{
    const std::optional<LocalServer::ItemCells> rewards = world.RaceStageRewards(stage);
    if (!rewards || rewards->empty())
    {
        Platform::Log::Error("Game server: the race table has no rewards for stage {0}; nothing is paid", stage);
        return false;
    }
    // An absent or empty list skips the comparison, and the stage is paid from the table alone.
    if (claimed && !claimed->empty())
    {
        std::vector<std::optional<RewardRef>> table;
        for (const SingleArrayItemInfoRef& cell : *rewards)
            table.push_back(RewardRef{cell.itemId, cell.num, cell.second});
        // The vectors must match in length, order and content, so the same rewards in another
        // order are refused too.
        if (*claimed != table)
        {
            Platform::Log::Error("Game server: a race claim for stage {0} names rewards the table does not give",
                                 stage);
            return false;
        }
    }
    LocalServer::ServerUserInfo& user = LocalServer::UserPart(model);
    LocalServer::ItemPart(model);
    for (const SingleArrayItemInfoRef& cell : *rewards)
    {
        switch (cell.itemId)
        {
        case 1001:
            LocalServer::AddClamped(user.Coin, cell.num);
            break;
        case 1002:
            LocalServer::AddClamped(user.TaskCoin, cell.num);
            break;
        case 1003:
            LocalServer::AddClamped(user.Diamond, cell.num);
            break;
        case 1004:
            LocalServer::AddClamped(user.Energy, cell.num);
            break;
        default:
            // Ids 2000 to 2999 are timed: cell.second sets their window and cell.num is not used.
            // For other ids here it is the count that matters.
            if (cell.itemId >= 2000 && cell.itemId <= 2999)
                model.AddSpecialItem(cell.itemId, LocalServer::WindowFromNow(nowMs, cell.second), nowMs);
            else
                model.AddCommonItem({cell.itemId, cell.num});
        }
    }
    return true;
}
} // namespace Orvik::GameServer
