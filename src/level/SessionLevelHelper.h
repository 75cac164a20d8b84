#pragma once
// The level session's bridge filled with the level helpers: what the running board asks of
// the level flow (results, panels, props, goals of the live events, tutorials, analytics)
// goes to the current helper behind LevelHelperBridge. The session's own bookkeeping
// (outcome, moves, the replay record) stays in the base, so a headless run reads the same.
// Made by the level procedure for each session; main thread only.

#include "level/BoardPanelEventBridge.h"
#include "level/LevelHelperBridge.h"
#include "level/LevelSeams.h"
#include "match/session/LevelHelperBridge.h"

namespace Orvik::Level
{

class SessionLevelHelper final : public Match::LevelHelperBridge
{
public:
    // clock: for the bonus times; may be null (times read 0).
    SessionLevelHelper(Match::ReplayExecutor& replay, const ILevelClock* clock);

    void OpenGameUI(Match::BoardContext& context) override;
    void SetEndBonusTime() override;
    void SetStartBonusTime() override;
    void BonusIsContinue(bool flag) override;
    void SetBonusCoinAndTask(int coinNum, int taskNum) override;
    void QuitAndSuccessGame(int gameState, int coin, const std::function<void()>& successAction) override;
    void OpenPassLevelPanel() override;
    void OpenTryAgainPanel() override;
    void OpenNoStepPanel(int count) override;
    void OpenNoMatchLevelPanel() override;
    void OpenBalanceFail() override;
    Constant::LevelTargetType GetActivityTargetType() const override;
    Constant::LevelTargetType GetRankTargetType() const override;
    Constant::LevelTargetType GetLimitActivityTargetType() const override;
    bool IsGuideState() const override;
    bool IsTileCanClick(const Match::Int2& cell) const override;
    void Move(int index1, int index2) override;
    void AddFailedCount() override;
    bool CheckCanEnterFirstProps() override;
    void ReBackItem(const std::vector<Constant::ExploderType>& types) override;
    void UsePropItem(const std::vector<int>& props, uint64_t requestId) override;
    void SetIsUseProp(bool flag) override;
    void SetIsUseBuffProps(bool flag) override;
    void AddRefreshCount() override;
    void GetItemTrack(int id, int scene, int source, int count, int limit) override;
    void ItemUseTrack(int id, int useType, int limit) override;
    void UseItemTrack(int type, int index) override;
    int GetFirstBuffNum() const override;
    int GetPassLevelStar() const override;
    bool ScreenAnswersBonus() const override;
    bool KitchenAnswersFinish() const override;
    // The pieces of the live events go to the current helper's counts, which the level's
    // end reports to the level-target event, the weekly leaderboard and the one-hour match.
    void AddActivityChess(Constant::LevelTargetType key, int num) override;
    void AddRankChess(Constant::LevelTargetType key, int num) override;
    void AddLimitActivityChess(Constant::LevelTargetType key, int num) override;
    int TryAgainCountNoAD() const override;
    // The goods rows (type and items) the continue gifts are chosen from.
    std::vector<Match::GoodsGiftRow> GetGoodsRows() const override;
    Match::Vector3 GetTargetUIPos(Constant::LevelTargetType type) const override;
    void StopAllSounds() override;
    void PlaySound(int soundId) override;

private:
    LevelHelperBase* Helper() const { return Level::LevelHelperBridge::Instance().Current(); }
    int64_t Now() const { return m_Clock ? m_Clock->NowMs() : 0; }
    const ILevelClock* m_Clock;
    // The session hears the screen framework's panel opens and closes while it plays.
    BoardPanelEventBridge m_PanelEvents;
};

// The task coins of a won level: the integer Value of the last Basic row "pass_level_star";
// 0 without one, or (logged) when it is no count.
int PassLevelStar();

} // namespace Orvik::Level
