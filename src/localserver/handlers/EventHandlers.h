#pragma once
// Live events: battle pass, treasure chests, leaderboard, lucky wheel, the collection event
// and the one-hour match.

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
ORVIK_LOCAL_HANDLER(C2X_BattlePassEnd, BattlePassEndRequestBean)
ORVIK_LOCAL_HANDLER(C2X_BattlePassReward, BattlePassRewardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_EndlessTreasure, EndlessTreasureRequestBean)
ORVIK_LOCAL_HANDLER(C2X_LeaderBoard, LeaderboardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_LeaderBoardReward, LeaderboardRewardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_UpdateLeaderBoard, UpdateLeaderboardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_RefreshLevelActivity, RefreshLevelActivityRequestBean)
ORVIK_LOCAL_HANDLER(C2X_SyncActivityData, SyncActivityDataRequestBean)

class C2X_GetTurnPlateReward final : public TypedMessage<Communication::WheelSpinRequestBean>
{
protected:
    const char* Name() const override { return "C2X_GetTurnPlateReward"; }
    MessageAnswer Answer(const Communication::WheelSpinRequestBean& request, MessageContext& context) override;
    int ErrorCode() const override { return 0; }
};

// The collection event's tiers due: in tier order, those whose running sum of
// Active_condition lies above rewarded and not above collected.
std::vector<ItemCells> PushOffRewards(const ServerWorld& world, int32_t activityId, int32_t collected,
                                      int32_t rewarded);
} // namespace Orvik::LocalServer
