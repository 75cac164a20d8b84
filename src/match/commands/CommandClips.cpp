/*
 * Looks up clip and event times through one shared manifest pointer and turns them into whole
 * frames. The pointer starts null and the manifest is not owned here, so a lookup made before
 * SetManifest takes the caller's fallback.
 */
#include "match/commands/CommandClips.h"

#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match::CommandClips
{

namespace
{
const Platform::AssetManifest* g_Manifest = nullptr;

const Platform::AnimationInfo* Clip(std::string_view assetPath, std::string_view clip)
{
    const Platform::AssetManifestEntry* entry = g_Manifest ? g_Manifest->Find(assetPath) : nullptr;
    return entry ? entry->FindAnimation(clip) : nullptr;
}
} // namespace

void SetManifest(const Platform::AssetManifest* manifest)
{
    g_Manifest = manifest;
}

int FramesOf(float seconds)
{
    // The small subtraction absorbs float noise: 0.5 s gives 29.999 and so 30 frames, while 0.51 s
    // gives 30.599 and so 31.
    return std::max(0, static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

int ClipFrames(std::string_view assetPath, std::string_view clip, int fallback)
{
    const Platform::AnimationInfo* info = Clip(assetPath, clip);
    // The floor of 1 applies to the fallback too.
    return std::max(1, info ? FramesOf(info->duration) : fallback);
}

int EventFrames(std::string_view assetPath, std::string_view clip, std::string_view eventName, int fallback)
{
    if (const Platform::AnimationInfo* info = Clip(assetPath, clip))
        for (const Platform::AnimationEventInfo& e : info->events)
            if (e.name == eventName) return FramesOf(e.time);
    // Also reached when the clip is known but has no such event; EventFrameList gives an empty
    // list there.
    return std::max(0, fallback);
}

std::vector<int> EventFrameList(std::string_view assetPath, std::string_view clip, std::string_view eventName,
                                std::vector<int> fallback)
{
    const Platform::AnimationInfo* info = Clip(assetPath, clip);
    if (!info) return fallback;
    std::vector<int> frames;
    for (const Platform::AnimationEventInfo& e : info->events)
        if (e.name == eventName) frames.push_back(FramesOf(e.time));
    return frames;
}

} // namespace Orvik::Match::CommandClips
