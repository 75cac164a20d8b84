#pragma once
// The live-event frame and the sign-in wired into the game: the login's init and logout,
// the town's pop-up check, the refresh request, and two developer options:
//   --clock 2024-03-04T10:00:00+08:00  both wall clocks (the frame's and the platform's) start
//                                      at that moment in that zone and advance with the
//                                      frame clock
//   --events                           at exit, one JSON line per Activity row

#include "level/LevelSeams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
// What a level hands the live events: the double-collect flag, the pending collected counts
// and the end-level fan-outs, all through the live-event frame (ActivityHelper, ActivityMgr).
class LiveOpsLevelEvents : public Level::ILevelLiveEvents
{
public:
    bool IsDouble() const override;
    void SetIsDouble(bool value) override;
    void AddTemp(int targetType, int count) override;
    void EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& list, int state) override;
    void EndLevelSuccess(int state) override;
    int OneHourMatchTargetType() const override;
    void OneHourMatchSetTargetCount(int count, bool isDouble) override;
};

struct LiveOpsOptions
{
    std::optional<int64_t> clockUtcMs;
    int32_t clockOffsetSeconds = 0;
    bool events = false;
};

// True when args[i] is one of the options above (i then stands on its last word); error
// says what was wrong with it.
bool ParseLiveOpsOption(const std::vector<std::string>& args, size_t& i, LiveOpsOptions& out, std::string& error);

void ApplyLiveOpsOptions(const LiveOpsOptions& options);
// The clocks outside the frame (the advert layer's, the team channel's, the town screen's
// countdowns) read the frame's wall clock, so --clock reaches them too.
void WireClocks();
void WireLiveOps(Platform::Engine& engine);
// The --events lines, one per platform row of the Activity table.
std::vector<std::string> EventLines();
void PrintEventsAtExit();
} // namespace Orvik::App
