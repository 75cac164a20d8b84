#include "devtools/DevToolsPanels.h"

#include "devtools/ReplayPanelPresenter.h"
#include "devtools/SelectMatchPanelPresenter.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIName.h"

namespace Orvik
{
void RegisterDevToolsPanels()
{
    PresenterRegistry::Register(UIName::ReplayPanel, [] { return std::make_unique<ReplayPanelPresenter>(); });
    PresenterRegistry::Register(UIName::SelectMatchPanel, [] { return std::make_unique<SelectMatchPanelPresenter>(); });
}
} // namespace Orvik
