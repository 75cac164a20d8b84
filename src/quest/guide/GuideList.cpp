/*
 * Runs one guide step by step. A step builds its actions from its data, starts them after its
 * delay and ends them when the step-finished event arrives, whereupon the queue moves on. When the
 * queue is empty the runner disposes the last step, stops listening, announces the end and reports
 * to GuideMgr, which may destroy it. OnEvent has to come before InitList, since a step without a
 * delay starts inside InitList. Abort is the other way out: it ends the current step at once and
 * reports nothing to GuideMgr.
 */
#include "quest/guide/GuideList.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "match/model/events/LevelEvents.h"
#include "match/session/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quest/guide/GuideActions.h"
#include "quest/guide/GuideFinishMgr.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/MaskGuideAction.h"

#include <algorithm>

namespace Orvik
{

// ---- GuideItem

GuideItem::~GuideItem()
{
    TimerMgr::Stop(delayTimer);
}

// Builds the actions without starting them; Trigger does that. Finish, mask and board actions are
// made for each step, the others only when the data names something to show or fire.
void GuideItem::GuideInit()
{
    if (!m_DataItem) return;
    const GuideDataItem& d = *m_DataItem;
    m_ListGuideData.clear();
    // In this order: the finish watcher and its skip timer are set up before anything shows.
    m_ListGuideData.push_back(std::make_unique<GuideFinishAction>(d.GuideFinishData));
    m_ListGuideData.push_back(std::make_unique<MaskGuideAction>(d.GuideMask));
    for (const SpineGuideData& spine : d.GuideSpineList)
        m_ListGuideData.push_back(std::make_unique<SpineGuideAction>(spine));
    if (HasText(d.GuideSpine.SpineAnimName))
        m_ListGuideData.push_back(std::make_unique<SpineGuideAction>(d.GuideSpine));
    if (!d.GuideTexture.TextureName.empty())
        m_ListGuideData.push_back(std::make_unique<TextureGuideAction>(d.GuideTexture));
    if (HasText(d.GuideEventData.FireIndex))
        m_ListGuideData.push_back(std::make_unique<EventGuideAction>(d.GuideEventData));
    m_ListGuideData.push_back(std::make_unique<BoardGuideAction>(d.GuideBoard));
    if (HasText(d.GuideText.TextContent)) m_ListGuideData.push_back(std::make_unique<TextGuideAction>(d.GuideText));
}

void GuideItem::Trigger()
{
    delayTimer = 0;
    if (m_Started || m_Finished) return;
    m_Started = true;
    for (auto& action : m_ListGuideData)
        action->Do();
}

// A step ended during its delay has its timer stopped and its actions never started, so Finish is
// not called on them. Dropping the data at the end makes GetIndex return 0 and CanClick let each
// cell through.
void GuideItem::Fihish()
{
    if (m_Finished) return; // a step finishes once
    m_Finished = true;
    TimerMgr::Stop(delayTimer);
    delayTimer = 0;
    if (m_Started)
        for (auto& action : m_ListGuideData)
            action->Finish();
    m_DataItem.reset();
}

void GuideItem::Dispose()
{
    for (auto& action : m_ListGuideData)
        action->Dispose();
}

// The stored cells are column first while coord is row first, so the pair is swapped before the
// search: a tap on row 2, column 5 looks for {5, 2}. An empty list puts no limit on the board.
std::optional<Match::Int2> GuideItem::CanClick(std::optional<Match::Int2> coord) const
{
    if (!coord) return std::nullopt;
    if (!m_DataItem || m_DataItem->GuideBoard.CanClickPos.empty()) return coord;
    const GuideInt2 want{coord->y, coord->x}; // column, row
    const auto& list = m_DataItem->GuideBoard.CanClickPos;
    return std::find(list.begin(), list.end(), want) != list.end() ? coord : std::nullopt;
}

// ---- GuideList

GuideList::~GuideList()
{
    Unsubscribe();
}

void GuideList::OnEvent()
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr || m_Subscribed) return;
    events->Subscribe(GuideCurrentFinishEventArgs::EventId, this, &GuideList::GuideFinish);
    m_Subscribed = true;
}

void GuideList::Unsubscribe()
{
    if (!m_Subscribed) return;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(GuideCurrentFinishEventArgs::EventId, this, &GuideList::GuideFinish);
    m_Subscribed = false;
}

void GuideList::InitList()
{
    m_GuideItem.clear();
    for (const GuideDataItem& step : _guideListItemData.GuideListDataItems)
        m_GuideItem.push_back(std::make_unique<GuideItem>(step));
    Trigger();
}

void GuideList::Trigger()
{
    if (m_Ended) return;
    if (!m_GuideItem.empty())
    {
        _currentGuideItem = std::move(m_GuideItem.front());
        m_GuideItem.pop_front();
        _currentGuideItem->GuideInit();
        GuideMgr::Instance().EnterGuideTrack();
        const float delay = _currentGuideItem->GetDelayTime();
        if (delay == 0.0f)
            _currentGuideItem->Trigger();
        else
        {
            // The lambda keeps a bare pointer. It does not run after the step is gone, because
            // both Fihish and the destructor stop this timer.
            GuideItem* item = _currentGuideItem.get();
            item->delayTimer = TimerMgr::SetTimeout([item] { item->Trigger(); }, delay);
        }
        return;
    }
    Platform::Log::Info("Guide ended");
    m_Ended = true;
    if (_currentGuideItem) _currentGuideItem->Dispose();
    Unsubscribe();
    // The cleanup captures nothing, so it does not depend on the runner still existing by then.
    TimerMgr::SetTimeout([] { DestroyAll(); }, 0.1f);
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, GuideFinishEventArgs::Create());
    // GuideMgr::IsGuide looks at this pointer; once it is empty, another guide may start.
    _currentGuideItem.reset();
    GuideMgr::Instance().OnGuideListEnded(*this); // may destroy this runner: nothing after it
}

void GuideList::GuideFinish(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != GuideCurrentFinishEventArgs::EventId || m_Ended) return;
    // The event of a step that has not started (still in its delay) ends it as well.
    if (_currentGuideItem) _currentGuideItem->Fihish();
    Trigger();
}

void GuideList::Abort()
{
    if (m_Ended) return;
    // Set before the actions finish, so that a step-finished event raised by them cannot start the
    // next step.
    m_Ended = true;
    Unsubscribe();
    if (_currentGuideItem)
    {
        _currentGuideItem->Fihish();
        _currentGuideItem->Dispose();
        _currentGuideItem.reset();
    }
    m_GuideItem.clear();
    GuideFinishMgr::Instance().Reset();
    DestroyAll();
}

void GuideList::DestroyAll()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const char* name : {"GuideMask(Clone)", "GuideSpine(Clone)", "GuideDlg(Clone)"})
        for (int guard = 0; guard < 64; ++guard)
        {
            // Each pass hides and destroys one object, so clones of the same name go one by one,
            // at most 64 per name; a miss or an inactive hit ends the search for that name.
            Platform::SceneObject* found = engine->Find(name);
            if (found == nullptr || !found->ActiveInHierarchy()) break;
            found->SetActive(false); // Destroy waits for the frame's end; inactive, Find skips it
            engine->Destroy(found);
        }
}

} // namespace Orvik
