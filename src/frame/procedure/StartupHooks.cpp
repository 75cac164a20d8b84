#include "frame/procedure/StartupHooks.h"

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
}
const StartupHooks& StartupHooks::Current()
{
    return Slot();
}
} // namespace Orvik
