#pragma once
// The framework's UI-form side, kept for one screen: the plain dialog that the update
// procedures ask their two questions with (a forced update, a download over the mobile data
// network). Forms are opened by form id through the "UIForm" table.

#include "frame/util/DialogParams.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/form/UGuiForm.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
class CanvasGroup;
class Slider;
class UIComponent;
} // namespace Platform

namespace Orvik
{
// Which button a native prompt chose.
enum class DialogChoice
{
    Confirm,
    Cancel,
    Other,
};

struct UIExtension
{
    // Form ids of the "UIForm" table.
    enum class UIFormId : int32_t
    {
        Undefined = 0,
        DialogForm = 1,
    };

    // Asks the player outside the game's screens (a window's message box); none when nothing
    // can ask (headless). Filled by the composition root.
    using NativePrompt = std::function<std::optional<DialogChoice>(const DialogParams&)>;
    static void SetNativePrompt(NativePrompt prompt);

    // The form's serial id; none when the row is missing or a single-instance form is open.
    static std::optional<int> OpenUIForm(Platform::UIComponent& ui, int uiFormId, const void* userData = nullptr);
    // With a native dialog the player answers a prompt; when nothing can ask, the answer is
    // the one that changes nothing (cancel), never consent.
    static std::optional<int> OpenDialog(Platform::UIComponent& ui, const DialogParams& dialogParams);
    static bool HasUIForm(const Platform::UIComponent& ui, int uiFormId, const std::string& uiGroupName = {});
    // The open form of that id (in that group, or any group when empty); null when none.
    static UGuiForm* GetUIForm(const Platform::UIComponent& ui, int uiFormId, const std::string& uiGroupName = {});
    // Closes the form through the framework: its close step runs and its object goes.
    static void CloseUIForm(Platform::UIComponent& ui, UGuiForm& uiForm);

    // The components on the object's direct children only, in child order.
    template <class T>
    static std::vector<T*> GetComponentsInRealChildren(const Platform::SceneObject& object, bool includeInactive)
    {
        std::vector<T*> found;
        for (Platform::SceneObject* child : object.Children())
            if (includeInactive || child->ActiveSelf())
                if (T* c = child->GetComponent<T>()) found.push_back(c);
        return found;
    }

    // Per-frame routines on the target's object: the value moves linearly from where it is to
    // the end value over duration and ends exactly on it.
    static Platform::RoutineHandle FadeToAlpha(Platform::CanvasGroup& canvasGroup, float alpha, float duration);
    static Platform::RoutineHandle SmoothValue(Platform::Slider& slider, float value, float duration);

    // The linear fade of FadeToAlpha and SmoothValue: the value after elapsed of duration.
    static float SmoothStep(float from, float to, float elapsed, float duration);
};

// The dialog: its mode, texts, captions and callbacks between its opening and its closing.
// It also works as a plain object (no form object), which closes it at once on a click.
class DialogForm final : public UGuiForm
{
public:
    using UGuiForm::OnClose;
    using UGuiForm::OnOpen;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnOpen(const DialogParams& params);
    void OnConfirmButtonClick() { Click(m_Params.OnClickConfirm); }
    void OnCancelButtonClick() { Click(m_Params.OnClickCancel); }
    void OnOtherButtonClick() { Click(m_Params.OnClickOther); }
    void OnClose();

    bool IsOpen() const { return m_Open; }
    int Mode() const { return m_Params.Mode; }
    // Mode object k (from 1) is shown exactly when k is the mode.
    bool ModeObjectShown(int k) const { return m_Open && k == m_Params.Mode; }
    const std::string& Title() const { return m_Params.Title; }
    const std::string& Message() const { return m_Params.Message; }
    const std::string& ConfirmCaption() const { return m_Confirm; }
    const std::string& CancelCaption() const { return m_Cancel; }
    const std::string& OtherCaption() const { return m_Other; }

private:
    void Click(const DialogParams::Callback& callback);
    DialogParams m_Params{1};
    std::string m_Confirm, m_Cancel, m_Other;
    bool m_Open = false;
    bool m_Answered = false; // a button was clicked; the form is fading out
};
} // namespace Orvik
