/*
 * Answers a story condition by comparing the story id in its arguments with the one a callback
 * reports. The callback sits in one process-wide slot, filled by SetCurrentStory and asked afresh
 * by CurrentStory.
 */
#include "quest/conditions/DramaPlayingConditionBase.h"

#include "platform/core/SeamAudit.h"

namespace Orvik
{
namespace
{
std::function<int()>& Current()
{
    static std::function<int()> current;
    return current;
}
} // namespace

void DramaPlayingConditionBase::SetCurrentStory(std::function<int()> currentStoryId)
{
    Current() = std::move(currentStoryId);
    Platform::SeamAudit::Register(
        "DramaPlayingConditionBase",
        [](std::vector<Platform::SeamSlot>& out) {
            out.push_back({"DramaPlayingConditionBase", "currentStory", static_cast<bool>(Current())});
        });
}

int DramaPlayingConditionBase::CurrentStory()
{
    return Current() ? Current()() : -1;
}

bool DramaPlayingConditionBase::Check(const ConditionArgs* args) const
{
    if (args == nullptr || args->Kind() != ConditionEnum::DramaPlay) return false;
    const int story = static_cast<const DramaPlayingConditionArgs&>(*args).StoryId;
    // -1 stands for no story on both sides: without the first test, an argument of -1 would match
    // when nothing is loaded.
    return story != -1 && story == CurrentStory();
}
} // namespace Orvik
