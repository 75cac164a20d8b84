/*
 * Answers the task panel's tab questions from live state on each call and keeps nothing between
 * calls. Lock checks go through the condition manager, red points read the user's marker lists,
 * and row lists come straight from the data tables. Drama progress compares the finished main
 * tasks counted by TaskMgr with a threshold per cutscene row.
 */
#include "quest/taskpanel/TaskPanelTabs.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskMgr.h"

#include <algorithm>

namespace Orvik::TaskPanelTabs
{
namespace
{
// Gives an empty list while the table component or the table itself is absent, so callers can loop
// without a null check.
template <typename T> std::vector<const T*> AllRows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

// Any other number falls to Drama, so callers check the 1 to 3 range first.
SystemConditionEnum SystemOf(int tab)
{
    switch (tab)
    {
    case static_cast<int>(Tab::Roles):
        return SystemConditionEnum::Role;
    case static_cast<int>(Tab::Photos):
        return SystemConditionEnum::Photo;
    default:
        return SystemConditionEnum::Drama;
    }
}

bool HasAny(const std::optional<std::vector<int32_t>>& list)
{
    return list && !list->empty();
}
} // namespace

bool IsLocked(int tab)
{
    if (tab <= 0 || tab > 3) return false;
    const int list = DataTableUtility::GetConditionSystemByEnum(static_cast<int>(SystemOf(tab)));
    return !ConditionMgr::Instance().CheckTableDataCondition(list);
}

bool RedPoint(int tab)
{
    if (tab <= 0 || tab > 3 || IsLocked(tab)) return false;
    const Communication::BotRef& bot = UserInfoModel::Instance().Bot;
    if (tab == static_cast<int>(Tab::Roles)) return HasAny(bot.RoleBot);
    if (tab == static_cast<int>(Tab::Photos)) return HasAny(bot.PhotoBot);
    return HasAny(bot.DramaBot);
}

std::vector<const DRRoletaskinfo*> RoleRows()
{
    std::vector<const DRRoletaskinfo*> rows = AllRows<DRRoletaskinfo>();
    // A stable sort keeps rows with equal TaskOrder in table order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->TaskOrder() < b->TaskOrder(); });
    return rows;
}

std::vector<const DRPhoto*> PhotoRows()
{
    std::vector<const DRPhoto*> rows = AllRows<DRPhoto>();
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->PhotoOrder() < b->PhotoOrder(); });
    return rows;
}

bool IsUnlockedByTask(int taskId)
{
    return ConditionMgr::Instance().CheckTask(taskId);
}

int Threshold(const DRDrama& row)
{
    return TaskMgr::GetFinishChapterTaskCount(row.Chapter()) + row.TaskNum();
}

// Stops at the first row not yet reached, so it relies on the table listing thresholds in rising
// order with each chapter's rows together. With thresholds 3, 8, 12 and 5 tasks done, next is 8
// and prev is 3, so the bar shows 2 of 5.
DramaProgress GetDramaProgress()
{
    DramaProgress p;
    p.done = TaskMgr::GetFinishTaskCount();
    const std::vector<const DRDrama*> rows = AllRows<DRDrama>();
    int previousThreshold = 0;
    int beforeLast = 0;
    int position = 0;
    int chapter = 0;
    bool first = true;
    for (const DRDrama* row : rows)
    {
        // Without the first flag, a table starting at chapter 0 would match the initial value and
        // give its first row position 1.
        position = first || row->Chapter() != chapter ? 0 : position + 1;
        chapter = row->Chapter();
        first = false;
        const int threshold = Threshold(*row);
        if (p.done < threshold)
        {
            p.next = threshold;
            p.prev = previousThreshold;
            p.page = row->Chapter() - 1;
            p.position = position;
            return p;
        }
        beforeLast = previousThreshold;
        previousThreshold = threshold;
    }
    // Every cutscene is reached: prev becomes the last but one threshold, so thresholds 3, 8, 12
    // with 14 done give a full bar, 6 of 6.
    p.position = position;
    p.prev = beforeLast;
    return p;
}

bool IsDramaPlayable(const DRDrama& row, int done)
{
    return done >= Threshold(row) &&
           !UserInfoModel::Instance().GetBotInList(static_cast<int>(BotType::DramaBot), row.Id());
}
} // namespace Orvik::TaskPanelTabs
