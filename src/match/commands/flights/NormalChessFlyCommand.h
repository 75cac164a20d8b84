#pragma once
// One collected piece flying from its cell to its goal icon; the goal drops while it
// flies (tick 11, or the last tick of a short flight). Match-other list; a command
// whose Duration stays 0 (no flight) is dropped by AddMatchOtherCommand.

#include "match/commands/flights/FlyCommand.h"
#include "match/model/ItemData.h"

#include <memory>

namespace Orvik::Match
{

class NormalChessFlyCommand final : public FlyCommand
{
    ORVIK_COMMAND(NormalChessFlyCommand)
public:
    // Piece form: copies the piece of the cell at once (the cell is emptied meanwhile).
    NormalChessFlyCommand(int index, int delay, BoardContext& context, bool flag);
    // Colour form: a piece of that colour that is replaced rather than destroyed.
    NormalChessFlyCommand(int index, Constant::BoardColorType color, BoardContext& context);
    // The piece form for AddMatchOtherCommand, or null where the flight cannot be made: it
    // would keep Duration 0 and be dropped as it is added, so only its goal is reduced as
    // its making would reduce it.
    static CommandPtr ForPiece(int index, int delay, BoardContext& context, bool flag);

    bool IsKind(CommandKind kind) const override { return kind == Kind() || kind == CommandKind::FlyCommand; }

    int delayFrame = 0;
    int go = 0; // handle of the flying sprite; 0: no flight shown
    bool isAlreadyReduce = false;
    std::shared_ptr<ItemData> newItemData; // from the recycled blocks: a match makes one a piece
    int frame = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void PlayAnim(BoardContext& context);

    std::string m_Sprite; // of the flying piece, chosen when the command is made
};

} // namespace Orvik::Match
