#pragma once
// The level's clock for deferred work: one-shot callbacks after a number of seconds or of
// ticks, callback groups keyed by a level goal, and repeating callbacks. Not driven by the
// engine: the running level session ticks it once per frame and clears it when the
// session ends, so time only advances while a level runs. Main thread only.

#include "config/Constant.h"
#include "frame/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvik::Match
{

class LoopActionData
{
public:
    using Action = std::function<void()>;

    // Seconds entry.
    LoopActionData(Action action, float count, float time, int32_t executeCount)
        : Count(count), Time(time), ExecuteCount(executeCount), m_Action(std::move(action))
    {
    }
    // Frame entry.
    LoopActionData(Action action, int32_t frameCount, int32_t frameTotal)
        : FrameCount(frameCount), FrameTotal(frameTotal), m_Action(std::move(action))
    {
    }

    const Action& GetAction() const { return m_Action; }
    bool HasAction() const { return static_cast<bool>(m_Action); }
    void ClearAction() { m_Action = nullptr; }
    // Identity used by RemoveUpdate (a std::function cannot be compared).
    uint64_t Key = 0;

    int32_t FrameCount = 0;
    int32_t FrameTotal = 0;
    float Count = 0.0f;
    float Time = 0.0f;
    int32_t ExecuteCount = 1;

private:
    Action m_Action;
};

class GameLoopMgr final : public Singleton<GameLoopMgr>
{
public:
    using Action = LoopActionData::Action;

    // A key names an entry for RemoveUpdate; 0 means "not removable by key". The game's
    // callers that cancel (crab, lucky egg) pass their own key (the owner's address plus a
    // tag is a good choice).
    void AddUpdate(Action action, float time, uint64_t key = 0);
    void AddUpdate(Action action, int frame, uint64_t key = 0);
    void AddUpdateGroup(Constant::LevelTargetType targetType, Action action, float time);
    void AddDelayUpdate(Action action, float time, int executeCount);
    // Removes the first live one-shot entry with this key; spent entries are passed over
    // so a cancelled callback never runs.
    void RemoveUpdate(uint64_t key);

    void Update(float elapseSeconds, float realElapseSeconds);
    void Clear(); // one-shot and grouped entries; repeating entries survive

    size_t LoopCount() const { return m_LoopList.size(); }
    size_t GroupCount() const { return m_LoopDic.size(); }
    size_t DelayCount() const { return m_LoopDelayList.size(); }

private:
    friend class Singleton<GameLoopMgr>;
    GameLoopMgr() = default;

    void ClearNullAction();
    void UpdateList(float dt);
    void UpdateDic(float dt);
    void UpdateDelayList(float dt);

    using Group = std::unique_ptr<std::vector<LoopActionData>>; // null: the group has run
    std::vector<LoopActionData> m_LoopList;
    std::vector<std::pair<Constant::LevelTargetType, Group>> m_LoopDic; // insertion order
    std::vector<LoopActionData> m_LoopDelayList;
};

} // namespace Orvik::Match
