#pragma once
// The board sits below the screen framework and has its own copies of the panel events
// (BoardOpenUISuccessEventArgs, BoardUGUICloseEventArgs, BoardOpenPanelContextPauseEventArgs).
// This bridge hears the framework's panel-opened, panel-closed and context-pause events and
// publishes the board copies at once on the same event component, so a level session
// pauses while a panel covers the board and resumes when it closes. A level session's
// helper holds one for the session's life (the event component outlives it).

#include "platform/framework/EventComponent.h"

namespace Orvik::Level
{
class BoardPanelEventBridge
{
public:
    BoardPanelEventBridge() = default;
    BoardPanelEventBridge(const BoardPanelEventBridge&) = delete;
    BoardPanelEventBridge& operator=(const BoardPanelEventBridge&) = delete;
    ~BoardPanelEventBridge() { Detach(); }

    // Listens on `events` (a second Attach moves the bridge there).
    void Attach(Platform::EventComponent& events);
    void Detach();
    bool Attached() const { return m_Events != nullptr; }

private:
    void OnOpened(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnClosed(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnContextPause(Platform::EventSender sender, const Platform::EventArgsBase& e);

    Platform::EventComponent* m_Events = nullptr;
};
} // namespace Orvik::Level
