/*
 * Holds the one hook table shared by its callers, built on the first call.
 */
#include "hud/mail/TownScreenHooks.h"

namespace Orvik
{
TownScreenHooks& GetTownScreenHooks()
{
    static TownScreenHooks hooks;
    return hooks;
}
} // namespace Orvik
