#pragma once
// The JSON texts the Android and iOS channels exchange with the native SDK, and the status
// numbers of its pay answer. Each text is one JSON object without indentation, keys in the
// order of the record; every value of EnterServerData and PayData is a JSON string.

#include "player/sdk/ISDKAccount.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Channels
{

// Argument of "reportServerCode".
struct EnterServerData
{
    std::string serverCode;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string vipLevel;
    std::string diamonds;
    std::string castleLevel;

    static EnterServerData Of(const std::string& serverId, const std::string& roleId, const std::string& roleName,
                              int32_t roleLevel, int32_t vipLevel, int64_t diamonds, int32_t castleLevel);
    // Bytes that are not UTF-8 (a nickname, say) are written as U+FFFD rather than failing.
    std::string ToJson() const;
};

// Argument of "googlePay".
struct PayData
{
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverId;
    std::string productId;
    std::string cpOrderId;
    std::string purchaseType;
    std::string cpProductId;
    std::string remark; // the facade's timestamp, already Base64

    static PayData Of(const std::string& roleId, const std::string& roleName, int32_t roleLevel,
                      const std::string& serverId, const std::string& productId, int32_t purchaseType,
                      const std::string& cpOrderId, const std::string& cpProductId, const std::string& timestamp);
    std::string ToJson() const;
};

// Argument of the product-detail request: {"productIdList":[...]}.
struct ProductDetailRequest
{
    std::vector<std::string> productIdList;
    std::string ToJson() const;
};

// The detail text of a product-detail answer: {"productDetails":[{productId, currencyCode,
// price, priceMicros}, ...]}; keys by name, unknown keys ignored.
struct ProductDetailResponse
{
    std::vector<Interface::ProductDetail> productDetails;

    // None for a JSON null, a text that is not JSON, or one of the wrong shape (logged).
    static std::optional<ProductDetailResponse> Parse(std::string_view detail);
};

// The SDK's pay status: -1 Canceled, 0 Success, 1 Failed, anything else Unknown.
Interface::PayResult PayResultOfStatus(int32_t status);

} // namespace Channels
