#pragma once
// Device facts from the Android bridge's device helper class (static methods): the app's
// version code, the chipset and the system language. Where there is no Java side every
// answer is none. Main thread only.

#include "frame/core/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Channels::Bridge
{
class IAndroidBridge;
}

namespace Orvik
{

class SDKHelper final : public Singleton<SDKHelper>
{
public:
    static constexpr std::string_view DeviceHelperClass = "com.orvik.bridge.SDKManage";

    // Tests: the bridge to ask (borrowed; null: none). The installed bridge by default.
    void SetBridge(Channels::Bridge::IAndroidBridge* bridge) { m_AndroidHelper = bridge; }

    // Asked each time; none without a Java side or when the call fails (logged).
    std::optional<int32_t> GetVersionCode();
    // Kept after the first answer that is not null (an empty text is kept too); a null
    // answer, a failure or no Java side gives none and asks again next time.
    std::optional<std::string> GetChipsetName();
    std::optional<std::string> GetSystemLanguage();

private:
    friend class Singleton<SDKHelper>;
    SDKHelper();
    std::optional<std::string> AskText(std::string_view method, std::optional<std::string>& cache);

    Channels::Bridge::IAndroidBridge* m_AndroidHelper = nullptr; // _androidHelper, borrowed
    std::optional<std::string> m_ChipsetName;                    // _chipsetName
    std::optional<std::string> m_SystemLanguage;                 // _systemLanguage
};

} // namespace Orvik
