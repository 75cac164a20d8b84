/*
 * Shared conversion stage for magnet pairs: it marks the partner piece, then turns one candidate
 * of the target colour after another into the special named by ConvertedType. ConvertStep does the
 * work and leaves the cell it has just taken in currentTargetIndex, from which ConvertView draws a
 * line. The stage ends when the board has settled after the last pick, or at a frame limit. What
 * happens in End is not decided here.
 */
#include "match/commands/pairs/MagnetConvertCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

MagnetConvertCommand::MagnetConvertCommand(int index1, int index2, ItemStatusType takenMark)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2), m_TakenMark(takenMark)
{
}

BoardColorType MagnetConvertCommand::PairColor(BoardContext& context, int secondCell)
{
    // An empty cell, or a piece without a Color component, falls back to the board's own choice of
    // magnet colour.
    const ItemData* item = context.GetItem(secondCell);
    const Color* color = item ? item->GetComponent<Color>() : nullptr;
    return color ? color->Value : context.GetMagnetTargetColor();
}

bool MagnetConvertCommand::IsMagnet(BoardContext& context, int cell)
{
    const ItemData* item = context.GetItem(cell);
    const Exploder* exploder = item ? item->GetComponent<Exploder>() : nullptr;
    return exploder && exploder->Value == ExploderType::Magnet;
}

void MagnetConvertCommand::BeginConvert()
{
    // With no target set, the view draws no line until ConvertStep has taken one.
    currentTargetIndex = -1;
    CommandUtil::PlaySound(SoundId::MagnetCharge);
    NextStatus(CommandStatus::Running);
}

void MagnetConvertCommand::ConvertStep(BoardContext& context)
{
    ++runningCounter;
    const int partner = Partner();
    currentTargetIndex = -1;
    // Calls between picks are used to take the partner, once. If a pick came every 6 frames, the
    // partner would be taken on call 1, the first candidate on call 6 and the next on call 12.
    if (runningCounter < Match3Const::MagnetPickFrames || runningCounter % Match3Const::MagnetPickFrames != 0)
    {
        if (std::find(targetTotal.begin(), targetTotal.end(), partner) == targetTotal.end())
        {
            context.GetItem(partner)->AddStatus(m_TakenMark);
            targetTotal.push_back(partner);
            currentTargetIndex = partner;
        }
    }
    else
    {
        // Only a pick frame takes a candidate, so only a pick frame looks for them.
        targetQueue = ExplodingMagnetCommand::FindCandidates(context, itemIndex1, targetColor, nullptr);
        if (!targetQueue.empty())
        {
            // Only the front candidate is used; the list is cleared below and searched afresh at
            // the next pick, so it follows changes on the board.
            const int cell = targetQueue.front();
            ItemData* item = context.GetItem(cell);
            item->AddStatus(m_TakenMark);
            targetTotal.push_back(cell);
            lastChangeTime = runningCounter;
            currentTargetIndex = cell;
            // The fly command is created while the piece still has its colour; the lines below
            // remove that and make it an exploder.
            if (cell != itemIndex1 && cell != itemIndex2)
                context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(cell, targetColor, context));
            item->RemoveComponent<Color>();
            const ExploderType type = ConvertedType(context, cell); // may draw from the board's generator
            item->AddComponent<Exploder>()->Value = type;
            item->SetItemType(Constant::ItemType::Exploder);
        }
    }
    targetQueue.clear();
    // Tested first, so the limit wins over the settling conditions below.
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

void MagnetConvertCommand::ConvertView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, magnetItemIndex)) view->PlayMagnetEffect();
    }
    else if (status == CommandStatus::Running)
    {
        // Set only in a call that took a piece, so each piece gets one line. The sound plays for
        // every third line.
        if (currentTargetIndex != -1)
        {
            m_Lines.DrawLine(magnetItemIndex, currentTargetIndex, currentTargetIndex != Partner());
            if (index % 3 == 0) CommandUtil::PlaySound(SoundId::MagnetPick);
            ++index;
        }
        // Runs in each Running call, with or without a new line, so that lines already drawn keep
        // going.
        m_Lines.Step(context, contextView, true);
    }
}

} // namespace Orvik::Match
