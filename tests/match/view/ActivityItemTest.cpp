// Event-collect markers: own container each, the count shown, gone after 3 s of level time.

#include "match/view/ActivityItem.h"

#include "ViewTestSupport.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class ActivityItemTest : public ViewTest
{
};

int CountNamed(Platform::SceneObject* root, const std::string& name)
{
    int n = 0;
    for (Platform::SceneObject* child : root->Children())
        n += child->Name() == name ? 1 : 0;
    return n;
}

TEST_F(ActivityItemTest, MarkersAnimateApartAndRemoveThemselves)
{
    BoardView& board = Build("R Y");
    board.GetItemView(0)->PlayActivityCollect(Orvik::Constant::BoardColorType::Red, 0);
    board.GetItemView(0)->PlayActivityCollect(Orvik::Constant::BoardColorType::Red, 2);
    Platform::SceneObject* root = board.RootParent();
    ASSERT_EQ(CountNamed(root, "ActivityItem"), 2);
    Platform::SceneObject* first = root->Find("ActivityItem");
    auto* num = first->FindDeep("num")->GetComponent<Platform::TextLabel>();
    EXPECT_EQ(num->Text(), "0");
    Run(65); // the rise and the fade are over; the marker waits for its removal
    EXPECT_EQ(CountNamed(root, "ActivityItem"), 2);
    EXPECT_NEAR(first->LocalScale().x, 0.6f, 1e-3f);
    Run(125);
    EXPECT_EQ(CountNamed(root, "ActivityItem"), 0);
}

std::string IconOf(Platform::SceneObject* marker)
{
    std::vector<Platform::SpriteRenderer*> sprites;
    marker->GetComponentsInChildren(sprites, true);
    return sprites.empty() ? std::string() : sprites.front()->Sprite();
}

TEST_F(ActivityItemTest, RankMarkersSitLeftOfTheCell)
{
    BoardView& board = Build("R Y");
    board.GetItemView(1)->PlayRankChessCollect(Orvik::Constant::LevelTargetType::BaseRed, 1);
    Platform::SceneObject* marker = board.RootParent()->Find("RankItem");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->LocalPosition().x, BoardView::CalcViewPos(1).x - 0.7f, 1e-4f);
}

// Race and time-limited markers show the icon named after the goal type.
TEST_F(ActivityItemTest, GoalMarkersShowTheGoalsIcon)
{
    BoardView& board = Build("R Y");
    board.GetItemView(0)->PlayRankChessCollect(Orvik::Constant::LevelTargetType::ExploderPlane, 1);
    board.GetItemView(1)->PlayLimitActivityChessCollect(Orvik::Constant::LevelTargetType::BaseRed, 2);
    Platform::SceneObject* rank = board.RootParent()->Find("RankItem");
    Platform::SceneObject* limit = board.RootParent()->Find("LimitActivityItem");
    ASSERT_NE(rank, nullptr);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(IconOf(rank), ViewAssets::Sprite("ActivityItem/ExploderPlane"));
    EXPECT_EQ(IconOf(limit), ViewAssets::Sprite("ActivityItem/BaseRed"));
    EXPECT_NEAR(limit->LocalPosition().x, BoardView::CalcViewPos(1).x + 0.7f, 1e-4f);
}

TEST_F(ActivityItemTest, CounterSortsItsShadowBelow)
{
    Platform::SceneObject* holder = engine->CreateObject("counter");
    CollectBlockerNum counter(holder, 3);
    counter.SetSortingOrder(5);
    EXPECT_EQ(holder->Child(0)->GetComponent<Platform::TextLabel>()->SortingOrder(), 5);
    EXPECT_EQ(holder->Child(1)->GetComponent<Platform::TextLabel>()->SortingOrder(), 4);
    EXPECT_EQ(holder->Child(1)->GetComponent<Platform::TextLabel>()->Text(), "3");
}

} // namespace
} // namespace Testing
