/*
 * Builds the mail button from its layout and checks when it shows, what it counts and what a click
 * does. SetUp attaches the binder that the tests pass to Init together with an open callback.
 * AddMail then fills the shared mail model, and CheckMail or a mail event makes the button read
 * it.
 */
#include "hud/mail/MailBtn.h"

#include "../../ui/UIFixture.h"
#include "hud/mail/MailEvents.h"
#include "hud/mail/MailModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/layout/UILayoutLibrary.h"

#include <gtest/gtest.h>

namespace
{
class MailBtnTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        const Orvik::UILayout* layout =
            Orvik::UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/MailBtn.prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* root = Orvik::UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        binder = dynamic_cast<Orvik::GameMain::UGUI::MailBtnPrefab*>(
            Orvik::TemplateRegistry::Instance().Attach(*root, "MailBtn"));
        ASSERT_NE(binder, nullptr);
    }
    void TearDown() override
    {
        button.Release();
        // The model is a singleton, so ids and details left here would still be counted in the
        // next test.
        Orvik::MailModel::Instance().GetMailIDs().clear();
        Orvik::MailModel::Instance().GetAllMailInfo().clear();
        UIFixture::TearDown();
    }
    void AddMail(const std::string& id)
    {
        Orvik::Communication::MailRef mail;
        mail.Id = id;
        Orvik::MailModel::Instance().GetMailIDs().push_back(id);
        Orvik::MailModel::Instance().StoreMailDetails(std::vector<std::optional<Orvik::Communication::MailRef>>{mail});
    }
    Orvik::GameMain::UGUI::MailBtnPrefab* binder = nullptr;
    Orvik::MailBtn button;
};

TEST_F(MailBtnTest, TheButtonShowsTheCountAndOneClickOpensTheWindowOnceHoweverOftenItRefreshed)
{
    int opened = 0;
    button.Init(binder, [&opened] { ++opened; });
    EXPECT_FALSE(binder->Object()->ActiveSelf()); // no mail with details
    AddMail("a");
    AddMail("b");
    button.CheckMail();
    button.CheckMail();
    // This is the third refresh after two CheckMail calls. One press must still open the window
    // once, so a refresh may not add another open call.
    Root().Event().FireNow(nullptr, Orvik::ReadMailEventArgs::Create());
    EXPECT_TRUE(binder->Object()->ActiveSelf());
    EXPECT_EQ(binder->MailCount->Text(), "2");
    binder->MailButton->Press();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(button.ClickCount(), 2);
}

TEST_F(MailBtnTest, AnAskWithoutTheFetchFlagSendsNothing)
{
    button.Init(binder, [] {});
    Root().Event().FireNow(nullptr, Orvik::GetMailEventArgs::Create(false));
    // No details are stored, so the button is hidden after Init and the event must not bring it
    // up.
    EXPECT_FALSE(binder->Object()->ActiveSelf());
}
} // namespace
