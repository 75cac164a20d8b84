#pragma once
// The battle pass: its current record, every level and count the pass screens show, the key
// entry of a won level, the two claims and the season reset. Levels follow PassLevelRule, the
// same rule the servers pay by. A claim marks the record only once the server has paid it, so
// a failed claim stays claimable; a season end resets only what the server has paid.

#include "config/PassLevelRule.h"
#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivityBase.h"
#include "localserver/PassSeason.h"
#include "platform/core/SeamAudit.h"
#include "player/NameStyleModel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Orvik
{
enum class TipType
{
    FreeClaimed = 0,
    FreeNoClaim = 1,
    FreeAchieved = 2,
    FreeNoAchieve = 3,
    VipClaimed = 4,
    VipNoClaimAndNoAchieved = 5,
    VipNoClaimAndAchieved = 6,
    BigBoxUnlock = 7,
    SmallBarUnFill = 8,
};

class MatchPassModel final : public ActivityBase
{
public:
    static constexpr int PassActivityId = 6;
    static constexpr int VipShopId = 127;
    static constexpr int32_t GoldNumn = 5000;

    // What the model reaches outside itself; the app root fills every slot (GameSeams).
#define MATCH_PASS_MODEL_SEAMS(X)                                                                                      \
    /* code 0: paid; otherwise the server's code (a transport failure included). */                                    \
    X(sendReward, void(const Communication::BattlePassRewardRequestBean&, std::function<void(int)>))                   \
    X(sendEnd, void(const Communication::BattlePassEndRequestBean&, std::function<void(int)>))                         \
    X(grant, void(const Communication::RewardRef&)) /* none: item and user models */                                   \
    X(afterGrants, void())                          /* none: SendChangeEnergy(-1) */                                   \
    X(levelDifficulty, std::optional<int>())        /* the running level's difficulty */                               \
    X(keysByDifficulty, std::map<int, int>())       /* none: the Basic table */                                        \
    X(publish, void(int eventId))                   /* none: fired at once */                                          \
    /* Analytics events; none: the analytics facade. A throw is logged, never passed on. */                            \
    X(track, void(const std::string& name, const AnalyticsProperties& properties))                                     \
    X(trackPerDay, void(const std::string& key, const std::string& value)) /* "custom_active" */

    struct Seams
    {
        SEAM_TABLE(MatchPassModel::Seams, MATCH_PASS_MODEL_SEAMS)
    };
    static Seams& CurrentSeams();
    // Every slot but levelDifficulty filled with the game's own services (the app root's start).
    static Seams GameSeams();

    MatchPassModel() = default;
    ~MatchPassModel() override;
    MatchPassModel(const MatchPassModel&) = delete;
    MatchPassModel& operator=(const MatchPassModel&) = delete;

    // Per-player settings: the key count last shown, the last cycle whose end was reached
    // (or whose season-end claim ran), and the last cycle whose key window ended.
    static constexpr const char* LastCollectedKey = "MatchPassLastCollected";
    static constexpr const char* CycleFinishedKey = "MatchPassCycleFinished";
    static constexpr const char* CycleShowFinishedKey = "MatchPassCycleShowFinished";
    static void SetSetting(const char* key, int32_t value); // no settings store: nothing

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override
    {
        return false;
    }
    void ClientRefresh(int, int) override {}
    ActivityEnum GetActivityType() const override
    {
        return ActivityEnum::MatchPass;
    }
    int GetActivityId() const override
    {
        return PassActivityId;
    }
    int MainUIEnum() const override;
    void EndLevelAddData(Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                         int gameState) override;
    // The season's keys, for the developer's event listing; none before a login.
    std::optional<int> GetProgress(int rowId) override
    {
        if (!battlePassServerInfo || rowId != GetId()) return std::nullopt;
        return battlePassServerInfo->Num;
    }

    // Level rows: tests and tools may hand them in; otherwise read from "Islandpass" once.
    void SetIslandpassRows(std::vector<LocalServer::IslandpassRow> rows);
    const std::vector<LocalServer::IslandpassRow>& AllRows();
    std::vector<LocalServer::IslandpassRow> GetStaticDataByCycyle(int cycle);
    // The pass's name-style rewards among the VIP rewards (0: none), read with the level rows.
    int32_t NameStyleFrameItemId = 0;
    int32_t NameStyleNameItemId = 0;
    int32_t NameStyleBadgeItemId = 0;
    // The player (nickname and head) dressed in the pass's name style, frame and badge.
    sNameStyleStruct GetMatchPassReward(float nameWidth);

    // Record
    Communication::BattlePassRef* GetServerBattleInfo()
    {
        return battlePassServerInfo ? &*battlePassServerInfo : nullptr;
    }
    void UpdateBattlePassServerInfo(Communication::BattlePassRef r);
    int32_t GetBattlePassCollect() const
    {
        return battlePassServerInfo ? battlePassServerInfo->Num : 0;
    }
    bool GetBattlePassIsVIP() const
    {
        return battlePassServerInfo && battlePassServerInfo->Vip;
    }
    bool CanReceiveReward(int index, bool free) const;
    static std::vector<Communication::RewardRef> RewardConversion(const LocalServer::ItemCells& list);

    // Figures (rc: reward cycle, 0 in use)
    int GetBattleProgress(int rc = 0);
    int GetShownLevel(int rc = 0)
    {
        return PassLevelRule::ShownLevel(GetBattleProgress(rc));
    }
    int64_t GetBattleCurNum(int rc = 0);
    int32_t GetBattleCurTotalNum(int rc = 0);
    int32_t GetBattleLevelNum(int index, int rc = 0);
    float GetBattleFill(int rc = 0)
    {
        return PassLevelRule::Fill(GetBattleCurNum(rc), GetBattleCurTotalNum(rc));
    }
    int GetBattleLastProgress(int rc = 0);
    int32_t GetLastCollect() const; // the setting; the in-memory count without a settings store
    int64_t GetBattleLastNum(int rc = 0);
    int32_t GetBattleLastTotalNum(int rc = 0);
    int64_t GetBattleLastTownSliderNum(int rc = 0);
    void ResetLastNum()
    {
        _lastNum = GetBattlePassCollect();
    }
    // Guarded analytics of the pass ("Track " and the error on a throw).
    void Track(const std::string& name, const AnalyticsProperties& properties);
    void TrackPerDay(const std::string& key);
    int64_t GetLv30Total(int rc = 0);
    int64_t GetLv80Total(int rc = 0);
    int32_t GetBattleGoldNum(int rc = 0);
    int GetUnClaimedNum();
    std::map<int, int> GetBattleCollectByDif();
    LocalServer::ItemCells GetLvAward(int index, bool free, int rc = 0);
    TipType GetTipType(int index, bool free);

    // Season state
    bool isOpenForKeys();
    // The saved record belongs to a cycle before the current one (a season ended offline).
    bool AcrossCycle();
    bool GetMatchPassIsFinished()
    {
        return AcrossCycle() || isFinished;
    }
    bool GetMatchPassShowState() const
    {
        return isShowFinished;
    }
    void ResetCanPopMatchState()
    {
        canPopMatchPassMainUI = false;
    }
    bool CanPopMainUI() const
    {
        return canPopMatchPassMainUI;
    }
    void SaveLastCollect(int num);
    int GetLastNum() const
    {
        return _lastNum;
    }
    int GetAnimationData() const
    {
        return _collectCount;
    }
    void SetAnimationData(int n)
    {
        _collectCount = n;
    }
    // The per-frame season checks: the key window and the cycle end, against the row's times.
    void CheckSeason(int64_t nowMs);
    void ResetMatchPassData();
    void BattlePassLevelUp(int lv);

    // Claims. callback(true) only when the server paid.
    void BattlePassReward(int activityId, int cycle, int rewardCycle, std::optional<std::vector<int32_t>> index,
                          std::optional<std::vector<int32_t>> vipIndex, std::function<void(bool)> callback);
    // The season end: the list is built from the record and the season's own table.
    PassSeason::SeasonEndClaim SeasonEndList(int cycle);
    void BattlePass(int activityId, int cycle, std::function<void(bool)> callback);

    // The VIP pass: only a paid result of shop product 127 makes a VIP.
    void OnShopResult(int shopId, bool success);
    void OnBuyShopItem(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    void Publish(int eventId);
    void Grant(const std::vector<Communication::RewardRef>& rewards);
    std::vector<int32_t> Thresholds(int rc);
    void StartSeasonChecks();
    void ReadNameStyleRewards();
    void StopSeasonChecks();

    std::optional<Communication::BattlePassRef> battlePassServerInfo;
    std::optional<std::vector<LocalServer::IslandpassRow>> islandpassRows;
    std::map<int, std::vector<LocalServer::IslandpassRow>> islandpassDic;
    std::optional<std::map<int, int>> collectDif;
    bool canPopMatchPassMainUI = false;
    bool isFinished = false;
    bool isShowFinished = false;
    int _lastNum = 0;
    int _collectCount = 0;
    int _loginGeneration = 0; // an answer after a logout belongs to nobody
    RoutineHandle m_SeasonTimer = 0;
    // The season's cycle and its two ends as CheckSeason last read them; they hold strictly
    // inside the cycle (from its start to the next one's) for the same row and rows.
    struct SeasonEnds
    {
        int id = 0;
        uint64_t rows = 0;
        int64_t after = 0;
        int64_t before = 0;
        int cycle = 0;
        int64_t end = 0;
        int64_t shownEnd = 0;
    };
    std::optional<SeasonEnds> m_SeasonEnds;
    void CheckSeasonEnds(const SeasonEnds& season, int64_t nowMs);
    // The season check holds a token, not the model: a model torn down with the process's
    // statics (after the timer host) must not call into the host, so the destructor only
    // ends the token and the check stops itself on its next frame.
    std::shared_ptr<char> m_SeasonAlive = std::make_shared<char>(0);
};
} // namespace Orvik
