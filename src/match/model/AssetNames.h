#pragma once
// The assets one kind of tile content brings to a level, by asset name, and the short ways
// the tables spell their names (a blocker kind's entry and the level's asset tables).

#include "config/Constant.h"

#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace Orvik
{

struct MatchDependRow
{
    std::vector<std::string> Sprites;
    std::vector<std::string> Animations;
    std::vector<std::string> Prefabs;
    std::vector<std::string> Particles;
    // Atlas name -> sprite name -> sprite asset name (a path below the match sprites).
    OrderedMap<std::string, OrderedMap<std::string, std::string>> Atlases;
};

namespace AssetNames
{
using Names = std::vector<std::string>;
using SpriteMap = OrderedMap<std::string, std::string>;

// A particle in a folder of its own name.
inline std::string F(const std::string& name)
{
    return name + "/" + name;
}

inline Names Fs(std::initializer_list<const char*> names)
{
    Names out;
    for (const char* n : names)
        out.push_back(F(n));
    return out;
}

// prefix + from..to, numbers padded to `width` digits.
inline Names Numbered(const std::string& prefix, int from, int to, int width = 0, const std::string& suffix = "")
{
    Names out;
    for (int i = from; i <= to; ++i)
        out.push_back(prefix + fmt::format("{:0{}}", i, width) + suffix);
    return out;
}

inline Names AllF(Names names)
{
    for (auto& n : names)
        n = F(n);
    return names;
}

inline Names Join(std::initializer_list<Names> parts)
{
    Names out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Sprite names `prefix` + each of the fifteen edge masks, found at folder + the name.
inline void AddMaskSprites(SpriteMap& map, const std::string& prefix, const std::string& folder)
{
    static const Names masks = {"0001", "0010", "0100", "1000", "1001", "1010", "1100", "0110",
                                "0101", "0011", "0111", "1011", "1101", "1110", "1111"};
    for (const auto& mask : masks)
        map.emplace_back(prefix + mask, folder + prefix + mask);
}

inline SpriteMap Masked(const std::string& prefix, const std::string& folder)
{
    SpriteMap map;
    AddMaskSprites(map, prefix, folder);
    return map;
}

inline SpriteMap Under(const Names& names, const std::string& folder)
{
    SpriteMap map;
    for (const auto& n : names)
        map.emplace_back(n, folder + n);
    return map;
}

// The sand's two depths, shared by the sand floor and the sand town.
inline const SpriteMap& SandAtlas()
{
    static const SpriteMap map = []
    {
        SpriteMap m;
        AddMaskSprites(m, "sand1_", "Sand/");
        AddMaskSprites(m, "sand2_", "Sand/");
        return m;
    }();
    return map;
}
} // namespace AssetNames

} // namespace Orvik
