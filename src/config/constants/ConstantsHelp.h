#pragma once
// Records of the constants configuration and the shop product list, with their JSON form
// (field names as keys) and their MessagePack form (positional arrays; a reader accepts
// shorter arrays, skips extra elements and treats nil as absent). Every decoder checks
// the types before use: a reply of the wrong shape is rejected, never half-read.

#include "config/datatable/SingleArrayItemRef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
namespace ConstantsHelp
{
struct ConstantData
{
    int32_t id = 0;
    std::optional<std::string> key;
    std::optional<std::string> value;
    int32_t def = 0; // 1 marks the default variant of its function type
    std::optional<std::string> type;

    // value as a decimal integer; defaultValue when the value is none (or does not parse).
    int32_t GetIntValue(int32_t defaultValue = 0) const;
    // "true"/"false" in any letter case; false when none.
    bool GetBoolValue() const;

    const std::string& Key() const;
    const std::string& Type() const;
};

ConstantData CreateConstantData(std::string key, std::string value, int32_t id);

struct ConstantsConfig
{
    int32_t version = 0;
    std::optional<std::vector<ConstantData>> param;
};

// JSON {"version":..,"param":[{"id","key","value","def","type"}]}; nullopt when not that shape.
std::optional<ConstantsConfig> ParseConstantsJson(std::string_view json);
std::optional<ConstantsConfig> DecodeConstantsMsgPack(std::string_view bytes, std::string& error);
std::string EncodeConstantsMsgPack(const ConstantsConfig& config);
} // namespace ConstantsHelp

namespace ShopConstantsHelp
{
struct ShopConstantData
{
    int32_t id = 0;
    int32_t shopId = 0;
    int32_t order = 0;
    std::string description;
    int32_t type = 0;
    std::string time;
    std::string itemCategories;
    float price = 0.0f;
    int32_t cornerMark = 0;
    std::string claimItem;
    int32_t activeCondition = 0;
    std::string icon;
    std::string googleplayid;
    int32_t shopSwitch = 0;
    std::string appstoreid;
    std::string name;
    int32_t visibility = 0;
    std::string discount;
    // Parsed beside claimItem by the shop; never serialised.
    SingleArrayItemInfoRefList claimItems;
};

struct ShopConstantsConfig
{
    int32_t version = 0;
    std::optional<std::vector<ShopConstantData>> shop;
};

std::optional<ShopConstantsConfig> ParseShopConstantsJson(std::string_view json);
std::optional<ShopConstantsConfig> DecodeShopConstantsMsgPack(std::string_view bytes, std::string& error);
std::string EncodeShopConstantsMsgPack(const ShopConstantsConfig& config);
} // namespace ShopConstantsHelp
} // namespace Orvik
