/*
 * Opens and closes panels through the UI manager of a shared fixture and checks what follows:
 * sorting orders, dark masks, callbacks, events, the open animation and recovery from a failed
 * build. Small helpers turn a panel's name into its live scene object, canvas order or mask parts,
 * so a panel has to be open before they are asked about it. Requests made through OpenUI are
 * finished by Settle, and a close event needs one more Pump. Where a request is refused, the log
 * message is what shows why.
 */
#include "frame/asset/AssetCaches.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "support/frame/EventRecorder.h"
#include "ui/UIFixture.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UIMask.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/ViewBase.h"
#include "ui/layout/UILayoutLibrary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik
{
namespace
{
using Layer = UIConfig::UILayer;

class PanelManagerTest : public Testing::UIFixture
{
protected:
    // Null when the panel has no presenter, or a presenter without a view. Order uses the result
    // directly, so it needs an open panel.
    Platform::SceneObject* Instance(UIName name)
    {
        PresenterBase* p = UI().GetUIPresenter(name);
        return p != nullptr && p->GetView() != nullptr ? p->GetView()->UIObj : nullptr;
    }
    int Order(UIName name) { return Instance(name)->GetComponent<Platform::Canvas>()->SortingOrder(); }
    // The cast gives null when the panel's mask is missing or is not a UIMask; the presenter
    // itself must exist.
    Platform::SceneObject* Black(UIName name)
    {
        auto* mask = dynamic_cast<UIMask*>(UI().GetUIPresenter(name)->GetMask());
        return mask != nullptr ? mask->MaskPanel() : nullptr;
    }
    // Both parts have to be active: the mask's top panel and the dark panel under test. The panel
    // must be open and carry a UIMask.
    bool MaskShown(UIName name)
    {
        auto* mask = dynamic_cast<UIMask*>(UI().GetUIPresenter(name)->GetMask());
        return mask->TopPanel()->ActiveSelf() && mask->MaskPanel()->ActiveSelf();
    }
};

TEST_F(PanelManagerTest, SortingOrdersLayersAndCamerasOverAnOpenAndCloseSequence)
{
    Open(UIName::SettingPanel);
    Open(UIName::CommonTips, Layer::Tips);
    Open(UIName::TownMainUI, Layer::UI);
    Open(UIName::SceneLoadingMask, Layer::Effect);
    // The reopened SettingPanel gets 240 further down, a step of 20, so 220, 3020 and 20 fit layer
    // bases of 200, 3000 and 0 plus one step.
    EXPECT_EQ(Order(UIName::SettingPanel), 220);
    EXPECT_EQ(Order(UIName::CommonTips), 3020);
    EXPECT_EQ(Order(UIName::TownMainUI), 20);
    EXPECT_EQ(Order(UIName::SceneLoadingMask), 0) << "an Effect panel keeps its own canvas";
    EXPECT_EQ(Instance(UIName::SettingPanel)->GetComponent<Platform::Canvas>()->SortingLayerName(), "Default");
    EXPECT_EQ(Instance(UIName::CommonTips)->GetComponent<Platform::Canvas>()->SortingLayerName(), "Tips");
    EXPECT_EQ(Instance(UIName::CommonTips)->GetComponent<Platform::Canvas>()->WorldCamera(), UI().WindowCamera());
    // Setting the layer on the root alone would pass the first check, so a nested title is looked
    // at as well.
    const int window = Platform::Layers::NameToLayer("Window");
    EXPECT_EQ(Instance(UIName::SettingPanel)->Layer(), window);
    ASSERT_NE(Instance(UIName::SettingPanel)->Find("Panel/_TopFrame/_Title"), nullptr);
    EXPECT_EQ(Instance(UIName::SettingPanel)->Find("Panel/_TopFrame/_Title")->Layer(), window) << "every descendant";
    EXPECT_EQ(Instance(UIName::TownMainUI)->Layer(), Platform::Layers::NameToLayer("UI"));
    EXPECT_EQ(UI().GetOpenUICount(Layer::Panel), 1);
    EXPECT_EQ(UI().GetOpenUICount(), 4);

    // The second close finds nothing open: it returns false and logs, and the count for the layer
    // stays at 0 instead of dropping below it.
    EXPECT_TRUE(UI().Close(UIName::SettingPanel));
    EXPECT_FALSE(UI().Close(UIName::SettingPanel));
    EXPECT_TRUE(Logs().Contains("Closing SettingPanel, which is not open"));
    EXPECT_EQ(UI().GetOpenUICount(Layer::Panel), 0);
    // Had the close returned its order, this opening would get 220 again.
    Open(UIName::SettingPanel);
    EXPECT_EQ(Order(UIName::SettingPanel), 240) << "closing gives no order back";
    UI().CloseAllUI(Layer::Tips);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonTips));
    EXPECT_TRUE(UI().IsOpenView(UIName::SettingPanel));
    EXPECT_TRUE(UI().IsOpenView(UIName::TownMainUI));
}

TEST_F(PanelManagerTest, RequestsOpenInOrderAndARepeatWhileQueuedIsDropped)
{
    std::vector<std::string> order;
    // All three requests are made before Settle. The third finds SettingPanel still waiting and is
    // dropped together with its callback, so A2 never arrives; A and B follow the order of the
    // requests although their layers differ.
    UI().OpenUI(UIName::SettingPanel, Layer::Panel, [&] { order.push_back("A"); });
    UI().OpenUI(UIName::AboutPanel, Layer::Tips, [&] { order.push_back("B"); });
    UI().OpenUI(UIName::SettingPanel, Layer::Panel, [&] { order.push_back("A2"); });
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    // This time the refusal has another ground: the panel is already open. A3 does not run either,
    // so the list keeps its two entries.
    UI().OpenUI(UIName::SettingPanel, Layer::Panel, [&] { order.push_back("A3"); });
    Settle();
    EXPECT_EQ(order.size(), 2u) << "an open panel is not built again";
    EXPECT_TRUE(Logs().Contains("SettingPanel is Open ---->>>dev"));
    EXPECT_EQ(UI().GetCurrentState(), PanelState::Click);
}

TEST_F(PanelManagerTest, OnlyTheNewestDarkMaskShows)
{
    Open(UIName::SettingPanel);            // ImPenetrable
    Open(UIName::AboutPanel, Layer::Tips); // Translucence
    EXPECT_FALSE(MaskShown(UIName::SettingPanel));
    EXPECT_TRUE(MaskShown(UIName::AboutPanel));
    // Colour channels run from 0 to 1, so this mask's alpha is 100/255, about 0.39, and
    // SettingPanel's is 200/255, about 0.78.
    EXPECT_FLOAT_EQ(Black(UIName::AboutPanel)->GetComponent<Platform::SpriteRenderer>()->GetColor().a, 100.0f / 255.0f);
    UI().Close(UIName::AboutPanel);
    EXPECT_TRUE(MaskShown(UIName::SettingPanel));
    EXPECT_FLOAT_EQ(Black(UIName::SettingPanel)->GetComponent<Platform::SpriteRenderer>()->GetColor().a,
                    200.0f / 255.0f);
    // Closing AboutPanel took its entry out of the cache, which leaves SettingPanel's.
    EXPECT_EQ(UIMaskManager::Instance().CacheMaskInfo().size(), 1u);

    // The dark object exists for a UI-layer panel too but stays inactive, and the panel adds no
    // cache entry, so the count is still 1.
    Open(UIName::TownMainUI, Layer::UI);
    EXPECT_FALSE(Black(UIName::TownMainUI)->ActiveSelf()) << "clicks beside a UI-layer panel reach the town";
    EXPECT_EQ(UIMaskManager::Instance().CacheMaskInfo().size(), 1u);
    EXPECT_EQ(Instance(UIName::SettingPanel)->Child(0)->Name(), "Mask") << "drawn behind the content";
}

TEST_F(PanelManagerTest, AMaskClickClosesThePanelUnlessItIsSpecial)
{
    Open(UIName::SettingPanel);
    Open(UIName::TaskPanel, Layer::Tips);
    // Runs the mask's stored action with the dark panel as its argument, with no input involved.
    // That is why SettingPanel can be clicked although TaskPanel was opened after it.
    auto click = [&](UIName name)
    { static_cast<UIMask*>(UI().GetUIPresenter(name)->GetMask())->Action()(Black(name)); };
    click(UIName::TaskPanel);
    EXPECT_TRUE(UI().IsOpenView(UIName::TaskPanel));
    click(UIName::SettingPanel);
    EXPECT_FALSE(UI().IsOpenView(UIName::SettingPanel));
}

TEST_F(PanelManagerTest, TheOpenEventComesInsideTheOpeningAndTheCloseEventAtTheNextDispatch)
{
    // The recorder has to watch before the panel opens, or the events sent during the opening
    // would be missed.
    Testing::EventRecorder events(Root().Event());
    events.Watch<OpenUISuccessEventArgs>();
    events.Watch<OpenUISuccessGuideEventArgs>();
    events.Watch<UGUICloseEventArgs>();
    Open(UIName::SettingPanel);
    // One event of each open kind, with the guide event first.
    ASSERT_EQ(events.Count(), 2u);
    EXPECT_EQ(events.Entries()[0].id, OpenUISuccessGuideEventArgs::EventId);
    EXPECT_EQ(events.All<OpenUISuccessEventArgs>()[0]->uiName, UIName::SettingPanel);
    UI().Close(UIName::SettingPanel);
    // Close only queues its event: the count is 0 right after the call and 1 after the next Pump.
    EXPECT_EQ(events.CountOf<UGUICloseEventArgs>(), 0);
    Pump();
    ASSERT_EQ(events.CountOf<UGUICloseEventArgs>(), 1);
    EXPECT_EQ(events.All<UGUICloseEventArgs>()[0]->uiName, UIName::SettingPanel);
}

TEST_F(PanelManagerTest, ClosingAHideOtherPanelShowsTheOthersAgain)
{
    Open(UIName::SettingPanel);
    Open(UIName::TownMainUI, Layer::UI);
    // The scale is set to zero by hand to put the town screen in the hidden state that closing
    // SignPanel must undo.
    Instance(UIName::TownMainUI)->SetLocalScale({0, 0, 0});
    UI().ChangeState(PanelState::None);
    UI().OpenQueuePanel(UIName::SignPanel, Layer::Tips, {}, {}, false, 1);
    // The queued entry's action is run directly, past the pop manager, which would hold the pop-up
    // back while SettingPanel is open.
    UI().QueueOf(1)->front().OpenAction();
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::SignPanel));
    UI().Close(UIName::SignPanel);
    EXPECT_EQ(Instance(UIName::TownMainUI)->LocalScale().x, 1.0f);
}

TEST_F(PanelManagerTest, AFailedBuildRollsBackAndTheQueueMovesOn)
{
    // SettingPanel's layout is unreadable: its build fails, the next panel still opens.
    UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            // Only paths naming SettingPanel get text that does not parse; other layouts are read
            // from the content directory.
            if (path.find("SettingPanel") != std::string::npos) return std::string("{not json");
            std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    // The second flag is taken inside the callback, so it shows that the panel already counts as
    // open when its caller is told.
    bool firstCallback = false, secondOpened = false;
    UI().OpenUI(UIName::SettingPanel, Layer::Panel, [&] { firstCallback = true; });
    UI().OpenUI(UIName::AboutPanel, Layer::Panel, [&] { secondOpened = UI().IsOpenView(UIName::AboutPanel); });
    Settle();
    // The callback runs for a failed build as well, so hearing back does not prove that the panel
    // opened.
    EXPECT_TRUE(firstCallback) << "the caller still hears back";
    EXPECT_TRUE(secondOpened);
    EXPECT_FALSE(UI().IsOpenView(UIName::SettingPanel));
    EXPECT_TRUE(Logs().Contains("SettingPanel: the prefab is missing"));
    EXPECT_EQ(UI().GetOpenUICount(Layer::Panel), 1) << "nothing half-built is counted";

    // The same reader without the broken case goes in before SettingPanel is requested again. An
    // open or queued mark left over from the failure would make that request be dropped.
    UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    Open(UIName::SettingPanel, Layer::Tips);
    EXPECT_TRUE(UI().IsOpenView(UIName::SettingPanel)) << "the failed build left nothing that refuses it";
}

TEST_F(PanelManagerTest, TheOpenAnimationScalesTheArtAndEndsAtOne)
{
    // The last argument asks for the animation. After Settle the art stands at 1.01 and 30 frames
    // later at 1.0; the tolerance of 1e-4 is tight enough to tell the two apart.
    UI().OpenUI(UIName::SettingPanel, Layer::Panel, {}, {}, true);
    Settle();
    Platform::SceneObject* art = Instance(UIName::SettingPanel)->Find("Panel");
    ASSERT_NE(art, nullptr);
    EXPECT_NEAR(art->LocalScale().x, 1.01f, 1e-4);
    Engine().RunFrames(30);
    EXPECT_NEAR(art->LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(Instance(UIName::SettingPanel)->LocalScale().x, 1.0f) << "the root keeps scale one";
}

TEST_F(PanelManagerTest, StubPanelsShowTheirNameAndData)
{
    // A panel whose screen is not built (the error panel has its own now).
    Open(UIName::OneHourMatchRewardPanel, Layer::Tips, {}, std::string("code 42"));
    Platform::SceneObject* root = Instance(UIName::OneHourMatchRewardPanel);
    // The title comes from the panel's name and the data label from the string handed to Open.
    ASSERT_NE(root->Find("Panel/_StubTitle"), nullptr);
    EXPECT_EQ(root->Find("Panel/_StubTitle")->GetComponent<Platform::TextLabel>()->Text(), "OneHourMatchRewardPanel");
    EXPECT_EQ(root->Find("Panel/_StubData")->GetComponent<Platform::TextLabel>()->Text(), "code 42");
}
} // namespace
} // namespace Orvik
