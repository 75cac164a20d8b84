#pragma once
// What the live-event frame reads outside itself: the clock, the table conditions, the
// remote A/B gates, the device's network and downloads, the refresh request and the team
// life bag. The app root fills every slot; an empty slot (a test's table) gives the answer noted.

#include "net/protocol/ProtocolRecords.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
#define ACTIVITY_SEAMS(X)                                                                                              \
    X(nowMs, int64_t())                     /* Unix ms; none: WallClock (which --clock can fix) */                     \
    X(condition, bool(int conditionListId)) /* none: ConditionMgr */                                                   \
    /* The remote switch of a Test_type key: none when the key is not configured. */                                   \
    X(abGate, std::optional<bool>(const std::string& key)) /* none: ServerValueControl */                              \
    X(panelReady, bool(int uiName))                        /* none: every panel is on the device */                    \
    X(networkReachable, bool())                            /* none: reachable */                                       \
    /* "clientRefresh": exactly one of success and failed runs; none: fails with code -1. */                           \
    X(clientRefresh, void(const Communication::ClientRefreshRequestBean&,                                              \
                          std::function<void(const Communication::ClientRefreshResponseBean&)> success,                \
                          std::function<void(int code)> failed))                                                       \
    X(lifeBag, void(int lifeNum)) /* EnergyBagModel.UpdateData */

struct ActivitySeams
{
    SEAM_TABLE(ActivitySeams, ACTIVITY_SEAMS)

    std::string platform = "pc"; // "ios", "android" or "pc"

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
