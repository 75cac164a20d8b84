#pragma once
// The team model's sources as the composition root fills them (the user model, the name styles,
// the condition registry, the wall clock), for the screens' tests that set the user model.

#include "config/datatable/rows/DRNamestyle.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/time/WallClock.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "team/TeamModel.h"

#include <string>

namespace Testing
{
inline void ReadPlayerIntoTeam()
{
    using Orvik::UserInfoModel;
    TeamModel::Sources s;
    s.uid = [] { return UserInfoModel::Instance().Uid; };
    s.nickName = [] { return UserInfoModel::Instance().NickName; };
    s.head = [] { return UserInfoModel::Instance().Head; };
    s.topLevel = [] { return UserInfoModel::Instance().TopLevel; };
    s.nameStyleItemId = [](int32_t type) -> std::string
    {
        const Orvik::NameStyleModel& styles = Orvik::NameStyleModel::Instance();
        const Orvik::DRNamestyle* row = type == 1   ? styles.GetFrameDRNamestyle()
                                        : type == 2 ? styles.GetNameStyleDRNamestyle()
                                                    : styles.getNameTagDRNamestyle();
        return row != nullptr ? std::to_string(row->ItemId()) : std::string("0");
    };
    s.open = [] { return Orvik::ConditionMgr::Instance().CheckTableDataCondition(44); };
    s.nowSeconds = [] { return Orvik::WallClock::UnixMillisecondsNow() / 1000; };
    TeamModel::Instance().SetSources(std::move(s));
}
} // namespace Testing
