/*
 * Plays one dialogue record line by line. Initial resets the state and shows the first line; each
 * tap through BtnAddSpeed finishes the typing, turns the page, moves to the next line or ends the
 * reading. Tick drives what waits for time: the typewriter, queued portraits, automatic taps and
 * the close that CloseUI has only requested. FinishRead hands control back through the shared
 * helper and then runs the follow-up action. The record is held as a bare pointer and must stay
 * alive while it is read.
 */
#include "cutscene/ui/DramaDialogUI.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"

#include <memory>

namespace Orvik
{
namespace
{
// headIndex counts from 1, so callers pass slot + 1. With duplicates the first match wins. The
// result points into the record's own list and is not a copy.
const DialogHeadItemData* FindHead(const std::optional<std::vector<DialogHeadItemData>>& heads, int headIndex)
{
    if (!heads) return nullptr; // a nil portrait list reads as none
    for (const DialogHeadItemData& h : *heads)
        if (h.HeadIndex == headIndex) return &h;
    return nullptr;
}

// PlayDialog and the analytics calls dereference the optional list and use front() or back() on
// the strength of this check.
bool HasLines(const DialogTextEventData* data)
{
    return data != nullptr && data->DialogTextDatas && !data->DialogTextDatas->empty();
}

// Empty parts are kept: "a__b" gives "a", "" and "b", and an empty string gives one empty part, so
// the result is never empty.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}
// Without a localization component the key itself becomes the shown text.
std::string Localize(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}
} // namespace

DramaDialogUI::DramaDialogUI(IDramaDialogView& view, Drama::DramaHelper& helper) : m_View(view), m_State(helper)
{
    m_View.SetDialogText({});
    for (int i = 0; i < 4; ++i)
    {
        m_View.HideHead(i);
        m_View.SlideOut(i);
    }
}

// The first part is ignored: "x_12_a_smile" and "y_12_a" match on "12" and "a". A name with fewer
// than three parts matches nothing, not even itself.
bool DramaDialogUI::SameFigure(const std::string& a, const std::string& b)
{
    const std::vector<std::string> pa = Split(a, '_');
    const std::vector<std::string> pb = Split(b, '_');
    return pa.size() >= 3 && pb.size() >= 3 && pa[1] == pb[1] && pa[2] == pb[2];
}

void DramaDialogUI::Initial(const DialogTextEventData* data, double now)
{
    m_Now = now;
    m_State.SetIsEnd(false);
    m_OpenTime = now;
    m_LastInput = now;
    m_Read = false;
    // A dialogue reaching an instance whose close is pending keeps the instance: destroying
    // it a frame later would leave the dialogue-open flag set with nothing to read.
    m_ClosePending = false;
    m_Closed = false;
    _eventData = data;
    _nPlayIndex = 0;
    m_View.SetDialogText({});
    m_State.SetRunningTimeSpeed(1.0f);
    m_State.SetDialogAction(nullptr);
    m_State.SetIsAddSpeed(false);
    if (!HasLines(_eventData))
    {
        Platform::Log::Error("DramaDialogUI: a dialogue without lines, counted as read and the play resumed");
        // Set here as well, so that Tick's automatic tap stays quiet for a record with nothing to
        // read.
        m_Read = true;
        m_State.DramaContinue();
        m_State.SetDialogOpen(false);
        return;
    }
    // PreSet, called inside PlayDialog, looks up the last recorded dialogue. This one is therefore
    // recorded only after its first line is laid out, or the lookup could find it in place of the
    // one before.
    PlayDialog(now);
    m_State.AddLastDialogData(_eventData);
    MarkStart();
}

// Shows the line at _nPlayIndex and then advances the index, which from then on names the next
// unread line. The caller must have checked HasLines, since the list is dereferenced before the
// range test.
void DramaDialogUI::PlayDialog(double now)
{
    const std::vector<DialogTextItemData>& lines = *_eventData->DialogTextDatas;
    if (_nPlayIndex < 0 || _nPlayIndex >= static_cast<int>(lines.size())) return;
    const DialogTextItemData& line = lines[static_cast<size_t>(_nPlayIndex)];
    const std::string text = Localize(line.DialogDes);
    _commonStoryText.StopAni();
    _commonStoryText.Begin(text);
    _commonStoryText.PlayAni(_commonStoryText.GetCurrentText());
    m_View.SetDialogText(_commonStoryText.ShownText());
    // Must come before the slot loop: a view that calls shown at once fills m_HeadSprite here, and
    // the loop decides from those names.
    PreSet();
    m_View.HidePicture();
    if (line.ShowImage) m_View.ShowPicture(line.ImagePath);
    for (int i = 0; i < 4; ++i)
    {
        // A wanted portrait replaces the same figure in place, waits for a different figure to
        // leave, or slides into an empty slot. A slot without a wanted portrait slides out if it
        // holds a name and is parked otherwise.
        const DialogHeadItemData* head = FindHead(line.RoleHeads, i + 1);
        const std::string& held = m_HeadSprite[static_cast<size_t>(i)];
        if (head != nullptr)
        {
            if (!held.empty())
            {
                if (SameFigure(held, head->HeadSpriteName))
                    SetData(i, *head, nullptr);
                else
                {
                    m_View.SlideOut(i);
                    // The head is copied into the queue and waits for the slide out: queued at
                    // 10.0 it is due at 10.2, and the first Tick from then on shows it.
                    m_PendingHeads.push_back({i, *head, now + m_AnimTime});
                }
            }
            else
                SetData(i, *head, [this, i] { m_View.SlideIn(i); });
        }
        else if (!held.empty())
            m_View.SlideOut(i);
        else
            m_View.ParkOutside(i);
    }
    ++_nPlayIndex;
}

// Lays out the portraits of the closing line of the last recorded dialogue, without slides, as the
// starting picture for the new line. Slots that line did not use stay hidden.
void DramaDialogUI::PreSet()
{
    const DialogTextEventData* entry = m_State.FindLastDialogData();
    if (!HasLines(entry)) return;
    const DialogTextItemData& last = entry->DialogTextDatas->back();
    for (int i = 0; i < 4; ++i)
    {
        m_View.HideHead(i);
        if (const DialogHeadItemData* head = FindHead(last.RoleHeads, i + 1)) SetData(i, *head, nullptr);
    }
}

void DramaDialogUI::SetData(int slot, const DialogHeadItemData& head, std::function<void()> shown)
{
    // The view may call back after this screen is gone; the token drops such calls.
    std::weak_ptr<char> alive = m_Alive;
    // Copied because the callback may run after the head reference has ended. The name enters
    // m_HeadSprite only in that callback, so a sprite that never appears leaves the slot's old
    // name in place.
    const std::string name = head.HeadSpriteName;
    m_View.SetHead(slot, head, Localize(head.RoleName),
                   [this, alive, slot, name, shown = std::move(shown)]
                   {
                       if (alive.expired()) return;
                       m_HeadSprite[static_cast<size_t>(slot)] = name;
                       if (shown) shown();
                   });
}

void DramaDialogUI::BtnAddSpeed(double now)
{
    m_Now = now;
    // Automatic taps come through here too and restart their own wait: after a step at 3.0 the
    // next automatic one is due at 3.5.
    m_LastInput = now;
    // Closing: the record may already belong to a finished play.
    if (m_Closed || m_ClosePending || _eventData == nullptr) return;
    // With a dialogue recorded and no follow-up action set, the tap also speeds the runner up,
    // from this record's fire time to the end time the runner computes for it.
    if (m_State.FindLastDialogData() != nullptr && !m_State.GetDialogAc())
    {
        m_State.SetRunningTimeSpeed(5.0f);
        CinemaRunRoot& runner = CinemaRunRoot::Instance();
        const float end = runner.CaleNextDialogEventTime(_eventData->FireTime);
        runner.SpeedUp(_eventData->FireTime, end);
    }
    m_State.SetIsAddSpeed(true);
    // A tap during typing goes no further than this page. MarkFinish later reports jump as the end
    // type.
    if (!_commonStoryText.IsAnimFinish())
    {
        _commonStoryText.StopAni();
        jump = 1;
        return;
    }
    if (_commonStoryText.HasNextPage())
    {
        // The next page is typed afresh, so the flag set above is taken back first.
        m_State.SetIsAddSpeed(false);
        _commonStoryText.NextPage();
        _commonStoryText.PlayAni(_commonStoryText.GetCurrentText());
        m_View.SetDialogText(_commonStoryText.ShownText());
        return;
    }
    // The index is already one ahead: with two lines it is 1 while the first is up, so the second
    // plays; at 2 the reading is finished.
    if (HasLines(_eventData) && _nPlayIndex != static_cast<int>(_eventData->DialogTextDatas->size()))
    {
        PlayDialog(now);
        return;
    }
    FinishRead();
}

void DramaDialogUI::FinishRead()
{
    m_Read = true;
    m_State.DramaContinue();
    m_State.SetDialogOpen(false);
    MarkFinish(m_Now);
    // The close is requested before the follow-up action runs. If that action calls Initial on
    // this instance, the request is withdrawn and the screen stays.
    if (m_State.GetIsEnd()) CloseUI();
    // Copied first: the action opens the next dialogue, whose Initial clears the slot.
    if (std::function<void()> next = m_State.GetDialogAc()) next();
}

// Only records the request, stamped with the last time this object was given. Repeated calls keep
// the first stamp.
void DramaDialogUI::CloseUI()
{
    if (m_ClosePending || m_Closed) return;
    for (int i = 0; i < 4; ++i)
        m_View.SlideOut(i);
    m_ClosePending = true;
    m_CloseAt = m_Now;
    m_CloseTicks = 0;
}

void DramaDialogUI::Tick(double now)
{
    m_Now = now;
    if (m_Closed) return;
    // The close runs on a later frame: later game time, or a second frame when the clock
    // does not move (a paused or restarted clock).
    if (m_ClosePending && (now > m_CloseAt || ++m_CloseTicks >= 2))
    {
        m_Closed = true;
        m_ClosePending = false;
        m_PendingHeads.clear();
        m_View.Destroy();
        m_State.SetIsEnd(false);
        return;
    }
    _commonStoryText.Tick(now);
    for (size_t i = 0; i < m_PendingHeads.size();)
    {
        if (m_PendingHeads[i].due <= now)
        {
            // Copied out before the erase destroys the entry. The erase moves the following entry
            // to index i, so i advances only when nothing was removed.
            const PendingHead p = m_PendingHeads[i];
            m_PendingHeads.erase(m_PendingHeads.begin() + static_cast<std::ptrdiff_t>(i));
            SetData(p.slot, p.head, [this, slot = p.slot] { m_View.SlideIn(slot); });
        }
        else
            ++i;
    }
    if (m_AutoRead && !m_Read && !m_ClosePending && _eventData != nullptr && now - m_LastInput >= AutoReadDelay)
        BtnAddSpeed(now);
}

void DramaDialogUI::MarkStart()
{
    const auto [taskId, storyId] = CinemaRunRoot::Instance().GetMarkData();
    AnalyticsProperties properties;
    properties["g_task_id"] = taskId;
    properties["g_talk_id"] = _eventData->DialogTextDatas->front().DialogDes;
    properties["g_plot_id"] = storyId;
    Analytics::Track("g_talk_start", properties);
}

// Checks for lines itself because a tap can reach FinishRead with an empty record. The talk id is
// the last line's key here, the first line's in MarkStart.
void DramaDialogUI::MarkFinish(double now)
{
    if (!HasLines(_eventData)) return;
    const auto [taskId, storyId] = CinemaRunRoot::Instance().GetMarkData();
    AnalyticsProperties properties;
    properties["g_task_id"] = taskId;
    properties["g_talk_id"] = _eventData->DialogTextDatas->back().DialogDes;
    properties["g_plot_id"] = storyId;
    properties["g_talk_dur"] = static_cast<float>(now - m_OpenTime);
    properties["g_end_type"] = jump;
    Analytics::Track("g_talk_end", properties);
}

} // namespace Orvik
