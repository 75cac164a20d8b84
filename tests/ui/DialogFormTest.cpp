#include "frame/procedure/ProcedureBase.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/form/UIExtension.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(DialogFormTest, DepthChangesKeepTheCanvasesApart)
{
    EXPECT_EQ(UGuiForm::CanvasOrder(2, 3, 5, 5, 5), 20305);
    EXPECT_EQ(UGuiForm::CanvasOrder(2, 3, 5, 7, 5), 20307);
    EXPECT_EQ(UGuiForm::GroupOrder(3), 30000);
}

TEST(DialogFormTest, FadesEndExactlyOnTheTarget)
{
    EXPECT_FLOAT_EQ(UIExtension::SmoothStep(0.0f, 1.0f, 0.15f, 0.3f), 0.5f);
    EXPECT_EQ(UIExtension::SmoothStep(0.2f, 1.0f, 0.31f, 0.3f), 1.0f);
    EXPECT_EQ(UIExtension::SmoothStep(1.0f, 0.0f, 0.0f, 0.0f), 0.0f);
}

TEST(DialogFormTest, ModeObjectsCaptionsAndOneCallbackPerClick)
{
    DialogForm form;
    std::vector<std::string> calls;
    DialogParams params;
    params.Mode = 2;
    params.Title = "ForceUpdate.Title";
    params.ConfirmText = "Update";
    params.UserData = "u";
    params.OnClickConfirm = [&](const std::string& data) { calls.push_back("confirm " + data); };
    form.OnOpen(params);
    EXPECT_FALSE(form.ModeObjectShown(1));
    EXPECT_TRUE(form.ModeObjectShown(2));
    EXPECT_FALSE(form.ModeObjectShown(3));
    EXPECT_EQ(form.ConfirmCaption(), "Update");
    EXPECT_EQ(form.CancelCaption(), "Dialog.CancelButton") << "an empty caption takes the localised default";
    form.OnConfirmButtonClick();
    form.OnConfirmButtonClick();
    EXPECT_EQ(calls, std::vector<std::string>{"confirm u"});
    EXPECT_FALSE(form.IsOpen());
    EXPECT_EQ(form.Mode(), 1);
    EXPECT_TRUE(form.Title().empty());
}

class NativeDialogProcedure final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }
};

class NativeDialogTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<NativeDialogProcedure>());
        Root().Procedure().Initialize(std::move(procedures));
        Root().Procedure().StartProcedure<NativeDialogProcedure>();
    }
    void TearDown() override
    {
        UIExtension::SetNativePrompt({});
        FrameworkFixture::TearDown();
    }
    DialogParams Question()
    {
        DialogParams p;
        p.Mode = 2;
        p.Title = "UpdateResourceViaCarrierDataNetwork.Title";
        p.OnClickConfirm = [this](const std::string&) { answer = "confirm"; };
        p.OnClickCancel = [this](const std::string&) { answer = "cancel"; };
        return p;
    }
    std::string answer;
};

TEST_F(NativeDialogTest, WithNobodyToAskTheAnswerIsCancelNotConsent)
{
    EXPECT_FALSE(UIExtension::OpenDialog(Root().UI(), Question()));
    EXPECT_EQ(answer, "cancel");
    EXPECT_TRUE(Root().UI().GetAllLoadedUIForms().empty()) << "nothing is shown";
}

TEST_F(NativeDialogTest, ThePromptsChoiceIsRun)
{
    UIExtension::SetNativePrompt([](const DialogParams&)
                                 { return std::optional<DialogChoice>(DialogChoice::Confirm); });
    UIExtension::OpenDialog(Root().UI(), Question());
    EXPECT_EQ(answer, "confirm");
}
} // namespace
} // namespace Orvik
