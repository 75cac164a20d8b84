#pragma once
// The chat tab of the team window: the team's chat records as one list, newest at the bottom,
// over a list of rows with their own heights; the life-request button with its countdown and
// the send box. Records come from the team model's chat list, which the tab never changes;
// the model's events add, replace or remove rows. Each row takes a body part and, for chat,
// life and application records, a head part from the part pool. Main thread only.

#include "frame/timer/CoreCoroutines.h"
#include "net/team/TeamMessages.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UIBinders.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace Platform
{
class RichText;
}
namespace Orvik
{
class UIChatLoopScrollView;
}

namespace Orvik::GameMain::UGUI
{
class TeamChat;

// Idle parts by template, first in first out; parts stay children of the rows they were last in.
class TeamChatPool
{
public:
    static TeamChatPool& Instance();
    // Hands a part of the template, placed under parent, to callback (a new one when none is idle).
    void GetPrefab(UguiIPrefabName name, Platform::SceneObject* parent, std::function<void(PrefabBase*)> callback);
    void EnqueuePrefab(UguiIPrefabName name, PrefabBase* part);
    void Release();
    size_t IdleCount(UguiIPrefabName name) const;

private:
    std::map<UguiIPrefabName, std::deque<Platform::SceneObjectId>> _chatPool;
};

class TeamChatItem final : public TeamChatItemPrefab
{
public:
    static constexpr const char* Controller = "Assets/GameMain/UI/Animator/Team/TeamChatItem.controller";
    // Binds the containers and gives the row its animation controller (once; a pooled row is
    // initialised each time it is taken).
    void Init() override;
    // Fills the row for record number n (1-based); height sizes the part's background.
    void SetData(const ::Message& record, float height, int n);
    void Reset();
    void Appear();
    void PlayUp(float height, float delay);
    // Plays the close state and calls onFinish once its clip has run (at once without a controller).
    void DisappearAnim(std::function<void()> onFinish);
    const ::Message& Record() const { return m_Record; }

private:
    ::Message m_Record;
    uint32_t m_Fill = 0; // counts fillings: parts asked for by an earlier one are stale
};

class TeamChat final : public TeamChatPrefab
{
public:
    void Init() override;
    void Release() override;

    void InitData(bool isInit);
    float GetChatHeight(const ::Message& record, bool slot);
    void RequestBtnClick();
    void MessageBtnClick();
    void EndEditor(const std::string& text);
    // The send box's text (typed in a window; tests and scripts set it).
    std::string InputText;

    // The list on the tab's scroll node (set up by Init).
    UIChatLoopScrollView* List() const { return m_List; }

private:
    void RefreshListData();
    void InitLoopScroll();
    void LoopScroll(Platform::SceneObject* cell, int n);
    void OnShowFinished();
    void InitUI();
    void ClearAnim();
    void AddNewMessage(Platform::EventSender, const Platform::EventArgsBase&);
    void RefreshUI(Platform::EventSender, const Platform::EventArgsBase&);
    void DeleteChatItem(Platform::EventSender, const Platform::EventArgsBase&);
    void UpdateChatItem(Platform::EventSender, const Platform::EventArgsBase&);
    void InitChatData(Platform::EventSender, const Platform::EventArgsBase&);
    float Measure(Platform::TextLabel* label, const std::string& text);
    // The height cache loses the removed record's entry unless a rebuild has measured the list
    // again meanwhile (the cache then holds one entry per record already).
    void RemoveDeletedHeight(int idx);
    // A removal whose row is still closing is finished at once before the next change of the list.
    void FinishClose(uint32_t seq);
    void FlushClose();

    struct ChatAnimItemData
    {
        float MoveHeight = 0.0f;
        int MoveStartIdx = 0;
        bool IsAddAnim = false;
        bool isMoveAnim = false;
    };
    UIChatLoopScrollView* m_List = nullptr; // on LoopScrollView's object; lives with the tab
    float _lastPos = -1.0f;
    int _deleteIdx = -1;
    ChatAnimItemData _animItemData;
    RoutineHandle _timer = 0;
    bool m_Subscribed = false;
    std::function<void()> m_PendingClose; // the rest of a removal whose row is closing
    uint32_t m_CloseSeq = 0;
    Platform::Lifetime m_Lifetime; // a close wait that ends after Release does nothing
};

// Registers the hand-written team templates and the window's presenter.
void RegisterTeamPanels();
} // namespace Orvik::GameMain::UGUI
