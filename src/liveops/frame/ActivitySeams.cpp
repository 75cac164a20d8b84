#include "liveops/frame/ActivitySeams.h"

#include "platform/engine/Time.h"

namespace Orvik
{
namespace
{
ActivitySeams g_Seams;
}

ActivitySeams& ActivitySeams::Current()
{
    return g_Seams;
}

void ActivitySeams::Install(ActivitySeams seams)
{
    g_Seams = std::move(seams);
}

void ActivitySeams::Reset()
{
    g_Seams = ActivitySeams{};
}

int64_t ActivitySeams::Now()
{
    return g_Seams.nowMs ? g_Seams.nowMs() : Platform::WallClock::NowUnixMilliseconds();
}
} // namespace Orvik
