#pragma once
// The listener of the publisher account SDK: keeps the SDK login result in LoginModel and
// republishes the answers to whoever listens (login tasks, the logout flow, the re-login
// chains, labels, shop constants). Answers arrive on the main thread (the account facade
// queues them). One process-wide instance.

#include "frame/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
// Account type asked for by a login; the SDK's own codes are 10 (guest) and 11 (Facebook).
enum class UserType : int32_t
{
    Auto = 0,
    Guest = 1,
    Facebook = 2,
};

// A list of callbacks; Add returns an id for Remove. Callbacks added or removed while it
// runs take effect from the next Invoke.
template <class... Args> class Multicast
{
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler)
    {
        m_Handlers.emplace_back(++m_Next, std::move(handler));
        return m_Next;
    }
    void Remove(int id)
    {
        std::erase_if(m_Handlers, [id](const auto& h) { return h.first == id; });
    }
    bool Contains(int id) const
    {
        for (const auto& h : m_Handlers)
            if (h.first == id) return true;
        return false;
    }
    void Invoke(Args... args)
    {
        const auto copy = m_Handlers;
        for (const auto& h : copy)
            if (Contains(h.first)) h.second(args...);
    }
    size_t Count() const { return m_Handlers.size(); }

private:
    std::vector<std::pair<int, Handler>> m_Handlers;
    int m_Next = 0;
};

class SDKLoginManager final : public Singleton<SDKLoginManager>
{
public:
    static constexpr int32_t GuestCode = 10;
    static constexpr int32_t FacebookCode = 11;

    UserType CurrentUserType = UserType::Auto;
    bool IsLogin = false;

    Multicast<bool, const std::string&> OnSDKLogin;
    Multicast<bool, const std::string&> OnSDKLogout;
    Multicast<const std::string&> OnGetUserSourceEvent;

    // Listener operations, in the account facade's slot order.
    void OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                 const std::string& timestamp, const std::string& message, const std::string& area);
    void OnLogout(bool success, const std::string& message);
    void OnGetUserSource(const std::string& userSource);

    bool IsThirdPartyLoginButtonEnabled() const;
    static UserType FromCode(int32_t code);

    // Requests to the SDK through the installed hooks (defaults: no SDK on this build).
    static void RequestAutoLogin();
    static void RequestThirdPartyLogin(const std::string& loginType);
    static void RequestLogout();

private:
    friend class Singleton<SDKLoginManager>;
    SDKLoginManager() = default;
};
} // namespace Orvik
