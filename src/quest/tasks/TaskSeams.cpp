#include "quest/tasks/TaskSeams.h"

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
}

const TaskSeams& TaskSeams::Current()
{
    return Slot();
}
} // namespace Orvik
