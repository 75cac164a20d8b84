/*
 * Decides when a guide step is over and reports it with one event. GuideFinishAction::Do arms the
 * skip timer, then Listener picks a watcher from the step's record, and InitData starts its
 * per-frame check, its event subscription or both. A match, or the timer by way of Run, leads to
 * Trigger, which stops the listening and publishes the step end. GuideFinishMgr holds a single
 * watcher, so a newly made one replaces the last. Finish passes on to GuideMgr whether the timer
 * ended the step.
 */
#include "quest/guide/GuideFinishMgr.h"

#include "config/abtest/AbTestData.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "frame/guide/GuideTimerMgr.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/GuideScene.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"

#include <algorithm>

namespace Orvik
{
namespace
{
// A filled now hook replaces the engine clock for the timing done here.
double NowSeconds()
{
    const GuideMgrHooks& hooks = GuideMgr::Hooks();
    if (SEAM(hooks, now).Ready()) return hooks.now();
    return Platform::Time::TimeSinceStart();
}

// Writes position only when it returns true; without an engine it reports no release.
bool PointerReleased(Platform::Vector2& position)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return false;
    const Platform::Input& input = engine->GetInput();
    if (!input.PointerUp()) return false;
    position = input.PointerPosition();
    return true;
}

// Tag of the per-frame checks on the hub.
constexpr int HubTag = 1;

// A tip that waits for a tap anywhere. The panels its finish arguments name end it as they
// open: a screen the game opens by itself (the task panel after a story) takes the screen the
// tip spoke over, and a tip left standing would speak over the new one.
class GuideFinishClickAnyUI final : public GuideFinishActionBase
{
public:
    // The hub callback captures this, so it has to be unregistered before the object goes. The
    // base destructor drops only the event subscription, hence the call here.
    ~GuideFinishClickAnyUI() override { StopListening(); }
    void InitData(const GuideFinishData& data) override
    {
        GuideFinishActionBase::InitData(data);
        GuideRunTime::Hub().Register(this, HubTag, [this] { OnUpdate(); });
        m_Registered = true;
        // Without named panels there is nothing to compare an opening panel with, so only a tap or
        // the skip timer ends the tip.
        if (!data.FinishArgs.empty()) Subscribe(OpenUISuccessGuideEventArgs::EventId);
    }

protected:
    void StopListening() override
    {
        if (m_Registered) GuideRunTime::Hub().UnRegister(this, HubTag);
        m_Registered = false;
        Unsubscribe();
    }
    void OnEvent(Platform::EventSender, const Platform::EventArgsBase& e) override
    {
        if (e.Id() != OpenUISuccessGuideEventArgs::EventId) return;
        // named as the panel triggers name theirs: the text holds the panel's generated name
        const std::string panel =
            UguiIHelp::GetUIEnumToString(static_cast<const OpenUISuccessGuideEventArgs&>(e).uiName);
        // An empty name is found in every text, so without this test a panel with no generated
        // name would end the tip.
        if (panel.empty()) return;
        for (const std::string& name : _guideFinishData.FinishArgs)
            if (name.find(panel) != std::string::npos)
            {
                Platform::Log::Info("Guide tip ends: {0} opens over it", panel);
                Trigger();
                return;
            }
    }

private:
    void OnUpdate()
    {
        Platform::Vector2 at;
        if (PointerReleased(at)) Trigger();
    }
    bool m_Registered = false;
};

// Ends the step when a release lands on one of the named objects, or when the first named object
// can no longer be found. Both tests run from the hub once per update, the release test first.
class GuideFinishClickUI final : public GuideFinishActionBase
{
public:
    ~GuideFinishClickUI() override { StopListening(); }
    void InitData(const GuideFinishData& data) override
    {
        GuideFinishActionBase::InitData(data);
        if (data.FinishArgs.empty())
            Platform::Log::Error("Guide step: a ClickUi finish names no object; it ends only by its skip time");
        GuideRunTime::Hub().Register(this, HubTag, [this] { OnUpdate(); });
        m_Registered = true;
    }

protected:
    void StopListening() override
    {
        if (m_Registered) GuideRunTime::Hub().UnRegister(this, HubTag);
        m_Registered = false;
    }

private:
    void OnUpdate()
    {
        if (IsTriggered()) return;
        Platform::Vector2 at;
        if (PointerReleased(at))
        {
            if (_guideFinishData.FinishArgs.empty()) return;
            for (const std::string& name : _guideFinishData.FinishArgs)
            {
                // Names are tried in order; one that is not found, has no EventTrigger or is not
                // under the pointer gives way to the next.
                Platform::SceneObject* object = GuideScene::FindActive(name);
                if (object == nullptr) continue;
                auto* element = object->GetComponent<Platform::EventTrigger>();
                if (element == nullptr || !element->HitTest(at)) continue;
                // The element gets the tap through its own pointer handling (nothing above it
                // catches taps); the step ends once whichever named objects lie under it.
                Trigger();
                return;
            }
        }
        // Existence test, about once a second: the first named object gone ends the step.
        const double now = NowSeconds();
        // 0.0 marks a clock not yet started. If the first check runs at 10.0, time becomes 10.0
        // and the object is first looked for in the first update after 11.0, which gives the
        // screen a moment to build it.
        if (time == 0.0) time = now;
        if (now - time > 1.0)
        {
            time = now;
            // Only the first name is tested for existence; the others serve as tap targets alone.
            if (!_guideFinishData.FinishArgs.empty() &&
                GuideScene::FindActive(_guideFinishData.FinishArgs[0]) == nullptr)
                Trigger();
        }
    }
    double time = 0.0;
    bool m_Registered = false;
};

// Base for watchers that wait on one event id. It only handles the subscription; the derived
// OnEvent decides whether an event ends the step.
class GuideFinishEventWatcher : public GuideFinishActionBase
{
public:
    explicit GuideFinishEventWatcher(int eventId) : m_WatchedId(eventId) {}
    ~GuideFinishEventWatcher() override { Unsubscribe(); }
    void InitData(const GuideFinishData& data) override
    {
        GuideFinishActionBase::InitData(data);
        Subscribe(m_WatchedId);
    }

protected:
    void StopListening() override { Unsubscribe(); }

private:
    int m_WatchedId;
};

// Gives no value when the record has no arguments or the first is not accepted by ParseInt16;
// callers then treat the argument as unmatched.
std::optional<int16_t> FirstArg(const GuideFinishData& data)
{
    if (data.FinishArgs.empty()) return std::nullopt;
    return ParseInt16(data.FinishArgs[0]);
}

class GuideFinishUseItem final : public GuideFinishEventWatcher
{
public:
    GuideFinishUseItem() : GuideFinishEventWatcher(UseItemEventArgs::EventId) {}

protected:
    void OnEvent(Platform::EventSender, const Platform::EventArgsBase& e) override
    {
        if (e.Id() != UseItemEventArgs::EventId) return;
        const auto& use = static_cast<const UseItemEventArgs&>(e);
        const std::optional<int16_t> id = FirstArg(_guideFinishData);
        // With the argument "12", a successful use whose PropsId holds 5 and 12 counts as named; a
        // failed use of the same props does not.
        const bool named =
            use.isUseSuccess && id &&
            std::find(use.PropsId.begin(), use.PropsId.end(), static_cast<int>(*id)) != use.PropsId.end();
        // The board flag ends the step on any use event, whatever the prop, the success flag or
        // the argument.
        if (named || Match::BoardContext::IsGuideUseProp) Trigger();
    }
};

class GuideFinishSyntheticEffect final : public GuideFinishEventWatcher
{
public:
    GuideFinishSyntheticEffect() : GuideFinishEventWatcher(SyntheticEffectEventArgs::EventId) {}

protected:
    void OnEvent(Platform::EventSender, const Platform::EventArgsBase& e) override
    {
        if (e.Id() != SyntheticEffectEventArgs::EventId) return;
        const std::optional<int16_t> kind = FirstArg(_guideFinishData);
        if (kind && static_cast<const SyntheticEffectEventArgs&>(e).Type == *kind) Trigger();
    }
};

class GuideFinishAnyEvent final : public GuideFinishEventWatcher
{
public:
    explicit GuideFinishAnyEvent(int eventId) : GuideFinishEventWatcher(eventId), m_Id(eventId) {}

protected:
    void OnEvent(Platform::EventSender, const Platform::EventArgsBase& e) override
    {
        if (e.Id() == m_Id) Trigger();
    }

private:
    // A second copy of the id, because m_WatchedId is private to the base class.
    int m_Id;
};

void PublishStepEnd(const void* sender)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(sender, GuideCurrentFinishEventArgs::Create());
}

} // namespace

GuideFinishActionBase::~GuideFinishActionBase()
{
    Unsubscribe();
}

// Derived versions call this first, since their checks read the stored copy of the record long
// after the caller's data may be gone.
void GuideFinishActionBase::InitData(const GuideFinishData& data)
{
    _guideFinishData = data;
    m_CurrentTime = NowSeconds();
}

void GuideFinishActionBase::Trigger()
{
    if (m_Triggered) return; // once per step: a second match must not end the next step
    // Set before the event goes out, so a call that comes back in through StopListening or the
    // publishing returns at the test above.
    m_Triggered = true;
    StopListening();
    PublishStepEnd(this);
}

// Holds one subscription at a time: while one is active a further call is ignored, whatever its
// id. The id is kept because Unsubscribe needs the same one.
void GuideFinishActionBase::Subscribe(int eventId)
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr || m_IsRegister) return;
    m_EventId = eventId;
    events->Subscribe(eventId, this, &GuideFinishActionBase::HandleEvent);
    m_IsRegister = true;
}

void GuideFinishActionBase::Unsubscribe()
{
    if (!m_IsRegister) return;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Unsubscribe(m_EventId, this, &GuideFinishActionBase::HandleEvent);
    m_IsRegister = false;
}

GuideFinishMgr& GuideFinishMgr::Instance()
{
    static GuideFinishMgr mgr;
    return mgr;
}

void GuideFinishMgr::Listener(const GuideFinishData& data)
{
    std::unique_ptr<GuideFinishActionBase> watcher;
    // A weak guide gets the tap-anywhere watcher whatever its FinishType says; only a strong guide
    // looks at that field.
    if (data.GuideType == static_cast<int>(GuideTypeEnum::weak))
        watcher = std::make_unique<GuideFinishClickAnyUI>();
    else if (data.GuideType == static_cast<int>(GuideTypeEnum::Strong))
    {
        switch (data.FinishType)
        {
        case static_cast<int>(GuideFinishEnum::ClickUi):
            watcher = std::make_unique<GuideFinishClickUI>();
            break;
        case static_cast<int>(GuideFinishEnum::UseItem):
            watcher = std::make_unique<GuideFinishUseItem>();
            break;
        case static_cast<int>(GuideFinishEnum::SyntheticEffect):
            watcher = std::make_unique<GuideFinishSyntheticEffect>();
            break;
        case static_cast<int>(GuideFinishEnum::RemoveAnyBox):
            watcher = std::make_unique<GuideFinishAnyEvent>(RemoveAnyBoxEventArgs::EventId);
            break;
        case static_cast<int>(GuideFinishEnum::MatchPeriodStop):
            watcher = std::make_unique<GuideFinishAnyEvent>(MatchPeriodStopEventArgs::EventId);
            break;
        default:
            break;
        }
    }
    if (!watcher) return;
    // The old watcher is destroyed here and its destructor stops its listening. Only then does
    // InitData register the new one, so the two never listen at the same time.
    m_Guide = std::move(watcher);
    m_Guide->InitData(data);
}

void GuideFinishMgr::CurrentGuideTrigger()
{
    if (m_Guide) m_Guide->Trigger();
}

void GuideFinishMgr::Reset()
{
    m_Guide.reset();
}

GuideFinishAction::~GuideFinishAction()
{
    // The timer callback captures this, so it must not outlive the action.
    GuideTimerMgr::Stop(timer);
}

void GuideFinishAction::Do()
{
    float skip = _guideFinishData.SkipTime;
    // The step's own time wins over the guide's: with 0 in the step and 5 in the list, 5 is used.
    // If neither is positive no timer is set, and the step waits for its watcher.
    if (skip <= 0.0f)
        if (GuideList* list = GuideMgr::Instance().CurrentGuide()) skip = list->GetSkipTime();
    if (skip > 0.0f) timer = GuideTimerMgr::SetTimeout([this] { Run(); }, skip);
    GuideFinishMgr::Instance().Listener(_guideFinishData);
}

void GuideFinishAction::Run()
{
    // Set before the step end is published, so that Finish reports an automatic end to GuideMgr.
    m_Auto = true;
    timer = 0;
    GuideFinishActionBase* watcher = GuideFinishMgr::Instance().Guide();
    // An ended watcher of an earlier step only publishes; a live one stops first.
    if (watcher != nullptr && !watcher->IsTriggered())
        watcher->Trigger();
    else
        PublishStepEnd(this);
}

void GuideFinishAction::Finish()
{
    GuideTimerMgr::Stop(timer);
    timer = 0;
    GuideMgr::Instance().FinishGuideTrack(m_Auto);
}

} // namespace Orvik
