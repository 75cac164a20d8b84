/*
 * Works out what a window shows for one live event and drops the event's subscriptions. GetId asks
 * ActivityHelper for the open row of the model's kind, GetTableData looks that id up, and the end
 * time and countdown build on that row. With no open row the end time falls back to now, so the
 * countdown reaches its finish text.
 */
#include "liveops/frame/ActivityBase.h"

#include "frame/core/Framework.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivitySeams.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/util/UIUtils.h"

namespace Orvik
{
int64_t ActivityBase::GetEndTime()
{
    const ActivityRow* row = GetTableData();
    const int64_t now = ActivitySeams::Now();
    if (!row || !row->Usable) return now;
    return ActivityTime::CycleStartMs(*row, ActivityTime::CycleAt(*row, now)) +
           static_cast<int64_t>(row->Activity_time) * 1000;
}

int ActivityBase::GetId() const
{
    return ActivityHelper::GetActivityOpenIdByType(GetActivityType());
}

bool ActivityBase::GetActivityOpen()
{
    const int id = GetId();
    if (id == 0 || !ActivityHelper::GetActivityOpenById(id)) return false;
    const ActivitySeams& s = ActivitySeams::Current();
    return SEAM(s, panelReady).Or(true, MainUIEnum());
}

const ActivityRow* ActivityBase::GetTableData()
{
    // Looked up each time (a short scan): a later row of the same kind is found rather than
    // answering with the old row's times, and a reload of the rows leaves nothing dangling.
    _drActivity = ActivityHelper::FindRow(GetId());
    return _drActivity;
}

int64_t ActivityBase::GetTableUtcToNextDay()
{
    const int64_t ms = GetEndTime() - ActivitySeams::Now();
    // Rounds down on both sides of zero, where plain division would turn -1 ms into 0: 1999 ms
    // gives 1, 999 gives 0, -1 gives -1 and -1000 gives -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::string ActivityBase::GetComeDownText()
{
    const int64_t s = GetTableUtcToNextDay();
    if (s > 0) return UIUtils::CountdownRule(s);
    Platform::LocalizationComponent* l = Framework::HasLocalization();
    return l ? l->GetString("General.Event.Finish") : std::string("General.Event.Finish");
}

int ActivityBase::GetCycleById() const
{
    return ActivityHelper::GetCycleById(GetActivityId());
}

void ActivityBase::ClearEvent()
{
    // Each record carries its own id, owner and method, so it can be undone without the caller's
    // help; with no event component the records are still dropped.
    if (Platform::EventComponent* events = Events())
        for (auto& [id, list] : EventList)
            for (Recorded& r : list)
                r.unsubscribe(*events);
    EventList.clear();
}

size_t ActivityBase::SubscriptionCount(int id) const
{
    const auto found = EventList.find(id);
    return found == EventList.end() ? 0 : found->second.size();
}

Platform::EventComponent* ActivityBase::Events()
{
    return Framework::HasEvent();
}

void ActivityBase::LogTwice(int id)
{
    Platform::Log::Error("Event registered twice: event id {0}", id);
}
} // namespace Orvik
