#include "level/panels/LevelPanelServices.h"

#include "level/panels/hud/BuyPropPanelPresenter.h"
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
}

} // namespace Orvik::Level
