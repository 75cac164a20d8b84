#pragma once
// What the live-event frame reads outside itself: the clock, the table conditions, the
// remote A/B gates, the device's network and downloads, the refresh request and the team
// life bag. The app root fills every slot; an empty slot (a test's table) gives the answer noted.

#include "net/protocol/ProtocolRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
struct ActivitySeams
{
    std::function<int64_t()> nowMs;                     // Unix ms; none: WallClock (which --clock can fix)
    std::function<bool(int conditionListId)> condition; // none: ConditionMgr
    // The remote switch of a Test_type key: none when the key is not configured.
    std::function<std::optional<bool>(const std::string& key)> abGate; // none: ServerValueControl
    std::function<bool(int uiName)> panelReady;                        // none: every panel is on the device
    std::string platform = "pc";                                       // "ios", "android" or "pc"
    std::function<bool()> networkReachable;                            // none: reachable
    // "clientRefresh": exactly one of success and failed runs; none: fails with code -1.
    std::function<void(const Communication::ClientRefreshRequestBean&,
                       std::function<void(const Communication::ClientRefreshResponseBean&)> success,
                       std::function<void(int code)> failed)>
        clientRefresh;
    std::function<void(int lifeNum)> lifeBag; // EnergyBagModel.UpdateData

    static ActivitySeams& Current();
    static void Install(ActivitySeams seams);
    static void Reset();
    static int64_t Now();
    // The slots' answers with the game's own fallbacks: the condition list through
    // ConditionMgr, and a remote switch that counts as on while it is not configured.
    static bool ConditionHolds(int conditionListId);
    static bool GatePasses(const std::string& key);
};
} // namespace Orvik
