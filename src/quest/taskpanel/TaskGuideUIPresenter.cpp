/*
 * Puts the localized texts on the help panel's labels, gives the close button its action and plays
 * the opening sound. A missing label or button is passed over, and without a localization
 * component the key itself is shown.
 */
#include "quest/taskpanel/TaskGuideUIPresenter.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
namespace
{
void SetLocalized(Platform::TextLabel* label, const std::string& key)
{
    if (label == nullptr) return;
    label->SetText(Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key);
}
} // namespace

void TaskGuideUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TaskGuideUI*>(view);
    if (uiView != nullptr && uiView->CloseBtn != nullptr)
    {
        // The button's old listeners go first, so binding the same view again still closes the
        // panel only once per tap.
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { Close(); });
    }
    LanguageInitial();
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, 59);
}

void TaskGuideUIPresenter::LanguageInitial()
{
    if (uiView == nullptr) return;
    SetLocalized(uiView->title, "Task.Guide5");
    SetLocalized(uiView->TaskGuideCloseText, "Task.Guide4");
    SetLocalized(uiView->TaskGuideText0, "Task.Guide1");
    SetLocalized(uiView->TaskGuideText1, "Task.Guide3");
    SetLocalized(uiView->TaskGuideText2, "Task.Guide2");
}
} // namespace Orvik
