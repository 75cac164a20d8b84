/*
 * Connects the event pool to the message rules: a subscribed event becomes one Dispatch, which
 * runs the before-hook, handles the message, calls one callback and then saves. All of it happens
 * synchronously inside the event call. The object holds references to a model, a world and a pool
 * it does not own, so these must outlive it or, for the pool, Clear must run first.
 */
#include "localserver/LocalServerMessageControl.h"

#include "localserver/ServerModel.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"

namespace Orvik::LocalServer
{
LocalServerMessageControl::LocalServerMessageControl(ServerModel& model, ServerWorld& world, Clock clock)
    : m_Model(model), m_World(&world), m_Clock(std::move(clock))
{
}

LocalServerMessageControl::~LocalServerMessageControl()
{
    Clear();
}

void LocalServerMessageControl::Initial(Platform::EventComponent& events)
{
    // A second call is ignored, even with another pool, until Clear has run.
    if (m_Events) return;
    m_Events = &events;
    events.Subscribe(MsgSendMessageEventArgs::EventId, this, &LocalServerMessageControl::OnResClientMessage);
}

void LocalServerMessageControl::Clear()
{
    if (!m_Events) return;
    // The pool drops every handler when it shuts down, before the components go.
    if (m_Events->Check(MsgSendMessageEventArgs::EventId, this, &LocalServerMessageControl::OnResClientMessage))
        m_Events->Unsubscribe(MsgSendMessageEventArgs::EventId, this, &LocalServerMessageControl::OnResClientMessage);
    m_Events = nullptr;
}

void LocalServerMessageControl::OnResClientMessage(Platform::EventSender, const Platform::EventArgsBase& e)
{
    Dispatch(static_cast<const MsgSendMessageEventArgs&>(e));
}

void LocalServerMessageControl::Dispatch(const MsgSendMessageEventArgs& e)
{
    // Copies: the callbacks may publish events, and the pooled arguments are recycled after us.
    const std::string method = e.MessageId;
    const auto success = e.MessageSuccessCallBack;
    const auto failed = e.MessageFailedCallBack;
    // Has to run before the context is built: the context binds the current world, so one swapped
    // in by the hook is the one the handler sees.
    if (m_BeforeDispatch && HasMessageHandler(method)) m_BeforeDispatch();
    // Without a clock the handlers see time 0, the Unix epoch.
    MessageContext context{m_Model, *m_World, m_Clock ? m_Clock() : 0};
    const MessageAnswer answer = HandleMessage(method, e.MessageRequestBean, context);
    // The state may already have changed by now, so an exception from a callback is logged and the
    // save below still runs.
    try
    {
        if (answer.success)
        {
            if (success) success(answer.response);
        }
        else if (failed)
            failed(answer.code);
    }
    catch (const std::exception& error)
    {
        Platform::Log::Error("LocalServer: the caller of {0} failed on its answer: {1}", Platform::LogText(method),
                             Platform::LogText(error.what()));
    }
    // An unknown method reached no handler and changed nothing, so nothing is written. A known one
    // is saved even after a failure code, since it may have changed state before failing.
    if (!HasMessageHandler(method)) return;
    m_Model.Save(false);
    if (m_AfterSave) m_AfterSave();
}
} // namespace Orvik::LocalServer
