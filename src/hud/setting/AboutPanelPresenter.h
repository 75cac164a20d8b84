#pragma once
// The about panel: the terms-of-service and privacy pages of the publisher's policy host,
// opened outside the game. The host is the global setting "Setting.PolicyHost".

#include "ui/core/PresenterBase.h"

#include <string>

namespace Orvik
{
namespace GameMain::UGUI
{
class AboutPanel;
}

class AboutPanelPresenter final : public PresenterBase
{
public:
    static constexpr const char* PolicyHostKey = "Setting.PolicyHost";
    static constexpr const char* DefaultPolicyHost = "policy.orvik.example";
    static constexpr const char* PolicyPath = "/center/ServicePrivacy/customize";
    static constexpr const char* TermsKeyWord = "service_qrb7k";
    static constexpr const char* PrivacyKeyWord = "privacy_qrb7k";

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void TermsBtnClick();
    void PrivacyBtnClick();

    // "https://<host>/center/ServicePrivacy/customize?keyWord=<key>"; a stored host that is not
    // a plain host name (letters, digits, dots, hyphens) is logged and the default is used.
    static std::string PolicyUrl(const std::string& storedHost, const std::string& keyWord);

    // A click sound, then the page of that key word on the stored policy host, outside the game.
    static void OpenPolicyPage(const std::string& keyWord);

private:
    GameMain::UGUI::AboutPanel* uiView = nullptr;
};
} // namespace Orvik
