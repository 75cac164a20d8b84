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

// Plays collect markers from item views on a two-cell board and finds them by name among the
// children of the board's root. Run then advances the frames, and the tests read each marker's
// count, icon, place, size and removal. A marker removes itself, so a pointer to one holds only
// while its lifetime has not run out. The counter label is tested on a bare object without a
// board.
class ActivityItemTest : public ViewTest
{
};

// Counts direct children only, since Find returns a single object and cannot tell one marker from
// two.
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
    // This marker was played with a count of 0, and the zero is written out, not left blank.
    EXPECT_EQ(num->Text(), "0");
    Run(65); // the rise and the fade are over; the marker waits for its removal
    EXPECT_EQ(CountNamed(root, "ActivityItem"), 2);
    EXPECT_NEAR(first->LocalScale().x, 0.6f, 1e-3f);
    // 65 + 125 = 190 frames, about 3.17 s at 60 frames a second, which is just past the 3 s
    // lifetime. The pointers first and num must not be used after this.
    Run(125);
    EXPECT_EQ(CountNamed(root, "ActivityItem"), 0);
}

// Takes the first sprite renderer found under the marker, so the icon must come before other
// sprites in that order. A marker without sprites gives an empty string, as front() on an empty
// list is undefined.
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
    // The marker stands 0.7 to the left of its cell's centre, here cell 1.
    EXPECT_NEAR(marker->LocalPosition().x, BoardView::CalcViewPos(1).x - 0.7f, 1e-4f);
}

// Race and time-limited markers show what was collected: a special's own marker picture, else
// the goal's icon as the goal bar shows it (a marker named after a goal had no picture).
TEST_F(ActivityItemTest, GoalMarkersShowTheGoalsIcon)
{
    using T = Orvik::Constant::LevelTargetType;
    const struct
    {
        T goal;
        std::string sprite;
    } rows[] = {
        {T::ExploderPlane, "ActivityItem/ExploderPlane"},
        {T::BaseRed, "TargetItem/icon_red"},
        {T::BlockerBox, "TargetItem/Blocker_box_1"},
        {T::Crab, "TargetItem/icon_crab"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.sprite);
        BoardView& board = Build("R Y");
        // The two markers are played from different cells, so the limit marker's place below is
        // reckoned from cell 1, 0.7 to the right where a rank marker goes left.
        board.GetItemView(0)->PlayRankChessCollect(row.goal, 1);
        board.GetItemView(1)->PlayLimitActivityChessCollect(row.goal, 2);
        Platform::SceneObject* rank = board.RootParent()->Find("RankItem");
        Platform::SceneObject* limit = board.RootParent()->Find("LimitActivityItem");
        ASSERT_NE(rank, nullptr);
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(IconOf(rank), ViewAssets::Sprite(row.sprite));
        EXPECT_EQ(IconOf(limit), ViewAssets::Sprite(row.sprite));
        EXPECT_NEAR(limit->LocalPosition().x, BoardView::CalcViewPos(1).x + 0.7f, 1e-4f);
        // Resets the fixture by hand for each row, so that Find cannot return the markers of the
        // row before. The SetUp after it pairs with the TearDown the framework runs at the end.
        TearDown();
        SetUp();
    }
}

TEST_F(ActivityItemTest, CounterSortsItsShadowBelow)
{
    Platform::SceneObject* holder = engine->CreateObject("counter");
    CollectBlockerNum counter(holder, 3);
    counter.SetSortingOrder(5);
    // Child 0 holds the figures and child 1 their shadow, one order lower: 5 gives 5 and 4. At
    // equal orders the shadow could cover the figures.
    EXPECT_EQ(holder->Child(0)->GetComponent<Platform::TextLabel>()->SortingOrder(), 5);
    EXPECT_EQ(holder->Child(1)->GetComponent<Platform::TextLabel>()->SortingOrder(), 4);
    EXPECT_EQ(holder->Child(1)->GetComponent<Platform::TextLabel>()->Text(), "3");
}

// Each marker's "+N" reads: its figures and their shadows a third of a cell tall or more once the
// marker has settled to its size, under its icon.
TEST_F(ActivityItemTest, TheCountReadsUnderItsIcon)
{
    struct Case
    {
        const char* marker;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the view
        // they act on is passed in.
        void (*play)(ItemView&);
    };
    const Case cases[] = {
        {"ActivityItem", [](ItemView& v) { v.PlayActivityCollect(Orvik::Constant::BoardColorType::Red, 12); }},
        {"RankItem", [](ItemView& v) { v.PlayRankChessCollect(Orvik::Constant::LevelTargetType::BaseRed, 12); }},
        {"LimitActivityItem",
         [](ItemView& v) { v.PlayLimitActivityChessCollect(Orvik::Constant::LevelTargetType::BaseRed, 12); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.marker);
        BoardView& board = Build("R Y");
        c.play(*board.GetItemView(0));
        Run(12); // the marker has landed at its size
        Platform::SceneObject* marker = board.RootParent()->Find(c.marker);
        ASSERT_NE(marker, nullptr);
        std::vector<Platform::SpriteRenderer*> icons;
        marker->GetComponentsInChildren(icons, true);
        ASSERT_FALSE(icons.empty());
        const Platform::Vector3 icon = icons.front()->Object()->Position();
        std::vector<Platform::TextLabel*> labels;
        marker->GetComponentsInChildren(labels, true);
        std::string shown;
        for (Platform::TextLabel* label : labels)
        {
            const Platform::SceneObject& o = *label->Object();
            SCOPED_TRACE(o.Name());
            EXPECT_FALSE(label->Text().empty());
            // Height is font size times world scale over 100: size 60 at a scale of 0.6 gives
            // 0.36, which passes. The world scale includes the marker's own shrinking, and fabs
            // allows for a mirrored parent.
            EXPECT_GE(static_cast<float>(label->FontSize()) * std::fabs(o.LossyScale().y) / 100.0f, 0.3f);
            EXPECT_LT(std::fabs(o.Position().x - icon.x), 0.5f);
            EXPECT_LT(o.Position().y, icon.y);
            EXPECT_GT(o.Position().y, icon.y - 0.5f);
            // Full red picks out the figures from their shadows. Shadow texts repeat the same
            // characters, so adding them too would spoil the length of 3 checked below.
            if (label->GetColor().r == 1.0f) shown += label->Text();
        }
        EXPECT_EQ(shown.size(), 3u) << shown; // "+" and "12"
        // Lets go of this case's board view before Build makes the next one.
        view.reset();
    }
}

} // namespace
} // namespace Testing
