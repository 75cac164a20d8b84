/*
 * Flies one plane with its carried special from the second swapped cell to a target, through a
 * PlaneHoming that the logic and the view share. The Start view makes the handle `go`, which the
 * Running view later hands to Fly, so the Start view has to run first. TakeOff moves the command
 * to Running, and ReachedTarget then advances the homing one update per call. Subclasses supply
 * EndView.
 */
#include "match/commands/pairs/PlaneCarryCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/pairs/PlaneTakeOff.h"

namespace Orvik::Match
{

PlaneCarryCommand::PlaneCarryCommand(int index1, int index2, const Carry& carry)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2), m_Carry(carry)
{
    homing.cell = index2;
    homing.hasCheckAround = true;
    homing.exploderType = carry.planeType;
    homing.maxTries = carry.maxTries;
    homing.readTargetOnRetarget = true;
    homing.flight.nearAccel = 0.01f;
    homing.flight.maxSpeed = 0.3f;
}

void PlaneCarryCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        const Vector3 position = CommandUtil::CellPos(itemIndex2);
        homing.flight.position = position;
        go = CommandView::NextHandle();
        CommandView::Get().PlaneCarryStart(go, position, m_Carry.carried);
        CommandView::Get().PlayPlane(position, 3.0f);
        const int hidden = m_Carry.hideFirstCell ? itemIndex1 : itemIndex2;
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, hidden)) view->Hide();
    }
    else if (status == CommandStatus::Running)
    {
        using S = PlaneHoming::InnerState;
        if ((homing.runningInnerState == S::Start || homing.runningInnerState == S::Flying) && homing.CanStartFly())
            homing.Fly(context, Self(), go);
    }
    else if (status == CommandStatus::End)
        EndView(context);
}

void PlaneCarryCommand::TakeOff(BoardContext& context)
{
    // The option can just switch refly on; without it the homing keeps its own setting.
    if (m_Carry.reflyOnLost) homing.reflyOnLost = true;
    CommandUtil::PlaySound(SoundId::PlaneTakeOff);
    playSound = CommandUtil::PlaySound(SoundId::PlaneCarryFlight, 1.0f, true);
    NextStatus(CommandStatus::Running);
    if (m_Carry.hitAsCommand)
        PlaneTakeOff::HitCross(context, itemIndex1, itemIndex2, this, nullptr);
    else
        PlaneTakeOff::HitCross(context, itemIndex1, itemIndex2, nullptr, Name());
}

bool PlaneCarryCommand::ReachedTarget(BoardContext& context)
{
    // The state is tested before the update, so the call whose Update reaches Success still
    // returns false. The next call copies the target and returns true.
    if (homing.runningInnerState != PlaneHoming::InnerState::Success)
    {
        homing.Update(context, Self());
        return false;
    }
    targetIndex = homing.TargetIndex();
    return true;
}

bool PlaneCarryCommand::FirstEndView()
{
    if (m_EndShown) return false;
    m_EndShown = true;
    return true;
}

} // namespace Orvik::Match
