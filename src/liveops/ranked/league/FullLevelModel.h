#pragma once
// The island league: the game after the last authored level. Holds the league record the
// server sent (stored per player), works out the state and countdown from the round table,
// the server's last time and the device's UTC clock, sends the three league requests and
// answers the level flow, the on-device server, the town and the league screens.
// Main thread only. Times: Unix seconds (UTC) unless a name says ms.
//
// Settled here: every own-row search and the default row use Ranked::OwnPlayerId (Uid);
// every per-account value is a per-player setting, and the offline anchor has a key of its
// own ("IslandLeagueLocalTime") instead of the shared "LocalTime"; a claim is stored the
// moment it succeeds and pays once; an answer after a logout, or a second claim while one is
// on its way, is dropped.

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/records/RaceBeans.h"
#include "net/protocol/records/RankRefs.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::FullLevel
{
struct LeagueRound
{
    int Id = 0;
    int64_t Start = 0; // Unix seconds, UTC
    int64_t End = 0;
};

struct LeagueReward
{
    int itemId = 0;
    int num = 0;
};

// The tables the league reads at login.
struct LeagueTables
{
    std::vector<LeagueRound> rounds;                      // table order; unparsable rows dropped
    std::map<int, std::vector<LeagueReward>> rankRewards; // Round_rank -> Round_reward
    std::map<int, int> cupsByDifficulty;                  // 0 easy, 1 normal, 2 hard
};

class FullLevelModel final : public IModelBase, public Singleton<FullLevelModel>
{
public:
    enum class LevelType : int32_t
    {
        None = 0,
        Open = 1,
        Gaming = 2,
        Reward = 3,
        Finish = 4,
    };

    static constexpr int32_t LevelConst = 10000000;
    static constexpr const char* _IslandLeagueDataKey = "IslandLeagueData";
    static constexpr const char* _IslandLeagueStart = "IslandLeagueStart"; // device-wide: the intro plays once
    static constexpr const char* _IslandLeagueServerTime = "IslandLeagueServerTime";
    static constexpr const char* _localTimeKey = "IslandLeagueLocalTime";
    static constexpr const char* _localTopLevel = "localTopLevel";
    static constexpr int FullLevelPanelUI = 19; // UIName FullLevelPanel

    // What the model reaches outside itself; an empty slot uses the game's own service.
#define FULL_LEVEL_SEAMS(X)                                                                                            \
    X(deviceUtcSeconds, int64_t())                                                                                     \
    X(serverSeconds, int64_t()) /* the last response's time stamp / 1000; 0 before one */                              \
    X(networkReachable, bool())                                                                                        \
    X(playerTopLevel, int()) /* UserInfoModel.TopLevel */                                                              \
    X(configsCount, int())   /* authored level definitions */                                                          \
    X(nickName, std::string())                                                                                         \
    X(tables, LeagueTables()) /* none: the data tables */                                                              \
    X(sendBegin,                                                                                                       \
      void(std::function<void(const Communication::IslandLeagueBeginResponseBean&)>,                                   \
           std::function<void(int)>)) /* Requests: exactly one of the two callbacks is called, on the main thread. */  \
    X(sendGetData,                                                                                                     \
      void(const Communication::IslandLeagueGetDataRequestBean&,                                                       \
           std::function<void(const Communication::IslandLeagueGetDataResponseBean&)>, std::function<void(int)>))      \
    X(sendEnd, void(const Communication::IslandLeagueEndRequestBean&,                                                  \
                    std::function<void(const Communication::IslandLeagueEndResponseBean&)>, std::function<void(int)>)) \
    X(showTip, void(const std::string& key))                                                                           \
    X(closePanel, void(int uiName))                                                                                    \
    X(queueRankingPanel, void())          /* after a passed level */                                                   \
    X(grant, void(int itemId, int count)) /* none: pending coins / items */                                            \
    X(track, void(const std::string& action, int open, int ranking, int cup, int close))                               \
    X(openStartLevelPanel, void()) /* the level start panel of a normal level helper */

    struct Seams
    {
        SEAM_TABLE(FullLevelModel::Seams, FULL_LEVEL_SEAMS)
    };
    static Seams& CurrentSeams();

    // IModelBase
    void Initial() override;
    void Clear() override;
    void InitVar();

    // State and levels
    LevelType CurrentState();
    LevelType GetCurrentState();
    int32_t TopLevel();
    void SetTopLevel(int32_t value);
    int32_t Level()
    {
        return TopLevel() - LevelConst;
    }
    const Communication::IslandLeagueDataRef* IslandLeagueData();
    void SetIslandLeagueData(const Communication::IslandLeagueDataRef& record);
    void Save();
    int GetCurrentLevelTimes(int difficulty, bool isDouble);
    int GetLevelShowUI();
    int GetLevelByTrack();
    bool CheckCanOpenActivity();
    bool CheckIsNeedUpdate();
    std::pair<bool, int> GetCanOpenActivity();
    // Recomputes the state and opens the level start panel (the events' Play buttons call it).
    void CheckOpenWhichPanel();

    // Requests
    void IslandLeagueBeginRequest(std::function<void(bool)> done);
    void IslandLeagueGetDataRequest(std::function<void()> done);
    void FullLevelEndRequest(std::function<void(int)> done);
    bool IsClaiming() const
    {
        return m_Claiming;
    }

    // Ranking and rewards
    int GetRank();
    int GetCupNum();
    int CupNum()
    {
        return GetCupNum();
    }
    int RankListCount() const
    {
        return static_cast<int>(AllRankInfo.size());
    }
    const Communication::RankUserDataRef* GetRankInfo(int index) const;
    std::optional<std::vector<LeagueReward>> GetRewardInfo(int rank) const;

    // Countdown
    void SetStartTimeData();
    int64_t ActivityCountDown();
    void SynchronizeTime();
    void SynchronizeTimeFail();
    int64_t GetCurrentTime();
    int64_t FullLevelServerTime();
    void SetFullLevelServerTime(int64_t v);
    int64_t FullLevelLocalTime();
    void SetFullLevelLocalTime(int64_t v);
    bool IsFinish();
    bool AlreadyPlayStartAnim();
    // The intro's pop-up check: a round can be joined and the intro has not played on this device.
    bool CheckFullLevelStart();
    void MarkIntroSeen();
    void ClearLastInfo()
    {
        LastCollectNum = 0;
        IsDouble = false;
    }
    // The countdown text: "General.Event.Finish" or the seconds left (the screens format them).
    std::optional<int64_t> ShowSeconds();

    // Event handlers and the on-device server's part.
    void OnLogin(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnGameOver(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoginGetRankInfo(std::optional<Communication::IslandLeagueDataRef>& eventRecord);
    void EndLevel(int state);
    // A won level answered on the device: the cups go to the player's row, Level + 1, stored.
    void OnLocalServerWin(int32_t addNum);
    // The league level id the on-device server accepts, while a league level is played.
    std::optional<int32_t> LeagueLevelForServer();

    void InitConfig();
    void GetCupDifferentTimes();

    void Track(const std::string& action, int open, int ranking, int cup, int close);

    // Fields (see the data model)
    LevelType OpenStartLevelState = LevelType::None;
    int Id = -1;
    int Rank = 0;
    int LastCollectNum = 0;
    bool IsDouble = false;
    int64_t StartTime = 0;
    int64_t EndTime = 0; // ms
    int64_t CountDown = 0;
    int64_t LocalLastRequestTime = 0;
    int64_t CacheTime = -1;
    std::vector<Communication::RankUserDataRef> AllRankInfo;
    std::map<int, LeagueRound> IslandLeaguesConfig;
    std::map<int, std::vector<LeagueReward>> RankRewardsMap;
    std::map<int, int> CupDifferentTimes;

private:
    friend class Singleton<FullLevelModel>;
    FullLevelModel() = default;

    int64_t DeviceNow() const;
    int64_t ServerNow() const;
    bool Reachable() const;
    bool IntroSeen() const;
    void Grant(int itemId, int count);
    void StoreRecord();
    void RebuildRankInfo();

    LevelType _CurrentState = LevelType::None;
    int64_t _activityCountDown = -1;
    int64_t _serverTime = -1;
    int64_t _localOpenTime = -1;
    int32_t _topLevel = 1;
    bool m_Loaded = false; // the record was looked up in the store
    std::optional<Communication::IslandLeagueDataRef> _islandLeagueData;
    bool m_Claiming = false;
    int m_Generation = 0; // an answer after a logout belongs to nobody
};
} // namespace Orvik::FullLevel
