#pragma once
// Profile, skins and mail: "equipSkin", "unlockHead", "label", "setting", "mailRead", and the
// server's own mailbox that a read grants from.

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
ORVIK_LOCAL_HANDLER(C2X_EquipSkin, EquipSkinRequestBean)
ORVIK_LOCAL_HANDLER(C2X_UnlockHead, UnlockHeadRequestBean)
ORVIK_LOCAL_HANDLER(C2X_Label, LabelRequestBean)
ORVIK_LOCAL_HANDLER(C2X_ReadMail, MailReadRequestBean)

class C2X_SetSetting final : public TypedMessage<Communication::SettingRequestBean>
{
protected:
    const char* Name() const override { return "C2X_SetSetting"; }
    MessageAnswer Answer(const Communication::SettingRequestBean& request, MessageContext& context) override;
    int ErrorCode() const override { return SettingErrorCode; }
};

// The state's user-action part, made when absent.
ServerUserActionInfo& ActionPart(ServerModel& model);

inline constexpr size_t MaxServerMails = 200;
// Adds (or replaces, by id) mails in the server's own mailbox: the game server's details as
// they reached the device, so that a read offline grants what was sent.
void RememberMails(ServerModel& model, const std::vector<Communication::MailRef>& details);
} // namespace Orvik::LocalServer
