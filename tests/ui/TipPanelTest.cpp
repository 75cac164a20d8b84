/*
 * Opens the item tip with different data and checks its cells, labels, arrows and, above all,
 * where its box lands. Placement tests convert world corners into the units of the tip's root, so
 * that the box, its pointer, the target and the screen edges can be compared directly. Tests that
 * put the tip near other objects first open it once to learn the canvas's origin and unit, then
 * build those objects to scale. Each round closes the tip and lets frames pass before the next,
 * because an open panel is not built again.
 */
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using GameMain::UGUI::TipPanelItemPrefab;
using GameMain::UGUI::TipPanelUI;

class TipPanelTest : public Testing::UIFixture
{
protected:
    // Gives each item an icon path, opens the tip and waits for its cells. The data is taken by
    // value, so the caller's copy stays as it was, and the result is null when the tip has no
    // presenter. Without the two extra frames the cells would not be there to count.
    TipPanelUIPresenter* Open(PropsData data)
    {
        for (PropsItem& item : data.PropsItems)
            item.SetIconPath("Assets/GameMain/Sprites/Item/icon1.png");
        UI().OpenUI(UIName::TipPanelUI, UIConfig::UILayer::Tips, {}, std::move(data), true);
        Settle();
        Pump(2); // the cell template loads in a later frame
        return UI().GetUIPresenter<TipPanelUIPresenter>(UIName::TipPanelUI);
    }
    // Needs the tip to be open; it is null when the view is of another type.
    TipPanelUI* View() { return dynamic_cast<TipPanelUI*>(UI().GetUIPresenter(UIName::TipPanelUI)->GetView()); }
    // A missing label reads as a question mark, so it cannot pass for a label that is there but
    // empty, which some tests expect.
    static std::string Text(Platform::TextLabel* l) { return l != nullptr ? l->Text() : "?"; }
    // The tip's canvas as a tip finds it (opened once and closed): rows are placed through it in
    // its units. No unit (0) when the tip does not open.
    struct Canvas
    {
        // The world position of the canvas's zero point and the world length of one canvas unit on
        // each axis. With origin (0, 0) and unit (0.5, 0.5), At(150, 420) gives (75, 210).
        Platform::Vector3 origin, unit;
        Platform::Vector3 At(float x, float y) const { return origin + Platform::Vector3{x * unit.x, y * unit.y, 0}; }
    };
    Canvas ProbeCanvas()
    {
        PropsData probe;
        probe.AddProps(3004, 1, 0);
        // The zero unit returned here is what callers test before they place anything.
        if (Open(probe) == nullptr) return {};
        Platform::SceneObject* canvas = View()->UIObj;
        const Platform::Vector3 origin = canvas->TransformPoint({0, 0, 0});
        // The difference of two transformed points leaves the canvas's position out and keeps its
        // scale.
        const Platform::Vector3 unit = canvas->TransformPoint({1, 1, 0}) - origin;
        // The probe has to be gone before the real tip is opened, or that request would be
        // refused.
        UI().CloseUI(UIName::TipPanelUI);
        Pump(3);
        return {origin, unit};
    }
};

TEST_F(TipPanelTest, CellsSplitIntoTwoRowsAtHalf)
{
    PropsData data;
    data.IsGrid = true;
    for (int i = 0; i < 5; ++i)
        data.AddProps(3004 + i, 1, 0);
    TipPanelUIPresenter* tip = Open(data);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->Cells().size(), 5u);
    Platform::SceneObject* first = View()->TipList->Object();
    Platform::SceneObject* second = View()->TipList1->Object();
    // Five items split as three and two: the odd one goes to the first row.
    const std::vector<Platform::SceneObject*> rows = {first, first, first, second, second};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(tip->Cells()[i]->Parent(), rows[i]) << i;
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(UI().GetUIPresenter(UIName::TipPanelUI)->GetMaskType(), Defines::UIMaskType::TransparentThrough);
}

TEST_F(TipPanelTest, CountsAndDurations)
{
    PropsData data;
    // The third argument is a time in seconds. Item 1001 shows a bare number in GoldNum, 3004
    // shows its count as X2 in Num, and 2001 with 7200 seconds shows the time in GoldNum instead
    // of its count. The label a cell does not use stays empty.
    data.AddProps(1001, 250, 0);
    data.AddProps(3004, 2, 0);
    data.AddProps(2001, 1, 7200);
    TipPanelUIPresenter* tip = Open(data);
    ASSERT_EQ(tip->Cells().size(), 3u);
    auto cell = [&](int i) { return tip->Cells()[i]->GetComponent<TipPanelItemPrefab>(); };
    EXPECT_EQ(Text(cell(0)->GoldNum), "250");
    EXPECT_EQ(Text(cell(0)->Num), "");
    EXPECT_EQ(Text(cell(1)->Num), "X2");
    EXPECT_EQ(Text(cell(1)->GoldNum), "");
    EXPECT_EQ(Text(cell(2)->Num), "");
    EXPECT_EQ(Text(cell(2)->GoldNum), ViewHelp::GetTimeBySecondToHOrM(7200));
}

TEST_F(TipPanelTest, SeparatorsGoIntoTheFirstRow)
{
    PropsData data;
    data.IsGrid = true;
    data.ShowAdd = true;
    // Three items need two separators, one in each gap. They are counted under the first row
    // alone, although the grid may use a second.
    for (int i = 0; i < 3; ++i)
        data.AddProps(3004, 1, 0);
    Open(data);
    int separators = 0;
    for (Platform::SceneObject* child : View()->TipList->Object()->Children())
        separators += child->Name().starts_with("_TipAdd");
    EXPECT_EQ(separators, 2);
}

TEST_F(TipPanelTest, ArrowsFollowTheTargetAndItsHeight)
{
    PropsData data;
    data.AddProps(3004, 1, 0);
    // The target's height of 100 is below the centre's 200, so the bottom arrow shows. The arrow
    // takes the target's x of 40, and the box sits at the target's height because no offset is
    // given.
    data.TargetPos = {40, 100, 0};
    data.centerPos = {0, 200, 0};
    Open(data);
    EXPECT_TRUE(View()->TipItemBottom->Object()->ActiveSelf()) << "the box is below the reference height";
    EXPECT_FALSE(View()->TipItemTop->Object()->ActiveSelf());
    EXPECT_NEAR(View()->TipItemBottom->Object()->Position().x, 40.0f, 1e-3);
    EXPECT_NEAR(View()->Tip->Object()->Position().y, 100.0f, 1e-3);
    EXPECT_FALSE(View()->TipDesTxt->Object()->ActiveSelf()) << "no description without Content";
}
TEST_F(TipPanelTest, TheBoxFitsItsRowUnlessADescriptionKeepsItsWidth)
{
    struct Case
    {
        const char* name;
        const char* content;
        Edge edge;
        float width;
    };
    // Two 80-wide cells 20 apart, and the box's padding of 14 on each side.
    const Case cases[] = {
        {.name = "no description", .content = "", .edge = Edge::None, .width = 14 + 80 + 20 + 80 + 14},
        {.name = "description, left anchored", .content = "General.Event.Double", .edge = Edge::Left, .width = 600},
    };
    for (const Case& c : cases)
    {
        // The row is 80 + 20 + 80 = 180 wide in both cases. Without a description the box is that
        // plus two paddings of 14, so 208, and the Width of 600 is ignored; with one, the box
        // keeps the 600.
        SCOPED_TRACE(c.name);
        PropsData data;
        data.AddProps(3004, 1, 0);
        data.AddProps(3005, 1, 0);
        data.ItemSpace = 20;
        data.Content = c.content;
        data.edge = c.edge;
        data.Width = 600;
        Open(data);
        // Sizes are read only after another frame, so that the layout has had its turn.
        Engine().RunFrames(1);
        EXPECT_FLOAT_EQ(View()->TipList->Size().x, 80 + 20 + 80);
        EXPECT_FLOAT_EQ(View()->Tip->Object()->GetComponent<Platform::RectTransform>()->Size().x, c.width);
        UI().CloseUI(UIName::TipPanelUI);
        Settle();
    }
}
// A description keeps the box's width only while its row fits: three items widen it.
TEST_F(TipPanelTest, EveryItemOfATipWithADescriptionLiesInsideTheBox)
{
    // With cells 80 wide and 20 apart the row takes 280, and the padding brings it to 308. That is
    // more than the Width of 200, so the box must grow, whichever edge it is anchored by.
    for (const Edge edge : {Edge::None, Edge::Left, Edge::Right})
    {
        PropsData data;
        for (int i = 0; i < 3; ++i)
            data.AddProps(3004 + i, 1, 0);
        data.ItemSpace = 20;
        data.Content = "General.Event.Double";
        data.edge = edge;
        data.Width = 200;
        Open(data);
        Engine().RunFrames(1);
        TipPanelUI* view = View();
        // Corner 0 is read as the lower left and corner 2 as the upper right, here and in the
        // tests below.
        const auto box = view->Tip->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        int cells = 0;
        for (Platform::SceneObject* cell : view->TipList->Object()->Children())
        {
            // The row may hold children that are not item cells, and those are not measured.
            if (cell->GetComponent<TipPanelItemPrefab>() == nullptr) continue;
            ++cells;
            const auto c = cell->GetComponent<Platform::RectTransform>()->WorldCorners();
            EXPECT_GE(c[0].x, box[0].x - 0.01f) << "edge " << static_cast<int>(edge) << " cell " << cells;
            EXPECT_LE(c[2].x, box[2].x + 0.01f) << "edge " << static_cast<int>(edge) << " cell " << cells;
        }
        // Without this count a row with no cells would pass, since the loop would check nothing.
        EXPECT_EQ(cells, 3);
        UI().CloseUI(UIName::TipPanelUI);
        Settle();
    }
}

// Many items on one row, aimed near either edge: the box stays inside the screen.
TEST_F(TipPanelTest, AManyItemTipStaysOnTheScreen)
{
    // Fourteen cells of 80 would need 1120 units even without gaps, so both the row's length and
    // the target's place near a side push the box toward the screen's edge.
    for (const float targetX : {-250.0f, 0.0f, 250.0f})
    {
        PropsData data;
        for (int i = 0; i < 14; ++i)
            data.AddProps(3004 + i % 4, 1, 0);
        data.TargetPos = {targetX, 0, 0};
        TipPanelUIPresenter* tip = Open(data);
        ASSERT_NE(tip, nullptr);
        TipPanelUI* view = View();
        const auto* canvas = view->UIObj->GetComponent<Platform::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // Screen pixels divided by the scale factor give canvas units: 1080 pixels at a factor of
        // 1.5 are 720 units, 360 to each side of the centre.
        const float half = Engine().ScreenSize().x / canvas->ScaleFactor() * 0.5f;
        const auto corners = view->Tip->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        const float left = view->UIObj->InverseTransformPoint(corners[0]).x;
        const float right = view->UIObj->InverseTransformPoint(corners[2]).x;
        EXPECT_GE(left, -half) << "aimed at " << targetX;
        EXPECT_LE(right, half) << "aimed at " << targetX;
        // A box shrunk to nothing would also stay on the screen, so a least width is asked for.
        EXPECT_GT(right - left, 200.0f) << "the box still shows its row";
        UI().CloseUI(UIName::TipPanelUI);
        Pump(3);
    }
}
// The pointer stands on the box's edge that faces the target, between the two, and the box
// beside the target stays on the screen: the race's prize tip above and below the panel's
// centre, the one-hour box's tip, and a tip pushed off the screen's top.
TEST_F(TipPanelTest, ThePointerStandsOnTheBoxsEdgeTowardItsTarget)
{
    struct Case
    {
        // The target is given in world space; the two offsets are handed to the tip as they stand.
        const char* name;
        Edge edge;
        Platform::Vector3 target;
        Platform::Vector3 offset;
        Platform::Vector3 bottomOffset;
        bool up; // the target lies above the box
    };
    const Case cases[] = {
        {.name = "race, target above the centre",
         .edge = Edge::Right,
         .target = {150, 250, 0},
         .offset = {0, -110, 0},
         .bottomOffset = {0, 180, 0},
         .up = true},
        {.name = "race, target below the centre",
         .edge = Edge::Right,
         .target = {150, -250, 0},
         .offset = {0, -110, 0},
         .bottomOffset = {0, 180, 0},
         .up = false},
        {.name = "one-hour box",
         .edge = Edge::None,
         .target = {-120, 300, 0},
         .offset = {-21, -87, 0},
         .bottomOffset = {},
         .up = true},
        {.name = "pushed off the top",
         .edge = Edge::None,
         .target = {0, 460, 0},
         .offset = {0, 90, 0},
         .bottomOffset = {},
         .up = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PropsData data;
        data.AddProps(1001, 200, 0);
        data.AddProps(2001, 1, 1800);
        data.edge = c.edge;
        data.TargetPos = c.target;
        // The one-hour tips compare their target with the world's origin, while the race passes
        // the target itself as the centre.
        data.centerPos = c.edge == Edge::None ? Platform::Vector3{0, 0, 0} : c.target;
        data.Offset = c.offset;
        data.BottomOffset = c.bottomOffset;
        // Race tips also carry a description, a set width and a shifted pin, as their callers'
        // layout differs from the plain box.
        if (c.edge == Edge::Right)
        {
            data.Content = "Sailing.Race.Tip_3";
            data.Width = 300;
            data.PinOffset = -40;
            data.ItemSpace = 20;
        }
        ASSERT_NE(Open(data), nullptr);
        TipPanelUI* view = View();
        // Returns left, bottom, right and top in the root's units. Taking the smaller and larger
        // of two opposite corners keeps that order even for a flipped object, whose corners change
        // sides.
        auto span = [&](Platform::SceneObject* o)
        {
            const auto k = o->GetComponent<Platform::RectTransform>()->WorldCorners();
            const Platform::Vector3 a = view->UIObj->InverseTransformPoint(k[0]);
            const Platform::Vector3 b = view->UIObj->InverseTransformPoint(k[2]);
            return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        };
        const auto box = span(view->Tip->Object());
        const Platform::Vector3 target = view->UIObj->InverseTransformPoint(c.target);
        // A missing or wrong arrow ends the test here, since the measurements below would be taken
        // from an inactive object.
        ASSERT_EQ(view->TipItemTop->Object()->ActiveSelf(), c.up);
        ASSERT_EQ(view->TipItemBottom->Object()->ActiveSelf(), !c.up);
        const auto pointer = span((c.up ? view->TipItemTop : view->TipItemBottom)->Object());
        // The box's edge facing the target is its top when the target is above and its bottom
        // otherwise; the pointer's tip is its end on that same side.
        const float edge = c.up ? box[3] : box[1];
        const float tip = c.up ? pointer[3] : pointer[1];
        // Together these two say that the pointer spans the edge, so no gap shows between it and
        // the box.
        EXPECT_GE(pointer[3], edge - 0.01f) << "the pointer reaches the box's edge";
        EXPECT_LE(pointer[1], edge + 0.01f) << "the pointer reaches the box's edge";
        EXPECT_GT(c.up ? tip - edge : edge - tip, 10.0f) << "the pointer stands out of the box";
        // From bottom to top the order must be tip then target when the target is above, and
        // target then tip when it is below. The two choices put the pair in that order for one
        // comparison.
        EXPECT_LE(c.up ? tip : target.y, c.up ? target.y : tip) << "the pointer stops short of its target";
        EXPECT_GE((pointer[0] + pointer[2]) * 0.5f, box[0]);
        EXPECT_LE((pointer[0] + pointer[2]) * 0.5f, box[2]);
        // The pointer's middle must also lie within the box's sides, so it may stand up to 60
        // units beside the target instead of exactly under it.
        EXPECT_LT(std::fabs((pointer[0] + pointer[2]) * 0.5f - target.x), 60.0f) << "the pointer is under its target";
        const auto* canvas = view->UIObj->GetComponent<Platform::Canvas>();
        const float halfHeight = Engine().ScreenSize().y / canvas->ScaleFactor() * 0.5f;
        EXPECT_LE(box[3], halfHeight);
        EXPECT_GE(box[1], -halfHeight);
        UI().CloseUI(UIName::TipPanelUI);
        Pump(3);
    }
}

// Rows of a ranking under the tip: the box covers neither the row it points at nor the
// player's own, stays on the screen, and no other kept row lies between it and its target.
TEST_F(TipPanelTest, TheBoxLeavesTheTargetsRowAndThePlayersOwnInSight)
{
    // The rows have to exist before the tip opens, because the tip is given their ids, so the
    // canvas's scale is learned from a probe first.
    const Canvas canvas = ProbeCanvas();
    const Platform::Vector3 unit = canvas.unit;
    ASSERT_NE(unit.x, 0.0f) << "the tip does not open";
    const auto world = [&](float x, float y) { return canvas.At(x, y); };
    // Five rows 100 high, 50 apart, from y 400 down to -200.
    constexpr float RowHeight = 100.0f;
    const float rowY[] = {400, 250, 100, -50, -200};
    std::vector<Platform::SceneObject*> rows;
    for (const float y : rowY)
    {
        Platform::SceneObject* row = Engine().CreateObject("Row");
        row->AddComponent<Platform::RectTransform>()->SetSizeDelta({600, RowHeight});
        // Scaled by the canvas's unit, a row's 600 by 100 means the same length as in the tip's
        // own coordinates.
        row->SetLocalScale({unit.x, unit.y, 1});
        row->SetPosition(world(0, y));
        row->AddComponent<Platform::SpriteRenderer>()->SetSprite(
            "Assets/GameMain/UI/UguiSprite/CommonIcons/tip_panel.png");
        rows.push_back(row);
    }
    struct Case
    {
        const char* name;
        Edge edge;
        // Indexes into rowY, counted from the top row. Both may name the same row when the
        // player's own row is the target.
        int targetRow;
        int ownRow;
        Platform::Vector3 offset;
        Platform::Vector3 bottomOffset;
    };
    const Case cases[] = {
        {.name = "race, the player leads: the box below would cover the lane's foot",
         .edge = Edge::Right,
         .targetRow = 0,
         .ownRow = 0,
         .offset = {0, -110, 0},
         .bottomOffset = {0, 180, 0}},
        {.name = "race, the player's lane under the leader's",
         .edge = Edge::Right,
         .targetRow = 1,
         .ownRow = 2,
         .offset = {0, -110, 0},
         .bottomOffset = {0, 180, 0}},
        {.name = "race, the player's lane over a low leader's",
         .edge = Edge::Right,
         .targetRow = 4,
         .ownRow = 3,
         .offset = {0, -110, 0},
         .bottomOffset = {0, 180, 0}},
        {.name = "one-hour box, the player's row next below",
         .edge = Edge::None,
         .targetRow = 1,
         .ownRow = 2,
         .offset = {-21, -87, 0},
         .bottomOffset = {}},
        {.name = "one-hour box, the player's own row",
         .edge = Edge::None,
         .targetRow = 0,
         .ownRow = 0,
         .offset = {-21, -87, 0},
         .bottomOffset = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PropsData data;
        data.AddProps(1001, 200, 0);
        data.AddProps(2001, 1, 1800);
        data.edge = c.edge;
        // The target sits 20 above the middle of its row: row 0 at 400 gives 420.
        data.TargetPos = world(150, rowY[c.targetRow] + 20);
        data.centerPos = c.edge == Edge::None ? world(0, 0) : data.TargetPos;
        data.Offset = c.offset;
        data.BottomOffset = c.bottomOffset;
        // When both indexes agree the same id is passed twice, and the tip has to cope with the
        // repeat.
        data.KeepInSight = {rows[static_cast<size_t>(c.targetRow)]->Id(), rows[static_cast<size_t>(c.ownRow)]->Id()};
        if (c.edge == Edge::Right)
        {
            data.Content = "Sailing.Race.Tip_3";
            data.Width = 300;
            data.PinOffset = -40;
        }
        ASSERT_NE(Open(data), nullptr);
        TipPanelUI* view = View();
        // Only the vertical extent is needed, because the rows are wide and the box is judged by
        // height: bottom first, then top.
        const auto span = [&](Platform::SceneObject* o)
        {
            const auto k = o->GetComponent<Platform::RectTransform>()->WorldCorners();
            const Platform::Vector3 a = view->UIObj->InverseTransformPoint(k[0]);
            const Platform::Vector3 b = view->UIObj->InverseTransformPoint(k[2]);
            return std::array<float, 2>{std::min(a.y, b.y), std::max(a.y, b.y)};
        };
        const auto box = span(view->Tip->Object());
        const float target = rowY[c.targetRow] + 20;
        for (const int kept : {c.targetRow, c.ownRow})
        {
            const float bottom = rowY[kept] - RowHeight / 2, top = rowY[kept] + RowHeight / 2;
            // Either the box ends below the row or it starts above it. Row 1 lies at 250, so it
            // fills 200 to 300 and the box must stop at 200 or begin at 300.
            EXPECT_TRUE(box[1] <= bottom + 0.01f || box[0] >= top - 0.01f)
                << "the box " << box[0] << ".." << box[1] << " covers row " << kept;
            if (kept != c.targetRow)
            {
                // The stretch between the target and the nearer edge of the box, where the pointer
                // runs. For target row 1 at 270 and own row 2 filling 50 to 150, a box below both
                // leaves row 2 in that stretch and fails, while one starting at 300 leaves only
                // 270 to 300 and passes.
                const float from = std::min(target, target > box[1] ? box[1] : box[0]);
                const float to = std::max(target, target > box[1] ? box[1] : box[0]);
                EXPECT_TRUE(top <= from + 0.01f || bottom >= to - 0.01f) << "row " << kept << " lies under the pointer";
            }
        }
        // The cases do not say which side the box takes; it is read from where the box landed, and
        // the arrows must agree with it.
        const bool up = target > box[1];
        EXPECT_EQ(view->TipItemTop->Object()->ActiveSelf(), up);
        EXPECT_EQ(view->TipItemBottom->Object()->ActiveSelf(), !up);
        const auto pointer = span((up ? view->TipItemTop : view->TipItemBottom)->Object());
        EXPECT_LE(up ? pointer[1] : target, up ? target : pointer[0]) << "the pointer stops short of its target";
        const float halfHeight =
            Engine().ScreenSize().y / view->UIObj->GetComponent<Platform::Canvas>()->ScaleFactor() * 0.5f;
        EXPECT_LE(box[1], halfHeight);
        EXPECT_GE(box[0], -halfHeight);
        UI().CloseUI(UIName::TipPanelUI);
        Pump(3);
    }
    // The rows were created by the test, outside the tip, so closing the tip does not remove them.
    for (Platform::SceneObject* row : rows)
        Engine().Destroy(row);
}
// The race's leader right under its header: no place above the trophy leaves the header clear,
// so the box opens below it, over the open lanes; where the player's boat lies under the only
// such place, the box still keeps off the header.
TEST_F(TipPanelTest, TheBoxKeepsClearOfTheHeaderAndOpensOverTheOpenLanes)
{
    const Canvas canvas = ProbeCanvas();
    const Platform::Vector3 unit = canvas.unit;
    ASSERT_NE(unit.x, 0.0f) << "the tip does not open";
    const auto world = [&](float x, float y) { return canvas.At(x, y); };
    // Builds one object at a canvas position with its size in canvas units, centred on x and y.
    const auto part = [&](float x, float y, float w, float h)
    {
        Platform::SceneObject* o = Engine().CreateObject("Part");
        o->AddComponent<Platform::RectTransform>()->SetSizeDelta({w, h});
        o->SetLocalScale({unit.x, unit.y, 1});
        o->SetPosition(world(x, y));
        o->AddComponent<Platform::SpriteRenderer>()->SetSprite(
            "Assets/GameMain/UI/UguiSprite/CommonIcons/tip_panel.png");
        return o;
    };
    struct Rect
    {
        // x and y are the centre, w and h the full size. The header at 380 with height 120
        // therefore fills 320 to 440.
        float x, y, w, h;
    };
    const Rect header{0, 380, 600, 120};
    const Rect leaderHead{-250, 260, 80, 80};
    const Rect ownHead{-250, 110, 80, 80};
    // Only 60 units lie between the target at 260 and the header's lower edge at 320, too little
    // for the box to fit above.
    const Platform::Vector3 target = {250, 260, 0};
    struct Case
    {
        const char* name;
        // The boat behind fills x -145 to -55, the other x 105 to 195, nearer to the target's x of
        // 250.
        Rect ownBoat;
        bool coversNothing;
    };
    const Case cases[] = {
        {.name = "the player's boat far behind: nothing kept is covered",
         .ownBoat = {-100, 110, 90, 60},
         .coversNothing = true},
        {.name = "the player's boat under the only place below", .ownBoat = {150, 110, 90, 60}, .coversNothing = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Platform::SceneObject*> parts;
        for (const Rect& r : {header, leaderHead, ownHead, c.ownBoat})
            parts.push_back(part(r.x, r.y, r.w, r.h));
        PropsData data;
        data.AddProps(1001, 200, 0);
        data.AddProps(2001, 1, 1800);
        data.edge = Edge::Right;
        data.TargetPos = data.centerPos = world(target.x, target.y);
        data.Offset = {0, -110, 0};
        data.BottomOffset = {0, 180, 0};
        data.Content = "Sailing.Race.Tip_3";
        data.Width = 300;
        data.PinOffset = -40;
        // The two lists differ in force: the header must stay uncovered in both cases, while the
        // parts kept in sight are checked only where the case says that nothing is covered.
        data.KeepClear = {parts[0]->Id()};
        data.KeepInSight = {parts[1]->Id(), parts[2]->Id(), parts[3]->Id()};
        ASSERT_NE(Open(data), nullptr);
        TipPanelUI* view = View();
        const auto corners = view->Tip->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
        const Platform::Vector3 a = view->UIObj->InverseTransformPoint(corners[0]);
        const Platform::Vector3 b = view->UIObj->InverseTransformPoint(corners[2]);
        // Turns the two corners into a centre and a size, the form in which the parts are given.
        const Rect box{(a.x + b.x) / 2, (a.y + b.y) / 2, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        // Two rectangles overlap when their centres are closer than half their summed sizes on
        // both axes. The half unit of slack lets them touch: a box 100 high at y 270 is 110 from
        // the header's centre, not less than 109.5, so it does not cover it.
        const auto over = [&](const Rect& r) {
            return std::fabs(box.x - r.x) < (box.w + r.w) / 2 - 0.5f &&
                   std::fabs(box.y - r.y) < (box.h + r.h) / 2 - 0.5f;
        };
        EXPECT_FALSE(over(header)) << "the box at y " << box.y << " covers the header";
        // The box's top is below the target, so the arrow on the box's top side is the one that
        // must show.
        EXPECT_LT(box.y + box.h / 2, target.y) << "the box opens below its target";
        EXPECT_TRUE(view->TipItemTop->Object()->ActiveSelf());
        if (c.coversNothing)
            for (const Rect& r : {leaderHead, ownHead, c.ownBoat})
                EXPECT_FALSE(over(r)) << "the box covers the part at " << r.x << ", " << r.y;
        UI().CloseUI(UIName::TipPanelUI);
        Pump(3);
        // Removed after each case, so that the first case's boat does not stand in the second
        // one's scene.
        for (Platform::SceneObject* o : parts)
            Engine().Destroy(o);
    }
}
} // namespace
} // namespace Orvik
