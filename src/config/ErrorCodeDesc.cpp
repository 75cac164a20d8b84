/*
 * Looks up the text for an error code or tip key, then passes it to openers that the UI layer
 * installs through SetPanels. The ToString overloads build the dictionary key in Text; the
 * one-argument forms go on through Show, which also logs and returns the text, while the callback
 * form opens a message box. Tips pass the key itself on to their opener, not the localised text.
 */
#include "config/ErrorCodeDesc.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/LocalizationComponent.h"

#include <string_view>

namespace Orvik
{
ErrorCodeDesc::~ErrorCodeDesc()
{
    Platform::SeamAudit::Unregister(ErrorCodeDescPanels::SeamTableName);
}

void ErrorCodeDesc::SetPanels(ErrorCodeDescPanels panels)
{
    m_Panels = std::move(panels);
    // The callback captures this, so the destructor has to unregister the table before the object
    // goes away.
    Platform::SeamAudit::RegisterTable([this]() -> const ErrorCodeDescPanels& { return m_Panels; });
}

std::string ErrorCodeDesc::Localize(const std::string& key)
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    return localization ? localization->GetString(key) : key;
}

std::string ErrorCodeDesc::Text(const std::string& code)
{
    const std::string key = "error_code_" + code;
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    // Without a localization component there is nothing to check, and Localize hands the key back
    // unchanged.
    if (localization == nullptr || localization->HasRawString(key)) return Localize(key);
    // A code the dictionary does not know must not put its raw key in front of the player.
    Platform::Log::Warning("error code '{0}' has no text; the general error text is shown", code);
    return Localize(GeneralErrorKey);
}

std::string ErrorCodeDesc::Show(const std::string& code)
{
    const std::string text = Text(code);
    Platform::Log::Error("Error code <color=#07FF00>{0}</color>  description <color=#FF0000>{1}</color>", code, text);
    SEAM(m_Panels, openErrorCodePanel)(text);
    return text;
}

std::string ErrorCodeDesc::ToString(int errorCode)
{
    // The number becomes the code text: 5 gives "5", and Text looks up "error_code_5".
    return Show(std::to_string(errorCode));
}

std::string ErrorCodeDesc::ToString(const std::string& errorMsg)
{
    return Show(errorMsg);
}

void ErrorCodeDesc::ToString(const std::string& errorMsg, std::function<void()> callback)
{
    // Uses Text rather than Show, so this form neither writes the error log line nor opens the
    // error panel.
    const std::string text = Text(errorMsg);
    SEAM(m_Panels, openMessageBox)("", text, ErrorIconPath, std::move(callback));
}

void ErrorCodeDesc::ShowTip(const std::string& key, const std::optional<TipInfo>& info)
{
    // The newest tip replaces the one on screen.
    if (SEAM(m_Panels, isCommonTipsOpen).Or(false)) SEAM(m_Panels, closeCommonTips)();
    if (!SEAM(m_Panels, openCommonTips).Ready()) return;
    // Tips made from a server code fall back to the general error text like the error panel.
    constexpr std::string_view codePrefix = "error_code_";
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    // Only a bare key gets the fallback; a tip with its own data is passed on as it is.
    if (!info && localization != nullptr && key.starts_with(codePrefix) && !localization->HasRawString(key))
    {
        Platform::Log::Warning("error code '{0}' has no text; the general error text is shown",
                               key.substr(codePrefix.size()));
        m_Panels.openCommonTips(GeneralErrorKey, info);
        return;
    }
    m_Panels.openCommonTips(key, info);
}

void ErrorCodeDesc::ShowSyncErrorPopup()
{
    if (!SEAM(m_Panels, openSyncErrorBox).Ready()) return;
    // The button handler keeps its own copy of the opener, so it does not depend on this object or
    // on m_Panels still being the same when the player presses it.
    auto fireLogout = m_Panels.fireLogout;
    m_Panels.openSyncErrorBox(Localize("fb_title_4"), Localize("fb_notice_06"), Localize("fb_bottom_02"),
                              Localize("fb_bottom_01"),
                              [fireLogout]
                              {
                                  if (fireLogout) fireLogout();
                              });
}

} // namespace Orvik
