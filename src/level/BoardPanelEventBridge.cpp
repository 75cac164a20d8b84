/*
 * Republishes three framework panel events as their board copies on the same event component.
 * Attach subscribes the handlers, each handler fires its copy at once with the original sender,
 * and Detach takes the same three off again.
 */
#include "level/BoardPanelEventBridge.h"

#include "match/session/SessionEvents.h"
#include "ui/core/UIEvents.h"

namespace Orvik::Level
{
void BoardPanelEventBridge::Attach(Platform::EventComponent& events)
{
    // A repeated Attach to the same component changes nothing. For another one the old
    // subscriptions go first, so the bridge listens in one place at a time.
    if (m_Events == &events) return;
    Detach();
    m_Events = &events;
    events.Subscribe(OpenUISuccessEventArgs::EventId, this, &BoardPanelEventBridge::OnOpened);
    events.Subscribe(UGUICloseEventArgs::EventId, this, &BoardPanelEventBridge::OnClosed);
    events.Subscribe(OpenPanelContextPauseEventArgs::EventId, this, &BoardPanelEventBridge::OnContextPause);
}

void BoardPanelEventBridge::Detach()
{
    if (m_Events == nullptr) return;
    // Each Subscribe in Attach needs its match here, or the component would go on calling a
    // destroyed bridge.
    m_Events->Unsubscribe(OpenUISuccessEventArgs::EventId, this, &BoardPanelEventBridge::OnOpened);
    m_Events->Unsubscribe(UGUICloseEventArgs::EventId, this, &BoardPanelEventBridge::OnClosed);
    m_Events->Unsubscribe(OpenPanelContextPauseEventArgs::EventId, this, &BoardPanelEventBridge::OnContextPause);
    m_Events = nullptr;
}

void BoardPanelEventBridge::OnOpened(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    // The id is tested before the static_cast, which checks nothing itself.
    if (m_Events == nullptr || e.Id() != OpenUISuccessEventArgs::EventId) return;
    const int name = static_cast<int>(static_cast<const OpenUISuccessEventArgs&>(e).uiName);
    m_Events->FireNow(sender, BoardOpenUISuccessEventArgs::Create(name));
}

void BoardPanelEventBridge::OnClosed(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    if (m_Events == nullptr || e.Id() != UGUICloseEventArgs::EventId) return;
    const int name = static_cast<int>(static_cast<const UGUICloseEventArgs&>(e).uiName);
    m_Events->FireNow(sender, BoardUGUICloseEventArgs::Create(name));
}

void BoardPanelEventBridge::OnContextPause(Platform::EventSender sender, const Platform::EventArgsBase& e)
{
    if (m_Events == nullptr || e.Id() != OpenPanelContextPauseEventArgs::EventId) return;
    m_Events->FireNow(sender, BoardOpenPanelContextPauseEventArgs::Create());
}
} // namespace Orvik::Level
