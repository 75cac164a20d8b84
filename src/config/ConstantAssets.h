#pragma once
// The common asset lists the start menu appends to its preload batch before the town
// opens, as full asset paths. Part of the Constant family (Constant.h).

#include <string>
#include <vector>

namespace Orvik
{
namespace Constant
{
const std::vector<std::string>& ParticleCommonAssets(); // particle-effect templates
const std::vector<std::string>& PrefabCommonAssets();   // object templates
const std::vector<std::string>& SpriteCommonAssets();   // sprites, then item sprites
const std::vector<std::string>& UICommonAtlas();        // atlas names (the menu builds their paths)
} // namespace Constant
} // namespace Orvik
