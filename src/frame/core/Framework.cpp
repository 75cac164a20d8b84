/*
 * Stores and clears the component tables, and passes the settings store on during the second pass.
 */
#include "frame/core/Framework.h"

#include "frame/settings/PlayerSettingComponent.h"

namespace Orvik
{
void Framework::InitBuiltinComponents(const BuiltinComponents& parts)
{
    s_Builtin = parts;
}

void Framework::InitCustomComponents(const CustomComponents& parts)
{
    s_Custom = parts;
    // Reads s_Builtin, so InitBuiltinComponents must run first; otherwise a null store is handed
    // over.
    if (s_Custom.PlayerSetting != nullptr) s_Custom.PlayerSetting->SetSettingManager(s_Builtin.Setting);
}

void Framework::Uninstall()
{
    s_Custom = CustomComponents{};
    s_Builtin = BuiltinComponents{};
}
} // namespace Orvik
