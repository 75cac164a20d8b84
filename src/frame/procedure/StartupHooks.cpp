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
namespace
{
void ListStartupHooks(std::vector<Platform::SeamSlot>& out)
{
    SEAM_SLOT(out, "StartupHooks", Slot(), initBuildInfo);
    SEAM_SLOT(out, "StartupHooks", Slot(), initAppConfig);
    SEAM_SLOT(out, "StartupHooks", Slot(), appLogLevel);
    SEAM_SLOT(out, "StartupHooks", Slot(), initDefaultDictionary);
    SEAM_SLOT(out, "StartupHooks", Slot(), initAds);
    SEAM_SLOT(out, "StartupHooks", Slot(), serverId);
    SEAM_SLOT(out, "StartupHooks", Slot(), systemLanguageCode);
    SEAM_SLOT(out, "StartupHooks", Slot(), tableList);
    SEAM_SLOT(out, "StartupHooks", Slot(), loadDataTable);
    SEAM_SLOT(out, "StartupHooks", Slot(), setCachedConstantsJson);
    SEAM_SLOT(out, "StartupHooks", Slot(), setCachedAbTestJson);
    SEAM_SLOT(out, "StartupHooks", Slot(), preloadLevelConfigs);
    SEAM_SLOT(out, "StartupHooks", Slot(), initBigMap);
    SEAM_SLOT(out, "StartupHooks", Slot(), startLevelHelper);
    SEAM_SLOT(out, "StartupHooks", Slot(), setMainFont);
}
} // namespace

void StartupHooks::Install(StartupHooks hooks)
{
    Slot() = std::move(hooks);
    Platform::SeamAudit::Register("StartupHooks", &ListStartupHooks);
}
const StartupHooks& StartupHooks::Current()
{
    return Slot();
}
} // namespace Orvik
