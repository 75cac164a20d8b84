/*
 * Runs a form's fades and keeps its canvases in sorting order. OnInit finds or adds the canvas and
 * canvas group the other methods work on, so it has to come first. Opening, resuming and closing
 * only set up a fade through StartFade; Update then moves the alpha each frame and, after a
 * closing fade, hands the form to UIExtension::CloseUIForm, which calls back into OnClose.
 */
#include "ui/form/UGuiForm.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/form/UIExtension.h"

#include <algorithm>

namespace Orvik
{
void UGuiForm::OnInit(const std::any&)
{
    Platform::SceneObject* object = Object();
    m_CachedCanvas = object->GetOrAddComponent<Platform::Canvas>();
    // Kept before any depth change, because OnDepthChanged adds this order to each new one.
    m_OriginalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = object->GetOrAddComponent<Platform::CanvasGroup>();
    object->GetOrAddComponent<Platform::RectTransform>()->Stretch();
    object->GetOrAddComponent<Platform::GraphicRaycaster>();
    std::vector<Platform::TextLabel*> texts;
    object->GetComponentsInChildren(texts, true);
    for (Platform::TextLabel* text : texts)
    {
        if (dynamic_cast<Platform::RichText*>(text) != nullptr) continue; // only the plain (legacy) labels
        // The font is read here only, so a later SetMainFont reaches just the forms initialised
        // after it.
        if (!s_MainFont.empty()) text->SetFont(s_MainFont);
        // The label's own text serves as the localization key and is replaced by the result.
        if (!text->Text().empty() && Framework::HasLocalization() != nullptr)
            text->SetText(Framework::Localization().GetString(text->Text()));
    }
}

void UGuiForm::OnOpen(const std::any&)
{
    if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(0.0f);
    StartFade(1.0f, false);
}

void UGuiForm::OnResume()
{
    if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(0.0f);
    StartFade(1.0f, false);
}

void UGuiForm::OnClose(bool, const std::any&)
{
    m_Fading = false;
    m_CloseAfterFade = false;
}

// Ignoring the fade requests the destruction of the form's object within this call, so the caller
// should not use the form afterwards.
void UGuiForm::Close(bool ignoreFade)
{
    m_Fading = false;
    if (ignoreFade)
    {
        if (Framework::HasUI() != nullptr) UIExtension::CloseUIForm(Framework::UI(), *this);
        return;
    }
    StartFade(0.0f, true);
}

int UGuiForm::Depth() const
{
    return m_CachedCanvas != nullptr ? m_CachedCanvas->SortingOrder() : 0;
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    if (m_CachedCanvas == nullptr) return;
    // Read before the loop, which may rewrite the canvas that Depth reads. With original depth 0,
    // moving from order 10200 to group 1, place 0, takes a nested canvas from 10203 to 10003,
    // still 3 above the form.
    const int oldDepth = Depth();
    m_CachedCanvasContainer.clear();
    Object()->GetComponentsInChildren(m_CachedCanvasContainer, true);
    for (Platform::Canvas* canvas : m_CachedCanvasContainer)
        canvas->SetSortingOrder(
            CanvasOrder(uiGroupDepth, depthInUIGroup, m_OriginalDepth, canvas->SortingOrder(), oldDepth));
    m_CachedCanvasContainer.clear();
}

void UGuiForm::PlayUISound(int soundId)
{
    if (Framework::HasSound() != nullptr) SoundExtension::PlayUISound(Framework::Sound(), soundId);
}

void UGuiForm::SetMainFont(const std::string& font)
{
    if (font.empty())
    {
        Platform::Log::Error("Main font is invalid.");
        return;
    }
    s_MainFont = font;
}

void UGuiForm::StartFade(float alpha, bool thenClose)
{
    // Starting from the current alpha avoids a jump when a form closes while still fading in: at
    // alpha 0.4 it goes from 0.4 to 0, over the full FadeTime.
    m_FadeFrom = m_CanvasGroup != nullptr ? m_CanvasGroup->Alpha() : alpha;
    m_FadeTo = alpha;
    m_FadeElapsed = 0.0f;
    m_Fading = true;
    m_CloseAfterFade = thenClose;
}

void UGuiForm::Update()
{
    if (!m_Fading) return;
    m_FadeElapsed += GetEngine().Clock().DeltaTime();
    const float alpha = UIExtension::SmoothStep(m_FadeFrom, m_FadeTo, m_FadeElapsed, FadeTime);
    if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(alpha);
    if (m_FadeElapsed < FadeTime) return;
    m_Fading = false;
    // The flags are cleared first because CloseUIForm runs OnClose and requests the destruction of
    // this object; nothing may follow that call.
    if (m_CloseAfterFade)
    {
        m_CloseAfterFade = false;
        if (Framework::HasUI() != nullptr) UIExtension::CloseUIForm(Framework::UI(), *this);
    }
}
} // namespace Orvik
