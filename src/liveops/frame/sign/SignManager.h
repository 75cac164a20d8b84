#pragma once
// Decides, on each town entry and again just after local midnight, whether the sign-in
// panel joins the town's pop-up queue, and reports the "g_sign" event.

#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/core/Singleton.h"
#include "frame/timer/CoreCoroutines.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class SingleArrayItemInfoRef;
struct CommonAwardData;
namespace Communication
{
struct SignRequestBean;
}

// What the sign-in reaches outside the live-event frame; the app root fills every slot.
#define SIGN_SEAMS(X)                                                                                                  \
    X(sendSign, void(const Communication::SignRequestBean&, std::function<void()> success,                             \
                     std::function<void(int code)> failed))                                                            \
    /* Queues the panel in the town's pop-up group; `shown` runs once it actually opened. */                           \
    X(queuePanel, void(std::any userData, std::function<void()> shown))                                                \
    X(playSignAnim, void(Platform::Vector3 pos, float waitTime)) /* PlaySignAnimEventArgs */                           \
    X(openCommonReward, void(const CommonAwardData& data))                                                             \
    X(showTip, void(const std::string& textKey))                                    /* a failed claim */               \
    X(track, void(const std::string& event, const AnalyticsProperties& properties)) /* none: Analytics */              \
    X(trackPerDay, void(const std::string& name, const std::string& key, const std::string& value))

struct SignSeams
{
    SEAM_TABLE(SignSeams, SIGN_SEAMS)

    // The game's request, queue, reward window and analytics; the fly-in and the tip are the
    // app root's.
    static SignSeams Game();
    static SignSeams& Current();
    static void Install(SignSeams seams);
    static void Reset();
};

class SignManager final : public Singleton<SignManager>
{
public:
    void CheckSign();
    void Sign();
    // Opens the sign-in panel now (the town's sign-in button), whatever the pop-up rules say.
    void OpenSignPanel();
    void DayRefresh();
    bool TimerPending() const { return DayRefreshTimes.has_value(); }
    // Seconds until one second past the next local midnight.
    static double SecondsToRefresh(int64_t nowUtcMs);

    // Today's local date, "yyyy/MM/dd".
    static std::string Today();
    // The Sign row of a day: its rewards, or none.
    static std::optional<std::vector<SingleArrayItemInfoRef>> DayRewards(int day);
    static std::vector<int> TableDays(); // row ids in table order

private:
    std::optional<RoutineHandle> DayRefreshTimes;
};

namespace SignAnalytics
{
void Track(const std::string& action, int day, int level);
inline void Track(const std::string& action, int level)
{
    Track(action, 0, level);
}
} // namespace SignAnalytics
} // namespace Orvik
