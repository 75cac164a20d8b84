#include "localserver/handlers/ProfileHandlers.h"

#include <algorithm>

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

MessageAnswer C2X_UnlockHead::Answer(const UnlockHeadRequestBean& request, MessageContext& context)
{
    if (!request.Head) throw std::runtime_error("no head named");
    HeadPart(context.model);
    context.model.AddHead(*request.Head, context.world);
    return MessageAnswer::Success(UnlockHeadResponseBean{});
}

MessageAnswer C2X_Label::Answer(const LabelRequestBean&, MessageContext&)
{
    return MessageAnswer::Success(LabelResponseBean{});
}

MessageAnswer C2X_SetSetting::Answer(const SettingRequestBean& request, MessageContext& context)
{
    ServerBaseInfo& base = BasePart(context.model);
    base.Head = request.Head;
    base.NickName = request.Name;
    return MessageAnswer::Success(SettingResponseBean{});
}

MessageAnswer C2X_ReadMail::Answer(const MailReadRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    if (!request.Rewards) return MessageAnswer::Success(MailReadResponseBean{});
    for (const auto& reward : *request.Rewards)
    {
        if (!reward) continue;
        if (reward->ItemId >= 2000 && reward->ItemId <= 2999)
        {
            int64_t seconds = reward->Expire;
            // The premium pass lasts to the end of the open pass; with none open, the
            // reward's own duration holds.
            if (reward->ItemId == 2006)
                seconds =
                    context.world.BattlePassSecondsLeft(context.nowMs).value_or(static_cast<int64_t>(reward->Expire));
            model.AddSpecialItem(reward->ItemId, WindowFromNow(context.nowMs, seconds), context.nowMs);
        }
        else if (reward->ItemId == 1004)
        {
            SingleArrayItemInfoRef lives;
            lives.itemId = 1004;
            lives.num = reward->Num;
            model.AddItem(lives, context.nowMs);
        }
        else if (reward->ItemId == 1001)
            AddClamped(user.Coin, reward->Num);
        else
            model.AddCommonItem({reward->ItemId, reward->Num});
    }
    return MessageAnswer::Success(MailReadResponseBean{});
}
} // namespace Orvik::LocalServer
