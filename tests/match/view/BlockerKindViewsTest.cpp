// Walks every row of config/BlockerKinds.h: each kind is drawn (by its own view, by the shared
// levelled view from its look, with another kind or from its floor) and the art it is drawn
// with is loaded by a level that has it.
#include "match/view/blockers/BlockerKindViews.h"

#include "ViewTestSupport.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/ItemData.h"
#include "match/session/level/MatchAssetDepend.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerLevelledView.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ItemType;

namespace
{
// Checks the table of blocker kinds against their view entries and the assets that levels load.
// The first tests only read tables: how each kind is drawn, whose art it uses and whether its
// names agree with its asset lists. PlainRows picks the kinds with a levelled sprite, and the last
// test draws those on a board and hits them until they are gone. The loops walk the table itself,
// so a new row is checked without a change here.
bool HasArt(const MatchDependRow& row)
{
    return !row.Sprites.empty() || !row.Animations.empty() || !row.Prefabs.empty() || !row.Particles.empty() ||
           !row.Atlases.empty();
}

// An empty name counts as not named even if the list holds an empty string, so a look with an
// unset animator or effect fails.
bool Names(const std::vector<std::string>& list, const std::string& name)
{
    return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}

// The rows drawn by the shared levelled view.
std::vector<const Match::BlockerKinds::Row*> PlainRows()
{
    // The list points into the table that Rows() returns, so it holds only as long as that table
    // does.
    std::vector<const Match::BlockerKinds::Row*> plain;
    for (const Match::BlockerKinds::Row& row : Match::BlockerKinds::Rows())
        if (!BlockerKindViews::OfPiece(row.piece)->levelled.sprite.empty()) plain.push_back(&row);
    return plain;
}
} // namespace

TEST(BlockerKindViewsTest, EveryKindIsDrawnWithArtALevelLoads)
{
    const auto& depends = MatchAssetDepend::MatchDepends();
    for (const Match::BlockerKinds::Row& row : Match::BlockerKinds::Rows())
    {
        SCOPED_TRACE(row.name);
        const BlockerKindView* view = BlockerKindViews::OfPiece(row.piece);
        ASSERT_NE(view, nullptr);
        // One way of being drawn is enough: an own view, another kind's view or the floor layer.
        EXPECT_TRUE(view->make != nullptr || view->drawnWith != ItemType::None || view->onFloorLayer)
            << "nothing draws it";
        const Match::BlockerKinds::Row* art = &row;
        // A kind drawn with another has no art of its own, so the asset check moves to the lending
        // kind. Only one step is followed, which is why the lender may not itself be drawn with a
        // third kind.
        if (view->drawnWith != ItemType::None)
        {
            art = Match::BlockerKinds::OfPiece(view->drawnWith);
            ASSERT_NE(art, nullptr) << "drawn with a kind that is not a blocker";
            EXPECT_EQ(BlockerKindViews::OfPiece(art->piece)->drawnWith, ItemType::None) << "drawn with a part";
        }
        // Holds in both directions: a kind with its own art must name assets, and one that borrows
        // must name none. The comparison is by address, so OfPiece has to return the row inside
        // the table, not a copy.
        EXPECT_EQ(HasArt(row.rules->assets), art == &row)
            << (art == &row ? "its entry names no assets" : "drawn with another kind, yet it names assets");
        // Looked up by the tile of the kind that owns the art, which for a borrowing kind is not
        // its own tile.
        const MatchDependRow* assets = FindInOrderedMap(depends, art->tile);
        ASSERT_NE(assets, nullptr) << "no level loads its art";
        EXPECT_TRUE(HasArt(*assets)) << "its asset row is empty";
    }
}

// Null is the answer for a piece that is not a blocker, so callers with an arbitrary piece must
// test for it.
TEST(BlockerKindViewsTest, OtherPiecesHaveNoEntry)
{
    EXPECT_EQ(BlockerKindViews::OfPiece(ItemType::Base), nullptr);
    EXPECT_EQ(BlockerKindViews::OfPiece(ItemType::Exploder), nullptr);
}

TEST(BlockerKindViewsTest, APlainKindIsDrawnWithTheAssetsItsEntryNames)
{
    const auto plain = PlainRows();
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(plain.empty());
    for (const Match::BlockerKinds::Row* row : plain)
    {
        SCOPED_TRACE(row->name);
        const LevelledLook& look = BlockerKindViews::OfPiece(row->piece)->levelled;
        const MatchDependRow& assets = row->rules->assets;
        EXPECT_NE(BlockerKindViews::OfPiece(row->piece)->make, nullptr) << "nothing draws its look";
        EXPECT_EQ(row->rules->levelPart, LevelPart::Blocker) << "the levelled view draws the level of a Blocker";
        // A level sprite's name is the look's prefix followed by the level, so "1" is the picture
        // before the last hit.
        EXPECT_TRUE(Names(assets.Sprites, look.sprite + "1")) << "its level sprites are not among its assets";
        // The reverse check: each listed sprite must start with the prefix, so a stray sprite of
        // another kind is caught.
        for (const std::string& sprite : assets.Sprites)
            EXPECT_EQ(sprite.rfind(look.sprite, 0), 0u) << sprite << " is not one of its level sprites";
        EXPECT_TRUE(Names(assets.Animations, look.animator)) << "its tap's animator is not among its assets";
        EXPECT_FALSE(look.tapState.empty()) << "no tap state";
        EXPECT_TRUE(Names(assets.Particles, look.crackEffect)) << "its crack is not among its assets";
        EXPECT_TRUE(Names(assets.Particles, look.breakEffect)) << "its break is not among its assets";
    }
}

namespace
{
// The tests above need no engine; this one builds real views, so it uses the view fixture.
class PlainBlockerKindViewTest : public Testing::ViewTest
{
};

// Each plain kind drawn on a board: the sprite of its level, the next one down after a hit,
// gone after the last.
TEST_F(PlainBlockerKindViewTest, EachPlainKindShowsTheSpriteOfItsLevel)
{
    const auto plain = PlainRows();
    // The grid is nine cells wide and may have eleven rows, so it has room for 99 kinds.
    ASSERT_LE(plain.size(), 9u * 11u);
    std::string grid; // one level-2 blocker per plain kind, nine a row
    // No separator before the first cell, a line break before every ninth and a space otherwise:
    // ten kinds fill one row and put one cell in the next.
    for (size_t i = 0; i < plain.size(); ++i)
        grid += (i == 0 ? "" : i % 9 == 0 ? "\n" : " ") + std::string("box2");
    Build(grid);
    for (size_t i = 0; i < plain.size(); ++i)
    {
        const Match::BlockerKinds::Row& row = *plain[i];
        SCOPED_TRACE(row.name);
        const BlockerKindView& kind = *BlockerKindViews::OfPiece(row.piece);
        // The same nine-a-row layout read back: i = 10 is row 1, column 1.
        ItemData& item = *fixture->Board().GetItem(static_cast<int>(i / 9), static_cast<int>(i % 9));
        // Each cell was built as a level-2 box and is now turned into the kind under test, keeping
        // its level. Piece and tile are both set before make, so the view is built for the right
        // kind.
        item.SetItemType(row.piece);
        item.GetComponent<Blocker>()->tileType = row.tile;
        std::unique_ptr<ViewController> made = kind.make(item, view->RootParent(), nullptr, fixture->Board());
        ASSERT_NE(made, nullptr);
        // static_cast checks nothing at run time, so the class is confirmed first.
        ASSERT_EQ(made->Class(), ViewClass::BlockerLevelledView);
        auto& levelled = static_cast<BlockerLevelledView&>(*made);
        EXPECT_EQ(levelled.ShownSprite(), ViewAssets::Sprite(kind.levelled.sprite + "2"));
        levelled.PlayClickAnim();
        // The arguments are the level before the hit and the levels it takes: 2 - 1 leaves 1 and
        // shows that sprite, then 1 - 1 leaves 0 and the view is gone.
        levelled.PlayDestroy(2, 1);
        EXPECT_EQ(levelled.ShownSprite(), ViewAssets::Sprite(kind.levelled.sprite + "1"));
        levelled.PlayDestroy(1, 1);
        // Only the drawn object is gone; the controller itself lives on in made until the end of
        // the loop body.
        EXPECT_EQ(levelled.GetView(), nullptr);
    }
}
} // namespace
