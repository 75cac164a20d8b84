/*
 * Throws a brown piece at a cell and converts the cell when it lands. Start winds up and sizes the
 * flight from its distance, Running flies and lands, and End takes the cell out of the board's
 * blackBagFlyGrid. RunningLogic changes the item while RunningView draws, and they share two
 * counters: logic lowers flyDuration while the view raises offsetTime, and the piece lands when
 * they meet. The view pass is therefore needed for the landing even when the cell has no view.
 */
#include "match/commands/flights/BlackBagFlyToTargetCmd.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/events/CollectEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

BlackBagFlyToTargetCmd::BlackBagFlyToTargetCmd(const Vector3& start, const Vector3& end, int target,
                                               Constant::BoardColorType color)
    : ThrowFlightCommand(start, end, target, color)
{
}

void BlackBagFlyToTargetCmd::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        // Distance 3 gives b = 30, so Duration is 70 and flyDuration starts at 59. Each Start pass
        // sets both afresh; the countdown of flyDuration begins only in Running.
        const int b = static_cast<int>(std::floor(10.0f * Distance(startPos, endPos)));
        Duration = b + 40;
        flyDuration = b + 29;
        ++time;
        if (time >= playAnimTime) NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        if (flyDuration > 0) --flyDuration;
        // As both counters move, a flyDuration of 59 is met after about 30 frames if offsetTime
        // starts from 0. isFlyEnd keeps the conversion from repeating on later frames.
        if (!isFlyEnd && offsetTime >= flyDuration)
        {
            isFlyEnd = true;
            // The report takes the item as it was before the landing, so it comes before the cell
            // is cleaned.
            ReportCoveredColor(context, *item, "blackBag");
            item->CleanItemData();
            item->SetItemType(Constant::ItemType::Base);
            item->AddComponent<Color>(Constant::BoardColorType::Brown);
            item->AddStatus(ItemStatusType::WaitExploding);
        }
        if (offsetTime >= Duration) NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        item->AddStatus(ItemStatusType::None);
        auto& grid = context.blackBagFlyGrid;
        grid.erase(std::remove(grid.begin(), grid.end(), itemIndex), grid.end());
        NextStatus(CommandStatus::Destroy);
    }
}

void BlackBagFlyToTargetCmd::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (status == CommandStatus::Start)
    {
        // The sprite appears 5 frames before the wind-up ends. The equality test is enough because
        // time grows by one per logic pass.
        if (time == playAnimTime1)
        {
            obj = CommandView::NextHandle();
            IBoardCommandView::NamedSprite sprite;
            sprite.objectName = "CreatBlocker";
            sprite.sprite = Constant::GetCreatBlockerImg(Constant::LevelTargetType::BaseBrown);
            sprite.sortingLayer = "Base";
            sprite.order = 1;
            sprite.scale = 0.6f;
            CommandView::Get().NamedSpriteStart(obj, sprite, startPos);
        }
    }
    else if (status == CommandStatus::Running)
    {
        if (obj != 0 && offsetTime < flyDuration)
        {
            // The numerator grows while the denominator shrinks, so the flight speeds up: 10 with
            // a flyDuration of 50 gives 10 / 49, about 0.2, and 20 with 40 gives 20 / 39, about
            // 0.51.
            const float t =
                flyDuration > 1 ? static_cast<float>(offsetTime) / static_cast<float>(flyDuration - 1) : 1.0f;
            const float d = Distance(startPos, endPos);
            // Both control points lift the curve: over a distance of 5 they sit 1.5 + 2 = 3.5
            // above the ends.
            const Vector3 c1{startPos.x, startPos.y + 1.5f + d / 2.5f, 0.0f};
            const Vector3 c2{endPos.x, endPos.y + 1.5f + d / 2.5f, 0.0f};
            const float u = 1.0f - t;
            auto axis = [&](float s, float a, float b, float e)
            { return u * u * u * s + 3 * t * u * u * a + 3 * t * t * u * b + t * t * t * e; };
            IBoardCommandView& commandView = CommandView::Get();
            commandView.FlySpriteMove(
                obj, Vector3{axis(startPos.x, c1.x, c2.x, endPos.x), axis(startPos.y, c1.y, c2.y, endPos.y), 0.0f});
            commandView.FlySpriteScale(obj, std::min(t + 0.6f, 1.0f));
            if (offsetTime > 2) commandView.FlySpriteLayer(obj, true, "ItemMerge");
            if (!isAddParticle)
            {
                isAddParticle = true;
                commandView.FlySpriteTrail(obj, "Effect_heipibao_tuowei/Effect_heipibao_tuowei", "ItemMerge", -1);
            }
        }
        else if (offsetTime >= flyDuration && !isCreateChess)
        {
            // Reached by the same comparison as the landing in RunningLogic, so InitItem draws the
            // brown piece the cell has become.
            isCreateChess = true;
            if (obj != 0) CommandView::Get().FlySpriteEnd(obj);
            if (view)
            {
                view->CleanItemView();
                if (const ItemData* item = context.GetItem(itemIndex)) view->InitItem(*item);
                view->PlayBounceEffect();
            }
        }
        ++offsetTime;
    }
    else if (status == CommandStatus::End)
    {
        if (view && !context.GetItem(itemIndex)->IsEmpty()) view->StopBounceEffect();
        FlyColorToGoal(context);
        CommandUtil::PlaySound(SoundId::BlackBagLand);
    }
}

} // namespace Orvik::Match
