/*
 * Connects the cutscene runner to three hooks used by other layers, and clears those hooks again
 * on uninstall.
 */
#include "cutscene/CutsceneServices.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "frame/core/ModuleComponent.h"
#include "quest/conditions/DramaPlayingConditionBase.h"
#include "quest/tasks/TaskSeams.h"

namespace Drama
{

void InstallCutsceneServices()
{
    // The current set is fetched, one slot is changed and the whole set is installed again, so
    // slots filled by others are kept.
    Orvik::TaskSeams tasks = Orvik::TaskSeams::Current();
    tasks.playStory = [](const std::string& storyName, int taskId, int storyId)
    { Orvik::CinemaRunRoot::Instance().OnPlayInitial(storyName, taskId, storyId); };
    Orvik::TaskSeams::Install(std::move(tasks));

    // The runner is looked up on each call and not captured, so the hook holds no pointer to it.
    Orvik::DramaPlayingConditionBase::SetCurrentStory([] { return Orvik::CinemaRunRoot::Instance().GetStoryId(); });

    Orvik::ModuleHooks hooks = Orvik::ModuleHooks::Current();
    hooks.cinemaRunState = [] { return static_cast<int>(Orvik::CinemaRunRoot::Instance().CinemaRunState()); };
    Orvik::ModuleHooks::Install(std::move(hooks));
}

void UninstallCutsceneServices()
{
    Orvik::TaskSeams tasks = Orvik::TaskSeams::Current();
    tasks.playStory = nullptr;
    Orvik::TaskSeams::Install(std::move(tasks));
    Orvik::DramaPlayingConditionBase::SetCurrentStory({});
    Orvik::ModuleHooks hooks = Orvik::ModuleHooks::Current();
    hooks.cinemaRunState = nullptr;
    Orvik::ModuleHooks::Install(std::move(hooks));
}

} // namespace Drama
