#pragma once
// The language code the batch head carries for the current localisation language. The
// server keys mail texts by these codes, so the odd ones stay as the server knows them
// (Ukrainian "tr", Belarusian "ru-mo", SerboCroatian "hr", Macedonian "mk FYRO").

#include "platform/framework/Language.h"

#include <string>

namespace Orvik
{
std::string ProtocolLanguageCode(Platform::Language language);
} // namespace Orvik
