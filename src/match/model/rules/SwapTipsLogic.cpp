/*
 * Finds the swaps worth hinting at, keeps one random tip per kind and queues the command that
 * shows it. CheckHasValidSwap scans the board and sends each useful swap to AddExploderTips or
 * AddMatchTipsOn, which fill the full lists; RandomGetOneEveryTypeTips then reduces these to the
 * lists that ShowTips and Show read. The lists are shared state and are not tied to a board, so
 * Stop has to empty them before CheckData will scan again. Match tips are found by exchanging two
 * pieces on the live board and exchanging them back.
 */
#include "match/model/rules/SwapTipsLogic.h"

#include "match/model/BoardContext.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/RuleCommands.h"
#include "match/model/rules/SwapItemLogic.h"

#include <algorithm>
#include <array>

namespace Orvik::Match::SwapTipsLogic
{
using Constant::ExploderType;

// Raised by Stop and SetStop(true), and lowered only by ShowTips in this code.
bool StopTips = false;
// SetStop writes this opposite to its argument: stopping clears it, releasing sets it.
bool StopTipsByProp = false;

namespace
{
std::vector<Tip> s_AllTips;
// Holds the swap behind each match tip, pushed together with it. Special pairs have no entry, so
// positions agree with s_AllTips only within one kind, not across the whole list.
std::vector<TipSwap> s_AllTipsMathHelp;
std::vector<Tip> s_TipsDic; // one per kind, ascending by kind
std::vector<TipSwap> s_TipsMathHelpDic;

void Clear()
{
    s_AllTips.clear();
    s_AllTipsMathHelp.clear();
    s_TipsDic.clear();
    s_TipsMathHelpDic.clear();
}

bool Contains(const std::vector<int>& cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Off-board coordinates become -1, which lets shape tests probe around an edge cell without bounds
// checks of their own.
int Cell(int row, int col)
{
    return (row < 0 || row >= BoardRows || col < 0 || col >= BoardCols) ? -1 : IndexOf(row, col);
}

// Order does not matter, and rows and columns count as the same line. A pair without a kind gives
// -1, which the caller must test before using the value.
TipsPriority PairKind(ExploderType a, ExploderType b)
{
    auto is = [&](ExploderType x, ExploderType y) { return (a == x && b == y) || (a == y && b == x); };
    auto line = [](ExploderType t) { return t == ExploderType::Row || t == ExploderType::Column; };
    using E = ExploderType;
    if (is(E::Magnet, E::Magnet)) return TipsPriority::MagnetMagnet;
    if (is(E::Magnet, E::Square)) return TipsPriority::MagnetSquare;
    if ((a == E::Magnet && line(b)) || (b == E::Magnet && line(a))) return TipsPriority::MagnetLine;
    if (is(E::Magnet, E::Plane)) return TipsPriority::MagnetPlane;
    if (is(E::Square, E::Square)) return TipsPriority::SquareSquare;
    if ((a == E::Square && line(b)) || (b == E::Square && line(a))) return TipsPriority::LineSquare;
    if (line(a) && line(b)) return TipsPriority::LineLine;
    if ((a == E::Plane && line(b)) || (b == E::Plane && line(a))) return TipsPriority::PlaneLine;
    if (is(E::Plane, E::Square)) return TipsPriority::PlaneSquare;
    if (is(E::Plane, E::Plane)) return TipsPriority::PlanePlane;
    return static_cast<TipsPriority>(-1);
}

TipsPriority MergeKind(ExploderType type)
{
    switch (type)
    {
    case ExploderType::Plane:
        return TipsPriority::PlaneMerge;
    case ExploderType::Row:
    case ExploderType::Column:
        return TipsPriority::LineMerge;
    case ExploderType::Square:
        return TipsPriority::SquareMerge;
    case ExploderType::Magnet:
        return TipsPriority::MagnetMerge;
    default:
        // A group that creates no special is an ordinary match.
        return TipsPriority::ThreeMatch;
    }
}
} // namespace

const std::vector<Tip>& AllTips()
{
    return s_AllTips;
}
const std::vector<TipSwap>& AllTipsMathHelp()
{
    return s_AllTipsMathHelp;
}
const std::vector<Tip>& TipsDic()
{
    return s_TipsDic;
}

// Compares indices only, so the cells must be neighbours. From 30 to 31 gives Left and from 30 to
// 39 gives Top: the name is the side the first cell is on, not the way the piece travels.
TipsDir CheckTipsDir(int row1, int col1, int row2, int col2)
{
    const int i1 = IndexOf(row1, col1);
    const int i2 = IndexOf(row2, col2);
    if (i2 == i1 + 1) return TipsDir::Left;
    if (i1 == i2 + 1) return TipsDir::Right;
    if (i2 == i1 + 9) return TipsDir::Top;
    if (i1 == i2 + 9) return TipsDir::Bottom;
    return TipsDir::None;
}

void AddExploderTips(BoardContext& context, int index1, int index2)
{
    const Exploder* e1 = context.GetItem(index1)->GetComponent<Exploder>();
    const Exploder* e2 = context.GetItem(index2)->GetComponent<Exploder>();
    if (e1 == nullptr || e2 == nullptr) return;
    const TipsPriority kind = PairKind(e1->Value, e2->Value);
    if (static_cast<int>(kind) < 0) return;
    // The two cells are themselves the swap, so no TipSwap is stored; Show recognises such a tip
    // by its having fewer than three cells.
    s_AllTips.push_back(
        Tip{kind, CheckTipsDir(RowOf(index1), ColOf(index1), RowOf(index2), ColOf(index2)), {index1, index2}});
}

// Picks from a group the cells that make up the special's shape around the destination. The cells
// are positions before the swap, so the destination itself is normally not among them; the caller
// adds the moving piece afterwards. Kinds without a shape of their own keep the whole group.
std::vector<int> CheckMatchList(TipsPriority kind, TipsDir dir, const std::vector<int>& cells, int destination)
{
    const int x = RowOf(destination);
    const int y = ColOf(destination);
    auto in = [&](int row, int col)
    {
        const int cell = Cell(row, col);
        return cell >= 0 && Contains(cells, cell);
    };
    std::vector<int> out;
    auto add = [&](int row, int col) { out.push_back(Cell(row, col)); };
    switch (kind)
    {
    case TipsPriority::PlaneMerge:
    {
        // Each entry holds the three other cells of a two by two block with the destination in one
        // corner. The first complete block wins, so a larger group still marks a single block.
        static constexpr int Squares[4][3][2] = {{{-1, -1}, {-1, 0}, {0, -1}},
                                                 {{-1, 1}, {-1, 0}, {0, 1}},
                                                 {{1, -1}, {1, 0}, {0, -1}},
                                                 {{1, 1}, {1, 0}, {0, 1}}};
        for (const auto& sq : Squares)
            if (in(x + sq[0][0], y + sq[0][1]) && in(x + sq[1][0], y + sq[1][1]) && in(x + sq[2][0], y + sq[2][1]))
            {
                for (const auto& p : sq)
                    add(x + p[0], y + p[1]);
                break;
            }
        break;
    }
    // Collects a horizontal and a vertical arm that meet at the destination. With the destination
    // at (4,4) and cells (4,2), (4,3), (5,4) and (6,4), the left test adds the first two and the
    // test two rows further adds the last two, giving an L.
    case TipsPriority::SquareMerge:
    {
        bool side = false;
        if (in(x, y - 2))
        {
            add(x, y - 2);
            add(x, y - 1);
            side = true;
        }
        else if (in(x, y + 2))
        {
            add(x, y + 2);
            add(x, y + 1);
            side = true;
        }
        // The destination ends a horizontal arm and has a neighbour on both sides vertically: a T
        // lying on its side.
        if (side && in(x - 1, y) && in(x + 1, y))
        {
            add(x - 1, y);
            add(x + 1, y);
        }
        // No arm of two lies to either side, so the destination is taken as the middle of the
        // horizontal three.
        if (!side)
        {
            add(x, y - 1);
            add(x, y + 1);
        }
        if (in(x - 2, y))
        {
            add(x - 2, y);
            add(x - 1, y);
        }
        else if (in(x + 2, y))
        {
            add(x + 2, y);
            add(x + 1, y);
        }
        break;
    }
    case TipsPriority::MagnetMerge:
        // The line of five runs across the direction of the move: a piece coming from another row
        // completes a row, one from another column completes a column. Up to two cells on each
        // side are kept; the destination drops out because the list holds the moving piece's old
        // cell instead.
        if (dir == TipsDir::Top || dir == TipsDir::Bottom)
        {
            for (int c = y - 2; c <= y + 2; ++c)
                if (in(x, c)) add(x, c);
        }
        else if (dir == TipsDir::Left || dir == TipsDir::Right)
        {
            for (int r = x - 2; r <= x + 2; ++r)
                if (in(r, y)) add(r, y);
        }
        break;
    default:
        out = cells;
        break;
    }
    return out;
}

namespace
{
// AddMatchTips with `board`, a snapshot of the board as it stands before the swap (the
// scan takes one for all its trial swaps), or null.
void AddMatchTipsOn(BoardContext& context, int indexA, int indexB, const MatchSnapshot* board)
{
    // Both cells must hold something swappable, which is stricter than CheckSwapItemValid, where
    // the target may be empty.
    if (!context.CanBeSwap(indexA) || !context.CanBeSwap(indexB)) return;
    ItemData& a = *context.GetItem(indexA);
    ItemData& b = *context.GetItem(indexB);
    // From here until the exchange back, the live board shows the swapped state, and both the
    // snapshot and the CanBeSwap tests below rely on that. No return may be placed in between, or
    // the trial swap would stay on the board.
    a.ExchangeItemData(b);
    // One snapshot of the swapped board serves the colour sets and the finders: the
    // board's with the two swapped cells taken again.
    MatchSnapshot snap;
    if (board != nullptr)
    {
        snap = *board;
        MatchSystem::RetakeSnapshotCell(context, indexA, snap);
        MatchSystem::RetakeSnapshotCell(context, indexB, snap);
    }
    else
        MatchSystem::TakeSnapshot(context, snap);
    // Only a group holding one of the two cells makes a tip, and a group has one colour; the
    // colours' finders never touch each other's cells, so the other colours are left out.
    std::array<bool, 7> wanted{};
    int wantedCount = 0;
    // At most two colours are wanted, one per swapped cell. The cast to an unsigned type also
    // turns a negative colour into a huge number, so the range test drops it.
    for (int cell : {indexA, indexB})
        if (snap.matchable[cell] && static_cast<size_t>(snap.color[cell]) < wanted.size() &&
            !wanted[static_cast<size_t>(snap.color[cell])])
        {
            wanted[static_cast<size_t>(snap.color[cell])] = true;
            ++wantedCount;
        }
    ColorEqualMaps maps;
    // A colour is examined when some swappable cell holds it; once every wanted colour is,
    // the rest of the board cannot change the sets.
    for (int index = 0; index < BoardCellCount && wantedCount > 0; ++index)
    {
        if (!context.IsTileEnable(index) || !snap.matchable[index] || !context.CanBeSwap(index)) continue;
        const Color* color = context.GetItem(index)->GetComponent<Color>();
        if (color == nullptr || maps.Has(color->Value)) continue;
        const auto c = static_cast<size_t>(color->Value);
        if (c >= wanted.size() || !wanted[c]) continue;
        maps.Set(color->Value) = CellSet::FromWords(snap.colorCells[c][0], snap.colorCells[c][1]);
        --wantedCount;
    }
    MatchGroupMap groupMap;
    MatchGroupType groupType;
    int groupId = 0;
    const bool found = MatchSystem::CalcExploderMatch(snap, maps, groupMap, groupType, groupId);
    // Undone before the result is looked at, so the early return also leaves the board as it was.
    a.ExchangeItemData(b);
    if (!found) return;

    std::vector<int> groups;
    for (const auto& entry : groupMap)
        if (!Contains(groups, entry.group)) groups.push_back(entry.group);
    // One swap can complete a group at each of its ends, in which case it yields two tips.
    for (int group : groups)
    {
        const TipsPriority kind = MergeKind(groupType.Get(group));
        std::vector<int> cells;
        int moving = -1;
        int destination = -1;
        for (const auto& entry : groupMap)
        {
            if (entry.group != group) continue;
            // Say cells 30 and 31 are swapped and the group is 31, 40, 49. Cell 31 becomes the
            // destination, 30 the moving cell, and the stored cells are 30, 40, 49: where the
            // pieces stand while the player looks at the hint.
            int cell = entry.cell;
            // The piece that forms the group stands on the other swap cell before the move.
            if (cell == indexA || cell == indexB)
            {
                const int other = cell == indexA ? indexB : indexA;
                if (destination < 0)
                {
                    destination = cell;
                    moving = other;
                }
                cell = other;
            }
            cells.push_back(cell);
        }
        if (destination < 0) continue; // a group the move does not make
        const TipsDir dir = CheckTipsDir(RowOf(moving), ColOf(moving), RowOf(destination), ColOf(destination));
        std::vector<int> mark = CheckMatchList(kind, dir, cells, destination);
        // Shape lists leave the moving piece out, while a whole group already contains it; the
        // test avoids marking it twice.
        if (!Contains(mark, moving)) mark.push_back(moving);
        s_AllTips.push_back(Tip{kind, dir, std::move(mark)});
        // Pushed in step with the tip, so that the n-th tip of a match kind and the n-th swap of
        // that kind belong together.
        s_AllTipsMathHelp.push_back(TipSwap{kind, {indexA, indexB}});
    }
}

} // namespace

void AddMatchTips(BoardContext& context, int indexA, int indexB)
{
    AddMatchTipsOn(context, indexA, indexB, nullptr);
}

// Appends to the lists without clearing them, so it should start from empty ones, as CheckData
// ensures. A swap of one special with an ordinary piece gives no tip.
void CheckHasValidSwap(BoardContext& context)
{
    using SwapItemLogic::SwapResult;
    // The trial swaps leave the board as it was: one snapshot of it serves every tip.
    MatchSnapshot board;
    bool haveBoard = false;
    for (int index = 0; index < BoardCellCount; ++index)
    {
        const int row = RowOf(index);
        const int col = ColOf(index);
        // Looking only at the next column and the next row visits each neighbouring pair once.
        const int next[2][2] = {{row, col + 1}, {row + 1, col}};
        for (const auto& n : next)
        {
            if (n[0] > 10 || n[1] > 8) continue;
            if (!SwapItemLogic::CheckSwapItemValid(context, row, col, n[0], n[1])) continue;
            const int other = IndexOf(n[0], n[1]);
            switch (SwapItemLogic::CheckSwapCauseMatch(context, row, col, n[0], n[1]).result)
            {
            case SwapResult::ThreeMatch:
                // The snapshot is taken at the first swap that needs it, so a board without plain
                // matches never pays for one.
                if (!haveBoard) board = MatchSystem::KeptSnapshot(context);
                haveBoard = true;
                AddMatchTipsOn(context, index, other, &board);
                break;
            case SwapResult::ExploderSwap:
                AddExploderTips(context, index, other);
                break;
            default:
                break;
            }
        }
    }
    RandomGetOneEveryTypeTips(context);
}

// An earlier scan is reused even if the board has changed since, until Stop clears it. A scan that
// found nothing is repeated on the next call.
void CheckData(BoardContext& context)
{
    if (s_AllTips.empty()) CheckHasValidSwap(context);
}

// Rebuilds the short lists from the full ones, so it can be called again for a different choice
// without another scan. Kinds are visited in ascending order, which gives s_TipsDic its order, and
// a kind without tips takes no place in it.
void RandomGetOneEveryTypeTips(BoardContext& context)
{
    s_TipsDic.clear();
    s_TipsMathHelpDic.clear();
    for (int i = 0; i <= 14; ++i)
    {
        const auto kind = static_cast<TipsPriority>(i);
        std::vector<const Tip*> tips;
        for (const Tip& tip : s_AllTips)
            if (tip.kind == kind) tips.push_back(&tip);
        if (tips.empty()) continue;
        // Visual variety only: the engine's unseeded generator, never the board's.
        const int b = context.Host().UnseededRange(0, static_cast<int>(tips.size()));
        // Keeps the index inside the list whatever the host returns.
        const size_t pick = static_cast<size_t>(std::clamp(b, 0, static_cast<int>(tips.size()) - 1));
        s_TipsDic.push_back(*tips[pick]);
        std::vector<const TipSwap*> swaps;
        for (const TipSwap& swap : s_AllTipsMathHelp)
            if (swap.kind == kind) swaps.push_back(&swap);
        // The same position fits both lists because match tips and their swaps were pushed
        // together. Special pairs have no swaps and are skipped by the size test.
        if (pick < swaps.size()) s_TipsMathHelpDic.push_back(*swaps[pick]);
    }
}

// The index is a position in the short list, not a kind; one outside the list shows nothing.
void Show(BoardContext& context, int tipsIndex)
{
    if (tipsIndex < 0 || tipsIndex >= static_cast<int>(s_TipsDic.size())) return;
    const Tip& tip = s_TipsDic[static_cast<size_t>(tipsIndex)];
    RuleCommandArgs args;
    args.direction = static_cast<int>(tip.dir);
    if (tip.cells.size() < 3)
    {
        args.cell = tip.cells.size() > 0 ? tip.cells[0] : -1;
        args.cell2 = tip.cells.size() > 1 ? tip.cells[1] : -1;
        RuleCommands::QueueMatchOther(context, CommandKind::MatchTipsExploderCommond, args);
        return;
    }
    // The tip's cells say what to mark but not which two to exchange, so the swap is looked up by
    // kind. Without an entry both cells stay at -1.
    for (const TipSwap& swap : s_TipsMathHelpDic)
        if (swap.kind == tip.kind)
        {
            args.cell = swap.cells[0];
            args.cell2 = swap.cells[1];
        }
    args.tipsKind = static_cast<int>(tip.kind);
    args.cells = tip.cells;
    RuleCommands::QueueMatchOther(context, CommandKind::MatchTipsMatchCommand, args);
}

// The index belongs to the caller and is not advanced here. Running past the end wraps it to 0 and
// draws a new tip for each kind, so the next round can show other swaps. The stop flag is lowered
// even when there is nothing to show.
void ShowTips(BoardContext& context, int& tipsIndex)
{
    StopTips = false;
    if (s_TipsDic.empty()) return;
    if (tipsIndex >= static_cast<int>(s_TipsDic.size()))
    {
        tipsIndex = 0;
        RandomGetOneEveryTypeTips(context);
    }
    Show(context, tipsIndex);
}

// Dropping the lists as well makes the next CheckData scan the board as it then stands.
void Stop()
{
    StopTips = true;
    Clear();
}

// Unlike Stop, this keeps the tips that were found. Releasing does not lower StopTips, which is
// left to ShowTips; it announces through the event bus, if there is one, that the tips are
// complete.
void SetStop(BoardContext& context, bool stop)
{
    if (stop)
    {
        StopTipsByProp = false;
        StopTips = true;
        return;
    }
    StopTipsByProp = true;
    if (BoardEventBus* events = context.Events()) events->Fire(nullptr, MatchTipsCompleteEventArgs::Create());
}

} // namespace Orvik::Match::SwapTipsLogic
