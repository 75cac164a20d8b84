// Candle holder: which candle a hit lights, the gauge, colourless hits drawing only the
// colours still unlit (the same draw as without drawing), the final loop ignoring taps.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <map>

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

// A lit candle's flame stands on its wick: on the flame its part draws over the candle, inside
// the holder's block, the front row's under the back row's, the colours left to right.
TEST_F(CandleHolderViewTest, EachFlameStandsOnItsCandle)
{
    Build("R Y");
    BoardContext& board = fixture->Board();
    auto holder = Make(board, 8);
    const Platform::Vector3 topLeft = holder->GetView()->Position(); // the view stands on the top-left cell
    std::map<std::string, Platform::Vector3> flames;
    for (int row = 0; row < 2; ++row)
        for (BoardColorType color :
             {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Green, BoardColorType::Blue})
        {
            Hit(board, *holder, color);
            Run(25); // into the candle's lighting, past its flame's event
            const std::string candle = holder->LastLitCandle();
            Platform::SkeletonAnimation* part = holder->Part(candle);
            ASSERT_NE(part, nullptr) << candle;
            Platform::SceneObject* flame = part->Object()->Find("Effect_lazhu_light_small");
            ASSERT_NE(flame, nullptr) << candle;
            const Platform::Vector3 at = flame->Position();
            flames[candle] = at;
            std::vector<Platform::MotionPart> drawn;
            part->Pose(drawn);
            ASSERT_EQ(drawn.size(), 1u) << candle << ": its flame alone";
            const Platform::Vector3 picture =
                part->Object()->TransformPoint({drawn[0].at.x * 0.01f, drawn[0].at.y * 0.01f, 0});
            EXPECT_NEAR(at.x, picture.x, 0.05f) << candle;
            EXPECT_NEAR(at.y, picture.y, 0.05f) << candle;
            EXPECT_GT(at.x, topLeft.x - 0.5f) << candle;
            EXPECT_LT(at.x, topLeft.x + 1.5f) << candle;
            EXPECT_GT(at.y, topLeft.y - 1.5f) << candle;
            EXPECT_LT(at.y, topLeft.y + 0.5f) << candle;
        }
    ASSERT_EQ(flames.size(), 8u);
    for (const char* row : {"1", "2"})
    {
        const std::string r = row;
        EXPECT_LT(flames["red" + r].x, flames["yellow" + r].x - 0.15f);
        EXPECT_LT(flames["yellow" + r].x, flames["green" + r].x - 0.15f);
        EXPECT_LT(flames["green" + r].x, flames["blue" + r].x - 0.15f);
    }
    for (const char* color : {"red", "yellow", "green", "blue"})
        EXPECT_LT(flames[std::string(color) + "1"].y, flames[std::string(color) + "2"].y - 0.3f) << color;
}

// A holder of fewer hits begins with as many candles lit; a hit of a colour whose candles
// already burn lights the next unlit one.
TEST_F(CandleHolderViewTest, AHolderOfFewerHitsLightsItsNextUnlitCandle)
{
    Build("R Y");
    BoardContext& board = fixture->Board();
    auto holder = Make(board, 4); // red1, yellow1, green1 and blue1 burn
    EXPECT_TRUE(holder->IsLit("blue1"));
    EXPECT_FALSE(holder->IsLit("red2"));
    Hit(board, *holder, BoardColorType::Red);
    EXPECT_EQ(holder->LastLitCandle(), "red2");
    Hit(board, *holder, BoardColorType::Red);
    EXPECT_EQ(holder->LastLitCandle(), "yellow2");
    EXPECT_EQ(holder->LitCount(), 6);
}

} // namespace
} // namespace Testing
