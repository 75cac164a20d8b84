#pragma once
// The task panel: the open tasks of the chapter with their cost buttons, the chapter bar
// and its automatic reward, the coin counter that opens the help panel. Finishing a task
// checks its costs (the not-enough pop-up when one is missing), counts the coins off the
// counter, sends the finish and, on success, starts the task's story and closes. A failed
// finish or chapter request frees the panel again and shows the true coin count.

#include "frame/timer/TimerMgr.h"
#include "platform/engine/Math.h"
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
class DRDrama;
class DRPhoto;
class DRRoletaskinfo;
class DRTask;
namespace GameMain::UGUI
{
class TaskPanel;
class TaskItemPrefab;
class DramaItemPrefab;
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
    // The chapter's name and a picture of the room being restored, with its name.
    void ShowRestoringRoom(int chapter);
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

    // The other tabs: a role item's click, a picture item's click, a cutscene item's click.
    void RoleClick(int index);
    void PhotoClick(int index);
    void DramaClick(int dramaId);
    int PhotoIndex() const { return photoIndex; }
    // The texture the picture skeleton draws now (empty before a picture was shown).
    const std::string& PhotoOverrideTexture() const { return m_PhotoOverride; }
    const std::string& PhotoMainTexture() const { return photoGraphicMainTexture; }
    // The dramas pager's page after the tab was built.
    int DramaPage() const { return m_DramaPage; }
    size_t PendingUnlockAnims() const { return _dramaItems.size(); }
    // The lock skeleton of a cutscene item and the panel's glow effect name.
    static constexpr const char* DramaLockSkeleton = "Assets/GameMain/Prefabs/Task/DramaLock.prefab";
    static constexpr const char* PhotoSkeleton = "Assets/GameMain/Prefabs/Task/PhotoSpine.prefab";
    static constexpr const char* TabController = "Assets/GameMain/UI/Animator/Task/TaskTab.controller";
    static constexpr const char* RedPointGlow = "Task/Particle/Effect_hongdian";
    static constexpr int RedPointGlowSize = 5; // percent of its own size: round the red dot
    static constexpr const char* SelectIcon = "Assets/GameMain/UI/UguiSprite/Task/Club_43.png";
    static constexpr const char* NoSelectIcon = "Assets/GameMain/UI/UguiSprite/Task/OrvTask_13.png";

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
    void UpdateFuncGrayed();
    void InitTabAnim();
    void InitRedPoint();
    void AddGlow(Platform::SceneObject* redPoint);
    void UpdateFuncBtnState(int index);
    void PlayTabAnim(int index);
    void ShowArea(int index);
    void MoveTaskItemsOut();
    void InitRolePanel();
    void InitRoleItem(Platform::SceneObject& item, const DRRoletaskinfo& role, bool first);
    void RefreshRoleUI(int index);
    void InitPhotoPanel();
    void InitPhotoItem(Platform::SceneObject& item, const DRPhoto& photo);
    void RefreshPhotoUI(int index, bool playSound);
    void ShowPhotoText(const DRPhoto& photo);
    void InitDramaPanel();
    void InitDramaItem(GameMain::UGUI::DramaItemPrefab& item, const DRDrama& row, int done);
    void PlayUnLockAnim(Platform::SceneObject* item);
    void ReverseDramaPages();
    void RefreshTabRedPoints();
    void RedPointRefresh();
    Platform::SceneObject* AnimObject(int id) const;
    void ShowCoins(int coins);
    void PlaceRoom();
    void ShowCostButton(int taskId, bool show);
    void CloseSelf();
    void ClearItems();
    void After(float seconds, std::function<void()> action);

    GameMain::UGUI::TaskPanel* uiView = nullptr;
    std::vector<const DRTask*> m_TaskData;
    bool m_Built = false;
    Platform::Vector2 m_RoomPixels{};                    // the room picture's own size, once loaded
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
    std::vector<const DRRoletaskinfo*> roles;
    std::vector<const DRPhoto*> _photos;
    std::map<int, std::vector<const DRDrama*>> dic;     // chapter - 1 -> its cutscene rows
    std::map<int, Platform::SceneObjectId> _dramaItems; // new cutscenes waiting for their unlock animation
    std::map<int, Platform::SceneObjectId> roleItemList;
    std::vector<Platform::SceneObjectId> m_RoleItems;  // in list order
    std::vector<Platform::SceneObjectId> m_PhotoItems; // in list order
    Platform::SceneObjectId photoGraphic;              // the object with the picture skeleton
    std::string photoGraphicMainTexture;
    std::string m_PhotoOverride;
    std::vector<std::string> _objects;      // picture sprites loaded by the pictures tab
    Platform::SceneObjectId tabAnimator[8]; // icons of tabs 0..3, then their captions
    Platform::SceneObjectId _tabBgs[4];
    bool _isFirst = true;
    bool m_FinishScheduled = false; // a row plays its finish: the panel opens on the tasks
    bool _dramaisSort = false;
    int m_DramaPage = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
