/*
 * Connects the quest code to the parts of the game that ask about conditions and tasks. Installing
 * gives the condition manager its data sources and two checkers, then fills single entries in the
 * function tables of the town, the panel pop-ups, the hot update and the module start. Those
 * entries are small functions that look up the manager or the task model when called, so answers
 * reflect the state at that moment. Uninstalling unbinds the manager's events and empties its
 * sources.
 */
#include "quest/QuestServices.h"

#include "config/constants/ServerValueControl.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRCondition.h"
#include "config/datatable/rows/DRConditionlist.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/core/ModuleComponent.h"
#include "frame/hotupdate/HotUpdateTasks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "quest/SessionEventIds.h"
#include "quest/conditions/DramaPlayingConditionBase.h"
#include "quest/conditions/TaskLevelConditionBase.h"
#include "quest/taskpanel/TaskPanels.h"
#include "quest/tasks/TaskModel.h"
#include "town/map/TownEntity.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"
#include "ui/pop/CheckPanelPopMgr.h"

namespace Orvik::Quest
{
namespace
{
// Null stands alike for no data table component, no loaded table and no such row, so callers need
// a single check.
template <typename T> const T* Row(int id)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

ConditionSources MakeSources()
{
    ConditionSources s;
    s.conditionList = [](int id) -> std::optional<ConditionListRow>
    {
        const DRConditionlist* row = Row<DRConditionlist>(id);
        if (row == nullptr) return std::nullopt;
        ConditionListRow out;
        out.Id = row->Id();
        out.LogicType = row->LogicType();
        // The row's list may be null; the copy then has an empty list but still counts as a found
        // row, unlike a missing id, which gives no value.
        if (row->ConditionList())
            for (const SingleArrayItemIdRef& item : *row->ConditionList())
                out.ConditionList.push_back(item.itemId);
        return out;
    };
    s.condition = [](int id) -> std::optional<ConditionRow>
    {
        const DRCondition* row = Row<DRCondition>(id);
        if (row == nullptr) return std::nullopt;
        return ConditionRow{row->Id(), row->ConditionType(), row->Pperation(), row->Param()};
    };
    s.topLevel = [] { return UserInfoModel::Instance().TopLevel; };
    // The event ids are plain values fixed here, while the player's level above is read anew at
    // each call.
    s.levelEventId = GameStartEventId();
    s.activeObject = [](const std::string& name)
    {
        const Platform::Engine* engine = Platform::Engine::Current();
        return engine != nullptr && engine->Find(name) != nullptr;
    };
    s.panelOpenedEventId = OpenUISuccessEventArgs::EventId;
    s.openedPanelName = [](const Platform::EventArgsBase& e) -> std::string
    {
        // The id check must come before the cast, which is unchecked and valid only for this one
        // event type.
        if (e.Id() != OpenUISuccessEventArgs::EventId) return {};
        return UguiIHelp::GetUIEnumToString(static_cast<const OpenUISuccessEventArgs&>(e).uiName);
    };
    s.remoteValue = [](const std::string& key) -> std::optional<std::string>
    {
        // No value means that the server control or the key is absent, which a caller can tell
        // apart from a key whose value is an empty text.
        if (!ServerValueControl::HasInstance()) return std::nullopt;
        const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
        if (data == nullptr) return std::nullopt;
        return data->ConstantData.value;
    };
    return s;
}
} // namespace

void InstallQuestServices()
{
    RegisterTaskPanels();
    // The sources go in before the first use of Instance, and the checkers are registered on the
    // manager that has them.
    ConditionMgr::Install(MakeSources());
    ConditionMgr::Instance().RegisterChecker(ConditionEnum::Task, std::make_unique<TaskLevelConditionBase>());
    ConditionMgr::Instance().RegisterChecker(ConditionEnum::DramaPlay, std::make_unique<DramaPlayingConditionBase>());

    DataTableUtility::SetChapterSplitProvider([] { return TaskModel::Instance()._mSplitId; });

    // The current table is copied, changed and installed again, here and in the blocks below, so
    // entries filled by others are kept; a fresh table would wipe them.
    Town::TownSeams town = Town::TownSeams::Current();
    // The condition's answer: a task of an earlier chapter is done too, so a room an earlier
    // chapter opened stays open (the task model lists only the current chapter's tasks).
    town.isTaskFinished = [](int32_t taskId) { return TaskLevelConditionBase::CheckTaskId(taskId); };
    town.chapterId = [] { return TaskModel::Instance().m_ChapterId; };
    Town::TownSeams::Install(std::move(town));

    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    pop.checkCondition = [](int id) { return ConditionMgr::Instance().CheckTableDataCondition(id); };
    CheckPanelPopMgr::SetSeams(std::move(pop));

    HotUpdateEnvironment env = HotUpdateEnvironment::Current();
    env.checkTableDataCondition = [](int id) { return ConditionMgr::Instance().CheckTableDataCondition(id); };
    HotUpdateEnvironment::Install(std::move(env));

    ModuleHooks hooks = ModuleHooks::Current();
    // The manager's Init is only handed over here; it runs when the module start calls this hook,
    // not during the install.
    hooks.conditionInit = [] { ConditionMgr::Instance().Init(); };
    ModuleHooks::Install(std::move(hooks));
}

void UninstallQuestServices()
{
    // Events are unbound while the manager still has its sources. The check avoids asking for an
    // instance that does not exist.
    if (ConditionMgr::HasInstance()) ConditionMgr::Instance().UnbindEvent();
    ConditionMgr::Install({});
    Platform::SeamAudit::Unregister(ConditionSources::SeamTableName);
    DramaPlayingConditionBase::SetCurrentStory({});
}
} // namespace Orvik::Quest
