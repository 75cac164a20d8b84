/*
 * Pairs pieces with the cells of a new colouring at Start, animates those moves while Duration
 * counts down, and applies them to the model at End. Both steps share newCoord, which Refresh must
 * fill before the views start.
 */
#include "match/commands/hints/GameRefreshCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/SessionEventSource.h"

#include <utility>

namespace Orvik::Match
{

GameRefreshCommand::GameRefreshCommand(CellColorMap colors, std::vector<ItemData*> pieces)
    : newGameItemMap(std::move(colors)), gameMap(std::move(pieces))
{
    Duration = 81;
}

void GameRefreshCommand::Refresh(BoardContext& context)
{
    newCoord.clear();
    for (const auto& [cell, color] : newGameItemMap)
        for (size_t i = 0; i < gameMap.size(); ++i)
        {
            const Color* c = gameMap[i]->GetComponent<Color>();
            if (!c || c->Value != color) continue;
            // Each cell takes the first unused piece of its colour. Erasing that piece keeps it
            // from being moved twice, but also uses gameMap up, so a second call would not find
            // the same pairs.
            newCoord.push_back({gameMap[i]->Index(), cell});
            gameMap.erase(gameMap.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

void GameRefreshCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        Refresh(context);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // The model moves first, so listeners of the stable event see the new board.
        ShuffleMove::MoveModel(context, newCoord);
        if (const auto& make = SessionEventSource::Get().stableComplete)
            if (BoardEventBus* bus = context.Events()) bus->Fire(this, make());
        NextStatus(CommandStatus::Destroy);
    }
}

void GameRefreshCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Running) return;
    if (Duration == 60) ShuffleMove::StartViews(contextView, newCoord, aniTime, false);
    if (Duration == 1) ShuffleMove::HandOver(newCoord);
}

} // namespace Orvik::Match
