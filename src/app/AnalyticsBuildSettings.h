#pragma once
// The analytics start-up pair of the desktop player. These are build settings, not data:
// the id is this build's own, the address a collector on this machine.

namespace Orvik::App
{
inline constexpr const char* AnalyticsAppId = "5f0c7e2a9b4d41e38a6c0d2f7b19e4c3";
inline constexpr const char* AnalyticsServerUrl = "http://127.0.0.1:9010";
} // namespace Orvik::App
