#pragma once
// The task panel: the open tasks of the chapter with their cost buttons, the chapter bar
// and its automatic reward, the coin counter that opens the help panel. Finishing a task
// checks its costs (the not-enough pop-up when one is missing), counts the coins off the
// counter, sends the finish and, on success, starts the task's story and closes. A failed
// finish or chapter request frees the panel again and shows the true coin count.

#include "frame/timer/TimerMgr.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class DRTask;
namespace GameMain::UGUI
{
class TaskPanel;
class TaskItemPrefab;
} // namespace GameMain::UGUI

class TaskPanelPresenter final : public PresenterBase
{
public:
    enum class eTaskTriggerType
    {
        None = 0,
        Default = 1,
        VBShow = 2,
        Drama = 3,
    };

    void SetView(ViewBase* view) override;
    void OnClose() override;

    void RefreshUI(bool hasAnim);
    void InitData();
    void InitTaskList();
    // The cost button of a task item (the first step of the finish flow).
    void BtnClick(int taskId);
    // The Go button of a catch-up task (type 3): plays the chosen unwatched cutscene.
    void CatchUpClick(int taskType);
    // The earliest (in table order) unwatched cutscene of the latest chapter that has one.
    static std::optional<int> ChooseCatchUpDrama();
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    // Handlers of the flow's events.
    void CheckResEnough(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void PlayAnim(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ItemClick(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void TaskFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ChapRewardResult(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void StartLevelClose(Platform::EventSender sender, const Platform::EventArgsBase& e);

    // The bottom tabs: 0 tasks, 1 roles, 2 pictures, 3 dramas. A locked tab shows a tip.
    void SetTab(int index);
    int CurrentTab() const { return m_Tab; }
    void ReflushRedPoint(Platform::EventSender sender, const Platform::EventArgsBase& e);

    const std::vector<const DRTask*>& TaskData() const { return m_TaskData; }
    int ShownTaskCoins() const { return m_ShownCoins; }
    bool IsPlayChapterAnim() const { return _isPlayChapterAnim; }
    static std::string CoinText(int coins);
    // The local height a list row moves to after a finish: -106 for the first, 174 apart.
    static float MoveY(int row) { return -106.0f - 174.0f * float(row); }
    // The number under a chapter-gift cell: coins alone, anything else as "x" and the count.
    static std::string GiftCountText(int itemId, int count);
    bool HasMiniGameItem() const { return m_MiniGameId.has_value() && taskItemList.count(*m_MiniGameId) != 0; }
    size_t ShownItems() const { return taskItemList.size(); }
    bool HasItem(int id) const { return taskItemList.count(id) != 0; }
    // The finished task's row leaves the list and the rows below close the gap.
    void PlayFinishAnim(int taskId);

private:
    void InitEvent();
    void InitClick();
    void InitTaskItem(GameMain::UGUI::TaskItemPrefab& item, const DRTask& task, int position);
    void InitMiniGameItem(Platform::SceneObject& item);
    void PlayEnterAnim();
    void FillGiftPreview();
    void FlyCoin(int index, int taskId);
    void CreateEffect(Platform::SceneObject* anchor);
    void ScheduleFinishAnim(int taskId, int position);
    void PlayItemMoveUp();
    Platform::SceneObject* ItemRoot(int id) const;
    GameMain::UGUI::TaskItemPrefab* ItemBinder(int id) const;
    void PlayGiftAnim(bool isPlay);
    void InitGroupTab();
    void UpdateFuncBtnState(int index);
    void RefreshRoleUI(int index);
    void RefreshPhotoUI(int index);
    void RefreshDramaUI();
    void RefreshTabRedPoints();
    void ShowCoins(int coins);
    void ShowCostButton(int taskId, bool show);
    void CloseSelf();
    void ClearItems();
    void After(float seconds, std::function<void()> action);

    GameMain::UGUI::TaskPanel* uiView = nullptr;
    std::vector<const DRTask*> m_TaskData;
    bool m_Built = false;
    std::map<int, Platform::SceneObjectId> taskItemList; // task id (or the mini-game row id) -> the item's root
    std::vector<int> m_ItemOrder;                        // the registry in the order the items were built
    std::optional<int> m_MiniGameId;                     // the current mini-game's row, when it has a cell
    std::vector<RoutineHandle> m_Timer;
    bool _isPlayChapterAnim = false;
    int m_ShownCoins = 0;
    int m_FlowTask = -1; // the task whose finish is under way
    int m_Tab = 0;
    bool roleTabGrayed = false;
    bool photoTabGrayed = false;
    bool dramaTabGrayed = false;
    int photoIndex = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
