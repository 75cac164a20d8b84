#pragma once
// The abstract timed command; commands come from and go back to the reference pool, whose
// reset is Clear.

#include "platform/framework/ReferencePool.h"

namespace Drama
{

class BehaviorDataBase;
class BehaviorBase;

class CmdBase : public Platform::IReference
{
public:
    // Binds the action's record (borrowed from the loaded script) and its behaviour (owned
    // from now on). False when either is missing; the runner then drops the action.
    virtual bool Initial(BehaviorDataBase* data, std::unique_ptr<BehaviorBase> behavior) = 0;
    virtual void Tick(float time, float deltaTime) = 0;
    virtual void Pause() {}
    virtual bool Triggering() const = 0;
    virtual bool IsTimeOut(float time) = 0;
    virtual void Destroy() = 0;
    void Clear() override = 0;
};

} // namespace Drama
