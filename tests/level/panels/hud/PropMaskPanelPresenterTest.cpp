/*
 * Opens the booster overlay on a board context with a full set of tiles and checks what it shows
 * and what it leaves behind when it closes. The fixture owns the board, and OpenOverlay arms a
 * booster on it before handing it to the panel. Each test then reads the presenter or its view,
 * closes the panel and pumps, so the next pass starts with no overlay open. Two tests also build
 * the game view's layout beside the overlay, to compare the overlay's positions and sizes with the
 * real bottom bar.
 */
#include "level/panels/hud/PropMaskPanelPresenter.h"

#include "level/panels/LevelScreenFixture.h"
#include "match/model/BoardContext.h"
#include "match/model/level/LevelDetailDefinition.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Level
{
namespace
{

class PropMaskPanelPresenterTest : public Testing::LevelScreenFixture
{
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        LevelTileDefinition tile;
        // Indices 0 to 98 cover the whole board of eleven rows by nine columns.
        for (int i = 0; i < 99; ++i)
            tile.indexList.push_back(i);
        tiles.push_back(tile);
        board = std::make_unique<Match::BoardContext>(level);
        board->TileListDef = &tiles;
    }
    void TearDown() override
    {
        // Closing the overlay can still write to the board, as when it disarms the shuffle, so the
        // panels are closed and pumped before the board is freed.
        UI().CloseAllUI(UIConfig::UILayer::Panel);
        Pump();
        board.reset();
        LevelScreenFixture::TearDown();
    }
    // The board is prepared before Open because the overlay dresses by the booster armed on it.
    // Clearing IsRefresh keeps a shuffle confirmed in an earlier pass from counting in this one.
    // The returned pointer can be null, so callers assert it first, and they don't use it after
    // closing the panel.
    PropMaskPanelPresenter* OpenOverlay(Constant::PropType armed)
    {
        board->UsePropId = armed;
        board->IsRefresh = false;
        Open(UIName::PropMaskPanel, UIConfig::UILayer::Panel, {}, board.get());
        return UI().GetUIPresenter<PropMaskPanelPresenter>(UIName::PropMaskPanel);
    }

    LevelDetailDefinition level;
    // The board context holds a pointer to this vector. Members are destroyed in reverse order, so
    // tiles must stay declared above board to outlive it.
    std::vector<LevelTileDefinition> tiles;
    std::unique_ptr<Match::BoardContext> board;
};

TEST_F(PropMaskPanelPresenterTest, DressesByBoosterAndOnlyAConfirmedShuffleStaysArmed)
{
    struct Case
    {
        Constant::PropType armed;
        bool refreshShown;
        bool outline;             // outline pieces drawn
        bool confirm;             // the shuffle confirmed, else the overlay closed
        Constant::PropType after; // the booster armed after
    } cases[] = {
        {.armed = Constant::PropType::Hammer,
         .refreshShown = false,
         .outline = true,
         .confirm = false,
         .after = Constant::PropType::Hammer},
        {.armed = Constant::PropType::Col,
         .refreshShown = false,
         .outline = true,
         .confirm = false,
         .after = Constant::PropType::Col},
        {.armed = Constant::PropType::Refresh,
         .refreshShown = true,
         .outline = false,
         .confirm = false,
         .after = Constant::PropType::None},
        {.armed = Constant::PropType::Refresh,
         .refreshShown = true,
         .outline = false,
         .confirm = true,
         .after = Constant::PropType::Refresh},
    };
    for (const Case& c : cases)
    {
        PropMaskPanelPresenter* overlay = OpenOverlay(c.armed);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->Dress().found);
        EXPECT_EQ(overlay->Dress().refreshShown, c.refreshShown);
        EXPECT_EQ(overlay->OutlinePieces() > 0, c.outline);
        // The confirming branch makes no close call, so the check below that the view is gone also
        // proves that RefreshClick closes the overlay by itself.
        if (c.confirm)
            overlay->RefreshClick();
        else
            UI().CloseUI(UIName::PropMaskPanel);
        Pump();
        EXPECT_FALSE(UI().IsOpenView(UIName::PropMaskPanel));
        // Closing without a confirm disarms the shuffle but leaves Hammer and Col armed. A confirm
        // sets IsRefresh, and that is what lets Refresh survive the close.
        EXPECT_EQ(board->UsePropId, c.after) << static_cast<int>(c.armed) << " confirm " << c.confirm;
        EXPECT_EQ(board->IsRefresh, c.confirm);
    }
}

TEST_F(PropMaskPanelPresenterTest, TheBoosterTextsStandOnACardThatHidesWithThemDuringAGuide)
{
    for (const bool guide : {false, true})
    {
        // Set before the overlay opens, so that the guide state is already in place when the texts
        // and card are dressed. The lambda copies the flag, so the stored callback doesn't depend
        // on the loop variable.
        Screens().guideRunning = [guide] { return guide; };
        PropMaskPanelPresenter* overlay = OpenOverlay(Constant::PropType::Refresh);
        ASSERT_NE(overlay, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::PropMaskPanel*>(overlay->GetView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->TextCard, nullptr);
        // The casts give both pointers one common type, which the braced list needs for its
        // element type to be deduced.
        for (Platform::Component* text :
             {static_cast<Platform::Component*>(view->PropTitle), static_cast<Platform::Component*>(view->PropDes)})
        {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Object()->Parent(), view->TextCard->Object()) << "the card stands behind the texts";
            EXPECT_EQ(Shown(text), !guide);
        }
        EXPECT_EQ(Shown(view->TextCard), !guide);
        UI().CloseUI(UIName::PropMaskPanel);
        Pump();
    }
}

// The armed booster's highlight stands over that booster's slot in the level's bottom bar (the
// hammer's first, the shuffle's fourth), not between two slots.
TEST_F(PropMaskPanelPresenterTest, TheHighlightStandsOverTheArmedBoostersSlot)
{
    const UILayout* bar = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/GamePlay/GameView.prefab");
    ASSERT_NE(bar, nullptr);
    // Built without a parent and outside the UI manager, so closing panels doesn't remove it; the
    // test destroys it at the end.
    Platform::SceneObject* game = UILayoutLibrary::Instance().Build(Engine(), *bar, nullptr);
    ASSERT_NE(game, nullptr);
    const float slots = game->Find("_Panel/_BottomUI/_ItemContent")->LocalPosition().x;
    const std::pair<Constant::PropType, const char*> cases[] = {{Constant::PropType::Hammer, "_Prop1"},
                                                                {Constant::PropType::Row, "_Prop2"},
                                                                {Constant::PropType::Col, "_Prop3"},
                                                                {Constant::PropType::Refresh, "_Prop4"}};
    for (const auto& [armed, slot] : cases)
    {
        SCOPED_TRACE(slot);
        PropMaskPanelPresenter* overlay = OpenOverlay(armed);
        ASSERT_NE(overlay, nullptr);
        Engine().RunFrames(1); // the bar's layout places its slots
        auto* view = dynamic_cast<GameMain::UGUI::PropMaskPanel*>(overlay->GetView());
        ASSERT_NE(view, nullptr);
        Platform::SceneObject* select = view->SelectItem->Object();
        // Local positions are relative to the parent, so the container's x is added to the item's
        // x. The expected value is summed the same way for the bar: a container at 10 with a slot
        // at -150 gives -140. The two sums are comparable as long as the levels above both
        // containers share the same origin.
        const float at = select->Parent()->LocalPosition().x + select->LocalPosition().x;
        EXPECT_NEAR(at, slots + game->Find(std::string("_Panel/_BottomUI/_ItemContent/") + slot)->LocalPosition().x,
                    1.0f);
        UI().CloseUI(UIName::PropMaskPanel);
        Pump();
    }
    Engine().Destroy(game);
}

// The bar's copy keeps only the armed booster lit: the placeholders of the other slots draw
// nothing (the dimmed bar shows through them), and the lit copy is wide enough to hide the slot's
// count badge under it.
TEST_F(PropMaskPanelPresenterTest, OnlyTheArmedSlotIsLitAndItsBadgeIsCovered)
{
    const UILayout* bar = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/GamePlay/GameView.prefab");
    ASSERT_NE(bar, nullptr);
    Platform::SceneObject* game = UILayoutLibrary::Instance().Build(Engine(), *bar, nullptr);
    ASSERT_NE(game, nullptr);
    // The badge is taken from the first slot because the overlay below is opened with the hammer,
    // whose slot that is.
    Platform::SceneObject* badge = game->Find("_Panel/_BottomUI/_ItemContent/_Prop1/_bgby/_bgBtn/_PropNumBg");
    ASSERT_NE(badge, nullptr);
    const auto* badgeRect = badge->GetComponent<Platform::RectTransform>();
    // How far the badge extends from its anchor point, taken along the axis with the larger
    // offset: that offset plus half the badge's width. An offset of (40, -30) and a width of 20
    // would give 50, so the lit copy would have to be at least 100 wide.
    const float reach = std::max(std::abs(badgeRect->AnchoredPosition().x), std::abs(badgeRect->AnchoredPosition().y)) +
                        badgeRect->SizeDelta().x / 2.0f;
    PropMaskPanelPresenter* overlay = OpenOverlay(Constant::PropType::Hammer);
    ASSERT_NE(overlay, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::PropMaskPanel*>(overlay->GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->bg, nullptr);
    EXPECT_GE(view->bg->Object()->GetComponent<Platform::RectTransform>()->SizeDelta().x / 2.0f, reach);
    for (const char* placeholder : {"a", "b", "c"})
    {
        Platform::SceneObject* slot = view->GetObject()->Find(std::string("BottomUI/ItemContent/") + placeholder);
        // The placeholder objects must exist even though they draw nothing; a missing one fails
        // here before its renderer is looked up.
        ASSERT_NE(slot, nullptr) << placeholder;
        const auto* image = slot->GetComponent<Platform::SpriteRenderer>();
        // Either no sprite renderer at all or one with an alpha of exactly zero counts as drawing
        // nothing; even a faint tint fails.
        EXPECT_TRUE(image == nullptr || image->GetColor().a == 0.0f) << placeholder << " draws a patch";
    }
    UI().CloseUI(UIName::PropMaskPanel);
    Pump();
    Engine().Destroy(game);
}

} // namespace
} // namespace Orvik::Level
