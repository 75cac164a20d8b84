/*
 * Shows the about panel and opens the two policy pages outside the game. Both buttons lead to
 * OpenPolicyPage with their own key word; it reads the stored host at each press, has PolicyUrl
 * check it and passes the address to the SDK account. A changed host setting therefore counts from
 * the next press.
 */
#include "hud/setting/AboutPanelPresenter.h"

#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/SettingComponent.h"
#include "player/sdk/SDKAccount.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIExtend.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// The host is pasted into an address, so characters that would end the host part there are
// refused: "a.example" passes, while "a.example/x" and "a.example:80" do not.
bool IsPlainHost(const std::string& host)
{
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '.' || c == '-';
                       });
}
} // namespace

// An empty host means nothing is stored and gives the default without a log entry; an unfit one is
// logged as well. The key word goes in unescaped, so it must already suit a query.
std::string AboutPanelPresenter::PolicyUrl(const std::string& storedHost, const std::string& keyWord)
{
    std::string host = storedHost;
    if (host.empty())
        host = DefaultPolicyHost;
    else if (!IsPlainHost(host))
    {
        Platform::Log::Error("AboutPanel: the setting {0} is not a plain host name; the default host is used",
                             PolicyHostKey);
        host = DefaultPolicyHost;
    }
    return "https://" + host + PolicyPath + "?keyWord=" + keyWord;
}

void AboutPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::AboutPanel*>(view);
}

void AboutPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    SetText(uiView->Title, Localized("Settings.About"));
    UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
    Wire(uiView->TermBtn, Localized("Settings.Button_5"), [this] { TermsBtnClick(); });
    Wire(uiView->PrivacyBtn, Localized("Settings.Button_6"), [this] { PrivacyBtnClick(); });
}

void AboutPanelPresenter::OpenPolicyPage(const std::string& keyWord)
{
    PlaySound(ClickSound);
    const Platform::SettingComponent* settings = Framework::HasSetting();
    // A missing settings component counts as an empty host, so the default page still opens.
    const std::string stored = settings != nullptr ? settings->GetString(PolicyHostKey) : std::string();
    SDKAccount::Instance().OpenURL(PolicyUrl(stored, keyWord));
}

void AboutPanelPresenter::TermsBtnClick()
{
    OpenPolicyPage(TermsKeyWord);
}

void AboutPanelPresenter::PrivacyBtnClick()
{
    OpenPolicyPage(PrivacyKeyWord);
}

void AboutPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}
} // namespace Orvik
