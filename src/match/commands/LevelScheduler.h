#pragma once
// Deferred work of the board commands on the level's scheduler (a frame-counted one-shot
// callback). The scheduler belongs to the level session, above the commands: the session
// installs it for the level. Without one, a callback is carried by a small command on the
// board's match-other list, which runs once per frame in every period just before the
// level scheduler would tick, so a headless board counts the same frames.

#include <functional>

namespace Orvik::Match
{

class BoardContext;

namespace LevelScheduler
{

using Action = std::function<void()>;
// Runs the action once after that many scheduler frames; 0 runs it at once.
using AddUpdateFrames = std::function<void(Action action, int frames)>;

// Null restores the board-carried default.
void Install(AddUpdateFrames scheduler);
bool Installed();

void AddUpdateFrame(BoardContext& context, Action action, int frames);

} // namespace LevelScheduler
} // namespace Orvik::Match
