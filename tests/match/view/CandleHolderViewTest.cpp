// Candle holder: which candle a hit lights, the gauge, colourless hits drawing only the
// colours still unlit (the same draw as without drawing), the final loop ignoring taps.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;

class CandleHolderViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerCandleHolderView> Make(BoardContext& board, int level)
    {
        ItemData& item = *board.GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::CandleHolder);
        item.AddComponent<Blocker>(level);
        auto& counts = board.CandleHolderColorDic.GetOrAdd(0);
        for (BoardColorType c :
             {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Green, BoardColorType::Blue})
            counts.GetOrAdd(c) = 2;
        return std::make_unique<BlockerCandleHolderView>(item, view->RootParent());
    }
    // A hit as the model makes it: the level drops, a coloured hit counts its colour down,
    // a colourless one is drawn by the board.
    void Hit(BoardContext& board, BlockerCandleHolderView& holder, BoardColorType color)
    {
        board.GetItem(0, 0)->GetComponent<Blocker>()->DecreaseLevel(1);
        if (color != BoardColorType::Random) --*board.CandleHolderColorDic.Find(0)->Find(color);
        holder.PlayCollectAnim(board, 0, board.TakeCandleColor(0, color));
    }
};

TEST_F(CandleHolderViewTest, RedMatchesLightTheFirstThenTheSecondRedCandle)
{
    Build("R Y");
    BoardContext& board = fixture->Board();
    auto holder = Make(board, 8);
    Hit(board, *holder, BoardColorType::Red);
    EXPECT_EQ(holder->LastLitCandle(), "red1");
    EXPECT_EQ(holder->Part("biao")->CurrentAnimationName(), "shouji01");
    EXPECT_EQ(holder->Part("red1")->CurrentAnimationName(), "shouji");
    Run(60); // the candle's flame event and its rest on "click2"
    EXPECT_EQ(holder->ParticleCount(), 1u);
    EXPECT_EQ(holder->Part("red1")->StartingAnimation(), "click2");
    Hit(board, *holder, BoardColorType::Red);
    EXPECT_EQ(holder->LastLitCandle(), "red2");
    EXPECT_EQ(holder->Part("biao")->CurrentAnimationName(), "shouji02");
}

TEST_F(CandleHolderViewTest, ColourlessHitsDrawOnlyUnlitColoursAsTheBoardDoes)
{
    auto draws = [](BoardContext& board)
    {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<int>(board.TakeCandleColor(0, BoardColorType::Random)));
        out.push_back(board.Random(1000));
        return out;
    };
    BoardFixture plain("R Y");
    auto& counts = plain.Board().CandleHolderColorDic.GetOrAdd(0);
    counts.GetOrAdd(BoardColorType::Red) = 0;
    counts.GetOrAdd(BoardColorType::Yellow) = 2;
    counts.GetOrAdd(BoardColorType::Green) = 0;
    counts.GetOrAdd(BoardColorType::Blue) = 2;
    const std::vector<int> expected = draws(plain.Board());

    Build("R Y");
    BoardContext& board = fixture->Board();
    auto holder = Make(board, 4);
    *board.CandleHolderColorDic.Find(0)->Find(BoardColorType::Red) = 0;
    *board.CandleHolderColorDic.Find(0)->Find(BoardColorType::Green) = 0;
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i)
    {
        board.GetItem(0, 0)->GetComponent<Blocker>()->DecreaseLevel(1);
        const BoardColorType lit = board.TakeCandleColor(0, BoardColorType::Random);
        drawn.push_back(static_cast<int>(lit));
        EXPECT_TRUE(lit == BoardColorType::Yellow || lit == BoardColorType::Blue);
        holder->PlayCollectAnim(board, 0, lit);
    }
    drawn.push_back(board.Random(1000));
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(holder->LitCount(), 8);
}

TEST_F(CandleHolderViewTest, FinalLoopLightsEveryCandleAndIgnoresTaps)
{
    Build("R Y");
    auto holder = Make(fixture->Board(), 0);
    holder->PlayDestroy(0, 0);
    EXPECT_EQ(holder->ParticleCount(), 8u);
    holder->PlayClickAnim();
    EXPECT_EQ(holder->Part("bottom")->CurrentAnimationName(), "xiaochu");
    EXPECT_EQ(holder->Part("biao")->CurrentAnimationName(), "xiaochu");
    holder->PlayRealDestroy();
    EXPECT_EQ(holder->Part("bottom")->CurrentAnimationName(), "idle");
    Run(125);
    EXPECT_EQ(holder->Part("bottom"), nullptr); // the holder's parts go 2 s after the blast
}

} // namespace
} // namespace Testing
