#pragma once
// What the task model asks of the layers above it, filled by the composition root and listed
// for the start-up seam check. An unfilled request sender fails the request.

#include "net/protocol/records/TaskBeans.h"

#include <functional>
#include <string>

namespace Orvik
{
struct TaskSeams
{
    // Unlocks a head icon on the server (the settings model of the town HUD).
    std::function<void(const std::string& description, int taskId)> unlockHeadToServer;
    // Plays a finished task's story (script name, task id, story id): the cutscene runner.
    std::function<void(const std::string& storyName, int taskId, int storyId)> playStory;
    // Slides the town's main screen back in when it is open (the task panel after closing).
    std::function<void()> showTownMainUI;

    // The requests (the request facade in the game; tests answer them themselves).
    using Done = std::function<void()>;
    using Failed = std::function<void(int code)>;
    std::function<void(const Communication::FinishTaskRequestBean&, Done, Failed)> sendFinish;
    std::function<void(const Communication::ChapterRewardRequestBean&, Done, Failed)> sendChapterReward;

    static void Install(TaskSeams seams);
    static const TaskSeams& Current();
};
} // namespace Orvik
