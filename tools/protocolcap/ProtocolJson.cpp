#include "ProtocolJson.h"

#include "frame/util/Base64Helper.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"

#include <msgpack.hpp>

namespace ProtocolCap
{
using Json = nlohmann::ordered_json;
using namespace Orvik;

namespace
{
Json FromObject(const msgpack::object& o)
{
    switch (o.type)
    {
    case msgpack::type::NIL:
        return nullptr;
    case msgpack::type::BOOLEAN:
        return o.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
        return o.via.u64;
    case msgpack::type::NEGATIVE_INTEGER:
        return o.via.i64;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        return o.via.f64;
    case msgpack::type::STR:
        return std::string(o.via.str.ptr, o.via.str.size);
    case msgpack::type::ARRAY:
    {
        Json a = Json::array();
        for (uint32_t i = 0; i < o.via.array.size; ++i)
            a.push_back(FromObject(o.via.array.ptr[i]));
        return a;
    }
    default:
        throw std::runtime_error("maps, binary and extension values have no place in the protocol");
    }
}

void Pack(msgpack::packer<msgpack::sbuffer>& packer, const Json& j)
{
    switch (j.type())
    {
    case Json::value_t::null:
        packer.pack_nil();
        break;
    case Json::value_t::boolean:
        packer.pack(j.get<bool>());
        break;
    case Json::value_t::number_unsigned:
        packer.pack(j.get<uint64_t>());
        break;
    case Json::value_t::number_integer:
        packer.pack(j.get<int64_t>());
        break;
    case Json::value_t::number_float:
        packer.pack_double(j.get<double>());
        break;
    case Json::value_t::string:
        packer.pack(j.get<std::string>());
        break;
    case Json::value_t::array:
        packer.pack_array(static_cast<uint32_t>(j.size()));
        for (const Json& e : j)
            Pack(packer, e);
        break;
    default:
        throw std::runtime_error("only null, booleans, numbers, strings and arrays can be packed");
    }
}

std::string PackJson(const Json& j)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    Pack(packer, j);
    return std::string(buffer.data(), buffer.size());
}

Json Unpack(const std::string& bytes)
{
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    return FromObject(handle.get());
}

void MaskHead(Json& json, std::initializer_list<size_t> slots)
{
    if (!json.is_array() || json.empty() || !json[0].is_array()) return;
    for (size_t slot : slots)
        if (slot < json[0].size() && !json[0][slot].is_null()) json[0][slot] = ProtocolEnvelope::Mask;
}
} // namespace

std::optional<Json> ToJson(Kind kind, const std::string& bytes, bool reveal, std::string& error)
{
    try
    {
        if (kind == Kind::Cache)
        {
            Json file =
                Json::parse(bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes);
            if (!file.is_array()) throw std::runtime_error("a cache file is a JSON array");
            for (Json& entry : file)
            {
                if (!entry.is_object() || !entry.contains("r") || !entry["r"].is_string()) continue;
                auto raw = Base64Helper::Decode(entry["r"].get<std::string>());
                if (!raw) throw std::runtime_error("an entry's \"r\" is not Base64");
                entry["record"] = Unpack(*raw);
                entry.erase("r");
            }
            return file;
        }
        std::optional<std::string> plain = kind == Kind::Request ? CommunicationConvertor::DecryptRequest(bytes)
                                                                 : CommunicationConvertor::DecryptConvert(bytes);
        if (!plain)
            throw std::runtime_error("the bytes do not decrypt with the " +
                                     std::string(kind == Kind::Request ? "request" : "response") + " key");
        Json json = Unpack(*plain);
        if (!reveal)
        {
            if (kind == Kind::Request)
                MaskHead(json, {2, 4});
            else
                MaskHead(json, {2});
        }
        return json;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> FromJson(Kind kind, const Json& json, std::string& error)
{
    try
    {
        if (kind == Kind::Cache)
        {
            if (!json.is_array()) throw std::runtime_error("a cache file is a JSON array");
            Json file = json;
            for (Json& entry : file)
            {
                if (!entry.is_object() || !entry.contains("record")) continue;
                const std::string method = entry.value("m", std::string());
                auto data = ProtocolEnvelope::DecodeRequestData(method, PackJson(entry["record"]), &error);
                if (!data) throw std::runtime_error("the record of " + method + " does not read: " + error);
                auto bytes = ProtocolEnvelope::EncodeRequestData(method, *data);
                if (!bytes) throw std::runtime_error("the record of " + method + " does not write");
                Json rebuilt = Json::object();
                rebuilt["t"] = entry.value("t", int64_t{0});
                rebuilt["m"] = method;
                rebuilt["r"] = Base64Helper::Encode(*bytes);
                rebuilt["s"] = entry.value("s", int64_t{0});
                entry = rebuilt;
            }
            return file.dump();
        }
        const std::string packed = PackJson(json);
        std::optional<std::string> bytes;
        if (kind == Kind::Request)
        {
            auto request = ProtocolEnvelope::DecodeRequest(packed, &error);
            if (!request) throw std::runtime_error("not a request envelope: " + error);
            bytes = ProtocolEnvelope::EncodeRequest(*request, &error);
            if (bytes) bytes = CommunicationConvertor::EncryptConvert(*bytes);
        }
        else
        {
            auto response = ProtocolEnvelope::DecodeResponse(packed, &error);
            if (!response) throw std::runtime_error("not a response envelope: " + error);
            bytes = ProtocolEnvelope::EncodeResponse(*response, &error);
            if (bytes) bytes = CommunicationConvertor::EncryptResponse(*bytes);
        }
        if (!bytes) throw std::runtime_error("the envelope does not write: " + error);
        return bytes;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}
} // namespace ProtocolCap
