/*
 * Hands the presenter registry one factory for each of three UI names; a factory captures nothing
 * and builds a new presenter on each call, passing ownership to its caller through a unique_ptr.
 */
#include "quest/taskpanel/TaskPanels.h"

#include "quest/taskpanel/TaskFailUIPresenter.h"
#include "quest/taskpanel/TaskGuideUIPresenter.h"
#include "quest/taskpanel/TaskPanelPresenter.h"
#include "ui/core/PresenterRegistry.h"

namespace Orvik::Quest
{
void RegisterTaskPanels()
{
    PresenterRegistry::Register(UIName::TaskPanel, [] { return std::make_unique<TaskPanelPresenter>(); });
    PresenterRegistry::Register(UIName::TaskFailUI, [] { return std::make_unique<TaskFailUIPresenter>(); });
    PresenterRegistry::Register(UIName::TaskGuideUI, [] { return std::make_unique<TaskGuideUIPresenter>(); });
}
} // namespace Orvik::Quest
