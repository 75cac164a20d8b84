/*
 * Builds the registration form value, posts it and hands the raw answer bytes back to the caller.
 * Send stores the two callbacks, subscribes to both web-request events and keeps the serial id of
 * the request; the matching event then clears that state and calls one of the callbacks. Turning
 * the bytes into fields is a separate step, left to whoever receives them. A serial id of 0 means
 * that nothing is in flight.
 */
#include "player/login/Registration.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "frame/util/Base64Helper.h"
#include "net/protocol/CommunicationComponent.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "platform/framework/WebRequestEvents.h"

#include <nlohmann/json.hpp>

namespace Orvik
{
// ts and sign stay empty and userType stays 0 here; ToJson still writes them, as "ts":"",
// "sign":"" and "userType":0.
LoginRegisterParam::LoginRegisterParam(std::string key, int64_t requestTime, int32_t version, std::string regionCode)
    : sk(std::move(key)), reqTs(requestTime), v(version), area(std::move(regionCode))
{
}

LoginRegisterParam::LoginRegisterParam(std::string key, std::string timeStamp, std::string signature, int32_t type,
                                       int64_t requestTime, int32_t version, std::string regionCode)
    : sk(std::move(key)), ts(std::move(timeStamp)), sign(std::move(signature)), userType(type), reqTs(requestTime),
      v(version), area(std::move(regionCode))
{
}

std::string LoginRegisterParam::ToJson() const
{
    // ordered_json keeps insertion order, whereas plain nlohmann::json would sort the keys by
    // name, so the order of these assignments is the order in the text.
    nlohmann::ordered_json j;
    j["sk"] = sk;
    j["ts"] = ts;
    j["sign"] = sign;
    j["userType"] = userType;
    j["reqTs"] = reqTs;
    j["v"] = v;
    j["area"] = area;
    // Texts from the SDK may carry anything; invalid UTF-8 is replaced instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string LoginRegisterParam::ToFormInfo() const
{
    return Base64Helper::EncodeBase64(ToJson());
}

namespace
{
// A missing or null key counts as success and leaves the target at its default. A value of 1.0 is
// a float to the parser and gives false, as does the text "1".
template <class T> bool ReadNumber(const nlohmann::json& j, const char* key, T& out)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (it->is_number_integer())
    {
        out = static_cast<T>(it->get<int64_t>());
        return true;
    }
    return false;
}
bool ReadString(const nlohmann::json& j, const char* key, std::string& out)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
} // namespace

std::optional<RegResponseParam> RegResponseParam::Parse(std::string_view body)
{
    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // next test catches.
    const nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    RegResponseParam r;
    if (!ReadNumber(j, "result", r.result) || !ReadString(j, "message", r.message) || !ReadString(j, "sk", r.sk) ||
        !ReadNumber(j, "uid", r.uid) || !ReadNumber(j, "playerId", r.playerId) || !ReadString(j, "ip", r.ip) ||
        !ReadNumber(j, "ancTs", r.ancTs))
        return std::nullopt;
    // Takes a boolean or an integer: 0 becomes false, 1 or another non-zero integer true, while a
    // text such as "true" rejects the whole body.
    const auto isNew = j.find("isNew");
    if (isNew != j.end() && !isNew->is_null())
    {
        if (isNew->is_boolean())
            r.isNew = isNew->get<bool>();
        else if (isNew->is_number_integer())
            r.isNew = isNew->get<int64_t>() != 0;
        else
            return std::nullopt;
    }
    return r;
}

bool RegisterExchange::Send(const LoginRegisterParam& param, Answer answer, Failure failure)
{
    // Has to come before the callbacks are stored, since Cancel clears them. It also runs when the
    // checks below refuse the new request, so a Send that returns false still ends the earlier
    // one.
    Cancel();
    Platform::WebRequestComponent* web = Framework::HasWebRequest();
    Platform::EventComponent* events = Framework::HasEvent();
    CommunicationComponent* comm = Framework::HasCommunication();
    if (web == nullptr || events == nullptr || comm == nullptr) return false;
    const std::string url = comm->RegisterURL();
    if (url.empty() ||
        !CommunicationComponent::IsAddressAllowed(url, RemoteConfigEnvironment::Current().EnvironmentName()))
    {
        Platform::Log::Error("Registration refused: the register address is not allowed in this environment");
        return false;
    }
    m_Answer = std::move(answer);
    m_Failure = std::move(failure);
    events->Subscribe(Platform::WebRequestSuccessEventArgs::EventId, this, &RegisterExchange::OnSuccess);
    events->Subscribe(Platform::WebRequestFailureEventArgs::EventId, this, &RegisterExchange::OnFailure);
    m_Subscribed = true;
    Platform::WebForm form;
    form.AddField("info", param.ToFormInfo());
    m_SerialId = web->AddWebRequest(url, form, this);
    // Cancel leaves this key alone, so SentKey still answers after the request has finished, when
    // the account is written to the cache.
    m_SentKey = param.sk;
    return true;
}

void RegisterExchange::Unsubscribe()
{
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Unsubscribe(Platform::WebRequestSuccessEventArgs::EventId, this, &RegisterExchange::OnSuccess);
        events->Unsubscribe(Platform::WebRequestFailureEventArgs::EventId, this, &RegisterExchange::OnFailure);
    }
}

void RegisterExchange::Cancel()
{
    Unsubscribe();
    if (m_SerialId != 0)
        if (Platform::WebRequestComponent* web = Framework::HasWebRequest()) web->RemoveWebRequest(m_SerialId);
    m_SerialId = 0;
    m_Answer = nullptr;
    m_Failure = nullptr;
}

void RegisterExchange::OnSuccess(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::WebRequestSuccessEventArgs&>(base);
    // Other web requests share the event.
    if (e.UserData != this || e.SerialId != m_SerialId || m_SerialId == 0) return;
    // Callback and bytes go into locals and the request state is reset before the call, because
    // the callback may call Send or Cancel on this exchange, or destroy it. No member is touched
    // after it returns.
    auto answer = std::move(m_Answer);
    const std::vector<uint8_t> bytes = e.Bytes;
    Unsubscribe();
    m_SerialId = 0;
    m_Failure = nullptr;
    if (answer) answer(bytes);
}

void RegisterExchange::OnFailure(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const Platform::WebRequestFailureEventArgs&>(base);
    if (e.UserData != this || e.SerialId != m_SerialId || m_SerialId == 0) return;
    auto failure = std::move(m_Failure);
    const std::string message = e.ErrorMessage;
    Unsubscribe();
    m_SerialId = 0;
    m_Answer = nullptr;
    if (failure) failure(message);
}
} // namespace Orvik
