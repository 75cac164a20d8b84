/*
 * Carries out a swap in two logic steps with an animation between them. Start works out the
 * outcome while both pieces are still in their old cells and remembers their special types. End
 * acts on that stored outcome: it exchanges the pieces and sets off the specials or the match
 * check, or only counts a failure. The view step reads the same stored values to choose the
 * animation, and at End it exchanges the views and reports the result.
 */
#include "match/commands/swaps/StartSwapCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/pairs/ExplodingMagnetMagnetCommand.h"
#include "match/commands/pairs/ExplodingRowColSquareCommand.h"
#include "match/commands/pairs/ExplodingSquareSquareCommand.h"
#include "match/model/events/MatchEvents.h"
#include "platform/core/Log.h"

namespace Orvik::Match
{

using Constant::ExploderType;
using SwapRes = SwapItemLogic::SwapResult;

namespace
{
// An empty cell and a piece without an exploder both give None, so callers need no null check.
ExploderType ExploderOf(BoardContext& context, int cell)
{
    const ItemData* item = context.GetItem(cell);
    const Exploder* exploder = item ? item->GetComponent<Exploder>() : nullptr;
    return exploder ? exploder->Value : ExploderType::None;
}
bool IsLine(ExploderType t)
{
    return t == ExploderType::Row || t == ExploderType::Column;
}
} // namespace

StartSwapCommand::StartSwapCommand(const Int2* c1, const Int2* c2) : coord1(c1), coord2(c2)
{
    Duration = Match3Const::SwapFrames;
    // Without a first coordinate there is no cell to convert, and the index is -1.
    itemIndex = c1 ? BoardContext::ConvertCoordToIndex(*c1) : -1;
}

// The order of the arguments does not change the result. Plane with line gives 1, line with square
// 2, magnet with magnet 2, and magnet with plane 0.
int StartSwapCommand::PairMovement(ExploderType t1, ExploderType t2)
{
    using E = ExploderType;
    const bool special1 = t1 == E::Plane || IsLine(t1) || t1 == E::Square || t1 == E::Magnet;
    const bool special2 = t2 == E::Plane || IsLine(t2) || t2 == E::Square || t2 == E::Magnet;
    // Two ordinary pieces, or one special with an ordinary piece, move like a plain swap.
    if (!special1 || !special2) return 0;
    if (t1 == E::Magnet) return t2 == E::Magnet ? 2 : 0;
    if (t2 == E::Magnet) return 0;
    if (t1 == E::Plane) return 1;
    // The plane as first type and both magnet cases are settled above, so the second type here is
    // a plane, a line or a square.
    if (IsLine(t1)) return t2 == E::Square ? 2 : 1;
    // t1 Square
    return t2 == E::Plane ? 1 : 2;
}

void StartSwapCommand::RunningLogic(BoardContext& context)
{
    if (!coord1 || !coord2) return;
    const int index1 = BoardContext::ConvertCoordToIndex(*coord1);
    const int index2 = BoardContext::ConvertCoordToIndex(*coord2);
    if (status == CommandStatus::Start)
    {
        // This must run before the exchange, since it judges a swap that has not happened yet. End
        // does not compute the result again.
        SwapResult = SwapItemLogic::CheckSwapCauseMatch(context, coord1->x, coord1->y, coord2->x, coord2->y);
        // The types are kept because the view and ChangeBlockState need them in later steps.
        m_T1 = ExploderOf(context, index1);
        m_T2 = ExploderOf(context, index2);
        if (SwapResult.result == SwapRes::ExploderSwap)
        {
            // Only pairs made of a square with a line or another square get their own duration. In
            // PairMovement the same pairs have the value 2, so neither piece slides during that
            // time.
            if (m_T1 == ExploderType::Square && IsLine(m_T2))
                Duration = Match3Const::SwapSquareLineFrames;
            else if (m_T1 == ExploderType::Square && m_T2 == ExploderType::Square)
                Duration = Match3Const::SwapSquareSquareFrames;
            else if (IsLine(m_T1) && m_T2 == ExploderType::Square)
                Duration = Match3Const::SwapSquareLineFrames;
            else
                Duration = Match3Const::SwapFrames;
        }
        context.RefreshButterflyColor();
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        const SwapRes result = SwapResult.result;
        const int flag1 = SwapResult.match1;
        const int flag2 = SwapResult.match2;
        // Both pointers are fetched by cell before the exchange, so item1 stands for the content
        // of the first cell.
        ItemData* item1 = context.GetItem(index1);
        ItemData* item2 = context.GetItem(index2);
        if (result == SwapRes::ExploderNormal || result == SwapRes::ExploderSwap)
        {
            swapSuccess = true;
            if (result == SwapRes::ExploderNormal)
            {
                // A flag of 1 means that side of the swap also made a match, which has to be
                // recorded next to the special's own effect.
                if (flag1 == 1 || flag2 == 1)
                {
                    SetSwapCoords(context, flag1, flag2);
                    // Has to come before ExchangeItemData, because it finds the ordinary piece by
                    // its old cell.
                    ChangeBlockState(context);
                }
                else
                {
                    // The first type wins if it is set: a line at the first cell gives the line,
                    // an ordinary piece there gives the second type.
                    const ExploderType special = m_T1 != ExploderType::None ? m_T1 : m_T2;
                    if (special != ExploderType::Magnet) context.RefreshButterflyColor();
                }
            }
            item1->ExchangeItemData(*item2);
            CommandView::Get().Move(index1, index2);
            // Runs after the exchange, so the specials are set off with the pieces in their new
            // cells.
            SwapItemLogic::DoSwapExploder(context, coord1->x, coord1->y, coord2->x, coord2->y);
            Platform::Log::Info("swap Exploder");
        }
        else if (result == SwapRes::Failed)
        {
            // The pieces are not exchanged and swapSuccess stays false, which also keeps the view
            // from exchanging its items at End.
            CommandView::Get().AddFailedCount();
            Platform::Log::Info("swap failed");
        }
        else if (result == SwapRes::ThreeMatch)
        {
            swapSuccess = true;
            context.isSwapThreeMatch = true;
            SetSwapCoords(context, flag1, flag2);
            item1->ExchangeItemData(*item2);
            // Both cells are queued once the exchange is done, since either of them may now hold a
            // match.
            context.AddMatchCheckPoint(index1);
            context.AddMatchCheckPoint(index2);
            CommandView::Get().Move(index1, index2);
            Platform::Log::Info("swap success");
        }
        NextStatus(CommandStatus::Destroy);
    }
}

// Records the matching side first. Flags 1 and 1 pass both coordinates, 0 and 1 pass only the
// second, and 0 and 0 record nothing.
void StartSwapCommand::SetSwapCoords(BoardContext& context, int flag1, int flag2)
{
    if (flag1 == 1)
        context.SetSwapSuccessCoord(coord1, flag2 == 1 ? coord2 : nullptr);
    else if (flag2 == 1)
        context.SetSwapSuccessCoord(coord2, nullptr);
}

void StartSwapCommand::ChangeBlockState(BoardContext& context)
{
    // The ordinary piece is the one that is not the special (read before the exchange).
    const bool firstIsSpecial = m_T1 != ExploderType::None;
    // If the special sits at the first cell, the ordinary piece is read from the second, and the
    // other way round.
    const ItemData* ordinary = context.GetItem(BoardContext::ConvertCoordToIndex(firstIsSpecial ? *coord2 : *coord1));
    const ExploderType special = firstIsSpecial ? m_T1 : m_T2;
    // A piece without colour, or a magnet as the special, leaves the flag as it was.
    if (ordinary && ordinary->HasComponent<Color>() && special != ExploderType::Magnet) context.isSwapThreeMatch = true;
}

void StartSwapCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // With a coordinate missing, both the logic and the view step return before touching the
    // board.
    if (!coord1 || !coord2) return;
    const int index1 = BoardContext::ConvertCoordToIndex(*coord1);
    const int index2 = BoardContext::ConvertCoordToIndex(*coord2);
    IItemView* v1 = CommandUtil::ItemViewOf(contextView, index1);
    IItemView* v2 = CommandUtil::ItemViewOf(contextView, index2);
    ++_frameCount;
    // Progress runs in elevenths: the first view step gives 1/11 and the tenth 10/11, so the
    // fraction is still short of 1 after ten steps.
    const float t = static_cast<float>(_frameCount) / static_cast<float>(_animTime);
    const Vector3 p1 = CommandUtil::CellPos(index1);
    const Vector3 p2 = CommandUtil::CellPos(index2);
    const bool pair = SwapResult.result == SwapRes::ExploderSwap;
    const int movement = pair ? PairMovement(m_T1, m_T2) : 0;
    // Movement 0 passes both tests, 1 only the first, and 2 neither, which leaves the pieces to
    // the pair's own effect.
    if (movement <= 1 && v1) v1->PlaySwapTopAnim(p1, p2, t);
    if (movement == 0 && v2) v2->PlaySwapBotAnim(p2, p1, t);
    if (status == CommandStatus::Start)
    {
        if (pair)
            PlayExploderSwapEffect(context, contextView);
        else
            PlayNormalSwapEffect(contextView);
        CommandUtil::PlaySound(SoundId::Swap);
    }
    else if (status == CommandStatus::End)
    {
        // Relies on the logic's End having set swapSuccess. A failed swap keeps each view at its
        // cell.
        if (swapSuccess && contextView) contextView->ExchangeItemView(index1, index2);
        using R = SwappingResultEventArgs::SwapResultType;
        // Every outcome other than Failed is reported as Success, including swaps that set off a
        // special.
        CommandUtil::FireNow(context, this,
                             SwappingResultEventArgs::Create(
                                 SwapResult.result == SwapRes::Failed ? R::Failed : R::Success, coord1, coord2));
    }
}

void StartSwapCommand::PlayNormalSwapEffect(IBoardView* contextView)
{
    const int index1 = BoardContext::ConvertCoordToIndex(*coord1);
    const int index2 = BoardContext::ConvertCoordToIndex(*coord2);
    if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, index1)) v1->SetOrder(1);
    if (IItemView* v2 = CommandUtil::ItemViewOf(contextView, index2)) v2->SetOrder(0);
    const Vector3 p1 = CommandUtil::CellPos(index1);
    const Vector3 p2 = CommandUtil::CellPos(index2);
    // The particle sits halfway between the two cells. The flag is true when both share a column,
    // as with (3,4) and (4,4).
    CommandView::Get().PlaySwapParticle(Vector3{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0.0f}, coord1->y == coord2->y);
}

void StartSwapCommand::PlayExploderSwapEffect(BoardContext& context, IBoardView* contextView)
{
    using E = ExploderType;
    const int index1 = BoardContext::ConvertCoordToIndex(*coord1);
    IItemView* v1 = CommandUtil::ItemViewOf(contextView, index1);
    // Magnet is left out on purpose of this test, so a plane swapped with a magnet ends in the
    // last branch with the normal effect.
    const bool t2Special = m_T2 == E::Plane || IsLine(m_T2) || m_T2 == E::Square;
    if ((m_T1 == E::Plane && t2Special) || (IsLine(m_T1) && m_T2 == E::Plane) ||
        (m_T1 == E::Square && m_T2 == E::Plane))
    {
        if (v1) v1->SetOrder(1);
    }
    else if (IsLine(m_T1) && IsLine(m_T2))
    {
        // Two lines use the particle too, but the flag is fixed to false whatever the direction of
        // the swap.
        const int index2 = BoardContext::ConvertCoordToIndex(*coord2);
        const Vector3 p1 = CommandUtil::CellPos(index1);
        const Vector3 p2 = CommandUtil::CellPos(index2);
        CommandView::Get().PlaySwapParticle(Vector3{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0.0f}, false);
        if (v1) v1->SetOrder(1);
    }
    else if ((IsLine(m_T1) && m_T2 == E::Square) || (m_T1 == E::Square && IsLine(m_T2)))
        ExplodingRowColSquareCommand::PlaySwapEffect(context, contextView, *coord1, *coord2);
    else if (m_T1 == E::Square && m_T2 == E::Square)
        ExplodingSquareSquareCommand::PlaySwapEffect(context, contextView, *coord1, *coord2);
    else if (m_T1 == E::Magnet && m_T2 == E::Magnet)
        ExplodingMagnetMagnetCommand::PlaySwapEffect(context, contextView, *coord1, *coord2);
    else
        PlayNormalSwapEffect(contextView);
}

} // namespace Orvik::Match
