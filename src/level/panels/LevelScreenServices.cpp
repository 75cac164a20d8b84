/*
 * Holds the one slot table the level panels share and reads two of its slots with a fallback,
 * checking them on each call so that later wiring takes effect.
 */
#include "level/panels/LevelScreenServices.h"

#include "frame/time/WallClock.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

LevelScreenServices& GetLevelScreenServices()
{
    static LevelScreenServices services;
    return services;
}

namespace LevelPanels
{
IPanelSeams& Seams()
{
    // Shared by all callers while no seams are set.
    static IPanelSeams quiet;
    IPanelSeams* seams = GetLevelScreenServices().seams;
    return seams != nullptr ? *seams : quiet;
}

int64_t NowMs()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    if (SEAM(s, nowMs).Ready()) return s.nowMs();
    return WallClock::UnixMillisecondsNow();
}
} // namespace LevelPanels

} // namespace Orvik::Level
