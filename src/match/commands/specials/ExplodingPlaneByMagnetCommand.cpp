/*
 * Flies a plane whose movement and targeting are left to the homing member. The Start pass
 * destroys the piece in the plane's own cell at once, Running asks homing each pass whether the
 * flight is over, and End strikes the target, stops the looping sound and takes the plane off the
 * board's list. The view starts, moves and ends the picture under the handle in go.
 */
#include "match/commands/specials/ExplodingPlaneByMagnetCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"

namespace Orvik::Match
{

using Constant::ExploderType;

ExplodingPlaneByMagnetCommand::ExplodingPlaneByMagnetCommand(int index1, int) : CommandBase(index1), itemIndex1(index1)
{
    homing.takeOffWait = 0;
    homing.retargetMidLegOnly = true;
    homing.cell = index1;
}

void ExplodingPlaneByMagnetCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        CommandUtil::PlaySound(SoundId::PlaneTakeOff);
        playSound = CommandUtil::PlaySound(SoundId::PlaneFlight, 1.0f, true);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        // No callback is passed, because this plane has nothing to strike at take-off.
        if (homing.Advance(context, Self())) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        // The strike names a new, empty command as its source, not this plane, which goes in
        // separately as the last argument.
        homing.HitTarget(context, std::make_shared<CommandBase>(), this);
        CommandView::Get().StopSound(playSound);
        CommandUtil::PlaySound(SoundId::PlaneLand);
        context.RemovePlaneCommand(Self());
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlaneByMagnetCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex1);
        // The flight starts from this position, so it must be set before the first
        // FlyAndShowArrival.
        homing.flight.position = position;
        // go stays 0 until here, and the End pass uses that to skip a plane that was never shown.
        go = CommandView::NextHandle();
        CommandView::Get().PlaneStart(go, position);
        CommandView::Get().PlayExplode2(position, 2.0f);
    }
    else if (status == CommandStatus::Running)
        homing.FlyAndShowArrival(context, Self(), go);
    else if (status == CommandStatus::End && go != 0)
        CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
