#pragma once
// One ad unit of a strategy entry, as the processor path loads it.

#include <cstdint>
#include <string>

namespace OrvikSDK::Runtime::Logic::Processor
{
struct OrvikAdCommandData
{
    int32_t AdvertID = 0;
    int32_t AdvertType = 0;
    int32_t FlowID = 0;
    int32_t ID = 0;
    float Price = 0.0f;
    std::string AppID;
    std::string UnitID;
    std::string AdvertiserType;
};
} // namespace OrvikSDK::Runtime::Logic::Processor
