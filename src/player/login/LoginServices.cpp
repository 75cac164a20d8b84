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

// The table and its four parts, each from its own slot list.
void ListLoginServices(std::vector<Platform::SeamSlot>& out)
{
    const LoginServices& s = Slot();
    s.SeamList(out);
    s.player.SeamList(out);
    s.localServer.SeamList(out);
    s.sdk.SeamList(out);
    s.config.SeamList(out);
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
    Platform::SeamAudit::Register("LoginServices", &ListLoginServices);
}

void LoginServices::Reset()
{
    Slot() = LoginServices{};
    Platform::SeamAudit::Unregister("LoginServices");
}
} // namespace Orvik
