// The compiled particle file is read at start from the content folder: any bytes are refused
// or give recipes whose particles stay within the limit an emitter draws.
#include "FuzzSupport.h"
#include "platform/engine/Motion.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::vector<Platform::ParticleRecipe> recipes;
    if (!Platform::DecodeParticles(std::string_view(reinterpret_cast<const char*>(data), size), recipes, nullptr))
    {
        if (!recipes.empty()) OrvikFuzz::Fail("a refused file left recipes");
        return 0;
    }
    std::vector<Platform::MotionPart> parts;
    for (const Platform::ParticleRecipe& r : recipes)
        for (float t : {0.0f, r.duration * 0.5f, r.Length() * 3.0f})
        {
            Platform::EvaluateParticles(r, t, true, 7, parts);
            if (parts.size() > r.emitters.size() * static_cast<size_t>(Platform::MotionLimits::Particles))
                OrvikFuzz::Fail("more particles than the limit");
        }
    return 0;
}
