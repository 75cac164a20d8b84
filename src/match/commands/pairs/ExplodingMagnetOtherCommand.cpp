#include "match/commands/pairs/ExplodingMagnetOtherCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/OrderedDictionary.h"
#include "match/model/events/CollectEvents.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

ExplodingMagnetOtherCommand::ExplodingMagnetOtherCommand(int index1, int index2, ExploderType type)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2), exploderType(type)
{
}

namespace
{
bool IsMagnet(BoardContext& context, int cell)
{
    const ItemData* item = context.GetItem(cell);
    const Exploder* exploder = item ? item->GetComponent<Exploder>() : nullptr;
    return exploder && exploder->Value == ExploderType::Magnet;
}

BoardColorType PairColor(BoardContext& context, int secondCell)
{
    const ItemData* item = context.GetItem(secondCell);
    const Color* color = item ? item->GetComponent<Color>() : nullptr;
    return color ? color->Value : context.GetMagnetTargetColor();
}
} // namespace

void ExplodingMagnetOtherCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        targetColor = PairColor(context, itemIndex2);
        const int partner = IsMagnet(context, itemIndex1) ? itemIndex2 : itemIndex1;
        magnetItemIndex = partner == itemIndex2 ? itemIndex1 : (IsMagnet(context, itemIndex2) ? itemIndex2 : -1);
        if (magnetItemIndex != -1)
        {
            context.GetItem(magnetItemIndex)->AddStatus(ItemStatusType::Destroy);
            if (Exploder* exploder = context.GetItem(partner)->GetComponent<Exploder>()) exploder->Value = exploderType;
        }
        currentTargetIndex = -1;
        CommandUtil::PlaySound(25);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        targetQueue = ExplodingMagnetCommand::FindCandidates(context, itemIndex1, targetColor, nullptr);
        ++runningCounter;
        const int partner = magnetItemIndex == itemIndex1 ? itemIndex2 : itemIndex1;
        currentTargetIndex = -1;
        if (runningCounter < 6 || runningCounter % 6 != 0)
        {
            if (std::find(targetTotal.begin(), targetTotal.end(), partner) == targetTotal.end())
            {
                context.GetItem(partner)->AddStatus(ItemStatusType::WaitExploding);
                targetTotal.push_back(partner);
                currentTargetIndex = partner;
            }
        }
        else if (!targetQueue.empty())
        {
            const int cell = targetQueue.front();
            ItemData* item = context.GetItem(cell);
            item->AddStatus(ItemStatusType::WaitExploding);
            targetTotal.push_back(cell);
            lastChangeTime = runningCounter;
            currentTargetIndex = cell;
            if (cell != itemIndex1 && cell != itemIndex2)
                context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(cell, targetColor, context));
            item->RemoveComponent<Color>();
            ExploderType type = exploderType;
            if (exploderType == ExploderType::Row || exploderType == ExploderType::Column)
                type = context.Random(2) == 0 ? ExploderType::Column : ExploderType::Row;
            else if (exploderType == ExploderType::PlaneByMagnet)
            {
                const BoardData* board = context.GetBoard(cell);
                type = board && board->HasComponent<Chain>() ? ExploderType::Plane : ExploderType::PlaneByMagnet;
            }
            item->AddComponent<Exploder>()->Value = type;
            item->SetItemType(Constant::ItemType::Exploder);
        }
        targetQueue.clear();
        if (runningCounter >= MaxRunningFrames)
        {
            // Other work that never settles must not hold the magnet for ever.
            Platform::Log::Warning("magnet pair at cell {0} still waiting after {1} frames; ending it", itemIndex1,
                                   runningCounter);
            NextStatus(CommandStatus::End);
        }
        else if (runningCounter > lastChangeTime + changeDelay && context.CountDestroyCommand() == 0 &&
            context.CountFallingCommand() == 0 && ExplodingMagnetCommand::IsMagnetExplodingLeftOnly(context))
            NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        ++endCounter;
        if (endCounter == 1)
        {
            if (magnetItemIndex != -1) ExplodingSystem::TryExplodeExploder(context, magnetItemIndex, -1, -1, false);
            return;
        }
        if (!targetTotal.empty())
        {
            const int cell = targetTotal.back();
            targetTotal.pop_back();
            context.GetItem(cell)->AddStatus(ItemStatusType::None);
            ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
            if (targetColor != BoardColorType::Random &&
                BoardContext::ChangeBoardColTypeToLevelTargetType(targetColor) == context.ActivityTarget)
                ExplodingSystem::CheckSendActivityCollect(context, cell, 1, -1, this);
            // Counted once, over the planes still waiting after the first one went off.
            if (endCounter == 2 && exploderType == ExploderType::PlaneByMagnet)
            {
                OrderedSet<int> cells;
                for (int waiting : targetTotal) cells.Add(waiting);
                sum = context.CheckRankNeedChessType(cells);
            }
            return;
        }
        if (sum > 0)
            CommandUtil::FireNow(context, this, RankCollectEventArgs::Create(itemIndex1, sum, exploderType, &context));
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingMagnetOtherCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, magnetItemIndex)) view->PlayMagnetEffect();
    }
    else if (status == CommandStatus::Running)
    {
        if (currentTargetIndex != -1)
        {
            const int partner = magnetItemIndex == itemIndex1 ? itemIndex2 : itemIndex1;
            m_Lines.DrawLine(magnetItemIndex, currentTargetIndex, currentTargetIndex != partner);
            if (index % 3 == 0) CommandUtil::PlaySound(26);
            ++index;
        }
        m_Lines.Step(context, contextView, true);
    }
    else if (status == CommandStatus::End && endCounter == 1)
    {
        CommandView::Get().PlayMagnetExplode(CommandUtil::CellPos(magnetItemIndex));
        CommandUtil::PlaySound(27);
    }
}

} // namespace Orvik::Match
