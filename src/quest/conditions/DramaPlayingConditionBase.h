#pragma once
// Kind 4: is a story the one the cutscene runner loaded last. The runner sits above the
// tasks and hands its current story id in through SetCurrentStory (-1 before the first
// load and after a replay; unset: -1).

#include "frame/condition/ConditionBase.h"

#include <functional>
#include <string>

namespace Orvik
{
class DramaPlayingConditionBase final : public ConditionBase
{
public:
    bool Check(const ConditionArgs* args) const override;
    std::string GetName() const override { return "是否播放剧情"; }

    static void SetCurrentStory(std::function<int()> currentStoryId);
    static int CurrentStory();
};
} // namespace Orvik
