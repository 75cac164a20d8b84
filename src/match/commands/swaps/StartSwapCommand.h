#pragma once
// The player's swap: moves the two pieces for 10 frames (longer for some special
// pairs), then decides what the swap caused, exchanges the pieces and reports the
// outcome at once. Swapping list (or the matching period's own swap list).

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/Int2.h"
#include "match/model/rules/SwapItemLogic.h"

namespace Orvik::Match
{

class StartSwapCommand final : public CommandBase
{
    ORVIK_COMMAND(StartSwapCommand)
public:
    // The board's own coordinate objects: coord1 dragged from, coord2 dragged to.
    StartSwapCommand(const Int2* coord1, const Int2* coord2);

    const Int2* coord1 = nullptr;
    const Int2* coord2 = nullptr;
    SwapItemLogic::SwapOutcome SwapResult;
    float animTime = 10.0f / 60.0f;
    bool swapSuccess = false;
    int _frameCount = 0;
    int _animTime = 11;

    // How the pair's pieces move: 0 both, 1 only the dragged one, 2 none.
    static int PairMovement(Constant::ExploderType t1, Constant::ExploderType t2);

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void PlayExploderSwapEffect(BoardContext& context, IBoardView* contextView);
    void PlayNormalSwapEffect(IBoardView* contextView);
    void SetSwapCoords(BoardContext& context, int flag1, int flag2);
    void ChangeBlockState(BoardContext& context);

    Constant::ExploderType m_T1 = Constant::ExploderType::None;
    Constant::ExploderType m_T2 = Constant::ExploderType::None;
};

} // namespace Orvik::Match
