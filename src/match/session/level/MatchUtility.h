#pragma once
// A shared helper of the board code: hooks through which the blocker views reach the
// board's limit on blockers playing an idle animation at once (the board sets them when
// it binds its actions; a new board replaces them), a depth-first search for a named
// child, and a developer recorder of call-stack and random-draw entries.

#include "frame/core/Singleton.h"
#include "match/model/IBoardHost.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{

struct ReplayInfo
{
    std::string StackInfo;
    int32_t Random = 0;
};

class MatchUtility final : public Singleton<MatchUtility>
{
public:
    std::vector<ReplayInfo> Infos;

    // The board's idle hooks: a new board replaces them (listed with the audit from then on).
    Match::BoardIdleHooks idle;

    void RegPlusCount(std::function<void()> action) { idle.plusCount = std::move(action); }
    void RegMinusCount(std::function<void()> action) { idle.minusCount = std::move(action); }
    void RegGetCount(std::function<int32_t()> func) { idle.blockIdleCount = std::move(func); }
    void RegButterflyIdle(std::function<void()> action) { idle.butterflyIdle = std::move(action); }
    // All four at once, as the board hands them to its host when it binds its actions.
    void RegBoardHooks(Match::BoardIdleHooks hooks)
    {
        idle = std::move(hooks);
        Platform::SeamAudit::RegisterTable([this]() -> const Match::BoardIdleHooks& { return idle; });
    }
    ~MatchUtility() { Platform::SeamAudit::Unregister(Match::BoardIdleHooks::SeamTableName); }

    void PlusAnimBlockCount() { SEAM(idle, plusCount)(); }
    void MinusAnimBlockCount() { SEAM(idle, minusCount)(); }
    int32_t GetBlockIdleCount() const { return SEAM(idle, blockIdleCount).Or(0); }
    void ChangeButterflyIdle() { SEAM(idle, butterflyIdle)(); }

    // The first descendant named exactly `name`, children in order, each tested before its
    // own children; `go` itself is not tested. Works for any node with Children() and Name().
    template <class Node> static Node* FindChildByName(Node* go, std::string_view name)
    {
        if (go == nullptr) return nullptr;
        // An explicit stack: deep trees cannot overflow the call stack.
        std::vector<Node*> pending;
        const auto& top = go->Children();
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            pending.push_back(*it);
        while (!pending.empty())
        {
            Node* node = pending.back();
            pending.pop_back();
            if (node == nullptr) continue;
            if (node->Name() == name) return node;
            const auto& children = node->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.push_back(*it);
        }
        return nullptr;
    }

    void AddStackInfoAndRandom(std::string stackInfo, int32_t random)
    {
        Infos.push_back({std::move(stackInfo), random});
    }
    // The entries as JSON objects {"info:": text, "random:": number} joined without a separator.
    std::string InfoText() const;
    // Writes InfoText() to ReplayFilePath while a replay plays, else to FilePath.
    bool SaveInfoToPath() const;
    void Clear() { Infos.clear(); }

    // The persistent data folder and whether a replay is playing come from the app.
    static void SetPersistentDataPath(std::string folder);
    static void SetReplayPlayingQuery(std::function<bool()> isReplaying);
    static bool HasReplayPlayingQuery();
    static std::string FilePath();
    static std::string ReplayFilePath();

private:
    friend class Singleton<MatchUtility>;
    MatchUtility() = default;
};

// One booster's unlock row of the level-limit tables.
class LevelLimit
{
public:
    LevelLimit() = default;
    LevelLimit(int32_t id, std::string name, int32_t level) : m_Id(id), m_Name(std::move(name)), m_Level(level) {}

    int32_t Id() const { return m_Id; }
    void SetId(int32_t v) { m_Id = v; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string v) { m_Name = std::move(v); }
    int32_t Level() const { return m_Level; }
    void SetLevel(int32_t v) { m_Level = v; }

private:
    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Level = 0;
};

} // namespace Orvik
