#pragma once
// Puts the cutscene's behaviours, screens and panels in place for the process: the behaviour
// registry, the screens behind the cutscene helper, the three named panels, and the world
// seam filled from the town (actors, furniture, effects, sound, the path grid).

#include "town/furniture/DramaHelper.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Animator;
}

namespace Orvik
{
class ModelReloadModule;

// dataFolder and developerMode gate the developer preview's folder.
void InstallCutscene(bool headless, const std::filesystem::path& dataFolder = {}, bool developerMode = false);
// Fills DramaWorld from the town map root and the frame's services.
void InstallTownDramaWorld(bool headless);
// Selects an animation on an actor: swaps its model parts for it, then sets the animator's
// "AnimationParam" to the table's value when it differs. An empty name, or one missing from
// the table, leaves the animator alone.
// The town's skin check asks how a pictured furniture appears: the first picture-change action
// of the story script that brings it (none: no such action, or the script does not decode).
std::optional<FurniturePictureChange> DecodePictureChange(const std::vector<uint8_t>& script);
void DramaAnimatorPlay(ModelReloadModule* reload, Platform::Animator* animator,
                       const std::map<std::string, int32_t>& table, const std::string& animationName);

} // namespace Orvik
