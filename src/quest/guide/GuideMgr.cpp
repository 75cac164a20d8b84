/*
 * Decides which guides exist for this player and which one runs. Once the A/B groups are known,
 * the chosen guide files are joined into one list and each guide not yet recorded is registered
 * under trigger keys. A fired key leads back to guide ids, then through the condition check to
 * DoGuide, which starts a single GuideList or holds the guide back until the screen is free. The
 * recorded ids in m_TriggerId are shared by loading, registration and start, so Init reads them
 * before the group event can register anything. Game over, a board refresh and a scene change
 * abort the running guide.
 */
#include "quest/guide/GuideMgr.h"

#include "config/ConstantKeys.h"
#include "config/abtest/AbTestData.h"
#include "config/constants/ConstantsEvents.h"
#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/guide/GuideEvents.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Time.h"
#include "platform/framework/ResourceComponent.h"
#include "quest/guide/GuideFinishMgr.h"
#include "quest/guide/GuideJson.h"
#include "quest/guide/GuideList.h"
#include "quest/guide/GuideSessionEventIds.h"

#include <algorithm>
#include <exception>

namespace Orvik
{
namespace
{
std::unique_ptr<GuideMgr>& Slot()
{
    static std::unique_ptr<GuideMgr> mgr;
    return mgr;
}
GuideMgrHooks& HookSlot()
{
    static GuideMgrHooks hooks;
    return hooks;
}

// A set hook replaces the resource component completely: when it returns none, the resources are
// not tried as well.
std::optional<std::string> ReadAsset(const std::string& path)
{
    if (SEAM(HookSlot(), readAsset).Ready()) return HookSlot().readAsset(path);
    Platform::ResourceComponent* resources = Framework::HasResource();
    if (resources == nullptr || path.empty()) return std::nullopt;
    std::string bytes;
    if (!resources->Resolver().ReadBytes(path, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> RemoteValue(const std::string& key)
{
    if (SEAM(HookSlot(), remoteValue).Ready()) return HookSlot().remoteValue(key);
    const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
    if (data == nullptr) return std::nullopt;
    return data->ConstantData.value;
}

// Writes the form LoadTrigger reads back: ids 3, 7 and 12 become "3|7|12", and an empty list gives
// an empty text.
std::string JoinIds(const std::vector<int>& ids)
{
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        if (i > 0) out += '|';
        out += std::to_string(ids[i]);
    }
    return out;
}
} // namespace

// Created at first use, and created anew by the next call after ResetForTests has emptied the
// slot.
GuideMgr& GuideMgr::Instance()
{
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<GuideMgr>();
    return *slot;
}

void GuideMgr::ResetForTests()
{
    if (Slot())
    {
        // Clear must run while the object still exists, since the event subscriptions and trigger
        // callbacks hold its pointer.
        Slot()->Clear();
        Slot()->AbortCurrent();
        Slot()->DropRegistrations();
    }
    Slot().reset();
    DisableGuide = false;
    GuideFinishMgr::Instance().Reset();
}

void GuideMgr::SetHooks(GuideMgrHooks hooks)
{
    HookSlot() = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const GuideMgrHooks& { return HookSlot(); });
}

const GuideMgrHooks& GuideMgr::Hooks()
{
    return HookSlot();
}

double GuideMgr::Now() const
{
    if (SEAM(HookSlot(), now).Ready()) return HookSlot().now();
    return Platform::Time::TimeSinceStart();
}

// Only the recorded ids are read here. The guide files wait for the A/B event, because the groups
// decide which files count. A repeated call does nothing until Clear has run, so no handler is
// subscribed twice.
void GuideMgr::Init()
{
    if (_isInitialized) return;
    _isInitialized = true;
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(AbTestInitFinishEventArgs::EventId, this, &GuideMgr::Handle);
        events->Subscribe(GuideSessionEventIds::GameOver(), this, &GuideMgr::ClearGuide);
        events->Subscribe(GuideSessionEventIds::RefreshMatchGame(), this, &GuideMgr::ClearGuide);
        events->Subscribe(ChangeSceneEventArgs::EventId, this, &GuideMgr::OnChangeScene);
    }
    LoadTrigger();
}

void GuideMgr::Clear()
{
    _isInitialized = false;
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Unsubscribe(AbTestInitFinishEventArgs::EventId, this, &GuideMgr::Handle);
        events->Unsubscribe(GuideSessionEventIds::GameOver(), this, &GuideMgr::ClearGuide);
        events->Unsubscribe(GuideSessionEventIds::RefreshMatchGame(), this, &GuideMgr::ClearGuide);
        events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &GuideMgr::OnChangeScene);
    }
    // The next player must not inherit this one's triggers, running guide or held-back guide.
    m_Waiting = -1;
    AbortCurrent();
    DropRegistrations();
}

// Listeners and condition triggers call back into this manager with keys from m_refTrigger, so the
// keys and both kinds of registration are dropped together.
void GuideMgr::DropRegistrations()
{
    m_refTrigger.clear();
    if (m_EventGuide) m_EventGuide->Dispose();
    m_EventGuide.reset();
    SEAM(HookSlot(), clearConditionTriggers)();
}

// Splits the saved text at '|' and keeps each id once, in order. Empty pieces are passed over and
// unreadable ones logged, so "3||x|3|7" gives 3 and 7. One bad piece does not cost the player the
// other records.
void GuideMgr::LoadTrigger()
{
    m_TriggerId.clear();
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    const std::string text = settings ? settings->GetString(Constant::Setting::GuideTrigger, "") : std::string();
    size_t start = 0;
    while (start <= text.size())
    {
        size_t bar = text.find('|', start);
        // The last piece has no bar after it. Taking the text's length as its end moves start one
        // past that length, which ends the loop.
        if (bar == std::string::npos) bar = text.size();
        const std::string piece = text.substr(start, bar - start);
        start = bar + 1;
        if (piece.empty()) continue;
        const std::optional<int16_t> id = ParseInt16(piece);
        if (!id)
        {
            Platform::Log::Error("GuideTrigger: \"{0}\" is not a guide id; skipped", piece);
            continue;
        }
        if (std::find(m_TriggerId.begin(), m_TriggerId.end(), *id) == m_TriggerId.end()) m_TriggerId.push_back(*id);
    }
}

void GuideMgr::Handle(Platform::EventSender, const Platform::EventArgsBase&)
{
    Platform::Log::Info("Guide A/B groups read");
    ReadGuideData();
}

// Collects the files of each group that applies, in the order of the selection file, so several
// groups can add up. A group of type T with Extra "2" and the name "a/b" adds "a/b.json" when the
// remote value of T is "2", and adds nothing when it is "1". A refused name is left out alone; the
// rest of its group stays.
std::vector<std::string>
GuideMgr::ChooseGuideFiles(const GuideAbJson& ab, bool inReview,
                           const std::function<std::optional<std::string>(const std::string&)>& remoteValue,
                           std::vector<std::string>* logLines)
{
    std::vector<std::string> files;
    for (const GuideAbJsonItem& group : ab.JsonItemList)
    {
        const std::string type = group.Type.value_or(std::string());
        if (inReview && (type == "Default" || type == "pass")) continue;
        std::string line;
        // The "Default" group needs no remote value; outside review it applies to each player.
        if (type != "Default")
        {
            const std::optional<std::string> value = remoteValue ? remoteValue(type) : std::nullopt;
            // No selected constant, or a value other than the group's: the group is skipped.
            if (!value || !group.Extra || *value != *group.Extra) continue;
            line = "A/B group read: " + *value + "\n";
        }
        line += "Guide files of the group: ";
        for (const std::string& name : group.GuideName)
        {
            if (!GuideJson::IsGuideAssetName(name))
            {
                Platform::Log::Error("GuideAb: the guide file name \"{0}\" is refused", name);
                continue;
            }
            line += "\n" + name;
            files.push_back(name + ".json");
        }
        if (logLines) logLines->push_back(line);
    }
    return files;
}

void GuideMgr::ReadGuideData()
{
    Analytics::TrackLoadingResourceLoad("guide_2", true);
    Platform::Log::Info("Reading the guide JSON");
    std::vector<std::string> problems;
    std::optional<GuideAbJson> ab;
    if (std::optional<std::string> text = ReadAsset(AssetUtility::GetJsonConfigAsset("GuideAb")))
        ab = GuideJson::ReadGuideAb(*text, problems);
    else
        Platform::Log::Error("GuideAb: the selection file is missing; no guide runs");
    for (const std::string& p : problems)
        Platform::Log::Error("{0}", p);
    if (!ab) return;
    const bool review = SEAM(HookSlot(), isInReview).Or(false);
    std::vector<std::string> lines;
    const std::vector<std::string> files = ChooseGuideFiles(*ab, review, RemoteValue, &lines);
    for (const std::string& line : lines)
        Platform::Log::Info("{0}", line);
    if (files.empty()) return; // nothing chosen: no guide is registered

    // Joined in the order of the file list, whatever order reads would complete in.
    GuideData all;
    for (const std::string& name : files)
    {
        const std::optional<std::string> text = ReadAsset(AssetUtility::GetGuidePath(name));
        if (!text)
        {
            Platform::Log::Error("Guide file \"{0}\" is missing; its guides are left out", name);
            continue;
        }
        std::vector<std::string> notes;
        std::optional<GuideData> data = GuideJson::ReadGuideData(*text, notes);
        for (const std::string& p : notes)
            Platform::Log::Error("{0}: {1}", name, p);
        if (!data) continue;
        // The order decides between duplicates, since ListenerGuide and GetDataById both take the
        // first guide with an id. If the first and second file both hold guide 5, the one from the
        // first file runs.
        for (GuideListItemData& guide : data->GuideDataItems)
            all.GuideDataItems.push_back(std::move(guide));
    }
    Platform::Log::Info("Guide file read");
    Analytics::TrackLoadingResourceLoad("guide_2", false);
    InitData(std::move(all));
}

// The old registrations go before the data they refer to is replaced, and m_EventGuide has to
// exist before ListenerGuide asks it for listeners.
void GuideMgr::InitData(GuideData data)
{
    DropRegistrations(); // a new A/B result replaces the earlier registrations
    m_EventGuide = std::make_unique<GuideEvent>();
    Platform::Log::Info("First-play guides registered");
    m_EventGuide->Resister();
    m_GuideData = std::move(data);
    ListenerGuide();
}

// Gives each guide that is not yet recorded its trigger keys and hooks these up to their sources.
// An id recorded later in the session keeps its registration; DoGuide checks the record again and
// turns it away.
void GuideMgr::ListenerGuide()
{
    const GuideMgrHooks& hooks = HookSlot();
    std::vector<int> seen;
    for (const GuideListItemData& guide : m_GuideData.GuideDataItems)
    {
        const int id = guide.GuideItemIdx;
        if (std::find(m_TriggerId.begin(), m_TriggerId.end(), id) != m_TriggerId.end()) continue;
        // A later guide with the same id never runs: the first one of the list wins.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        for (size_t i = 0; i < guide.guideTriggerData.size(); ++i)
        {
            const GuideTriggerData& t = guide.guideTriggerData[i];
            if (t.TriggerType == static_cast<int>(GuideTriggerType::Event))
            {
                GuideEventBase* listener = m_EventGuide->GetGuideEvent(t.ConditionType);
                if (listener == nullptr)
                {
                    Platform::Log::Error("Guide {0}: trigger event id {1} is not one of 1 to 9; skipped", id,
                                         t.ConditionType);
                    continue;
                }
                GuideEventArgs key;
                // Condition types 1 and 4 are told apart by panel name, so guides naming the same
                // panel share one key. The other event types get a key of their own from guide id
                // and trigger position: the first trigger of guide 12 is "trigger:12:0".
                if (t.ConditionType == 1 || t.ConditionType == 4)
                {
                    if (t.Args.empty())
                    {
                        Platform::Log::Error("Guide {0}: a panel trigger names no panel; skipped", id);
                        continue;
                    }
                    key.isUi = true;
                    key.args = t.Args[0];
                    key.UiName = t.Args[0];
                }
                else
                    key.args = "trigger:" + std::to_string(id) + ":" + std::to_string(i);
                AddTrigger(key, id);
                listener->AddTrigger(key, [this](const GuideEventArgs& k) { Trigger(k); });
                continue;
            }
            // A condition left unregistered here cannot start its guide by itself, but
            // CheckCanTrigger still demands that it holds when another trigger fires.
            if (t.ConditionEventUnCheck || !SEAM(hooks, hasConditionKind).Or(false, t.ConditionType) ||
                !SEAM(hooks, addConditionTrigger).Ready())
                continue;
            GuideEventArgs key;
            // The counter is not reset when registrations are dropped, so a callback left from an
            // earlier round carries a key that matches nothing in the new table.
            key.args = "condition:" + std::to_string(++m_ConditionKeyCounter);
            AddTrigger(key, id);
            hooks.addConditionTrigger(t.ConditionType, t.Args, [this, key] { Trigger(key); });
        }
    }
}

// Keeps one entry per key and each id once within it. Guides 3 and 8 waiting on the same panel end
// up as one key with the ids 3 and 8.
void GuideMgr::AddTrigger(const GuideEventArgs& key, int id)
{
    for (auto& [k, ids] : m_refTrigger)
    {
        if (k == key)
        {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            return;
        }
    }
    m_refTrigger.push_back({key, {id}});
}

void GuideMgr::Trigger(const GuideEventArgs& key)
{
    // The ids are copied out first because starting a guide fires events, and a handler that
    // registers guides anew would change m_refTrigger during the walk.
    std::vector<int> ids;
    for (const auto& [k, list] : m_refTrigger)
        if (k == key)
            for (int id : list)
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    for (int id : ids)
    {
        const GuideListItemData* guide = GetDataById(id);
        if (guide != nullptr && CheckCanTrigger(*guide)) DoGuide(*guide);
    }
}

const GuideListItemData* GuideMgr::GetDataById(int id) const
{
    for (const GuideListItemData& guide : m_GuideData.GuideDataItems)
        if (guide.GuideItemIdx == id) return &guide;
    return nullptr;
}

// One event is enough to bring a guide here, so event triggers are not checked again. The
// remaining triggers must all hold at this moment, and in a normal level; a guide with event
// triggers alone passes without these checks.
bool GuideMgr::CheckCanTrigger(const GuideListItemData& guide) const
{
    const GuideMgrHooks& hooks = HookSlot();
    for (const GuideTriggerData& t : guide.guideTriggerData)
    {
        if (t.TriggerType == static_cast<int>(GuideTriggerType::Event)) continue;
        if (!SEAM(hooks, isNormalLevel).Or(false)) return false;
        if (!SEAM(hooks, checkCondition).Or(false, t.ConditionType, t.Args)) return false;
    }
    return true;
}

// Returns null when the guide may start now, otherwise the end of the log sentence "Guide 12 waits
// until ...". A single step with board cells, even a late one, makes the whole guide wait for the
// board.
const char* GuideMgr::WaitReason(const GuideListItemData& guide) const
{
    const GuideMgrHooks& hooks = HookSlot();
    // Shown over a reward window, a guide would point past it at a screen the window hides;
    // its trigger (often the panel closing behind the window) does not come again, so it waits.
    if (SEAM(hooks, rewardShown).Ready() && hooks.rewardShown()) return "the reward window closes";
    // A guide on the board waits until the board rests: shown while pieces still fall, it
    // would point at cells that change under it.
    const bool onBoard =
        std::any_of(guide.GuideListDataItems.begin(), guide.GuideListDataItems.end(),
                    [](const GuideDataItem& step)
                    { return !step.GuideBoard.CanClickPos.empty() || !step.GuideBoard.ShowPos.empty(); });
    if (onBoard && SEAM(hooks, boardStill).Ready() && !hooks.boardStill()) return "the board rests";
    return nullptr;
}

// Turns a guide away when guides are disabled, when it is recorded or current, when another one
// runs or when a story shows. Those requests are lost until the trigger fires again; only the
// reasons from WaitReason are remembered and retried.
void GuideMgr::DoGuide(const GuideListItemData& guide)
{
    const int id = guide.GuideItemIdx;
    if (DisableGuide) return;
    if (std::find(m_TriggerId.begin(), m_TriggerId.end(), id) != m_TriggerId.end()) return;
    if (id == m_CurrentIndex) return;
    // One guide at a time: two runners would both advance on every step end.
    if (IsGuide()) return;
    const GuideMgrHooks& hooks = HookSlot();
    // No guide starts over a story: it would point at a screen the story hides. Its trigger
    // stays, so it starts at its next event after the story (a task panel closed again).
    if (SEAM(hooks, storyShowing).Or(false))
    {
        Platform::Log::Info("Guide {0} does not start over a story", id);
        return;
    }
    if (const char* reason = WaitReason(guide))
    {
        if (m_Waiting == id) return;
        // There is room for one waiting guide. If guide 8 has to wait while guide 5 is waiting, 8
        // takes the place and the loop of 5 stops itself at its next turn.
        m_Waiting = id;
        Platform::Log::Info("Guide {0} waits until {1}", id, reason);
        // The loop must stop itself, but its handle is known only after LoopFrames has returned;
        // the shared cell lets the lambda read it later.
        auto handle = std::make_shared<RoutineHandle>(0);
        *handle = TimerMgr::LoopFrames(
            [this, handle, id]
            {
                if (m_Waiting != id) return TimerMgr::Stop(*handle);
                // Looked up by id on each turn, since a new A/B result may have replaced the list
                // and a kept pointer would dangle.
                const GuideListItemData* waiting = GetDataById(id);
                if (waiting != nullptr && WaitReason(*waiting) != nullptr) return;
                TimerMgr::Stop(*handle);
                m_Waiting = -1;
                // Goes through the whole of DoGuide again, because a story or another guide may
                // have started during the wait.
                if (waiting != nullptr) DoGuide(*waiting);
            });
        return;
    }
    if (m_Waiting == id) m_Waiting = -1;
    // Such a guide is recorded before its first step, so it does not come back even if it is
    // aborted halfway.
    if (guide.BeginTrigger) SaveTrigger(id);
    Platform::Log::Info("Guide {0} starts", id);
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, GuideStartEventArgs::Create());
    startTime = Now();
    m_CurrentIndex = id;
    _isLoop = guide.IsLoop;
    if (m_CurrentGuide) m_CurrentGuide->Abort();
    // m_CurrentGuide must be set before InitList: the first step calls EnterGuideTrack, which
    // reads the guide and step ids through it, and an empty guide ends within that call.
    m_CurrentGuide = std::make_unique<GuideList>(guide);
    m_CurrentGuide->OnEvent();
    m_CurrentGuide->InitList();
}

// Called by the runner as its last act. A runner that is no longer the current one is ignored, so
// it cannot record the id of the guide that took its place.
void GuideMgr::OnGuideListEnded(GuideList& list)
{
    if (&list != m_CurrentGuide.get()) return;
    Platform::Log::Info("Guide {0} ends", m_CurrentIndex);
    // m_CurrentIndex stays set, which makes DoGuide refuse this loop until ClearGuide resets it.
    if (_isLoop) return; // a loop is not recorded and waits for the next level end or restart
    SaveTrigger(m_CurrentIndex);
    m_CurrentIndex = -1;
    // The runner is inside its own call: keep it alive until the next start or clear.
    m_Ended.clear();
    m_Ended.push_back(std::move(m_CurrentGuide));
}

// Adds the id and writes the whole list, not just the new entry. Without player settings the id
// still counts for as long as this list lives.
void GuideMgr::SaveTrigger(int id)
{
    if (std::find(m_TriggerId.begin(), m_TriggerId.end(), id) != m_TriggerId.end()) return;
    m_TriggerId.push_back(id);
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
    {
        settings->SetString(Constant::Setting::GuideTrigger, JoinIds(m_TriggerId));
        if (!settings->Save()) Platform::Log::Error("GuideTrigger: the finished guides could not be saved");
    }
}

void GuideMgr::FinishGuide()
{
    if (_isLoop) return;
    // The id is recorded before AbortCurrent, which resets m_CurrentIndex for a guide that is not
    // a loop.
    SaveTrigger(m_CurrentIndex);
    m_CurrentIndex = -1;
    AbortCurrent();
}

void GuideMgr::ClearTrigger()
{
    // Empties the list in memory only; the saved setting keeps its text until SaveTrigger writes
    // next.
    m_TriggerId.clear();
}

void GuideMgr::ClearGuide(Platform::EventSender, const Platform::EventArgsBase&)
{
    // A guide held back belongs to the board being left: it must not start once that rests.
    m_Waiting = -1;
    // AbortCurrent leaves the index of a loop alone, so it is reset here; this is what lets a loop
    // run again after game over or a refresh.
    m_CurrentIndex = -1;
    AbortCurrent();
}

void GuideMgr::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase&)
{
    m_Waiting = -1; // the screen it waited on is gone
    AbortCurrent();
}

void GuideMgr::AbortCurrent()
{
    if (m_CurrentGuide)
    {
        // Read before Abort, which marks the runner as ended. A loop that has already run through
        // is still held here and must not be tracked as left early.
        const bool running = !m_CurrentGuide->IsEnded();
        m_CurrentGuide->Abort();
        if (running) ExitGuideTrack();
        m_Ended.clear();
        // The abort may come from inside one of the runner's own calls, so the object is parked
        // instead of destroyed. It goes when the next runner is parked.
        m_Ended.push_back(std::move(m_CurrentGuide));
    }
    if (!_isLoop) m_CurrentIndex = -1;
}

// A finished loop is still held in m_CurrentGuide but has no current step, so it does not count as
// running and does not block other guides.
bool GuideMgr::IsGuide() const
{
    return m_CurrentGuide != nullptr && m_CurrentGuide->GetGuideItem() != nullptr;
}

namespace
{
// An exception from a hook or from filling the properties is logged and goes no further, so
// tracking cannot stop a guide. Without a current guide the id and step are sent as 0; outside a
// level with no panel the scene is null.
void TrackGuide(const std::string& eventName, const GuideMgr& mgr, const char* type, bool withTime, double seconds)
{
    try
    {
        const GuideMgrHooks& hooks = GuideMgr::Hooks();
        AnalyticsProperties p = AnalyticsProperties::object();
        p["g_tutorial_type"] = type;
        if (SEAM(hooks, isInLevel).Or(false))
            p["g_tutorial_scene"] = "level";
        else if (const std::optional<std::string> panel = SEAM(hooks, currentPanelName).Or(std::nullopt))
            p["g_tutorial_scene"] = *panel;
        else
            p["g_tutorial_scene"] = nullptr;
        p["g_tutorial_id"] = mgr.CurrentGuide() ? mgr.CurrentGuide()->GetGuideIndex() : 0;
        p["g_tutorial_level_id"] = SEAM(hooks, topLevel).Or(0);
        p["g_tutorial_step"] = mgr.CurrentGuide() ? mgr.CurrentGuide()->GetGuideItemIndex() : 0;
        if (withTime) p["g_tutorial_time"] = seconds;
        Analytics::Track(eventName, p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
} // namespace

// Sent for each step as it is set up, before its delay, and therefore without a time.
void GuideMgr::EnterGuideTrack()
{
    TrackGuide(Constant::BuriedPoint::EnterGuide, *this, "auto", false, 0.0);
}

void GuideMgr::FinishGuideTrack(bool isAuto)
{
    // The time runs from the start of the whole guide, not of the step: a guide started at 100 and
    // finished at 112.5 reports 12.5.
    TrackGuide(Constant::BuriedPoint::EndGuide, *this, isAuto ? "auto" : "click", true, Now() - startTime);
}

void GuideMgr::ExitGuideTrack()
{
    TrackGuide(Constant::BuriedPoint::ExitGuide, *this, "auto", true, Now() - startTime);
}

} // namespace Orvik
