/*
 * Keeps one checker per kind and evaluates numbered condition lists with them. A list id goes to
 * Parsed, which reads the rows through the installed sources and caches them as argument records;
 * each record then goes to the checker found for its kind. Install has to come before Init,
 * because Init copies the source functions and event ids into the new checkers. The cached lists
 * are dropped when the table revision or the source revision moves.
 */
#include "frame/condition/ConditionMgr.h"

#include "frame/condition/ConditionCheckers.h"
#include "frame/condition/ConditionHelp.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTable.h"

namespace Orvik
{
namespace
{
ConditionSources& SourceSlot()
{
    static ConditionSources sources;
    return sources;
}

uint64_t& SourceRevision()
{
    // Starts at 1 while m_ParsedSources starts at 0, so the first call of Parsed finds a
    // difference and records both revisions.
    static uint64_t revision = 1;
    return revision;
}
} // namespace

void ConditionMgr::Install(ConditionSources sources)
{
    SourceSlot() = std::move(sources);
    ++SourceRevision();
    Platform::SeamAudit::RegisterTable([]() -> const ConditionSources& { return SourceSlot(); });
}

const ConditionSources& ConditionMgr::Sources()
{
    return SourceSlot();
}

void ConditionMgr::Init()
{
    const ConditionSources& s = Sources();
    // kinds 2 and 4 come from their owners and are kept
    auto keep2 = std::move(m_Bases[ConditionEnum::Task]);
    // operator[] adds a null entry for an absent kind, and moving from a present one leaves null
    // too, so the loops over the old map test each pointer.
    auto keep4 = std::move(m_Bases[ConditionEnum::DramaPlay]);
    for (auto& [kind, checker] : m_Bases)
        if (checker) checker->UnBind();
    std::map<ConditionEnum, std::unique_ptr<ConditionBase>> bases;
    bases[ConditionEnum::Level] = std::make_unique<MatchLevelConditionBase>(s.topLevel, s.levelEventId);
    if (keep2) bases[ConditionEnum::Task] = std::move(keep2);
    bases[ConditionEnum::UI] =
        std::make_unique<UIConditionBase>(s.activeObject, s.panelOpenedEventId, s.openedPanelName);
    if (keep4) bases[ConditionEnum::DramaPlay] = std::move(keep4);
    bases[ConditionEnum::AbTest] = std::make_unique<AbTestConditionBase>(s.remoteValue);
    // Checkers of further kinds move across. The old level, panel and A/B checkers stay behind and
    // are destroyed with the old map, together with their triggers.
    for (auto& [kind, checker] : m_Bases)
        if (checker && !bases.count(kind)) bases[kind] = std::move(checker);
    m_Bases = std::move(bases);
    // No entry is null by now. The kept task and cutscene checkers may still be bound, and
    // BindEvent returns early for those.
    for (auto& [kind, checker] : m_Bases)
        checker->BindEvent();
    m_Bound = true;
}

void ConditionMgr::RegisterChecker(ConditionEnum kind, std::unique_ptr<ConditionBase> checker)
{
    if (!checker)
    {
        // Passing null removes the kind instead of storing null, which lets UnbindEvent call
        // through each entry without a test.
        m_Bases.erase(kind);
        return;
    }
    if (m_Bound) checker->BindEvent();
    // A replaced checker is destroyed here; its destructor unsubscribes it, and its triggers are
    // lost.
    m_Bases[kind] = std::move(checker);
}

void ConditionMgr::UnbindEvent()
{
    // The checkers stay in the map, so direct checks still work after unbinding.
    for (auto& [kind, checker] : m_Bases)
        checker->UnBind();
    m_Bound = false;
}

ConditionBase* ConditionMgr::Find(ConditionEnum kind) const
{
    auto it = m_Bases.find(kind);
    // The map keeps ownership; the pointer lasts until Init or RegisterChecker replaces or removes
    // that checker.
    return it == m_Bases.end() ? nullptr : it->second.get();
}

bool ConditionMgr::CheckCondition(ConditionEnum condition, const ConditionArgs* args) const
{
    const ConditionBase* checker = Find(condition);
    return checker != nullptr && checker->Check(args);
}

bool ConditionMgr::CheckCondition(int condition, const ConditionArgs* args) const
{
    return CheckCondition(static_cast<ConditionEnum>(condition), args);
}

bool ConditionMgr::CheckTask(int taskId) const
{
    const TaskConditionArgs args = TaskConditionArgs::FromId(taskId);
    return CheckCondition(ConditionEnum::Task, &args);
}

std::vector<std::string> ConditionMgr::RowArgs(const ConditionRow& row)
{
    std::vector<std::string> args;
    // Leaving the operator out shifts the parameter: operator 5 with "10" gives {"5", "10"},
    // operator 0 with "205" gives {"205"}. Records that read entry 0 as their own argument thus
    // need a row without an operator.
    if (row.Pperation >= 1) args.push_back(std::to_string(row.Pperation));
    if (!row.Param.empty()) args.push_back(row.Param);
    return args;
}

const ConditionMgr::ParsedList* ConditionMgr::Parsed(int id) const
{
    const uint64_t tables = Platform::DataTableBase::Revision();
    // Tested before the lookup, or a list parsed from replaced tables could be returned.
    if (tables != m_ParsedTables || SourceRevision() != m_ParsedSources)
    {
        m_Parsed.clear();
        m_ParsedTables = tables;
        m_ParsedSources = SourceRevision();
    }
    if (auto found = m_Parsed.find(id); found != m_Parsed.end()) return &found->second;
    const ConditionSources& s = Sources();
    std::optional<ConditionListRow> list = SEAM(s, conditionList).Or(std::nullopt, id);
    if (!list) return nullptr; // not kept: the table may still come
    ParsedList parsed;
    parsed.all = list->LogicType == 0;
    for (int conditionId : list->ConditionList)
    {
        std::optional<ConditionRow> row = SEAM(s, condition).Or(std::nullopt, conditionId);
        if (!row) continue; // a missing row counts neither way
        // A row of unknown kind is kept with a null record, so unlike a missing row it counts as a
        // condition that does not hold.
        parsed.conditions.emplace_back(row->ConditionType,
                                       ConditionHelp::GetConditionData({row->ConditionType, RowArgs(*row)}));
    }
    // Map nodes do not move on insertion, so the pointer stays valid until the cache is cleared.
    return &m_Parsed.emplace(id, std::move(parsed)).first->second;
}

bool ConditionMgr::CheckTableDataCondition(int id) const
{
    const ParsedList* list = Parsed(id);
    if (list == nullptr)
    {
        Platform::Log::Info("No such condition configuration");
        return false;
    }
    for (const auto& [kind, args] : list->conditions)
    {
        const bool holds = args != nullptr && CheckCondition(kind, args.get());
        // One result can settle the list: the first failure ends an "all" list, the first success
        // an "any" list.
        if (list->all && !holds) return false;
        if (!list->all && holds) return true;
    }
    // Nothing settled it, so "all" had no failure and "any" no success. A list with no conditions
    // therefore gives true for "all" and false for "any".
    return list->all;
}
} // namespace Orvik
