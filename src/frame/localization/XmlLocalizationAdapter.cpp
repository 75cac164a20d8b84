/*
 * Bridges the localisation component and the dictionary parser: the store supplies the current
 * language name and receives each entry through a callback, whose refusal makes ParseData return
 * false.
 */
#include "frame/localization/XmlLocalizationAdapter.h"

#include "frame/localization/XmlLocalizationHelper.h"

namespace Orvik
{
bool XmlLocalizationAdapter::ParseData(Platform::LocalizationComponent& store, std::string_view text,
                                       Platform::UserData)
{
    return XmlLocalizationHelper::ParseData(store.LanguageName(), text,
                                            [&store](const std::string& k, const std::string& v)
                                            { return store.AddRawString(k, v); });
}
} // namespace Orvik
