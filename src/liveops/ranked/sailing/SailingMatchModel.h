#pragma once
// The sailing race: the player's win streak races the streaks of a line-up the server picks.
// The model holds the race record (saved in both activity stores), works out the state and
// the countdown from two anchors, counts won and lost levels, and sends the four race
// requests. It always uses Activity row 9. Per-account values live under per-player keys,
// and the join cycle and start time are the race's own keys, shared with no other event.
//
// Clocks: device seconds are Unix seconds of the device clock; server seconds are the stamp
// of the last online answer. The countdown is anchored at a synchronisation and runs on the
// device clock; a device clock behind the last synchronisation closes the race.
// Main thread only.

#include "config/datatable/SingleArrayItemRef.h"
#include "liveops/frame/ActivityBase.h"
#include "liveops/ranked/sailing/SailingLineup.h"
#include "liveops/ranked/sailing/SailingMatchEvents.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
struct CommonAnimData;

// One race level as the race reads it (a row of "Sailingmatch").
struct SailingLevelRow
{
    int32_t Id = 0;
    int32_t Period = 0; // the race level
    int32_t People = 0;
    int32_t Level = 0; // the target streak
    std::string Icon_name;
    std::string Skin_name;
    std::string Picresource;
    std::vector<SingleArrayItemInfoRef> Rewards;
    int32_t Reward_type = 0;
    std::string Description_language;
    std::string Title_language;
    std::string Match_tip_language;
    std::string Match_title_language;
};

// The prize box of a race level: its picture and chest skin (a row of "Universalresource").
struct SailingPrizeResource
{
    std::string Picresource;
    std::string Spinesource;
};

class SailingMatchModel final : public ActivityBase
{
public:
    static constexpr int RaceActivityId = 9;
    static constexpr const char* ServerTimeKey = "SailingMatchServerTime";
    static constexpr const char* CycleKey = "SailingMatchCycle";
    static constexpr const char* BeforeRankDataKey = "SailingMatchBeforeRankData";

    // What the model reaches outside itself; an empty slot uses the game's own service.
#define SAILING_MATCH_MODEL_SEAMS(X)                                                                                   \
    X(serverNowMs, int64_t())                       /* none: the last online answer's stamp (0: none yet) */           \
    X(raceSwitch, std::optional<bool>())            /* none: the remote value "sailing" */                             \
    X(networkReachable, bool())                     /* none: ActivitySeams */                                          \
    X(panelReady, bool())                           /* none: ActivitySeams' panel answer */                            \
    X(grant, void(const Communication::RewardRef&)) /* none: wallet, items, device server */                           \
    /* The collect animation's queue entry (none: the town pop-up group of the UI). */                                 \
    X(queueCollectAnim, void(const CommonAnimData&, std::function<void()> opened))                                     \
    X(queuePanel, void(int uiName, std::function<void()> opened)) /* none: the town group */                           \
    X(publish, void(int eventId))                                 /* none: queued on the event pool */                 \
    X(track, void(const std::string& action,                                                                           \
                  const std::vector<std::pair<std::string, int>>& props)) /* none: analytics "g_sailingMatch" */       \
    /* The prize box row of a resource id (none: the "Universalresource" table). */                                    \
    X(universalResource, std::optional<SailingPrizeResource>(int32_t id))

    struct Seams
    {
        SEAM_TABLE(SailingMatchModel::Seams, SAILING_MATCH_MODEL_SEAMS)
    };
    static Seams& CurrentSeams();
    // Every slot filled with the game's own services (the app root installs a copy).
    static const Seams& GameSeams();

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override;
    void ClientRefresh(int rank, int data) override;
    ActivityEnum GetActivityType() const override
    {
        return ActivityEnum::SailingMatch;
    }
    int GetActivityId() const override
    {
        return RaceActivityId;
    }
    int GetId() const override
    {
        return RaceActivityId;
    }
    int MainUIEnum() const override;
    bool GetUIReady() const override;
    void EndLevelAddData(Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                         int gameState) override;
    void EndLevelSuccess(int state) override {}
    std::optional<int> GetProgress(int rowId) override;

    // Level rows: tests may hand them in; otherwise read from "Sailingmatch" once loaded.
    void SetLevelRows(std::vector<SailingLevelRow> rows);
    const std::vector<SailingLevelRow>& LevelRows();

    // The prize box of the row's Reward_type; none when the table has no such row.
    static std::optional<SailingPrizeResource> GetUniversalresource(int32_t id);

    SailingMatchState GetCureenState();
    const SailingLevelRow* GetCurLevelData();
    Communication::WinStreakDataRef& GetWinStreakData()
    {
        return _curWinStreakDataRef;
    }
    int GetRank() const
    {
        return _rank;
    }
    int GetCycle();
    int Cycle();
    void SetCycle(int cycle)
    {
        _currentCycle = cycle;
    }
    int GetActiivityCycle();
    int64_t GetCurrentTime();
    bool IsFinish()
    {
        return GetCurrentTime() == -1;
    }
    // The countdown text and the state the screens act on (Close: the clocks disagree).
    std::pair<std::string, SailingMatchState> GetShowText();
    SailingLineup::Rows GetCurData() const;
    const SailingLineup::Rows& GetBeforeData() const
    {
        return _beforeRankDataRef;
    }
    void SetBeforeStreakData();
    int RefreshRank();

    // Requests: callback(true) only on the server's success; false at once without network.
    void WinStreakBegin(std::function<void(bool)> callback);
    void WinStreakUsersGet(std::function<void(bool)> callback);
    void WinStreakEnd(std::function<void(bool)> callback);
    void WinStreakReward(std::function<void(bool)> callback);
    bool RequestInFlight() const
    {
        return _inFlight != 0;
    }

    void PlayCollectAnim();
    int LastCollect() const
    {
        return _lastCollect;
    }
    // The town's pop-up check: the join panel once per cycle while no race is joined.
    void CheckSailingMatchCycleOpen();
    static std::string CycleOpenKey(int cycle);

    void SynchronizeTime();
    void SynchronizeTimeFail();
    int64_t SailingMatchServerTime();
    void SetSailingMatchServerTime(int64_t seconds);
    int64_t DrCountDown();
    int64_t GetServerTime() const;
    int64_t GetServerUtcTime();
    static int64_t DeviceSeconds();

    // The analytics of the race screens, "g_sailingMatch" with "g_action".
    void Track(const std::string& action, const std::vector<std::pair<std::string, int>>& props = {});

private:
    void Save();
    void Publish(int eventId);
    void Grant(const SingleArrayItemInfoRef& cell);
    bool RaceSwitchOn() const;
    bool Reachable() const;
    void RemoveSnapshot();
    static Communication::WinStreakDataRef NeverJoined();
    const ActivityRow* Row() const;

    int64_t _countdown = 0;
    int64_t _localLastRequestTime = 0;
    int64_t _drCountdown = -1;
    int _currentCycle = 0;
    int _rank = -1;
    std::optional<std::vector<SailingLevelRow>> _sailingmatch;
    Communication::WinStreakDataRef _curWinStreakDataRef = NeverJoined();
    SailingLineup::Rows _beforeRankDataRef;
    int _lastCollect = 0;
    int64_t _serverTime = -1;
    int _inFlight = 0;        // requests sent and not answered yet
    int _loginGeneration = 0; // an answer after a logout belongs to nobody
};
} // namespace Orvik
