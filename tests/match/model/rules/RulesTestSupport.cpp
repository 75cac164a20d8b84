/*
 * Advances the falling rules one frame at a time.
 */
#include "RulesTestSupport.h"

#include "match/model/rules/ItemTempStableSystem.h"

namespace Testing
{

bool StepFalling(Orvik::Match::BoardContext& board)
{
    using namespace Orvik::Match;
    // Each result is stored first, so the || below cannot skip a pass.
    const bool started = FallingSystem::Check(board);
    ItemTempStableSystem::CheckElasticItem(board);
    const bool settled = ItemTempStableSystem::CheckFallenItems(board);
    const bool ran = FallingSystem::Run(board);
    return started || settled || ran;
}

// A result equal to limit may also mean the board never came to rest.
int RunFallingUntilStable(Orvik::Match::BoardContext& board, int limit)
{
    for (int frame = 1; frame <= limit; ++frame)
        if (!StepFalling(board)) return frame;
    return limit;
}

std::string Pieces(Orvik::Match::BoardContext& board)
{
    return BoardFixture::Describe(board);
}

} // namespace Testing
