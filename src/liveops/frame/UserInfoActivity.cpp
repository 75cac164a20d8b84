#include "liveops/frame/UserInfoActivity.h"

#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "player/UserInfoModel.h"

namespace Orvik
{
void UserInfoActivity::Init()
{
    if (_activityDatas.empty())
    {
        const int64_t now = ActivitySeams::Now();
        for (const ActivityRow& row : ActivityMgr::GetDrActivities())
            _activityDatas[row.Id] = {row.Id, std::nullopt, ActivityTime::CycleAt(row, now)};
    }
    for (const std::optional<Communication::ActivityInfoRef>& info : UserInfoModel::Instance().ActivityInfo)
        if (info) _activityDatas[info->Id] = *info;
}

Communication::ActivityInfoRef* UserInfoActivity::GetActivityInfoRefById(int id)
{
    const auto found = _activityDatas.find(id);
    return found == _activityDatas.end() ? nullptr : &found->second;
}

Communication::ActivityInfoRef* UserInfoActivity::GetActivityInfoRefByType(ActivityEnum activityEnum)
{
    return GetActivityInfoRefById(ActivityHelper::GetActivityOpenIdByType(activityEnum));
}
} // namespace Orvik
