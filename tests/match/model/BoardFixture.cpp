/*
 * Builds a complete test board from a text grid and writes a board back as text. The constructor
 * fills the level and the services, creates the board, reads the grid token by token through
 * ApplyToken, disables the cells that were not given and finally attaches the view. ApplyToken
 * splits a token at '+': the first part goes to ApplyPiece for the item, the rest to ApplyFloor
 * for the floor under it. Grid mistakes are reported as test failures and do not stop
 * construction.
 */
#include "BoardFixture.h"

#include <cctype>
#include <gtest/gtest.h>
#include <sstream>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;
using Constant::ExploderType;

namespace Testing
{

namespace
{
// One row of the name tables: the token name without its level digits, and what to put on the cell
// for it.
struct NamedKind
{
    const char* name;
    Constant::ItemType type;
    // As the level's tile factory sets it: a crab regrows by its tile type.
    Constant::BoardTileType tileType = Constant::BoardTileType::Empty;
};

// Kinds listed here get a Blocker with the token's level. Names must not end in a digit, since
// trailing digits are cut off as the level before the lookup.
const NamedKind BlockerKinds[] = {
    {.name = "box", .type = Constant::ItemType::Box},
    {.name = "bag", .type = Constant::ItemType::BlackBag},
    {.name = "crab", .type = Constant::ItemType::Crab, .tileType = Constant::BoardTileType::Crab},
    {.name = "boom", .type = Constant::ItemType::BoomBox},
    {.name = "effigy", .type = Constant::ItemType::Effigy},
    {.name = "balloon",
     .type = Constant::ItemType::ButterflyBalloon,
     .tileType = Constant::BoardTileType::ButterflyBalloon},
};
// Kinds listed here get a Level and a BlockerFall in place of a Blocker, so the choice of table
// decides how the piece behaves.
const NamedKind LevelKinds[] = {
    {.name = "coconut", .type = Constant::ItemType::Coconut},
    {.name = "elephant", .type = Constant::ItemType::BabyElephant},
    {.name = "ore", .type = Constant::ItemType::Ore},
    {.name = "pony", .type = Constant::ItemType::Pony},
    {.name = "flower", .type = Constant::ItemType::Flower},
};

// Walks back over the trailing digits: "box2" gives "box" and 2, "box" gives "box" and the default
// 1, and "12" fails because no name is left. The name is a view into the token, so it is valid
// only as long as the token's text.
bool SplitNameLevel(std::string_view token, std::string_view& name, int& level)
{
    size_t digits = token.size();
    // The cast is needed because isdigit is undefined for negative char values.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(token[digits - 1])))
        --digits;
    name = token.substr(0, digits);
    level = digits < token.size() ? std::stoi(std::string(token.substr(digits))) : 1;
    return !name.empty();
}

// Tries the tokens without a level first, then splits off the level and searches the two tables. A
// false return leaves the item untouched.
bool ApplyPiece(ItemData& item, std::string_view token)
{
    static const std::pair<char, BoardColorType> colors[] = {
        {'R', BoardColorType::Red},   {'Y', BoardColorType::Yellow}, {'B', BoardColorType::Blue},
        {'G', BoardColorType::Green}, {'P', BoardColorType::Purple}, {'N', BoardColorType::Brown}};
    // Succeeds without touching the item, which leaves the cell enabled but empty.
    if (token == ".") return true;
    if (token.size() == 1)
    {
        for (const auto& [c, color] : colors)
            if (token[0] == c)
            {
                item.SetItemType(Constant::ItemType::Base);
                item.AddComponent<Color>(color);
                return true;
            }
    }
    static const std::pair<const char*, ExploderType> specials[] = {{"row", ExploderType::Row},
                                                                    {"col", ExploderType::Column},
                                                                    {"sq", ExploderType::Square},
                                                                    {"mag", ExploderType::Magnet},
                                                                    {"plane", ExploderType::Plane}};
    for (const auto& [name, kind] : specials)
        if (token == name)
        {
            item.SetItemType(Constant::ItemType::Exploder);
            item.AddComponent<Exploder>()->Value = kind;
            return true;
        }
    if (token == "plate")
    {
        item.SetItemType(Constant::ItemType::Plate);
        item.AddComponent<EmptyLevelBlocker>();
        item.AddComponent<BlockerFall>();
        return true;
    }
    std::string_view name;
    int level = 0;
    // Special pieces take no level: "row2" misses the exact match above, is split into "row" and
    // 2, and then fails because "row" is in neither table.
    if (!SplitNameLevel(token, name, level)) return false;
    for (const auto& kind : BlockerKinds)
        if (name == kind.name)
        {
            item.SetItemType(kind.type);
            item.AddComponent<Blocker>(level)->tileType = kind.tileType;
            return true;
        }
    for (const auto& kind : LevelKinds)
        if (name == kind.name)
        {
            item.SetItemType(kind.type);
            item.AddComponent<Match::Level>(level);
            item.AddComponent<BlockerFall>();
            return true;
        }
    return false;
}

// Adds one floor part. Water, producer and metal are matched whole and take no number, so "water2"
// is unknown; the other parts read their level from the token, with 1 when it is left out.
bool ApplyFloor(BoardData& floor, std::string_view token)
{
    if (token == "water")
    {
        floor.AddComponent<Water>();
        return true;
    }
    if (token == "producer")
    {
        floor.AddComponent<Producer>();
        return true;
    }
    if (token == "metal")
    {
        floor.AddComponent<MetalLouver>(1);
        return true;
    }
    std::string_view name;
    int level = 0;
    if (!SplitNameLevel(token, name, level)) return false;
    if (name == "sand")
        floor.AddComponent<Sand>(level);
    else if (name == "grass")
        floor.AddComponent<Grass>(level);
    else if (name == "chain")
        floor.AddComponent<Chain>(level);
    else if (name == "louver")
        floor.AddComponent<Louver>(level);
    else
        return false;
    return true;
}
} // namespace

// Returns false when the index has no item or floor. An unknown part also gives false, but the
// parts before it stay applied.
bool BoardFixture::ApplyToken(BoardContext& board, int index, std::string_view token)
{
    ItemData* item = board.GetItem(index);
    BoardData* floor = board.GetBoard(index);
    if (item == nullptr || floor == nullptr) return false;
    size_t plus = token.find('+');
    if (!ApplyPiece(*item, token.substr(0, plus))) return false;
    while (plus != std::string_view::npos)
    {
        const size_t next = token.find('+', plus + 1);
        // For "R+sand1+chain2" the first plus is at 1 and the next at 7, so 5 characters from
        // position 2 give "sand1". For the last part the length is npos, which takes the rest of
        // the token.
        if (!ApplyFloor(*floor, token.substr(plus + 1, next == std::string_view::npos ? next : next - plus - 1)))
            return false;
        plus = next;
    }
    return true;
}

// The services are plain pointers: the event bus belongs to the fixture, but host, commands, rules
// and input belong to the caller and must outlive the board.
BoardFixture::BoardFixture(std::string_view grid, BoardFixtureOptions options)
{
    m_Level.numStep = options.steps;
    m_Level.seed = options.seed;
    m_Level.colors = options.colors;
    m_Level.numColor = static_cast<int>(options.colors.size());
    m_Level.targets = options.targets;

    BoardServices services;
    services.events = &m_Events;
    services.host = options.host;
    services.commands = options.commands;
    services.rules = options.rules;
    services.input = options.input;
    m_Board = std::make_unique<BoardContext>(m_Level, services);
    m_Board->SetAvailableColors(options.colors);

    // Cells start as not enabled, so short rows and missing rows end up disabled without being
    // written out.
    std::vector<bool> enabled(99, false);
    std::istringstream lines{std::string(grid)};
    std::string line;
    int row = 0;
    while (std::getline(lines, line))
    {
        std::istringstream tokens(line);
        std::string token;
        int col = 0;
        // A blank line does not use up a row. That lets a raw string begin with a line break and
        // still put its first tokens in row 0.
        bool any = false;
        while (tokens >> token)
        {
            any = true;
            // Cell indexes are row * 9 + col, so the last valid cell is 10 * 9 + 8 = 98. The check
            // must come before the index is used, as enabled has 99 entries. The break leaves only
            // the current line.
            if (row > 10 || col > 8)
            {
                ADD_FAILURE() << "board fixture: grid larger than 11 by 9";
                break;
            }
            const int index = row * 9 + col;
            // A '#' still moves on to the next column; it merely leaves the cell in the disabled
            // list.
            if (token != "#")
            {
                enabled[index] = true;
                if (!ApplyToken(*m_Board, index, token)) ADD_FAILURE() << "board fixture: unknown token " << token;
            }
            ++col;
        }
        if (any) ++row;
    }
    std::vector<int> disabled;
    for (int i = 0; i < 99; ++i)
        if (!enabled[i]) disabled.push_back(i);
    m_Board->SetDisableTiles(disabled);
    // The view is built on the finished board, and the board then gets a raw pointer to it; the
    // fixture owns both.
    if (options.withView)
    {
        m_View = std::make_unique<HeadlessBoardView>(*m_Board);
        m_Board->SetView(m_View.get());
    }
}

// Writes all 11 rows of 9 columns, so the text is longer than a small input grid, with '#' for
// each cell the grid left out.
std::string BoardFixture::Describe(BoardContext& board)
{
    std::ostringstream out;
    for (int row = 0; row < 11; ++row)
    {
        for (int col = 0; col < 9; ++col)
        {
            const int index = row * 9 + col;
            if (col > 0) out << ' ';
            if (board.IsTileDisable(index))
            {
                out << '#';
                continue;
            }
            const ItemData& item = *board.GetItem(index);
            const BoardData& floor = *board.GetBoard(index);
            if (const Color* c = item.GetComponent<Color>())
                out << "?RYBGPN"[static_cast<int>(c->Value)];
            else if (const Exploder* e = item.GetComponent<Exploder>())
                out << (e->Value == ExploderType::Row      ? "row"
                        : e->Value == ExploderType::Column ? "col"
                        : e->Value == ExploderType::Square ? "sq"
                        : e->Value == ExploderType::Magnet ? "mag"
                                                           : "plane");
            else if (item.IsEmpty())
                out << '.';
            else
                out << "item" << static_cast<int>(item.ItemType());
            // Floor parts come out in this fixed order, whatever order the token used, and with
            // their level even when it is 0.
            if (const Sand* s = floor.GetComponent<Sand>()) out << "+sand" << s->Level;
            if (const Grass* g = floor.GetComponent<Grass>()) out << "+grass" << g->Level;
            if (const Chain* c = floor.GetComponent<Chain>()) out << "+chain" << c->level;
        }
        out << '\n';
    }
    return out.str();
}

} // namespace Testing
