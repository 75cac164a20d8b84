#pragma once
// The registration exchange with the game server: an HTTP POST of one form field "info",
// the Base64 text of the UTF-8 JSON of a LoginRegisterParam, and its JSON answer. Shared by
// the register tasks of the login graph and the re-login chains.

#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
struct LoginRegisterParam
{
    std::string sk;
    std::string ts;
    std::string sign;
    int32_t userType = 0;
    int64_t reqTs = 0; // Unix milliseconds, UTC
    int32_t v = 0;     // protocol version number: major * 10000 + minor
    std::string area;

    LoginRegisterParam() = default;
    // A guest: key, request time, version, area.
    LoginRegisterParam(std::string key, int64_t requestTime, int32_t version, std::string regionCode);
    LoginRegisterParam(std::string key, std::string timeStamp, std::string signature, int32_t type, int64_t requestTime,
                       int32_t version, std::string regionCode);

    // {"sk","ts","sign","userType","reqTs","v","area"} in that order.
    std::string ToJson() const;
    // The value of the form field "info".
    std::string ToFormInfo() const;
};

struct RegResponseParam
{
    int32_t result = 0; // 1: success
    std::string message;
    std::string sk;
    int64_t uid = 0;
    bool isNew = false;
    int64_t playerId = 0;
    std::string ip;
    int64_t ancTs = 0; // server time, Unix milliseconds

    // Read by name, other keys ignored; none for a body that is not a JSON object or holds a
    // known key of the wrong type.
    static std::optional<RegResponseParam> Parse(std::string_view body);
};

// One registration request in flight: subscribes to the web-request answers, keeps only the
// answer of its own request, and cancels the request when cancelled or destroyed.
class RegisterExchange
{
public:
    using Answer = std::function<void(const std::vector<uint8_t>& body)>;
    using Failure = std::function<void(const std::string& errorMessage)>;

    RegisterExchange() = default;
    RegisterExchange(const RegisterExchange&) = delete;
    RegisterExchange& operator=(const RegisterExchange&) = delete;
    ~RegisterExchange() { Cancel(); }

    // Posts to the register address; false (nothing sent, nothing will be called) when the
    // web requests or the address are not available.
    bool Send(const LoginRegisterParam& param, Answer answer, Failure failure);
    void Cancel();
    bool IsPending() const { return m_SerialId != 0; }
    int SerialId() const { return m_SerialId; }
    // The key of the last registration sent; the login cache finds the account by it.
    const std::string& SentKey() const { return m_SentKey; }

private:
    void OnSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void Unsubscribe();

    int m_SerialId = 0;
    std::string m_SentKey;
    bool m_Subscribed = false;
    Answer m_Answer;
    Failure m_Failure;
};
} // namespace Orvik
