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

void ListLoginServices(std::vector<Platform::SeamSlot>& out)
{
    const LoginServices& s = Slot();
    SEAM_SLOT(out, "LoginServices", s, isMobilePlatform);
    SEAM_SLOT(out, "LoginServices", s, deviceUniqueIdentifier);
    SEAM_SLOT(out, "LoginServices", s, isDeveloperMode);
    SEAM_SLOT(out, "LoginServices", s, enterGame);
    SEAM_SLOT(out, "LoginServices", s, showPopup);
    SEAM_SLOT(out, "LoginServices", s, player.publishPlayerInfo);
    SEAM_SLOT(out, "LoginServices", s, player.publishUserInitFinished);
    SEAM_SLOT(out, "LoginServices", s, player.initWithPlayerId);
    SEAM_SLOT(out, "LoginServices", s, player.setNeedCG);
    SEAM_SLOT(out, "LoginServices", s, player.levelTestGroup);
    SEAM_SLOT(out, "LoginServices", s, player.setLevelTestGroup);
    SEAM_SLOT(out, "LoginServices", s, player.clearMemoryData);
    SEAM_SLOT(out, "LoginServices", s, player.isMiniGameAbTestOpen);
    SEAM_SLOT(out, "LoginServices", s, localServer.initialPlayer);
    SEAM_SLOT(out, "LoginServices", s, localServer.refreshServerModel);
    SEAM_SLOT(out, "LoginServices", s, localServer.offlineInit);
    SEAM_SLOT(out, "LoginServices", s, sdk.autoLogin);
    SEAM_SLOT(out, "LoginServices", s, sdk.thirdPartyLogin);
    SEAM_SLOT(out, "LoginServices", s, sdk.logout);
    SEAM_SLOT(out, "LoginServices", s, sdk.bindUserID);
    SEAM_SLOT(out, "LoginServices", s, config.constantsInit);
    SEAM_SLOT(out, "LoginServices", s, config.constantsOfflineInit);
    SEAM_SLOT(out, "LoginServices", s, config.isInReview);
    SEAM_SLOT(out, "LoginServices", s, config.abTestInit);
    SEAM_SLOT(out, "LoginServices", s, config.abTestOfflineInit);
    SEAM_SLOT(out, "LoginServices", s, config.abTestApply);
    SEAM_SLOT(out, "LoginServices", s, config.valueControlInit);
    SEAM_SLOT(out, "LoginServices", s, config.valueControlForce);
    SEAM_SLOT(out, "LoginServices", s, config.activityInit);
    SEAM_SLOT(out, "LoginServices", s, config.levelConfigInit);
    SEAM_SLOT(out, "LoginServices", s, config.clearConfig);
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
