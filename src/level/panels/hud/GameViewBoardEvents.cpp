/*
 * Wraps the event classes behind plain functions: ids to subscribe with, readers for received
 * arguments, and senders. The readers take an untyped pointer and check for null and for the event
 * id before they cast to the concrete class; for anything else they answer 0, false or an empty
 * list. Pause and resume go out through Publish, which prefers the board's own events. The other
 * senders use the framework's event component and do nothing when there is none.
 */
#include "level/panels/hud/GameViewBoardEvents.h"

#include "frame/core/Framework.h"
#include "match/model/BoardContext.h"
#include "match/session/SessionEvents.h"
#include "platform/framework/EventComponent.h"
#include "player/PurchaseEvents.h"

namespace Orvik::Level::GameViewBoardEvents
{
int UsePropCompleteId()
{
    return UsePropCompleteEventArgs::EventId;
}
int UseItemId()
{
    return UseItemEventArgs::EventId;
}
int CloseGameViewId()
{
    return CloseGameViewEventArgs::EventId;
}
int UseFistPropId()
{
    return UseFistPropEventArgs::EventId;
}
int UsePropCompleteType(const void* e)
{
    // A cast from void does not adjust the address, so the caller must pass a pointer that was an
    // EventArgsBase pointer before it lost its type. The same holds for the other readers.
    const auto* args = static_cast<const Platform::EventArgsBase*>(e);
    if (args == nullptr || args->Id() != UsePropCompleteEventArgs::EventId) return 0;
    return static_cast<int>(static_cast<const UsePropCompleteEventArgs*>(args)->propType);
}
bool UseItemSucceeded(const void* e)
{
    const auto* args = static_cast<const Platform::EventArgsBase*>(e);
    if (args == nullptr || args->Id() != UseItemEventArgs::EventId) return false;
    return static_cast<const UseItemEventArgs*>(args)->isUseSuccess;
}

namespace
{
// Sends the event to one receiver only: the board's events if the context has them, otherwise the
// framework's. The pointer is moved away in the branch taken, so it cannot be sent a second time.
void Publish(Match::BoardContext* context, BoardEventPtr e)
{
    if (context != nullptr && context->Events() != nullptr)
        context->Events()->FireNow(nullptr, std::move(e));
    else if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, std::move(e));
}
} // namespace

void FirePause(Match::BoardContext* context)
{
    Publish(context, BoardOpenPanelContextPauseEventArgs::Create());
}
void FireResume(Match::BoardContext* context)
{
    // Resuming is sent as the closing of a board window, with None as the window's name.
    Publish(context, BoardUGUICloseEventArgs::Create(BoardUIName::None));
}

int StartLevelId()
{
    return StartLevelEventArgs::EventId;
}
// False stands both for a failed start and for a different event, so a caller that must tell them
// apart has to compare the id with StartLevelId first.
bool StartLevelSucceeded(const void* e)
{
    const auto* args = static_cast<const Platform::EventArgsBase*>(e);
    if (args == nullptr || args->Id() != StartLevelEventArgs::EventId) return false;
    return static_cast<const StartLevelEventArgs*>(args)->isSuccess;
}
void FireStartLevel(bool isSuccess)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, StartLevelEventArgs::Create(isSuccess));
}
int RefreshMatchGameId()
{
    return RefreshMatchGameEventArgs::EventId;
}
void FireRefreshMatchGame()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, RefreshMatchGameEventArgs::Create());
}

int PropBuySuccessId()
{
    return PropBuySucceseEventArgs::EventId;
}
std::vector<int> PropBuySuccessIds(const void* e)
{
    const auto* args = static_cast<const Platform::EventArgsBase*>(e);
    if (args == nullptr || args->Id() != PropBuySucceseEventArgs::EventId) return {};
    const auto& ids = static_cast<const PropBuySucceseEventArgs*>(args)->GoodsIds;
    // The ids are copied into a new vector, so the caller holds nothing that points into the event
    // arguments.
    return {ids.begin(), ids.end()};
}
} // namespace Orvik::Level::GameViewBoardEvents
