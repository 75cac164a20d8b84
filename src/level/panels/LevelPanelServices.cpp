#include "level/panels/LevelPanelServices.h"

#include "level/panels/hud/BuyPropPanelPresenter.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabPanelPresenter.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Level
{

LevelPanelServices& GetLevelPanelServices()
{
    static LevelPanelServices services;
    return services;
}

void RegisterLevelPanels()
{
    PresenterRegistry::Register(UIName::BuyPropPanel, [] { return std::make_unique<BuyPropPanelPresenter>(); });
    PresenterRegistry::Register(UIName::CrabPanel, [] { return std::make_unique<CrabPanelPresenter>(); });
    TemplateRegistry::Instance().Register<CrabBottomUI>("CrabBottomUI");
}

} // namespace Orvik::Level
