#pragma once
// The two ways out of the no-match panel. Both end the level with the state-2 end request,
// whose success gives the spent life back; the panel sends that request once, so a mask tap
// while Play's request is out cannot send a second one and give a second life.

#include "platform/core/Lifetime.h"
#include "platform/core/SeamAudit.h"

#include <functional>

namespace Orvik::Level
{

#define NO_MATCH_SERVICES(X)                                                                                           \
    X(InGame, bool())                                                                                                  \
    X(QuitAndSuccessGame, void(int state, int coin, std::function<void()> success))                                    \
    X(PublishEndLevelTrack, void(int result)) /* at once */                                                            \
    X(OpenStartLevelPanel, void())            /* the same level, normal helper */                                      \
    X(LoadingToTown, void())                                                                                           \
    X(ChangeSceneToMenu, void())                                                                                       \
    X(PlaySound, void(int))                                                                                            \
    X(ClosePanel, void()) /* base close work only */

struct NoMatchServices
{
    SEAM_TABLE(NoMatchServices, NO_MATCH_SERVICES)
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
    Platform::SeamInstance<NoMatchServices> m_Listed{m_Services, "NoMatchEnd"};
    bool m_Sent = false;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
