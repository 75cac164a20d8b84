#pragma once
// Two animation behaviours outside the actor's animation table: a free-standing skeleton
// played for the action's length (type 21; the skeleton comes from the "Spine" prefab folder
// and follows the cutscene's speed, not the engine's clock), and a direct play of an animator
// state on an actor (its record is carried by no action type; built by code only).

#include "cutscene/format/AnimationActionData.h"
#include "cutscene/runner/BehaviorBase.h"
#include "platform/engine/SceneObjectId.h"

#include <string>

namespace Drama
{

class PlaySpineActionBehavior final : public RecordBehavior<PlaySpineActionData>
{
public:
    ~PlaySpineActionBehavior() override;
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void End() override;
    void Resume() override {}

    // Where the skeleton of a name lives; empty for a refused name.
    static std::string SkeletonAsset(const std::string& name);
    Platform::SceneObjectId Created() const { return m_Created; }

private:
    void DestroyCreated();
    Platform::SceneObjectId m_Created;
};

class AnimatorPlayEventBehavior final : public RecordBehavior<AnimatorPlayEventData>
{
public:
    void Trigger() override;
    void Reverse() override {}
};

} // namespace Drama
