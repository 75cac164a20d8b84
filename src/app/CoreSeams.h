#pragma once
// The seams of the core layers (player, configuration, app frame, protocol, local server,
// developer tools) filled in one place: each slot gets the game's behaviour, or a named
// stand-in where this desktop has nothing to offer. The start-up check lists what is left.

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Platform
{
class Engine;
}

namespace Orvik
{
struct AnalyticsEnvironment;
}

namespace Orvik::App
{
// Compose: every core table that exists before the engine runs.
void WireCoreSeams(Platform::Engine& engine, const std::string& gameVersion);
// The tables completed with the framework's own components (the error panels, the login's
// hooks): filled and put on the seam check once those components are added.
void WireCoreComponentSeams();
// The analytics facade's environment, before it is configured.
void FillAnalyticsEnvironment(AnalyticsEnvironment& environment);

// The shared screens of the interface layer reached with plain data (their open data types
// are the interface layer's own). Each does nothing before the panel manager exists.
namespace CoreScreens
{
void OpenMessageBox(const std::string& title, const std::string& content, const std::string& icon,
                    std::function<void()> onContinue);
void OpenYesNoBox(const std::string& title, const std::string& content, const std::string& yes, const std::string& no,
                  std::function<void()> onNo);
bool IsTipOpen();
void CloseTip();
// The tip of a key, or of a key with one number in place of "{0}".
void OpenTip(const std::string& key, const std::optional<std::pair<std::string, int>>& withValue);
} // namespace CoreScreens
} // namespace Orvik::App
