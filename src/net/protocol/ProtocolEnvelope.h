#pragma once
// The envelope of one batch: a head and one body per request, each a MessagePack array read
// by position. A body's Data is written and read as the record type registered for the
// body's Method (element 0, read first). Decoding is bounded: nesting deeper than
// MaxDepth, a wrong type, a truncated message or an unregistered method is an error for
// the whole envelope, and no partial envelope is given to anyone.

#include "net/protocol/ProtocolRegistry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
// The request number after `n`: past the largest it wraps into the negatives, and it skips 0,
// which marks a body without a number. Never overflows; the servers match replays by any
// number but 0.
constexpr int32_t NextRequestNumber(int32_t n)
{
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
    return next == 0 ? 1 : next;
}

// Serial-number order over the wrapping numbers: `a` is newer than `b` when it lies less than
// half the number space ahead of it. 0 (no number) is never newer; every number is newer than 0.
constexpr bool IsNewerRequestNumber(int32_t a, int32_t b)
{
    if (a == 0) return false;
    if (b == 0) return true;
    const uint32_t ahead = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
    return ahead != 0 && ahead < 0x80000000u;
}

// The newer of two request numbers.
constexpr int32_t NewerRequestNumber(int32_t a, int32_t b)
{
    return IsNewerRequestNumber(a, b) ? a : b;
}

struct ProtocolRequestHead
{
    int32_t ClientVersion = 0;
    int32_t ClientOS = 0;
    std::optional<std::string> SessionKey;
    int32_t SerialCount = 0;
    std::optional<std::string> UniqueKey;
    std::optional<std::string> Language;
    std::optional<std::string> Platform;
    bool operator==(const ProtocolRequestHead&) const = default;
    MSGPACK_DEFINE(ClientVersion, ClientOS, SessionKey, SerialCount, UniqueKey, Language, Platform);
};

struct ProtocolRequestBody
{
    std::optional<std::string> Method;
    int32_t Sequence = 0;
    TypedRequest Data;
    int64_t RequestTime = 0; // Unix ms
};

struct ProtocolRequest
{
    std::optional<ProtocolRequestHead> Head;
    std::optional<std::vector<ProtocolRequestBody>> BodyList;
};

struct ProtocolResponseHead
{
    int64_t TimeStamp = 0; // server time, Unix ms
    int32_t ErrorCode = 0;
    std::optional<std::string> UniqueKey;
    int32_t SerialCount = 0;
    int32_t Sequence = 0;
    bool operator==(const ProtocolResponseHead&) const = default;
    MSGPACK_DEFINE(TimeStamp, ErrorCode, UniqueKey, SerialCount, Sequence);
};

struct ProtocolResponseBody
{
    std::optional<std::string> Method;
    int32_t ReturnCode = 0;
    TypedResponse Data;
};

struct ProtocolResponse
{
    std::optional<ProtocolResponseHead> Head;
    // A nil body is none in its place: that request has no answer, the others still do.
    std::optional<std::vector<std::optional<ProtocolResponseBody>>> BodyList;
};

namespace ProtocolEnvelope
{
// Deep enough for the deepest record (a race state with its ranked players, six records
// down, inside body, body list and envelope), far below what could exhaust the stack.
constexpr int MaxDepth = 32;

// None (and error filled) when a body names an unregistered method or carries a record of
// another type than its method's.
std::optional<std::string> EncodeRequest(const ProtocolRequest& request, std::string* error = nullptr);
std::optional<ProtocolRequest> DecodeRequest(std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> EncodeResponse(const ProtocolResponse& response, std::string* error = nullptr);
std::optional<ProtocolResponse> DecodeResponse(std::string_view bytes, std::string* error = nullptr);

// Writes or reads a single record as its method's type (the offline cache keeps these bytes).
std::optional<std::string> EncodeRequestData(std::string_view method, const TypedRequest& data);
std::optional<TypedRequest> DecodeRequestData(std::string_view method, std::string_view bytes,
                                              std::string* error = nullptr);
std::optional<std::string> EncodeResponseData(std::string_view method, const TypedResponse& data);
std::optional<TypedResponse> DecodeResponseData(std::string_view method, std::string_view bytes,
                                                std::string* error = nullptr);

// The JSON view of any MessagePack bytes for the traffic log; "<undecodable>" when they do
// not decode. With maskRequestHead the head's SessionKey and UniqueKey are masked, with
// maskResponseHead the head's UniqueKey.
std::string ToLogJson(std::string_view bytes, bool maskRequestHead, bool maskResponseHead);
constexpr const char* Mask = "***";
} // namespace ProtocolEnvelope
} // namespace Orvik
