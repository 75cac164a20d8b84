/*
 * The widgets that show who a player is (head frame, styled name, badge, and the head that joins
 * them) are built from their prefabs and fed item ids. Each id is looked up in a small name style
 * table made by the fixture, and the tests check what then becomes visible, which picture is used
 * and how wide the labels are. Loading needs Pump to finish, and the width fit needs a canvas
 * pass, so the tests run these between setting the data and checking it. The player models and the
 * seams are shared state that the tests set for themselves.
 */
#include "player/widgets/IdentityWidgets.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "frame/time/WallClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"

#include <gtest/gtest.h>

namespace Orvik::GameMain::UGUI
{
namespace
{
class IdentityWidgetsTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterIdentityWidgets();
        RegisterDataRowClasses();
        // Tab-separated rows, with an empty first column, then row id, item id and kind: 1 for
        // frames, 2 for coloured names, 3 for badges. 5001 has a frame picture and 5002 has none.
        // 6001 carries the name colour and the shadow colour. 7001 and 7003 share one badge
        // template, while 7002 names another.
        auto* table = Root().DataTable().CreateDataTable("Orvik.DRNamestyle");
        std::string error;
        ASSERT_TRUE(Root().DataTable().ParseData(
            table, "Namestyle.txt",
            "\t1\t5001\t1\t\t\tframe_gold\t\n\t2\t5002\t1\t\t\t\t\n\t3\t6001\t2\t#FFD24A\t#7A3E00\t\t\n"
            "\t4\t7001\t3\t\t\ttag_star\tCommonNameStyleTagStar\n\t5\t7002\t3\t\t\t\tCommonNameStyleTagStar2\n"
            "\t6\t7003\t3\t\t\t\tCommonNameStyleTagStar\n",
            error))
            << error;
        // The seams are global, so they are reset before and after each test; otherwise a hook set
        // by one would still answer in the next.
        GetPlayerSeams() = PlayerSeams{};
        GetPlayerSeams().headIconPath = [](const std::string& head)
        { return head.empty() ? std::string() : "Assets/GameMain/UI/UguiSprite/Heads/" + head + ".png"; };
    }
    void TearDown() override
    {
        GetPlayerSeams() = PlayerSeams{};
        UIFixture::TearDown();
    }
    // The callback writes to a local variable, so it has to run before this function returns; Pump
    // is there to bring the load to its end. The result is null if nothing was loaded or the
    // object lacks the component.
    template <class T> T* Make(UguiIPrefabName name)
    {
        Platform::SceneObject* made = nullptr;
        help.LoadPrefab(name, [&](Platform::SceneObject* o) { made = o; });
        Pump();
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    ViewHelp help;
};

TEST_F(IdentityWidgetsTest, AnEmptyOrZeroFrameShowsThePlainFrame)
{
    // Ids come as text, so empty, zero and unreadable ones must all count as "no frame". Only 5001
    // has a row: it alone shows HeadFrame, hides HeadFrameNormal and adds the effect.
    for (const char* frameId : {"", "0", "5001", "not a number"})
    {
        CommonHeadFrame* frame = Make<CommonHeadFrame>(UguiIPrefabName::CommonHeadFrame);
        ASSERT_NE(frame, nullptr) << "the hand-written class is attached";
        frame->SetHead("head3", std::string(frameId));
        Pump();
        const bool framed = std::string(frameId) == "5001";
        EXPECT_EQ(frame->HeadFrame->Object()->ActiveSelf(), framed) << frameId;
        EXPECT_EQ(frame->HeadFrameNormal->Object()->ActiveSelf(), !framed) << frameId;
        EXPECT_EQ(frame->HeadIcon->Sprite(), "Assets/GameMain/UI/UguiSprite/Heads/head3.png");
        EXPECT_EQ(frame->HeadFrame->Sprite(), framed ? "Assets/GameMain/UI/UguiSprite/CommonFrames/frame_gold.png"
                                                     : CommonHeadFrame::PlainFrameSprite)
            << frameId;
        EXPECT_EQ(frame->isAddEffect, framed);
    }
}

// Item 5002 has a row but no picture. It still counts as a frame, so HeadFrame is active, but it
// keeps the plain sprite.
TEST_F(IdentityWidgetsTest, AFrameWithoutAPictureLoadsNothingAndAddsNoEffect)
{
    CommonHeadFrame* frame = Make<CommonHeadFrame>(UguiIPrefabName::CommonHeadFrame);
    frame->SetDataByItemId(5002);
    Pump();
    EXPECT_TRUE(frame->HeadFrame->Object()->ActiveSelf());
    EXPECT_EQ(frame->HeadFrame->Sprite(), CommonHeadFrame::PlainFrameSprite);
    EXPECT_FALSE(frame->isAddEffect);
}

TEST_F(IdentityWidgetsTest, EachBadgeTemplateIsLoadedOnce)
{
    CommonNameBadge* badge = Make<CommonNameBadge>(UguiIPrefabName::CommonNameBadge);
    ASSERT_NE(badge, nullptr);
    badge->SetBadgeDataByItemId(7001);
    Pump();
    badge->SetBadgeDataByItemId(7003); // another row of the same template: nothing new to load
    Pump();
    badge->SetBadgeDataByItemId(7001);
    Pump();
    // Three calls, one child: 7001 loaded the template, 7003 names the same one, and the return to
    // 7001 found it in place.
    ASSERT_EQ(badge->commonBadgeParentGB->ChildCount(), 1);
    Platform::SceneObject* star = badge->commonBadgeParentGB->Child(0);
    EXPECT_EQ(star->Name(), "CommonNameStyleTagStar");
    EXPECT_EQ(star->LocalScale().x, 1.0f);
    auto* image = star->Find("starAni/ImageStar")->GetComponent<Platform::SpriteRenderer>();
    EXPECT_EQ(image->Sprite(), CommonNameStyleTagStar::StarSprite);
    // Id 0 hides the badge by scaling it to zero and keeps the object, which is why star can still
    // be read. There is no Pump here: the change happens within the call.
    badge->SetBadgeDataByItemId(0);
    EXPECT_EQ(star->LocalScale().x, 0.0f);
    EXPECT_FALSE(badge->isOpenNameBadge);
}

TEST_F(IdentityWidgetsTest, AWideNameIsLimitedTheShadowAlwaysTakesTheWidth)
{
    struct Case
    {
        std::string name;
        float width;
        bool limited;
    };
    for (const Case& c : {Case{.name = "Al", .width = 200.0f, .limited = false},
                          Case{.name = "A very long player name indeed", .width = 60.0f, .limited = true}})
    {
        CommonNameStyle* style = Make<CommonNameStyle>(UguiIPrefabName::CommonNameStyle);
        ASSERT_NE(style, nullptr);
        style->SetNameStyleData(c.name, c.width, "6001", "");
        EXPECT_TRUE(style->NameVip->Object()->ActiveSelf());
        EXPECT_FALSE(style->NameNormal->Object()->ActiveSelf());
        // The preferred width is settled in this pass, so checking it any earlier would read a
        // value not yet fitted.
        Platform::CanvasUpdateRegistry::WillRenderCanvases();
        // A preferred width of -1 means that no limit is set. "Al" stays below 200 and keeps -1,
        // while the long name is held to 60.
        EXPECT_EQ(style->NameVipLayoutElement->preferredWidth, c.limited ? c.width : -1.0f) << c.name;
        const auto* shadow = style->NameVipSG->Object()->GetComponent<Platform::RectTransform>();
        EXPECT_EQ(shadow->SizeDelta().x, c.width) << c.name;
        // Row 6001 gives #FFD24A for the name, whose red is FF, or 1.0, and #7A3E00 for the
        // shadow, whose green is 3E, or 62/255, about 0.243.
        EXPECT_EQ(style->NameVip->GetColor().r, 1.0f);
        EXPECT_NEAR(style->NameVipSG->GetColor().g, 0x3E / 255.0f, 1e-6);
    }
}

// The labels wrap at their rectangle: a short name keeps the whole room it is given, so its
// drawn glyphs (wider than the measured estimate) stay on one line.
TEST_F(IdentityWidgetsTest, AShortNameKeepsTheRoomItIsGiven)
{
    struct Case
    {
        std::string name;
        std::string styleId;
    };
    for (const Case& c : {Case{.name = "Bo", .styleId = ""}, Case{.name = "Bobby", .styleId = ""},
                          Case{.name = "Bo", .styleId = "6001"}})
    {
        CommonNameStyle* style = Make<CommonNameStyle>(UguiIPrefabName::CommonNameStyle);
        ASSERT_NE(style, nullptr);
        style->SetNameStyleData(c.name, 110.0f, c.styleId, "");
        Platform::CanvasUpdateRegistry::WillRenderCanvases();
        // Guards the test itself: if the name were not narrower than 110, keeping the full width
        // would prove nothing.
        ASSERT_LT(style->NameNormal->PreferredSize().x, 110.0f) << c.name;
        // Both labels are checked whichever one is shown, so the hidden one has the right width
        // too.
        for (Platform::TextLabel* label : {style->NameNormal, style->NameVip})
            EXPECT_EQ(label->Object()->GetComponent<Platform::RectTransform>()->SizeDelta().x, 110.0f)
                << c.name << " " << c.styleId;
        EXPECT_EQ(style->NameNormalLayoutElement->preferredWidth, -1.0f) << c.name;
    }
}

// A name bound by its parent's set-up but never woken (its row stayed hidden) is destroyed
// without OnDestroy: its width fit must not stay behind to run on a freed object.
TEST_F(IdentityWidgetsTest, ANameNeverWokenLeavesNoCanvasHookBehind)
{
    CommonNameStyle* shown = Make<CommonNameStyle>(UguiIPrefabName::CommonNameStyle);
    ASSERT_NE(shown, nullptr);
    Platform::CanvasUpdateRegistry::WillRenderCanvases();
    // Counted while the shown widget is still alive, so whatever it has registered is part of the
    // base and only the copy can change the number.
    const int before = Platform::CanvasUpdateRegistry::HandlerCount();
    Platform::SceneObject* hidden = Engine().CreateObject("HiddenRow");
    hidden->SetActive(false);
    // Created below an inactive parent, the copy is never woken. Init and the name data are
    // therefore given by hand, and together they add exactly one handler.
    Platform::SceneObject* copy = Engine().Instantiate(*shown->Object(), hidden);
    auto* style = copy->AddComponent<CommonNameStyle>();
    ASSERT_NE(style, nullptr);
    style->Init();
    style->SetNameStyleData("Bo", 110.0f, "", "");
    ASSERT_EQ(Platform::CanvasUpdateRegistry::HandlerCount(), before + 1);
    Engine().DestroyImmediate(hidden);
    EXPECT_EQ(Platform::CanvasUpdateRegistry::HandlerCount(), before);
    // A handler left behind would run here, on an object that has already been destroyed.
    Platform::CanvasUpdateRegistry::WillRenderCanvases();
}

// 6999 is in no row of the table. The plain label must then be shown, and the shadow label gets
// the name all the same.
TEST_F(IdentityWidgetsTest, ANameStyleIdWithoutARowShowsThePlainName)
{
    CommonNameStyle* style = Make<CommonNameStyle>(UguiIPrefabName::CommonNameStyle);
    style->SetNameStyleData("Bo", 100.0f, 6999, 0);
    EXPECT_TRUE(style->NameNormal->Object()->ActiveSelf());
    EXPECT_EQ(style->NameNormal->Text(), "Bo");
    EXPECT_EQ(style->NameVipSG->Text(), "Bo");
}

TEST_F(IdentityWidgetsTest, TheNameHeadEndsWithTheGivenBadge)
{
    CommonNameHead* head = Make<CommonNameHead>(UguiIPrefabName::CommonNameHead);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->Frame(), nullptr);
    ASSERT_NE(head->Style(), nullptr);
    // The values are the name, the head, the name style, the frame, the badge and the width.
    // "6001" goes to the style, "5001" to the frame and "7001" to the badge, so a mix-up of two
    // ids would leave one part without its row.
    head->SetNameStyleData(sNameStyleStruct{"Cy", "head4", "6001", "5001", "7001", 150.0f});
    Pump();
    CommonNameBadge* badge = head->Style()->Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isOpenNameBadge);
    EXPECT_EQ(badge->cutBadgeDrNamestyle->ItemId(), 7001);
    EXPECT_TRUE(head->Frame()->isOpenNameStyle);
    EXPECT_EQ(head->Style()->nameTextWidth, 150.0f);
}

// The player holds a coloured name (6001) and a badge (7001) but no frame, so SetUserData has to
// find an item for each kind on its own: the frame stays plain while the name and the badge open.
// The head picture is found through the seam set by the fixture, which turns "head2" into its
// sprite path.
TEST_F(IdentityWidgetsTest, TheCurrentPlayerShowsWhatTheyHold)
{
    UserInfoModel::Instance().NickName = "Ann";
    UserInfoModel::Instance().Head = "head2";
    ItemModel::Instance().AddBuff(6001, 3600);
    ItemModel::Instance().AddBuff(7001, 3600);
    CommonNameHead* head = Make<CommonNameHead>(UguiIPrefabName::CommonNameHead);
    head->SetUserData(120.0f);
    Pump();
    EXPECT_FALSE(head->Frame()->isOpenNameStyle) << "no frame held";
    EXPECT_EQ(head->Frame()->HeadIcon->Sprite(), "Assets/GameMain/UI/UguiSprite/Heads/head2.png");
    EXPECT_TRUE(head->Style()->isOpenNameStyle);
    EXPECT_EQ(head->Style()->NameVip->Text(), "Ann");
    EXPECT_TRUE(head->Style()->Badge()->isOpenNameBadge);
}
TEST_F(IdentityWidgetsTest, APlayerWithoutANicknameIsNamedInTheirLanguage)
{
    Root().Localization().AddRawString("Rank.You", "你");
    // The model is a single shared instance, so the nickname is cleared here rather than assumed
    // to be empty.
    UserInfoModel::Instance().NickName.clear();
    CommonNameStyle* style = Make<CommonNameStyle>(UguiIPrefabName::CommonNameStyle);
    ASSERT_NE(style, nullptr);
    style->SetUserData(160.0f);
    EXPECT_EQ(style->NameNormal->Text(), "你");
    UserInfoModel::Instance().NickName = "Ann";
    // The same widget is filled again: the nickname is read at each call, and the text used in its
    // absence does not stick.
    style->SetUserData(160.0f);
    EXPECT_EQ(style->NameNormal->Text(), "Ann");
}
} // namespace
} // namespace Orvik::GameMain::UGUI
