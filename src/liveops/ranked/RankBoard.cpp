/*
 * Supplies the id own-row searches compare with, 0 without a user model.
 */
#include "liveops/ranked/RankBoard.h"

#include "player/UserInfoModel.h"

namespace Orvik::Ranked
{
int64_t OwnPlayerId()
{
    return UserInfoModel::HasInstance() ? UserInfoModel::Instance().Uid : 0;
}
} // namespace Orvik::Ranked
