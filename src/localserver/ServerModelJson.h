#pragma once
// The JSON form of each part of the local server's state: one member per field, named as
// the field, in field order; absent values are null. Reading is lenient where the file is
// old (a missing member keeps the new part's value, an integer of either width is taken
// when it fits its field) and strict where it is damaged: anything else throws
// ServerModelJsonError, and the caller falls back to the part's default.

#include "localserver/ServerModelParts.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik::LocalServer
{
struct ServerModelJsonError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

nlohmann::ordered_json ToJson(const ServerUserInfo& part);
nlohmann::ordered_json ToJson(const ServerBaseInfo& part);
nlohmann::ordered_json ToJson(const ServerItemInfo& part);
nlohmann::ordered_json ToJson(const ServerTaskInfo& part);
nlohmann::ordered_json ToJson(const ServerHeadInfo& part);
nlohmann::ordered_json ToJson(const ServerMiniGameInfo& part);
nlohmann::ordered_json ToJson(const ServerSignInfo& part);
nlohmann::ordered_json ToJson(const ServerSkinInfo& part);
nlohmann::ordered_json ToJson(const ServerUserActionInfo& part);

// Whether two parts write the same text: their equality, which names every member, and for the
// sum paid the sign of a zero, which the text keeps and == ignores.
template <class Part> bool WritesAlike(const Part& a, const Part& b)
{
    return a == b;
}
inline bool WritesAlike(const ServerUserActionInfo& a, const ServerUserActionInfo& b)
{
    return a == b && std::signbit(a.PaySum) == std::signbit(b.PaySum);
}

// The part read from JSON that must be an object; throws ServerModelJsonError.
void FromJson(const nlohmann::json& j, ServerUserInfo& part);
void FromJson(const nlohmann::json& j, ServerBaseInfo& part);
void FromJson(const nlohmann::json& j, ServerItemInfo& part);
void FromJson(const nlohmann::json& j, ServerTaskInfo& part);
void FromJson(const nlohmann::json& j, ServerHeadInfo& part);
void FromJson(const nlohmann::json& j, ServerMiniGameInfo& part);
void FromJson(const nlohmann::json& j, ServerSignInfo& part);
void FromJson(const nlohmann::json& j, ServerSkinInfo& part);
void FromJson(const nlohmann::json& j, ServerUserActionInfo& part);
} // namespace Orvik::LocalServer
