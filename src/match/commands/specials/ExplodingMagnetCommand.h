#pragma once
// The magnet special: picks the pieces of one colour one at a time, nearest first, for
// as long as new ones keep arriving, and strikes them all at its end. No countdown: it
// ends itself 50 quiet frames after its last pick, once the board has settled.
// Exploding list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/commands/specials/MagnetLines.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class ExplodingMagnetCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingMagnetCommand)
public:
    // A magnet still waiting after this many Running frames ends with a warning.
    static constexpr int MaxRunningFrames = 3600;
    // itemIndex2: the plain piece the magnet was swapped with, or -1. Reads and clears the
    // board's isTouchMagnet flag.
    ExplodingMagnetCommand(int itemIndex1, int itemIndex2, BoardContext* context);

    int MagnetTargetColor() const override { return static_cast<int>(targetColor); }

    // True while the exploding list holds only magnet commands (and at least one).
    static bool IsMagnetExplodingLeftOnly(BoardContext& context);
    // Candidates of a colour: status None first, then TempStable, each nearest first
    // from `fromCell` (equal distances: lower cell index first).
    static std::vector<int> FindCandidates(BoardContext& context, int fromCell, Constant::BoardColorType color,
                                           const std::vector<const ItemData*>* exclude);

    int itemIndex1 = -1;
    int itemIndex2 = -1;
    bool isRefreshBlockerView = false;
    Constant::BoardColorType targetColor = Constant::BoardColorType::Random;
    int currentTargetIndex = -1;
    std::vector<int> targetQueue;
    std::vector<int> targetTotal;
    int lastChangeTime = 0;
    int time = 0;
    std::vector<const ItemData*> targetList;
    int changeDelay = 50;
    int index = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void CalcTargetColor(BoardContext& context);
    void CheckTargetItem(BoardContext& context);
    void ExplodeTargetItem(BoardContext& context);
    void CheckCommandEnd(BoardContext& context);

    MagnetLines m_Lines;
};

} // namespace Orvik::Match
