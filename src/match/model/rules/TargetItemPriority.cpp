/*
 * Ranks a board cell as a target for a plane by scoring the piece and the floor there.
 * GetTotalWeight wraps both in a Cell, tries the A1 rules first and otherwise takes the maximum
 * over independent checks, each of which answers with its entry in the weight table or 0 when it
 * does not apply. KindWeight scores by the level ranges in the blocker table, the other checks by
 * conditions written out here. The plate and sand tests are public and work straight on the
 * context, so they need an index with an item behind it.
 */
#include "match/model/rules/TargetItemPriority.h"

#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"

#include <algorithm>
#include <array>

namespace Orvik::Match::TargetItemPriority
{
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;
using P = PlaneTargetPriority;

namespace
{
// Weight of each rule, by rule value.
constexpr std::array<int, 30> Weights = {15, 5,  5, 20, 15, 15, 15, 10, 20, 20, 10, 20, 15, 20, 10,
                                         10, 10, 1, 2,  15, 10, 10, 15, 20, 3,  2,  15, 17, 11, 10};

int W(P key)
{
    return GetPriorityWeight(key);
}

// The cell being weighed.
struct Cell
{
    // These are references, so GetTotalWeight rules out a null item or board before it builds a
    // Cell.
    BoardContext& context;
    int index;
    const ItemData& item;
    const BoardData& board;
    ItemType type() const { return item.ItemType(); }
    const Blocker* blocker() const { return item.GetComponent<Blocker>(); }
    const Level* level() const { return item.GetComponent<Level>(); }
    int blockerLevel() const { return blocker() ? blocker()->Level : 0; }
    int itemLevel() const { return level() ? level()->ItemLevel : 0; }
    bool isBase() const { return type() == ItemType::Base; }
    BoardColorType color() const
    {
        const Color* c = item.GetComponent<Color>();
        // A piece without a Color component reads as Random, so a rule that needs a real colour
        // tests for the component first, as A26 and A27 do.
        return c ? c->Value : BoardColorType::Random;
    }
};

// The highest weight the kind's entry gives the cell's level; overriding picks the A1 ones,
// which win over every other weight, else the others.
int KindWeight(Cell& c, bool overriding)
{
    const BlockerKinds::Row* row = BlockerKinds::OfPiece(c.type());
    if (row == nullptr) return 0;
    const BlockerKindRules& rules = *row->rules;
    int level = 0;
    // The table says which component holds the level. A piece that lacks this component weighs 0
    // here; it is not scored as level 0.
    if (rules.levelPart == LevelPart::Blocker && c.blocker())
        level = c.blockerLevel();
    else if (rules.levelPart == LevelPart::Level && c.level())
        level = c.itemLevel();
    else
        return 0;
    int best = 0;
    // Both ends of a range count. Where ranges overlap the highest weight is kept: 1 to 2 at
    // weight 15 and 2 to 3 at weight 10 would give a level 2 piece 15.
    for (const AimWeight& aim : rules.aim)
        if (level >= aim.from && level <= aim.to && (aim.rule == P::A1) == overriding)
            best = std::max(best, W(aim.rule));
    return best;
}

bool CountsForColourGoal(Cell& c)
{
    static constexpr LevelTargetType Goals[] = {LevelTargetType::BaseBlue,  LevelTargetType::BaseBrown,
                                                LevelTargetType::BaseGreen, LevelTargetType::BasePurple,
                                                LevelTargetType::BaseRed,   LevelTargetType::BaseYellow};
    for (LevelTargetType goal : Goals)
        if (c.context.CheckIsTargetItem(goal, c.index, false)) return true;
    return false;
}

// A louver component at level 0 does not count, so its presence alone is not enough. Without a
// live louver the A1 entries of the blocker table decide.
int CheckA1(Cell& c)
{
    const Louver* louver = c.board.GetComponent<Louver>();
    const MetalLouver* metal = c.board.GetComponent<MetalLouver>();
    if ((louver && louver->Level > 0) || (metal && metal->Level > 0)) return W(P::A1);
    return KindWeight(c, true);
}

// Sand is looked at before grass. A2 and A3 both weigh 5, so the split by sand level changes a
// result only once the weight table tells them apart.
int CheckA2AndA3(Cell& c)
{
    if (const Sand* sand = c.board.GetComponent<Sand>(); sand && CheckSandItemPriority(c.context, c.index))
        return sand->Level < 2 ? W(P::A3) : W(P::A2);
    if (const Grass* grass = c.board.GetComponent<Grass>();
        grass && CheckSandItemPriority(c.context, c.index) && grass->Level == 1)
        return W(P::A2);
    return 0;
}

// The type test matters because FishPoleOther cells carry a FishPole component too and get nothing
// from this rule. A pole of level 1 or 2 weighs 20, a longer one 15 through CheckA7.
int CheckA4(Cell& c)
{
    if (c.blocker()) return 0;
    const FishPole* pole = c.item.GetComponent<FishPole>();
    return (pole && c.type() == ItemType::FishPole && pole->Level <= 2) ? W(P::A4) : 0;
}

// A box at level 1 weighs 15, at level 2 or more 10 through CheckA8. Both rules want the Blocker
// component beside the ColorBox.
int CheckA5(Cell& c)
{
    const ColorBox* box = c.item.GetComponent<ColorBox>();
    return (c.blocker() && c.type() == ItemType::ColorBox && box && box->Level == 1) ? W(P::A5) : 0;
}

int CheckA7(Cell& c)
{
    const FishPole* pole = c.item.GetComponent<FishPole>();
    return (pole && c.type() == ItemType::FishPole && pole->Level > 2) ? W(P::A7) : 0;
}

int CheckA8(Cell& c)
{
    if (!c.blocker()) return 0;
    const ColorBox* box = c.item.GetComponent<ColorBox>();
    return (c.type() == ItemType::ColorBox && box && box->Level >= 2) ? W(P::A8) : 0;
}

// A jam with one entry in its list weighs 20, with more 15 through CheckA13; an empty list scores
// under neither.
int CheckA10(Cell& c)
{
    const Jam* jam = c.item.GetComponent<Jam>();
    return (jam && c.type() == ItemType::Jam && jam->tileExist.size() == 1) ? W(P::A10) : 0;
}

int CheckA11(Cell& c)
{
    if (c.item.HasComponent<MailBox>() && c.type() == ItemType::MailBox) return W(P::A11);
    if (c.item.HasComponent<BlockerCamera>() && c.type() == ItemType::Camera) return W(P::A11);
    return 0;
}

int CheckA13(Cell& c)
{
    const Jam* jam = c.item.GetComponent<Jam>();
    return (jam && c.type() == ItemType::Jam && jam->tileExist.size() > 1) ? W(P::A13) : 0;
}

bool HasPlateMark(Cell& c)
{
    const PlaneTarget* mark = c.item.GetComponent<PlaneTarget>();
    return mark && mark->TargetType == LevelTargetType::Plate;
}

// There are two ways to 20: a plate-marked cell that forms the single gap CheckPlate accepts, or a
// donut whose group counts one. Larger groups weigh 15 in CheckA25.
int CheckA14(Cell& c)
{
    if (HasPlateMark(c) && CheckPlate(c.context, c.index)) return W(P::A14);
    if (const GroupBlocker* g = c.item.GetComponent<GroupBlocker>();
        g && c.type() == ItemType::Donut && c.context.GetDonutGroupCount(g->Group) == 1)
        return W(P::A14);
    return 0;
}

// The weaker plate case, 10 instead of 20: the gap is not a single cell, but nothing blocks the
// column from here up.
int CheckA15(Cell& c)
{
    return (HasPlateMark(c) && !CheckPlate(c.context, c.index) && !CheckPlateRowHasBlocker(c.context, c.index))
               ? W(P::A15)
               : 0;
}

int CheckA16(Cell& c)
{
    return (c.item.HasComponent<DCreateBlocker>() && c.type() == ItemType::DoubleConch) ? W(P::A16) : 0;
}

// An unwanted colour piece weighs 1, which still ranks it above a cell that scores 0. If the cell
// is chained, A29 or A30 outweighs this with 11 or 10.
int CheckA18(Cell& c)
{
    if (c.level()) return 0; // a levelled piece weighs by its kind
    return (c.item.HasComponent<Color>() && c.isBase() && !CountsForColourGoal(c)) ? W(P::A18) : 0;
}

int CheckA19(Cell& c)
{
    return (c.item.HasComponent<Color>() && !c.board.HasChain() && c.isBase() && CountsForColourGoal(c)) ? W(P::A19)
                                                                                                         : 0;
}

int CheckA23(Cell& c)
{
    const ThreeMult3Blocker* box = c.item.GetComponent<ThreeMult3Blocker>();
    return (box && c.type() == ItemType::ButterflyLightBox && box->ItemLevel >= 2) ? W(P::A23) : 0;
}

int CheckA24(Cell& c)
{
    const ThreeMult3Blocker* box = c.item.GetComponent<ThreeMult3Blocker>();
    return (box && c.type() == ItemType::ButterflyLightBox && box->ItemLevel == 1) ? W(P::A24) : 0;
}

int CheckA25(Cell& c)
{
    if (const GroupBlocker* g = c.item.GetComponent<GroupBlocker>();
        g && c.type() == ItemType::Donut && c.context.GetDonutGroupCount(g->Group) > 1)
        return W(P::A25);
    return 0;
}

int CheckA26(Cell& c)
{
    if (!c.item.HasComponent<Color>() || !c.isBase()) return 0;
    const auto dic = c.context.GetSortSameBoardColorTypeDic();
    return (!dic.IsEmpty() && dic.Contains(c.color())) ? W(P::A26) : 0;
}

// Weighs 3, just above the 2 of A19 and A26, so a colour in the curtain list wins against them. A
// piece whose own cell has a curtain is left out.
int CheckA27(Cell& c)
{
    if (!c.item.HasComponent<Color>() || !c.isBase()) return 0;
    const auto dic = c.context.GetSortPriorityCurtain();
    return (!dic.IsEmpty() && dic.Contains(c.color()) && !c.board.HasComponent<CurtainBlocker>()) ? W(P::A27) : 0;
}

LevelTargetType ColourGoal(Cell& c)
{
    return Constant::GetTargetTypeByItemType(ItemType::Base, c.color(), Constant::ExploderType::None);
}

// On a chained cell a wanted base piece weighs 11, against 10 for an unwanted one or an exploder
// in CheckA30.
int CheckA29(Cell& c)
{
    return (c.board.HasChain() && c.isBase() && c.context.ContainsTarget(ColourGoal(c))) ? W(P::A29) : 0;
}

int CheckA30(Cell& c)
{
    if (!c.board.HasChain()) return 0;
    if (c.isBase() && !c.context.ContainsTarget(ColourGoal(c))) return W(P::A30);
    return c.type() == ItemType::Exploder ? W(P::A30) : 0;
}

} // namespace

int GetPriorityWeight(PlaneTargetPriority key)
{
    // The index is the enum's value, not the number in its name: values 24, 25 and 26 are A27, A26
    // and A25, with weights 3, 2 and 15. A key outside the table weighs 0.
    const int k = static_cast<int>(key);
    return (k >= 0 && k < static_cast<int>(Weights.size())) ? Weights[static_cast<size_t>(k)] : 0;
}

// Says whether the piece on a sand or grass cell lets the floor rule apply. While sand is still
// wanted and at most one other goal exists, the answer is true at once; otherwise three kinds of
// piece can veto it below.
bool CheckSandItemPriority(BoardContext& context, int index)
{
    const ItemData& item = *context.GetItem(index);
    const int sandLeft = context.GetTargetsCount(LevelTargetType::Sand);
    if (context.ContainsTarget(LevelTargetType::Sand) && sandLeft > 0)
    {
        std::vector<int> others;
        context.levelTargetMap.ForEach(
            [&](LevelTargetType type, int count)
            {
                if (type != LevelTargetType::Sand) others.push_back(count);
            });
        if (others.size() < 2) return true;
        bool allDone = true;
        for (size_t i = 0; i + 1 < others.size(); ++i)
            if (others[i] >= 1) allDone = false; // the last entry is not looked at
        if (allDone) return true;
    }
    if (const Exploder* exploder = item.GetComponent<Exploder>();
        exploder && !context.CheckExploderIsTarget(exploder->Value))
        return false;
    if (item.ItemType() == ItemType::BabyElephant)
        if (const Level* level = item.GetComponent<Level>(); level && level->ItemLevel == 2) return false;
    if (item.ItemType() == ItemType::Donut)
        if (const GroupBlocker* g = item.GetComponent<GroupBlocker>(); g && g->Level == 0) return false;
    return true;
}

// True when the cell is a gap of one between plates or board edges in its column. With plates in
// rows 4 and 6, row 5 counts itself, stops at row 4 with count 1 and finds the plate below. A
// plate cell itself counts 0 and fails.
bool CheckPlate(BoardContext& context, int index)
{
    const int row = RowOf(index);
    const int col = ColOf(index);
    int count = 0;
    for (int r = row; r >= 0; --r)
    {
        if (context.GetItem(r, col)->ItemType() == ItemType::Plate) break;
        ++count;
    }
    if (count != 1) return false;
    const int below = index + 9;
    // Indexes run from 0 to 98 in rows of nine, so a result above 98 means the cell is in the
    // bottom row and the edge stands in for a plate.
    return below > 98 || context.GetItem(below)->ItemType() == ItemType::Plate;
}

// Walks the column, not the row, from the cell itself up to row 0, and does not stop at a plate on
// the way.
bool CheckPlateRowHasBlocker(BoardContext& context, int index)
{
    const int row = RowOf(index);
    const int col = ColOf(index);
    for (int r = row; r >= 0; --r)
    {
        const ItemData* item = context.GetItem(r, col);
        if (item->HasComponent<Blocker>() || item->HasComponent<FishPole>() || item->HasComponent<GroupBlocker>() ||
            context.GetBoard(r, col)->IsBlock())
            return true;
    }
    return false;
}

int GetTotalWeight(BoardContext& context, int index)
{
    const ItemData* item = context.GetItem(index);
    const BoardData* board = context.GetBoard(index);
    if (item == nullptr || board == nullptr) return 0;
    Cell c{context, index, *item, *board};
    // The early return makes A1 an override: its weight is 15, so a louvered cell holding a jam
    // with one entry answers 15, not 20.
    if (const int a1 = CheckA1(c); a1 != 0) return a1;
    // Order is free here, since the maximum is taken. A new rule has no effect until it is added
    // to this list.
    const int weights[] = {KindWeight(c, false), CheckA4(c),  CheckA5(c),     CheckA7(c),  CheckA8(c),  CheckA10(c),
                           CheckA11(c),          CheckA13(c), CheckA14(c),    CheckA15(c), CheckA16(c), CheckA18(c),
                           CheckA19(c),          CheckA23(c), CheckA24(c),    CheckA27(c), CheckA26(c), CheckA25(c),
                           CheckA29(c),          CheckA30(c), CheckA2AndA3(c)};
    return *std::max_element(std::begin(weights), std::end(weights));
}

// Returns the weight of the given cell, not the index of a best target.
int GetMaxPriorityTarget(BoardContext& context, int targetIndex)
{
    return GetTotalWeight(context, targetIndex);
}

} // namespace Orvik::Match::TargetItemPriority
