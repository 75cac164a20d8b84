#pragma once
// When a guide step ends. Every step's first action is a GuideFinishAction: it arms the
// step's skip timer (on the guides' own timer host) and asks GuideFinishMgr for the
// watcher the step's finish record names: a release anywhere, a tap on a named object,
// a prop use, a special-piece merge, a player move, or the board settling. A watcher
// ends its step once: it stops listening and publishes the step-finished event; later
// matches of the same watcher change nothing.

#include "frame/timer/CoreCoroutines.h"
#include "platform/framework/EventComponent.h"
#include "quest/guide/GuideData.h"
#include "quest/guide/GuideList.h"

#include <memory>

namespace Orvik
{

class GuideFinishActionBase
{
public:
    virtual ~GuideFinishActionBase();
    virtual void InitData(const GuideFinishData& data);
    // Stops listening (once) and publishes the step's end; a second call does nothing.
    void Trigger();
    bool IsTriggered() const { return m_Triggered; }
    const GuideFinishData& Data() const { return _guideFinishData; }

protected:
    virtual void StopListening() {}
    void Subscribe(int eventId);
    void Unsubscribe();
    virtual void OnEvent(Platform::EventSender sender, const Platform::EventArgsBase& e) {}
    void HandleEvent(Platform::EventSender sender, const Platform::EventArgsBase& e) { OnEvent(sender, e); }

    GuideFinishData _guideFinishData;
    double m_CurrentTime = 0.0;
    bool m_IsRegister = false;
    int m_EventId = 0;

private:
    bool m_Triggered = false;
};

class GuideFinishMgr
{
public:
    static GuideFinishMgr& Instance();
    // Makes the watcher of a record; an unknown rule makes none and keeps the last one.
    void Listener(const GuideFinishData& data);
    void CurrentGuideTrigger();
    GuideFinishActionBase* Guide() const { return m_Guide.get(); }
    // Drops the watcher (aborts, tests).
    void Reset();

private:
    std::unique_ptr<GuideFinishActionBase> m_Guide;
};

class GuideFinishAction final : public IGuideAction
{
public:
    explicit GuideFinishAction(const GuideFinishData& data) : _guideFinishData(data) {}
    ~GuideFinishAction() override;
    void Do() override;
    void Finish() override;
    void Dispose() override {}
    void Run();
    bool IsAuto() const { return m_Auto; }

private:
    GuideFinishData _guideFinishData;
    bool m_Auto = false;
    RoutineHandle timer = 0;
};

} // namespace Orvik
