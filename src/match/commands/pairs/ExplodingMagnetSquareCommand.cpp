#include "match/commands/pairs/ExplodingMagnetSquareCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/flights/NormalChessFlyCommand.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

ExplodingMagnetSquareCommand::ExplodingMagnetSquareCommand(int index1, int index2)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2)
{
}

void ExplodingMagnetSquareCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const ItemData* second = context.GetItem(itemIndex2);
        const Color* color = second ? second->GetComponent<Color>() : nullptr;
        targetColor = color ? color->Value : context.GetMagnetTargetColor();
        context.GetItem(itemIndex1)->AddStatus(ItemStatusType::Destroy);
        context.GetItem(itemIndex2)->AddStatus(ItemStatusType::Destroy);
        auto isMagnet = [&](int cell) {
            const Exploder* e = context.GetItem(cell)->GetComponent<Exploder>();
            return e && e->Value == ExploderType::Magnet;
        };
        magnetItemIndex = isMagnet(itemIndex1) ? itemIndex1 : (isMagnet(itemIndex2) ? itemIndex2 : itemIndex1);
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
                context.GetItem(partner)->AddStatus(ItemStatusType::Destroy);
                targetTotal.push_back(partner);
                currentTargetIndex = partner;
            }
        }
        else if (!targetQueue.empty())
        {
            const int cell = targetQueue.front();
            ItemData* item = context.GetItem(cell);
            item->AddStatus(ItemStatusType::Destroy);
            targetTotal.push_back(cell);
            lastChangeTime = runningCounter;
            currentTargetIndex = cell;
            if (cell != itemIndex1 && cell != itemIndex2)
                context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(cell, targetColor, context));
            item->RemoveComponent<Color>();
            item->AddComponent<Exploder>()->Value = ExploderType::Square;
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
        ExplodingSystem::TryExplodeExploder(context, magnetItemIndex, -1, -1, false);
        std::vector<int> area;
        for (int center : targetTotal)
        {
            const int r = center / 9;
            const int c = center % 9;
            for (int row = r - 2; row <= r + 2; ++row)
                for (int col = c - 2; col <= c + 2; ++col)
                {
                    if (!BoardContext::IsCoordInRange(row, col) || !context.IsTileEnable(row, col)) continue;
                    const int cell = row * 9 + col;
                    if (std::find(area.begin(), area.end(), cell) == area.end()) area.push_back(cell);
                }
        }
        for (int cell : targetTotal)
        {
            area.erase(std::remove(area.begin(), area.end(), cell), area.end());
            const BoardData* board = context.GetBoard(cell);
            if (board && board->HasChain())
            {
                // Released first, so the piece the chain keeps is not left owned by nobody.
                context.GetItem(cell)->AddStatus(ItemStatusType::None);
                ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
            }
            else
                ExplodingSystem::TryExplodeExploder(context, cell, -1, -1, true);
        }
        if (BoardContext::ChangeBoardColTypeToLevelTargetType(targetColor) == context.ActivityTarget)
            ExplodingSystem::CheckSendActivityCollect(context, itemIndex2, static_cast<int>(targetTotal.size()), -1,
                                                      this);
        const int count = context.CheckActivityNeedChessType(area);
        for (int cell : area)
            if (cell != magnetItemIndex) ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
        ExplodingSystem::CheckSendActivityCollect(context, itemIndex1, count, -1, this);
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingMagnetSquareCommand::RunningView(BoardContext& context, IBoardView* contextView)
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
    else if (status == CommandStatus::End)
    {
        CommandView::Get().PlayMagnetExplode(CommandUtil::CellPos(magnetItemIndex));
        CommandUtil::PlaySound(27);
        for (int cell : targetTotal) CommandView::Get().PlayExplode(CommandUtil::CellPos(cell), 1.3f);
    }
}

} // namespace Orvik::Match
