#include "player/ItemModel.h"

#include "frame/core/Framework.h"
#include "player/PlayerEvents.h"

namespace Orvik
{
void ItemModel::Initial()
{
    if (auto* events = Framework::HasEvent())
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, this, &ItemModel::OnLoginGetItemInfo);
}

void ItemModel::Clear()
{
    if (auto* events = Framework::HasEvent())
        events->Unsubscribe(MsgGetPlayerInfoEventArgs::EventId, this, &ItemModel::OnLoginGetItemInfo);
    _buffItemList.clear();
    _commonItemList.clear();
    tempList.clear();
}

void ItemModel::OnLoginGetItemInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    TakeItemInfo(static_cast<const MsgGetPlayerInfoEventArgs&>(e));
}
} // namespace Orvik
