// The automatic pop-up queue and the state of who is in charge of the Panel layer.
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <algorithm>
#include <utility>

namespace Orvik
{
// A pop-up queued twice keeps only its newest data. The group also gets a count of 0 if it has
// none, which is how CanBePopNext tells it from a group that was never queued.
void UGUIComponent::AddQueuePanelData(int group, PanelInfo info)
{
    std::vector<PanelInfo>& list = QueuePanelMap[group];
    OpenQueuePanelCountDic.try_emplace(group, 0);
    const std::string name = UguiIHelp::GetUIEnumToString(info.ComponentName);
    auto same = std::find_if(list.begin(), list.end(),
                             [&info](const PanelInfo& p) { return p.ComponentName == info.ComponentName; });
    if (same != list.end())
    {
        Platform::Log::Warning("Earlier queued pop-up {0} removed", name);
        list.erase(same);
    }
    Platform::Log::Info("Pop-up queued: {0}", name);
    // The list runs from the highest Order down: 5 and 3 plus a new 4 give 5, 4, 3, and a second 5
    // lands after the first.
    list.push_back(std::move(info));
    // Equal priorities keep the order in which they were queued.
    std::stable_sort(list.begin(), list.end(),
                     [](const PanelInfo& a, const PanelInfo& b) { return a.Order > b.Order; });
}

void UGUIComponent::RemovePanel()
{
    for (UIName name : PanelConfig::OneOffPanel())
        RemovePanel(PanelConfig::TownGroup, name);
}

// While IsEnterGame holds, no request has any effect. Leaving Auto discards the one-off pop-ups.
// From Click only None gets through: an Auto request leaves the state at Click, and another Click
// just sets the pause again.
void UGUIComponent::ChangeState(PanelState state)
{
    if (IsEnterGame()) return;
    if (state != PanelState::Auto && CurrentState == PanelState::Auto) RemovePanel();
    if (CurrentState == PanelState::Click)
    {
        if (state == PanelState::Click)
            CheckPanelPopMgr::Instance().isPause = true;
        else if (state == PanelState::None)
            CurrentState = PanelState::None;
    }
    else
    {
        CurrentState = state;
        if (state == PanelState::Click) CheckPanelPopMgr::Instance().isPause = true;
    }
    Platform::Log::Info("Pop-up state: {0}", PanelStateName(CurrentState));
}

// There are three outcomes: the head is shown, the group is parked in m_WaitingGroup for
// TickPopUpWait to try again, or the run is stopped by asking for state None.
void UGUIComponent::CheckPanelQueuePopup(int group)
{
    auto list = QueuePanelMap.find(group);
    if (list == QueuePanelMap.end() || IsEnterGame())
    {
        Platform::Log::Warning("No pop-up is waiting");
        ChangeState(PanelState::None);
        return;
    }
    int& count = OpenQueuePanelCountDic[group];
    const PanelInfo& head = list->second.front();
    const bool condition1 = count < PanelConfig::SceneMaxCount || PanelConfig::IsIgnored(head.ComponentName);
    const bool condition2 = GetOpenUICount(UIConfig::UILayer::Panel) == 0;
    const bool condition3 = CurrentState == PanelState::Auto;
    // m_PlayerPanelWaits lets an open panel past this test; QuietForPopUp below then makes the
    // pop-up wait instead of ending the run.
    if (!condition1 || (!condition2 && !m_PlayerPanelWaits) || !condition3)
    {
        Platform::Log::Warning("Pop-up held back: condition 1 {0}, condition 2 {1}, condition 3 {2}", condition1,
                               condition2, condition3);
        m_WaitingGroup = 0;
        ChangeState(PanelState::None);
        return;
    }
    // Never over a tap in flight nor over the player's own panel: the frame tick goes on later.
    if (!QuietForPopUp())
    {
        if (m_WaitingGroup == 0)
            Platform::Log::Info("Pop-up {0} waits for a quiet moment",
                                UguiIHelp::GetUIEnumToString(head.ComponentName));
        // Zero stands for no waiting group, so a group numbered 0 could not wait.
        m_WaitingGroup = group;
        return;
    }
    m_WaitingGroup = 0;
    if (std::exchange(m_PlayerPanelWaits, false) && !IsOpenView(UIName::TownMainUI))
    {
        // The player's panel led away from the town's screen (into a story): the rest waits
        // for the next visit.
        Platform::Log::Info("The town's screen is gone; the pop-ups wait for the next visit");
        ChangeState(PanelState::None);
        return;
    }
    PanelInfo entry = std::move(list->second.front());
    list->second.erase(list->second.begin());
    if (list->second.empty()) QueuePanelMap.erase(list);
    if (!PanelConfig::IsIgnored(entry.ComponentName)) ++count;
    lastGroup = group;
    Platform::Log::Info("Pop-up shown: {0}", UguiIHelp::GetUIEnumToString(entry.ComponentName));
    // m_Popping gets a copy so that PutBackPopping can restore the pop-up, while the local entry
    // keeps OpenAction alive even if m_Popping is reset during the call.
    m_Popping = PoppingEntry{group, entry};
    if (entry.OpenAction) entry.OpenAction();
}

bool UGUIComponent::PointerActive() const
{
    if (Object() == nullptr) return false;
    const Platform::Input& input = GetEngine().GetInput();
    return input.PointerHeld() || input.PointerDown() || input.PointerUp();
}

bool UGUIComponent::QuietForPopUp() const
{
    return !PointerActive() && m_QuietFrames >= QuietFrames && m_LoadAssetsQueue.empty() &&
           GetOpenUICount(UIConfig::UILayer::Panel) == 0;
}

// The counter runs even when nothing waits, so a new wait can use quiet already earned. It stops
// at QuietFrames, and pointer activity sets it back to 0.
void UGUIComponent::TickPopUpWait()
{
    if (PointerActive())
        m_QuietFrames = 0;
    else if (m_QuietFrames < QuietFrames)
        ++m_QuietFrames;
    if (m_WaitingGroup == 0) return;
    if (IsEnterGame() || CurrentState == PanelState::None || CurrentState == PanelState::Click)
    {
        // The run ended while it waited (a level began, or a pop-up's button stopped it).
        m_WaitingGroup = 0;
        m_PlayerPanelWaits = false;
        return;
    }
    if (CurrentState != PanelState::Auto) return;
    // Clearing the group before the call preserves a value set during it.
    if (QuietForPopUp()) CheckPanelQueuePopup(std::exchange(m_WaitingGroup, 0));
}

// Undoes what showing the pop-up did: the count goes down, unless the panel is an ignored one, the
// group waits for TickPopUpWait, and the entry is queued again behind others of equal Order.
void UGUIComponent::PutBackPopping(bool loading)
{
    if (!m_Popping) return;
    PoppingEntry popping = std::move(*m_Popping);
    m_Popping.reset();
    if (loading) m_PutBack = popping.info.ComponentName;
    if (!PanelConfig::IsIgnored(popping.info.ComponentName))
        if (int& count = OpenQueuePanelCountDic[popping.group]; count > 0) --count;
    Platform::Log::Info("Pop-up {0} put back behind the player's panel",
                        UguiIHelp::GetUIEnumToString(popping.info.ComponentName));
    m_WaitingGroup = popping.group;
    AddQueuePanelData(popping.group, std::move(popping.info));
}

// A group without a count entry passes, one with nothing queued does not. An ignored head passes
// at any count, other heads only below SceneMaxCount: with a cap of 2, a count of 1 passes and 2
// does not.
bool UGUIComponent::CanBePopNext(int group) const
{
    auto count = OpenQueuePanelCountDic.find(group);
    if (count == OpenQueuePanelCountDic.end()) return true;
    auto list = QueuePanelMap.find(group);
    if (list == QueuePanelMap.end() || list->second.empty()) return false;
    if (PanelConfig::IsIgnored(list->second.front().ComponentName)) return true;
    return count->second < PanelConfig::SceneMaxCount;
}

// Once lastGroup has a count entry, at least one counted pop-up must have been shown: queued but
// not yet shown gives 0 and so false. Ignored pop-ups do not raise the count.
bool UGUIComponent::AutoCanBeClickOpenUI() const
{
    if (OpenQueuePanelCountDic.empty()) return true;
    if (auto count = OpenQueuePanelCountDic.find(lastGroup); count != OpenQueuePanelCountDic.end())
        return count->second > 0;
    auto list = QueuePanelMap.find(lastGroup);
    return QueuePanelMap.empty() || list == QueuePanelMap.end() || list->second.empty();
}

void UGUIComponent::CheckEndPanelIsOpen(UIName uiName)
{
    if (CanBePopNext(lastGroup)) return;
    const auto& table = PanelConfig::PanelTable();
    if (std::any_of(table.begin(), table.end(), [uiName](const auto& row) { return row.first == uiName; }))
        ChangeState(PanelState::None);
}

void UGUIComponent::ChangePanelQueueState()
{
    if (!IsOpenView(UIName::TownMainUI)) return;
    // ChangeState refuses Auto while the state is Click, so passing through None first lets a new
    // run begin.
    ChangeState(PanelState::None);
    CheckPanelPopMgr::Instance().PopPanel(PanelConfig::TownGroup);
}

void UGUIComponent::OnGuideStarted()
{
    if (Platform::Camera* camera = GuideCamera())
        if (!camera->Object()->ActiveSelf()) camera->Object()->SetActive(true);
}

// Starts the counts afresh but keeps queued pop-ups other than the town group's one-offs. The
// state is assigned directly, as ChangeState would ignore the request while IsEnterGame holds.
void UGUIComponent::ResetQueueData()
{
    lastGroup = 1;
    m_WaitingGroup = 0;
    m_PlayerPanelWaits = false;
    m_Popping.reset();
    m_PutBack.reset();
    RemovePanel();
    OpenQueuePanelCountDic.clear();
    CurrentState = PanelState::None;
    CheckPanelPopMgr::Instance().ResetState();
}

// Unlike ResetQueueData, this empties every queue and leaves lastGroup and CheckPanelPopMgr as
// they are.
void UGUIComponent::ClearQueuePanel()
{
    m_WaitingGroup = 0;
    m_PlayerPanelWaits = false;
    m_Popping.reset();
    m_PutBack.reset();
    QueuePanelMap.clear();
    OpenQueuePanelCountDic.clear();
    CurrentState = PanelState::None;
}

const std::vector<PanelInfo>* UGUIComponent::QueueOf(int group) const
{
    auto found = QueuePanelMap.find(group);
    return found == QueuePanelMap.end() ? nullptr : &found->second;
}

// Asking creates no entry for an unknown group; a new one holding 0 would change the answers of
// CanBePopNext and AutoCanBeClickOpenUI.
int UGUIComponent::OpenCount(int group) const
{
    auto found = OpenQueuePanelCountDic.find(group);
    return found == OpenQueuePanelCountDic.end() ? 0 : found->second;
}

// The cast is unchecked, so this handler must be subscribed only to events carrying
// CheckPanelPopEventArgs.
void UGUIComponent::OnCheckPanelPop(Platform::EventSender, const Platform::EventArgsBase& e)
{
    CheckPanelQueuePopup(static_cast<const CheckPanelPopEventArgs&>(e).Group);
}
} // namespace Orvik
