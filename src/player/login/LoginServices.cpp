/*
 * Holds the one process-wide table of login hooks in a function-local static, which exists from
 * its first use on. Install replaces the whole table with its four parts, and Current hands out a
 * reference to that same object.
 */
#include "player/login/LoginServices.h"

#include "platform/core/SeamAudit.h"

namespace Orvik
{
namespace
{
LoginServices& Slot()
{
    static LoginServices services;
    return services;
}

} // namespace

LoginServices& LoginServices::Current()
{
    return Slot();
}

void LoginServices::Install(LoginServices services)
{
    Slot() = std::move(services);
}

void LoginServices::AddToSeamCheck()
{
    // The table and its four parts, each its own table.
    Platform::SeamAudit::RegisterTable([]() -> const LoginServices& { return Slot(); });
    // Each getter asks Slot() when it runs, so it sees the table installed by then.
    Platform::SeamAudit::RegisterTable([]() -> const LoginPlayerHooks& { return Slot().player; });
    Platform::SeamAudit::RegisterTable([]() -> const LoginLocalServerHooks& { return Slot().localServer; });
    Platform::SeamAudit::RegisterTable([]() -> const LoginSdkHooks& { return Slot().sdk; });
    Platform::SeamAudit::RegisterTable([]() -> const LoginConfigHooks& { return Slot().config; });
}

void LoginServices::Reset()
{
    Slot() = LoginServices{};
    // Takes off the same five tables that AddToSeamCheck registers.
    for (const char* table :
         {LoginServices::SeamTableName, LoginPlayerHooks::SeamTableName, LoginLocalServerHooks::SeamTableName,
          LoginSdkHooks::SeamTableName, LoginConfigHooks::SeamTableName})
        Platform::SeamAudit::Unregister(table);
}
} // namespace Orvik
