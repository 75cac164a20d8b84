#pragma once
// A running guide: its steps as a queue of GuideItem, one set up at a time. A step's
// actions start after its delay and end when the step-finished event arrives; the last
// step is also disposed. A step finishes once: a second step-finished event for the same
// step (or one after the guide was aborted) changes nothing.

#include "frame/timer/CoreCoroutines.h"
#include "match/model/Int2.h"
#include "platform/framework/EventComponent.h"
#include "quest/guide/GuideData.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Orvik
{

class IGuideAction
{
public:
    virtual ~IGuideAction() = default;
    virtual void Do() = 0;
    virtual void Finish() = 0;
    virtual void Dispose() = 0;
};

class GuideItem
{
public:
    explicit GuideItem(GuideDataItem data) : m_DataItem(std::move(data)) {}
    ~GuideItem();
    void GuideInit();
    void Trigger();
    void Fihish();
    void Dispose();
    // The board tap filter: the cell (x row, y column) when the step lets it be tapped.
    std::optional<Match::Int2> CanClick(std::optional<Match::Int2> coord) const;
    float GetDelayTime() const { return m_DataItem ? m_DataItem->DelayStart : 0.0f; }
    int GetIndex() const { return m_DataItem ? m_DataItem->GuideIndex : 0; }
    const GuideDataItem* Data() const { return m_DataItem ? &*m_DataItem : nullptr; }
    bool IsStarted() const { return m_Started; }
    bool IsFinished() const { return m_Finished; }
    const std::vector<std::unique_ptr<IGuideAction>>& Actions() const { return m_ListGuideData; }

    RoutineHandle delayTimer = 0;

private:
    std::optional<GuideDataItem> m_DataItem; // cleared when the step has finished
    std::vector<std::unique_ptr<IGuideAction>> m_ListGuideData;
    bool m_Started = false;
    bool m_Finished = false;
};

class GuideList
{
public:
    explicit GuideList(const GuideListItemData& guide) : _guideListItemData(guide) {}
    ~GuideList();
    GuideList(const GuideList&) = delete;
    GuideList& operator=(const GuideList&) = delete;

    void OnEvent();
    void InitList();
    void Trigger();
    void GuideFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // Finishes and disposes the current step, stops listening; nothing is recorded.
    void Abort();
    static void DestroyAll();

    GuideItem* GetGuideItem() const { return _currentGuideItem.get(); }
    int GetGuideIndex() const { return _guideListItemData.GuideItemIdx; }
    int GetGuideItemIndex() const { return _currentGuideItem ? _currentGuideItem->GetIndex() : 0; }
    float GetSkipTime() const { return _guideListItemData.SkipTime; }
    const GuideListItemData& Data() const { return _guideListItemData; }
    bool IsEnded() const { return m_Ended; }

private:
    void Unsubscribe();

    std::deque<std::unique_ptr<GuideItem>> m_GuideItem;
    GuideListItemData _guideListItemData;
    std::unique_ptr<GuideItem> _currentGuideItem;
    bool m_Subscribed = false;
    bool m_Ended = false;
};

} // namespace Orvik
