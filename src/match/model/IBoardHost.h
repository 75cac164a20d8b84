#pragma once
// What the board needs of the layers above it (level helpers, tutorials, the replay
// record, the match utility's view hooks, the clock and the unseeded random). The level
// session implements every answer and passes it in; NullBoardHost answers like a plain
// level with no helper, no tutorial and no replay (tests, tools).

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Orvik
{
struct LevelDetailDefinition;
}

namespace Orvik::Match
{

enum class LevelHelperType : int32_t
{
    None = 0,
    Level = 1,
    Cooking = 2,
};

// The fields of one goods row that the continue gifts read.
struct GoodsGiftRow
{
    int32_t Type = 0;
    std::vector<std::pair<int32_t, int32_t>> Item; // (itemId, num)
};

// Hooks the crab and light-box views call through the match utility.
#define BOARD_IDLE_HOOKS(X)                                                                                            \
    X(blockIdleCount, int())                                                                                           \
    X(plusCount, void())                                                                                               \
    X(minusCount, void())                                                                                              \
    X(butterflyIdle, void())

struct BoardIdleHooks
{
    SEAM_TABLE(BoardIdleHooks, BOARD_IDLE_HOOKS)
};

class IBoardHost
{
public:
    virtual ~IBoardHost() = default;

    // Level helpers
    virtual LevelHelperType GetLevelHelpType() const = 0;
    // Event pieces collected on the board, by the goal kind of the level-target event, the
    // weekly leaderboard and the one-hour match; the level's end reports them.
    virtual void AddActivityChess(Constant::LevelTargetType key, int num) = 0;
    virtual void AddRankChess(Constant::LevelTargetType key, int num) = 0;
    virtual void AddLimitActivityChess(Constant::LevelTargetType key, int num) = 0;
    virtual int TryAgainCountNoAD() const = 0;
    virtual int GetPropsDicCount() const = 0;
    virtual int GetFirstBuffNum() const = 0;
    virtual std::vector<GoodsGiftRow> GetGoodsRows() const = 0;
    virtual void AddStepNumPropItem(int num, int propId) = 0;
    // The gift list of min(num, 5); empty when none.
    virtual std::vector<int> GetAddStepGiftByNum(int num) const = 0;
    virtual Vector3 GetTargetUIPos(Constant::LevelTargetType type) const = 0;
    // The level's analytics of swaps: a move made (two cells), a swap refused.
    virtual void Move(int index1, int index2) = 0;
    virtual void AddFailedCount() = 0;

    // Tutorials
    virtual bool IsGuide() const = 0;

    // Replay record
    virtual bool IsReplayMode() const = 0;
    virtual void InitRecord(const LevelDetailDefinition& level, int seed) = 0;
    virtual void ClearReplayDiagnostics() = 0;

    // Match utility hooks (replace those of an earlier board)
    virtual void SetIdleHooks(BoardIdleHooks hooks) = 0;

    // A board seed (1 or more) for a level whose file fixes none: drawn from the run's chance
    // for this level and attempt, never from the machine's speed.
    virtual int32_t FreshLevelSeed() = 0;
    // The engine's unseeded generator (visual variety only; never game logic).
    virtual int UnseededRange(int minInclusive, int maxExclusive) = 0;
};

// The quiet answers of a plain level with no helper, no tutorial and no replay (tests,
// tools). No production host derives from it.
class NullBoardHost : public IBoardHost
{
public:
    LevelHelperType GetLevelHelpType() const override { return LevelHelperType::Level; }
    void AddActivityChess(Constant::LevelTargetType, int) override {}
    void AddRankChess(Constant::LevelTargetType, int) override {}
    void AddLimitActivityChess(Constant::LevelTargetType, int) override {}
    int TryAgainCountNoAD() const override { return 0; }
    int GetPropsDicCount() const override { return 0; }
    int GetFirstBuffNum() const override { return 0; }
    std::vector<GoodsGiftRow> GetGoodsRows() const override { return {}; }
    void AddStepNumPropItem(int, int) override {}
    std::vector<int> GetAddStepGiftByNum(int) const override { return {}; }
    Vector3 GetTargetUIPos(Constant::LevelTargetType) const override { return {}; }
    void Move(int, int) override {}
    void AddFailedCount() override {}
    bool IsGuide() const override { return false; }
    bool IsReplayMode() const override { return false; }
    void InitRecord(const LevelDetailDefinition&, int) override {}
    void ClearReplayDiagnostics() override {}
    void SetIdleHooks(BoardIdleHooks) override {}
    int32_t FreshLevelSeed() override { return 1; }
    int UnseededRange(int minInclusive, int) override { return minInclusive; }
};

} // namespace Orvik::Match
