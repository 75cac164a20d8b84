#include "hud/town/TownHudHooks.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "liveops/ranked/sailing/SailingRaceBtn.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/pop/CheckPanelPopMgr.h"

namespace Orvik
{
namespace
{
SailingMatchModel* Race()
{
    return ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(ActivityEnum::SailingMatch);
}
} // namespace

void InstallSailingRace()
{
    if (Race() == nullptr) ActivityMgr::Instance().InstallModel(std::make_unique<SailingMatchModel>());
    PresenterRegistry::Register(UIName::SailingRacePanel, [] { return std::make_unique<SailingRacePanelPresenter>(); });
    PresenterRegistry::Register(UIName::SailingRacePreparePanel,
                                [] { return std::make_unique<SailingRacePreparePanelPresenter>(); });
    PresenterRegistry::Register(UIName::SailingRaceGuidePanel,
                                [] { return std::make_unique<SailingRaceGuidePanelPresenter>(); });
    Hud::TownHostedButtons::Register("SailingRaceBtn", [] { return std::make_unique<SailingRaceBtn>(); });
    // The join panel once per cycle, then the streak gain of the last level.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    pop.checks[15] = []
    {
        if (SailingMatchModel* race = Race()) race->CheckSailingMatchCycleOpen();
    };
    pop.checks[16] = []
    {
        if (SailingMatchModel* race = Race()) race->PlayCollectAnim();
    };
    CheckPanelPopMgr::SetSeams(std::move(pop));
}
} // namespace Orvik
