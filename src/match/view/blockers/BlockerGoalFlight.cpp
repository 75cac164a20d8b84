/*
 * Gives blocker views one place to launch a collected part towards its goal and to report its
 * arrival. The motion is handed to BoardEffect and the count goes to the board's event bus; the
 * two are separate, so a caller that wants the goal counted must call FireUpdateTarget itself, for
 * instance from its success callback.
 */
#include "match/view/blockers/BlockerGoalFlight.h"

#include "match/commands/flights/CollectFlyTime.h"
#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectCollectFlight.h"

#include <utility>

namespace Orvik::Match::BlockerGoalFlight
{

using Platform::SceneObject;
using Platform::SceneObjectId;

Vector3 GetCommonCollectDistance(Int2 coord, const Vector3& position)
{
    return BoardEffect::GetCommonCollectDistance(coord, position);
}

float FlightSeconds(const Vector3& position, const Vector3& endPos)
{
    // The hop is a fixed extra on top of the time that Common works out from the two points.
    return CollectFlyTime::Common(position, endPos) + CollectFlyTime::HopSeconds;
}

void PlayCommonCollectOneAnim(SceneObject* object, const Vector3& position, const Vector3& endPos, Int2 coord,
                              std::function<void()> success, bool isPlayTow)
{
    BoardEffect::PlayCommonCollectOneAnim(object, position, endPos, coord, std::move(success), isPlayTow, {}, {});
}

void PlayCommonCollectTwoAnim(SceneObjectId id, std::function<void()> success)
{
    BoardEffect::PlayCommonCollectTwoAnim(ViewAssets::Resolve(id), std::move(success));
}

void FireUpdateTarget(BoardContext* context, const void* sender, Constant::LevelTargetType target)
{
    // Without a context or a bus the report is dropped quietly, so a flight can run without a
    // board.
    BoardEventBus* events = context ? context->Events() : nullptr;
    if (!events) return;
    events->Fire(sender, MatchGameEventArgs::Create(static_cast<int>(MatchGameEventArgs::OperationType::UpdateTarget),
                                                    1, static_cast<int>(target)));
}

} // namespace Orvik::Match::BlockerGoalFlight
