/*
 * Logs a phase's class name on entry and gives derived phases the start-up clock, read from
 * RealClock.
 */
#include "frame/procedure/ProcedureBase.h"

#include "frame/time/RealClock.h"
#include "platform/core/Log.h"

namespace Orvik
{
void ProcedureBase::OnEnter(ProcedureOwner&)
{
    Platform::Log::Info("Procedure enter {0}", ClassName());
}

double ProcedureBase::SecondsSinceStart()
{
    return RealClock::SecondsSinceStart();
}
} // namespace Orvik
