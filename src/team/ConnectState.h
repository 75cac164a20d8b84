#pragma once

#include <cstdint>

namespace Orvik
{
enum class ConnectState : int32_t
{
    Connect = 0,    // the login answer has come, with result 0
    DisConnect = 1, // not logged in
};
} // namespace Orvik
