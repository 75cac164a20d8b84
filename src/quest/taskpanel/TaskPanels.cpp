#include "quest/taskpanel/TaskPanels.h"

#include "quest/taskpanel/TaskFailUIPresenter.h"
#include "quest/taskpanel/TaskPanelPresenter.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Quest
{
void RegisterTaskPanels()
{
    PresenterRegistry::Register(UIName::TaskPanel, [] { return std::make_unique<TaskPanelPresenter>(); });
    PresenterRegistry::Register(UIName::TaskFailUI, [] { return std::make_unique<TaskFailUIPresenter>(); });
}
} // namespace Orvik::Quest
