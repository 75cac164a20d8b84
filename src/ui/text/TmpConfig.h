#pragma once
// A text colour-gradient preset: a mode and four corner colours. Stored as a small JSON data
// asset under "Assets/GameMain/ScriptsObj/{0}.asset":
//   {"key": "TmpTitle", "colorMode": 3, "topLeft": [r, g, b, a], "topRight": [...],
//    "bottomLeft": [...], "bottomRight": [...]}
// Missing fields keep their defaults (mode FourCornersGradient, white corners).

#include "platform/engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{

enum class ColorMode : int32_t
{
    Single = 0,
    HorizontalGradient = 1,
    VerticalGradient = 2,
    FourCornersGradient = 3,
};

class TmpConfig
{
public:
    static constexpr ColorMode k_DefaultColorMode = ColorMode::FourCornersGradient;
    static constexpr Platform::Color k_DefaultColor = Platform::Color::White();

    TmpConfig() = default;
    explicit TmpConfig(Platform::Color color) : topLeft(color), topRight(color), bottomLeft(color), bottomRight(color)
    {
    }
    TmpConfig(Platform::Color color0, Platform::Color color1, Platform::Color color2, Platform::Color color3)
        : topLeft(color0), topRight(color1), bottomLeft(color2), bottomRight(color3)
    {
    }

    // The data asset's own name.
    std::string _scriptAssetName;
    ColorMode colorMode = k_DefaultColorMode;
    Platform::Color topLeft = k_DefaultColor;
    Platform::Color topRight = k_DefaultColor;
    Platform::Color bottomLeft = k_DefaultColor;
    Platform::Color bottomRight = k_DefaultColor;

    // Reads the JSON form; none (and one error line naming `source`) when it is not a preset.
    static std::optional<TmpConfig> FromJson(std::string_view text, std::string_view source);
};

} // namespace Orvik
