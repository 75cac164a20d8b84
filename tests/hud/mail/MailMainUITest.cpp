/*
 * Checks the mail window from its layout numbers up to the finished screen. The first test asks
 * the placement functions directly; the others put mails into the shared model, open the window
 * and look at what it built. Claims run through a replaceable read sender, which lets a test hold
 * back the answer and choose its result. Tests that measure positions run some frames first,
 * because the rows are laid out late. Window and model outlive a single pass of a loop, so each
 * pass empties the model first and closes the window last.
 */
#include "../../ui/UIFixture.h"
#include "hud/mail/MailAwardLayout.h"
#include "hud/mail/MailMainUIPresenter.h"
#include "hud/mail/MailModel.h"
#include "hud/mail/MailSettingPanels.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/UiDump.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>
#include <optional>

using Orvik::MailAwardParent;
using Orvik::MailModel;
using Orvik::UIName;
using Orvik::Communication::MailRef;
using Orvik::Communication::RewardRef;

namespace
{
TEST(MailAwardLayoutTest, AttachmentCountsChooseTheirContainerAndScale)
{
    struct Case
    {
        int count;
        MailAwardParent parent;
        float scale;
        int pointSet;
    };
    // The counts sit on both sides of each change of container: 4 is the last small one and 5 the
    // first large one, 9 the last large one and 10 the first of many. Only the large container
    // picks a point set, and its number equals the count.
    const Case cases[] = {{.count = 0, .parent = MailAwardParent::None, .scale = 1.0f, .pointSet = 0},
                          {.count = 1, .parent = MailAwardParent::Small, .scale = 0.65f, .pointSet = 0},
                          {.count = 4, .parent = MailAwardParent::Small, .scale = 0.65f, .pointSet = 0},
                          {.count = 5, .parent = MailAwardParent::Large, .scale = 0.5f, .pointSet = 5},
                          {.count = 9, .parent = MailAwardParent::Large, .scale = 0.5f, .pointSet = 9},
                          {.count = 10, .parent = MailAwardParent::Many, .scale = 0.5f, .pointSet = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        const Orvik::MailAwardPlacement place = Orvik::PlaceMailAwards(c.count);
        EXPECT_EQ(place.parent, c.parent);
        EXPECT_FLOAT_EQ(place.scale, c.scale);
        EXPECT_EQ(place.pointSet, c.pointSet);
    }
    // The small row fills the box short of its frame (one or two attachments at most 1.4 times,
    // four a little smaller) and sits in the short box, the window trimmed to it; more attachments keep the tall
    // box and the whole window.
    const struct
    {
        int count;
        // The row scale is 480 divided by the row's width, held at 1.4: three attachments give 480
        // / 383, about 1.25, and four give 480 / 516, about 0.93, so four are shrunk to fit.
        float rowScale, coverHeight, coverY, trim;
    } boxes[] = {{.count = 1, .rowScale = 1.4f, .coverHeight = 260.0f, .coverY = -113.0f, .trim = 120.0f},
                 {.count = 3, .rowScale = 480.0f / 383.0f, .coverHeight = 260.0f, .coverY = -113.0f, .trim = 120.0f},
                 {.count = 4, .rowScale = 480.0f / 516.0f, .coverHeight = 260.0f, .coverY = -113.0f, .trim = 120.0f},
                 {.count = 7, .rowScale = 1.0f, .coverHeight = 420.0f, .coverY = -170.0f, .trim = 0.0f}};
    for (const auto& b : boxes)
    {
        SCOPED_TRACE(b.count);
        const Orvik::MailAwardPlacement place = Orvik::PlaceMailAwards(b.count);
        EXPECT_FLOAT_EQ(place.rowScale, b.rowScale);
        EXPECT_FLOAT_EQ(place.coverHeight, b.coverHeight);
        EXPECT_FLOAT_EQ(place.coverY, b.coverY);
        EXPECT_FLOAT_EQ(place.trim, b.trim);
    }
    // A fly-out of four: columns -120, 0, +120, -120; the fourth sorts one above and starts 0.6 s later.
    const float xs[] = {-120.0f, 0.0f, 120.0f, -120.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Orvik::MailFlySlotOf(i, 4).x, xs[i]);
    // Slots count from 0, so slot 3 is the fourth item; it wraps round to the first column and
    // differs from slot 0 by its order and delay.
    EXPECT_EQ(Orvik::MailFlySlotOf(3, 4).orderAbove, 4);
    EXPECT_FLOAT_EQ(Orvik::MailFlySlotOf(3, 4).delay, 0.6f);
    // A single item flies from the middle and not from the first column at -120.
    EXPECT_FLOAT_EQ(Orvik::MailFlySlotOf(0, 1).x, 0.0f);
}

class MailMainUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterMailSettingPanels();
        // The model is a singleton but works on this fixture's event object, so TearDown clears it
        // before the fixture itself goes down.
        model().Initial(&Root().Event());
    }
    void TearDown() override
    {
        model().Clear();
        model().GetMailIDs().clear();
        model().GetAllMailInfo().clear();
        UIFixture::TearDown();
    }
    static MailModel& model() { return MailModel::Instance(); }
    // Gives attachment i the item 3001 + i and the amount i + 1, so three attachments are 3001
    // once, 3002 twice and 3003 three times. The id goes into the list and the record into the
    // details, as the window needs a listed mail with its content.
    void AddMail(const std::string& id, int attachments)
    {
        MailRef mail;
        mail.Id = id;
        mail.Title = "T" + id;
        std::vector<std::optional<RewardRef>> rewards;
        for (int i = 0; i < attachments; ++i)
            rewards.push_back(RewardRef{3001 + i, i + 1, 0});
        mail.Rewards = std::move(rewards);
        model().GetMailIDs().push_back(id);
        model().StoreMailDetails(std::vector<std::optional<MailRef>>{mail});
    }
    Orvik::MailMainUIPresenter* Window() { return UI().GetUIPresenter<Orvik::MailMainUIPresenter>(UIName::MailMainUI); }
};

TEST_F(MailMainUITest, EachAttachmentCountShowsThatManyItemsBoundToTheirCopies)
{
    // One count for each edge of the three containers: 1 and 4 are small, 5 and 9 large, 10 many.
    for (int count : {1, 4, 5, 9, 10})
    {
        SCOPED_TRACE(count);
        // Without this the mails of the pass before would still be listed and the window could
        // show one of them.
        model().GetMailIDs().clear();
        model().GetAllMailInfo().clear();
        AddMail("m", count);
        Open(UIName::MailMainUI);
        Orvik::MailMainUIPresenter* window = Window();
        ASSERT_NE(window, nullptr);
        const auto& items = window->AwardList();
        ASSERT_EQ(static_cast<int>(items.size()), count);
        const Orvik::MailAwardPlacement place = Orvik::PlaceMailAwards(count);
        for (const auto* item : items)
        {
            EXPECT_FLOAT_EQ(item->Object()->LocalScale().x, place.scale);
            ASSERT_NE(item->Num, nullptr);
            EXPECT_TRUE(item->Num->Object()->IsChildOf(*item->Object())); // not the template's label
            EXPECT_FALSE(item->GiftItem->Object()->ActiveSelf());
        }
        // AddMail gives the first attachment the amount 1.
        EXPECT_EQ(items[0]->Num->Text(), "X1");
        UI().CloseUI(UIName::MailMainUI);
        Settle();
    }
}
} // namespace

namespace
{
TEST_F(MailMainUITest, AClaimFliesOnlyAfterItsReadSucceedsAndAFailedReadKeepsTheMail)
{
    // The sender only stores each callback, so a read stays unanswered until the test calls it
    // with success or failure.
    std::vector<std::function<void(bool)>> answers;
    MailModel::SetReadSender([&answers](const Orvik::Communication::MailReadRequestBean&,
                                        std::function<void(bool)> answer) { answers.push_back(std::move(answer)); });
    AddMail("a", 2);
    AddMail("b", 1);
    Open(UIName::MailMainUI);
    Orvik::MailMainUIPresenter* window = Window();
    ASSERT_NE(window, nullptr);
    // The search takes in inactive objects, so the container is found whether or not it is
    // switched on before a fly-out.
    Platform::SceneObject* fly = Engine().FindIncludingInactive("_flyTransform");
    ASSERT_NE(fly, nullptr);

    window->ClaimBtnClick();
    window->ClaimBtnClick(); // pressed twice while the read is out: one request
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(fly->ChildCount(), 0); // nothing flies before the answer
    // A failed read has to leave the mail and the window as they were and also end the waiting
    // state, or the next press could not send the second request.
    answers[0](false);
    EXPECT_TRUE(UI().IsOpenView(UIName::MailMainUI));
    EXPECT_NE(model().GetMailInfoByID("a"), nullptr);
    EXPECT_EQ(fly->ChildCount(), 0);

    window->ClaimAndNextClick();
    ASSERT_EQ(answers.size(), 2u);
    // Success removes the mail from the model at once, while its two attachments are still flying.
    answers[1](true);
    EXPECT_EQ(model().GetMailInfoByID("a"), nullptr);
    EXPECT_EQ(fly->ChildCount(), 2);  // the two attachments of "a"
    EXPECT_FALSE(window->CanClaim()); // one mail left
    Engine().RunFrames(120);          // the fly-out ends, then the next mail shows
    EXPECT_EQ(fly->ChildCount(), 0);
    ASSERT_TRUE(UI().IsOpenView(UIName::MailMainUI));
    ASSERT_EQ(window->AwardList().size(), 1u); // "b" is on show
    // The sender is static and refers to the local answers, so it must not stay set after this
    // test.
    MailModel::SetReadSender({});
}
} // namespace

namespace
{
// The button shown alone in its row stands in the middle: Claim (or Continue for a mail without
// attachments) while no next mail is waiting; with one, the pair stands around the middle.
TEST_F(MailMainUITest, TheButtonShownAloneIsCentred)
{
    struct Case
    {
        int mails;
        int attachments;
    };
    // Crosses one or two mails with and without attachments, as the attachments choose the row and
    // the number of mails decides whether its second button shows.
    for (const Case& c : {Case{.mails = 1, .attachments = 2}, Case{.mails = 2, .attachments = 2},
                          Case{.mails = 1, .attachments = 0}, Case{.mails = 2, .attachments = 0}})
    {
        SCOPED_TRACE(std::to_string(c.mails) + " mails, " + std::to_string(c.attachments) + " attachments");
        model().GetMailIDs().clear();
        model().GetAllMailInfo().clear();
        for (int i = 0; i < c.mails; ++i)
            AddMail("m" + std::to_string(i), c.attachments);
        Open(UIName::MailMainUI);
        ASSERT_NE(Window(), nullptr);
        auto* view = dynamic_cast<Orvik::GameMain::UGUI::MailMainUI*>(Window()->GetView());
        ASSERT_NE(view, nullptr);
        Engine().RunFrames(30); // the row's layout runs late in the frame
        // Each kind of mail has its own row and its own pair of buttons, and the checks below are
        // the same for both.
        Platform::RectTransform* row = c.attachments > 0 ? view->ButtonContent1 : view->ButtonContent2;
        auto* first = c.attachments > 0 ? view->Claim : view->Continue;
        auto* second = c.attachments > 0 ? view->ClaimAndNext : view->Next;
        ASSERT_TRUE(row != nullptr && first != nullptr && second != nullptr);
        EXPECT_TRUE(row->Object()->ActiveInHierarchy());
        const float middle = row->Object()->Position().x;
        const float x = first->Object()->Position().x;
        if (c.mails == 1)
        {
            EXPECT_FALSE(second->Object()->ActiveSelf());
            EXPECT_NEAR(x, middle, 0.01f);
        }
        else
        {
            EXPECT_TRUE(second->Object()->ActiveSelf());
            EXPECT_LT(x, middle - 0.01f);
            // The pair is centred when both buttons are equally far from the middle: with the
            // middle at 10 and the first at 7, the second has to stand at 13.
            EXPECT_NEAR(second->Object()->Position().x - middle, middle - x, 0.01f);
        }
        UI().CloseUI(UIName::MailMainUI);
        Settle();
    }
}
} // namespace

namespace
{
// A short mail with a coin, a timed life and a booster: its text stands midway between the
// title and the attachments' box, not far from either; the counts and the time stand on one
// line; every picture of the row keeps clear of the box's frame.
TEST_F(MailMainUITest, AShortMailsWindowFitsItsTextAndLinesUpItsCounts)
{
    MailRef mail;
    mail.Id = "gift";
    mail.Title = "A gift";
    mail.Content = "Thanks for helping the town grow. Here is a little something for you!";
    // The three rewards are chosen to show different labels, an amount of coins, a time and a
    // plain number, which gives the three counts expected below.
    mail.Rewards =
        std::vector<std::optional<RewardRef>>{RewardRef{1001, 50, 0}, RewardRef{3002, 1, 3600}, RewardRef{3001, 2, 0}};
    model().GetMailIDs().push_back("gift");
    model().StoreMailDetails(std::vector<std::optional<MailRef>>{mail});
    Open(UIName::MailMainUI);
    ASSERT_NE(Window(), nullptr);
    Engine().RunFrames(30); // the row's layout runs late in the frame
    std::optional<Platform::Rect> title, text, box;
    std::vector<Platform::Rect> counts, pictures;
    for (const Platform::UiNode& t : Platform::UiInspect::ShownTexts(Engine()))
    {
        // Texts that draw nothing have no ink area to measure, and the ink is read without a
        // further check below.
        if (!t.ink || t.text.empty()) continue;
        if (t.path.ends_with("_MailTitle")) title = t.ink;
        if (t.path.ends_with("_ScrollList/_Content")) text = t.ink;
        if (t.path.ends_with("/_GoldNum") || t.path.ends_with("/_Num") || t.path.ends_with("/_Time"))
            counts.push_back(*t.ink);
    }
    for (const Platform::UiPicture& p : Platform::UiInspect::ShownPictures(Engine()))
    {
        if (p.path.ends_with("contentPanel/_zhezhao1")) box = p.screen;
        if (p.path.ends_with("/_Icon")) pictures.push_back(p.screen);
    }
    // All three areas are optional and are read right after this, so a missing one has to end the
    // test here.
    ASSERT_TRUE(title && text && box) << "the title, the text and the box are shown";
    // Screen y grows downwards here: a title at y 100 that is 40 high ends at 140, so a text at
    // 170 has a gap of 30 above it.
    const float above = text->y - (title->y + title->height), below = box->y - (text->y + text->height);
    // Takes the text as three lines high. A text of 90 gives a line of 30, and each gap may then
    // be at most 90.
    const float line = text->height / 3;
    EXPECT_GT(above, 0.0f);
    EXPECT_GT(below, 0.0f);
    EXPECT_LE(above, 3 * line) << "no empty band over the text";
    EXPECT_LE(below, 3 * line) << "no empty band under the text";
    ASSERT_EQ(counts.size(), 3u);
    // Compares the middles and not the tops, so labels of different height still count as one
    // line.
    for (const Platform::Rect& c : counts)
        EXPECT_NEAR(c.y + c.height / 2, counts[0].y + counts[0].height / 2, 2.0f) << "the counts share a line";
    ASSERT_EQ(pictures.size(), 3u);
    // The frame is taken as 3% of the box's width on each side: a box 600 wide keeps its pictures
    // 18 away from either edge.
    const float margin = box->width * 0.03f;
    for (const Platform::Rect& p : pictures)
    {
        EXPECT_GE(p.x, box->x + margin) << "clear of the box's left frame";
        EXPECT_LE(p.x + p.width, box->x + box->width - margin) << "clear of the box's right frame";
    }
}
} // namespace
