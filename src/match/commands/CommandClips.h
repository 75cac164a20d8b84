#pragma once
// Lengths of the art clips whose timing a command waits for, in frames at 60 a second,
// so a drawn board and a headless one wait the same. They come from the asset manifest
// the level session hands over; without one, or for a clip it does not name, the
// command's built-in length stands.

#include <string_view>
#include <vector>

namespace Platform
{
class AssetManifest;
}

namespace Orvik::Match::CommandClips
{

// The manifest must outlive the levels played; null goes back to the built-in lengths.
void SetManifest(const Platform::AssetManifest* manifest);

// One run of the clip (one loop of a looping one), at least 1 frame.
int ClipFrames(std::string_view assetPath, std::string_view clip, int fallback);
// Frames from the clip's start to its first event of that name (0 or more).
int EventFrames(std::string_view assetPath, std::string_view clip, std::string_view eventName, int fallback);

// Frames to every event of that name, in clip order; `fallback` when the manifest lacks the
// clip, none when the clip has no such event.
std::vector<int> EventFrameList(std::string_view assetPath, std::string_view clip, std::string_view eventName,
                                std::vector<int> fallback);

// Whole frames covering a time in seconds (a time that is a whole number of frames is
// not rounded up by float noise).
int FramesOf(float seconds);

} // namespace Orvik::Match::CommandClips
