#pragma once

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/engine/Render.h"
#include "platform/framework/LocalizationComponent.h"

#include <string>

// Small view helpers the hud screens share; each is a no-op (or the key) when the part or
// component is missing, so a screen works headless and with partial prefabs.
namespace Orvik::Hud
{
inline std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

template <class T> void Show(T* part, bool on)
{
    if (part != nullptr && part->Object() != nullptr) part->Object()->SetActive(on);
}

inline void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

inline void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}
} // namespace Orvik::Hud
