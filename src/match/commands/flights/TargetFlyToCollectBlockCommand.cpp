/*
 * Flies a coloured sprite from a cell into a curtain or shovel collector, and can order the
 * collector's end on arrival. The logic step reports the piece to the level target at the start,
 * sets the flight time and counts down the delay; the view step finds the end point, moves the
 * sprite and asks for End. At End the logic may queue the finishing command, and the view removes
 * the sprite and redraws the count.
 */
#include "match/commands/flights/TargetFlyToCollectBlockCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/DestroyCurtainCommand.h"
#include "match/commands/blockers/ExplodingShovelCommand.h"
#include "match/model/events/LevelEvents.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvik::Match
{

using Constant::BoardTileType;

namespace
{
// An exact test, used to tell that no end point was given; a real end at the origin would also
// count as not given.
bool IsZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}
} // namespace

// Leaves endPos at zero, which makes the view step look the collector up.
TargetFlyToCollectBlockCommand::TargetFlyToCollectBlockCommand(BoardTileType type, const ItemData& itemData,
                                                               Constant::BoardColorType color, int level, int count,
                                                               int target, int delay)
    : CommandBase(itemData.Index()), colorType(color), originLevel(level), matchCount(count), targetIndex(target),
      delayFrame(delay), tileType(type), isCreatCmd(true)
{
    startPos = CommandUtil::CellPos(static_cast<float>(itemData.Coord().x), static_cast<float>(itemData.Coord().y));
}

// Here target comes before level and count, while the other form has it after them. All three are
// int, so the compiler won't notice a mix-up.
TargetFlyToCollectBlockCommand::TargetFlyToCollectBlockCommand(BoardTileType type, const ItemData& itemData,
                                                               Constant::BoardColorType color, int target, int level,
                                                               int count, const Vector3& end, int delay)
    : CommandBase(itemData.Index()), colorType(color), originLevel(level), matchCount(count), targetIndex(target),
      endPos(end), delayFrame(delay), tileType(type), isCreatCmd(false)
{
    startPos = CommandUtil::CellPos(static_cast<float>(itemData.Coord().x), static_cast<float>(itemData.Coord().y));
}

bool TargetFlyToCollectBlockCommand::IsCurtain() const
{
    // Any other tile type is handled as a shovel.
    return tileType == BoardTileType::Curtain || tileType == BoardTileType::OtherCurtain;
}

// A curtain is searched in the upper layer, a shovel in the base. The result is null when the cell
// has no view or holds a controller of another kind, so callers test it.
IViewController* TargetFlyToCollectBlockCommand::Collector(IBoardView* contextView) const
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, targetIndex);
    if (!view) return nullptr;
    IViewController* controller =
        IsCurtain() ? view->GetOtherLayerController(ViewLayer::Upper) : view->GetBaseController();
    const ViewControllerKind wanted =
        IsCurtain() ? ViewControllerKind::BlockerCurtainView : ViewControllerKind::BlockerShovelView;
    return controller && controller->Kind() == wanted ? controller : nullptr;
}

void TargetFlyToCollectBlockCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // Sent as the flight begins, so the level target does not wait for the sprite to arrive.
        CommandUtil::FireNow(
            context, this,
            UpdateTargetsEventArgs::Create(context.Events(), matchCount,
                                           BoardContext::ChangeBoardColTypeToLevelTargetType(colorType)));
        NextStatus(CommandStatus::Running);
        // Measured before the view step looks the collector up: the first form still
        // flies toward the origin here.
        const float d = Distance(startPos, endPos);
        // A distance of 10 gives 10 / 6 / 0.0167 * 1.2, cut to 119; a distance of 5 would give 59
        // and is raised to 60.
        Duration = std::max(60, static_cast<int>(std::floor(d / 6.0f / 0.0167f * 1.2f)));
    }
    else if (status == CommandStatus::Running)
        --delayFrame;
    else if (status == CommandStatus::End)
    {
        // With a goal of 8, the flight carrying count 8 queues the finishing command and the one
        // carrying count 5 just ends.
        if (originLevel == matchCount && isCreatCmd)
        {
            if (IsCurtain())
                context.AddDestroyCommand(
                    std::make_shared<DestroyCurtainCommand>(targetIndex, originLevel, originLevel));
            else
                context.AddExplodingCommand(
                    std::make_shared<ExplodingShovelCommand>(targetIndex, originLevel, originLevel));
        }
        NextStatus(CommandStatus::Destroy);
    }
}

// Steps offsetTime before drawing, so the first call already moves the sprite off startPos.
void TargetFlyToCollectBlockCommand::FlyToTarget()
{
    ++offsetTime;
    const float t = Duration > 0 ? static_cast<float>(offsetTime) / static_cast<float>(Duration) : 1.0f;
    const float s = 2.0f * t - t * t;
    // The control point is above the start, so the piece rises first and then bends toward the
    // end; for a distance of 5 it is 3.5 units up.
    const Vector3 control{startPos.x, startPos.y + 1.5f + Distance(startPos, endPos) / 2.5f, 0.0f};
    const float a = (1.0f - s) * (1.0f - s);
    const float b = 2.0f * s * (1.0f - s);
    const float c = s * s;
    CommandView::Get().FlySpriteMove(obj, Vector3{a * startPos.x + b * control.x + c * endPos.x,
                                                  a * startPos.y + b * control.y + c * endPos.y,
                                                  a * startPos.z + b * control.z + c * endPos.z});
}

void TargetFlyToCollectBlockCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        obj = CommandView::NextHandle();
        IBoardCommandView::NamedSprite piece;
        piece.objectName = "flyChess";
        // The colour's enum number is part of the sprite name, so renumbering the colours would
        // pick other pictures.
        piece.sprite = "Base_" + std::to_string(static_cast<int>(colorType));
        piece.sortingLayer = "UIEffect";
        piece.order = -5;
        piece.uiLayer = true;
        CommandView::Get().NamedSpriteStart(obj, piece, startPos);
        // Without a collector the end stays zero and the sprite flies to the origin.
        if (IsZero(endPos))
            if (IViewController* collector = Collector(contextView)) endPos = collector->GetTargetPosition();
        // A flight without delay takes its first step in this frame; a delayed one shows its
        // sprite resting at startPos meanwhile.
        if (delayFrame == 0) FlyToTarget();
    }
    else if (status == CommandStatus::Running)
    {
        if (delayFrame > 0) return;
        // The sprite is the command's own handle, so it is never gone before the end.
        if (offsetTime > Duration)
            NextStatus(CommandStatus::End);
        else
            FlyToTarget();
    }
    else if (status == CommandStatus::End)
    {
        CommandView::Get().FlySpriteEnd(obj);
        // A count beyond the goal leaves the text alone: 9 of 8 redraws nothing.
        if (originLevel >= matchCount)
            if (IViewController* collector = Collector(contextView)) collector->RefreshText(originLevel, matchCount);
    }
}

} // namespace Orvik::Match
