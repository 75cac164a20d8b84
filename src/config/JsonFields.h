#pragma once
// Optional typed fields of our JSON records. A missing or null key keeps the default and
// succeeds; a key of the wrong type (or an integer outside int32) fails the record.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Orvik::JsonFields
{
inline bool ReadInt(const nlohmann::json& j, const char* key, int32_t& out)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Into a std::string or a std::optional<std::string>.
template <typename T> bool ReadString(const nlohmann::json& j, const char* key, T& out)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

inline bool ReadBool(const nlohmann::json& j, const char* key, bool& out)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}
} // namespace Orvik::JsonFields
