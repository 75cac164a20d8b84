#include "level/panels/LevelPanelServices.h"

#include "level/panels/hud/BuyPropPanelPresenter.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabPanelPresenter.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Level
{

LevelPanelServices& GetLevelPanelServices()
{
    static LevelPanelServices services;
    return services;
}

namespace LevelPanels
{
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}
} // namespace LevelPanels

void RegisterLevelPanels()
{
    PresenterRegistry::Register(UIName::BuyPropPanel, [] { return std::make_unique<BuyPropPanelPresenter>(); });
    PresenterRegistry::Register(UIName::CrabPanel, [] { return std::make_unique<CrabPanelPresenter>(); });
    TemplateRegistry::Instance().Register<CrabBottomUI>("CrabBottomUI");
}

} // namespace Orvik::Level
