#pragma once
// Wires the tutorial guides into the game: login starts the manager and logout clears it,
// the manager's questions (review mode, remote values, conditions, the level helper), the
// level's tap filter and "a guide step shows" answers, the pop-up and town holds, the
// panel manager's guide camera and queue, and, headless, the bot's part of a guide step.

namespace Platform
{
class Engine;
}

#include <memory>

namespace Orvik::Match
{
class LevelHelperBridge;
class ReplayExecutor;
} // namespace Orvik::Match

namespace Orvik::App
{
// developerLevel: the level of a developer level run that starts with no login (--level ID
// with --screenshot, or drawn), 0 for none. The guides are loaded for it as a fresh player's,
// whose top level is that level, inside a normal level.
void WireGuides(Platform::Engine& engine, int developerLevel);
void UnwireGuides();

// The helper bridge of a developer level run: with guides wired for it, a step's tap filter
// and "a guide step shows" reach the board (and the bot) as in a normal level.
std::unique_ptr<Match::LevelHelperBridge> MakeDeveloperLevelBridge(Match::ReplayExecutor& replay);
} // namespace Orvik::App
