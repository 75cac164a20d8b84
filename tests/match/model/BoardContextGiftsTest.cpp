/*
 * Checks the gifts given when a level is continued, in two steps. RebirthGiftCreat turns the
 * host's goods rows into a list of prop ids stored under the continue count, and CreateGiftRebirth
 * places that list on the board as special pieces. Tests of placing alone fill the host's list
 * directly and skip the first step.
 */
#include "BoardFixture.h"
#include "FakeServices.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ExploderType;

namespace
{
// The options point at host and factory in this same object, so it must not be moved. Both are
// declared before fixture and therefore destroyed after it.
struct GiftBoard
{
    explicit GiftBoard(const char* grid)
    {
        options.host = &host;
        options.commands = &factory;
        fixture = std::make_unique<Testing::BoardFixture>(grid, options);
    }
    Testing::FakeHost host;
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    std::unique_ptr<Testing::BoardFixture> fixture;
    BoardContext& Board() { return fixture->Board(); }
};

int CountSpecials(BoardContext& board, ExploderType kind)
{
    int n = 0;
    for (int i = 0; i < 99; ++i)
        if (const Exploder* e = board.GetItem(i)->GetComponent<Exploder>(); e && e->Value == kind) ++n;
    return n;
}
} // namespace

TEST(BoardContextGiftsTest, SecondContinueRegistersAndPlacesItsRow)
{
    GiftBoard g("R Y B G R Y B G R\nbox1 R Y B G R Y B G");
    g.host.tryAgain = 2;
    // The first row for 2 is used, and an amount of 2 becomes two entries. Prop 3008 is left out,
    // as are the second row for 2 and the row for 1.
    g.host.goods = {{2, {{3008, 1}, {3001, 2}, {3003, 1}}}, {2, {{3002, 1}}}, {1, {{3001, 1}, {3002, 1}}}};
    g.Board().RebirthGiftCreat();
    EXPECT_EQ(g.host.gifts[2], (std::vector<int>{3001, 3001, 3003}));
    g.Board().CreateGiftRebirth();
    EXPECT_EQ(CountSpecials(g.Board(), ExploderType::Row), 2);
    EXPECT_EQ(CountSpecials(g.Board(), ExploderType::Magnet), 1);
    EXPECT_EQ(g.factory.Count("NormalChessFly"), 3);
    // Index 9 is the first cell of the second row, where the grid has its box.
    EXPECT_EQ(g.Board().GetItem(9)->ItemType(), Constant::ItemType::Box); // never on a blocker
}

// Rows end at five, so a sixth continue reads the row for 5 but stores the result under 6.
TEST(BoardContextGiftsTest, SixthContinueRegistersUnderSixFromTheFifthRows)
{
    GiftBoard g("R Y");
    g.host.tryAgain = 6;
    g.host.goods = {{5, {{3001, 1}, {3009, 1}}}};
    g.Board().RebirthGiftCreat();
    EXPECT_EQ(g.host.gifts[6], (std::vector<int>{3001, 3009}));
}

// Even one unneeded draw would shift every later random result, so the next number must equal that
// of an untouched board.
TEST(BoardContextGiftsTest, NoGiftListDrawsNothing)
{
    GiftBoard g("R Y B");
    Testing::BoardFixture reference("R Y B");
    g.Board().CreateGiftRebirth();
    EXPECT_EQ(g.Board().Random(1000), reference.Board().Random(1000));
}

TEST(BoardContextGiftsTest, UnknownPropIsSkippedAndTheOthersPlaced)
{
    Testing::LogCapture log;
    GiftBoard g("R Y B");
    // Stored under 0 because this test sets no continue count.
    g.host.gifts[0] = {3001, 4242};
    g.Board().CreateGiftRebirth();
    EXPECT_EQ(CountSpecials(g.Board(), ExploderType::Row), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Wrong item id"));
}

// Three gifts meet a single plain piece: the first takes it, and the search for the others has to
// give up.
TEST(BoardContextGiftsTest, BoardWithoutPlainPiecesPlacesFewerGiftsInsteadOfLooping)
{
    Testing::LogCapture log;
    GiftBoard g("R box1 box1");
    g.host.gifts[0] = {3001, 3002, 3003};
    g.Board().CreateGiftRebirth();
    EXPECT_EQ(CountSpecials(g.Board(), ExploderType::Row), 1);
    EXPECT_EQ(CountSpecials(g.Board(), ExploderType::Square), 0);
}
