#pragma once
// Captured protocol bytes as JSON and back. Requests and answers become the positional JSON
// view of their envelope (arrays in field order); going back, the JSON is packed and then read
// and written again through the records of each body's method, so every field gets its own
// wire form (float 32 where the record says float) and a malformed capture is refused.
// Cache files keep their keys, with each record shown decoded under "record".

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ProtocolCap
{
enum class Kind
{
    Request,
    Response,
    Cache,
};

// error names the fault when the result is none.
std::optional<nlohmann::ordered_json> ToJson(Kind kind, const std::string& bytes, bool reveal, std::string& error);
std::optional<std::string> FromJson(Kind kind, const nlohmann::ordered_json& json, std::string& error);
} // namespace ProtocolCap
