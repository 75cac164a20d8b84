#pragma once
// What the running level asks of the level flow above it (screens, server requests,
// boosters, analytics, tutorials, sounds). The level flow derives from this bridge and
// overrides what it serves; the bridge itself answers like a developer level played
// without a server and without screens: results are kept here (Outcome) instead of
// opening panels, and no booster, tutorial or win streak is present. The bridge is also
// the board's host (IBoardHost), so the board's questions reach the same place.

#include "config/Constant.h"
#include "match/model/IBoardHost.h"
#include "match/model/Int2.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;
class ReplayExecutor;

enum class MatchSceneType : int32_t
{
    None = 0,
    TestMatch = 1,
    SelectLevel = 2,
    Replay = 3,
    Game = 4,
};

// How a level ended, as far as the session saw it.
enum class LevelOutcome : int32_t
{
    None = 0,    // still running
    Won = 1,     // the pass was reported
    Failed = 2,  // out of moves (the out-of-moves panel was asked for) or the loss was sent
    NoMatch = 3, // no move left after a failed shuffle
};

class LevelHelperBridge : public IBoardHost
{
public:
    explicit LevelHelperBridge(ReplayExecutor& replay) : m_Replay(replay) {}
    ~LevelHelperBridge() override = default;

    MatchSceneType MatchGameType = MatchSceneType::TestMatch;
    // The kind of level flow behind the bridge (the cooking mini-game's, or the normal one).
    LevelHelperType HelperType = LevelHelperType::Level;
    bool IsEnterFirstProps = false;
    std::map<int, int> PropsDic; // booster prop id -> count
    int WinStreak = 0;           // win-streak count (capped at 3 when read)
    int LevelNumber = 0;         // the level being played, which keys its fresh boards

    // ---- screens and results
    virtual void OpenGameUI(BoardContext& context) {}
    virtual void SetEndBonusTime() {}
    virtual void SetStartBonusTime() {}
    virtual void BonusIsContinue(bool flag) {}
    virtual void SetBonusCoinAndTask(int coinNum, int taskNum)
    {
        m_Coins = coinNum;
        m_TaskCoins = taskNum;
    }
    // state 0 won, 1 failed. Without a server the request "succeeds" at once.
    virtual void QuitAndSuccessGame(int gameState, int coin, const std::function<void()>& successAction);
    virtual void OpenPassLevelPanel() {}
    virtual void OpenTryAgainPanel() {}
    virtual void OpenNoStepPanel(int count)
    {
        if (!AnswerNoStepPanel || !AnswerNoStepPanel(count)) SetOutcome(LevelOutcome::Failed);
    }
    // A headless stand-in for the player at the out-of-moves panel: true when it bought
    // moves (it publishes the panel's operation itself).
    std::function<bool(int count)> AnswerNoStepPanel;
    virtual void OpenNoMatchLevelPanel() { SetOutcome(LevelOutcome::NoMatch); }
    virtual void OpenBalanceFail() {}
    virtual void StopAllSounds() {}
    virtual void PlaySound(int soundId) {}

    // ---- level goals of the live events (None: no event)
    virtual Constant::LevelTargetType GetActivityTargetType() const { return Constant::LevelTargetType::None; }
    virtual Constant::LevelTargetType GetRankTargetType() const { return Constant::LevelTargetType::None; }
    virtual Constant::LevelTargetType GetLimitActivityTargetType() const { return Constant::LevelTargetType::None; }

    // ---- moves, boosters and props
    virtual bool IsGuideState() const { return false; }
    virtual bool IsTileCanClick(const Int2& cell) const { return true; }
    void Move(int index1, int index2) override { ++MoveCount; }
    void AddFailedCount() override { ++FailedSwapCount; }
    int FailedSwapCount = 0; // swaps refused in this level
    int MoveCount = 0;       // moves made in this level
    virtual bool CheckCanEnterFirstProps();
    std::vector<Constant::ExploderType> GetPropExploderType() const;
    static std::optional<Constant::ExploderType> ChangeExploderIdToType(int propId);
    static std::optional<int> ChangeExploderTypeToId(Constant::ExploderType type);
    virtual void ReBackItem(const std::vector<Constant::ExploderType>& types) {}
    // Real levels: ask the server; the answer comes back as UseItemEventArgs with the
    // request id. The bridge has no server and answers nothing here.
    virtual void UsePropItem(const std::vector<int>& props, uint64_t requestId) {}
    virtual void SetIsUseProp(bool flag) {}
    virtual void SetIsUseBuffProps(bool flag) {}
    virtual void Clear()
    {
        PropsDic.clear();
        m_RemainingGoals.clear();
    }
    virtual void AddRefreshCount() { ++m_RefreshCount; }
    virtual void GetItemTrack(int id, int scene, int source, int count, int limit) {}
    virtual void ItemUseTrack(int id, int useType, int limit) {}
    virtual void UseItemTrack(BoardContext& context, const std::vector<int>& list) {}
    // An in-level prop was used on `index` (1 hammer, 2 darts, 3 fist, 4 shuffle): appends
    // the cell and the move count, two digits each, and a comma to that prop's text.
    virtual void UseItemTrack(int type, int index);
    std::map<int, std::string> PropUseTrack;
    // The item ids of the win-streak reward row `id` (empty without one).
    virtual std::vector<int> GetBuffAwardItems(int id) const
    {
        auto it = BuffAward.find(id);
        return it == BuffAward.end() ? std::vector<int>{} : it->second;
    }
    // The win-streak reward rows (id -> item ids) when no table is behind the bridge.
    std::map<int, std::vector<int>> BuffAward;
    // The task coins of a won level (the "pass_level_star" basic row); 0 without one.
    virtual int GetPassLevelStar() const { return 0; }
    // The in-level screen is up and answers the bonus show itself (the session's stand-in
    // then stays quiet, so the bonus runs once).
    virtual bool ScreenAnswersBonus() const { return false; }
    // The mini-game's kitchen plays and reports the end of its last cake itself (the session's
    // stand-in then waits for it, so the won panel opens after the kitchen).
    virtual bool KitchenAnswersFinish() const { return false; }

    // ---- replay
    virtual void ReadFromReplayRecord();
    virtual void ReplayRecordPreProp();
    virtual void ReplayRecordAddStepPropsDic(int tryAgainCount, const std::vector<int>& gifts);

    // ---- board background: built under "GameBg" by the builder the level helpers
    // registered; none registered: nothing is drawn.
    using BoardBgBuilder = std::function<void(Platform::SceneObject* bgRoot)>;
    static void SetBoardBgBuilder(BoardBgBuilder builder);
    static void BuildBoardBG(Platform::SceneObject* bgRoot);

    // ---- IBoardHost
    LevelHelperType GetLevelHelpType() const override { return HelperType; }
    int GetPropsDicCount() const override;
    int GetFirstBuffNum() const override;
    bool IsGuide() const override { return IsGuideState(); }
    bool IsReplayMode() const override;
    void InitRecord(const LevelDetailDefinition& level, int seed) override;
    // A level without a seed of its own draws one from this: the frame the board is built on,
    // so a level played again (Try Again) is another board.
    int32_t FreshLevelSeed() override;
    void AddStepNumPropItem(int num, int propId) override { m_AddStepGifts[num].push_back(propId); }
    std::vector<int> GetAddStepGiftByNum(int num) const override
    {
        auto it = m_AddStepGifts.find(num);
        return it == m_AddStepGifts.end() ? std::vector<int>{} : it->second;
    }
    int UnseededRange(int minInclusive, int maxExclusive) override;
    // Without a level flow the pieces of the live events are only counted here.
    void AddActivityChess(Constant::LevelTargetType key, int num) override { m_Collected[0][key] += num; }
    void AddRankChess(Constant::LevelTargetType key, int num) override { m_Collected[1][key] += num; }
    void AddLimitActivityChess(Constant::LevelTargetType key, int num) override { m_Collected[2][key] += num; }
    // A developer level has no try-again count and no goods table: no continue gifts.
    int TryAgainCountNoAD() const override { return 0; }
    std::vector<GoodsGiftRow> GetGoodsRows() const override { return {}; }
    // No HUD: the goal icons sit at the origin.
    Vector3 GetTargetUIPos(Constant::LevelTargetType type) const override { return {}; }
    void ClearReplayDiagnostics() override;
    void SetIdleHooks(BoardIdleHooks hooks) override;
    // Pieces counted by the bridge itself: 0 level-target event, 1 leaderboard, 2 one-hour match.
    int Collected(int event, Constant::LevelTargetType key) const
    {
        auto it = m_Collected[event].find(key);
        return it == m_Collected[event].end() ? 0 : it->second;
    }

    // ---- what a headless run reads back
    LevelOutcome Outcome() const { return m_Outcome; }
    void SetOutcome(LevelOutcome outcome)
    {
        if (m_Outcome == LevelOutcome::None) m_Outcome = outcome;
    }
    void ResetOutcome() { m_Outcome = LevelOutcome::None; }
    int Coins() const { return m_Coins; }
    int RefreshCount() const { return m_RefreshCount; }
    void SetFreshSeed(int32_t seed) { m_FreshSeed = seed; } // 0: the run's chance
    ReplayExecutor& Replay() const { return m_Replay; }

protected:
    ReplayExecutor& m_Replay;
    std::map<int, std::vector<int>> m_AddStepGifts; // try-again count -> gift prop ids
    std::map<Constant::LevelTargetType, int> m_RemainingGoals;
    std::map<Constant::LevelTargetType, int> m_Collected[3];

private:
    LevelOutcome m_Outcome = LevelOutcome::None;
    int m_Coins = 0;
    int m_TaskCoins = 0;
    int m_RefreshCount = 0;
    int32_t m_FreshSeed = 0;
    uint32_t m_Unseeded = 20161u;
};

} // namespace Orvik::Match
