#include "player/UserInfoModel.h"

#include "frame/core/Framework.h"
#include "player/PlayerEvents.h"

namespace Orvik
{
void UserInfoModel::Initial()
{
    if (auto* events = Framework::HasEvent())
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &UserInfoModel::OnLoginGetPlayerInfo);
}

void UserInfoModel::Clear()
{
    if (auto* events = Framework::HasEvent())
        events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &UserInfoModel::OnLoginGetPlayerInfo);
    ClearShop();
    ClearSign();
    ClearModel();
}

void UserInfoModel::OnLoginGetPlayerInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    TakePlayerInfo(static_cast<const MsgGetPlayerInfoEventArgs&>(e));
}
} // namespace Orvik

namespace Orvik
{
void UserInfoModel::ClearShop()
{
    tempProRefs.clear();
    buyPropRefss.clear();
    _orderForms.clear();
}

void UserInfoModel::ClearModel()
{
    isEnterGame = false;
    isEnterGame1 = false;
    isNeedCG = false;
    isEnterDrama = false;
    Coin = Diamond = TaskCoin = Energy = 0;
    UEnergyTime = 0;
    PlayerId = 0;
    TopLevel = 0;
    Uid = 0;
    Sex = TeamId = White = 0;
    _lastReportedPlayerID = 0;
    levelTestGroup.clear();
    NickName.clear();
    Head.clear();
    TeamIcon.clear();
    TeamName.clear();
    Heads.clear();
    HeadList.clear();
    Bot = Communication::BotRef{std::vector<int32_t>{}, std::vector<int32_t>{}, std::vector<int32_t>{},
                                std::vector<int32_t>{}};
    UserAction = Communication::UserActionRef{};
    ActivityInfo.clear();
}
} // namespace Orvik
