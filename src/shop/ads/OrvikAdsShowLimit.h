#pragma once
// Caps the shows of one ad type per period (a UTC day or hour); the period of the last
// counted show and its count live in the player preferences.

#include <cstdint>
#include <string>

namespace OrvikSDK::Runtime::Ad
{
class OrvikAdsShowLimit
{
public:
    static constexpr const char* Prefix = "ShowLimit";

    void Init(const std::string& key, const std::string& time, int32_t limit);
    bool IsPlayLimited(const std::string& time) const;
    void Increase(const std::string& time);
    std::string GetLimitTimeKey() const;
    std::string GetLimitCountKey() const;
    int32_t Limit() const { return _limit; }

private:
    std::string _key;
    int32_t _limit = 0; // 0: unlimited
};
} // namespace OrvikSDK::Runtime::Ad
