#pragma once
// Small helpers the mail and settings panels share: localised texts, the panel sounds, and
// showing or wiring controls that a layout may lack (a missing one is skipped).

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/widgets/PriceButton.h"

#include <functional>
#include <string>

namespace Orvik::HudPanels
{
inline std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

// A town button's countdown pill holds one line of caption type: once its event is over it
// reads the short word; the long one stays for the roomy panels.
inline std::string EndedText()
{
    return Localized("General.Event.Ended");
}
inline std::string PillText(const std::string& countdown)
{
    return countdown == Localized("General.Event.Finish") ? EndedText() : countdown;
}

inline void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

inline void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr && c->Object() != nullptr) c->Object()->SetActive(shown);
}

inline void OnClick(Platform::Button* button, std::function<void()> click)
{
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(click));
}

inline void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

// A switch shows its state on its face: on, a green tick in its corner (the off mark's sibling
// "onMark"); off, the struck-through mark and a face greyed by the button's tint, so a press
// still shows.
template <class ButtonPrefab> void ShowSwitch(ButtonPrefab* button, Platform::Component* mark, bool off)
{
    Show(mark, off);
    if (mark != nullptr && mark->Object() != nullptr && mark->Object()->Parent() != nullptr)
        if (Platform::SceneObject* on = mark->Object()->Parent()->Find("onMark")) on->SetActive(!off);
    if (button == nullptr || button->ClickBtn == nullptr) return;
    Platform::ColorBlock colors;
    if (off)
    {
        colors.normalColor = {0.55f, 0.55f, 0.55f, 1.0f};
        colors.highlightedColor = colors.selectedColor = {0.52f, 0.52f, 0.52f, 1.0f};
        colors.pressedColor = {0.44f, 0.44f, 0.44f, 1.0f};
    }
    button->ClickBtn->SetColors(colors);
}

// A coloured-button template: its caption and its click.
template <class ButtonPrefab> void Wire(ButtonPrefab* button, const std::string& caption, std::function<void()> click)
{
    if (button == nullptr) return;
    SetText(button->TextInfo, caption);
    OnClick(button->ClickBtn, std::move(click));
}

// A coloured-button template that sells: its price (see ShowPrice) and its click.
template <class ButtonPrefab>
void WirePrice(ButtonPrefab* button, const std::string& price, std::function<void()> click)
{
    if (button == nullptr) return;
    ShowPrice(button->ClickBtn, button->TextInfo, price);
    OnClick(button->ClickBtn, std::move(click));
}

// The panel sounds: open, close and an ordinary click.
inline constexpr int OpenSound = 6;
inline constexpr int CloseSound = 7;
inline constexpr int ClickSound = 2;
} // namespace Orvik::HudPanels
