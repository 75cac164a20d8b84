/*
 * Answers whether a tap or swap is allowed, predicts what a swap would cause and starts the
 * explosion of a swap that involves specials. The predictions do not exchange the pieces: they
 * pass both cell indices to CheckMatchQuickSwapped along with the colour that would arrive.
 * CheckSwapCauseMatch asks for two specials first, then one, then a plain match, and the first
 * that applies decides. DoSwapExploder works on the cells as they stand when it is called and
 * hands pairs and magnets to the installed command factory.
 */
#include "match/model/rules/SwapItemLogic.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/RuleCommands.h"

#include <cstdlib>

namespace Orvik::Match::SwapItemLogic
{
using Constant::BoardColorType;
using Constant::ExploderType;

namespace
{
const Exploder* ExploderOf(BoardContext& context, int row, int col)
{
    return context.GetItem(row, col)->GetComponent<Exploder>();
}

BoardColorType ColorOf(const ItemData& item)
{
    const Color* color = item.GetComponent<Color>();
    return color ? color->Value : BoardColorType::Random;
}
} // namespace

bool CheckMagnetClickValid(BoardContext& context)
{
    for (int index = 0; index < BoardCellCount; ++index)
        if (context.CanBeExplodingByMagnet(index)) return true;
    return false;
}

// A chained special cannot be tapped. A magnet also needs at least one cell on the board that it
// can explode, while the other specials need no target.
bool CheckClickItemValid(BoardContext& context, int row, int col)
{
    if (!BoardContext::IsCoordInRange(row, col)) return false;
    const Exploder* exploder = ExploderOf(context, row, col);
    if (exploder == nullptr || context.GetBoard(row, col)->HasChain()) return false;
    if (exploder->Value == ExploderType::Magnet) return CheckMagnetClickValid(context);
    return true;
}

// The two cells are not treated alike: the dragged one must hold something swappable, while the
// target may also be empty.
bool CheckSwapItemValid(BoardContext& context, int row1, int col1, int row2, int col2)
{
    if (!BoardContext::IsCoordInRange(row1, col1) || !BoardContext::IsCoordInRange(row2, col2)) return false;
    const bool neighbours =
        (row1 == row2 && std::abs(col1 - col2) == 1) || (col1 == col2 && std::abs(row1 - row2) == 1);
    if (!neighbours) return false;
    if (!context.IsTileEnable(row1, col1) || !context.IsTileEnable(row2, col2)) return false;
    if (!context.CanBeSwap(row1, col1)) return false;
    if (context.CanBeSwap(row2, col2)) return true;
    // An empty target still has to allow swaps on its board layer.
    return context.GetItem(row2, col2)->IsEmpty() && context.GetBoard(row2, col2)->CanBeSwap();
}

bool CheckSwapCauseExplodingExploding(BoardContext& context, int row1, int col1, int row2, int col2)
{
    return ExploderOf(context, row1, col1) != nullptr && ExploderOf(context, row2, col2) != nullptr;
}

// Applies when exactly one cell holds a special. The match flags tell whether the ordinary piece
// also completes a match on the cell it moves to, which is the special's present cell.
SwapCheck CheckSwapCauseExploding(BoardContext& context, int row1, int col1, int row2, int col2)
{
    const Exploder* e1 = ExploderOf(context, row1, col1);
    const Exploder* e2 = ExploderOf(context, row2, col2);
    if ((e1 == nullptr) == (e2 == nullptr)) return {};
    const bool specialFirst = e1 != nullptr;
    const Exploder* special = specialFirst ? e1 : e2;
    const int sRow = specialFirst ? row1 : row2;
    const int sCol = specialFirst ? col1 : col2;
    const ItemData& other = specialFirst ? *context.GetItem(row2, col2) : *context.GetItem(row1, col1);
    // A magnet fires only with an ordinary piece.
    if (special->Value == ExploderType::Magnet && other.ItemType() != Constant::ItemType::Base) return {};
    if (const Color* color = other.GetComponent<Color>())
    {
        const BoardColorType c = color->Value;
        const bool match =
            MatchSystem::CheckMatchQuickSwapped(context, sRow, sCol, c, IndexOf(row1, col1), IndexOf(row2, col2));
        // With the special at the first cell, the other piece lands there, so the match is
        // reported for the first cell; otherwise for the second.
        if (match) return specialFirst ? SwapCheck{true, 1, 0} : SwapCheck{true, 0, 1};
        return SwapCheck{true, 0, 0};
    }
    return SwapCheck{true, 0, 0};
}

// Each cell is tested with the colour coming from the other one, so m1 uses c2 and m2 uses c1. One
// match is enough to apply.
SwapCheck CheckSwapCauseThreeMatch(BoardContext& context, int row1, int col1, int row2, int col2)
{
    const BoardColorType c1 = ColorOf(*context.GetItem(row1, col1));
    const BoardColorType c2 = ColorOf(*context.GetItem(row2, col2));
    // Exchanging two matchable pieces of one colour changes nothing, so a match already standing
    // there must not be credited to the swap.
    if (c1 == c2 && context.CanBeMatch(row1, col1) && context.CanBeMatch(row2, col2)) return {};
    const int i1 = IndexOf(row1, col1);
    const int i2 = IndexOf(row2, col2);
    const int m1 = MatchSystem::CheckMatchQuickSwapped(context, row1, col1, c2, i1, i2) ? 1 : 0;
    const int m2 = MatchSystem::CheckMatchQuickSwapped(context, row2, col2, c1, i1, i2) ? 1 : 0;
    if (m1 == 0 && m2 == 0) return {};
    return SwapCheck{true, m1, m2};
}

SwapOutcome CheckSwapCauseMatch(BoardContext& context, int row1, int col1, int row2, int col2)
{
    if (CheckSwapCauseExplodingExploding(context, row1, col1, row2, col2)) return {SwapResult::ExploderSwap, 0, 0};
    if (const SwapCheck e = CheckSwapCauseExploding(context, row1, col1, row2, col2); e.applies)
        return {SwapResult::ExploderNormal, e.match1, e.match2};
    if (const SwapCheck t = CheckSwapCauseThreeMatch(context, row1, col1, row2, col2); t.applies)
        return {SwapResult::ThreeMatch, t.match1, t.match2};
    return {};
}

// Both types are turned into a table index, and a type without a rank gives None. Row and Square
// have ranks 1 and 3, and Table[1][3] is RowColSquare.
ExploderType GetPairType(ExploderType a, ExploderType b)
{
    auto rank = [](ExploderType t)
    {
        switch (t)
        {
        case ExploderType::Plane:
            return 0;
        case ExploderType::Row:
            return 1;
        case ExploderType::Column:
            return 2;
        case ExploderType::Square:
            return 3;
        case ExploderType::Magnet:
            return 4;
        default:
            return -1;
        }
    };
    using E = ExploderType;
    // The table is symmetric, so the order of the two specials does not matter. Two rows or two
    // columns give RowCol, just as a row with a column does.
    static constexpr E Table[5][5] = {
        {E::PlanePlane, E::RowPlane, E::ColPlane, E::SquarePlane, E::MagnetPlane},
        {E::RowPlane, E::RowCol, E::RowCol, E::RowColSquare, E::RowMagnet},
        {E::ColPlane, E::RowCol, E::RowCol, E::RowColSquare, E::ColMagnet},
        {E::SquarePlane, E::RowColSquare, E::RowColSquare, E::SquareSquare, E::MagnetSquare},
        {E::MagnetPlane, E::RowMagnet, E::ColMagnet, E::MagnetSquare, E::MagnetMagnet},
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra < 0 || rb < 0) return E::None;
    return Table[ra][rb];
}

void DoSwapExploder(BoardContext& context, int row1, int col1, int row2, int col2)
{
    const Exploder* e1 = ExploderOf(context, row1, col1);
    const Exploder* e2 = ExploderOf(context, row2, col2);
    const int index1 = BoardContext::ConvertCoordToIndex(row1, col1);
    const int index2 = BoardContext::ConvertCoordToIndex(row2, col2);
    if (e1 != nullptr && e2 != nullptr)
    {
        const ExploderType pair = GetPairType(e1->Value, e2->Value);
        // The indices keep the order of the gesture, first cell first, although the pair type does
        // not depend on it.
        if (pair != ExploderType::None) RuleCommands::BombExploderSwap(context, pair, index1, index2);
        return;
    }
    if (e1 == nullptr && e2 == nullptr) return;
    const int special = e1 != nullptr ? index1 : index2;
    const int other = e1 != nullptr ? index2 : index1;
    const ExploderType type = (e1 != nullptr ? e1 : e2)->Value;
    if (type == ExploderType::Magnet)
    {
        context.isTouchMagnet = true;
        // The ordinary piece's cell is registered for a match check as well, because the swap may
        // have completed a match there.
        context.AddMatchCheckPoint(other);
        RuleCommands::BombExploderSwap(context, ExploderType::Magnet, special, other);
        return;
    }
    context.AddMatchCheckPoint(other);
    // A lone special that is not a magnet is not fired from here; it is only marked as matched.
    context.GetItem(special)->AddStatus(ItemStatusType::BeMatch);
}

} // namespace Orvik::Match::SwapItemLogic
