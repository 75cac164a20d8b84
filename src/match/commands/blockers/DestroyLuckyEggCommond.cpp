/*
 * Turns a finished egg into a special piece in the same cell. The constructor converts the weights
 * into running totals, one for each entry of List, and CreateABomb draws against them in the Start
 * step. The view then reads the resulting Exploder component to animate and sound the special that
 * was chosen. An unfinished hit only plays its effect.
 */
#include "match/commands/blockers/DestroyLuckyEggCommond.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/CollectEvents.h"
#include "platform/core/Log.h"

#include <utility>

namespace Orvik::Match
{

using Constant::ExploderType;

DestroyLuckyEggCommond::DestroyLuckyEggCommond(int index, int count, int level, int duration,
                                               std::vector<ExploderType> list, const std::vector<int>& weightList)
    : CommandBase(index), matchCount(count), originLevel(level), List(std::move(list))
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
    // Uses List, not the list parameter, which has already been moved from.
    weightRange = GetRealWeightList(List, weightList);
}

// Weights are fixed by type, not by position in the list: column, row, plane, square, magnet. With
// list Row, Square and weights 10, 20, 30, 40 the picks are 20 and 40, so the result is 20, 60.
std::vector<int> DestroyLuckyEggCommond::GetRealWeightList(const std::vector<ExploderType>& list,
                                                           const std::vector<int>& weightList)
{
    auto weightAt = [&](size_t i) { return i < weightList.size() ? weightList[i] : 100; }; // short lists: the default
    std::vector<int> ranges;
    int total = 0;
    for (ExploderType type : list)
    {
        int weight = 0;
        switch (type)
        {
        case ExploderType::Column:
            weight = weightAt(0);
            break;
        case ExploderType::Row:
            weight = weightAt(1);
            break;
        case ExploderType::Plane:
            weight = weightAt(2);
            break;
        case ExploderType::Square:
            weight = weightAt(3);
            break;
        case ExploderType::Magnet:
            weight = weightAt(4);
            break;
        // Other types get weight 0 but still push a total, which keeps the result aligned with the
        // list index by index.
        default:
            break;
        }
        // A negative weight counts as 0, so the totals never fall, as the draw requires.
        total += weight < 0 ? 0 : weight;
        ranges.push_back(total);
    }
    return ranges;
}

void DestroyLuckyEggCommond::CreateABomb(BoardContext& board, ItemData& piece)
{
    ExploderType type = ExploderType::Row;
    // An empty List also means an empty weightRange, on which back() would be undefined, so the
    // draw is skipped and Row stands.
    if (List.empty())
        Platform::Log::Error("lucky egg at cell {0} has no specials to hatch; it hatches a row special", itemIndex);
    else
    {
        const int a = board.Random(weightRange.back());
        size_t chosen = 0;
        // The last entry whose preceding total is at or below the draw wins. With totals 20, 60 a
        // draw of 19 gives entry 0 and 20 gives entry 1. With totals 20, 20, 60 a draw of 20
        // passes over the zero-weight middle entry.
        for (size_t i = 1; i < List.size(); ++i)
            if (a >= weightRange[i - 1]) chosen = i;
        type = List[chosen];
    }
    piece.AddComponent<Exploder>()->Value = type;
    piece.SetItemType(Constant::ItemType::Exploder);
    CommandUtil::Fire(board, this, RankCollectEventArgs::Create(itemIndex, 1, type, &board));
    CommandUtil::Fire(board, this,
                      LimitActivityCollectEventArgs::Create(itemIndex, board.CheckLimitNeedChessType(piece)));
}

void DestroyLuckyEggCommond::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        if (finished)
        {
            // Replaces the constructor's duration for the finishing hit only.
            Duration = 10;
            item->RemoveComponent<BlockerFall>();
            CreateABomb(context, *item);
            item->RemoveComponent<LuckyEgg>();
            item->RemoveComponent<PlaneTarget>();
            item->AddStatus(ItemStatusType::Destroy);
        }
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        if (finished) item->AddStatus(ItemStatusType::None);
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyLuckyEggCommond::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (view) view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    if (originLevel - matchCount >= 1) return;
    const ItemData* item = context.GetItem(itemIndex);
    // Present only if the egg has hatched, so without it there is no special to show or sound.
    const Exploder* exploder = item ? item->GetComponent<Exploder>() : nullptr;
    if (!exploder) return;
    if (view) view->CreateBombAnim(*item);
    CommandUtil::PlayMadeSound(exploder->Value);
}

} // namespace Orvik::Match
