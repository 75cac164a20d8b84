#include "ui/form/UIExtension.h"

#include "config/datatable/rows/DRUIForm.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/procedure/ProcedureBase.h"
#include "platform/core/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIComponent.h"

#include <algorithm>

namespace Orvik
{
namespace
{
UIExtension::NativePrompt g_Prompt;

const DRUIForm* RowOf(int uiFormId)
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRUIForm>() : nullptr;
    return table != nullptr ? table->GetDataRow(uiFormId) : nullptr;
}

std::string Localized(const char* key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : std::string(key);
}

bool CurrentProcedureUsesNativeDialog()
{
    Platform::ProcedureComponent* procedures = Framework::HasProcedure();
    const auto* current =
        procedures != nullptr ? dynamic_cast<const ProcedureBase*>(procedures->CurrentProcedure()) : nullptr;
    return current != nullptr && current->UseNativeDialog();
}
} // namespace

void UIExtension::SetNativePrompt(NativePrompt prompt)
{
    g_Prompt = std::move(prompt);
}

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
    if (!ui.HasUIGroup(row->UIGroupName())) ui.AddUIGroup(row->UIGroupName());
    return ui.OpenUIForm(asset, row->UIGroupName(), Platform::UIComponent::DefaultPriority, row->PauseCoveredUIForm(),
                         userData);
}

std::optional<int> UIExtension::OpenDialog(Platform::UIComponent& ui, const DialogParams& dialogParams)
{
    if (CurrentProcedureUsesNativeDialog())
    {
        std::optional<DialogChoice> choice = g_Prompt ? g_Prompt(dialogParams) : std::nullopt;
        if (!choice)
        {
            Platform::Log::Warning("No one can answer \"{0}\"; it is answered with cancel", dialogParams.Title);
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

float UIExtension::SmoothStep(float from, float to, float elapsed, float duration)
{
    if (duration <= 0.0f || elapsed >= duration) return to;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    return from + (to - from) * t;
}

void DialogForm::OnOpen(const DialogParams& params)
{
    m_Params = params;
    m_Open = true;
    if (m_Params.PauseGame)
        if (Platform::BaseComponent* base = Framework::HasBase()) base->PauseGame();
    m_Confirm = params.ConfirmText.empty() ? Localized("Dialog.ConfirmButton") : params.ConfirmText;
    m_Cancel = params.CancelText.empty() ? Localized("Dialog.CancelButton") : params.CancelText;
    m_Other = params.OtherText.empty() ? Localized("Dialog.OtherButton") : params.OtherText;
}

void DialogForm::Click(const DialogParams::Callback& callback)
{
    if (!m_Open) return;
    const DialogParams::Callback run = callback;
    const std::string userData = m_Params.UserData;
    OnClose();
    if (run) run(userData);
}

void DialogForm::OnClose()
{
    if (m_Open && m_Params.PauseGame)
        if (Platform::BaseComponent* base = Framework::HasBase()) base->ResumeGame();
    m_Params = DialogParams{1};
    m_Open = false;
    m_Confirm = Localized("Dialog.ConfirmButton");
    m_Cancel = Localized("Dialog.CancelButton");
    m_Other = Localized("Dialog.OtherButton");
}
} // namespace Orvik
