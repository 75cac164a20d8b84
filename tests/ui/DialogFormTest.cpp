/*
 * Checks how dialogs and forms are stacked, faded, answered and closed, first on plain objects and
 * then inside a running framework. The plain tests call static helpers and a DialogForm built on
 * the stack. Two fixtures then start a procedure that gives opposite answers to UseNativeDialog,
 * and the same OpenDialog call ends in a direct callback under one and in a loaded form under the
 * other. Their own setup follows the base SetUp, because procedures and tables are reached through
 * Root(). Tests step the engine by hand with RunFrames, which lets them look at a fade midway.
 */
#include "config/datatable/DataRowRegistry.h"
#include "frame/procedure/ProcedureBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/UIComponent.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/UIFixture.h"
#include "ui/form/UGuiGroupHelper.h"
#include "ui/form/UIExtension.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(DialogFormTest, DepthChangesKeepTheCanvasesApart)
{
    // The order is built in steps of 10000 per group and 100 per form: 2 * 10000 + 3 * 100 + 5 =
    // 20305. A canvas at 7 in a form at 5 keeps its lead of two and lands on 20307.
    EXPECT_EQ(UGuiForm::CanvasOrder(2, 3, 5, 5, 5), 20305);
    EXPECT_EQ(UGuiForm::CanvasOrder(2, 3, 5, 7, 5), 20307);
    EXPECT_EQ(UGuiForm::GroupOrder(3), 30000);
}

TEST(DialogFormTest, FadesEndExactlyOnTheTarget)
{
    // Half of the 0.3 s has passed, so the eased value is halfway too: 0.5 * 0.5 * (3 - 2 * 0.5) =
    // 0.5.
    EXPECT_FLOAT_EQ(UIExtension::SmoothStep(0.0f, 1.0f, 0.15f, 0.3f), 0.5f);
    // Time past the end must give the target itself, with no overshoot, hence the exact
    // comparison.
    EXPECT_EQ(UIExtension::SmoothStep(0.2f, 1.0f, 0.31f, 0.3f), 1.0f);
    // A zero duration has to yield the target rather than divide by zero.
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
    // Mode 2 shows the second of the three mode objects and hides its neighbours.
    EXPECT_FALSE(form.ModeObjectShown(1));
    EXPECT_TRUE(form.ModeObjectShown(2));
    EXPECT_FALSE(form.ModeObjectShown(3));
    EXPECT_EQ(form.ConfirmCaption(), "Update");
    EXPECT_EQ(form.CancelCaption(), "Dialog.CancelButton") << "an empty caption takes the localised default";
    // The first click runs the callback and closes the form, so the second must add nothing to
    // calls. UserData "u" reaches the callback, which makes the entry "confirm u".
    form.OnConfirmButtonClick();
    form.OnConfirmButtonClick();
    EXPECT_EQ(calls, std::vector<std::string>{"confirm u"});
    EXPECT_FALSE(form.IsOpen());
    // Closing puts the mode back to 1 and empties the title, so the form keeps nothing of the
    // question it has just asked.
    EXPECT_EQ(form.Mode(), 1);
    EXPECT_TRUE(form.Title().empty());
}

// Sends OpenDialog down the native path, where the answer goes straight to a callback and no form
// is loaded.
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
        // The list is moved into the component, and this must come before StartProcedure, which
        // picks the procedure by its type.
        Root().Procedure().Initialize(std::move(procedures));
        Root().Procedure().StartProcedure<NativeDialogProcedure>();
    }
    void TearDown() override
    {
        // The prompt is set through a static function and would outlast the test; an empty one
        // restores the state with nobody to ask.
        UIExtension::SetNativePrompt({});
        FrameworkFixture::TearDown();
    }
    // Both callbacks write a different word into answer, so a test can tell which one ran; an
    // empty answer means neither did.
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
    // No prompt is set here. The call reports false, yet the cancel callback has already run when
    // it returns.
    EXPECT_FALSE(UIExtension::OpenDialog(Root().UI(), Question()));
    EXPECT_EQ(answer, "cancel");
    EXPECT_TRUE(Root().UI().GetAllLoadedUIForms().empty()) << "nothing is shown";
}

TEST_F(NativeDialogTest, ThePromptsChoiceIsRun)
{
    // The prompt only returns a choice; OpenDialog runs the callback that matches it.
    UIExtension::SetNativePrompt([](const DialogParams&)
                                 { return std::optional<DialogChoice>(DialogChoice::Confirm); });
    UIExtension::OpenDialog(Root().UI(), Question());
    EXPECT_EQ(answer, "confirm");
}
class FormDialogProcedure final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }
};

class FormTest : public Testing::UIFixture
{
protected:
    // Row classes are registered before the table is created, since CreateDataTable names its
    // class by string. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterDataRowClasses();
        auto* table = Root().DataTable().CreateDataTable("Orvik.DRUIForm");
        ASSERT_NE(table, nullptr);
        std::string error;
        // The row starts with a tab, so its first column is empty. "Default" is the group in which
        // the dialog is later looked up.
        ASSERT_TRUE(Root().DataTable().ParseData(table, "UIForm.txt",
                                                 "\t1\tdialog\tDialogForm\tDefault\tFalse\tFalse\n", error))
            << error;
        std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<FormDialogProcedure>());
        Root().Procedure().Initialize(std::move(procedures));
        Root().Procedure().StartProcedure<FormDialogProcedure>();
    }
    static constexpr int Dialog = static_cast<int>(UIExtension::UIFormId::DialogForm);
};

TEST_F(FormTest, DepthChangesMoveEveryCanvasOfTheFormAndGroupsSortByDepth)
{
    Platform::SceneObject* object = Engine().CreateObject("Form");
    object->AddComponent<Platform::Canvas>()->SetSortingOrder(5);
    auto* child = Engine().CreateObject("Child", object)->AddComponent<Platform::Canvas>();
    child->SetSortingOrder(7);
    auto* form = object->AddComponent<UGuiForm>();
    // The canvas orders are set before OnInit, because it takes the form's own order, 5, as
    // OriginalDepth.
    form->OnInit({});
    EXPECT_EQ(form->OriginalDepth(), 5);
    form->OnDepthChanged(2, 3);
    EXPECT_EQ(form->Depth(), 20305);
    EXPECT_EQ(child->SortingOrder(), 20307);

    // The test adds no canvas itself; the helper has to bring one, and its order is read after a
    // frame has run.
    auto* group = Engine().CreateObject("Group")->AddComponent<UGuiGroupHelper>();
    group->SetDepth(3);
    Engine().RunFrames(1);
    EXPECT_EQ(group->Object()->GetComponent<Platform::Canvas>()->SortingOrder(), 30000);
}

TEST_F(FormTest, TheDialogFadesInIsFoundAndFadesOutBeforeItCloses)
{
    std::vector<std::string> answers;
    DialogParams params;
    params.Mode = 2;
    params.Title = "ForceUpdate.Title";
    params.OnClickConfirm = [&](const std::string&) { answers.push_back("confirm"); };
    ASSERT_TRUE(UIExtension::OpenDialog(Root().UI(), params));
    // GetUIForm hands back the base form, and the cast gives null if another class was attached.
    auto* dialog = dynamic_cast<DialogForm*>(UIExtension::GetUIForm(Root().UI(), Dialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UIExtension::GetUIForm(Root().UI(), Dialog, "Default"), dialog);
    EXPECT_EQ(UIExtension::GetUIForm(Root().UI(), Dialog, "Other"), nullptr) << "a missing group holds nothing";
    EXPECT_TRUE(dialog->ModeObjectShown(2));
    EXPECT_EQ(dialog->Group()->Alpha(), 0.0f);
    Engine().RunFrames(20); // 0.3 s and a little more
    EXPECT_EQ(dialog->Group()->Alpha(), 1.0f) << "the fade ends exactly on its target";

    // The answer is recorded at the click, not at the close. The form stays loaded while it fades,
    // so it must ignore the second click itself.
    dialog->OnConfirmButtonClick();
    dialog->OnConfirmButtonClick(); // during the fade-out: not a second answer
    EXPECT_EQ(answers, std::vector<std::string>{"confirm"});
    EXPECT_TRUE(UIExtension::HasUIForm(Root().UI(), Dialog)) << "still fading out";
    Engine().RunFrames(10);
    EXPECT_GT(dialog->Group()->Alpha(), 0.0f);
    EXPECT_LT(dialog->Group()->Alpha(), 1.0f);
    // Twenty frames after the click the form is gone, so the checks ask by id and no longer
    // through dialog.
    Engine().RunFrames(10);
    EXPECT_FALSE(UIExtension::HasUIForm(Root().UI(), Dialog));
    EXPECT_EQ(UIExtension::GetUIForm(Root().UI(), Dialog), nullptr);
}

TEST_F(FormTest, ASingleInstanceFormOpensOnceAndTheRealChildrenAreTheDirectOnes)
{
    DialogParams params;
    ASSERT_TRUE(UIExtension::OpenDialog(Root().UI(), params));
    EXPECT_FALSE(UIExtension::OpenDialog(Root().UI(), params)) << "already open";
    UGuiForm* form = UIExtension::GetUIForm(Root().UI(), Dialog);
    ASSERT_NE(form, nullptr);
    // Closing through UIExtension takes effect at once, without the fade that a button click goes
    // through.
    UIExtension::CloseUIForm(Root().UI(), *form);
    EXPECT_FALSE(UIExtension::HasUIForm(Root().UI(), Dialog));

    Platform::SceneObject* root = Engine().CreateObject("Slots");
    Engine().CreateObject("A", root)->AddComponent<Platform::CanvasGroup>();
    Engine().CreateObject("Deep", Engine().CreateObject("B", root))->AddComponent<Platform::CanvasGroup>();
    Platform::SceneObject* hidden = Engine().CreateObject("C", root);
    hidden->AddComponent<Platform::CanvasGroup>();
    hidden->SetActive(false);
    // A is the one active direct child with a group. Asking for inactive ones adds C, which makes
    // 2; Deep is left out both times because its parent is B.
    EXPECT_EQ(UIExtension::GetComponentsInRealChildren<Platform::CanvasGroup>(*root, false).size(), 1u);
    EXPECT_EQ(UIExtension::GetComponentsInRealChildren<Platform::CanvasGroup>(*root, true).size(), 2u);
}
TEST_F(FormTest, FadeAndSmoothValueEndExactlyOnTheirTargets)
{
    Platform::SceneObject* object = Engine().CreateObject("Fading");
    auto* group = object->AddComponent<Platform::CanvasGroup>();
    // Starting at 0.2 shows that the fade sets out from the present alpha and not from zero.
    group->SetAlpha(0.2f);
    auto* slider = Engine().CreateObject("Slider")->AddComponent<Platform::Slider>();
    slider->SetValue(0.0f);
    UIExtension::FadeToAlpha(*group, 1.0f, 0.25f); // 0.25 s is not a whole number of frames
    UIExtension::SmoothValue(*slider, 0.5f, 0.1f);
    Engine().RunFrames(3);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Engine().RunFrames(20);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(slider->Value(), 0.5f);
}
} // namespace
} // namespace Orvik
