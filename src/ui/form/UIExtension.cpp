/*
 * Keeps two sides of a UI form in step: the framework's record, known by its serial id, and the
 * scene object whose UGuiForm shows it. OpenUIForm goes from the data-table row to the asset path
 * to a serial id, then builds the object under its group's canvas; CloseUIForm takes both sides
 * down. Forms and groups are remembered as object ids and resolved on use. OpenDialog either opens
 * a dialog form or asks the native prompt, depending on the current procedure. The fades and the
 * dialog's own state complete the file.
 */
#include "ui/form/UIExtension.h"

#include "config/datatable/rows/DRUIForm.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/procedure/ProcedureBase.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIComponent.h"
#include "ui/form/UGuiGroupHelper.h"

#include <algorithm>
#include <map>

namespace Orvik
{
namespace
{
// Empty until SetNativePrompt is called; OpenDialog then answers with cancel.
UIExtension::NativePrompt g_Prompt;

// The objects of the open forms by serial id, and of the groups by name.
std::map<int, Platform::SceneObjectId>& FormObjects()
{
    static std::map<int, Platform::SceneObjectId> forms;
    return forms;
}
std::map<std::string, Platform::SceneObjectId>& GroupObjects()
{
    static std::map<std::string, Platform::SceneObjectId> groups;
    return groups;
}

Platform::SceneObject* GroupObject(Platform::Engine& engine, const Platform::UIComponent& ui, const std::string& name)
{
    // Ids may outlive their engine (tests build several): the object must still be the group's.
    auto found = GroupObjects().find(name);
    if (found != GroupObjects().end())
        if (Platform::SceneObject* o = engine.Resolve(found->second); o != nullptr && !o->IsDestroyRequested() &&
                                                                      o->GetComponent<UGuiGroupHelper>() != nullptr &&
                                                                      o->Name() == "UI Group - " + name)
            return o;
    // Reached for a new group and for a stale id alike, and the assignment below replaces the old
    // entry. The helper keeps the depth and applies it again in Start, so group depth 2 gives
    // canvas order 20000.
    Platform::SceneObject* group = engine.CreateObject("UI Group - " + name);
    group->AddComponent<UGuiGroupHelper>()->SetDepth(ui.UIGroupDepth(name));
    GroupObjects()[name] = group->Id();
    return group;
}

// The form's object under its group, initialised and opened at the depth of its place.
void CreateFormObject(const Platform::UIComponent& ui, int serialId, int uiFormId, const std::string& asset,
                      const std::string& groupName, const std::any& userData)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* group = GroupObject(*engine, ui, groupName);
    // The object is named after the last part of the path: "a/b/Dialog" gives "Dialog", and a path
    // without a slash is used whole.
    const size_t slash = asset.find_last_of('/');
    Platform::SceneObject* object =
        engine->CreateObject(asset.substr(slash == std::string::npos ? 0 : slash + 1), group);
    object->AddComponent<Platform::RectTransform>();
    UGuiForm* form = nullptr;
    if (uiFormId == static_cast<int>(UIExtension::UIFormId::DialogForm))
        form = object->AddComponent<DialogForm>();
    else
        form = object->AddComponent<UGuiForm>();
    // The serial id and the map entry are set before OnInit and OnOpen, so a form that looks
    // itself up or closes from those calls can already be found.
    form->SetSerialId(serialId);
    FormObjects()[serialId] = object->Id();
    // The place in the group is the number of other loaded forms there. The form itself is left
    // out, whether or not the framework already lists it: with two others open it gets 2, which
    // adds 200 to its canvas order.
    int depthInGroup = 0;
    for (const Platform::UIForm* open : ui.GetAllLoadedUIForms())
        if (open->UIGroupName == groupName && open->SerialId != serialId) ++depthInGroup;
    // OnInit must precede the other two: it creates the canvas group that OnOpen fades and the
    // canvas without which OnDepthChanged returns at once.
    form->OnInit(userData);
    form->OnOpen(userData);
    form->OnDepthChanged(ui.UIGroupDepth(groupName), depthInGroup);
}

// Null when the data-table component, the table or the row is absent; callers treat these alike,
// as an unknown form.
const DRUIForm* RowOf(int uiFormId)
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRUIForm>() : nullptr;
    return table != nullptr ? table->GetDataRow(uiFormId) : nullptr;
}

// Without a localization component the key itself becomes the text, so a button never ends up
// without a caption for that reason.
std::string Localized(const char* key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : std::string(key);
}

bool CurrentProcedureUsesNativeDialog()
{
    Platform::ProcedureComponent* procedures = Framework::HasProcedure();
    // The cast yields null for a procedure not derived from ProcedureBase, which then counts as
    // not using native dialogs.
    const auto* current =
        procedures != nullptr ? dynamic_cast<const ProcedureBase*>(procedures->CurrentProcedure()) : nullptr;
    return current != nullptr && current->UseNativeDialog();
}
} // namespace

void UIExtension::SetNativePrompt(NativePrompt prompt)
{
    g_Prompt = std::move(prompt);
}

// Returns the serial id, or nothing when the form has no row or when a single-instance form is
// already loading or open. That check goes by asset path, so two form ids sharing an asset block
// each other.
std::optional<int> UIExtension::OpenUIForm(Platform::UIComponent& ui, int uiFormId, const void* userData)
{
    const DRUIForm* row = RowOf(uiFormId);
    if (row == nullptr)
    {
        Platform::Log::Warning("Can not load UI form '{0}' from data table.", uiFormId);
        return std::nullopt;
    }
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName());
    if (!row->AllowMultiInstance() && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
    // The group must exist before the framework opens a form in it, so it is added on first use.
    if (!ui.HasUIGroup(row->UIGroupName())) ui.AddUIGroup(row->UIGroupName());
    const int serialId = ui.OpenUIForm(asset, row->UIGroupName(), Platform::UIComponent::DefaultPriority,
                                       row->PauseCoveredUIForm(), userData);
    std::any data;
    // For the dialog form userData must point to a DialogParams, since the cast can't check it.
    // The parameters are copied for the form's OnInit and OnOpen; other forms get an empty value
    // there.
    if (uiFormId == static_cast<int>(UIFormId::DialogForm) && userData != nullptr)
        data = *static_cast<const DialogParams*>(userData);
    CreateFormObject(ui, serialId, uiFormId, asset, row->UIGroupName(), data);
    return serialId;
}

// With a native dialog the callback has already run when this returns, and the result is empty
// although the question was answered. An empty result is therefore no sign of failure on that
// path.
std::optional<int> UIExtension::OpenDialog(Platform::UIComponent& ui, const DialogParams& dialogParams)
{
    if (CurrentProcedureUsesNativeDialog())
    {
        std::optional<DialogChoice> choice = g_Prompt ? g_Prompt(dialogParams) : std::nullopt;
        if (!choice)
        {
            Platform::Log::Warning("No one can answer \"{0}\"; it is answered with cancel", dialogParams.Title);
            // A missing prompt and a prompt without an answer both count as cancel, so the
            // caller's cancel callback still runs and the flow waiting on it goes on.
            choice = DialogChoice::Cancel;
        }
        const DialogParams::Callback& callback = *choice == DialogChoice::Confirm ? dialogParams.OnClickConfirm
                                                 : *choice == DialogChoice::Other ? dialogParams.OnClickOther
                                                                                  : dialogParams.OnClickCancel;
        if (callback) callback(dialogParams.UserData);
        return std::nullopt;
    }
    return OpenUIForm(ui, static_cast<int>(UIFormId::DialogForm), &dialogParams);
}

// An empty group name asks about any group. Otherwise the form found for the asset must belong to
// the named group.
bool UIExtension::HasUIForm(const Platform::UIComponent& ui, int uiFormId, const std::string& uiGroupName)
{
    const DRUIForm* row = RowOf(uiFormId);
    if (row == nullptr) return false;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName());
    if (uiGroupName.empty()) return ui.HasUIForm(asset);
    if (!ui.HasUIGroup(uiGroupName)) return false;
    const Platform::UIForm* form = ui.GetUIForm(asset);
    return form != nullptr && form->UIGroupName == uiGroupName;
}

UGuiForm* UIExtension::GetUIForm(const Platform::UIComponent& ui, int uiFormId, const std::string& uiGroupName)
{
    const DRUIForm* row = RowOf(uiFormId);
    if (row == nullptr) return nullptr;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName());
    if (!uiGroupName.empty() && !ui.HasUIGroup(uiGroupName)) return nullptr;
    const Platform::UIForm* form = ui.GetUIForm(asset);
    if (form == nullptr || (!uiGroupName.empty() && form->UIGroupName != uiGroupName)) return nullptr;
    // The record alone is not enough: the object must still resolve in the current engine and
    // carry the same serial id, as an id left from another engine could lead to a different form.
    auto found = FormObjects().find(form->SerialId);
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* object =
        found != FormObjects().end() && engine != nullptr ? engine->Resolve(found->second) : nullptr;
    UGuiForm* logic = object != nullptr ? object->GetComponent<UGuiForm>() : nullptr;
    return logic != nullptr && logic->SerialId() == form->SerialId ? logic : nullptr;
}

// Every way of closing a form ends here, at once or after its fade. The serial id and user data
// are taken out first, because the record may not outlive ui.CloseUIForm.
void UIExtension::CloseUIForm(Platform::UIComponent& ui, UGuiForm& uiForm)
{
    const int serialId = uiForm.SerialId();
    const Platform::UIForm* record = ui.GetUIForm(serialId);
    // The framework's record goes first, so a close step that asks finds the form closed.
    const Platform::UserData userData = record != nullptr ? record->UserData : nullptr;
    if (record != nullptr) ui.CloseUIForm(serialId);
    FormObjects().erase(serialId);
    // OnClose runs while the object still exists, so the form can still reach its components;
    // destruction is requested last.
    uiForm.OnClose(false, userData != nullptr ? std::any(userData) : std::any());
    if (uiForm.Object() != nullptr) uiForm.GetEngine().Destroy(uiForm.Object());
}

namespace
{
// A value moved by a routine: read and written through the component found again each step,
// so a destroyed target simply ends the routine.
template <class T>
Platform::RoutineHandle SmoothRoutine(T& target, float end, float duration, float (T::*get)() const,
                                      void (T::*set)(float))
{
    Platform::Engine& engine = target.GetEngine();
    const Platform::SceneObjectId id = target.Object()->Id();
    // The start value is taken when the routine is created, not at its first step, so a change
    // made in between is overwritten.
    const float from = (target.*get)();
    return engine.StartRoutine(*target.Object(),
                               [&engine, id, from, end, duration, set, elapsed = 0.0f]() mutable -> Platform::Wait
                               {
                                   Platform::SceneObject* o = engine.Resolve(id);
                                   T* t = o != nullptr ? o->GetComponent<T>() : nullptr;
                                   if (t == nullptr) return Platform::Wait::Done();
                                   // Time is added before the value is set, so the first step
                                   // already moves it. From 0 to 1 over 1 second with frames of
                                   // 0.5, the steps write 0.5, then 1, and a third writes the end
                                   // value and finishes. A duration of zero goes straight to the
                                   // end value.
                                   if (elapsed < duration)
                                   {
                                       elapsed += engine.Clock().DeltaTime();
                                       (t->*set)(UIExtension::SmoothStep(from, end, elapsed, duration));
                                       return Platform::Wait::EndOfFrame();
                                   }
                                   (t->*set)(end);
                                   return Platform::Wait::Done();
                               });
}
} // namespace

Platform::RoutineHandle UIExtension::FadeToAlpha(Platform::CanvasGroup& canvasGroup, float alpha, float duration)
{
    return SmoothRoutine(canvasGroup, alpha, duration, &Platform::CanvasGroup::Alpha, &Platform::CanvasGroup::SetAlpha);
}

Platform::RoutineHandle UIExtension::SmoothValue(Platform::Slider& slider, float value, float duration)
{
    return SmoothRoutine(slider, value, duration, &Platform::Slider::Value, &Platform::Slider::SetValue);
}

// Despite its name the curve is a straight line: from 0 to 1 with 0.15 of 0.3 seconds gone gives
// 0.5. The early return also prevents a division by zero and makes the last value exactly the
// target.
float UIExtension::SmoothStep(float from, float to, float elapsed, float duration)
{
    if (duration <= 0.0f || elapsed >= duration) return to;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    return from + (to - from) * t;
}

void DialogForm::OnOpen(const std::any& userData)
{
    // The base starts the fade whatever the data holds. Without DialogParams the dialog still
    // appears, but m_Open is not set here, so Click ignores its buttons.
    UGuiForm::OnOpen(userData);
    // The open data of the dialog is its parameters; anything else is a caller's fault.
    if (const auto* params = std::any_cast<DialogParams>(&userData))
        OnOpen(*params);
    else
        Platform::Log::Error("DialogForm opened without DialogParams");
}

void DialogForm::OnClose(bool isShutdown, const std::any& userData)
{
    // The dialog's own cleanup comes first and resumes a paused game; the base then stops the
    // fade.
    OnClose();
    UGuiForm::OnClose(isShutdown, userData);
}

void DialogForm::OnOpen(const DialogParams& params)
{
    // The parameters are copied because the dialog needs its callbacks and user data long after
    // the opening call has returned.
    m_Params = params;
    m_Open = true;
    m_Answered = false;
    if (m_Params.PauseGame)
        if (Platform::BaseComponent* base = Framework::HasBase()) base->PauseGame();
    // An empty caption falls back to the localized default, each button on its own.
    m_Confirm = params.ConfirmText.empty() ? Localized("Dialog.ConfirmButton") : params.ConfirmText;
    m_Cancel = params.CancelText.empty() ? Localized("Dialog.CancelButton") : params.CancelText;
    m_Other = params.OtherText.empty() ? Localized("Dialog.OtherButton") : params.OtherText;
}

// Answers the dialog at most once. A form opened through UIExtension fades out and is closed later
// by Update; a dialog without an object or serial id is reset on the spot. Either way the callback
// runs within this call, so for an opened form it runs before the fade ends and before a paused
// game resumes.
void DialogForm::Click(const DialogParams::Callback& callback)
{
    if (!m_Open || m_Answered) return;
    // Callback and user data are copied before closing, since OnClose resets m_Params and the
    // reference passed in may point into it. Running the callback last also lets it open another
    // dialog.
    const DialogParams::Callback run = callback;
    const std::string userData = m_Params.UserData;
    if (Object() != nullptr && SerialId() != 0)
    {
        // Clicks during the fade-out are not a second answer.
        m_Answered = true;
        Close();
    }
    else
        OnClose();
    if (run) run(userData);
}

void DialogForm::OnClose()
{
    // Checked before the parameters are reset, and only for an open dialog, so each pause is
    // matched by one resume even when OnClose runs twice.
    if (m_Open && m_Params.PauseGame)
        if (Platform::BaseComponent* base = Framework::HasBase()) base->ResumeGame();
    m_Params = DialogParams{};
    m_Params.Mode = 1;
    m_Open = false;
    m_Answered = false;
    m_Confirm = Localized("Dialog.ConfirmButton");
    m_Cancel = Localized("Dialog.CancelButton");
    m_Other = Localized("Dialog.OtherButton");
}
} // namespace Orvik
