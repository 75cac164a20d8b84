#pragma once
// The one-hour match: once per event cycle the player starts a match of a fixed length
// against a group the server forms; won levels carry balls that add to the player's score;
// when the time is up the player claims, and only rank 1 is paid. The model decides the
// state from the clock, the tables, the switch "oneHour" and its record, runs the match
// countdown with a guard against a clock set back, counts balls and sends the requests.
//
// Clocks: one clock for every anchor, Unix seconds. Server seconds are the stamp of the
// last online answer (0 until one arrived); device seconds are the device clock. The begin
// time is kept in both, each under a key of its own, per player.
// The rank-1 reward is paid here, on the rank the server confirms once the match is over,
// and at most once per match (a per-player mark of the paid cycle).
// Main thread only.

#include "config/datatable/SingleArrayItemRef.h"
#include "liveops/frame/ActivityBase.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
struct CommonAnimData;

enum class OnHourMatchType : int32_t
{
    None = 0,
    Open = 1,
    Gaming = 2,
    Reward = 3,
    Finish = 4,
    Close = 5,
};
const char* OnHourMatchTypeName(OnHourMatchType type);

class OneHourMatchModel final : public ActivityBase
{
public:
    static constexpr int MatchActivityId = 7;
    static constexpr int CollectTargetType = 10; // ExploderMagnet, the balls
    // Per-player keys, none shared with another event.
    static constexpr const char* DataKey = "OneHourMatchData";
    static constexpr const char* ServerTimeKey = "OneHourMatchServerTime";
    static constexpr const char* LocalTimeKey = "OneHourMatchLocalTime";
    static constexpr const char* CycleKey = "OneHourMatchCycle";
    static constexpr const char* FirstOpenKey = "OneHourMatchFirstOpen";
    static constexpr const char* FinishRedKey = "OneHourMatchFinishRed";
    static constexpr const char* StartKey = "OneHourMatchStart";
    static constexpr const char* PaidKey = "OneHourMatchPaidCycle";       // the last match whose reward was settled
    static constexpr const char* PendingKey = "OneHourMatchPendingCycle"; // claimed, rank not confirmed yet

#define ONE_HOUR_MATCH_MODEL_SEAMS(X)                                                                                  \
    X(serverNowMs, int64_t())             /* none: the last online answer's stamp */                                   \
    X(matchSwitch, std::optional<bool>()) /* none: the remote value "oneHour" */                                       \
    X(networkReachable, bool())           /* none: ActivitySeams */                                                    \
    /* (key, value) rows of "Basic" in table order; none: the data table. */                                           \
    X(basicRows, std::vector<std::pair<std::string, std::string>>())                                                   \
    X(levelDifficulty, std::optional<int>())                   /* none: the level being played */                      \
    X(grant, void(const std::vector<SingleArrayItemInfoRef>&)) /* none: the player's wallet */                         \
    /* A town pop-up entry (none: the town group of the UI); opened runs once it is shown. */                          \
    X(queuePanel, void(int uiName, std::function<void()> opened))                                                      \
    X(queueCollectAnim, void(const CommonAnimData&))                                                                   \
    X(showTip, void(const std::string& key)) /* none: ErrorCodeDesc */                                                 \
    X(closeRankingPanel, void())             /* none: the UI closes OneHourMatchPanel */                               \
    X(track, void(const std::string& act, const std::vector<std::pair<std::string, int>>& props))

    struct Seams
    {
        SEAM_TABLE(OneHourMatchModel::Seams, ONE_HOUR_MATCH_MODEL_SEAMS)
    };
    static Seams& CurrentSeams();
    // Every slot filled with the game's own services (the app root installs a copy).
    static const Seams& GameSeams();

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override
    {
        return false;
    }
    void ClientRefresh(int rank, int data) override {}
    ActivityEnum GetActivityType() const override
    {
        return ActivityEnum::OneHourMatch;
    }
    int GetId() const override
    {
        return MatchActivityId;
    }
    int MainUIEnum() const override;
    std::optional<int> GetProgress(int rowId) override;

    // Record and anchors
    Communication::ActivityOneHourMatchRef& OneHourMatchData();
    void SetOneHourMatchData(Communication::ActivityOneHourMatchRef record);
    int64_t OneHourMatchServerTime();
    void SetOneHourMatchServerTime(int64_t seconds);
    int64_t OneHourMatchLocalTime();
    void SetOneHourMatchLocalTime(int64_t seconds);
    int Cycle();
    void SetCycle(int cycle)
    {
        _currentCycle = cycle;
    }
    int64_t DrCountDown();
    const std::string& DrReward();

    int64_t GetServerUtcTime();
    int64_t GetServerTime() const;
    static int64_t LocalNow();
    int GetCycle();
    void SynchronizeTime();
    void SynchronizeTimeFail();
    int64_t GetCurrentTime();
    bool IsFinish()
    {
        return GetCurrentTime() == -1;
    }
    bool CheckIsChangeTime() const;
    OnHourMatchType GetCurrentState();
    std::pair<std::string, OnHourMatchType> GetShowText();
    int GetLeftTime();
    void SetOpenTime()
    {
        _currentCycle = GetCycle();
    }

    bool IsShowIcon();
    bool IsShowIconRed();
    bool IsCanOpenStart();
    bool ShowFinishRed();
    void SetNoShowFinishRed();
    bool IsFirstOpen();
    void OpenStartPanel();
    void PlayCollectAnim();
    void OpenOneHourMatchPanel();

    int GetCollectTargetType() const
    {
        return CollectTargetType;
    }
    void SetTargetCount(int count, bool isDouble);
    void EndLevel(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // The step 0.5 s after a settled level end (the timer's body; tests call it directly).
    void AfterLevelEnd();
    void UpdateSelfCount(int count);
    const Communication::OneHourDataRef* GetSelfData();
    std::vector<Communication::OneHourDataRef> GetDataList();
    int GetCurrentRank();
    int GetCurrentCollect();
    int LastCollect() const
    {
        return _lastCollect;
    }
    bool LastIsDouble() const
    {
        return _isDouble;
    }

    void MatchBeginRequest(std::function<void(bool)> action);
    void MatchRankRequest(std::function<void(int)> action);
    void OneHourMatchDataRequest(std::function<void()> action);
    // action(paid): the claim succeeded; paid when the server confirmed rank 1 and the
    // reward was granted now. Not called on failure (the tip shows and the panel closes).
    void OneHourMatchEndRequest(std::function<void(bool paid)> action);
    void OneHourMatchSyncActivityDataRequest(int count);
    bool RequestInFlight() const
    {
        return _inFlight != 0;
    }

    std::string GetDRCountDown();
    std::string GetFirstReward();
    std::string GetOneHourMatchActiveLife();
    // "id,num[,seconds]|..." as reward cells; bad entries are skipped with an error.
    static std::vector<SingleArrayItemInfoRef> ParseRewards(const std::string& text);

    void GOneHourMatchTrack(const std::string& act, int opneMain, int rank, int collect, int start);

private:
    std::optional<std::string> BasicValue(const std::string& key);
    bool SwitchOn() const;
    bool Reachable() const;
    void ShowTip(const std::string& key);
    void ConfirmReward(int cycle, std::function<void(bool)> done);
    void QueuePanel(int uiName, std::function<void()> opened);
    int OpenRowId() const;
    int SettingInt(const char* key, int fallback = 0) const;
    void SetSettingInt(const char* key, int value);
    Communication::ActivityOneHourMatchRef DefaultRecord() const;

    int64_t _serverTime = -1;
    int64_t _localOpenTime = -1;
    int64_t _localLastRequestTime = -1;
    int64_t _syncedServerTime = -1; // the stamp of the last sync and the device time it was taken
    int64_t _syncedLocalTime = -1;
    int64_t _drCountdown = -1;
    std::string _reward;
    int64_t _countdown = 0;
    bool _isDouble = false;
    int _currentCycle = 0;
    int _lastCollect = 0;
    bool _isFinish = false;
    std::optional<Communication::ActivityOneHourMatchRef> _oneHourMatchData;
    int _inFlight = 0;
    int _loginGeneration = 0;
    uint64_t _levelEndTimer = 0; // the pending 0.5-second step; one at a time
};
} // namespace Orvik
