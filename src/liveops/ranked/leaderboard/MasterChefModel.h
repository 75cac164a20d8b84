#pragma once
// The weekly leaderboard: the player against 49 bots on the plane pieces of won levels in
// the current cycle. The board lives in the on-device server's leaderboard store; the bots
// grow hour by hour of the cycle (MasterChefBots); the reward of the player's rank is paid
// after "leaderboardReward" succeeds. Main thread only; times in Unix ms unless said.
//
// Settled here: own rows are matched by Ranked::OwnPlayerId (Uid); the rank published after a
// won level comes from the board just updated in memory; a record claimed in an earlier
// cycle starts afresh instead of being overwritten level by level; the end-of-cycle timer is
// one handle, stopped before it is started again; the result and rank are shown from one
// top-level threshold (TopLevel above TopLevelThreshold).

#include "liveops/frame/ActivityBase.h"
#include "liveops/ranked/leaderboard/MasterChefBots.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Orvik
{
struct MasterChefReward
{
    int itemId = 0;
    int num = 0;
    int second = 0;
};

class MasterChefModel final : public ActivityBase
{
public:
    static constexpr int CollectTargetType = 6; // ExploderPlane
    static constexpr int NoRank = 50;
    // The rank, the main panel, the red point and the result pop-up need TopLevel above this.
    static constexpr int TopLevelThreshold = 28;
    static bool PastThreshold(int topLevel) { return topLevel > TopLevelThreshold; }

    struct Tables
    {
        std::vector<MasterChef::BotRow> bots;                 // table order; unreadable rows dropped with a log
        std::vector<std::string> names;                       // EnglishNames
        std::map<int, std::vector<MasterChefReward>> rewards; // Ranking -> Rewards
    };

    // What the model reaches outside itself; an empty slot answers "nothing open / nothing
    // stored / not sent". InstallMasterChefServices fills them with the game's services.
#define MASTER_CHEF_MODEL_SEAMS(X)                                                                                     \
    X(openId, int())                                                                                                   \
    X(clientCycle, int(int id))                                                                                        \
    X(elapsedHours, float(int id))                                                                                     \
    X(periodHours, int(int id))                                                                                        \
    X(endTimeMs, int64_t(int id))                                                                                      \
    X(nowMs, int64_t())                                                                                                \
    X(serverCycle, int(int id)) /* 1 when the on-device server has no record */                                        \
    X(serverRecord, std::optional<Communication::LeaderboardActivityDataRef>(int id))                                  \
    X(setServerRecord, void(int id, const Communication::LeaderboardActivityDataRef&))                                 \
    X(storedBoard, std::optional<MasterChef::Board>())                                                                 \
    X(storeBoard, void(const MasterChef::Board&))                                                                      \
    /* Requests: exactly one of the callbacks, on a later frame. */                                                    \
    X(sendUpdate,                                                                                                      \
      void(const Communication::UpdateLeaderboardRequestBean&, std::function<void()>, std::function<void(int)>))       \
    X(sendReward,                                                                                                      \
      void(const Communication::LeaderboardRewardRequestBean&, std::function<void()>, std::function<void(int)>))       \
    X(sendLeaderboard,                                                                                                 \
      void(const Communication::LeaderboardRequestBean&,                                                               \
           std::function<void(const Communication::LeaderboardResponseBean&)>, std::function<void(int)>))              \
    X(grant, void(const Communication::RewardRef&))                                                                    \
    X(tables, Tables())                                                                                                \
    X(nickName, std::string())                                                                                         \
    X(nameStyleFontId, int())                                                                                          \
    X(nameStyleBadgeId, int())                                                                                         \
    X(track, void(const std::string& eventName, const std::string& key, const std::string& value))                     \
    /* A timer that runs action once after seconds; its handle (0: none) for stopTimer. */                             \
    X(startTimer, uint64_t(float seconds, std::function<void()> action))                                               \
    X(stopTimer, void(uint64_t handle))                                                                                \
    X(seed, uint64_t()) /* none: a fixed seed */

    struct Seams
    {
        SEAM_TABLE(MasterChefModel::Seams, MASTER_CHEF_MODEL_SEAMS)
    };
    static Seams& CurrentSeams();

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* initData) override;
    void Clear() override;
    bool IsNeedClientRefresh() override
    {
        return false;
    }
    void ClientRefresh(int rank, int data) override {}
    ActivityEnum GetActivityType() const override
    {
        return ActivityEnum::MasterChef;
    }
    int MainUIEnum() const override;
    int GetId() const override;
    std::optional<int> GetProgress(int rowId) override;

    int GetCollectTargetType() const;
    bool MasterChefHasFinished();
    void SetCurData(int num);
    int GetPlayerRank();
    // The rank on the stored board as it is: no growth, no request (listings and tools).
    int RankOnStoredBoard() const;
    int GetPlayerCollectPlane();
    const MasterChef::Board& GetMasterChefRobots();
    const std::vector<MasterChefReward>* GetLeaderBoardInfoByID(int id) const;
    MasterChef::Board UpdateMasterChefBoard(MasterChef::Board masterChefRobot);
    MasterChef::Board InitMasterChefRobots();
    void ResetMasterChefRobots(int activityID, int Cycle);
    void SetMasterChefTimer();
    // The result was shown and claimed or declined: the season ends on the device.
    void ResetSeasonData();
    int RequestCycle();
    bool IsMainFlagSet(int id) const;
    // The rules panel's pop-up check: an open leaderboard the player has not met yet (its
    // button writes the marker when first shown) and no result waiting. A marker the button
    // wrote in this run still lets the panel pop until it has shown, so the order of the town
    // screen's layout and the pop-up checks does not matter.
    bool CheckMasterChefRule() const;
    // The button's first showing: writes the marker; answers whether the player had not met
    // this leaderboard before.
    bool MarkRuleMet(int id);
    // The rules panel has shown for this leaderboard.
    void RuleShown(int id)
    {
        m_RuleShown.insert(id);
    }
    static std::string RuleKey(int id)
    {
        return "MasterChef_Rule_" + std::to_string(id);
    }
    void SetMainFlag(int id, bool value);

    void UpdateMasterBoardRequest(int ActivityId, int Cycle, const MasterChef::Board& Boards,
                                  std::function<void(bool)> callback);
    // Pays only after the server's success; a second claim while one is on its way is refused.
    void LeaderboardRewardRequest(int ActivityId, int Cycle, std::optional<std::vector<MasterChefReward>> Rewards,
                                  int Collect, std::function<void(bool)> callback);
    void LeaderboardRequest(int ActivityId, int Cycle, std::function<void(bool)> callback);

    // Uid map
    void SetMasterChefData(const MasterChef::Board& leaderboard);
    const Communication::LeaderboardUserRef* GetMasterChefDataByUid(int64_t uid) const;
    void UpdateMasterChefDataByUid(int64_t uid, const Communication::LeaderboardUserRef& row);
    const std::map<int64_t, Communication::LeaderboardUserRef>& GetMasterChefDatas() const
    {
        return masterChefData;
    }

    // Tests and tools: the generator behind every draw.
    MasterChef::BotRandom& Random()
    {
        return m_Random;
    }
    bool HasEndTimer() const
    {
        return MasterChefCoroutine != 0;
    }

    MasterChef::Board masterChefRobots;
    std::map<int, std::vector<MasterChefReward>> masterChefRewards;
    std::map<int64_t, Communication::LeaderboardUserRef> masterChefData;
    uint64_t MasterChefCoroutine = 0;

private:
    const Tables& LoadedTables();
    std::optional<MasterChef::Board> StoredBoard() const;
    void StoreBoard(const MasterChef::Board& board);
    std::optional<Communication::LeaderboardActivityDataRef> ServerRecord(int id) const;
    std::optional<Communication::LeaderboardActivityDataRef> ClientRecord(int id) const;
    void SetClientRecord(int id, const Communication::LeaderboardActivityDataRef& record);
    void RenamePlayer(MasterChef::Board& board) const;
    void PublishRank(int rank);
    void Grant(const Communication::RewardRef& reward);

    std::optional<Tables> m_Tables;
    MasterChef::BotRandom m_Random;
    bool m_Seeded = false;
    bool m_Claiming = false;
    int m_Generation = 0;
    std::set<int> m_RuleMetNow; // markers written in this run
    std::set<int> m_RuleShown;  // rules panels shown in this run
};
} // namespace Orvik
