#pragma once
// The client store of every live event's saved state: one ActivityInfoRef per Activity row
// id, seeded from the table and the login's init answer. Emptied at logout, so the next
// account on the device never inherits the last one's records.

#include "frame/core/Singleton.h"
#include "liveops/frame/ActivityEnum.h"
#include "liveops/frame/ActivityInfoCodec.h"

#include <map>

namespace Orvik
{
class UserInfoActivity final : public Singleton<UserInfoActivity>
{
public:
    // Seeds one entry per row while empty, then lays the init answer's entries over them.
    void Init();
    void Clear() { _activityDatas.clear(); }

    Communication::ActivityInfoRef* GetActivityInfoRefById(int id);
    Communication::ActivityInfoRef* GetActivityInfoRefByType(ActivityEnum activityEnum);

    template <class T> std::optional<T> GetDataById(int id)
    {
        Communication::ActivityInfoRef* entry = GetActivityInfoRefById(id);
        return entry ? ActivityInfoCodec::DecodeData<T>(id, entry->Data) : std::nullopt;
    }
    template <class T> void SetDataById(int id, const std::optional<T>& t)
    {
        if (Communication::ActivityInfoRef* entry = GetActivityInfoRefById(id))
            entry->Data = t ? std::optional<std::string>(ActivityInfoCodec::EncodeData(*t)) : std::nullopt;
    }
    template <class T> void SetDataById(ActivityEnum activityEnum, const std::optional<T>& t);
    template <class T> void updateActivityInfo(int id, int cycle, const std::optional<T>& t)
    {
        Communication::ActivityInfoRef& entry = _activityDatas[id];
        entry.Id = id;
        entry.Cycle = cycle;
        entry.Data = t ? std::optional<std::string>(ActivityInfoCodec::EncodeData(*t)) : std::nullopt;
    }

    const std::map<int, Communication::ActivityInfoRef>& Entries() const { return _activityDatas; }

private:
    std::map<int, Communication::ActivityInfoRef> _activityDatas;
};
} // namespace Orvik

#include "liveops/frame/ActivityHelper.h"

template <class T> void Orvik::UserInfoActivity::SetDataById(ActivityEnum activityEnum, const std::optional<T>& t)
{
    SetDataById<T>(ActivityHelper::GetActivityOpenIdByType(activityEnum), t);
}
