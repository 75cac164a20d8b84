// Replays fixed-seed cascades frame by frame and compares a digest of every frame with
// values recorded once. Any change to the rules' iteration order, seeded draws, falling
// motion or settling shows up here; the values may only change with a deliberate rule
// change, never with a refactoring or a speed-up.
#include "RulesTestSupport.h"
#include "match/model/BoardHash.h"
#include "match/model/SeededRandom.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/FallingTypes.h"
#include "match/model/rules/ItemTempStableSystem.h"
#include "match/model/rules/MatchSystem.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;

namespace
{

int I(int row, int col)
{
    return row * 9 + col;
}

// FNV-1a over a stream of 64-bit values. Each byte is mixed in before the multiplication, so the
// order of the values counts as well as the values; that makes iteration order part of what is
// compared.
class Digest
{
public:
    void Add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
        {
            m_Hash ^= (v & 0xffu);
            m_Hash *= 1099511628211ull;
            v >>= 8;
        }
    }
    // Sign-extends before the unsigned cast, so a negative value has one fixed form: -1 goes in as
    // eight bytes of 0xff.
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    // Takes the exact bits, not a rounded value: a change in the last bit of a speed or position
    // counts, and 0.0 differs from -0.0.
    void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    uint64_t Value() const { return m_Hash; }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

// Everything a frame leaves behind: the board hash plus the motion state the hash does
// not see (falling components, reservations, producer blocks, queued commands, check
// points) and the generator's position.
uint64_t FrameDigest(BoardContext& board, const RecordingRuleFactory& factory)
{
    Digest d;
    d.Add(BoardHash(board));
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        const ItemData& item = *board.GetItem(i);
        if (const Falling* f = item.GetComponent<Falling>())
        {
            d.Add(i);
            d.Add(f->Speed);
            d.Add(f->PosX);
            d.Add(f->PosY);
            d.Add(f->SpeedInit ? 1 : 0);
            d.Add(static_cast<int>(f->fallingSourceType));
        }
    }
    // Hashes the entries in the order the map hands them out, so a change of that order shows even
    // when the contents are equal.
    board.FallingStateMap.ForEach(
        [&](const int& k, const int& v)
        {
            d.Add(k);
            d.Add(v);
        });
    // The offsets keep equal cells from different lists apart: cell 5 goes in as 1005 from the
    // producer blocks, 2005 from the check points and 3005 from the fallen items.
    board.FallingProducerBlockMap.ForEach([&](const int& k) { d.Add(k + 1000); });
    d.Add(board.CountFallingCommand());
    for (int p : board.MatchCheckPoints)
        d.Add(p + 2000);
    for (int p : board.FallingItemIndex)
        d.Add(p + 3000);
    d.Add(static_cast<int>(factory.made.size()));
    for (const auto& m : factory.made)
        d.Add(static_cast<int>(m.kind));
    // Draws from a copy: taking the number from the board's own generator would shift the later
    // draws of the cascade being measured.
    SeededRandom probe = *board.randomFactory;
    d.Add(probe.Next());
    return d.Value();
}

// The matching period's rule pass, with matched pieces taken at once (the destroy
// decision lives above the model).
void RuleFrame(BoardContext& board)
{
    MatchSystem::Update(board);
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        ItemData& item = *board.GetItem(i);
        if (item.GetStatus() == ItemStatusType::BeMatch) item.CleanItemData();
    }
    // Cleared after matching has used them but before the falling passes, so the points that
    // landing pieces add stay for the next frame's matching and keep the loop in Play going.
    board.MatchCheckPoints.clear();
    // Check queues falls into the cells just emptied and Run moves them in the same frame, with
    // the two settling passes between them. The recorded digests hold for this order of calls
    // only.
    FallingSystem::Check(board);
    ItemTempStableSystem::CheckElasticItem(board);
    ItemTempStableSystem::CheckFallenItems(board);
    FallingSystem::Run(board);
}

struct Played
{
    int frames = 0;
    uint64_t digest = 0;
};

// Frames until nothing falls and no check point is left; every frame's digest is chained.
Played Play(BoardContext& board, const RecordingRuleFactory& factory, int limit = 600)
{
    Played out;
    Digest chain;
    // The body runs at least once, because a set-up may place no check point and nothing is queued
    // yet, as with the emptied lower half; testing first would stop at frame 0. The limit ends a
    // cascade that never settles, which then fails on its frame count.
    do
    {
        RuleFrame(board);
        ++out.frames;
        chain.Add(FrameDigest(board, factory));
    } while ((board.CountFallingCommand() > 0 || !board.MatchCheckPoints.empty()) && out.frames < limit);
    out.digest = chain.Value();
    return out;
}

// A full 11 by 9 board of five colours without a match, producers on the top row.
BoardColorType Stripe(int row, int col, int shift)
{
    static constexpr BoardColorType Cycle[5] = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue,
                                                BoardColorType::Green, BoardColorType::Purple};
    // Neighbours in a row are one step apart in the cycle and neighbours in a column two, so no
    // two adjacent cells share a colour. Row 10, column 3 with shift 0 gives 23 % 5 = 3, Green.
    return Cycle[(row * 2 + col + shift) % 5];
}

BoardFixtureOptions FullOptions(int seed)
{
    BoardFixtureOptions o;
    o.seed = seed;
    o.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green,
                BoardColorType::Purple};
    return RuleOptions(o);
}

// Gives only the shape, 11 rows of 9 red pieces; the set-ups recolour it with PaintStripes before
// the first frame, since an all-red board would be full of matches.
std::string FullGrid()
{
    std::string grid;
    for (int row = 0; row < 11; ++row)
    {
        for (int col = 0; col < 9; ++col)
            grid += col == 0 ? "R" : " R";
        grid += "\n";
    }
    return grid;
}

void PaintStripes(BoardContext& board, int shift)
{
    for (int i = 0; i < BoardContext::MaxTile; ++i)
        board.ChangeItemColor(i, Stripe(i / 9, i % 9, shift));
}

void Portal(BoardContext& board, int enter, int exit)
{
    board.GetBoard(enter)->AddComponent<PortalEnter>()->PairIndex = exit;
    board.GetBoard(exit)->AddComponent<PortalExit>()->PairIndex = enter;
}

struct Case
{
    const char* name;
    int seed;
    // Paints the board and places the first check points.
    std::function<void(BoardContext&)> setUp;
    int frames;
    uint64_t digest;
};

void PlayCase(const Case& c)
{
    SCOPED_TRACE(c.name);
    RecordingRuleFactory factory;
    BoardFixture fixture(FullGrid(), FullOptions(c.seed));
    BoardContext& board = fixture.Board();
    for (int col = 0; col < 9; ++col)
        board.GetBoard(col)->AddComponent<Producer>();
    c.setUp(board);
    // Must come after the producers and the set-up: boxes and portals cut the columns and decide
    // where each cell is fed from, and this call works that out from the board as it stands.
    FallingSystem::BuildFallingHelpData(board);
    const Played played = Play(board, factory);
    // With this variable set, each case prints its name, frame count and digest, the last already
    // written as a C++ literal; the comparisons below still run.
    if (std::getenv("CASCADE_DIGEST_PRINT") != nullptr)
        std::printf("%s|%d|0x%016llxull\n", c.name, played.frames, static_cast<unsigned long long>(played.digest));
    EXPECT_EQ(played.frames, c.frames);
    EXPECT_EQ(played.digest, c.digest) << std::hex << "0x" << played.digest << "ull";
}

// A horizontal three in the bottom row of `row`.
void RowThree(BoardContext& board, int row, int col, BoardColorType color)
{
    // col must be at most 6: a run from column 7 would wrap its last cell into the next row.
    for (int c = col; c < col + 3; ++c)
    {
        board.ChangeItemColor(I(row, c), color);
        board.AddMatchCheckPoint(I(row, c));
    }
}

void ColumnThree(BoardContext& board, int row, int col, BoardColorType color)
{
    for (int r = row; r < row + 3; ++r)
    {
        board.ChangeItemColor(I(r, col), color);
        board.AddMatchCheckPoint(I(r, col));
    }
}

void Clear(BoardContext& board, int index)
{
    board.GetItem(index)->CleanItemData();
}

void Box(BoardContext& board, int index, int level)
{
    BoardFixture::ApplyToken(board, index, "box" + std::to_string(level));
}

const Case Cases[] = {
    {.name = "bottom three, seed 77",
     .seed = 77,
     .setUp =
         [](BoardContext& b)
     {
         // Row 10 is already red at column 5, so repainting columns 3 to 5 gives exactly three,
         // between blue at column 2 and yellow at column 6.
         PaintStripes(b, 0);
         RowThree(b, 10, 3, BoardColorType::Red);
     },
     .frames = 33,
     .digest = 0x36aedb3964f7d9b3ull},
    {.name = "bottom three, seed 1",
     .seed = 1,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 0);
         RowThree(b, 10, 3, BoardColorType::Red);
     },
     .frames = 33,
     .digest = 0x67d559d858ce9433ull},
    {.name = "bottom three, seed 4242",
     .seed = 4242,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 2);
         RowThree(b, 10, 0, BoardColorType::Blue);
     },
     .frames = 33,
     .digest = 0x7df68f23c2e81abaull},
    {.name = "middle column three, seed 9",
     .seed = 9,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 1);
         ColumnThree(b, 4, 4, BoardColorType::Green);
     },
     .frames = 55,
     .digest = 0x90d99f571840f873ull},
    {.name = "two lines at once, seed 31337",
     .seed = 31337,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 3);
         RowThree(b, 10, 6, BoardColorType::Yellow);
         ColumnThree(b, 2, 1, BoardColorType::Purple);
     },
     .frames = 33,
     .digest = 0xb0e0e3243477fb1bull},
    {.name = "empty lower half refills, seed 5",
     .seed = 5,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 0);
         // Empties rows 6 to 10 and places no check point, so the first movement comes from the
         // empty cells and not from a match.
         for (int i = I(6, 0); i < BoardContext::MaxTile; ++i)
             Clear(b, i);
     },
     .frames = 124,
     .digest = 0xd5da6b51bb9ed9f6ull},
    {.name = "boxes make pieces slide, seed 17",
     .seed = 17,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 4);
         Box(b, I(5, 2), 2);
         Box(b, I(5, 3), 1);
         Box(b, I(7, 6), 3);
         Box(b, I(3, 7), 1);
         // Empties the cells under the boxes in columns 2 and 3, which then cannot refill straight
         // from above; column 6 gets the same below row 7.
         for (int r = 6; r < 11; ++r)
             Clear(b, I(r, 2));
         for (int r = 6; r < 11; ++r)
             Clear(b, I(r, 3));
         for (int r = 8; r < 11; ++r)
             Clear(b, I(r, 6));
         RowThree(b, 2, 4, BoardColorType::Red);
     },
     .frames = 53,
     .digest = 0x6d2d0b6be7656a69ull},
    {.name = "portal carries the refill, seed 23",
     .seed = 23,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 2);
         // Column 1 ends at row 4 and continues in column 6 from row 6.
         Portal(b, I(4, 1), I(6, 6));
         for (int r = 6; r < 11; ++r)
             Clear(b, I(r, 6));
         // The box sits right above the exit, so the cells emptied below it cannot be refilled
         // straight down column 6. The green three includes row 3, column 1, directly above the
         // entrance.
         Box(b, I(5, 6), 1);
         RowThree(b, 3, 0, BoardColorType::Green);
     },
     .frames = 45,
     .digest = 0xb756e09684d346a0ull},
    {.name = "holes and floors, seed 88",
     .seed = 88,
     .setUp =
         [](BoardContext& b)
     {
         PaintStripes(b, 1);
         BoardFixture::ApplyToken(b, I(9, 4), "G+chain1");
         BoardFixture::ApplyToken(b, I(8, 5), "B+sand1");
         BoardFixture::ApplyToken(b, I(7, 3), "Y+grass1");
         Box(b, I(6, 4), 2);
         for (int r = 7; r < 11; ++r)
             Clear(b, I(r, 5));
         Clear(b, I(10, 4));
         Clear(b, I(10, 3));
         ColumnThree(b, 0, 8, BoardColorType::Blue);
     },
     .frames = 43,
     .digest = 0xae264f37ff638943ull},
};

} // namespace

TEST(CascadeDigestTest, FixedSeedCascadesReplayFrameByFrame)
{
    for (const Case& c : Cases)
        PlayCase(c);
}

// Two boards of the same seed played side by side stay equal on every frame.
TEST(CascadeDigestTest, SameSeedSameFrames)
{
    RecordingRuleFactory factory;
    auto make = [](BoardFixture& f)
    {
        BoardContext& b = f.Board();
        for (int col = 0; col < 9; ++col)
            b.GetBoard(col)->AddComponent<Producer>();
        PaintStripes(b, 0);
        for (int i = I(5, 0); i < BoardContext::MaxTile; ++i)
            Clear(b, i);
        FallingSystem::BuildFallingHelpData(b);
    };
    BoardFixture a(FullGrid(), FullOptions(61));
    BoardFixture c(FullGrid(), FullOptions(61));
    make(a);
    make(c);
    for (int frame = 0; frame < 80; ++frame)
    {
        RuleFrame(a.Board());
        RuleFrame(c.Board());
        // Stops at the first frame that differs, since later frames would only carry the same
        // difference on.
        ASSERT_EQ(FrameDigest(a.Board(), factory), FrameDigest(c.Board(), factory)) << "frame " << frame;
    }
}
