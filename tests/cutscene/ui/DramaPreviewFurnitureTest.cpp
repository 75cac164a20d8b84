// The developer preview's furniture half: which groups each show type lists per room, the room
// buttons built once, choose-all and single taps on the choice, and the skin applied to every
// chosen group after its looks are loaded.

#include "config/datatable/DataRowRegistry.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/ui/PanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using Presenter = Orvik::DramaPreviewUIPresenter;

// Drives the furniture half of the preview panel on small hand-written tables instead of the
// game's own. SetUp fills the tables, puts a recording callback into the shared DramaWorld and
// then opens the panel. Tests call the presenter's click methods directly or press a built button,
// then read both the presenter's lists and the objects on screen. DramaWorld is a single shared
// instance, so it is reset before and after each test.
class DramaPreviewFurnitureTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Registered before the first Load, because tables are created by the name of their row
        // class.
        Orvik::RegisterDataRowClasses();
        // Room 1: effects 0, 3 and 4; room 2: one skinned group of effect -1; room 3: effect 5.
        Load("Orvik.DRFurnituregroup", "Furnituregroup.txt",
             "\t11\t1\t0\ta\t\t\t\t\t0\t0\t0\t0\n"
             "\t12\t1\t3\tb\t\t\t\t\t0\t0\t0\t0\n"
             "\t13\t1\t4\tc\t\t\t\t\t0\t0\t0\t0\n"
             "\t21\t2\t-1\td\t\t\t\t\t0\t0\t0\t0\n"
             "\t31\t3\t5\te\t\t\t\t\t0\t0\t0\t0\n");
        // Both skin rows carry 21, the one group of room 2.
        Load("Orvik.DRMapskin", "Mapskin.txt", "\t2101\t1\t21\t1\t0\n\t2102\t2\t21\t0\t0\n");
        Drama::DramaWorld::Instance() = {};
        // Records the id and reports completion at once, so a test sees the whole load within the
        // click that started it.
        Drama::DramaWorld::Instance().loadFurnitureComplete = [this](int id, std::function<void()> done)
        {
            loaded.push_back(id);
            if (done) done();
        };
        Open(Orvik::UIName::DramaPreviewUI);
        panel = m_UI->GetUIPresenter<Presenter>(Orvik::UIName::DramaPreviewUI);
        ASSERT_NE(panel, nullptr);
        view = dynamic_cast<Orvik::GameMain::UGUI::DramaPreviewUI*>(panel->GetView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // The callbacks capture the fixture or a test's locals, so they are dropped here and
        // cannot reach a later test.
        Drama::DramaWorld::Instance() = {};
        PanelFixture::TearDown();
    }
    void Load(const char* rowType, const char* asset, const std::string& text)
    {
        Platform::DataTableBase* table = Root().DataTable().CreateDataTable(rowType);
        ASSERT_NE(table, nullptr) << rowType;
        std::string error;
        ASSERT_TRUE(Root().DataTable().ParseData(table, asset, text, error)) << error;
    }
    // The live cell of a group (replaced cells stay hidden until the frame ends).
    Platform::SceneObject* Cell(int id) const
    {
        Platform::SceneObject* list = view->FurnitureScroll->Object();
        for (int i = 0; i < list->ChildCount(); ++i)
            if (Platform::SceneObject* c = list->Child(i); c->Name() == std::to_string(id) && c->ActiveSelf()) return c;
        return nullptr;
    }
    // A group without a cell, a cell without a check object and a hidden check all read as false.
    bool Marked(int id) const
    {
        Platform::SceneObject* cell = Cell(id);
        Platform::SceneObject* check = cell != nullptr ? cell->FindDeep("_Check") : nullptr;
        return check != nullptr && check->ActiveSelf();
    }

    Presenter* panel = nullptr;
    Orvik::GameMain::UGUI::DramaPreviewUI* view = nullptr;
    std::vector<int> loaded;
};

TEST_F(DramaPreviewFurnitureTest, EachShowTypeListsItsGroupsPerRoom)
{
    struct Case
    {
        Presenter::ShowType type;
        std::map<int, std::vector<int>> byRoom;
    };
    // Groups 13 (effect 4) and 31 (effect 5) belong to neither type. Their rooms still keep an
    // entry, empty if need be, and the room order is the same for both types.
    const Case cases[] = {
        {.type = Presenter::ShowType::Normal, .byRoom = {{1, {11, 12}}, {2, {}}, {3, {}}}},
        {.type = Presenter::ShowType::OneThree, .byRoom = {{1, {}}, {2, {21}}, {3, {}}}},
    };
    for (const Case& c : cases)
    {
        const Presenter::FurnitureGroups groups = Presenter::InitFurData(c.type);
        EXPECT_EQ(groups.byRoom, c.byRoom);
        EXPECT_EQ(groups.roomOrder, (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(DramaPreviewFurnitureTest, IconNamesAreTheIdTimesAHundredPlusOffset)
{
    // The name is id * 100 + 100001: 21 gives 2100 + 100001 = 102101. The largest int gives
    // 214748464701, which does not fit in 32 bits, so the sum has to be done in a wider type.
    const std::pair<int, const char*> cases[] = {
        {1, "Assets/GameMain/Map/FurnitureIcon/100101.png"},
        {21, "Assets/GameMain/Map/FurnitureIcon/102101.png"},
        {2147483647, "Assets/GameMain/Map/FurnitureIcon/214748464701.png"},
    };
    for (const auto& [id, path] : cases)
        EXPECT_EQ(Presenter::FurnitureIconPath(id), path) << id;
}

TEST_F(DramaPreviewFurnitureTest, ARowWithoutAnIconShowsTheTownsPictureOfThePiece)
{
    const std::string bench = "Assets/GameMain/Map/Furniture/FurniturePrefab/garden/garden_bench_Normal.png";
    // Three answers for three groups: a picture that exists for 11, a path with no file behind it
    // for 12 and an empty string for the rest. The last two fall back to the icon path.
    Drama::DramaWorld::Instance().furniturePicture = [&](int id) {
        return id == 11 ? bench : id == 12 ? std::string("Assets/GameMain/Map/Furniture/none.png") : std::string{};
    };
    struct Case
    {
        int id;
        std::string shown;
    };
    const Case cases[] = {
        {.id = 11, .shown = bench},                                          // the town's picture
        {.id = 12, .shown = "Assets/GameMain/Map/FurnitureIcon/101201.png"}, // no such picture
        {.id = 13, .shown = "Assets/GameMain/Map/FurnitureIcon/101301.png"}, // the town names none
    };
    for (const Case& c : cases)
        EXPECT_EQ(Presenter::FurnitureRowPicture(c.id), c.shown) << c.id;

    // Rows exist only once the area is open and a room is picked, so both calls come before the
    // cell is looked up.
    panel->ShowFurnitureBtnClick();
    panel->SelectRoom(1);
    for (int i = 0; i < 10; ++i)
        Pump(); // the picture arrives through the sprite loader
    ASSERT_NE(Cell(11), nullptr);
    Platform::SceneObject* icon = Cell(11)->FindDeep("_Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<Platform::SpriteRenderer>()->Sprite(), bench);
}

TEST_F(DramaPreviewFurnitureTest, RoomsChoiceAndSkins)
{
    panel->ShowFurnitureBtnClick();
    EXPECT_TRUE(view->FurnitureDk->Object()->ActiveSelf());
    EXPECT_FALSE(view->Skin->Object()->ActiveSelf());
    EXPECT_TRUE(view->BtnUnlock->Object()->ActiveSelf());
    EXPECT_TRUE(panel->ShownGroups().empty()); // room 0 is not in the table
    Platform::SceneObject* content = view->GroupScroll->Object()->Find("Content");
    ASSERT_NE(content, nullptr);
    // One button for each room in the table, including room 3, which has no group of the type
    // shown.
    ASSERT_EQ(content->ChildCount(), 3);
    panel->ShowFurnitureBtnClick(); // built once
    EXPECT_EQ(content->ChildCount(), 3);

    // The first room button picks room 1.
    auto* first = content->Child(0)->GetComponent<Platform::Button>();
    ASSERT_NE(first, nullptr);
    first->Press();
    EXPECT_EQ(panel->SkinGroup(), 1);
    // Group 13 is in room 1 too, but its effect 4 keeps it out of the normal list.
    EXPECT_EQ(panel->ShownGroups(), (std::vector<int>{11, 12}));
    ASSERT_NE(Cell(11), nullptr);
    ASSERT_NE(Cell(12), nullptr);
    {
        // one row under the other, a row's height apart: no two rows drawn over each other
        auto* upper = Cell(11)->GetComponent<Platform::RectTransform>();
        auto* lower = Cell(12)->GetComponent<Platform::RectTransform>();
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        // Positions grow upwards, so the upper row has the larger y and the difference is
        // positive.
        EXPECT_GE(upper->AnchoredPosition().y - lower->AnchoredPosition().y, upper->SizeDelta().y);
        // the room buttons stand side by side, each its own width apart
        auto* room1 = content->Child(0)->GetComponent<Platform::RectTransform>();
        auto* room2 = content->Child(1)->GetComponent<Platform::RectTransform>();
        EXPECT_GE(room2->AnchoredPosition().x - room1->AnchoredPosition().x, room1->SizeDelta().x);
    }

    panel->BtnChooseAllClick();
    panel->BtnChooseAllClick();
    // Choosing all appends without looking for groups already chosen, so a second click leaves
    // each group in the list twice.
    EXPECT_EQ(panel->SelectList(), (std::vector<int>{11, 12, 11, 12}));
    EXPECT_TRUE(Marked(11));
    panel->ToggleFurniture(11); // one copy goes, the mark hides
    // The first copy of 11 is removed and the later one stays. The mark follows the last tap, not
    // whether a copy is left.
    EXPECT_EQ(panel->SelectList(), (std::vector<int>{12, 11, 12}));
    EXPECT_FALSE(Marked(11));

    panel->BtnSkin2Click();
    // Loading follows the choice list as it stands, in its order and with its copies, so 12 is
    // loaded twice.
    EXPECT_EQ(loaded, (std::vector<int>{12, 11, 12}));

    panel->OneChangeClick();
    // The skin buttons and the unlock button take turns: this type shows the first and hides the
    // second, and UnlockClick below turns it back.
    EXPECT_TRUE(view->Skin->Object()->ActiveSelf());
    EXPECT_FALSE(view->BtnUnlock->Object()->ActiveSelf());
    panel->SelectRoom(2); // a room change clears the choice
    EXPECT_TRUE(panel->SelectList().empty());
    EXPECT_EQ(panel->ShownGroups(), (std::vector<int>{21}));
    panel->UnlockClick();
    // Room 2 has no group of the normal type, so nothing is listed after the switch back.
    EXPECT_TRUE(panel->ShownGroups().empty());
    EXPECT_FALSE(view->Skin->Object()->ActiveSelf());

    panel->FurnitureCloseClick();
    EXPECT_FALSE(view->FurnitureDk->Object()->ActiveSelf());
}
} // namespace
} // namespace Testing
