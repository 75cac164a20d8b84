/*
 * Turns a level definition into a playable board and then starts play. Entry lays the tiles, picks
 * the level's colours, colours the random pieces, links the portals and shows the result; the
 * order counts, since later steps read what earlier ones wrote into the context. Colouring aims
 * for a board with no ready match and at least one valid swap, and retries whole passes up to a
 * limit before it takes any available colour. Updates then hold the board for a fixed number of
 * frames, mark all cells for matching and hand over.
 */
#include "match/session/period/InitPeriod.h"

#include "match/model/level/LaidCells.h"
#include "match/model/level/TilePropertyExtension.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/RefreshItemLogic.h"
#include "match/model/rules/RoundBlockerSystem.h"
#include "match/model/rules/TileDataFactory.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionSeams.h"
#include "match/session/period/FirstPropsPeriod.h"
#include "match/session/period/MatchingPeriod.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>

namespace Orvik::Match
{
namespace
{
// Limit for each of the two colouring stages, so that a layout that cannot be solved still lets
// the level start.
constexpr int MaxColorPasses = 1000;
}

void InitPeriod::OnEnter(PeriodFsm& fsm)
{
    Platform::Log::Info("Init Period OnEnter >>>>>>>>>>>>>>>>>");
    // Comes first because centring and colouring ask which cells are enabled.
    LayTiles();
    CenterBoard();
    // Must see the fixed colours on the board before random pieces get theirs, and must fill the
    // list that ColorCell draws from.
    ChooseAvailableColors();
    ColorRandomPieces();
    LinkPortals();
    FallingSystem::BuildFallingHelpData(context);
    // The laid board's match snapshot, kept from here on: the first pass of the level then
    // reads only the cells changed since, like every later one.
    MatchSystem::KeptSnapshot(context);
    s.presentation.InitView(context);
    RankPlateMouths();
    // Not a seam: the session's own callback in the refs it hands its periods; a period built
    // without a session (a test's) has no idle loop to start.
    if (s.startButterflyLoop) s.startButterflyLoop();
    RoundBlockerSystem::InitState();
}

// Builds the piece and the floor of each listed cell. An index that lacks either is logged and
// skipped, so one bad entry does not stop the rest.
void InitPeriod::LayTiles()
{
    if (context.TileListDef != nullptr)
        for (const auto& tile : *context.TileListDef)
            for (int32_t index : tile.indexList)
            {
                ItemData* item = context.GetItem(index);
                BoardData* floor = context.GetBoard(index);
                if (item == nullptr || floor == nullptr)
                {
                    Platform::Log::Error("Tile index {0} is outside the board; skipped.", index);
                    continue;
                }
                TileDataFactory::BuildItem(context, *item, index, tile.properties);
                TileDataFactory::BuildBoard(context, *floor, index, tile.properties);
            }
    // Without a tile list no cell counts as laid, so the whole board is passed on as disabled.
    const std::array<bool, BoardCellCount> laid =
        context.TileListDef != nullptr ? LaidCells(*context.TileListDef) : std::array<bool, BoardCellCount>{};
    std::vector<int> disabled;
    for (int i = 0; i < BoardCellCount; ++i)
        if (!laid[static_cast<size_t>(i)]) disabled.push_back(i);
    context.SetDisableTiles(std::move(disabled));
    context.SetButterflyGroupDic();
}

void InitPeriod::CenterBoard()
{
    // The start values lie outside the board, so the first enabled cell replaces them all. If no
    // cell is enabled they cancel out below: 8 + 1 - 9 and 10 + 1 - 11 are both 0.
    int minCol = 9, maxColumn = -1, maxRow = -1, minRowValue = 11;
    for (int r = 0; r < BoardRows; ++r)
        for (int c = 0; c < BoardCols; ++c)
        {
            if (!context.IsTileEnable(r, c)) continue;
            minCol = std::min(minCol, c);
            maxColumn = std::max(maxColumn, c);
            minRowValue = std::min(minRowValue, r);
            maxRow = std::max(maxRow, r);
        }
    context.minRow = minRowValue;
    context.maxCol = maxColumn;
    // Columns 0 to 8 give 0; columns 0 to 6 give (8 - 6 - 0) * 0.5 = 1, half of the two empty
    // columns. Rows use the opposite sign: rows 2 to 10 give (10 - 10 - 2) * -0.5 = 1.
    BoardContext::SetViewOffset((8 - maxColumn - minCol) * 0.5f,
                                s.presentation.BoardOffsetY() + (10 - maxRow - minRowValue) * -0.5f);
}

// Configured colours come first, then those of fixed pieces, then random ones until NumColor is
// reached. With NumColor 5, three configured colours and one more found on the board, the last is
// drawn from the two left in the palette.
void InitPeriod::ChooseAvailableColors()
{
    using Constant::BoardColorType;
    std::vector<BoardColorType> set;
    // Keeps duplicates out, because the size of the list is compared with the wanted number of
    // colours.
    auto add = [&set](BoardColorType c)
    {
        if (std::find(set.begin(), set.end(), c) == set.end()) set.push_back(c);
    };
    if (context.PossibleColors != nullptr)
        for (BoardColorType c : *context.PossibleColors)
            if (c >= BoardColorType::Red && c <= BoardColorType::Brown) add(c);
    const size_t numColor = static_cast<size_t>(std::clamp(context.NumColor, 0, 6));
    for (int i = 0; i < BoardCellCount; ++i)
    {
        const ItemData* item = context.GetItem(i);
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        // Fixed colours join only while there is room; a configured list that already reaches
        // numColor leaves them out.
        if (color && color->Value != BoardColorType::Random && set.size() < numColor) add(color->Value);
    }
    if (set.size() >= numColor)
    {
        // Each draw removes its colour from the pool, so exactly NumColor colours remain.
        const size_t draws = set.size() - numColor;
        for (size_t d = 0; d < draws; ++d)
            set.erase(set.begin() + context.Random(static_cast<int>(set.size())));
    }
    else
    {
        // A draw is a position in this list, so changing the order would change the colours that a
        // given seed produces.
        std::vector<BoardColorType> palette = {BoardColorType::Blue,   BoardColorType::Green, BoardColorType::Brown,
                                               BoardColorType::Purple, BoardColorType::Red,   BoardColorType::Yellow};
        palette.erase(std::remove_if(palette.begin(), palette.end(),
                                     [&set](BoardColorType c)
                                     { return std::find(set.begin(), set.end(), c) != set.end(); }),
                      palette.end());
        const size_t k = numColor - set.size();
        for (size_t d = 0; d < k && !palette.empty(); ++d)
        {
            const int pos = context.Random(static_cast<int>(palette.size()));
            set.push_back(palette[static_cast<size_t>(pos)]);
            palette.erase(palette.begin() + pos);
        }
    }
    context.SetAvailableColors(set);
}

// Returns true if the cell got a colour or needs none, and false if each colour tried would make a
// match. A tried colour leaves the local pool, so none is tested twice. Covered cells use their
// own match test.
bool InitPeriod::ColorCell(int index, bool covered)
{
    ItemData* item = context.GetItem(index);
    Color* color = item ? item->GetComponent<Color>() : nullptr;
    if (color == nullptr || color->Value != Constant::BoardColorType::Random) return true;
    std::vector<Constant::BoardColorType> pool = context.GetAvailableColorsClone();
    const int row = RowOf(index), col = ColOf(index);
    for (int n = 0; n < context.NumColor && !pool.empty(); ++n)
    {
        const int pos = context.Random(static_cast<int>(pool.size()));
        const Constant::BoardColorType c = pool[static_cast<size_t>(pos)];
        pool.erase(pool.begin() + pos);
        const bool match = covered ? MatchSystem::CheckBoardBlockMatchQuick(context, row, col, c)
                                   : MatchSystem::CheckMatchQuick(context, row, col, c);
        if (!match)
        {
            color->Value = c;
            return true;
        }
    }
    return false;
}

// Stops at the first cell that cannot be coloured and leaves the earlier ones coloured, so the
// caller must reset them before another try.
bool InitPeriod::ColorPass(const std::vector<int>& cells, bool covered)
{
    for (int index : cells)
        if (!ColorCell(index, covered)) return false;
    return true;
}

void InitPeriod::FillLeftRandom(const std::vector<int>& cells)
{
    // A piece must never stay without a colour: take any available colour, match or not.
    const auto colors = context.GetAvailableColorsClone();
    if (colors.empty()) return;
    for (int index : cells)
    {
        Color* color = context.GetItem(index)->GetComponent<Color>();
        if (color && color->Value == Constant::BoardColorType::Random)
            color->Value = colors[static_cast<size_t>(context.Random(static_cast<int>(colors.size())))];
    }
}

// Works in two stages. Pieces on floors that refuse CanBeRefresh are solved first, then their
// colours are noted and the cells set back to Random. The normal pieces are solved while those
// cells are uncoloured, and the noted colours return at the end.
void InitPeriod::ColorRandomPieces()
{
    std::vector<int> coveredCells, normalCells;
    for (int i = 0; i < BoardCellCount; ++i)
    {
        ItemData* item = context.GetItem(i);
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        if (color == nullptr || color->Value != Constant::BoardColorType::Random || !context.IsTileEnable(i)) continue;
        (context.GetBoard(i)->CanBeRefresh() ? normalCells : coveredCells).push_back(i);
    }
    auto setRandom = [this](const std::vector<int>& cells)
    {
        for (int i : cells)
            context.ChangeItemColor(i, Constant::BoardColorType::Random);
    };

    std::vector<std::pair<int, Constant::BoardColorType>> coveredColors;
    int n = 0;
    for (; n < MaxColorPasses; ++n)
    {
        if (ColorPass(coveredCells, true)) break;
        setRandom(coveredCells); // a retry starts the whole pass again
    }
    // n counts failed passes: success at the first try logs 0, and reaching the limit means no
    // pass worked.
    if (n < MaxColorPasses)
        Platform::Log::Info("Pieces under the upper blockers laid out after {0} passes", n);
    else
    {
        Platform::Log::Error("Pieces under the upper blockers: layout failed in {0} passes", MaxColorPasses);
        FillLeftRandom(coveredCells);
    }
    // The colours must be noted before the reset below wipes them.
    for (int i : coveredCells)
        coveredColors.emplace_back(i, context.GetItem(i)->GetComponent<Color>()->Value);
    setRandom(coveredCells);

    int m = 0;
    for (; m < MaxColorPasses; ++m)
    {
        // A board without matches is not enough: a pass that leaves no valid swap is thrown away
        // too. The swap test runs only once all normal cells have a colour.
        if (ColorPass(normalCells, false) && RefreshItemLogic::CheckHasValidSwap(context, 0)) break;
        setRandom(normalCells);
    }
    if (m >= MaxColorPasses)
    {
        Platform::Log::Error("Board pieces: layout failed in {0} passes", MaxColorPasses);
        // The last failed pass was reset, so these cells are Random again and get a colour here.
        // Neither the absence of matches nor a possible swap is assured on this path.
        FillLeftRandom(normalCells);
    }
    for (const auto& [index, c] : coveredColors)
    {
        Color* color = context.GetItem(index)->GetComponent<Color>();
        if (color && color->Value == Constant::BoardColorType::Random) color->Value = c;
    }
    if (m < MaxColorPasses) Platform::Log::Info("Board pieces laid out after {0} passes", m);
}

// Collects the pairs first, then writes both ends. An entrance at cell 12 with PairIndex 40 stores
// 40 on floor 12 and 12 on floor 40, each only if that floor has the matching component.
void InitPeriod::LinkPortals()
{
    std::vector<std::pair<int, int>> pairs;
    if (context.TileListDef != nullptr)
        for (const auto& tile : *context.TileListDef)
        {
            auto it = std::find_if(tile.properties.begin(), tile.properties.end(),
                                   [](const TilePropertyDefinition& p)
                                   { return p.tileType == Constant::BoardTileType::PortalEnter; });
            if (it == tile.properties.end()) continue;
            // The extension names a single partner, so an entrance definition that covers several
            // cells is rejected as a whole.
            if (tile.indexList.size() > 1)
            {
                Platform::Log::Error("Portal Config Error");
                continue;
            }
            if (tile.indexList.empty()) continue;
            if (const auto* ext = ExtensionAs<TilePropertyExtPortal>(it->extension.get()))
            {
                // Both indexes are checked here because the loop below uses their floors without a
                // null test.
                if (!BoardContext::IsCoordInRange(ext->PairIndex) || !BoardContext::IsCoordInRange(tile.indexList[0]))
                {
                    Platform::Log::Error("Portal Config Error");
                    continue;
                }
                pairs.emplace_back(tile.indexList[0], ext->PairIndex);
            }
        }
    for (const auto& [enter, exit] : pairs)
    {
        BoardData* enterFloor = context.GetBoard(enter);
        BoardData* exitFloor = context.GetBoard(exit);
        if (enterFloor->HasComponent<PortalEnter>()) enterFloor->SetPortalEnterData(exit);
        if (exitFloor->HasComponent<PortalExit>()) exitFloor->SetPortalExitData(enter);
    }
}

// Ranks cells down each column, starting again at 1. Disabled cells and those with BanBlockerMouth
// use up no rank: if row 0 is banned and rows 1 and 3 qualify, they get ranks 1 and 2. Each rank
// lists its cells in column order.
void InitPeriod::RankPlateMouths()
{
    context.PlateMouthPriority.Clear();
    for (int c = 0; c < BoardCols; ++c)
    {
        int rank = 0;
        for (int r = 0; r < BoardRows; ++r)
        {
            if (!context.IsTileEnable(r, c) || context.GetBoard(r, c)->HasComponent<BanBlockerMouth>()) continue;
            context.PlateMouthPriority.GetOrAdd(++rank).push_back(IndexOf(r, c));
        }
    }
}

void InitPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    ++frameDuration;
    // Only the update that brings the counter to 31 goes on, so the hand-over happens once.
    if (frameDuration <= 30 || frameDuration > 31) return;
    // There is no earlier change to narrow the first matching check, so the whole board is marked.
    for (int i = 0; i < BoardCellCount; ++i)
        context.AddMatchCheckPoint(i);
    // At 0 the free specials are due before the first move; a higher value leaves them to
    // IdlePeriod, which compares it with the moves used.
    if (context.NumPrePropStep == 0 && s.helper.CheckCanEnterFirstProps())
        ChangeState<FirstPropsPeriod>(fsm);
    else
        ChangeState<MatchingPeriod>(fsm);
}

void InitPeriod::OnLeave(PeriodFsm& fsm, bool isShutdown)
{
    Platform::Log::Info("Init Period OnExit <<<<<<<<<<<<<<<<<");
}

} // namespace Orvik::Match
