#pragma once
// Watches for a device clock far from the server's: the device time at the last send (client
// anchor) and the server time of the last answer (server anchor) give two flags, too early
// (more than 10 minutes behind an anchor) and too late (more than 24 hours past the server
// anchor). The flags persist in the settings store; the anchors live for the process.
// One instance for the process (Instance()): the login chain anchors it and later features
// read the server time through it without owning the communication component, which hands
// it the settings store. Separate objects are for tests. Main thread only.

#include "frame/core/Singleton.h"

#include <cstdint>
#include <functional>

namespace Platform
{
class SettingComponent;
}

namespace Orvik
{
class CommunicationTime final : public Singleton<CommunicationTime>
{
public:
    static constexpr int64_t LowerLimitMilliseconds = 600000;
    static constexpr int64_t UpperLimitMilliseconds = 86400000;
    static constexpr const char* IsTooEarlyKey = "LocalTimeIsTooEarly";
    static constexpr const char* IsTooLateKey = "LocalTimeIsTooLate";

    // The settings store may be none (nothing is stored then); it outlives this object.
    explicit CommunicationTime(Platform::SettingComponent* settings = nullptr) : m_Settings(settings) {}
    // The store the flags go to from now on; none stores nothing.
    void SetSettingStore(Platform::SettingComponent* settings) { m_Settings = settings; }
    Platform::SettingComponent* SettingStore() const { return m_Settings; }

    static int64_t UnixTimeNowMilliseconds();

    void Init();
    void UpdateClientAnchorTime();
    void UpdateServerAnchorTime(int64_t unixTime);
    void CheckClientAnchorTime();
    void CheckServerAnchorTime();

    bool IsTooEarly() const { return _isTooEarly; }
    bool IsTooLate() const { return _isTooLate; }
    bool IsTimeInvalid() const { return _isTooEarly || _isTooLate; }
    void SetIsTooEarly(bool value);
    void SetIsTooLate(bool value);

    int64_t ServerAnchorTimeMilliseconds = 0;
    int64_t ClientAnchorTimeMilliseconds = 0;
    std::function<void()> OnCurrentTimeIsTooEarly;
    std::function<void()> OnCurrentTimeIsTooLate;

private:
    Platform::SettingComponent* m_Settings;
    bool _isTooEarly = false;
    bool _isTooLate = false;
};
} // namespace Orvik
