#pragma once
// Puts the cutscene's behaviours, screens and panels in place for the process: the behaviour
// registry, the screens behind the cutscene helper, the three named panels, and the world
// seam filled from the town (actors, furniture, effects, sound, the path grid).

#include <filesystem>

namespace Orvik
{

// dataFolder and developerMode gate the developer preview's folder.
void InstallCutscene(bool headless, const std::filesystem::path& dataFolder = {}, bool developerMode = false);
// Fills DramaWorld from the town map root and the frame's services.
void InstallTownDramaWorld(bool headless);

} // namespace Orvik
