#pragma once
// What the board needs of the layers above it (level helpers, tutorials, the replay
// record, the match utility's view hooks, the clock and the unseeded random). The level
// session implements it and passes it in; NullBoardHost answers like a plain level
// with no helper, no tutorial and no replay (tests, tools).

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"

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
struct BoardIdleHooks
{
    std::function<int()> blockIdleCount;
    std::function<void()> plusCount;
    std::function<void()> minusCount;
    std::function<void()> butterflyIdle;
};

class IBoardHost
{
public:
    virtual ~IBoardHost() = default;

    // Level helpers
    virtual LevelHelperType GetLevelHelpType() const { return LevelHelperType::Level; }
    virtual void AddActivityChess(Constant::LevelTargetType key, int num) {}
    virtual void AddRankChess(Constant::LevelTargetType key, int num) {}
    virtual void AddLimitActivityChess(Constant::LevelTargetType key, int num) {}
    virtual int TryAgainCountNoAD() const { return 0; }
    virtual int GetPropsDicCount() const { return 0; }
    virtual int GetFirstBuffNum() const { return 0; }
    virtual std::vector<GoodsGiftRow> GetGoodsRows() const { return {}; }
    virtual void AddStepNumPropItem(int num, int propId) {}
    // The gift list of min(num, 5); empty when none.
    virtual std::vector<int> GetAddStepGiftByNum(int num) const { return {}; }
    virtual Vector3 GetTargetUIPos(Constant::LevelTargetType type) const { return {}; }

    // Tutorials
    virtual bool IsGuide() const { return false; }

    // Replay record
    virtual bool IsReplayMode() const { return false; }
    virtual void InitRecord(const LevelDetailDefinition& level, int seed) {}
    virtual void ClearReplayDiagnostics() {}

    // Match utility hooks (replace those of an earlier board)
    virtual void SetIdleHooks(BoardIdleHooks hooks) {}

    // Millisecond tick count used to draw a fresh seed for a level without one.
    virtual int32_t TickCountMs() const { return 0; }
    // The engine's unseeded generator (visual variety only; never game logic).
    virtual int UnseededRange(int minInclusive, int maxExclusive) { return minInclusive; }
};

class NullBoardHost final : public IBoardHost
{
};

} // namespace Orvik::Match
