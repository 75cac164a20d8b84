/*
 * Compares the device clock with two remembered times and keeps the resulting flags in memory and,
 * when there is one, in the settings store. Init loads the stored flags and starts the client
 * anchor. After that the two update methods move an anchor and run its check, which sets or clears
 * flags and calls the handlers.
 */
#include "net/protocol/CommunicationTime.h"

#include "frame/time/WallClock.h"
#include "platform/framework/SettingComponent.h"

namespace Orvik
{
int64_t CommunicationTime::UnixTimeNowMilliseconds()
{
    return WallClock::UnixMillisecondsNow();
}

void CommunicationTime::Init()
{
    _isTooEarly = m_Settings != nullptr && m_Settings->GetBool(IsTooEarlyKey, false);
    _isTooLate = m_Settings != nullptr && m_Settings->GetBool(IsTooLateKey, false);
    ClientAnchorTimeMilliseconds = UnixTimeNowMilliseconds();
}

// The check must come before the anchor moves, or the clock would be compared with itself. With an
// anchor of 1000000, a clock at 399999 is too early and one at 400000 is not.
void CommunicationTime::UpdateClientAnchorTime()
{
    CheckClientAnchorTime();
    ClientAnchorTimeMilliseconds = UnixTimeNowMilliseconds();
}

void CommunicationTime::UpdateServerAnchorTime(int64_t unixTime)
{
    ServerAnchorTimeMilliseconds = unixTime;
    CheckServerAnchorTime();
}

void CommunicationTime::CheckClientAnchorTime()
{
    const int64_t now = UnixTimeNowMilliseconds();
    if (now < ClientAnchorTimeMilliseconds - LowerLimitMilliseconds)
    {
        SetIsTooEarly(true);
        if (OnCurrentTimeIsTooEarly) OnCurrentTimeIsTooEarly();
    }
    else
        SetIsTooEarly(false);
}

// Rewrites the too-early flag as well, so whichever anchor was checked last decides it. The
// handlers run on every failed check, not only when a flag changes.
void CommunicationTime::CheckServerAnchorTime()
{
    const int64_t now = UnixTimeNowMilliseconds();
    if (now < ServerAnchorTimeMilliseconds - LowerLimitMilliseconds)
    {
        SetIsTooEarly(true);
        if (OnCurrentTimeIsTooEarly) OnCurrentTimeIsTooEarly();
    }
    else
        SetIsTooEarly(false);
    if (now > ServerAnchorTimeMilliseconds + UpperLimitMilliseconds)
    {
        SetIsTooLate(true);
        if (OnCurrentTimeIsTooLate) OnCurrentTimeIsTooLate();
    }
    else
        SetIsTooLate(false);
}

void CommunicationTime::SetIsTooEarly(bool value)
{
    _isTooEarly = value;
    if (m_Settings != nullptr) m_Settings->SetBool(IsTooEarlyKey, value);
}

void CommunicationTime::SetIsTooLate(bool value)
{
    _isTooLate = value;
    if (m_Settings != nullptr) m_Settings->SetBool(IsTooLateKey, value);
}
} // namespace Orvik
