/*
 * Holds callbacks that wait on the level clock and runs them once Update has added up enough
 * seconds or ticks. Each tick first drops what was spent earlier, then advances the one-shot list,
 * the groups and the repeating list, in that order. An entry is spent by emptying its action or
 * moving its group out, not by erasing it, so the walks keep their positions.
 */
#include "match/session/GameLoopMgr.h"

#include <algorithm>

namespace Orvik::Match
{

void GameLoopMgr::AddUpdate(Action action, float time, uint64_t key)
{
    // The type of the second argument picks the overload: 2.0f waits two seconds, 2 waits two
    // ticks, and a double is ambiguous and does not compile. Zero runs the action before
    // returning, so RemoveUpdate has no entry to find.
    if (time == 0.0f)
    {
        if (action) action();
        return;
    }
    LoopActionData entry(std::move(action), 0.0f, time, 1);
    entry.Key = key;
    m_LoopList.push_back(std::move(entry));
}

void GameLoopMgr::AddUpdate(Action action, int frame, uint64_t key)
{
    if (frame == 0)
    {
        if (action) action();
        return;
    }
    LoopActionData entry(std::move(action), 0, frame);
    entry.Key = key;
    m_LoopList.push_back(std::move(entry));
}

// An action that joins a waiting group runs when the group's first entry is due; its own time
// counts only if it opens the group. With a 1 s first entry already 0.8 s old, a 3 s joiner runs
// 0.2 s later.
void GameLoopMgr::AddUpdateGroup(Constant::LevelTargetType targetType, Action action, float time)
{
    for (auto& [key, group] : m_LoopDic)
    {
        if (key != targetType) continue;
        if (!group) group = std::make_unique<std::vector<LoopActionData>>();
        group->emplace_back(std::move(action), 0.0f, time, 1);
        return;
    }
    auto group = std::make_unique<std::vector<LoopActionData>>();
    group->emplace_back(std::move(action), 0.0f, time, 1);
    m_LoopDic.emplace_back(targetType, std::move(group));
}

void GameLoopMgr::AddDelayUpdate(Action action, float time, int executeCount)
{
    m_LoopDelayList.emplace_back(std::move(action), 0.0f, time, executeCount);
}

void GameLoopMgr::RemoveUpdate(uint64_t key)
{
    if (key == 0) return;
    for (size_t i = 0; i < m_LoopList.size(); ++i)
    {
        if (!m_LoopList[i].HasAction() || m_LoopList[i].Key != key) continue;
        m_LoopList.erase(m_LoopList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void GameLoopMgr::Update(float elapseSeconds, float /*realElapseSeconds*/)
{
    ClearNullAction();
    UpdateList(elapseSeconds);
    UpdateDic(elapseSeconds);
    UpdateDelayList(elapseSeconds);
}

void GameLoopMgr::Clear()
{
    m_LoopList.clear();
    m_LoopDic.clear();
}

void GameLoopMgr::ClearNullAction()
{
    auto spent = [](const LoopActionData& e) { return !e.HasAction(); };
    m_LoopList.erase(std::remove_if(m_LoopList.begin(), m_LoopList.end(), spent), m_LoopList.end());
    m_LoopDelayList.erase(std::remove_if(m_LoopDelayList.begin(), m_LoopDelayList.end(), spent), m_LoopDelayList.end());
    m_LoopDic.erase(std::remove_if(m_LoopDic.begin(), m_LoopDic.end(), [](const auto& g) { return !g.second; }),
                    m_LoopDic.end());
}

void GameLoopMgr::UpdateList(float dt)
{
    // By position, length read again each step: actions may append (visited this tick)
    // or remove entries while the walk runs. An action runs from a copy, because the
    // list may grow and move under it.
    for (size_t i = 0; i < m_LoopList.size(); ++i)
    {
        if (m_LoopList[i].Time > 0.0f)
        {
            m_LoopList[i].Count += dt;
            if (m_LoopList[i].Count >= m_LoopList[i].Time && m_LoopList[i].HasAction())
            {
                Action action = m_LoopList[i].GetAction();
                m_LoopList[i].ClearAction();
                action();
                // The action may have shortened the list, even to nothing through Clear, so
                // position i is checked before the frame test reads it.
                if (i >= m_LoopList.size()) break;
            }
        }
        if (m_LoopList[i].FrameTotal > 0)
        {
            m_LoopList[i].FrameCount += 1;
            if (m_LoopList[i].FrameCount >= m_LoopList[i].FrameTotal && m_LoopList[i].HasAction())
            {
                Action action = m_LoopList[i].GetAction();
                m_LoopList[i].ClearAction();
                action();
                if (i >= m_LoopList.size()) break;
            }
        }
    }
}

void GameLoopMgr::UpdateDic(float dt)
{
    // Each group is due against its own first entry's delay.
    for (size_t i = 0; i < m_LoopDic.size(); ++i)
    {
        if (!m_LoopDic[i].second || m_LoopDic[i].second->empty()) continue;
        auto& first = m_LoopDic[i].second->front();
        first.Count += dt;
        if (first.Count < first.Time) continue;
        Group group = std::move(m_LoopDic[i].second); // marks the group as run
        // The local owner keeps these entries alive if an action calls Clear, and registering the
        // same goal again fills a new list, not this one.
        for (const auto& entry : *group)
            if (entry.HasAction()) entry.GetAction()();
    }
}

void GameLoopMgr::UpdateDelayList(float dt)
{
    for (size_t i = 0; i < m_LoopDelayList.size(); ++i)
    {
        auto& entry = m_LoopDelayList[i];
        entry.Count += dt;
        if (entry.Count < entry.Time || !entry.HasAction()) continue;
        // A repeating entry keeps its interval: the next run is Time seconds later.
        entry.Count -= entry.Time;
        // At most one run happens per tick and the surplus carries over: Time 0.5 with a 1.2 s
        // tick runs once and keeps 0.7, so the next tick runs it again. Counts of 0 and 1 both
        // give a single run.
        entry.ExecuteCount -= 1;
        // Copied before the call, because an action that adds a repeating entry can reallocate the
        // list and leave the entry reference dangling.
        Action action = entry.GetAction();
        if (entry.ExecuteCount <= 0) entry.ClearAction();
        action();
    }
}

} // namespace Orvik::Match
