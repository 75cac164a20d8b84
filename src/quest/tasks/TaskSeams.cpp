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
    Platform::SeamAudit::Register("TaskSeams",
                                  [](std::vector<Platform::SeamSlot>& out)
                                  {
                                      const TaskSeams& s = Slot();
                                      SEAM_SLOT(out, "TaskSeams", s, unlockHeadToServer);
                                      SEAM_SLOT(out, "TaskSeams", s, playStory);
                                      SEAM_SLOT(out, "TaskSeams", s, showTownMainUI);
                                      SEAM_SLOT(out, "TaskSeams", s, sendFinish);
                                      SEAM_SLOT(out, "TaskSeams", s, sendChapterReward);
                                  });
}

const TaskSeams& TaskSeams::Current()
{
    return Slot();
}
} // namespace Orvik
