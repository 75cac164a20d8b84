#pragma once
// The interface of every cutscene behaviour: one object per action, created with no
// arguments by the registry, fed its record through Init. The command decides when each
// operation runs (CinemaCmdBase); a behaviour only does the visible work.
// Init may reach the same behaviour several times (trigger, before Jump, before SpeedUp).

#include <functional>

namespace Drama
{

class BehaviorDataBase;

class BehaviorBase
{
public:
    BehaviorBase() = default;
    BehaviorBase(const BehaviorBase&) = delete;
    BehaviorBase& operator=(const BehaviorBase&) = delete;
    virtual ~BehaviorBase() = default;

    // The record belongs to the loaded script, which outlives the behaviour; a behaviour may
    // write into it (the actor state fixes a negative angle there).
    virtual void Init(BehaviorDataBase& data) = 0;
    // time: seconds since the trigger (equals deltaTime in the trigger frame).
    virtual void UpdateTime(float time, float deltaTime) = 0;
    virtual void Stop() = 0;
    virtual void End() {}
    virtual void Trigger() {}
    virtual void Jump() {}
    virtual void SpeedUp() {}
    // The callback tells the command that the behaviour has finished on its own.
    virtual void GameRunEnd(std::function<void()> callback) {}
    virtual void Reverse() {}
    virtual void Resume() {}
    virtual void ReverseTrigger() {}
    virtual void ReverseEnd() {}
    // A positive value replaces Duration for the command's end time.
    virtual float RefreshDuration() { return -1.0f; }
};

// A behaviour that does nothing but what it overrides: no record to read, no work over time,
// nothing to undo at a stop.
class QuietBehavior : public BehaviorBase
{
public:
    void Init(BehaviorDataBase&) override {}
    void UpdateTime(float, float) override {}
    void Stop() override {}
};

// A behaviour fed one kind of record: Init keeps it, or null for a record of another kind.
template <class Data> class RecordBehavior : public QuietBehavior
{
public:
    void Init(BehaviorDataBase& data) override { m_Record = dynamic_cast<Data*>(&data); }

protected:
    Data* m_Record = nullptr;
};

} // namespace Drama
