// The compiled skeleton file is read at start from the content folder: any bytes are refused
// or give skeletons whose every index is in range, which then pose without reading outside them.
#include "FuzzSupport.h"
#include "platform/engine/Motion.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::vector<Platform::SkeletonData> skeletons;
    if (!Platform::DecodeSkeletons(std::string_view(reinterpret_cast<const char*>(data), size), skeletons, nullptr))
    {
        if (!skeletons.empty()) OrvikFuzz::Fail("a refused file left skeletons");
        return 0;
    }
    std::vector<Platform::BoneWorld> bones;
    std::vector<Platform::MotionPart> parts;
    for (const Platform::SkeletonData& s : skeletons)
    {
        if (s.bones.empty()) OrvikFuzz::Fail("a skeleton without bones");
        for (const Platform::SkeletonMotion& m : s.animations)
        {
            const std::vector<Platform::PoseLayer> layers{{&m, m.info.duration * 0.5f}};
            Platform::PoseBones(s, layers, bones);
            Platform::PoseSlots(s, layers, bones, s.skins.empty() ? nullptr : &s.skins.front(), parts);
            if (bones.size() != s.bones.size()) OrvikFuzz::Fail("a pose of another size");
            if (parts.size() > s.slots.size()) OrvikFuzz::Fail("more parts than slots");
        }
    }
    return 0;
}
