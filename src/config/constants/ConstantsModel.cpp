/*
 * Turns the text of a constants body into a ConstantsConfig, or gives nullopt with a message in
 * error at the first check that fails.
 */
#include "config/constants/ConstantsModel.h"

namespace Orvik
{
std::optional<ConstantsHelp::ConstantsConfig> ConstantsModel::Decode(const std::string& text, std::string& error)
{
    // Limits well above any real configuration keep a hostile body from filling memory or disk.
    constexpr size_t MaxTextSize = 4u << 20;
    constexpr size_t MaxParams = 20000;
    // 64u << 10 is 65536 bytes, and the comparisons are strict, so a field of exactly that size
    // still passes.
    constexpr size_t MaxFieldSize = 64u << 10;
    auto bytes = DecodeCacheBody(text, MaxTextSize, error);
    if (!bytes) return std::nullopt;
    auto config = ConstantsHelp::DecodeConstantsMsgPack(*bytes, error);
    if (!config) return std::nullopt;
    // A config without param skips both checks and is returned as it is.
    if (config->param && config->param->size() > MaxParams)
    {
        error = "too many constants";
        return std::nullopt;
    }
    if (config->param)
        for (const auto& c : *config->param)
            if (c.Key().size() > MaxFieldSize || c.value.value_or("").size() > MaxFieldSize ||
                c.Type().size() > MaxFieldSize)
            {
                error = "a constant is too large";
                return std::nullopt;
            }
    return config;
}
} // namespace Orvik
