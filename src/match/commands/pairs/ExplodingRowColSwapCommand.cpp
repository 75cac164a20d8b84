#include "match/commands/pairs/ExplodingRowColSwapCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

namespace Orvik::Match
{

ExplodingRowColSwapCommand::ExplodingRowColSwapCommand(int index1, int index2)
    : CommandBase(index2), itemIndex1(index1), itemIndex2(index2)
{
    Duration = 34;
}

void ExplodingRowColSwapCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int r = itemIndex2 / 9;
        const int c = itemIndex2 % 9;
        for (int col = c - 1; col >= 0; --col) rowLeftList.push_back(r * 9 + col);
        for (int col = c + 1; col <= 8; ++col) rowRightList.push_back(r * 9 + col);
        for (int row = r - 1; row >= 0; --row) colUpList.push_back(row * 9 + c);
        for (int row = r + 1; row <= 10; ++row) colDownList.push_back(row * 9 + c);
        maxDelay = static_cast<int>(std::max({rowLeftList.size(), rowRightList.size(), colUpList.size(),
                                              colDownList.size()})) -
                   1;
        if (ItemData* item = context.GetItem(itemIndex2)) item->AddStatus(ItemStatusType::Destroy);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        CommandUtil::PlaySound(31);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        const int t = time;
        if (t == 0)
        {
            ExplodingSystem::TryExplodeExploder(context, itemIndex2, -1, -1, false);
            ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        }
        if (t % 3 == 0)
        {
            const size_t k = static_cast<size_t>(t / 3);
            if (k < colUpList.size()) explodingWaitingMap.Set(colUpList[k], 0);
            if (k < colDownList.size())
            {
                ExplodingSystem::TryExplodeItem(context, colDownList[k], nullptr, Self(), 1, 0, -1);
                ExplodingColCommand::LockItemTemp(context, colDownList[k], tempLockItemMap);
            }
            const DestroyInfo info = ExplodingSystem::DelayInfo(maxDelay * 3 - t + 10);
            for (const std::vector<int>* list : {&rowLeftList, &rowRightList})
                if (k < list->size())
                {
                    const int cell = (*list)[k];
                    if (cell != itemIndex1 && cell != itemIndex2)
                        ExplodingSystem::TryExplodeItem(context, cell, &info, Self(), 1, 0, -1);
                }
        }
        ++time;
        ExplodingColCommand::ExplodeWaitingItems(context, explodingWaitingMap, tempLockItemMap, Self());
        ExplodingColCommand::UnlockTempItems(context, tempLockItemMap);
    }
    else if (status == CommandStatus::End)
    {
        // Locks made in the last frames would outlive the command: release them here.
        tempLockItemMap.ForEach([&](int cell, int&) {
            ItemData* item = context.GetItem(cell);
            if (item && item->GetStatus() == ItemStatusType::ExplodingLock) item->AddStatus(ItemStatusType::None);
        });
        tempLockItemMap.Clear();
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingRowColSwapCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1);
    IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2);
    const Vector3 position = CommandUtil::CellPos(itemIndex2);
    if (v2) v2->PlayExploderDestroy();
    ExplodingRocketFlyCommand::PlayRow(context, position);
    if (v2) v2->PlayExploderDestroy();
    ExplodingRocketFlyCommand::PlayCol(context, position);
    if (v1) v1->PlayExploderDestroy();
    if (v2) v2->PlayExploderDestroy();
}

} // namespace Orvik::Match
