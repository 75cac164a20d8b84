#pragma once
// Wires the tutorial guides into the game: login starts the manager and logout clears it,
// the manager's questions (review mode, remote values, conditions, the level helper), the
// level's tap filter and "a guide step shows" answers, the pop-up and town holds, the
// panel manager's guide camera and queue, and, headless, the bot's part of a guide step.
// levelRun: a headless level run (--level) asked for a screenshot takes it while the first
// guide step with a mask shows (its pointer and text up), in place of the last frame's.

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
void WireGuides(Platform::Engine& engine, bool levelRun);
void UnwireGuides();
} // namespace Orvik::App
