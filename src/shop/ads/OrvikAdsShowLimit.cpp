/*
 * Keeps the period and count under two preference keys and compares them with the period the
 * caller passes, so no timer has to reset them. Init comes first, since it sets the key and limit;
 * without preferences nothing is limited or counted.
 */
#include "shop/ads/OrvikAdsShowLimit.h"

#include "frame/core/Framework.h"
#include "platform/framework/SettingComponent.h"

#include <fmt/format.h>

namespace OrvikSDK::Runtime::Ad
{
void OrvikAdsShowLimit::Init(const std::string& key, const std::string& time, int32_t limit)
{
    _key = key;
    _limit = limit;
    Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
    // A stored period is kept, so a restart does not clear the count.
    if (prefs == nullptr || prefs->HasSetting(GetLimitTimeKey())) return;
    prefs->SetString(GetLimitTimeKey(), time);
    prefs->SetInt(GetLimitCountKey(), 0);
}

bool OrvikAdsShowLimit::IsPlayLimited(const std::string& time) const
{
    if (_limit <= 0) return false;
    Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
    if (prefs == nullptr) return false;
    // A count from another period no longer applies.
    if (prefs->GetString(GetLimitTimeKey(), "") != time) return false;
    // With a limit of 3, counts 0 to 2 pass and 3 blocks.
    return prefs->GetInt(GetLimitCountKey(), 0) >= _limit;
}

void OrvikAdsShowLimit::Increase(const std::string& time)
{
    Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
    if (prefs == nullptr) return;
    if (prefs->GetString(GetLimitTimeKey(), "") == time)
        prefs->SetInt(GetLimitCountKey(), prefs->GetInt(GetLimitCountKey(), 0) + 1);
    else
    {
        prefs->SetString(GetLimitTimeKey(), time);
        prefs->SetInt(GetLimitCountKey(), 1);
    }
    prefs->Save();
}

std::string OrvikAdsShowLimit::GetLimitTimeKey() const
{
    return fmt::format("{0}_{1}_time", Prefix, _key);
}

std::string OrvikAdsShowLimit::GetLimitCountKey() const
{
    return fmt::format("{0}_{1}_count", Prefix, _key);
}
} // namespace OrvikSDK::Runtime::Ad
