/*
 * Turns random plain coloured pieces into specials on a countdown. RunningLogic picks the cell and
 * changes the model, then leaves the cell in listIndex and raises m_Converted; RunningView reads
 * both, spends a step and fires the fly event whose callback redraws the piece. Each logic call
 * clears the flag first, so the view step has to run between the call that raised it and the next
 * one.
 */
#include "match/commands/levelend/BonusFireCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match
{

using Constant::ExploderType;

// Rebuilds the list from nothing, so it holds each candidate cell once. A piece that already has
// an Exploder is left out, as it has nothing to gain from a conversion.
void BonusFireCommand::CheckItem(BoardContext& board)
{
    bonusExploderList.clear();
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
    {
        if (!BoardContext::IsCoordInRange(cell) || !board.IsTileEnable(cell)) continue;
        const ItemData* item = board.GetItem(cell);
        if (item->HasComponent<Color>() && item->ItemType() == Constant::ItemType::Base &&
            !item->HasComponent<Exploder>())
            bonusExploderList.push_back(cell);
    }
}

void BonusFireCommand::RunningLogic(BoardContext& context)
{
    m_Converted = false;
    if (status == CommandStatus::Start)
    {
        CheckItem(context);
        // A negative step count is treated as zero, which gives no conversions and only the tail
        // frames.
        const int moves = context.NumStep > 0 ? context.NumStep : 0;
        Duration = Match3Const::BonusFireStepFrames * moves + Match3Const::BonusFireTailFrames;
        // With 3 steps left this starts at 32. The countdown then meets 30, 20 and 10, which makes
        // 3 conversions, the first on the second running step.
        flyTime = 10 * moves + 2;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        --flyTime;
        // The test for more than zero is needed because 0 % 10 and -10 % 10 are both 0 and would
        // convert further pieces.
        if (flyTime % 10 == 0 && flyTime > 0 && !bonusExploderList.empty())
        {
            const int i = context.Random(static_cast<int>(bonusExploderList.size()));
            static const ExploderType kinds[3] = {ExploderType::Column, ExploderType::Row, ExploderType::Square};
            const ExploderType kind = kinds[context.Random(3)];
            const int cell = bonusExploderList[static_cast<size_t>(i)];
            ItemData* item = context.GetItem(cell);
            item->AddComponent<Exploder>()->Value = kind;
            item->SetItemType(Constant::ItemType::Exploder);
            item->RemoveComponent<Color>();
            // Stores the cell and not i, which is only a position in the list and goes stale with
            // the erase below. The erase keeps a cell from being drawn twice.
            listIndex = cell;
            bonusExploderList.erase(bonusExploderList.begin() + i);
            m_Converted = true;
        }
        if (context.IsSkipBonus) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void BonusFireCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // The moves and the bonus flag change here, as the level screen expects them with
    // the conversion; this step runs with or without a drawn view.
    if (status == CommandStatus::Running)
    {
        // A step without a conversion clears the remaining steps once no candidate is left, since
        // no piece could use them any more.
        if (m_Converted)
        {
            context.CostStep();
            if (context.NumStep < 1) context.ClearStep();
            const int cell = listIndex;
            BoardContext* board = &context;
            CommandUtil::Fire(context, this,
                              FlyToItemEventArgs::Create(cell,
                                                         [board, cell]
                                                         {
                                                             // View and item are looked up when the event calls
                                                             // back, not when it is created, so a piece that has
                                                             // lost its view or its Exploder by then is skipped.
                                                             // The board is captured by pointer and must outlive
                                                             // the event.
                                                             IItemView* view =
                                                                 CommandUtil::ItemViewOf(board->View, cell);
                                                             const ItemData* item = board->GetItem(cell);
                                                             const Exploder* exploder =
                                                                 item ? item->GetComponent<Exploder>() : nullptr;
                                                             if (!view || !exploder) return;
                                                             view->CleanItemView();
                                                             view->InitMergeExploder(*item);
                                                             view->PlayExploderMerge(exploder->Value);
                                                         }));
        }
        else if (bonusExploderList.empty())
            context.ClearStep();
    }
    else if (status == CommandStatus::End)
        context.CanBoomExploderByBonus = true;
}

} // namespace Orvik::Match
