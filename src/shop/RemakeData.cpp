/*
 * Writes the purchase remark through nlohmann's ordered object, because the plain json type would
 * sort the keys by name.
 */
#include "shop/RemakeData.h"

#include <nlohmann/json.hpp>

namespace Orvik
{
std::string RemakeData::ToJson() const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["reqTime"] = reqTime;
    j["index"] = index;
    j["scene"] = scene;
    j["shopId"] = shopId;
    j["cycle"] = cycle;
    j["activityId"] = activityId;
    return j.dump();
}
} // namespace Orvik
