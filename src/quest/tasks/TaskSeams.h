#pragma once
// What the task model asks of the layers above it. Unfilled members do nothing.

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

    static void Install(TaskSeams seams);
    static const TaskSeams& Current();
};
} // namespace Orvik
