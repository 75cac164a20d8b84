/*
 * Shows a hint for swapping two cells by nudging both pieces and drawing one frame, until the time
 * runs out or StopTips is set. The constructor works out a direction for each piece, Start shows
 * everything, and StopAll takes it back on either way out.
 */
#include "match/commands/hints/MatchTipsExploderCommond.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match
{

using SwapTipsLogic::TipsDir;

MatchTipsExploderCommond::MatchTipsExploderCommond(int index1, int index2, TipsDir dir)
    : CommandBase(index1), itemIndex1(index1), itemIndex2(index2)
{
    Duration = Match3Const::HintFrames;
    TipsDir base = TipsDir::None;
    if (dir == TipsDir::Left || dir == TipsDir::Right)
        base = TipsDir::Left;
    else if (dir == TipsDir::Top || dir == TipsDir::Bottom)
        base = TipsDir::Top;
    if (base == TipsDir::None) return;
    // Relies on the enum order: the value after Left or Top must be its opposite, so TipsDir can't
    // be reordered freely.
    auto next = [](TipsDir d) { return static_cast<TipsDir>(static_cast<int>(d) + 1); };
    // The smaller index gets the base direction and the larger the next one. Cells 12 and 13 with
    // Right give Left for 12 and the value after Left for 13.
    tipsDir1 = itemIndex1 >= itemIndex2 ? next(base) : base;
    tipsDir2 = itemIndex2 >= itemIndex1 ? next(base) : base;
}

void MatchTipsExploderCommond::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        // A hint that was stopped ends without the complete event.
        if (!SwapTipsLogic::StopTips) CommandUtil::Fire(context, &context, MatchTipsCompleteEventArgs::Create());
        NextStatus(CommandStatus::Destroy);
    }
}

void MatchTipsExploderCommond::StopAll(IBoardView* contextView)
{
    if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1)) v1->StopTipsAction();
    if (IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2)) v2->StopTipsAction();
    for (int handle : particleGoList)
        CommandView::Get().HideTipsFrame(handle);
    // After a stop StopAll runs in Running and again at End; the cleared list keeps the handles
    // from being hidden twice.
    particleGoList.clear();
}

void MatchTipsExploderCommond::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        Vector3 position = CommandUtil::CellPos(itemIndex2);
        float angle = 0.0f;
        // Testing one piece is enough, as both directions lie on the same axis; None is placed
        // like a sideways pair.
        if (tipsDir1 == TipsDir::Top || tipsDir1 == TipsDir::Bottom)
        {
            angle = 90.0f;
            position.y += 0.5f;
        }
        else
            position.x -= 0.5f;
        const int handle = CommandView::NextHandle();
        CommandView::Get().ShowTipsFrame(handle, "MatchTips/Effect_tishikuang_06", position, angle);
        particleGoList.push_back(handle);
        if (IItemView* v1 = CommandUtil::ItemViewOf(contextView, itemIndex1))
            v1->TipsItemAction(static_cast<int>(tipsDir1));
        if (IItemView* v2 = CommandUtil::ItemViewOf(contextView, itemIndex2))
            v2->TipsItemAction(static_cast<int>(tipsDir2));
    }
    else if (status == CommandStatus::Running)
    {
        if (!SwapTipsLogic::StopTips) return;
        StopAll(contextView);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
        StopAll(contextView);
}

} // namespace Orvik::Match
