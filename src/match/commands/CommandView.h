#pragma once
// What the board commands ask of the board effects, sounds and the level helpers,
// beyond the item views of the board (IBoardView / IItemView of the model). The drawn
// board (match/view) and the level flow implement it; without one the commands talk to
// a null view that shows nothing. Nothing here feeds the game logic: every model change
// and every seeded draw happens in the commands themselves, so a headless level plays
// frame for frame as a drawn one.
//
// Positions are board-local (one cell is one unit). Objects that the commands create and
// move (planes, rockets, flying sprites, the magnet mask) are named by a handle that the
// command takes from NextHandle(); the view keeps whatever it draws under that handle.

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Match
{

class IBoardCommandView
{
public:
    virtual ~IBoardCommandView() = default;

    // Sounds by data-table id; returns a handle for StopSound.
    virtual int PlaySound(int soundId, float volume, bool loop) { return 0; }
    virtual void StopSound(int handle) {}

    // Board effects.
    virtual void PlaySwapParticle(const Vector3& position, bool turned) {}
    virtual void PlayLinearSquareSwapEffect(const Vector3& position, float seconds, int dRow, int dCol) {}
    virtual void PlayExplode(const Vector3& position, float seconds) {}
    virtual void PlayExplode2(const Vector3& position, float seconds) {}
    virtual void PlaySquareSquare(const Vector3& position, float seconds) {}
    virtual void PlayCombine(int cell) {}
    virtual void PlayCombineAt(const Vector3& position) {} // the booster landing particle, 2 s
    virtual void PlayRefreshAnimation() {}
    virtual void PlayMagnetLine(const Vector3& start, const Vector3& end) {}
    virtual void PlayMagnetExplode(const Vector3& position) {}
    virtual void PlayMagnetMagnet(const Vector3& position, float seconds) {}
    virtual void PlayMagnetMagnetEnd(const Vector3& position) {}
    virtual void MagnetMaskShow(int handle) {}
    virtual void MagnetMaskFadeOut(int handle) {}
    virtual void PlayPlane(const Vector3& position, float seconds) {}
    virtual void PlayPrimaryShake() {}
    virtual void PlayHammerAnimation(int cell) {}
    virtual void PlayDartsAnimation(int cell) {}
    virtual void PlayFistAnimation(int cell) {}
    virtual void PlayViewActionByFist() {}

    // Swap moves of special pairs (the dragged piece and the other one).
    virtual void PlayLinearSquareSwap(int cell1, int cell2, int dRow, int dCol) {}
    virtual void PlaySquareSquareSwap(int cell1, int cell2, int dRow, int dCol) {}
    virtual void PlayMagnetMagnetSwap(int cell1, int cell2, int dRow, int dCol) {}

    // Shuffles: every (from, to) cell's item-layer view is handed to its new cell at
    // once (all are collected before any moves on).
    virtual void HandOverItemViews(const std::vector<std::pair<int, int>>& moves) {}

    // Group blockers.
    virtual void BuildGrassView(int flowerCell, int cell) {}
    virtual void BuildSandAnimation(int originCell, const std::vector<int>& cells) {}
    virtual void FlyDonut(int cell, const Vector3& endPos) {}
    virtual void PlayDonutPlateParticle(int cell) {}
    virtual void DestroyGroupLine(int cell, Constant::FishPoleDir dir) {}
    virtual void PlayChainDestroy(int cell, int originLevel, int matchCount) {}
    virtual void MoveFishLine(int fromCell, int toCell) {}

    // Hint frames ("MatchTips/..." effects), by handle.
    virtual void ShowTipsFrame(int handle, const char* effect, const Vector3& position, float angle) {}
    virtual void HideTipsFrame(int handle) {}

    // Item-layer views the board view interface does not reach.
    virtual void PlayJamDestroy(int cell, int jar, int jarsLeft) {}
    virtual void RemoveViewMap(int cell) {}

    // Objects moved by commands.
    virtual void RocketStart(int handle, const Vector3& position, bool isCol) {}
    virtual void RocketMove(int handle, float offset) {}
    virtual void RocketEnd(int handle) {}
    virtual void PlaneStart(int handle, const Vector3& position) {}
    // One plane of a plane pair: it takes off from `position` (its cell) towards the
    // offset, where its flight starts.
    virtual void PlanePairStart(int handle, const Vector3& position, float offsetX, float offsetY)
    {
        PlaneStart(handle, Vector3{position.x + offsetX, position.y + offsetY, position.z});
    }
    // A plane carrying a row, column or square special.
    virtual void PlaneCarryStart(int handle, const Vector3& position, Constant::ExploderType carried)
    {
        PlaneStart(handle, position);
    }
    virtual void PlaneMove(int handle, const Vector3& position, float orientation, float scale) {}
    virtual void PlaneEnd(int handle) {}
    // The HUD flight of a collected piece; it starts after delayFrames frames. `sprite` is a
    // match sprite name (empty: nothing shown), drawn at sorting order `order` of "UIEffect".
    virtual void PlayNormalChessCollectAnim(int cell, Constant::BoardColorType color, const std::string& sprite,
                                            int order, const Vector3& start, const Vector3& end, int delayFrames)
    {
    }
    virtual void FlySpriteStart(int handle, Constant::BoardColorType color, const Vector3& position) {}
    virtual void FlySpriteMove(int handle, const Vector3& position) {}
    virtual void FlySpriteEnd(int handle) {}

    // A flying sprite made by name (the blockers thrown onto the board). A view that
    // draws only the colour form gets that one.
    struct NamedSprite
    {
        const char* objectName = "";
        std::string sprite;
        const char* sortingLayer = "";
        int order = 0;
        float scale = 1.0f;
        bool uiLayer = false; // drawn on the UI layer
    };
    virtual void NamedSpriteStart(int handle, const NamedSprite& sprite, const Vector3& position)
    {
        FlySpriteStart(handle, Constant::BoardColorType::Random, position);
    }
    virtual void FlySpriteScale(int handle, float scale) {}
    // Turns the sprite's local rotation to `degrees` over `seconds` (0: at once).
    virtual void FlySpriteRotation(int handle, float degrees, float seconds) {}
    // Moves the sprite to the UI layer (or back) and into a sorting layer.
    virtual void FlySpriteLayer(int handle, bool uiLayer, const char* sortingLayer) {}
    // Attaches a trail particle; a null sorting layer keeps the particle's own order.
    virtual void FlySpriteTrail(int handle, const char* particle, const char* sortingLayer, int order) {}
    // The plate thrown by a plate maker: the board template "Plate" on the UI layer
    // (skeleton in sorting layer "UIEffect", order 5), the trail
    // "Effect_panzizhizaoji_tuowei/Effect_panzizhizaoji_tuowei" 0.6 above its origin, and the
    // animator "PlateMaker/plateScale" holding its state "PlateFly" (speed 0). Moved and
    // ended with FlySpriteMove / FlySpriteEnd.
    virtual void PlateFlyStart(int handle, const Vector3& position)
    {
        FlySpriteStart(handle, Constant::BoardColorType::Random, position);
    }
    // Arrival: the held "PlateFly" state plays (animator speed 1).
    virtual void PlateFlyLand(int handle) {}

    // Collect flights to the goal icons (end: the icon's position from the level helpers).
    // The commands time what a landing reports (CollectFlyTime); the view only draws.
    //
    // The collect move of a sprite made under `handle`: from where it is, in `seconds`
    // (the time the command counted from `position`, board-local, which also bends the
    // curve), hopping first when `hop`; then the arrival wobble, and the sprite is gone.
    virtual void FlySpriteCollect(int handle, const Vector3& position, const Vector3& end, int row, int col,
                                  float seconds, bool hop)
    {
    }
    // A plate collected from water: the plate object of the cell's piece view falls
    // ("plate_appear", sound by the command), then the plate sprite "front" shows in its
    // place, named by `handle` for its collect move.
    virtual void PlateFallStart(int handle, int cell) {}
    // The ore's goal object: the template "OreFly" with the goal sprite "ore_target" at
    // `position`, fading in over 0.15 s while it grows over 0.3 s, then its collect move
    // without hop to `end` in `seconds`.
    virtual void OreFlyStart(int handle, const Vector3& position, const Vector3& end, int row, int col, float seconds)
    {
    }

    // The whole board at the level's end.
    virtual void StopBoardAnimators() {}
    virtual void FadeBoard(float alpha) {} // never raises an alpha; particles off
    virtual void HideBoard() {}

    // Level helpers (analytics of moves and failed swaps).
    virtual void Move(int index1, int index2) {}
    virtual void AddFailedCount() {}
};

// The view the commands talk to. One board runs at a time; the level session installs
// the drawn one for the level and removes it at its end. Never null.
namespace CommandView
{
IBoardCommandView& Get();
void Install(IBoardCommandView* view); // null: back to the null view
int NextHandle();
} // namespace CommandView

} // namespace Orvik::Match
