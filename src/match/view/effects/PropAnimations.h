#pragma once
// The skeleton animations of the in-level props over the board: the hammer on one cell,
// the darts across a row, the fist down a column and the shuffle fan over the board.
// Each copies its cached template, plays one animation and removes what it built when
// the animation completes. Nothing waits for them: the prop commands count their own
// frames, and the darts' jolt moment is published by the darts command on the frame clock.
//
// `viewRoot` is the board's item root; the functions return the object they remove at the
// end (null without a root).

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{
class BoardContext;
struct Vector3;
} // namespace Orvik::Match

namespace Orvik::Match::BoardEffect
{

Platform::SceneObject* PlayHammerAnimation(BoardContext& context, int itemIndex, Platform::SceneObject* viewRoot);
Platform::SceneObject* PlayDartsAnimation(BoardContext& context, int itemIndex, Platform::SceneObject* viewRoot);
Platform::SceneObject* PlayFistAnimation(BoardContext& context, int itemIndex, Platform::SceneObject* viewRoot);
Platform::SceneObject* PlayRefreshAnimation(Platform::SceneObject* viewRoot);

// Where the hammer strikes: the cell's centre, or the centre of the 2 x 2 or 3 x 3 blocker
// the cell belongs to.
Vector3 HammerTargetPos(BoardContext& context, int itemIndex);

} // namespace Orvik::Match::BoardEffect
