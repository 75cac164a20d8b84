/*
 * Fills and closes two small windows, a message box and a toast. For the box, the view is set
 * first, then Init copies the texts and callbacks out of the payload and wires the buttons; each
 * answer goes through one helper that closes before calling back. The toast turns its payload into
 * one line of text and starts a timer that closes it. Both tolerate missing view parts, and a
 * payload of an unexpected type leads to empty text instead of an exception.
 */
#include "ui/widgets/CommonPopWindowPresenter.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIViews.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

// Without a localization component the key itself is shown.
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

// Old listeners are removed first, so wiring the same button again still leaves one callback per
// click. A button without a label or click part gets whatever it does have.
template <class ButtonPrefab> void Wire(ButtonPrefab* button, const std::string& caption, std::function<void()> click)
{
    if (button == nullptr) return;
    if (button->TextInfo != nullptr) button->TextInfo->SetText(caption);
    if (button->ClickBtn != nullptr)
    {
        button->ClickBtn->RemoveAllListeners();
        button->ClickBtn->AddListener(std::move(click));
    }
}
} // namespace

void CommonPopWindowPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // Null when the view is of another type; InitView then does nothing.
    uiView = dynamic_cast<GameMain::UGUI::CommonPopWindow*>(view);
}

void CommonPopWindowPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null on a mismatch where the value form would throw. The
    // type must match exactly.
    if (const auto* info = std::any_cast<PopWindowInfo>(&data))
        dataIno = *info;
    else
    {
        Platform::Log::Error("CommonPopWindow opened without a PopWindowInfo");
        dataIno = PopWindowInfo("", "", "", 1, {}, {}, {}, false);
    }
    // Taken from dataIno after either branch, so the callbacks are set, possibly to empty ones,
    // before the buttons can use them.
    Continue = dataIno->Continue;
    Yes = dataIno->Yes;
    No = dataIno->No;
    PlaySound(OpenSoundId);
    InitView();
}

void CommonPopWindowPresenter::InitView()
{
    if (uiView == nullptr || !dataIno) return;
    const PopWindowInfo& info = *dataIno;
    // The message goes into both text fields, since the icon choice below decides which of the two
    // is shown.
    if (uiView->ContentText != nullptr) uiView->ContentText->SetText(info.Content);
    if (uiView->Content != nullptr) uiView->Content->SetText(info.Content);
    if (uiView->Title != nullptr) uiView->Title->SetText(info.Title);
    if (uiView->Close != nullptr)
    {
        uiView->Close->RemoveAllListeners();
        uiView->Close->AddListener([this] { Close(); });
    }
    Wire(uiView->ContinueBtn, info.btnContent, [this] { onContinueClick(); });
    Wire(uiView->YesBtn, info.yesContent, [this] { onYesClick(); });
    Wire(uiView->NoBtn, info.noContent, [this] { onNoClick(); });
    // Only a Count of exactly 1 gives the single button; any other value, 0 included, shows the
    // Yes and No pair.
    const bool one = info.Count == 1;
    Show(uiView->ContinueBtn, one);
    Show(uiView->TwoBtnContent, !one);
    const bool icon = !info.iconUrl.empty();
    Show(uiView->ContentText, !icon);
    Show(uiView->IconAndDes, icon);
    // The icon comes from the sprite cache only; nothing is loaded here.
    if (icon && uiView->Icon != nullptr) uiView->Icon->SetSprite(info.iconUrl);
}

void CommonPopWindowPresenter::Answer(const std::function<void()>& callback)
{
    // The reference may point at a member of this presenter, so the copy has to be made before
    // Close, and after it only the local is touched.
    const std::function<void()> run = callback; // the presenter is gone once closed
    Close();
    if (run) run();
}

void CommonPopWindowPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(CloseSoundId);
}

// Accepts a TipInfo, a std::string or a C string, and gives an empty text for anything else. A
// format such as "Need {0} more" with the value 5 becomes "Need 5 more".
std::string CommonTipsPresenter::TextOf(const std::any& data)
{
    if (const auto* info = std::any_cast<TipInfo>(&data))
    {
        const std::string format = Localized(info->tipKey);
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(info->tipValue);
        // The format is only known at run time, so a bad placeholder throws here; the toast then
        // shows the raw text.
        try
        {
            return fmt::vformat(format, args);
        }
        catch (const fmt::format_error&)
        {
            Platform::Log::Warning("tip {0} is not a format text: {1}", info->tipKey, format);
            return format;
        }
    }
    if (const auto* key = std::any_cast<std::string>(&data)) return Localized(*key);
    // std::any matches exact types, and a string literal is stored as const char*, so the
    // std::string test above would miss it.
    if (const auto* key = std::any_cast<const char*>(&data)) return Localized(*key);
    return {};
}

void CommonTipsPresenter::Init(const std::any& data)
{
    SetMaskType(Defines::UIMaskType::TransparentThrough);
    PresenterBase::Init(data);
    PlaySound(OpenSoundId);
    auto* view = dynamic_cast<GameMain::UGUI::CommonTips*>(BaseView);
    if (view != nullptr && view->Tips != nullptr)
    {
        view->Tips->SetText(TextOf(data));
        if (auto* ani = view->Tips->Object()->GetComponent<Platform::Animator>())
            ani->Play("Ani_common_title_appear_01");
    }
    // Started even when the view or its label is missing, so the toast closes itself in that case
    // too.
    aniCoroutine = TimerMgr::WaitTimes({}, ShowSeconds,
                                       [this]
                                       {
                                           // Cleared before Close, so that OnClose does not stop
                                           // the timer whose callback is running.
                                           aniCoroutine = 0;
                                           Close();
                                       });
}

void CommonTipsPresenter::OnClose()
{
    PresenterBase::OnClose();
    // Closed early, the timer is still pending and its callback holds this presenter's raw
    // pointer, so it has to be stopped here.
    if (aniCoroutine != 0) TimerMgr::Stop(aniCoroutine);
    aniCoroutine = 0;
}

} // namespace Orvik
