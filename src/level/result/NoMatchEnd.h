#pragma once
// The two ways out of the no-match panel. Both end the level with the state-2 end request,
// whose success gives the spent life back; the panel sends that request once, so a mask tap
// while Play's request is out cannot send a second one and give a second life.

#include "platform/core/Lifetime.h"

#include <functional>

namespace Orvik::Level
{

struct NoMatchServices
{
    std::function<bool()> InGame;
    std::function<void(int state, int coin, std::function<void()> success)> QuitAndSuccessGame;
    std::function<void(int result)> PublishEndLevelTrack; // at once
    std::function<void()> OpenStartLevelPanel;            // the same level, normal helper
    std::function<void()> LoadingToTown;
    std::function<void()> ChangeSceneToMenu;
    std::function<void(int)> PlaySound;
    std::function<void()> ClosePanel; // base close work only
};

class NoMatchEnd
{
public:
    explicit NoMatchEnd(NoMatchServices services) : m_Services(std::move(services)) {}

    // Answer false when the request already went out and the press did nothing.
    bool OpenStartGamePanel(); // play again
    bool CloseWork();          // the close button or a mask tap
    bool RequestSent() const { return m_Sent; }

private:
    NoMatchServices m_Services;
    bool m_Sent = false;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
