#pragma once
// What the task model asks of the layers above it, filled by the composition root and listed
// for the start-up seam check. An unfilled request sender fails the request.

#include "net/protocol/records/TaskBeans.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>

namespace Orvik
{
#define TASK_SEAMS(X)                                                                                                  \
    /* Unlocks a head icon on the server (the settings model of the town HUD). */                                      \
    X(unlockHeadToServer, void(const std::string& description, int taskId))                                            \
    /* Plays a finished task's story (script name, task id, story id): the cutscene runner. */                         \
    X(playStory, void(const std::string& storyName, int taskId, int storyId))                                          \
    /* Slides the town's main screen back in when it is open (the task panel after closing). */                        \
    X(showTownMainUI, void())                                                                                          \
    X(sendFinish, void(const Communication::FinishTaskRequestBean&, Done, Failed))                                     \
    X(sendChapterReward, void(const Communication::ChapterRewardRequestBean&, Done, Failed))
struct TaskSeams
{
    // The requests (the request facade in the game; tests answer them themselves).
    using Done = std::function<void()>;
    using Failed = std::function<void(int code)>;

    SEAM_TABLE(TaskSeams, TASK_SEAMS)

    static void Install(TaskSeams seams);
    static const TaskSeams& Current();
};
} // namespace Orvik
