#pragma once
// A loopback address of its own for each peer of a test or a benchmark (127.0.0.2 and up), so
// a server that limits each address sees several peers, as it would on a network, and not one
// peer at 127.0.0.1. Linux answers the whole of 127.0.0.0/8 on the loopback device.

#include <cstddef>
#include <string>

namespace Testing
{
inline std::string PeerAddress(size_t peer)
{
    return "127.0.0." + std::to_string(2 + peer % 250);
}
} // namespace Testing
