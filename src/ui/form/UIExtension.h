#pragma once
// The framework's UI-form side, kept for one screen: the plain dialog that the update
// procedures ask their two questions with (a forced update, a download over the mobile data
// network). Forms are opened by form id through the "UIForm" table.

#include "frame/util/DialogParams.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
class UIComponent;
}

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

    // The linear fade of FadeToAlpha and SmoothValue: the value after elapsed of duration.
    static float SmoothStep(float from, float to, float elapsed, float duration);
};

// Sorting of a form's canvases when its group depth changes.
struct UGuiForm
{
    static int CanvasOrder(int uiGroupDepth, int depthInUIGroup, int originalDepth, int canvasOrder, int oldDepth)
    {
        return uiGroupDepth * 10000 + depthInUIGroup * 100 + originalDepth + (canvasOrder - oldDepth);
    }
    static int GroupOrder(int depth) { return depth * 10000; }
};

// The dialog's state between its opening and its closing (the form has no view here).
class DialogForm
{
public:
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
};
} // namespace Orvik
