#pragma once
// Turns error codes into player-facing text ("error_code_" + code in the dictionary, the
// general error text for a code it lacks), logs them and shows them; shows short tips. The panels belong to the UI
// layer above this one: the composition root installs every opener below at start-up (the start-up seam check names one
// left empty).

#include "config/TipInfo.h"
#include "frame/core/Singleton.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvik
{
#define ERROR_CODE_DESC_PANELS(X)                                                                                      \
    /* ErrorCodePanel on layer Tips (3000), with its opening animation. */                                             \
    X(openErrorCodePanel, void(const std::string& text))                                                               \
    /* CommonPopWindow on layer Panel (200): title, content, icon path, continue callback. */                          \
    X(openMessageBox, void(const std::string& title, const std::string& content, const std::string& icon,              \
                           std::function<void()> onContinue))                                                          \
    /* The sync error box: title, content, yes label, no label, no action. */                                          \
    X(openSyncErrorBox, void(const std::string& title, const std::string& content, const std::string& yes,             \
                             const std::string& no, std::function<void()> onNo))                                       \
    X(isCommonTipsOpen, bool())                                                                                        \
    X(closeCommonTips, void())                                                                                         \
    /* CommonTips on layer Tips (3000): the tip data, or the bare key when there is none. */                           \
    X(openCommonTips, void(const std::string& key, const std::optional<TipInfo>& info))                                \
    /* Publishes the logout event (sender ErrorCodeDesc). */                                                           \
    X(fireLogout, void())
// What the UI layer provides.
struct ErrorCodeDescPanels
{
    SEAM_TABLE(ErrorCodeDescPanels, ERROR_CODE_DESC_PANELS)
};

class ErrorCodeDesc final : public Singleton<ErrorCodeDesc>
{
public:
    static constexpr const char* ErrorIconPath = "Assets/GameMain/UI/UguiSprite/CommonIcons/error.png";
    // The dictionary's general "something went wrong" text.
    static constexpr const char* GeneralErrorKey = "error_code_5";

    void SetPanels(ErrorCodeDescPanels panels);
    const ErrorCodeDescPanels& Panels() const { return m_Panels; }
    // The error pop-up alone (its layer fills it whether or not the other panels are set).
    void SetErrorCodePanelOpener(std::function<void(const std::string& text)> open)
    {
        m_Panels.openErrorCodePanel = std::move(open);
    }

    // Return the localised text that was shown.
    std::string ToString(int errorCode);
    std::string ToString(const std::string& errorMsg);
    void ToString(const std::string& errorMsg, std::function<void()> callback);
    void ShowTip(const std::string& key, const std::optional<TipInfo>& info = std::nullopt);
    void ShowSyncErrorPopup();

    static std::string Localize(const std::string& key);

private:
    friend class Singleton<ErrorCodeDesc>;
    ErrorCodeDesc() = default;

public:
    ~ErrorCodeDesc(); // unlists its panels

private:
    std::string Show(const std::string& code);
    // The localised text of the code, or the general error text (logged) when it has none.
    static std::string Text(const std::string& code);

    ErrorCodeDescPanels m_Panels;
};
} // namespace Orvik
