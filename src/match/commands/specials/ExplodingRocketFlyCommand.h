#pragma once
// The rocket pair of a row or column special: two rockets flying apart at a third of
// a cell per frame for 60 frames. Purely visual; match-other list.

#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class ExplodingRocketFlyCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingRocketFlyCommand)
public:
    ExplodingRocketFlyCommand(const Vector3& position, bool isCol);

    // The board effects' entries: queue a horizontal or a vertical pair at a position.
    static void PlayRow(BoardContext& context, const Vector3& position);
    static void PlayCol(BoardContext& context, const Vector3& position);
    static void PlayColEffect(BoardContext& context, int index);

    int effectGo = 0; // handle of the effect with its two rockets and trails
    int counter = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
