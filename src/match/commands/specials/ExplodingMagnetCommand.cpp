/*
 * Collects pieces of one colour and strikes them together when the magnet ends. In Running, each
 * pick frame rebuilds the candidate queue, takes its front and drops the rest, and then the end
 * condition is tested. targetTotal keeps the cells to strike, while targetList keeps the piece
 * pointers that stop a piece from being taken twice. currentTargetIndex lasts for one logic pass
 * and tells the view when a new line is due.
 */
#include "match/commands/specials/ExplodingMagnetCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;

ExplodingMagnetCommand::ExplodingMagnetCommand(int index1, int index2, BoardContext* context)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2)
{
    if (context)
    {
        // The flag is used up here, so a magnet built later does not inherit this one's touch.
        isRefreshBlockerView = context->isTouchMagnet;
        context->isTouchMagnet = false;
    }
}

// Magnets of the three kinds do not hold each other back; if they did, two magnets on the board
// would wait for each other until the frame limit. Any other command in the list gives false, and
// so does an empty list.
bool ExplodingMagnetCommand::IsMagnetExplodingLeftOnly(BoardContext& context)
{
    const CommandList& list = context.GetExplodingCommands();
    if (list.empty()) return false;
    for (const CommandPtr& command : list)
    {
        const CommandKind kind = command->Kind();
        if (kind != CommandKind::ExplodingMagnetCommand && kind != CommandKind::ExplodingMagnetOtherCommand &&
            kind != CommandKind::ExplodingMagnetSquareCommand)
            return false;
    }
    return true;
}

// Builds the list from the whole board on each call and keeps nothing between calls. Pieces whose
// status is neither None nor TempStable are left out, and a null exclude means nothing is
// excluded.
std::vector<int> ExplodingMagnetCommand::FindCandidates(BoardContext& context, int fromCell, BoardColorType color,
                                                        const std::vector<const ItemData*>* exclude)
{
    std::vector<int> first;
    std::vector<int> second;
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
    {
        if (!context.IsTileEnable(cell) || cell == fromCell) continue;
        const ItemData* item = context.GetItem(cell);
        // The colour rejects most cells; the list of pieces already taken is walked last.
        const Color* c = item->GetComponent<Color>();
        if (!c || c->Value != color) continue;
        if (!context.CanBeExplodingByMagnet(cell)) continue;
        // The comparison is by piece pointer, not by cell number.
        if (exclude && std::find(exclude->begin(), exclude->end(), item) != exclude->end()) continue;
        if (item->GetStatus() == ItemStatusType::None)
            first.push_back(cell);
        else if (item->GetStatus() == ItemStatusType::TempStable)
            second.push_back(cell);
    }
    auto byDistance = [fromCell](int a, int b)
    { return CommandUtil::Manhattan(a, fromCell) < CommandUtil::Manhattan(b, fromCell); };
    // The scan filled both lists in ascending cell order, and a stable sort keeps that order for
    // equal distances. Cells 5, 9 and 12 at distances 2, 1 and 1 come out as 9, 12, 5.
    std::stable_sort(first.begin(), first.end(), byDistance);
    std::stable_sort(second.begin(), second.end(), byDistance);
    // Status outranks distance: a None piece six cells away still comes before a TempStable piece
    // next to the magnet.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The swapped partner's colour wins. Without a partner, or with one that has no colour or the
// colour Random, the board chooses. The result may still be Random, which the End pass checks for.
void ExplodingMagnetCommand::CalcTargetColor(BoardContext& context)
{
    if (BoardContext::IsCoordInRange(itemIndex2))
        if (const Color* color = context.GetItem(itemIndex2)->GetComponent<Color>()) targetColor = color->Value;
    if (targetColor == BoardColorType::Random) targetColor = context.GetMagnetTargetColor();
}

void ExplodingMagnetCommand::CheckTargetItem(BoardContext& context)
{
    targetQueue = FindCandidates(context, itemIndex1, targetColor, &targetList);
}

// Counts the frame and takes at most one piece. The count goes up before the test, so RunningLogic
// has to test time + 1 to fill the queue on the same frame; if the two drift apart, the queue is
// empty on pick frames and nothing is picked.
void ExplodingMagnetCommand::ExplodeTargetItem(BoardContext& context)
{
    ++time;
    currentTargetIndex = -1;
    if (time >= Match3Const::MagnetPickFrames && time % Match3Const::MagnetPickFrames == 0 && !targetQueue.empty())
    {
        currentTargetIndex = targetQueue.front();
        ItemData* item = context.GetItem(currentTargetIndex);
        item->AddStatus(ItemStatusType::Destroy);
        targetTotal.push_back(currentTargetIndex);
        targetList.push_back(item);
        // Each pick restarts the quiet period that CheckCommandEnd measures.
        lastChangeTime = time;
    }
    // The candidates not taken are dropped, so the next pick searches again and sees pieces that
    // have arrived or moved since.
    targetQueue.clear();
}

void ExplodingMagnetCommand::CheckCommandEnd(BoardContext& context)
{
    // Tested before the normal condition, because that one depends on other commands finishing.
    if (time >= MaxRunningFrames)
    {
        // Other work that never settles must not hold the magnet for ever.
        Platform::Log::Warning("magnet of cell {0} still waiting after {1} frames; ending it", itemIndex1, time);
        NextStatus(CommandStatus::End);
        return;
    }
    // The comparison is strict: with a delay of 50 and the last pick at frame 120, the earliest
    // end is frame 171. A magnet that never picks counts from 0 and can end at frame 51.
    if (time > lastChangeTime + changeDelay && context.CountDestroyCommand() == 0 &&
        context.CountFallingCommand() == 0 && IsMagnetExplodingLeftOnly(context))
        NextStatus(CommandStatus::End);
}

void ExplodingMagnetCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // The colour must be settled before the first Running pass, since the candidate search
        // matches against it.
        CalcTargetColor(context);
        if (ItemData* item = context.GetItem(itemIndex1)) item->AddStatus(ItemStatusType::Destroy);
        currentTargetIndex = -1;
        CommandUtil::PlaySound(SoundId::MagnetCharge);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        // Only a pick frame takes a candidate (ExplodeTargetItem counts the frame first).
        const int frame = time + 1;
        if (frame >= Match3Const::MagnetPickFrames && frame % Match3Const::MagnetPickFrames == 0)
            CheckTargetItem(context);
        ExplodeTargetItem(context);
        CheckCommandEnd(context);
    }
    else if (status == CommandStatus::End)
    {
        // With no picks there is no front element to read, so the whole block is skipped; the
        // magnet still destroys itself below.
        if (!targetTotal.empty())
        {
            const ItemData* first = context.GetItem(targetTotal.front());
            // All picks were made for one colour, so the first one stands for the group. The count
            // is taken before the loop, while the strikes have not yet touched the pieces.
            const int count = first->HasComponent<Color>() ? context.CheckActivityNeedChessType(targetTotal) : 0;
            ExplodingSystem::CheckSendActivityCollect(context, itemIndex1, count, -1, this);
            for (int cell : targetTotal)
            {
                context.GetItem(cell)->AddStatus(ItemStatusType::None);
                ExplodingSystem::TryExplodeItem(context, cell, nullptr, Self(), 1, 0, -1);
            }
        }
        // A colour still Random here means that none was found, so there is nothing to match the
        // covers against.
        if (targetColor != BoardColorType::Random)
            ExplodingSystem::TryExplodeCoverAround(context, itemIndex1, Self(), targetColor);
        ExplodingSystem::TryExplodeExploder(context, itemIndex1, -1, -1, false);
        if (isRefreshBlockerView) context.RefreshButterflyColor();
        NextStatus(CommandStatus::Destroy);
    }
}

void ExplodingMagnetCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex1);
    if (status == CommandStatus::Start)
    {
        if (view) view->PlayMagnetEffect();
    }
    else if (status == CommandStatus::Running)
    {
        // Set only on the pass that picked, so each pick draws one line.
        if (currentTargetIndex != -1)
        {
            m_Lines.DrawLine(itemIndex1, currentTargetIndex, false);
            // index counts the lines drawn, so the sound plays on the first, fourth and seventh
            // pick.
            if (index % 3 == 0) CommandUtil::PlaySound(SoundId::MagnetPick);
            ++index;
        }
        // Runs on every Running pass, with or without a new pick, so lines drawn earlier keep
        // advancing.
        m_Lines.Step(context, contextView, false);
    }
    else if (status == CommandStatus::End)
    {
        if (view) view->StopMagnetEffect();
        CommandView::Get().PlayMagnetExplode(CommandUtil::CellPos(itemIndex1));
        CommandUtil::PlaySound(SoundId::MagnetExplode);
        if (context.IsBonusState)
            CommandUtil::Fire(
                context, &context,
                CoinFlyToObjEventArgs::Create(
                    itemIndex1, Constant::GetRewardCoinNum(Constant::PassLeveLRewardType::MagnetExploder), nullptr));
    }
}

} // namespace Orvik::Match
