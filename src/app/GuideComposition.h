#pragma once
// Wires the tutorial guides into the game: login starts the manager and logout clears it,
// the manager's questions (review mode, remote values, conditions, the level helper), the
// level's tap filter and "a guide step shows" answers, the pop-up and town holds, the
// panel manager's guide camera and queue, and, headless, the bot's part of a guide step.

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
// levelEntry: a developer level run (--level), which starts from no login; the guides are
// loaded for it as a fresh player's.
void WireGuides(Platform::Engine& engine, bool levelEntry);
void UnwireGuides();
} // namespace Orvik::App
