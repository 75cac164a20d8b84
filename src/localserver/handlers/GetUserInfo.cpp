/*
 * Builds the answer to the init request from the local server model. BuildInitResponse makes sure
 * the model's parts exist, then copies them section by section into one response, which Answer
 * wraps as a success. The build also writes to the model: absent parts, the bot record and buff
 * lists are created in place, and an unreadable sign-in date is reset. If a standard exception
 * escapes the build, Answer logs it and returns a LogicError, but model changes made before the
 * throw stay.
 */
#include "localserver/handlers/GetUserInfo.h"

#include "localserver/ServerActivity.h"
#include "localserver/ServerTime.h"
#include "platform/core/Log.h"

namespace Orvik::LocalServer
{
using namespace Communication;

InitResponseBean BuildInitResponse(MessageContext& context)
{
    ServerModel& model = context.model;
    // The code below dereferences these six parts without another check, so a single missing one
    // is enough to call FillDefaults.
    if (!model.ServerBaseInfoValue || !model.ServerTaskInfoValue || !model.ServerUserInfoValue ||
        !model.ServerHeadInfoValue || !model.ServerItemInfoValue || !model.ServerSignInfoValue)
    {
        model.FillDefaults(context.world);
        Platform::Log::Info("LocalServer data initial again");
    }
    InitResponseBean init;
    const ServerBaseInfo& base = *model.ServerBaseInfoValue;
    init.BaseInfo = BaseInfoRef{base.PlayerId, base.TopLevel, base.NickName, base.Head,
                                base.Sex,      base.TeamID,   base.TeamIcon, base.TeamName};
    ServerUserInfo& user = *model.ServerUserInfoValue;
    UserRef u;
    u.Uid = user.Uid;
    u.Coin = user.Coin;
    u.Diamond = user.Diamond;
    u.TaskCoin = user.TaskCoin;
    u.Energy = user.Energy;
    u.UTime = user.UTime;
    init.Heads = std::vector<int32_t>{1, 2, 3, 4};
    const auto& heads = model.ServerHeadInfoValue->HeadsList;
    init.HeadList.emplace();
    // The two fallback names go into the answer only; the model's own list stays empty.
    if (heads.empty())
        init.HeadList->assign({std::string("head1"), std::string("head2")});
    else
        for (const std::string& h : heads)
            init.HeadList->push_back(h);
    // Must run before the loop below reads user.Activities, so that entries it adds to the model
    // reach this answer.
    ServerActivity::InitLocalServerActivities(model, context.world, context.nowMs);
    init.ActivityInfo.emplace();
    for (const ActivityInfoRef& a : user.Activities.value_or(std::vector<ActivityInfoRef>{}))
        init.ActivityInfo->push_back(a);
    // The new record is stored in the model, not just in the answer, so the next request finds it.
    if (!user.Bot)
        user.Bot = std::make_shared<BotRef>(
            BotRef{std::vector<int32_t>{}, std::vector<int32_t>{}, std::vector<int32_t>{}, std::vector<int32_t>{}});
    init.Bot = *user.Bot;
    // Without a record the field stays unset, which differs from an empty list. This has to be
    // filled before u is moved into init.
    if (user.BuyRecord)
    {
        u.BuyRecord.emplace();
        for (const PropRef& p : *user.BuyRecord)
            u.BuyRecord->push_back(p);
    }
    init.User = std::move(u);
    init.Props.emplace();
    for (const ServerCommonItem& c : model.ServerItemInfoValue->CommonItemList)
        init.Props->push_back(PropRef{c.ItemId, c.Num});
    init.TimeBuff.emplace();
    // The loop takes a non-const reference because a missing buff list is created in the model
    // itself. An item without buffs is still sent, with an empty list.
    for (ServerSpecialItem& s : model.ServerItemInfoValue->SpecialItemList)
    {
        if (!s.BuffDataRefs) s.BuffDataRefs.emplace();
        TimeBuffNewRef t;
        t.Id = s.ItemId;
        t.BuffData.emplace();
        for (const BuffDataRef& w : *s.BuffDataRefs)
            t.BuffData->push_back(w);
        init.TimeBuff->push_back(std::move(t));
    }
    const ServerTaskInfo& task = *model.ServerTaskInfoValue;
    ChapterRef chapter;
    chapter.ChapterId = task.ChapterId;
    chapter.Status = task.State;
    chapter.Split = task.ChapterSplit;
    chapter.TaskStatus.emplace();
    for (const ServerTaskStatus& s : task.TaskStatus)
        chapter.TaskStatus->push_back(StatusRef{s.Id, s.Status});
    init.Chapter = std::move(chapter);
    ServerSignInfo& sign = *model.ServerSignInfoValue;
    SignInfoRef signInfo;
    // A missing or empty date skips the conversion, and the stored Day is sent as it is.
    if (sign.SignTime && !sign.SignTime->empty())
    {
        const std::optional<int64_t> midnight = LocalMidnightMs(*sign.SignTime);
        if (midnight)
            signInfo.SignTime = *midnight;
        else
        {
            // One bad date must not stop the login: the sign-in starts from no last day, and
            // the text is kept aside in the part.
            Platform::Log::Error("the sign-in date \"{0}\" is not yyyy/MM/dd; the sign-in starts afresh",
                                 *sign.SignTime);
            sign.UnreadSignTime = sign.SignTime;
            sign.SignTime.reset();
            // Cleared before Day is copied below, so this same answer already carries 0.
            sign.Day = 0;
        }
    }
    signInfo.Day = sign.Day;
    init.SignInfo = signInfo;
    // The lives team mates gave wait where the team server keeps them; without a bag beside
    // this server the answer names none rather than an empty bag.
    if (context.world.KeepsLifeBag())
    {
        init.LifeBagNames.emplace();
        for (std::string& name : context.world.LifeBagNames(user.Uid))
            init.LifeBagNames->emplace_back(std::move(name));
    }
    return init;
}

MessageAnswer C2X_GetUserInfo::Answer(const InitRequestBean&, MessageContext& context)
{
    try
    {
        return MessageAnswer::Success(BuildInitResponse(context));
    }
    catch (const std::exception& e)
    {
        const ServerModel& m = context.model;
        Platform::Log::Error("C2X_GetUserInfo error: {0}", e.what());
        // Each flag is true when its part is missing: "false false true false false" means only
        // the user info was absent.
        Platform::Log::Error("ServerModel.Instance.ServerBaseInfoValue {0} {1} {2} {3} {4}", !m.ServerBaseInfoValue,
                             !m.ServerTaskInfoValue, !m.ServerUserInfoValue, !m.ServerHeadInfoValue,
                             !m.ServerItemInfoValue);
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
}
} // namespace Orvik::LocalServer
