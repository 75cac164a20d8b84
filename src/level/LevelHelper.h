#pragma once
// The helper of normal levels: the start panel, the begin-level request and what its answer
// spends, the end-level request and what its answer gives, the end-of-level panels, the
// in-level prop uses, purchases and give-backs, and the level's analytics. In the developer
// and replay modes no request goes out. Sources: LevelHelper.cpp (begin, end, panels),
// LevelHelperProps.cpp (props), LevelHelperTrack.cpp (analytics).

#include "level/LevelHelperBase.h"

#include <memory>
#include <optional>

namespace Orvik::Level
{

inline constexpr Platform::LogColor Cyan{0, 255, 255, 255};
inline constexpr Platform::LogColor Red{255, 0, 0, 255};

// Who asked for a level start: the analytics tell the panels apart.
enum class StartSender : int32_t
{
    Other = 0,
    StartPanel = 1,
    TryAgainPanel = 2,
};

class LevelHelper : public LevelHelperBase
{
public:
    explicit LevelHelper(const LevelServices& services);
    ~LevelHelper() override;

    LevelHelperType GetHelperType() const override { return LevelHelperType::Level; }
    int GetSceneId() const override { return 4; }
    void Init() override;
    void InitEvent() override;
    void InitTrackVar() override;
    int GetFirstBuffNum() override;
    void OpenStartLevelPanel() override;
    void EnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e) override;
    void UseFirstPropForMatch() override;
    void SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction) override;
    void StartFailedCallBack() override;
    void OpenBuyCoinPanel() override;
    void OpenBalanceFail() override;
    void OpenBuyPropPanel(int id) override;
    void OpenQuitLevelPanel() override;
    void OpenTryAgainPanel() override;
    void OpenAddStepPanel(int count) override;
    void OpenNoStepPanel(int count) override;
    void OpenPassLevelPanel() override;
    void OpenNoMatchLevelPanel() override;
    void QuitAndSuccessGameToService(int gameState, int coin, std::function<void()> successAction) override;
    void BuyPropItemForMatch(int itemId, int goodId, int num, std::function<void()> successAction,
                             std::function<void(bool)> failedAction) override;
    void BuyPropItemToService(int itemId, int goodId, int num, std::function<void()> successAction,
                              std::function<void(bool)> failedAction) override;
    void UsePropItemToService(const std::vector<int>& items, std::function<void()> successAction,
                              std::function<void()> failedAction = {}) override;
    void ReBackItem(const std::vector<ExploderType>& kinds) override;
    void SendNotUseItemToService(const std::vector<int>& items, std::function<void()> successAction) override;
    void ReBackItemToLocalService(const std::vector<int>& ids) override;
    void ReBackItemToItemModel(const std::vector<int>& ids) override;
    void CostCoinTrack(int itemId, int num, int cost) override;
    void UseProps(const std::vector<int>& props) override;
    bool GetItemLockStateByIndex(int index) override;
    void Reset() override;
    void AddRefresh() override { ++refreshCount; }
    void AddFailed() override { ++failedCount; }
    void Move(int index1, int index2) override;
    void AddStep(int num) override;
    void SetStartBonusTime(int64_t timeMs) override { startBonusTime = timeMs; }
    void SetEndBonusTime(int64_t timeMs) override { endBonusTime = timeMs; }
    void BonusIsContinue(bool flag) override { isContinue = flag; }
    void SetIsUseProp(bool flag) override { isUseProp = flag; }
    void UseItemTrack(int kind, int index) override;
    void GetItemTrack(int id, int scene, int source, int count, int limit) override;
    void ItemUseTrack(int id, int useType, int limit) override;
    void SetIsUseBuffProps(bool flag) override { isUseBuffProps = flag; }
    LevelTargetType GetActivityTargetType() override;
    LevelTargetType GetRankTargetType() override;
    LevelTargetType GetLimitActivityTargetType() override;

    LevelTargetType GetActivityCurTargetType() const;
    LevelTargetType GetRankCurTargetType() const;

    // ---- analytics
    void StartLevelTrack(const void* sender, int useStraight, int useBomb, int useFive, int useDoubleButterFly);
    void StartLevelTrack(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void EndLevelTrack(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void EndLevelTrack(int result);
    void ClearTrack();

    // The senders the analytics recognise (the start and try-again panels).
    void SetKnownSenders(const void* startPanel, const void* tryAgainPanel)
    {
        m_StartPanel = startPanel;
        m_TryAgainPanel = tryAgainPanel;
    }

    // ---- proxies the bridge gets at Init
    void BuildBoardBG(Platform::SceneObject* parent);
    bool IsGuideState() const;
    bool IsTileCanClick(const Match::Int2& cell) const;
    void OpenGameUI(Match::BoardContext& context);
    Match::Vector3 GetTargetUIPos(LevelTargetType type) const;

    // Analytics state, readable by tests.
    int64_t gameStartTime = 0;
    int refreshCount = 0;
    int failedCount = 0;
    int levelMoveCount = 0;
    int64_t endTime = 0;
    static inline int64_t firstTime = 0; // shared by all helpers
    std::string crosswiseItem;
    std::string lengthwiseItem;
    std::string refreshItem;
    std::string hammerItem;
    std::string addStep;
    int64_t startBonusTime = 0;
    int64_t endBonusTime = 0;
    bool isContinue = false;
    bool isUseProp = false;
    int noMatchOpenCount = 0;
    int clickRestart = 0;
    bool isUseBuffProps = false;

protected:
    bool IsGame() const;
    int RequestLevelId() const; // the top level, or the island league's while one of its levels runs
    int64_t Now() const;
    AnalyticsValues LevelIdentity() const;
    void AddBuffProperties(AnalyticsValues& values) const;

private:
    void OnBeginSuccess(const Communication::BeginLevelRequestBean& request, bool usedPlane);
    void OnBeginFailed(int levelId, int code);
    void OnEndSuccess(const Communication::EndLevelRequestBean& request, const std::function<void()>& successAction);
    void OnEndFailed();
    void FireQueued(Platform::EventArgsPtr e);
    void FireNow(Platform::EventArgsPtr e);

    // The sender of the begin request in flight (compared only).
    const void* m_Sender = nullptr;
    const void* m_StartPanel = nullptr;
    const void* m_TryAgainPanel = nullptr;
    bool m_IsChangeScene = false;
    // One begin and one end request at a time: a second press would spend or give back twice.
    bool m_BeginPending = false;
    bool m_EndPending = false;
    // Between a level's begin and its end the device's saves wait for the end's commit.
    bool m_SaveSpanOpen = false;
    void OpenSaveSpan();
    void CloseSaveSpan(bool whenQuiet = false);
    std::function<void()> m_BeginSuccess;
    int m_UseStraight = 0;
    int m_UseBomb = 0;
    int m_UseFive = 0;
    // Answers that arrive after the helper is gone are dropped.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

} // namespace Orvik::Level
