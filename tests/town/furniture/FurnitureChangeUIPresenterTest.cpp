// The skin panel: its slots, the slot it opens on, what choosing and confirming hand back,
// a switch to another furniture, and a furniture without skins.

#include "town/furniture/FurnitureChangeUIPresenter.h"

#include "frame/core/Singleton.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"
#include "ui/core/UGUIComponent.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Testing
{
namespace
{
// Opens the panel through a live UGUIComponent, so a test starts with a loaded panel and calls
// ShowFor to give it a furniture. The callbacks only append to confirmed and previewed, which
// makes both the count and the order of the calls checkable.
class FurnitureChangeUIPresenterTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        // The first number of a row is the skin and the third its furniture: 21 has three skins
        // and 22 has two, which the slot counts below depend on. Furniture 99 must stay without a
        // row.
        LoadTable("Orvik.DRMapskin", "Mapskin.txt",
                  "\t2101\t1\t21\t1\t0\n\t2102\t2\t21\t0\t0\n\t2103\t3\t21\t0\t0\n"
                  "\t2201\t1\t22\t1\t0\n\t2202\t2\t22\t0\t0\n");
        // Layouts come from the content folder on disk. A file that cannot be opened gives no
        // value instead of an empty text, so a missing layout stays distinct from a blank one.
        Orvik::UILayoutLibrary::Instance().SetReader(
            [](const std::string& path) -> std::optional<std::string>
            {
                std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
                if (!in) return std::nullopt;
                std::ostringstream s;
                s << in.rdbuf();
                return s.str();
            });
        // The seams are static and outlive a test, so they are cleared before the component is
        // used and again in TearDown.
        Orvik::UGUIComponent::SetSeams({});
        Orvik::CheckPanelPopMgr::SetSeams({});
        m_UI = Engine().CreateObject("UGUIComponent")->AddComponent<Orvik::UGUIComponent>();
        Orvik::CustomComponents custom;
        custom.UGUI = m_UI;
        custom.PlayerSetting = &PlayerSetting();
        custom.Camera = &CameraComp();
        Orvik::Framework::InitCustomComponents(custom);
        m_UI->Setup();
        // The panel is opened by its name, so it has to be registered first. The presenter is
        // fetched only after Settle has run the frames that opening takes.
        Orvik::FurnitureChangeUIPresenter::Register();
        m_UI->OpenUI(Orvik::UIName::FurnitureChangeUI, Orvik::UIConfig::UILayer::UI);
        Settle();
        panel = m_UI->GetUIPresenter<Orvik::FurnitureChangeUIPresenter>(Orvik::UIName::FurnitureChangeUI);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        Orvik::UGUIComponent::SetSeams({});
        Orvik::CheckPanelPopMgr::SetSeams({});
        TownSceneFixture::TearDown();
    }
    // Opening, showing and switching go on over several frames; the tests read the panel right
    // after this returns, so it must run long enough for them to finish.
    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            Frame();
    }
    // The second value differs between the two callbacks: confirming hands back an index from 0,
    // previewing a skin number from 1. Skin 2102 is thus value 1 in confirmed and value 2 in
    // previewed. The third callback is ignored.
    void ShowFor(int furniture, int defaultSkin, bool closeShown = true)
    {
        panel->Show(
            furniture,
            [this](int f, int index, int skin) {
                confirmed.push_back({f, index, skin});
            },
            [this](int f, int number, int skin) {
                previewed.push_back({f, number, skin});
            },
            [](int) {}, defaultSkin, closeShown);
        Settle();
    }
    // A press and release at the centre of a control of the panel, as a finger gives it.
    void Tap(const std::string& path)
    {
        Frame(40); // past the slide-in
        // The objects are searched only while the presenter is still registered as open; otherwise
        // the assertion below ends the tap before anything is dereferenced.
        Platform::SceneObject* root =
            m_UI->GetUIPresenter<Orvik::FurnitureChangeUIPresenter>(Orvik::UIName::FurnitureChangeUI) != nullptr
                ? PanelRoot()
                : nullptr;
        ASSERT_NE(root, nullptr);
        Platform::SceneObject* node = root->Find(path);
        ASSERT_NE(node, nullptr) << path;
        const auto* rect = node->GetComponent<Platform::RectTransform>();
        const auto* canvas = node->GetComponentInParent<Platform::Canvas>();
        ASSERT_TRUE(rect != nullptr && canvas != nullptr) << path;
        // The rectangle is relative to the node, so its centre is not always the node's origin:
        // with x = 0 and width 100 the press belongs at 50.
        const Platform::Rect r = rect->GetRect();
        const Platform::Vector3 world = node->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        const Platform::Vector3 local = canvas->Object()->InverseTransformPoint(world);
        const Platform::Vector2Int size = Engine().ScreenSize();
        // Canvas units become pixels and the origin moves from the screen's centre to its corner.
        // On a 640 by 1136 screen at scale 1, a control 100 units above the centre gives x = 320
        // and y = 1136 - 668 = 468.
        const float x = local.x * canvas->ScaleFactor() + size.x * 0.5f;
        const float y = size.y - (local.y * canvas->ScaleFactor() + size.y * 0.5f); // from the top
        // The release comes two frames after the press, and five frames are run so that both have
        // been delivered when the caller checks the result.
        Script(Event(Engine(), 1, "down", x, y) + Event(Engine(), 3, "up", x, y));
        Frame(5);
    }
    Platform::SceneObject* PanelRoot()
    {
        Platform::SceneObject* layer = m_UI->LayerRoot(Orvik::UIConfig::UILayer::UI);
        return layer != nullptr ? layer->FindDeep("FurnitureChangeUI") : nullptr;
    }
    struct Call
    {
        // Here value is the index or the skin number, depending on which list holds the call.
        int furniture, value, skin;
        bool operator==(const Call&) const = default;
    };
    Orvik::UGUIComponent* m_UI = nullptr;
    Orvik::FurnitureChangeUIPresenter* panel = nullptr;
    std::vector<Call> confirmed;
    std::vector<Call> previewed;
};

TEST_F(FurnitureChangeUIPresenterTest, OpensOnTheEquippedSkinAndHandsBackTheChoice)
{
    // The default skin is an index too: 1 opens on the second slot, and opening already counts as
    // one preview.
    ShowFor(21, 1);
    ASSERT_TRUE(panel->SlotsBuilt());
    EXPECT_EQ(panel->VisibleSlots(), 3);
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed.back(), (Call{.furniture = 21, .value = 2, .skin = 2102})); // skin number = index + 1
    panel->SelectSlot(2);
    panel->SelectSlot(2); // already on: nothing
    panel->SelectSlot(0);
    // One preview from opening, one from slot 2 and one from slot 0; the repeated choice of slot 2
    // adds none. The select counts below follow the same sum, one for each slot.
    EXPECT_EQ(previewed.size(), 3u);
    EXPECT_EQ(panel->SelectTimes(), (std::array<int, 3>{1, 1, 1}));
    panel->BtnCheckClick();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.back(), (Call{.furniture = 21, .value = 0, .skin = 2101}));
    EXPECT_TRUE(panel->Closing());
    EXPECT_FALSE(panel->ChangeUI(22, {}, 0)); // a closing panel refuses a switch
}

// The player's road: the second slot tapped, then the confirm button.
TEST_F(FurnitureChangeUIPresenterTest, ATappedSlotIsChosenAndTheTappedConfirmHandsItBack)
{
    // Opening on slot 0 gives the first preview, so the tap on slot 1 is expected to give the
    // second.
    ShowFor(21, 0);
    ASSERT_TRUE(panel->SlotsBuilt());
    Tap("_Node/Bottom/_Content/1/_Toggle/_Img");
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_EQ(previewed.back(), (Call{.furniture = 21, .value = 2, .skin = 2102}));
    Tap("_Node/Bottom/_BtnCheck");
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.back(), (Call{.furniture = 21, .value = 1, .skin = 2102}));
}

TEST_F(FurnitureChangeUIPresenterTest, ASwitchShowsTheOtherFurnituresSlots)
{
    ShowFor(21, 0);
    bool moved = false;
    // The last argument is the slot to open on, so index 1 of furniture 22 must end as skin 2202.
    // The callback and the new slots are checked only after Settle.
    EXPECT_TRUE(panel->ChangeUI(
        22, [&moved] { moved = true; }, 1));
    Settle();
    EXPECT_TRUE(moved);
    EXPECT_EQ(panel->FurnitureId(), 22);
    EXPECT_EQ(panel->VisibleSlots(), 2);
    EXPECT_EQ(panel->SkinId(), 2202);
}

TEST_F(FurnitureChangeUIPresenterTest, WithoutACloseButtonThePanelCannotBeSwitched)
{
    // Only the hidden close button differs from the switch that succeeds above. The refusal must
    // also leave the panel on its old furniture.
    ShowFor(21, 0, false);
    EXPECT_FALSE(panel->ChangeUI(22, {}, 0));
    EXPECT_EQ(panel->FurnitureId(), 21);
}

TEST_F(FurnitureChangeUIPresenterTest, AFurnitureWithoutSkinsConfirmsAtOnce)
{
    // With no skin row there is nothing to choose, so the confirm callback comes without a tap and
    // the panel starts to close. Only the furniture of that call is checked, as no skin could be
    // meaningful.
    ShowFor(99, 0);
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.back().furniture, 99);
    EXPECT_TRUE(panel->Closing());
}
} // namespace
} // namespace Testing
