#include "level/result/NoMatchEnd.h"

namespace Orvik::Level
{

bool NoMatchEnd::OpenStartGamePanel()
{
    if (m_Sent) return false;
    m_Sent = true;
    auto alive = m_Lifetime.Token();
    m_Services.QuitAndSuccessGame(2, 0,
                                  [this, alive]
                                  {
                                      if (alive.expired()) return;
                                      // Closing the panel may end this object: work on a copy.
                                      auto services = m_Services;
                                      services.ClosePanel();
                                      services.PlaySound(7);
                                      services.PublishEndLevelTrack(1);
                                      services.OpenStartLevelPanel();
                                  });
    return true;
}

bool NoMatchEnd::CloseWork()
{
    if (m_Sent) return false;
    m_Sent = true;
    m_Services.PlaySound(7);
    m_Services.PublishEndLevelTrack(1);
    // The panel is gone when the answer comes, so the callback holds only the services.
    auto services = m_Services;
    m_Services.QuitAndSuccessGame(2, 0,
                                  [services]
                                  {
                                      if (services.InGame())
                                          services.LoadingToTown();
                                      else
                                          services.ChangeSceneToMenu();
                                  });
    return true;
}

} // namespace Orvik::Level
