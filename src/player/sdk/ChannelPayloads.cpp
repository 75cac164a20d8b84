/*
 * Turns the game's values into the JSON texts handed to the native SDK, and the SDK's answers back
 * into records and enum values. The Of functions first turn each number into text; ToJson then
 * writes the fields in a fixed key order through one shared dump. Parse goes the other way and
 * gives out no partial list: one bad entry rejects the whole answer.
 */
#include "player/sdk/ChannelPayloads.h"

#include "platform/core/Log.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Channels
{
namespace
{
using Ordered = nlohmann::ordered_json;

// An indent of -1 puts the object on one line, and the false leaves non-ASCII letters as UTF-8
// instead of escaping them. Ordered keeps keys as they were added, where plain json would sort
// them.
std::string Dump(const Ordered& json)
{
    // replace: a nickname with broken bytes must not stop a payment from being sent
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

EnterServerData EnterServerData::Of(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                                    int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel)
{
    // Filled by position, so this list must follow the order of the struct's fields; as they are
    // all strings, two swapped ones would still compile.
    return {serverId,
            roleId,
            roleName,
            std::to_string(roleLevel),
            std::to_string(vipLevel),
            std::to_string(diamonds),
            std::to_string(castleLevel)};
}

std::string EnterServerData::ToJson() const
{
    Ordered json = Ordered::object();
    json["serverCode"] = serverCode;
    json["roleId"] = roleId;
    json["roleName"] = roleName;
    json["roleLevel"] = roleLevel;
    json["vipLevel"] = vipLevel;
    json["diamonds"] = diamonds;
    json["castleLevel"] = castleLevel;
    return Dump(json);
}

PayData PayData::Of(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                    const std::string& serverId, const std::string& productId, int32_t purchaseType,
                    const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp)
{
    // The order is the struct's, not the parameters': cpOrderId goes before purchaseType here, and
    // timestamp lands in remark.
    return {roleId,    roleName,  std::to_string(roleLevel),    serverId,
            productId, cpOrderId, std::to_string(purchaseType), cpProductId,
            timestamp};
}

std::string PayData::ToJson() const
{
    Ordered json = Ordered::object();
    json["roleId"] = roleId;
    json["roleName"] = roleName;
    json["roleLevel"] = roleLevel;
    json["serverId"] = serverId;
    json["productId"] = productId;
    json["cpOrderId"] = cpOrderId;
    json["purchaseType"] = purchaseType;
    json["cpProductId"] = cpProductId;
    json["remark"] = remark;
    return Dump(json);
}

std::string ProductDetailRequest::ToJson() const
{
    Ordered json = Ordered::object();
    json["productIdList"] = productIdList;
    return Dump(json);
}

std::optional<ProductDetailResponse> ProductDetailResponse::Parse(std::string_view detail)
{
    // With exceptions off, broken or empty text comes back as a discarded value to test for
    // instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(detail, nullptr, false);
    if (json.is_discarded())
    {
        Platform::Log::Error("product details: the answer is not JSON; reported as no products");
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    if (!json.is_object())
    {
        Platform::Log::Error("product details: the answer is not an object; reported as no products");
        return std::nullopt;
    }
    ProductDetailResponse response;
    const auto list = json.find("productDetails");
    // No list is a valid answer without products, so the caller gets an empty response here and
    // none only for a null or malformed text.
    if (list == json.end() || list->is_null()) return response;
    if (!list->is_array())
    {
        Platform::Log::Error("product details: productDetails is not a list; reported as no products");
        return std::nullopt;
    }
    for (const nlohmann::json& item : *list)
    {
        if (!item.is_object())
        {
            Platform::Log::Error("product details: an entry is not an object; reported as no products");
            return std::nullopt;
        }
        Interface::ProductDetail product;
        bool ok = true;
        // A missing or null key leaves the field empty; a value of another kind only clears ok,
        // which is checked once after all four fields are read.
        auto text = [&](const char* key, std::string& out)
        {
            const auto it = item.find(key);
            if (it == item.end() || it->is_null()) return;
            if (it->is_string())
                out = it->get<std::string>();
            else
                ok = false;
        };
        text("productId", product.productId);
        text("currencyCode", product.currencyCode);
        text("price", product.price);
        const auto micros = item.find("priceMicros");
        if (micros != item.end() && !micros->is_null())
        {
            // Whole numbers without a minus sign are held unsigned, so one above INT64_MAX would
            // turn negative in the cast: 9223372036854775807 passes, 9223372036854775808 does not.
            // 9.9 or the text "9900000" fails as not an integer.
            const bool fits =
                micros->is_number_integer() &&
                (!micros->is_number_unsigned() || micros->get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX));
            if (fits)
                product.priceMicros = micros->get<int64_t>();
            else
                ok = false;
        }
        if (!ok)
        {
            Platform::Log::Error("product details: an entry has a field of the wrong kind; reported as no products");
            return std::nullopt;
        }
        response.productDetails.push_back(std::move(product));
    }
    return response;
}

Interface::PayResult PayResultOfStatus(int32_t status)
{
    // A cast would not do, since the SDK's numbers differ from the enum's: status -1 is Canceled,
    // stored as 2, while status 2 is Unknown.
    switch (status)
    {
    case -1:
        return Interface::PayResult::Canceled;
    case 0:
        return Interface::PayResult::Success;
    case 1:
        return Interface::PayResult::Failed;
    default:
        return Interface::PayResult::Unknown;
    }
}

} // namespace Channels
