#include "config/ErrorCodeDesc.h"

#include "platform/core/SeamAudit.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"

namespace Orvik
{
void ErrorCodeDesc::SetPanels(ErrorCodeDescPanels panels)
{
    m_Panels = std::move(panels);
    Platform::SeamAudit::Register("ErrorCodeDescPanels",
                                  [](std::vector<Platform::SeamSlot>& out)
                                  {
                                      if (!HasInstance()) return;
                                      const ErrorCodeDescPanels& p = Instance().m_Panels;
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, openErrorCodePanel);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, openMessageBox);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, openSyncErrorBox);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, isCommonTipsOpen);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, closeCommonTips);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, openCommonTips);
                                      SEAM_SLOT(out, "ErrorCodeDescPanels", p, fireLogout);
                                  });
}

std::string ErrorCodeDesc::Localize(const std::string& key)
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    return localization ? localization->GetString(key) : key;
}

std::string ErrorCodeDesc::Show(const std::string& code)
{
    const std::string text = Localize("error_code_" + code);
    Platform::Log::Error("错误码ErrorCode：<color=#07FF00>{0}</color>  Desc ：<color=#FF0000>{1}</color>", code, text);
    if (m_Panels.openErrorCodePanel) m_Panels.openErrorCodePanel(text);
    return text;
}

std::string ErrorCodeDesc::ToString(int errorCode)
{
    return Show(std::to_string(errorCode));
}

std::string ErrorCodeDesc::ToString(const std::string& errorMsg)
{
    return Show(errorMsg);
}

void ErrorCodeDesc::ToString(const std::string& errorMsg, std::function<void()> callback)
{
    const std::string text = Localize("error_code_" + errorMsg);
    if (m_Panels.openMessageBox) m_Panels.openMessageBox("", text, ErrorIconPath, std::move(callback));
}

void ErrorCodeDesc::ShowTip(const std::string& key, const std::optional<TipInfo>& info)
{
    // The newest tip replaces the one on screen.
    if (m_Panels.isCommonTipsOpen && m_Panels.isCommonTipsOpen() && m_Panels.closeCommonTips)
        m_Panels.closeCommonTips();
    if (m_Panels.openCommonTips) m_Panels.openCommonTips(key, info);
}

void ErrorCodeDesc::ShowSyncErrorPopup()
{
    if (!m_Panels.openSyncErrorBox) return;
    auto fireLogout = m_Panels.fireLogout;
    m_Panels.openSyncErrorBox(Localize("fb_title_4"), Localize("fb_notice_06"), Localize("fb_bottom_02"),
                              Localize("fb_bottom_01"),
                              [fireLogout]
                              {
                                  if (fireLogout) fireLogout();
                              });
}

} // namespace Orvik
