#pragma once
// Where the game may talk in the clear: https anywhere; plain http in the pre-production
// and production environments only to a loopback host (localhost, [::1], 127.0.0.0/8).

#include <string>

namespace Platform
{
bool IsAddressAllowed(const std::string& url, const std::string& env);
} // namespace Platform
