/*
 * Checks path search on small maps drawn as text: whether a path exists and what it costs, how
 * world positions map to nodes, how a grid of the wrong size is refused, and how furniture blocks
 * cells. Parse turns the drawing into a grid config, Build loads it into PathRoot, and Cost prices
 * a returned path hop by hop. PathRoot is a shared instance, so a build replaces whatever the test
 * before had loaded, and the tests fetch their node pointers only after building.
 */
#include "town/path/PathRoot.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Orvik::Town;
using Platform::BoundsInt;
using Platform::GridLayout;
using Platform::Vector3;

struct TextGrid
{
    MapGridInfo config;
    // {-1, -1} means that the drawing holds no letter for this end; SearchesSmallGrids relies on
    // it.
    Platform::Vector2Int start{-1, -1}, end{-1, -1};
};

// Rows from y = 0 upwards; '#' blocked, 'S' start, 'E' end, 'B' blocked start, 'X' blocked end.
TextGrid Parse(const std::vector<std::string>& rows)
{
    TextGrid g;
    // The width comes from the first row and indexes all the others, so there must be at least one
    // row and all must be equally long.
    const int32_t h = int32_t(rows.size()), w = int32_t(rows[0].size());
    g.config.MapGrids.Length0 = w;
    g.config.MapGrids.Length1 = h;
    g.config.MapGrids.Elements.resize(size_t(w * h));
    for (int32_t x = 0; x < w; ++x)
        for (int32_t y = 0; y < h; ++y)
        {
            // The row is y and the character within it is x: in {"S.", ".E"} the start is (0, 0)
            // and the end (1, 1).
            const char c = rows[size_t(y)][size_t(x)];
            g.config.MapGrids.At(x, y) = {x, y, c == '#' || c == 'B' || c == 'X'};
            if (c == 'S' || c == 'B') g.start = {x, y};
            if (c == 'E' || c == 'X') g.end = {x, y};
        }
    return g;
}

// The bounds are taken from the config itself, so the sizes agree here; the test of a mismatch
// calls Initial directly instead.
bool Build(const MapGridInfo& config)
{
    return PathRoot::Instance().Initial(BoundsInt{{0, 0}, {config.MapGrids.Length0, config.MapGrids.Length1}},
                                        Vector3{}, Vector3{1, 0.5f, 1}, GridLayout::Isometric, config);
}

// A path leaves out its start node, so the sum begins with the hop from start to the first entry,
// and an empty path costs 0.
int32_t Cost(PathNode* start, const PathNodeList& path)
{
    int32_t cost = 0;
    const PathNode* at = start;
    for (const PathNode* n : path)
    {
        // The sum alone would not show a path that skips over cells, so every hop must also lead
        // to a listed neighbour.
        EXPECT_NE(std::find(at->NearPathNodes.begin(), at->NearPathNodes.end(), n), at->NearPathNodes.end());
        cost += PathRoot::GetDistance(*at, *n);
        at = n;
    }
    return cost;
}

TEST(PathRootTest, SearchesSmallGrids)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        int32_t cost; // -1: no path
        // 0 leaves the length unchecked, except when the cost is 0 too: then the path must really
        // be empty.
        size_t steps;
    };
    // A straight step costs 10 and a diagonal one 14. A move of (3, 1) is two straight and one
    // diagonal, 34. Around the wall the route is (0, 1), (1, 2), (2, 1), (2, 0), which makes 10 +
    // 14 + 14 + 10 = 48 in four steps.
    const Case cases[] = {
        {.name = "straight run of three cells", .rows = {"S..E"}, .cost = 30, .steps = 3},
        {.name = "one diagonal step", .rows = {"S.", ".E"}, .cost = 14, .steps = 1},
        {.name = "a move of (3, 1)", .rows = {"S...", "...E"}, .cost = 34, .steps = 3},
        {.name = "start is the end", .rows = {".S."}, .cost = 0, .steps = 0},
        {.name = "blocked end", .rows = {"S..X"}, .cost = -1, .steps = 0},
        {.name = "blocked start is searched", .rows = {"B..E"}, .cost = 30, .steps = 3},
        {.name = "diagonal between two corner-touching obstacles", .rows = {"S#", "#E"}, .cost = 14, .steps = 1},
        {.name = "walled off", .rows = {"S#.", "##.", "..E"}, .cost = -1, .steps = 0},
        {.name = "around a wall", .rows = {"S#E", ".#.", "..."}, .cost = 48, .steps = 4},
        {.name = "shortest, not the first found", .rows = {".......", "#.##.#.", "......#"}, .cost = 64, .steps = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TextGrid g = Parse(c.rows);
        // A drawing without an end letter searches from the start to itself; the last case has no
        // letters at all and gets both ends just below.
        if (g.end.x < 0) g.end = g.start;
        if (std::string(c.name) == "shortest, not the first found")
        {
            // Five straight steps along y = 2 to (5, 2) and one diagonal to (6, 1) cost 50 + 14 =
            // 64. The openings in the middle row offer longer ways through the top row.
            g.start = {0, 2};
            g.end = {6, 1};
        }
        ASSERT_TRUE(Build(g.config));
        PathRoot& root = PathRoot::Instance();
        PathNode* start = root.MapNodes(g.start.x, g.start.y);
        PathNode* end = root.MapNodes(g.end.x, g.end.y);
        const auto path = root.FindWay(start, end);
        if (c.cost < 0)
        {
            EXPECT_FALSE(path.has_value());
            continue;
        }
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(Cost(start, *path), c.cost);
        if (c.steps != 0 || c.cost == 0) EXPECT_EQ(path->size(), c.steps);
        if (!path->empty()) EXPECT_EQ(path->back(), end);
    }
}

TEST(PathRootTest, WorldPositionsMapOntoNodesAndOffGridHasNoPath)
{
    ASSERT_TRUE(Build(Parse({"....", "....", "...."}).config));
    PathRoot& root = PathRoot::Instance();
    for (int32_t x = 0; x < root.Width(); ++x)
        for (int32_t y = 0; y < root.Height(); ++y)
        {
            PathNode* n = root.MapNodes(x, y);
            EXPECT_EQ(root.GetNode(n->scenePosV3), n);
        }
    const Vector3 inside = root.MapNodes(0, 0)->scenePosV3;
    const Vector3 offGrid[] = {{-50, 0, 0}, {0, -3, 0}, {100, 100, 0}, {3.9f, 100, 0}};
    for (const Vector3& p : offGrid)
    {
        EXPECT_EQ(root.GetNode(p), nullptr);
        // The position is tried at both ends, since either lookup can be the one that finds no
        // node.
        EXPECT_FALSE(root.FindWay(inside, p).has_value());
        EXPECT_FALSE(root.FindWay(p, inside).has_value());
    }
    // The same call succeeds with both ends on the grid, so the failures above come from the
    // positions and not from the grid.
    EXPECT_TRUE(root.FindWay(inside, root.MapNodes(3, 2)->scenePosV3).has_value());
}

TEST(PathRootTest, RefusesAGridOfOtherSizeThanTheTiles)
{
    Testing::LogCapture log;
    TextGrid g = Parse({"...", "..."});
    // The tiles are 4 by 2 while the drawing is 3 by 2.
    EXPECT_FALSE(
        PathRoot::Instance().Initial(BoundsInt{{0, 0}, {4, 2}}, {}, {1, 0.5f, 1}, GridLayout::Isometric, g.config));
    // A refused build must leave no grid at all, not the one that an earlier test loaded into the
    // shared instance.
    EXPECT_FALSE(PathRoot::Instance().HasGrid());
    EXPECT_EQ(PathRoot::Instance().GetNode({0.1f, 0.3f, 0}), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "map grid"));
}

TEST(PathRootTest, FurnitureMarksItsCellsByState)
{
    TextGrid g = Parse({"....", "....", "...."});
    g.config.FurnitureNormalGrids[11] = {{1, 1, true}, {2, 1, true}};
    g.config.FurnitureBreakGrids[11] = {{3, 2, true}, {99, 99, true}}; // a cell off the grid is ignored
    struct Case
    {
        const char* name;
        int32_t id;
        eFurnitureType type;
        std::vector<Platform::Vector2Int> blocked;
    };
    const Case cases[] = {
        {.name = "born uses the normal cells", .id = 11, .type = eFurnitureType::Born, .blocked = {{1, 1}, {2, 1}}},
        {.name = "die uses the broken cells", .id = 11, .type = eFurnitureType::Die, .blocked = {{3, 2}}},
        {.name = "other kinds change nothing", .id = 11, .type = eFurnitureType::None, .blocked = {}},
        {.name = "unknown furniture changes nothing", .id = 12, .type = eFurnitureType::Born, .blocked = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh grid, so cells marked by the case before cannot enter the count.
        ASSERT_TRUE(Build(g.config));
        PathRoot& root = PathRoot::Instance();
        root.SetGridObstacleState(c.id, c.type, true);
        int blocked = 0;
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 3; ++y)
                blocked += root.MapNodes(x, y)->bObstacle ? 1 : 0;
        // The count over the whole grid together with the loop below proves that exactly the
        // listed cells are blocked. For the broken furniture it is 1 and not 2, because (99, 99)
        // lies off the 4 by 3 grid.
        EXPECT_EQ(blocked, int(c.blocked.size()));
        for (auto cell : c.blocked)
            EXPECT_TRUE(root.MapNodes(cell.x, cell.y)->bObstacle);
        root.SetGridObstacleState(c.id, c.type, false);
        for (auto cell : c.blocked)
            EXPECT_FALSE(root.MapNodes(cell.x, cell.y)->bObstacle);
    }
}

} // namespace
