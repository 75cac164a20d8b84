/*
 * Keeps one start-up hook table in a function-local static, built on first use, so Install and
 * Current reach the same object.
 */
#include "frame/procedure/StartupHooks.h"

#include "platform/core/SeamAudit.h"

namespace Orvik
{
namespace
{
StartupHooks& Slot()
{
    static StartupHooks hooks;
    return hooks;
}
} // namespace

void StartupHooks::Install(StartupHooks hooks)
{
    Slot() = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const StartupHooks& { return Slot(); });
}
const StartupHooks& StartupHooks::Current()
{
    return Slot();
}
} // namespace Orvik
