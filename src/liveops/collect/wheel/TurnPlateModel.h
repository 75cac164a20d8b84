#pragma once
// The lucky wheel: the player's user tag picks a spin row (stages of won levels that earn
// spins, a daily number, video spins) and a group of eight slots with three tiers each. The
// day's counters and slot levels belong to one whole local date (20261228), so a record of
// the same day a year earlier, or of yesterday, starts a fresh day. The draw takes the fixed
// first results, then a pending paid offer, then the slot weights; a random slot's two
// companions come from distinct slots, and too few candidates never loop. A spin changes
// levels, counts and rewards only when its answer arrives, and pays exactly once.

#include "config/datatable/SingleArrayItemRef.h"
#include "liveops/frame/ActivityBase.h"

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
enum class TurnPlateState
{
    None = 0,
    HasTime = 1,
    Av = 2,
    Finished = 3,
};

struct WheelSpinRow
{
    int32_t Id = 0;
    std::string Tag;
    int32_t SpinCount = 0;
    std::string LevelNums;
    int32_t VideoSpin = 0;
    int32_t LevelLimit = 0;
    int32_t VideoSpinCount = 0;
};

struct WheelRewardRow
{
    int32_t Id = 0;
    std::string Tag;
    int32_t Index = 0;
    int32_t Type = 0; // 0 ordinary, 1 random, 2 paid offer
    std::string Tier[3];
    int32_t IsDouble[3] = {0, 0, 0};
    int32_t Weight[3] = {0, 0, 0};
    std::vector<SingleArrayItemInfoRef> AbandonReward;
};

class TurnPlateModel final : public ActivityBase
{
public:
    static constexpr int SlotCount = 8;
    static constexpr const char* FirstKey = "TurnPlateFirst_";           // device-wide
    static constexpr const char* PayRewardKey = "TurnPlateGetPayReward"; // per player
    static constexpr const char* VideoKey = "TurnPlateByVideo";          // per player, + date
    // The whole date of the record last taken or written (per player): the record itself
    // carries only the day of the year, so a year-old one would pass for today's.
    static constexpr const char* RecordDateKey = "TurnPlateRecordDate";

    struct Config
    {
        std::vector<WheelSpinRow> spins;
        std::vector<WheelRewardRow> rewards;
        std::vector<int32_t> fixedResults; // "wheel_fixed_reward"
    };
    // Tests hand the rows in; otherwise the tables are read at each set-up.
    void SetConfig(Config config) { _config = std::move(config); }
    void SetSeed(uint32_t seed) { _random.seed(seed); }

    // ActivityBase
    void Initial(const std::vector<Communication::ActivityInfoRef>* data) override;
    void Clear() override;
    bool IsNeedClientRefresh() override { return false; }
    void ClientRefresh(int, int) override {}
    ActivityEnum GetActivityType() const override { return ActivityEnum::TurnPlate; }
    int GetActivityId() const override { return ActivityId(); }
    int MainUIEnum() const override;
    std::optional<int> GetProgress(int rowId) override;

    // Set-up once the remote values are final.
    void SetUserType();
    bool IsSetUp() const { return _setUp; }

    // Day.
    int32_t GetTodayByTimestamp() const; // the local date, 20261228
    // The wheel's day as its record and the server know it: the day of the year of Today.
    int32_t WireDay() const;
    bool CheckActivityIsOver() const;
    int32_t NowToEndSecond() const;
    void CheckCanBeOpenNext();
    void ResetLastDayInfo();

    // Level flow and pop-up.
    bool GetTurnPlateOpen() const;
    bool CheckCanAddTimes(int level) const;
    void RefreshPassLevel(int incrSpinNum);
    bool CanAutoPopPanel() const;

    // Stages.
    int GetCurrentLevelTimeNotLastStage(int count) const;
    void UpdatePassLevelStage(bool shown);
    int GetCurrentStagePassLevelCount(int index) const;
    int GetCurrentStageState(int index) const;
    void RefreshLastSliderValue();
    int GetNeedPassLevelToNextStage() const;
    int ProgressCount(int count) const;
    float GetSliderEndValueByTown(int count);
    float GetSliderEndValueByUI(int count) const;
    size_t StageCount() const { return TurnPlatePassLevelStageMap.size(); }

    // Slots.
    std::vector<const WheelRewardRow*> GetUserReward() const;
    int GetRewardCurrentLevel(int index) const;
    std::vector<std::string> GetRewardInfo(int index, int rewardLevel) const;
    Communication::RewardRef GetReward(int index, int level) const;
    int GetItemType(int index) const;
    std::vector<SingleArrayItemInfoRef> GetAbandonReward(int index) const;
    bool GetRewardIsHaveDouble(int index) const;
    bool GetRewardIsHaveDouble(int index, int level) const;

    // Draw.
    using WeightMap = std::vector<std::pair<int, int>>; // (position, weight) in position order
    WeightMap GetWeightMap() const;
    WeightMap GetWeightMapNoContainPay() const;
    int CalculateProbability(const WeightMap* map = nullptr);
    // The companions of a random slot, two distinct slots; none when the group has fewer
    // than two ordinary slots to offer.
    std::optional<std::pair<int, int>> GetTwoRandomReward();
    // The weighted pick alone: r from 1 to the total weight; position 0 for an empty map.
    static int WeightedPick(const WeightMap& map, int r);

    // Requests. done(true) once the answer was applied; done(false) when it failed.
    using Done = std::function<void(bool ok)>;
    void GetRewardSendToServer(int index, int getType, std::optional<std::vector<Communication::RewardRef>> rewards,
                               const std::vector<int>& indexList, Done done = {});
    void GetRewardSendToServer(int index, const std::vector<int>& indexList, int getType, Done done = {});
    // Doubling of a shown reward by video: the reward of slot index at the level it was shown.
    void GetADRewardSendToServer(int index, int level, Done done = {});
    void GetRewardSendToServer(int num, Done done = {});

    // The pending paid offer and the video spins of today.
    std::optional<int> PendingOffer() const;
    void SetPendingOffer(int index);
    void ClearPendingOffer();
    void AddVideoSpin();
    // The day's video spins are given up (the player is below their level limit once the
    // normal spins are used): stored, so the wheel stays closed for the rest of the day.
    void ForfeitVideoSpins();
    // A purchase result belongs to the offer only when it names the offer's shop id.
    static bool IsOfferResult(int offerShopId, int resultShopId)
    {
        return offerShopId != 0 && offerShopId == resultShopId;
    }

    TurnPlateState GetCurrentState();
    int CurrentTimes() const { return SpinTotal - UseTimes; }
    int MaxNormalCanUseTimes() const;
    int MaxAvCanUseTimes() const;
    int CanGetTimesByVideo() const;
    int AvLevelLimit() const;
    int userTypeId() const;
    int ActivityId() const;

    std::string userType;
    TurnPlateState CurrentState = TurnPlateState::None;
    std::map<int, int> TurnPlateLevelMap;
    std::vector<std::pair<int, int>> TurnPlatePassLevelStageMap; // (need, shown flag)
    std::vector<int> UserFirstThreeReward;
    int32_t Today = 0;
    int64_t MinActivityTime = 0; // Unix ms of the local midnight starting the wheel day
    int64_t MaxActivityTime = 0;
    int UseTimes = 0;
    int PassLevelTimes = 0;
    int SpinTotal = 0;
    int AvTimes = 0;
    int CurrentStage = 0;
    int LastSliderValueByUI = 0;
    int LastSliderValueByTown = 0;

private:
    const WheelSpinRow* SpinRow() const;
    const WheelRewardRow* Slot(int index) const;
    Communication::WheelRef InitWheelData();
    void StoreRecord();
    void SetMinTimeAndMaxTime();
    void ResetTimes();
    void InitLevelStageMap();
    void InitPlateLevel();
    void LoadConfig();
    void Send(Communication::WheelSpinRequestBean request, std::function<void()> applied, Done done);
    void GrantRewards(const Communication::WheelSpinRequestBean& request);
    int Uniform(int lo, int hi);
    void OnConstInitFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);

    std::optional<Config> _config;
    Config _loaded;
    std::mt19937 _random{20161u}; // seeded from the run at each spin
    bool _setUp = false;
    int _generation = 0;
};
} // namespace Orvik
