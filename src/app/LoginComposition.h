#pragma once
// Wires the login layer into the game: its command-line options (--login, --server URL,
// --offline), the hooks it needs of the configuration managers, the protocol and the
// player models, and the start menu's behaviour for the run.

#include <string>
#include <vector>

namespace Platform
{
class Component;
class Engine;
} // namespace Platform

namespace Orvik::App
{
class CommunicationHost;

struct LoginOptions
{
    bool report = false;  // --login
    bool offline = false; // --offline
    std::string server;   // --server URL ("" keeps the build's addresses)
    std::string fakePay;  // --fake-pay success|failed|cancelled|unknown ("" none)
    std::string store;    // --store URL: the store stand-in this run pays at ("" none)
};

// True when args[i] is one of the login options (i steps over a value); a bad value sets error.
bool ParseLoginOption(const std::vector<std::string>& args, size_t& i, LoginOptions& options, std::string& error);
// Call once the options are parsed and before the engine starts.
void WireLogin(Platform::Engine& engine, const LoginOptions& options);
// Call once the communication host exists on the framework root (routines run on host).
void WireLoginHost(Platform::Engine& engine, CommunicationHost& host, const LoginOptions& options);
void UnwireLogin();
} // namespace Orvik::App
