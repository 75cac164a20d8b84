/*
 * Reduces the engine's runtime platform to three app platforms with lower-case names, and tests a
 * platform name against a list.
 */
#include "frame/util/HelpUtility.h"

#include "platform/engine/Engine.h"

namespace Orvik
{
AppPlatform HelpUtility::GetAppPlatform()
{
    const Platform::Engine* engine = Platform::Engine::Current();
    // Without a current engine the platform counts as Other, which passes both tests below and
    // ends as PC.
    const auto platform = engine ? engine->Device().platform : Platform::RuntimePlatform::Other;
    if (platform == Platform::RuntimePlatform::IPhonePlayer) return AppPlatform::IOS;
    if (platform == Platform::RuntimePlatform::Android) return AppPlatform::Android;
    return AppPlatform::PC;
}

std::string HelpUtility::GetAppPlatformToString()
{
    return GetAppPlatformToString(GetAppPlatform());
}

std::string HelpUtility::GetAppPlatformToString(AppPlatform platform)
{
    if (platform == AppPlatform::IOS) return "ios";
    if (platform == AppPlatform::Android) return "android";
    return "pc";
}

bool HelpUtility::isPlat(std::string_view platform, std::string_view platformList)
{
    if (platformList.empty()) return true;
    // An empty platform is found at position 0, so it passes every list.
    return platformList.find(platform) != std::string_view::npos;
}
} // namespace Orvik
