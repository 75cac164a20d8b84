#include "config/constants/ConstantsHelp.h"

#include "config/JsonFields.h"
#include "config/MessagePackFloat.h"
#include "platform/framework/DataTableText.h"

#include <limits>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
using JsonFields::ReadInt;
using JsonFields::ReadString;

// Positional reader over one MessagePack array; a wrong type marks the whole record bad.
class ArrayReader
{
public:
    ArrayReader(const msgpack::object& o, bool& ok) : m_Ok(ok)
    {
        if (o.type == msgpack::type::ARRAY)
            m_Array = &o.via.array;
        else if (o.type != msgpack::type::NIL)
            m_Ok = false;
    }
    bool IsNil() const { return m_Array == nullptr; }
    const msgpack::object* At(uint32_t i) const
    {
        if (m_Array == nullptr || i >= m_Array->size) return nullptr;
        const msgpack::object* o = &m_Array->ptr[i];
        return o->type == msgpack::type::NIL ? nullptr : o;
    }
    void Int(uint32_t i, int32_t& out)
    {
        const msgpack::object* o = At(i);
        if (o == nullptr) return;
        if (o->type == msgpack::type::POSITIVE_INTEGER && o->via.u64 <= static_cast<uint64_t>(INT32_MAX))
            out = static_cast<int32_t>(o->via.u64);
        else if (o->type == msgpack::type::NEGATIVE_INTEGER && o->via.i64 >= INT32_MIN)
            out = static_cast<int32_t>(o->via.i64);
        else
            m_Ok = false;
    }
    void Float(uint32_t i, float& out)
    {
        const msgpack::object* o = At(i);
        if (o == nullptr) return;
        if (o->type == msgpack::type::FLOAT32 || o->type == msgpack::type::FLOAT64)
            out = static_cast<float>(o->via.f64);
        else if (o->type == msgpack::type::POSITIVE_INTEGER)
            out = static_cast<float>(o->via.u64);
        else if (o->type == msgpack::type::NEGATIVE_INTEGER)
            out = static_cast<float>(o->via.i64);
        else
            m_Ok = false;
    }
    void String(uint32_t i, std::optional<std::string>& out)
    {
        const msgpack::object* o = At(i);
        if (o == nullptr) return;
        if (o->type == msgpack::type::STR)
            out = std::string(o->via.str.ptr, o->via.str.size);
        else
            m_Ok = false;
    }
    void String(uint32_t i, std::string& out)
    {
        std::optional<std::string> s;
        String(i, s);
        if (s) out = std::move(*s);
    }

private:
    const msgpack::object_array* m_Array = nullptr;
    bool& m_Ok;
};

template <typename Packer> void PackOptional(Packer& pk, const std::optional<std::string>& s)
{
    if (s)
        pk.pack(*s);
    else
        pk.pack_nil();
}

// Size claims in a record are checked before anything is allocated for them, so a short
// hostile body can not ask for gigabytes.
msgpack::unpack_limit DecodeLimits()
{
    return msgpack::unpack_limit(/*array*/ 100000, /*map*/ 1000, /*str*/ 1u << 20, /*bin*/ 1u << 20,
                                 /*ext*/ 1u << 20, /*depth*/ 8);
}

// Both constant files are a version and one optional list of rows; only the row differs.
template <typename Row, typename ReadRow>
bool ParseJsonRows(const nlohmann::json& j, const char* key, std::optional<std::vector<Row>>& rows, ReadRow readRow)
{
    auto list = j.find(key);
    if (list == j.end() || list->is_null()) return true;
    if (!list->is_array()) return false;
    rows.emplace();
    for (const auto& item : *list)
    {
        if (!item.is_object()) return false;
        Row row;
        if (!readRow(item, row)) return false;
        rows->push_back(std::move(row));
    }
    return true;
}

template <typename Config, typename Row, typename ReadRow>
std::optional<Config> DecodeVersionedRows(std::string_view bytes, std::string& error, const char* notRecord,
                                          const char* notList, std::optional<std::vector<Row>> Config::*rows,
                                          ReadRow readRow)
{
    try
    {
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, DecodeLimits());
        bool ok = true;
        ArrayReader root(handle.get(), ok);
        if (!ok || root.IsNil())
        {
            error = notRecord;
            return std::nullopt;
        }
        Config config;
        root.Int(0, config.version);
        if (const msgpack::object* list = root.At(1))
        {
            if (list->type != msgpack::type::ARRAY)
            {
                error = notList;
                return std::nullopt;
            }
            (config.*rows).emplace();
            for (uint32_t i = 0; i < list->via.array.size; ++i)
            {
                ArrayReader r(list->via.array.ptr[i], ok);
                if (r.IsNil()) continue; // a nil entry carries nothing
                Row row;
                readRow(r, row);
                (config.*rows)->push_back(std::move(row));
            }
        }
        if (!ok)
        {
            error = "a field has the wrong type";
            return std::nullopt;
        }
        return config;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

template <typename Row, typename PackRow>
std::string EncodeVersionedRows(int32_t version, const std::optional<std::vector<Row>>& rows, PackRow packRow)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> pk(buffer);
    pk.pack_array(2);
    pk.pack(version);
    if (!rows)
        pk.pack_nil();
    else
    {
        pk.pack_array(static_cast<uint32_t>(rows->size()));
        for (const auto& d : *rows)
            packRow(pk, d);
    }
    return std::string(buffer.data(), buffer.size());
}

} // namespace

namespace ConstantsHelp
{
static const std::string s_Empty;

int32_t ConstantData::GetIntValue(int32_t defaultValue) const
{
    if (!value) return defaultValue;
    int32_t v = 0;
    return Platform::ParseInt32Cell(*value, v) ? v : defaultValue; // a bad number reads as the default
}

bool ConstantData::GetBoolValue() const
{
    bool v = false;
    return value && Platform::ParseBoolCell(*value, v) && v;
}

const std::string& ConstantData::Key() const
{
    return key ? *key : s_Empty;
}
const std::string& ConstantData::Type() const
{
    return type ? *type : s_Empty;
}

ConstantData CreateConstantData(std::string key, std::string value, int32_t id)
{
    ConstantData data;
    data.key = std::move(key);
    data.value = std::move(value);
    data.id = id;
    return data;
}

std::optional<ConstantsConfig> ParseConstantsJson(std::string_view json)
{
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ConstantsConfig config;
    if (!ReadInt(j, "version", config.version)) return std::nullopt;
    const bool ok = ParseJsonRows(j, "param", config.param,
                                  [](const nlohmann::json& item, ConstantData& data)
                                  {
                                      return ReadInt(item, "id", data.id) && ReadString(item, "key", data.key) &&
                                             ReadString(item, "value", data.value) && ReadInt(item, "def", data.def) &&
                                             ReadString(item, "type", data.type);
                                  });
    if (!ok) return std::nullopt;
    return config;
}

std::optional<ConstantsConfig> DecodeConstantsMsgPack(std::string_view bytes, std::string& error)
{
    return DecodeVersionedRows(bytes, error, "not a constants record", "param is not a list", &ConstantsConfig::param,
                               [](ArrayReader& item, ConstantData& data)
                               {
                                   item.Int(0, data.id);
                                   item.String(1, data.key);
                                   item.String(2, data.value);
                                   item.Int(3, data.def);
                                   item.String(4, data.type);
                               });
}

std::string EncodeConstantsMsgPack(const ConstantsConfig& config)
{
    return EncodeVersionedRows(config.version, config.param,
                               [](auto& pk, const ConstantData& d)
                               {
                                   pk.pack_array(5);
                                   pk.pack(d.id);
                                   PackOptional(pk, d.key);
                                   PackOptional(pk, d.value);
                                   pk.pack(d.def);
                                   PackOptional(pk, d.type);
                               });
}
} // namespace ConstantsHelp

namespace ShopConstantsHelp
{
std::optional<ShopConstantsConfig> ParseShopConstantsJson(std::string_view json)
{
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ShopConstantsConfig config;
    if (!ReadInt(j, "version", config.version)) return std::nullopt;
    const bool ok = ParseJsonRows(
        j, "shop", config.shop,
        [](const nlohmann::json& item, ShopConstantData& d)
        {
            bool ok = ReadInt(item, "id", d.id) && ReadInt(item, "shopId", d.shopId) &&
                      ReadInt(item, "order", d.order) && ReadString(item, "description", d.description) &&
                      ReadInt(item, "type", d.type) && ReadString(item, "time", d.time) &&
                      ReadString(item, "itemCategories", d.itemCategories) &&
                      ReadInt(item, "cornerMark", d.cornerMark) && ReadString(item, "claimItem", d.claimItem) &&
                      ReadInt(item, "activeCondition", d.activeCondition) && ReadString(item, "icon", d.icon) &&
                      ReadString(item, "googleplayid", d.googleplayid) && ReadInt(item, "shopSwitch", d.shopSwitch) &&
                      ReadString(item, "appstoreid", d.appstoreid) && ReadString(item, "name", d.name) &&
                      ReadInt(item, "visibility", d.visibility) && ReadString(item, "discount", d.discount);
            auto price = item.find("price");
            if (price != item.end() && !price->is_null())
            {
                if (!price->is_number())
                    ok = false;
                else
                    d.price = price->get<float>();
            }
            return ok;
        });
    if (!ok) return std::nullopt;
    return config;
}

std::optional<ShopConstantsConfig> DecodeShopConstantsMsgPack(std::string_view bytes, std::string& error)
{
    return DecodeVersionedRows(bytes, error, "not a shop record", "shop is not a list", &ShopConstantsConfig::shop,
                               [](ArrayReader& r, ShopConstantData& d)
                               {
                                   r.Int(0, d.id);
                                   r.Int(1, d.shopId);
                                   r.Int(2, d.order);
                                   r.String(3, d.description);
                                   r.Int(4, d.type);
                                   r.String(5, d.time);
                                   r.String(6, d.itemCategories);
                                   r.Float(7, d.price);
                                   r.Int(8, d.cornerMark);
                                   r.String(9, d.claimItem);
                                   r.Int(10, d.activeCondition);
                                   r.String(11, d.icon);
                                   r.String(12, d.googleplayid);
                                   r.Int(13, d.shopSwitch);
                                   r.String(14, d.appstoreid);
                                   r.String(15, d.name);
                                   r.Int(16, d.visibility);
                                   r.String(17, d.discount);
                               });
}

std::string EncodeShopConstantsMsgPack(const ShopConstantsConfig& config)
{
    return EncodeVersionedRows(config.version, config.shop,
                               [](auto& pk, const ShopConstantData& d)
                               {
                                   pk.pack_array(18);
                                   pk.pack(d.id);
                                   pk.pack(d.shopId);
                                   pk.pack(d.order);
                                   pk.pack(d.description);
                                   pk.pack(d.type);
                                   pk.pack(d.time);
                                   pk.pack(d.itemCategories);
                                   PackFloat32(pk, d.price);
                                   pk.pack(d.cornerMark);
                                   pk.pack(d.claimItem);
                                   pk.pack(d.activeCondition);
                                   pk.pack(d.icon);
                                   pk.pack(d.googleplayid);
                                   pk.pack(d.shopSwitch);
                                   pk.pack(d.appstoreid);
                                   pk.pack(d.name);
                                   pk.pack(d.visibility);
                                   pk.pack(d.discount);
                               });
}
} // namespace ShopConstantsHelp
} // namespace Orvik
