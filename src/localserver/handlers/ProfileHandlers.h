#pragma once
// Profile, skins and mail: "equipSkin", "unlockHead", "label", "setting", "mailRead".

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
} // namespace Orvik::LocalServer
