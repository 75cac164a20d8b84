#include "match/commands/pairs/ExplodingPlaneColCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingPlaneColCommand::ExplodingPlaneColCommand(int index1, int index2)
    : PlaneCarryCommand(index1, index2,
                        Carry{Constant::ExploderType::ColPlane, Constant::ExploderType::Column, -1, true, false, false})
{
}

void ExplodingPlaneColCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        TakeOff(context);
    else if (status == CommandStatus::Running)
    {
        if (!ReachedTarget(context)) return;
        const int r = targetIndex / 9, c = targetIndex % 9;
        topItemList.clear();
        botItemList.clear();
        for (int row = r - 1; row >= 0; --row)
            topItemList.push_back(row * 9 + c);
        for (int row = r + 1; row <= 10; ++row)
            botItemList.push_back(row * 9 + c);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        const int t = colTime;
        if (t == 0)
        {
            CommandView::Get().StopSound(playSound);
            CommandUtil::PlaySound(58);
            ExplodingSystem::TryExplodeItem(context, targetIndex, nullptr, Self(), 1, 0, -1);
        }
        if (t % 3 == 0)
        {
            const size_t k = static_cast<size_t>(t / 3);
            if (k < topItemList.size()) explodingWaitingMap.Set(topItemList[k], 0);
            if (k < botItemList.size())
            {
                ExplodingSystem::TryExplodeItem(context, botItemList[k], nullptr, Self(), 1, 0, -1);
                ExplodingColCommand::LockItemTemp(context, botItemList[k], tempLockItemMap);
            }
        }
        ++colTime;
        ExplodingColCommand::ExplodeWaitingItems(context, explodingWaitingMap, tempLockItemMap, Self());
        ExplodingColCommand::UnlockTempItems(context, tempLockItemMap);
        if (colTime > 33)
        {
            // Locks made in the last frames would outlive the command: release them here.
            tempLockItemMap.ForEach(
                [&](int cell, int&)
                {
                    ItemData* item = context.GetItem(cell);
                    if (item && item->GetStatus() == ItemStatusType::ExplodingLock)
                        item->AddStatus(ItemStatusType::None);
                });
            tempLockItemMap.Clear();
            context.RemovePlaneCommand(Self());
            NextStatus(CommandStatus::Destroy);
        }
    }
}

void ExplodingPlaneColCommand::EndView(BoardContext& context)
{
    if (!FirstEndView()) return;
    CommandUtil::PlaySound(21);
    ExplodingRocketFlyCommand::PlayCol(context, CommandUtil::CellPos(targetIndex));
    CommandView::Get().PlayExplode2(CommandUtil::CellPos(targetIndex), 1.67f);
    CommandView::Get().PlaneEnd(go);
}

} // namespace Orvik::Match
