#include "localserver/handlers/ProfileHandlers.h"

#include "localserver/NickNameRules.h"
#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "platform/core/LogText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Orvik::LocalServer
{
using namespace Communication;

// A skin the table does not know, or a furniture without skins, is refused (not left
// without an answer).
MessageAnswer C2X_EquipSkin::Answer(const EquipSkinRequestBean& request, MessageContext& context)
{
    const std::vector<MapskinRow> rows = context.world.Mapskins();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const MapskinRow& r) { return r.Id == request.SkinId; });
    if (row == rows.end()) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    std::vector<int32_t> skins;
    for (const MapskinRow& r : rows)
        if (r.FurnitureID == row->FurnitureID) skins.push_back(r.Id);
    if (skins.empty()) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    auto& list = SkinPart(context.model).SkinList;
    bool found = false;
    for (ServerSkinItem& entry : list)
    {
        if (std::find(skins.begin(), skins.end(), entry.Id) != skins.end()) entry.Status = 0;
        if (entry.Id == request.SkinId)
        {
            entry.Status = 1;
            found = true;
        }
    }
    if (!found) list.push_back({request.SkinId, 1});
    return MessageAnswer::Success(EquipSkinResponseBean{});
}

namespace
{
// The client asks for a head once it sees the unlock task done; the server decides from its
// own task record: the task is done, or belongs to a chapter before the current one.
bool TaskDone(int32_t taskId, MessageContext& context)
{
    const std::optional<TaskRow> row = context.world.Task(taskId);
    if (!row || row->ChapterID == -1) return false;
    const ServerTaskInfo& tasks = TaskPart(context.model);
    if (row->ChapterID < tasks.ChapterId) return true;
    return std::any_of(tasks.TaskStatus.begin(), tasks.TaskStatus.end(),
                       [&](const ServerTaskStatus& s) { return s.Id == taskId && s.Status == 1; });
}

// The row the head resolves to (the first whose Head contains it, as AddHead picks), and
// whether its unlock task allows it.
void CheckHeadUnlocked(const std::string& head, MessageContext& context)
{
    const std::vector<HeadUnlockRow> rows = context.world.HeadUnlocks();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const HeadUnlockRow& r) { return r.Head.find(head) != std::string::npos; });
    if (row == rows.end() || row->Unlock.empty()) return;
    int32_t taskId = 0;
    const char* end = row->Unlock.data() + row->Unlock.size();
    auto [ptr, ec] = std::from_chars(row->Unlock.data(), end, taskId);
    if (ec != std::errc{} || ptr != end)
        throw std::runtime_error("head " + row->Head + " has an unreadable unlock task \"" + row->Unlock + "\"");
    if (!TaskDone(taskId, context))
        throw std::runtime_error("head " + row->Head + " is locked until task " + row->Unlock + " is done");
}
} // namespace

// A head whose unlock task is not done yet is refused (logic error) and not stored.
MessageAnswer C2X_UnlockHead::Answer(const UnlockHeadRequestBean& request, MessageContext& context)
{
    if (!request.Head) throw std::runtime_error("no head named");
    HeadPart(context.model);
    CheckHeadUnlocked(*request.Head, context);
    context.model.AddHead(*request.Head, context.world);
    return MessageAnswer::Success(UnlockHeadResponseBean{});
}

MessageAnswer C2X_Label::Answer(const LabelRequestBean&, MessageContext&)
{
    return MessageAnswer::Success(LabelResponseBean{});
}

// The name is checked here again (the editor's check is only a convenience): a name the
// rules refuse changes nothing. A request without a head keeps the stored one.
MessageAnswer C2X_SetSetting::Answer(const SettingRequestBean& request, MessageContext& context)
{
    ServerBaseInfo& base = BasePart(context.model);
    std::optional<std::string> name = base.NickName;
    if (request.Name)
    {
        const std::string checked = NickNameRules::CheckedNickName(*request.Name, context.world.BlockedWords());
        if (checked.empty())
        {
            Platform::Log::Error("C2X_SetSetting: the name is empty, too long or blocked; nothing is stored");
            return MessageAnswer::Failure(SettingErrorCode);
        }
        name = checked;
    }
    if (request.Head && !request.Head->empty()) base.Head = request.Head;
    base.NickName = name;
    return MessageAnswer::Success(SettingResponseBean{});
}

ServerUserActionInfo& ActionPart(ServerModel& model)
{
    if (!model.ServerUserActionInfo) model.ServerUserActionInfo.emplace();
    return *model.ServerUserActionInfo;
}

// What a read grants is the server's own record of the mail, once: the rewards the request
// carries are ignored, and a mail the mailbox does not hold (unknown, or read already) is
// refused.
MessageAnswer C2X_ReadMail::Answer(const MailReadRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    std::vector<ServerMail>& mails = ActionPart(model).Mails;
    auto mail = std::find_if(mails.begin(), mails.end(),
                             [&](const ServerMail& m) { return request.Id && m.Id == *request.Id; });
    if (mail == mails.end())
    {
        Platform::Log::Error("C2X_ReadMail: mail {0} is not in the mailbox; nothing is granted",
                             Platform::LogText(request.Id.value_or("")));
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    const std::vector<RewardRef> rewards = mail->Rewards;
    mails.erase(mail);
    for (const RewardRef& reward : rewards)
    {
        if (reward.ItemId <= 0 || reward.Num < 0 || reward.Expire < 0)
        {
            Platform::Log::Error("C2X_ReadMail: a bad attachment (item {0}, count {1}) is skipped", reward.ItemId,
                                 reward.Num);
            continue;
        }
        if (reward.ItemId >= 2000 && reward.ItemId <= 2999)
        {
            int64_t seconds = reward.Expire;
            // The premium pass lasts to the end of the open pass; with none open, the
            // reward's own duration holds.
            if (reward.ItemId == 2006)
                seconds =
                    context.world.BattlePassSecondsLeft(context.nowMs).value_or(static_cast<int64_t>(reward.Expire));
            model.AddSpecialItem(reward.ItemId, WindowFromNow(context.nowMs, seconds), context.nowMs);
        }
        else if (reward.ItemId == 1004)
        {
            SingleArrayItemInfoRef lives;
            lives.itemId = 1004;
            lives.num = reward.Num;
            model.AddItem(lives, context.nowMs);
        }
        else if (reward.ItemId == 1001)
            AddClamped(user.Coin, reward.Num);
        else if (reward.ItemId == 1002)
            AddClamped(user.TaskCoin, reward.Num);
        else if (reward.ItemId == 1003)
            AddClamped(user.Diamond, reward.Num);
        else
            model.AddCommonItem({reward.ItemId, reward.Num});
    }
    return MessageAnswer::Success(MailReadResponseBean{});
}

void RememberMails(ServerModel& model, const std::vector<MailRef>& details)
{
    std::vector<ServerMail>& mails = ActionPart(model).Mails;
    for (const MailRef& detail : details)
    {
        if (!detail.Id || detail.Id->empty()) continue;
        ServerMail mail{*detail.Id, detail.Title.value_or(""), detail.Content.value_or(""), {}};
        if (detail.Rewards)
            for (const auto& reward : *detail.Rewards)
                if (reward) mail.Rewards.push_back(*reward);
        auto known = std::find_if(mails.begin(), mails.end(), [&](const ServerMail& m) { return m.Id == mail.Id; });
        if (known != mails.end())
            *known = std::move(mail);
        else
            mails.push_back(std::move(mail));
    }
    // The mailbox of a player who never reads stays bounded, oldest first out.
    while (mails.size() > MaxServerMails)
        mails.erase(mails.begin());
}
} // namespace Orvik::LocalServer
