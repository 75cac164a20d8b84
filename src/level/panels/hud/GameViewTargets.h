#pragma once
// The screen positions of the HUD's goal icons, where collected pieces fly to. One map for
// the process: filled by the open HUD, emptied when it closes or the scene changes, so a
// piece flying in between finds no destination and uses the zero vector.

#include "config/Constant.h"

#include <array>
#include <map>

namespace Orvik::Level
{

class GameViewTargets
{
public:
    using Position = std::array<float, 3>;

    static void Reset() { Map().clear(); }
    static void Set(Constant::LevelTargetType type, const Position& world) { Map()[type] = world; }
    // The icon's world position with z 10; zero when the goal has no icon.
    static Position GetTargetPos(Constant::LevelTargetType type)
    {
        auto it = Map().find(type);
        if (it == Map().end()) return {0, 0, 0};
        return {it->second[0], it->second[1], 10};
    }

private:
    static std::map<Constant::LevelTargetType, Position>& Map()
    {
        static std::map<Constant::LevelTargetType, Position> targetsPosMap;
        return targetsPosMap;
    }
};

} // namespace Orvik::Level
