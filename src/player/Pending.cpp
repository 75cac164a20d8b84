/*
 * Gives two player-info handlers that ignore their argument, and one name-style instance built on
 * the first call.
 */
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "player/ItemModel.h"
namespace Orvik
{
void UserInfoModel::TakePlayerInfo(const MsgGetPlayerInfoEventArgs&) {}
void ItemModel::TakeItemInfo(const MsgGetPlayerInfoEventArgs&) {}
} // namespace Orvik
namespace Orvik
{
NameStyleModel& NameStyleModel::Instance()
{
    static NameStyleModel m;
    return m;
}
} // namespace Orvik
