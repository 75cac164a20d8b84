/*
 * Flies one plane from a spot beside the swapped cell and hits whatever target its homing state
 * settles on. The view and the logic share that state: the view seeds the start position and shows
 * the flight, while the logic asks Advance whether the plane is done. End then takes a single
 * logic call.
 */
#include "match/commands/pairs/ExplodingPlanePlaneFlyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"

namespace Orvik::Match
{

ExplodingPlanePlaneFlyCommand::ExplodingPlanePlaneFlyCommand(int index, int plane)
    : CommandBase(index), planeIndex(plane)
{
    homing.cell = index;
}

void ExplodingPlanePlaneFlyCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::Running)
    {
        if (homing.Advance(context, Self())) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        CommandUtil::PlaySound(SoundId::PlaneLand);
        // Destroy comes last because the launching command waits for that status, and by then the
        // hit must have been made.
        homing.HitTarget(context, Self(), this);
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlanePlaneFlyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Running)
    {
        // The start position has to be in place before FlyAndShowArrival first uses it, so this
        // block runs once, ahead of that call.
        if (!isCreateView)
        {
            isCreateView = true;
            static const float offsets[3][2] = {{-0.8f, -0.8f}, {0.0f, 0.8f}, {0.8f, -0.8f}};
            const Vector3 position = CommandUtil::CellPos(itemIndex);
            // An index outside 0 to 2 falls back to the first offset. Plane 1 starts at the cell's
            // own x, 0.8 further along y.
            const int i = planeIndex >= 0 && planeIndex < 3 ? planeIndex : 0;
            homing.flight.position = Vector3{position.x + offsets[i][0], position.y + offsets[i][1], 0.0f};
            go = CommandView::NextHandle();
            CommandView::Get().PlanePairStart(go, position, offsets[i][0], offsets[i][1]);
            CommandView::Get().PlayPlane(position, 2.2f);
        }
        homing.FlyAndShowArrival(context, Self(), go);
    }
    else if (status == CommandStatus::End)
        CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
