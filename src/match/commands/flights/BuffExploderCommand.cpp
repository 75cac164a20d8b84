/*
 * Flies an existing sprite to a cell along a cubic curve that slows towards its end. RunningLogic
 * sets the length at Start and gives the sprite up at End. RunningView fixes the control points on
 * its first Running pass, advances the curve and asks for End when the frames are spent. Duration
 * is both the length and the divisor of the curve's progress.
 */
#include "match/commands/flights/BuffExploderCommand.h"

#include "match/commands/CommandUtil.h"

#include <cmath>

namespace Orvik::Match
{

namespace
{
Vector3 Turn(float x, float y, float degrees)
{
    const float r = degrees * 0.017453292f;
    return Vector3{x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r), 0.0f};
}
Vector3 Unit(const Vector3& v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector stays zero instead of being divided by zero, so when start and end coincide
    // the control points fall on them too.
    return l > 0.0f ? Vector3{v.x / l, v.y / l, v.z / l} : Vector3{};
}
} // namespace

BuffExploderCommand::BuffExploderCommand(int flyObj, const Vector3& start, const Vector3& end, int delay, int row,
                                         int col, float speed)
    : CommandBase(IndexOf(row, col)), endPos(end), startPos(start), addSpeed(speed), obj(flyObj), delayFrame(delay),
      position(start)
{
}

void BuffExploderCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const float speed = addSpeed > 0.0f ? addSpeed : 0.35f;
        // Distance 4 at speed 0.5 with a delay of 5 gives 8 + 5 + 30 = 43. The delay only
        // lengthens the flight; the sprite does not wait for it.
        Duration = static_cast<int>(std::ceil(Distance(startPos, endPos) / speed)) + delayFrame + 30;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().FlySpriteEnd(obj);
        NextStatus(CommandStatus::Destroy);
    }
}

void BuffExploderCommand::FlyToTarget()
{
    ++offsetTime;
    const float x = static_cast<float>(offsetTime) / static_cast<float>(Duration);
    // Eases out: half of the frames, x = 0.5, already gives t = 0.75.
    const float t = 2.0f * x - x * x;
    const float u = 1.0f - t;
    auto axis = [&](float s, float c1, float c2, float e)
    { return u * u * u * s + 3.0f * t * u * u * c1 + 3.0f * t * t * u * c2 + t * t * t * e; };
    position = Vector3{axis(startPos.x, controlPos.x, controlPos2.x, endPos.x),
                       axis(startPos.y, controlPos.y, controlPos2.y, endPos.y), 0.0f};
    CommandView::Get().FlySpriteMove(obj, position);
}

void BuffExploderCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
        CommandView::Get().FlySpriteRotation(obj, 0.0f, 0.6f);
    else if (status == CommandStatus::Running)
    {
        if (Duration < offsetTime)
        {
            // The last curve step can stop just short, so the sprite is set on the target exactly.
            position = endPos;
            CommandView::Get().FlySpriteMove(obj, position);
            CommandView::Get().FlySpriteRotation(obj, 0.0f, 0.0f);
            NextStatus(CommandStatus::End);
            return;
        }
        if (!m_Started)
        {
            m_Started = true;
            startPos = position;
            const float dx = endPos.x - startPos.x;
            const float dy = endPos.y - startPos.y;
            const float half = Distance(startPos, endPos) / 2.0f;
            // Both control points bend to the same side. From (0, 0) to (4, 0), half is 2: the
            // line turned by -30 degrees gives (1.73, -1), and the way back turned by 60 gives (3,
            // -1.73).
            currentDir = Turn(dx, dy, -30.0f);
            const Vector3 u1 = Unit(currentDir);
            const Vector3 u2 = Unit(Turn(-dx, -dy, 60.0f));
            controlPos = Vector3{startPos.x + u1.x * half, startPos.y + u1.y * half, 0.0f};
            controlPos2 = Vector3{endPos.x + u2.x * half, endPos.y + u2.y * half, 0.0f};
        }
        FlyToTarget();
    }
    else if (status == CommandStatus::End)
        CommandView::Get().PlayCombineAt(Vector3{endPos.x, endPos.y - 0.1f, endPos.z});
}

} // namespace Orvik::Match
