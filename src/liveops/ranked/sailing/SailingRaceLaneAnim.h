#pragma once
// One lane's boat on the frame clock: it stands where the race panel last showed it and, when
// the racer's streak changed since, sails to the new place after a short wait. A boat that
// crosses the finish line (less a small margin) on its way plays the lane's finish animation
// once. The tween belongs to the engine and ends with the boat's object; the caller may kill
// it sooner through the handle.

#include "platform/engine/Tween.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class SailingRaceItemPrefab;
}

namespace SailingRaceLaneAnim
{
inline constexpr const char* BoatController = "Assets/GameMain/UI/Animator/SailingRace/SailingRaceBoat.controller";
inline constexpr const char* LaneController = "Assets/GameMain/UI/Animator/SailingRace/SailingRaceItem.controller";
inline constexpr const char* BoatState = "Boat";          // under sail
inline constexpr const char* BoatSlowState = "Boat_slow"; // bobbing in place
inline constexpr const char* LaneState = "SailingRaceItem";
inline constexpr float SailDelay = 0.2f;     // seconds before the boat sets off
inline constexpr float SailSeconds = 1.0f;   // the whole way, in-out sine
inline constexpr float FinishMargin = 20.0f; // the finish plays this far before the line

struct Course
{
    float fromX = 0.0f;    // local x the panel last showed
    float toX = 0.0f;      // local x of the current streak
    float endX = 0.0f;     // local x of the finish line
    float claimX = 0.0f;   // where the claim groups wait, beside a finished boat
    bool moved = false;    // the streak differs from the last showing
    bool finishes = false; // the current streak reaches the target
};

// Places the boat at fromX, bobbing at a slightly random speed, the claim groups at claimX, and
// gives the lane its (disabled) finish animator; when the streak moved, starts and returns the sail (an invalid
// handle otherwise).
Platform::Tween Sail(GameMain::UGUI::SailingRaceItemPrefab& lane, const Course& course);
} // namespace SailingRaceLaneAnim
} // namespace Orvik
