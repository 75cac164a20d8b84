#include "match/session/runner/LevelBot.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/MatchThreeGame.h"

#include <array>
#include <vector>

namespace Orvik::Match
{
namespace
{
// Each cell's matchable colour, -1 for none: the board as the move search reads it.
using ColourGrid = std::array<int8_t, BoardCellCount>;

ColourGrid ReadColours(BoardContext& board)
{
    ColourGrid grid;
    grid.fill(-1);
    for (int i = 0; i < BoardCellCount; ++i)
    {
        const ItemData* item = board.GetItem(i);
        if (item == nullptr || !board.CanBeMatch(i)) continue;
        if (const Color* colour = item->GetComponent<Color>())
            if (colour->Value != Constant::BoardColorType::Random) grid[i] = static_cast<int8_t>(colour->Value);
    }
    return grid;
}

// What the piece landing on (row, col) would make: 4 a five in a line (magnet), 3 an L or T
// (square), 2 a four in a line or a 2x2 block (line, plane), 1 a plain three, 0 nothing.
int ShapeAt(const ColourGrid& grid, int row, int col)
{
    const int colour = grid[row * BoardCols + col];
    if (colour < 0) return 0;
    auto same = [&](int r, int c)
    { return r >= 0 && r < BoardRows && c >= 0 && c < BoardCols && grid[r * BoardCols + c] == colour; };
    int across = 1, down = 1;
    for (int c = col - 1; same(row, c); --c)
        ++across;
    for (int c = col + 1; same(row, c); ++c)
        ++across;
    for (int r = row - 1; same(r, col); --r)
        ++down;
    for (int r = row + 1; same(r, col); ++r)
        ++down;
    if (across >= 5 || down >= 5) return 4;
    if (across >= 3 && down >= 3) return 3;
    if (across == 4 || down == 4) return 2;
    for (int dr = -1; dr <= 0; ++dr)
        for (int dc = -1; dc <= 0; ++dc)
            if (same(row + dr, col + dc) && same(row + dr + 1, col + dc) && same(row + dr, col + dc + 1) &&
                same(row + dr + 1, col + dc + 1))
                return 2;
    return (across >= 3 || down >= 3) ? 1 : 0;
}

// The best shape a swap makes at either of its cells.
int SwapShape(ColourGrid& grid, int a, int b)
{
    std::swap(grid[a], grid[b]);
    const int shape =
        std::max(ShapeAt(grid, a / BoardCols, a % BoardCols), ShapeAt(grid, b / BoardCols, b % BoardCols));
    std::swap(grid[a], grid[b]);
    return shape;
}
} // namespace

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
    ColourGrid colours = ReadColours(board);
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
                offer(6, {Int2(r, c), Int2(r, c), true});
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
                    // Two specials together, then a swap that makes a magnet, a special fired
                    // with a piece, a tap, a square, a line or plane, a plain three.
                    int rank = 0;
                    switch (outcome.result)
                    {
                    case SwapItemLogic::SwapResult::ExploderSwap:
                        rank = 9;
                        break;
                    case SwapItemLogic::SwapResult::ExploderNormal:
                        rank = 7;
                        break;
                    case SwapItemLogic::SwapResult::ThreeMatch:
                    {
                        static constexpr int ByShape[5] = {1, 1, 4, 5, 8};
                        rank = ByShape[SwapShape(colours, IndexOf(ra, ca), IndexOf(rb, cb))];
                        break;
                    }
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
