#pragma once
// Plugs the XML dictionary parser into the framework's localisation component.

#include "platform/framework/LocalizationComponent.h"

namespace Orvik
{
class XmlLocalizationAdapter final : public Platform::ILocalizationHelper
{
public:
    bool ParseData(Platform::LocalizationComponent& store, std::string_view dictionaryText,
                   Platform::UserData userData) override;
};
} // namespace Orvik
