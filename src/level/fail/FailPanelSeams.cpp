/*
 * Holds the one shared set of hooks the fail panels read, and registers factories that make a new
 * presenter for two of those panels.
 */
#include "level/fail/FailPanelSeams.h"

#include "level/fail/LevelGetRewardPanelPresenter.h"
#include "level/fail/NoStepPanelPresenter.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Level
{

FailPanelSeams& FailPanelSeams::Current()
{
    // Built on the first call. Set assigns into this same object, so references taken earlier see
    // the new hooks.
    static FailPanelSeams seams;
    return seams;
}

void RegisterFailPanels()
{
    PresenterRegistry::Register(UIName::NoStepPanel, [] { return std::make_unique<NoStepPanelPresenter>(); });
    PresenterRegistry::Register(UIName::LevelGetRewardPanel,
                                [] { return std::make_unique<LevelGetRewardPanelPresenter>(); });
}

} // namespace Orvik::Level
