#include "match/commands/pairs/ExplodingPlaneRowCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneRowCommand::ExplodingPlaneRowCommand(int index1, int index2)
    : PlaneCarryCommand(index1, index2,
                        Carry{Constant::ExploderType::RowPlane, Constant::ExploderType::Row, 4, false, false, false})
{
}

void ExplodingPlaneRowCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (!ReachedTarget(context)) return;
        const int r = targetIndex / 9, c = targetIndex % 9;
        leftItemList.clear();
        rightItemList.clear();
        for (int col = c - 1; col >= 0; --col)
            leftItemList.push_back(r * 9 + col);
        for (int col = c + 1; col <= 8; ++col)
            rightItemList.push_back(r * 9 + col);
        maxDelay = static_cast<int>(std::max(leftItemList.size(), rightItemList.size())) - 1;
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = rowTime;
        if (t % 3 == 0)
        {
            if (t == 0)
            {
                CommandView::Get().StopSound(playSound);
                CommandUtil::PlaySound(58);
                const DestroyInfo info = ExplodingSystem::DelayInfo(3 * maxDelay + 10);
                ExplodingSystem::TryExplodeItem(context, targetIndex, &info, Self(), 1, 0, -1);
            }
            const size_t k = static_cast<size_t>(t / 3);
            const DestroyInfo info = ExplodingSystem::DelayInfo(3 * maxDelay - t + 10);
            if (k < rightItemList.size())
                ExplodingSystem::TryExplodeItem(context, rightItemList[k], &info, Self(), 1, 0, -1);
            if (k < leftItemList.size())
                ExplodingSystem::TryExplodeItem(context, leftItemList[k], &info, Self(), 1, 0, -1);
        }
        if (++rowTime > 23)
        {
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneRowCommand::EndView(BoardContext& context)
{
    if (!FirstEndView()) return;
    CommandUtil::PlaySound(21);
    ExplodingRocketFlyCommand::PlayRow(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
