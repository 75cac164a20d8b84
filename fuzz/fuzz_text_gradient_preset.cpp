// Text gradient presets are data assets (hot-updatable): any bytes must give a preset or a
// refusal, and a refusal must not keep the next valid preset from reading.
#include "ui/text/TmpConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto preset = Orvik::TmpConfig::FromJson(text, "fuzz");
    if (preset && static_cast<int32_t>(preset->colorMode) > 3) std::abort();
    const auto valid = Orvik::TmpConfig::FromJson(R"({"key":"TmpGold","colorMode":1})", "fuzz");
    if (!valid || valid->colorMode != Orvik::ColorMode::HorizontalGradient) std::abort();
    return 0;
}
