#pragma once
// --autoplay N (headless): after the automatic login the player enters the town; then N
// times the bot plays the next level, a won level is reported to the game server, and in
// the town every task the player can pay for is finished (chapter rewards claimed as they
// come due). One JSON line per level, per task and per chapter reward goes to standard
// output; the run then quits. Against a game server the last line is what the server holds
// ("autoplay":"server"), and the run exits with 1 when it refused something shown as done.

#include <string>
#include <vector>

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
// Reads "--autoplay N" at args[i]; false when it is another option. A bad count sets error.
bool ParseAutoPlayOption(const std::vector<std::string>& args, size_t& i, int& levels, std::string& error);
// Starts the run once the town is entered.
void StartAutoPlay(Platform::Engine& engine, int levels);
// 1 when the game server did not hold what the run showed as done (or could not be asked).
int AutoPlayExitCode();
} // namespace Orvik::App
