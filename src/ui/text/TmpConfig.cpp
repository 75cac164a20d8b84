/*
 * Turns the JSON text of a gradient preset into a TmpConfig. Text that is not an object is logged
 * and gives no preset, while a bad or missing field inside an object only falls back to its
 * default.
 */
#include "ui/text/TmpConfig.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
// All or nothing: one entry that is not a number, or a length other than 4, discards the whole
// array, so [1, 0, 0] gives the fallback. Values are not clamped.
Platform::Color ReadColor(const nlohmann::json& j, const char* key, Platform::Color fallback)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return fallback;
    float c[4];
    for (size_t i = 0; i < 4; ++i)
    {
        if (!(*it)[i].is_number()) return fallback;
        c[i] = (*it)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}
} // namespace

std::optional<TmpConfig> TmpConfig::FromJson(std::string_view text, std::string_view source)
{
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
    {
        Platform::Log::Error("text gradient preset {} is not a JSON object; the text keeps its colours", source);
        return std::nullopt;
    }
    TmpConfig config;
    const auto key = j.find("key");
    config._scriptAssetName = key != j.end() && key->is_string() ? key->get<std::string>() : std::string(source);
    const auto mode = j.find("colorMode");
    if (mode != j.end() && mode->is_number_integer())
    {
        const int64_t m = mode->get<int64_t>();
        // Any other number behaves as four corners, as the apply step reads it.
        config.colorMode = m >= 0 && m <= 3 ? static_cast<ColorMode>(m) : ColorMode::FourCornersGradient;
    }
    config.topLeft = ReadColor(j, "topLeft", k_DefaultColor);
    config.topRight = ReadColor(j, "topRight", k_DefaultColor);
    config.bottomLeft = ReadColor(j, "bottomLeft", k_DefaultColor);
    config.bottomRight = ReadColor(j, "bottomRight", k_DefaultColor);
    return config;
}

} // namespace Orvik
