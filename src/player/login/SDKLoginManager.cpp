/*
 * Passes login and logout requests to the installed SDK hooks and turns the SDK's answers into
 * shared state and callbacks. A request returns nothing itself; its result comes through OnLogin
 * or OnLogout, which update the state first and then notify the listeners. When no hook is ready,
 * the request schedules such an answer for the next frame, so callers wait for a result in the
 * same way with or without an SDK.
 */
#include "player/login/SDKLoginManager.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/analytics/Analytics.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"

#include <exception>

namespace Orvik
{
// Codes 10 and 11 give Guest and Facebook; anything else, such as 0, gives Auto.
UserType SDKLoginManager::FromCode(int32_t code)
{
    if (code == GuestCode) return UserType::Guest;
    if (code == FacebookCode) return UserType::Facebook;
    return UserType::Auto;
}

void SDKLoginManager::OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                              const std::string& timestamp, const std::string& message, const std::string& area)
{
    try
    {
        // The signature is a credential and stays out of the log.
        Platform::Log::Info("SDKLoginManager OnLogin {0} {1} {2} {3}", success, userType, Platform::MaskSecret(userID),
                            message);
        if (success)
        {
            // The state is written before Invoke, because a listener such as SyncSDKLoginTask goes
            // straight on to a step that reads userIdSDK, sign and area from the model. A failed
            // login changes none of it, so the values of an earlier success remain.
            IsLogin = true;
            LoginModel& model = LoginModel::Instance();
            model.userIdSDK = userID;
            model.timestamp = timestamp;
            model.sign = sign;
            model.userTypeSDK = userType;
            model.area = area;
            CurrentUserType = FromCode(userType);
            Analytics::SetSuperProperties({{"uid", userID}});
        }
        else
        {
            Platform::Log::Warning("SDKLoginManager OnLogin failed {0}", message);
        }
        OnSDKLogin.Invoke(success, message);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("SDKLoginManager OnLogin failed {0}", e.what());
    }
}

void SDKLoginManager::OnLogout(bool success, const std::string& message)
{
    // IsLogin falls even when the SDK reports a failed logout, while the account type is reset
    // only on success.
    IsLogin = false;
    if (success) CurrentUserType = UserType::Auto;
    try
    {
        OnSDKLogout.Invoke(success, message);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("SDKLoginManager OnLogout failed {0}", e.what());
    }
}

void SDKLoginManager::OnGetUserSource(const std::string& userSource)
{
    OnGetUserSourceEvent.Invoke(userSource);
}

bool SDKLoginManager::IsThirdPartyLoginButtonEnabled() const
{
    const int32_t platform = RemoteConfigEnvironment::Current().AppPlatform();
    return platform == 2 && CurrentUserType != UserType::Facebook;
}

void SDKLoginManager::RequestAutoLogin()
{
    const LoginSdkHooks& sdk = LoginServices::Current().sdk;
    if (SEAM(sdk, autoLogin).Ready()) return sdk.autoLogin();
    TimerMgr::NextFrame([] { Instance().OnLogin(false, 0, "", "", "", "no account SDK on this build", ""); });
}

void SDKLoginManager::RequestThirdPartyLogin(const std::string& loginType)
{
    const LoginSdkHooks& sdk = LoginServices::Current().sdk;
    if (SEAM(sdk, thirdPartyLogin).Ready()) return sdk.thirdPartyLogin(loginType);
    TimerMgr::NextFrame([] { Instance().OnLogin(false, 0, "", "", "", "no account SDK on this build", ""); });
}

void SDKLoginManager::RequestLogout()
{
    const LoginSdkHooks& sdk = LoginServices::Current().sdk;
    if (SEAM(sdk, logout).Ready()) return sdk.logout();
    // Without an SDK the logout is answered as a success, unlike the two login fallbacks.
    TimerMgr::NextFrame([] { Instance().OnLogout(true, ""); });
}
} // namespace Orvik
