/*
 * Marks and explodes both swapped pieces in Start and hands three fly commands to the context,
 * then uses Running both to time the hit on the cross and to wait for the planes. The planes work
 * on their own; the only link back is their status, polled through cmdList. The flight sound
 * belongs to this command and not to a plane, so it plays until all three are done.
 */
#include "match/commands/pairs/ExplodingPlanePlaneCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/pairs/ExplodingPlanePlaneFlyCommand.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlanePlaneCommand::ExplodingPlanePlaneCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
}

void ExplodingPlanePlaneCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int r = RowOf(itemIndex2), c = ColOf(itemIndex2);
        // Cells off the board or on disabled tiles are left out. With the second cell in row 0, r
        // - 1 is dropped and at most four cells remain.
        const int cells[5][2] = {{r - 1, c}, {r, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& rc : cells)
            if (BoardContext::IsCoordInRange(rc[0], rc[1]) && context.IsTileEnable(rc[0], rc[1]))
                m_Cross.push_back(IndexOf(rc[0], rc[1]));
        NextStatus(CommandStatus::Running);
        CommandUtil::PlaySound(SoundId::PlaneTakeOff);
        playSound = CommandUtil::PlaySound(SoundId::PlaneFlight, 1.0f, true);
        for (int cell : {itemIndex1, itemIndex2})
            if (ItemData* item = context.GetItem(cell)) item->AddStatus(ItemStatusType::Destroy);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
        for (int plane = 0; plane < 3; ++plane)
        {
            auto fly = std::make_shared<ExplodingPlanePlaneFlyCommand>(itemIndex2, plane);
            // Kept here as well as in the context, because Running polls these same objects for
            // their end.
            cmdList.push_back(fly);
            context.AddExplodingCommand(fly);
        }
    }
    else if (status == CommandStatus::Running)
    {
        ++time;
        // time is 1 on the first Running call, so the cross is hit on the fourth; isBomb stops a
        // second hit.
        if (time > 3 && !isBomb)
        {
            isBomb = true;
            ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, context.CheckActivityNeedChessType(m_Cross),
                                                      -1, this);
            // The hits name this plain command as their source instead of the pair command, and
            // one instance serves the whole cross. The two swapped cells are skipped because Start
            // has already exploded them.
            const CommandPtr bare = std::make_shared<CommandBase>();
            for (int cell : m_Cross)
                if (cell != itemIndex1 && cell != itemIndex2)
                    ExplodingSystem::TryExplodeItem(context, cell, nullptr, bare, 1, 0, -1);
        }
        if (std::all_of(cmdList.begin(), cmdList.end(),
                        [](const CommandPtr& c) { return c->Status() == CommandStatus::Destroy; }))
            NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().StopSound(playSound);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingPlanePlaneCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    CommandView::Get().PlayPlane(CommandUtil::CellPos(itemIndex2), 3.0f);
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex2)) view->Hide();
}

} // namespace Orvik::Match
