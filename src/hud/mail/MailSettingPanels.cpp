/*
 * Connects the mail, pop-up and settings panels to the UI registry and to the two places that open
 * screens without knowing their presenters. The registry gets one factory per panel name. The
 * error text service gets a function that opens its panel, and the language change gets two steps,
 * one that closes the affected screens and one that opens the town again. The stored functions
 * look the UI up at call time, so they tolerate a framework that has none.
 */
#include "hud/mail/MailSettingPanels.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "hud/mail/ErrorCodePanelPresenter.h"
#include "hud/mail/GiftRewardPanelPresenter.h"
#include "hud/mail/MailMainUIPresenter.h"
#include "hud/setting/AboutPanelPresenter.h"
#include "hud/setting/EditProfilePanelPresenter.h"
#include "hud/setting/LanguageChange.h"
#include "hud/setting/LanguagePanelPresenter.h"
#include "hud/setting/SettingHeadPanelPresenter.h"
#include "hud/setting/SettingPanelPresenter.h"
#include "hud/town/TownMainUIPresenter.h"
#include "player/UserInfoModel.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"

#include <memory>

namespace Orvik
{
void RegisterMailSettingPanels()
{
    PresenterRegistry::Register(UIName::ErrorCodePanel, [] { return std::make_unique<ErrorCodePanelPresenter>(); });
    PresenterRegistry::Register(UIName::GiftRewardPanel, [] { return std::make_unique<GiftRewardPanelPresenter>(); });
    PresenterRegistry::Register(UIName::MailMainUI, [] { return std::make_unique<MailMainUIPresenter>(); });
    PresenterRegistry::Register(UIName::SettingHeadPanel, [] { return std::make_unique<SettingHeadPanelPresenter>(); });
    PresenterRegistry::Register(UIName::EditProfilePanel, [] { return std::make_unique<EditProfilePanelPresenter>(); });
    PresenterRegistry::Register(UIName::LanguagePanel, [] { return std::make_unique<LanguagePanelPresenter>(); });
    PresenterRegistry::Register(UIName::AboutPanel, [] { return std::make_unique<AboutPanelPresenter>(); });
    PresenterRegistry::Register(UIName::SettingPanel, [] { return std::make_unique<SettingPanelPresenter>(); });

    ErrorCodeDesc::Instance().SetErrorCodePanelOpener(
        [](const std::string& text)
        {
            // With no UI component the text is dropped. std::any(text) holds a std::string copy,
            // so the panel has to cast to that type.
            if (UGUIComponent* ui = Framework::HasUGUI())
                ui->OpenUI(UIName::ErrorCodePanel, UIConfig::UILayer::Tips, {}, std::any(text), true);
        });
    LanguageChange::Steps steps;
    steps.closeScreens = []
    {
        UGUIComponent* ui = Framework::HasUGUI();
        if (ui == nullptr) return false;
        // Read before the loop, which closes the town as well; read afterwards it would be false.
        // With the language panel and the town open, both close and the step returns true.
        const bool town = ui->IsOpenView(UIName::TownMainUI);
        for (UIName name : {UIName::LanguagePanel, UIName::SettingHeadPanel, UIName::TownMainUI})
            if (ui->IsOpenView(name)) ui->CloseUI(name);
        return town;
    };
    steps.reopenTown = []
    {
        // Set before OpenUI so the flag already holds while the town screen opens.
        UserInfoModel::Instance().isEnterDrama = true;
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::TownMainUI, UIConfig::UILayer::UI, {},
                       std::any(Hud::TownMainUIPresenter::AfterLanguageChange{}), true);
    };
    LanguageChange::Instance().SetSteps(std::move(steps));
}
} // namespace Orvik
