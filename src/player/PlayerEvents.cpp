/*
 * Copies the login answer into a pooled event and empties that event again for reuse. Create works
 * on copies, so handlers can read the event without depending on the bean's lifetime. Create and
 * Clear cover the same set of fields, and a field added to one has to be added to the other.
 */
#include "player/PlayerEvents.h"

namespace Orvik
{
namespace
{
// A copied list, or none when the answer has none (screens tell the two apart).
template <class T>
std::optional<std::vector<std::optional<T>>> CopyList(const std::optional<std::vector<std::optional<T>>>& list)
{
    if (!list) return std::nullopt;
    // Entries are optional themselves and a none entry is copied as none, so length and positions
    // match the answer's. An empty list stays a present, empty list.
    return std::vector<std::optional<T>>(list->begin(), list->end());
}
} // namespace

Platform::Pooled<MsgGetPlayerInfoEventArgs>
MsgGetPlayerInfoEventArgs::Create(const Communication::InitResponseBean& bean)
{
    auto e = Platform::ReferencePool::Take<MsgGetPlayerInfoEventArgs>();
    e->User = bean.User;
    e->SignInfo = bean.SignInfo;
    e->BaseInfo = bean.BaseInfo;
    e->Props = bean.Props;
    e->Buff = bean.TimeBuff;
    e->Chapter = bean.Chapter;
    e->Heads = bean.Heads;
    e->White = bean.White;
    e->UserAction = bean.UserAction;
    e->Bot = bean.Bot;
    e->ActivityInfoRef = CopyList(bean.ActivityInfo);
    e->RemarkInfoRefs = bean.Remarks;
    e->MiniGameRefs = CopyList(bean.MiniGameList);
    e->MailIDs = CopyList(bean.MailIds);
    e->IslandLeagueDataRef = bean.IslandLeagueDataBean;
    e->LifeBagNames = bean.LifeBagNames;
    e->LifeBagReqTime = bean.LifeBagReqTime;
    e->IconItems = bean.IconItemList;
    e->HeadsList = bean.HeadList;
    return e;
}

void MsgGetPlayerInfoEventArgs::Clear()
{
    // Everything goes, so a pooled instance never carries one player's data into the next login.
    User.reset();
    SignInfo.reset();
    BaseInfo.reset();
    Props.reset();
    Buff.reset();
    Chapter.reset();
    Heads.reset();
    // Plain numbers have no none state, so zero stands for their cleared value.
    White = 0;
    UserAction.reset();
    Bot.reset();
    ActivityInfoRef.reset();
    RemarkInfoRefs.reset();
    MiniGameRefs.reset();
    MailIDs.reset();
    IslandLeagueDataRef.reset();
    LifeBagNames.reset();
    LifeBagReqTime = 0;
    IconItems.reset();
    HeadsList.reset();
}
} // namespace Orvik
