#pragma once
// Puts the town's scene half in place: the furniture, wall and character entities in the map
// root's factory, what the entities and the characters' behaviour read of the map root, the
// camera and the path worker, the task condition, and the skin feature's enter and leave.
// Called once by the composition root.

namespace Orvik::Town
{
void InstallTownScene();
} // namespace Orvik::Town
