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

private:
    void InitEvent();
    void InitClick();
    void InitTaskItem(GameMain::UGUI::TaskItemPrefab& item, const DRTask& task, int position);
    void PlayGiftAnim(bool isPlay);
    void InitGroupTab();
    void UpdateFuncBtnState(int index);
    void RefreshRoleUI(int index);
    void RefreshPhotoUI(int index);
    void RefreshDramaUI();
    void RefreshTabRedPoints();
    void ShowCoins(int coins);
    void ShowCostButton(int taskId, bool show);
    // Closes when the latch is set; the town's main screen slides in again unless a level starts.
    void CloseSelf(bool showTown = true);
    void ClearItems();
    void After(float seconds, std::function<void()> action);

    GameMain::UGUI::TaskPanel* uiView = nullptr;
    std::vector<const DRTask*> m_TaskData;
    bool m_Built = false;
    std::map<int, Platform::SceneObjectId> taskItemList; // task id -> the item's root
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
