#include "player/login/LoginServices.h"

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

void LoginServices::Reset()
{
    Slot() = LoginServices{};
}
} // namespace Orvik
