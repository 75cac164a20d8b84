#pragma once
// The process-wide condition service: one checker per kind and the evaluation of numbered
// condition lists from the Condition and Conditionlist tables. It sits below the tables
// and the features, so the rows and the state the basic checkers read come in through
// ConditionSources (the composition root installs them); owners of other kinds (tasks,
// cutscenes) register their checker. Main thread only.

#include "frame/condition/ConditionBase.h"
#include "frame/condition/ConditionEnum.h"
#include "frame/core/Singleton.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
// One Condition table row.
struct ConditionRow
{
    int Id = 0;
    int ConditionType = 0;
    int Pperation = 0;
    std::string Param;
};

// One Conditionlist table row: condition ids, and 0 for "all must hold", else "any".
struct ConditionListRow
{
    int Id = 0;
    std::vector<int> ConditionList;
    int LogicType = 0;
};

#define CONDITION_SOURCES(X)                                                                                           \
    X(conditionList, std::optional<ConditionListRow>(int id))                                                          \
    X(condition, std::optional<ConditionRow>(int id))                                                                  \
    X(topLevel, int())                                   /* kind 1 */                                                  \
    X(activeObject, bool(const std::string& objectName)) /* kind 3 */                                                  \
    X(openedPanelName, std::string(const Platform::EventArgsBase&))                                                    \
    X(remoteValue, std::optional<std::string>(const std::string& key)) /* kind 5 */

struct ConditionSources
{
    SEAM_TABLE(ConditionSources, CONDITION_SOURCES)
    int levelEventId = -1; // a level's play screen has opened
    int panelOpenedEventId = -1;
};

class ConditionMgr final : public Singleton<ConditionMgr>
{
public:
    // Replaces the sources; checkers made by a later Init read the new ones.
    static void Install(ConditionSources sources);
    static const ConditionSources& Sources();

    // Builds the checkers of kinds 1, 3 and 5 anew (registered checkers of other kinds are
    // kept), then binds every checker's event.
    void Init();
    // Adds or replaces the checker of a kind; it is bound at once when Init has run.
    void RegisterChecker(ConditionEnum kind, std::unique_ptr<ConditionBase> checker);
    void UnbindEvent();
    void Dispose() { UnbindEvent(); }

    // Does condition list id hold: LogicType 0 needs every condition, any other one of them.
    // A missing list logs and gives false; a missing condition row is skipped.
    bool CheckTableDataCondition(int id) const;
    bool CheckCondition(int condition, const ConditionArgs* args) const;
    bool CheckCondition(ConditionEnum condition, const ConditionArgs* args) const;
    // The task kind's single check, for callers that hold only an id.
    bool CheckTask(int taskId) const;

    ConditionBase* Find(ConditionEnum kind) const;
    const std::map<ConditionEnum, std::unique_ptr<ConditionBase>>& ConditionBases() const { return m_Bases; }
    bool IsInitialised() const { return m_Bound; }

    // The argument texts a table row gives: the operator when 1 or more, then the parameter
    // when not empty.
    static std::vector<std::string> RowArgs(const ConditionRow& row);

private:
    friend class Singleton<ConditionMgr>;
    ConditionMgr() = default;

    // A list's rows read and their arguments parsed, kept while the tables and the sources
    // stay as they were (the events ask for their lists every frame).
    struct ParsedList
    {
        bool all = true;
        std::vector<std::pair<int, std::shared_ptr<ConditionArgs>>> conditions;
    };
    const ParsedList* Parsed(int id) const;

    std::map<ConditionEnum, std::unique_ptr<ConditionBase>> m_Bases;
    bool m_Bound = false;
    mutable std::map<int, ParsedList> m_Parsed;
    mutable uint64_t m_ParsedTables = 0;
    mutable uint64_t m_ParsedSources = 0;
};
} // namespace Orvik
