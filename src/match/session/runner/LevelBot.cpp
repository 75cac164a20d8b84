#include "match/session/runner/LevelBot.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/MatchThreeGame.h"

#include <vector>

namespace Orvik::Match
{

uint32_t LevelBot::Next()
{
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return m_State;
}

bool LevelBot::ChooseMove(MatchThreeGame& game)
{
    BoardContext& board = game.Context();
    struct Move
    {
        Int2 from, to;
        bool tap;
    };
    std::vector<Move> best;
    int bestRank = 0;
    // While a guide step shows, only the move it lets through (both cells tappable).
    const LevelHelperBridge& helper = game.Helper();
    const bool guided = helper.IsGuideState();
    auto offer = [&](int rank, const Move& m)
    {
        if (guided && (!helper.IsTileCanClick(m.from) || !helper.IsTileCanClick(m.to))) return;
        if (rank > bestRank)
        {
            bestRank = rank;
            best.clear();
        }
        if (rank == bestRank && rank > 0) best.push_back(m);
    };
    for (int r = 0; r < BoardRows; ++r)
        for (int c = 0; c < BoardCols; ++c)
        {
            if (!board.IsTileEnable(r, c)) continue;
            if (board.CanBeSwap(r, c) && SwapItemLogic::CheckClickItemValid(board, r, c))
                offer(3, {Int2(r, c), Int2(r, c), true});
            static constexpr int dirs[2][2] = {{0, 1}, {1, 0}};
            for (const auto& d : dirs)
            {
                const int r2 = r + d[0], c2 = c + d[1];
                if (!BoardContext::IsCoordInRange(r2, c2) || !board.IsTileEnable(r2, c2)) continue;
                for (int flip = 0; flip < 2; ++flip)
                {
                    const int ra = flip ? r2 : r, ca = flip ? c2 : c, rb = flip ? r : r2, cb = flip ? c : c2;
                    if (!board.CanBeSwap(ra, ca) || !board.CanBeSwapTarget(rb, cb)) continue;
                    if (!SwapItemLogic::CheckSwapItemValid(board, ra, ca, rb, cb)) continue;
                    const SwapItemLogic::SwapOutcome outcome =
                        SwapItemLogic::CheckSwapCauseMatch(board, ra, ca, rb, cb);
                    int rank = 0;
                    switch (outcome.result)
                    {
                    case SwapItemLogic::SwapResult::ExploderSwap:
                        rank = 5;
                        break;
                    case SwapItemLogic::SwapResult::ExploderNormal:
                        rank = 4;
                        break;
                    case SwapItemLogic::SwapResult::ThreeMatch:
                        rank = 1 + ((outcome.match1 > 3 || outcome.match2 > 3) ? 1 : 0);
                        break;
                    default:
                        break;
                    }
                    offer(rank, {Int2(ra, ca), Int2(rb, cb), false});
                }
            }
        }
    if (best.empty()) return false;
    const Move& m = best[Next() % best.size()];
    m_From = m.from;
    m_To = m.to;
    m_Tap = m.tap;
    return true;
}

void LevelBot::Step(MatchThreeGame& game)
{
    SessionPointer& p = game.Pointer();
    switch (m_Phase)
    {
    case 0:
        // A guide step is read for a second before its move is made.
        if (game.Helper().IsGuideState())
        {
            if (++m_GuideFrames < GuideReadFrames) return;
        }
        else
            m_GuideFrames = 0;
        if (game.Context().isTouchDisable || !ChooseMove(game)) return;
        m_GuideFrames = 0;
        p.down = true;
        p.cell = m_From;
        m_Phase = 1;
        break;
    case 1:
        if (m_Tap)
        {
            p.up = true;
            p.cell = m_From;
            m_Phase = 0;
        }
        else
        {
            p.cell = m_To;
            m_Phase = 2;
        }
        break;
    default:
        p.up = true;
        p.cell = m_To;
        m_Phase = 0;
        break;
    }
}

} // namespace Orvik::Match
