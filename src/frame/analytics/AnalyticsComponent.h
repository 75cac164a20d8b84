#pragma once
// Starts the analytics SDK with the framework root, sends the start-up events and reports
// play-time milestones (5 min to 3 h of focused play per local day) once per day.

#include "frame/time/RealClock.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{
class AnalyticsComponent final : public Platform::Component
{
public:
    static constexpr const char* CustomTimeSpentFlagKey = "CustomTimeSpentToday";
    static constexpr const char* CustomTimeSpentKey = "CustomTimeSpent";

    AnalyticsComponent();
    void StartPlayTime();
    void StopPlayTime();
    int64_t PlayTimeMilliseconds() const { return _customTimeSpent + _elapsedTime.ElapsedMilliseconds(); }
    size_t MilestonesLeft() const { return _customTimeSpentNum.size() - m_NextMilestone; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    std::vector<int> _customTimeSpentNum;
    std::vector<std::string> _customTimeSpentKey;
    size_t m_NextMilestone = 0; // milestones before it are handled
    Stopwatch _elapsedTime;
    int64_t _customTimeSpent = 0;
};
} // namespace Orvik
