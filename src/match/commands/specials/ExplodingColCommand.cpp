#include "match/commands/specials/ExplodingColCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingRocketFlyCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/rules/FallingTypes.h"

namespace Orvik::Match
{

ExplodingColCommand::ExplodingColCommand(BoardContext& context, int index) : CommandBase(index)
{
    Duration = Match3Const::ExplodingColFrame;
    ExplodingRocketFlyCommand::PlayColEffect(context, index);
}

void ExplodingColCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int row = itemIndex / 9;
        const int col = itemIndex % 9;
        for (int r = row - 1; r >= 0; --r) topItemList.push_back(r * 9 + col);
        for (int r = row + 1; r <= 10; ++r) botItemList.push_back(r * 9 + col);
        if (ItemData* item = context.GetItem(itemIndex)) item->AddStatus(ItemStatusType::Destroy);
        NextStatus(CommandStatus::Running);
        Step(context);
    }
    else if (status == CommandStatus::Running)
        Step(context);
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void ExplodingColCommand::Step(BoardContext& context)
{
    const int t = time;
    if (t == 0) ExplodingSystem::TryExplodeExploder(context, itemIndex, -1, -1, false);
    if (t % 3 == 0)
    {
        const size_t k = static_cast<size_t>(t / 3);
        if (k < topItemList.size()) explodingWaitingMap.Set(topItemList[k], 0);
        if (k < botItemList.size())
        {
            ExplodingSystem::TryExplodeItem(context, botItemList[k], nullptr, Self(), 1, 0, -1);
            LockItemTemp(context, botItemList[k], tempLockItemMap);
        }
    }
    ++time;
    ExplodeWaitingItems(context, explodingWaitingMap, tempLockItemMap, Self());
    UnlockTempItems(context, tempLockItemMap);
}

void ExplodingColCommand::LockItemTemp(BoardContext& context, int index, WaveMap& tempLockMap)
{
    ItemData* item = context.GetItem(index);
    if (!item) return;
    if (item->GetStatus() == ItemStatusType::BeExploding || item->HasComponent<EmptyLevelBlocker>()) return;
    item->AddStatus(ItemStatusType::ExplodingLock);
    tempLockMap.Add(index, 0);
    if (Falling* falling = item->GetComponent<Falling>()) falling->Speed = Match3Const::FallingInitSpeed;
}

void ExplodingColCommand::ExplodeWaitingItems(BoardContext& context, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                              const CommandPtr& explodingCmd)
{
    if (waitingCheckMap.IsEmpty()) return;
    std::vector<int> removed;
    std::vector<int> keys;
    waitingCheckMap.ForEach([&](int index, int& tries) { keys.push_back(index); });
    for (int index : keys)
    {
        const int tries = *waitingCheckMap.Find(index);
        ItemData* item = context.GetItem(index);
        BoardData* board = context.GetBoard(index);
        bool remove = false;
        if ((item && !item->IsEmpty()) || (board && !board->IsEmpty()))
        {
            ExplodingSystem::TryExplodeItem(context, index, nullptr, explodingCmd, 1, 0, -1);
            LockItemTemp(context, index, tempLockMap);
            remove = true;
        }
        if (tries > 2) remove = true;
        if (remove) removed.push_back(index);
    }
    waitingCheckMap.ForEach([](int, int& tries) { ++tries; });
    for (int index : removed) waitingCheckMap.Remove(index);
}

void ExplodingColCommand::UnlockTempItems(BoardContext& context, WaveMap& tempLockMap)
{
    if (tempLockMap.IsEmpty()) return;
    std::vector<int> removed;
    tempLockMap.ForEach([&](int index, int& frames) {
        if (frames > 2)
        {
            ItemData* item = context.GetItem(index);
            if (item && item->GetStatus() == ItemStatusType::ExplodingLock) item->AddStatus(ItemStatusType::None);
            removed.push_back(index);
        }
    });
    tempLockMap.ForEach([](int, int& frames) { ++frames; });
    for (int index : removed) tempLockMap.Remove(index);
}

void ExplodingColCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->PlayExploderDestroy();
    CommandUtil::PlaySound(21);
    if (context.IsBonusState)
        CommandUtil::Fire(context, &context,
                          CoinFlyToObjEventArgs::Create(
                              itemIndex, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::RowColExploder),
                              nullptr));
}

} // namespace Orvik::Match
