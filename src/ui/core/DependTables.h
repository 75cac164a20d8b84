#pragma once
// The asset dependency tables of the panels, generated from the layouts and the atlas
// manifests: templates loaded with a panel, the atlas of each panel, the sprites of each
// atlas (in manifest order) and the goal-icon atlas.

#include "ui/generated/UIName.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{
using AtlasSprites = std::vector<std::pair<std::string, std::string>>; // sprite name, sprite asset path

struct UguiPreload
{
    static const std::map<UIName, std::vector<std::string>>& Map();
};

struct PrefabAtlasDepend
{
    static const std::map<UIName, std::string>& PanelAtlasNameList();
};

struct UIAtlasDepend
{
    static const std::map<std::string, AtlasSprites>& UIAtlasNameList();
};

struct PanelOtherDepend
{
    static constexpr const char* AtlasPath = "Assets/GameMain/MatchRuntime/Sprites/Atlas/atlas_TargetItem.spriteatlas";
    static const AtlasSprites& TargetAssetMap();
};
} // namespace Orvik
