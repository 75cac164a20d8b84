#include "level/panels/LevelScreenServices.h"

#include <chrono>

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
    static IPanelSeams quiet;
    IPanelSeams* seams = GetLevelScreenServices().seams;
    return seams != nullptr ? *seams : quiet;
}

int64_t NowMs()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    if (s.nowMs) return s.nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace LevelPanels

} // namespace Orvik::Level
