#pragma once
// Puts the cutscene's behaviours, screens and panels in place for the process: the behaviour
// registry, the screens behind the cutscene helper, the three named panels, and the world
// seam filled from the town (actors, furniture, effects, sound, the path grid).

namespace Orvik
{

void InstallCutscene(bool headless);
// Fills DramaWorld from the town map root and the frame's services.
void InstallTownDramaWorld(bool headless);

} // namespace Orvik
