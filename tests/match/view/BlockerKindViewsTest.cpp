// Walks every row of config/BlockerKinds.h: each kind is drawn (by its own view, with another
// kind or from its floor) and the art it is drawn with is loaded by a level that has it.
#include "match/view/blockers/BlockerKindViews.h"

#include "match/model/BlockerKindRules.h"
#include "match/session/level/MatchAssetDepend.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::ItemType;

namespace
{
bool HasArt(const MatchDependRow& row)
{
    return !row.Sprites.empty() || !row.Animations.empty() || !row.Prefabs.empty() || !row.Particles.empty() ||
           !row.Atlases.empty();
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
        EXPECT_TRUE(view->make != nullptr || view->drawnWith != ItemType::None || view->onFloorLayer)
            << "nothing draws it";
        const Match::BlockerKinds::Row* art = &row;
        if (view->drawnWith != ItemType::None)
        {
            art = Match::BlockerKinds::OfPiece(view->drawnWith);
            ASSERT_NE(art, nullptr) << "drawn with a kind that is not a blocker";
            EXPECT_EQ(BlockerKindViews::OfPiece(art->piece)->drawnWith, ItemType::None) << "drawn with a part";
        }
        EXPECT_EQ(HasArt(row.rules->assets), art == &row)
            << (art == &row ? "its entry names no assets" : "drawn with another kind, yet it names assets");
        const MatchDependRow* assets = FindInOrderedMap(depends, art->tile);
        ASSERT_NE(assets, nullptr) << "no level loads its art";
        EXPECT_TRUE(HasArt(*assets)) << "its asset row is empty";
    }
}

TEST(BlockerKindViewsTest, OtherPiecesHaveNoEntry)
{
    EXPECT_EQ(BlockerKindViews::OfPiece(ItemType::Base), nullptr);
    EXPECT_EQ(BlockerKindViews::OfPiece(ItemType::Exploder), nullptr);
}
