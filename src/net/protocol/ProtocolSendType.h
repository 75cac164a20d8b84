/*
 * Defines five send types with fixed 32-bit values, 0 to 4.
 */
#pragma once
#include <cstdint>

namespace Orvik
{
enum class ProtocolSendType : int32_t
{
    None = 0,
    Offline = 1,
    Online = 2,
    OnlineSync = 3,
    OnlineSyncReconnect = 4,
};
} // namespace Orvik
