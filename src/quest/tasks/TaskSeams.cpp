/*
 * Holds one process-wide seam table, which Install replaces whole and Current returns by
 * reference.
 */
#include "quest/tasks/TaskSeams.h"

#include "platform/core/SeamAudit.h"

namespace Orvik
{
namespace
{
TaskSeams& Slot()
{
    static TaskSeams seams;
    return seams;
}
} // namespace

void TaskSeams::Install(TaskSeams seams)
{
    Slot() = std::move(seams);
    // The getter reads the slot when called, so it reflects later installs.
    Platform::SeamAudit::RegisterTable([]() -> const TaskSeams& { return Slot(); });
}

const TaskSeams& TaskSeams::Current()
{
    return Slot();
}
} // namespace Orvik
