#include "player/UserInfoModel.h"

namespace Orvik
{
UserInfoModel& UserInfoModel::Instance()
{
    static UserInfoModel instance;
    return instance;
}
} // namespace Orvik
