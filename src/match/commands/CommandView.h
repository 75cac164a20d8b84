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
    virtual int PlaySound(int soundId, float volume, bool loop) = 0;
    virtual void StopSound(int handle) = 0;

    // Board effects.
    virtual void PlaySwapParticle(const Vector3& position, bool turned) = 0;
    virtual void PlayLinearSquareSwapEffect(const Vector3& position, float seconds, int dRow, int dCol) = 0;
    virtual void PlayExplode(const Vector3& position, float seconds) = 0;
    virtual void PlayExplode2(const Vector3& position, float seconds) = 0;
    virtual void PlaySquareSquare(const Vector3& position, float seconds) = 0;
    virtual void PlayCombine(int cell) = 0;
    virtual void PlayCombineAt(const Vector3& position) = 0; // the booster landing particle, 2 s
    virtual void PlayRefreshAnimation() = 0;
    virtual void PlayMagnetLine(const Vector3& start, const Vector3& end) = 0;
    virtual void PlayMagnetExplode(const Vector3& position) = 0;
    virtual void PlayMagnetMagnet(const Vector3& position, float seconds) = 0;
    virtual void PlayMagnetMagnetEnd(const Vector3& position) = 0;
    virtual void MagnetMaskShow(int handle) = 0;
    virtual void MagnetMaskFadeOut(int handle) = 0;
    virtual void PlayPlane(const Vector3& position, float seconds) = 0;
    virtual void PlayPrimaryShake() = 0;
    virtual void PlayHammerAnimation(int cell) = 0;
    virtual void PlayDartsAnimation(int cell) = 0;
    virtual void PlayFistAnimation(int cell) = 0;
    virtual void PlayViewActionByFist() = 0;

    // Swap moves of special pairs (the dragged piece and the other one).
    virtual void PlayLinearSquareSwap(int cell1, int cell2, int dRow, int dCol) = 0;
    virtual void PlaySquareSquareSwap(int cell1, int cell2, int dRow, int dCol) = 0;
    virtual void PlayMagnetMagnetSwap(int cell1, int cell2, int dRow, int dCol) = 0;

    // Shuffles: every (from, to) cell's item-layer view is handed to its new cell at
    // once (all are collected before any moves on).
    virtual void HandOverItemViews(const std::vector<std::pair<int, int>>& moves) = 0;

    // Group blockers.
    virtual void BuildGrassView(int flowerCell, int cell) = 0;
    virtual void BuildSandAnimation(int originCell, const std::vector<int>& cells) = 0;
    virtual void FlyDonut(int cell, const Vector3& endPos) = 0;
    virtual void PlayDonutPlateParticle(int cell) = 0;
    virtual void DestroyGroupLine(int cell, Constant::FishPoleDir dir) = 0;
    // the lines the level lays between a balloon of the cell's group and the others
    virtual void DestroyBalloonLines(int balloonCell) = 0;
    virtual void PlayChainDestroy(int cell, int originLevel, int matchCount) = 0;
    virtual void MoveFishLine(int fromCell, int toCell) = 0;

    // Hint frames ("MatchTips/..." effects), by handle.
    virtual void ShowTipsFrame(int handle, const char* effect, const Vector3& position, float angle) = 0;
    virtual void HideTipsFrame(int handle) = 0;

    // Item-layer views the board view interface does not reach.
    virtual void PlayJamDestroy(int cell, int jar, int jarsLeft) = 0;
    virtual void RemoveViewMap(int cell) = 0;

    // Objects moved by commands.
    virtual void RocketStart(int handle, const Vector3& position, bool isCol) = 0;
    virtual void RocketMove(int handle, float offset) = 0;
    virtual void RocketEnd(int handle) = 0;
    virtual void PlaneStart(int handle, const Vector3& position) = 0;
    // One plane of a plane pair: it takes off from `position` (its cell) towards the
    // offset, where its flight starts.
    virtual void PlanePairStart(int handle, const Vector3& position, float offsetX, float offsetY) = 0;
    // A plane carrying a row, column or square special.
    virtual void PlaneCarryStart(int handle, const Vector3& position, Constant::ExploderType carried) = 0;
    virtual void PlaneMove(int handle, const Vector3& position, float orientation, float scale) = 0;
    virtual void PlaneEnd(int handle) = 0;
    // The HUD flight of a collected piece; it starts after delayFrames frames. `sprite` is a
    // match sprite name (empty: nothing shown), drawn at sorting order `order` of "UIEffect".
    virtual void PlayNormalChessCollectAnim(int cell, Constant::BoardColorType color, const std::string& sprite,
                                            int order, const Vector3& start, const Vector3& end, int delayFrames) = 0;
    virtual void FlySpriteStart(int handle, Constant::BoardColorType color, const Vector3& position) = 0;
    virtual void FlySpriteMove(int handle, const Vector3& position) = 0;
    virtual void FlySpriteEnd(int handle) = 0;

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
    virtual void NamedSpriteStart(int handle, const NamedSprite& sprite, const Vector3& position) = 0;
    virtual void FlySpriteScale(int handle, float scale) = 0;
    // Turns the sprite's local rotation to `degrees` over `seconds` (0: at once).
    virtual void FlySpriteRotation(int handle, float degrees, float seconds) = 0;
    // Moves the sprite to the UI layer (or back) and into a sorting layer.
    virtual void FlySpriteLayer(int handle, bool uiLayer, const char* sortingLayer) = 0;
    // Attaches a trail particle; a null sorting layer keeps the particle's own order.
    virtual void FlySpriteTrail(int handle, const char* particle, const char* sortingLayer, int order) = 0;
    // The plate thrown by a plate maker: the board template "Plate" on the UI layer
    // (skeleton in sorting layer "UIEffect", order 5), the trail
    // "Effect_panzizhizaoji_tuowei/Effect_panzizhizaoji_tuowei" 0.6 above its origin, and the
    // animator "PlateMaker/plateScale" holding its state "PlateFly" (speed 0). Moved and
    // ended with FlySpriteMove / FlySpriteEnd.
    virtual void PlateFlyStart(int handle, const Vector3& position) = 0;
    // Arrival: the held "PlateFly" state plays (animator speed 1).
    virtual void PlateFlyLand(int handle) = 0;

    // Collect flights to the goal icons (end: the icon's position from the level helpers).
    // The commands time what a landing reports (CollectFlyTime); the view only draws.
    //
    // The collect move of a sprite made under `handle`: from where it is, in `seconds`
    // (the time the command counted from `position`, board-local, which also bends the
    // curve), hopping first when `hop`; then the arrival wobble, and the sprite is gone.
    virtual void FlySpriteCollect(int handle, const Vector3& position, const Vector3& end, int row, int col,
                                  float seconds, bool hop) = 0;
    // A plate collected from water: the plate object of the cell's piece view falls
    // ("plate_appear", sound by the command), then the plate sprite "front" shows in its
    // place, named by `handle` for its collect move.
    virtual void PlateFallStart(int handle, int cell) = 0;
    // The ore's goal object: the template "OreFly" with the goal sprite "ore_target" at
    // `position`, fading in over 0.15 s while it grows over 0.3 s, then its collect move
    // without hop to `end` in `seconds`.
    virtual void OreFlyStart(int handle, const Vector3& position, const Vector3& end, int row, int col,
                             float seconds) = 0;

    // The whole board at the level's end.
    virtual void StopBoardAnimators() = 0;
    virtual void FadeBoard(float alpha) = 0; // never raises an alpha; particles off
    virtual void HideBoard() = 0;

    // Level helpers (analytics of moves and failed swaps).
    virtual void Move(int index1, int index2) = 0;
    virtual void AddFailedCount() = 0;
};

// The view that shows nothing (no drawn board: headless levels, tests, tools). A view that
// draws only some of the effects derives from it.
class NullBoardCommandView : public IBoardCommandView
{
public:
    int PlaySound(int soundId, float volume, bool loop) override { return 0; }
    void StopSound(int handle) override {}
    void PlaySwapParticle(const Vector3& position, bool turned) override {}
    void PlayLinearSquareSwapEffect(const Vector3& position, float seconds, int dRow, int dCol) override {}
    void PlayExplode(const Vector3& position, float seconds) override {}
    void PlayExplode2(const Vector3& position, float seconds) override {}
    void PlaySquareSquare(const Vector3& position, float seconds) override {}
    void PlayCombine(int cell) override {}
    void PlayCombineAt(const Vector3& position) override {} // the booster landing particle, 2 s
    void PlayRefreshAnimation() override {}
    void PlayMagnetLine(const Vector3& start, const Vector3& end) override {}
    void PlayMagnetExplode(const Vector3& position) override {}
    void PlayMagnetMagnet(const Vector3& position, float seconds) override {}
    void PlayMagnetMagnetEnd(const Vector3& position) override {}
    void MagnetMaskShow(int handle) override {}
    void MagnetMaskFadeOut(int handle) override {}
    void PlayPlane(const Vector3& position, float seconds) override {}
    void PlayPrimaryShake() override {}
    void PlayHammerAnimation(int cell) override {}
    void PlayDartsAnimation(int cell) override {}
    void PlayFistAnimation(int cell) override {}
    void PlayViewActionByFist() override {}
    void PlayLinearSquareSwap(int cell1, int cell2, int dRow, int dCol) override {}
    void PlaySquareSquareSwap(int cell1, int cell2, int dRow, int dCol) override {}
    void PlayMagnetMagnetSwap(int cell1, int cell2, int dRow, int dCol) override {}
    void HandOverItemViews(const std::vector<std::pair<int, int>>& moves) override {}
    void BuildGrassView(int flowerCell, int cell) override {}
    void BuildSandAnimation(int originCell, const std::vector<int>& cells) override {}
    void FlyDonut(int cell, const Vector3& endPos) override {}
    void PlayDonutPlateParticle(int cell) override {}
    void DestroyGroupLine(int cell, Constant::FishPoleDir dir) override {}
    void DestroyBalloonLines(int balloonCell) override {}
    void PlayChainDestroy(int cell, int originLevel, int matchCount) override {}
    void MoveFishLine(int fromCell, int toCell) override {}
    void ShowTipsFrame(int handle, const char* effect, const Vector3& position, float angle) override {}
    void HideTipsFrame(int handle) override {}
    void PlayJamDestroy(int cell, int jar, int jarsLeft) override {}
    void RemoveViewMap(int cell) override {}
    void RocketStart(int handle, const Vector3& position, bool isCol) override {}
    void RocketMove(int handle, float offset) override {}
    void RocketEnd(int handle) override {}
    void PlaneStart(int handle, const Vector3& position) override {}
    void PlanePairStart(int handle, const Vector3& position, float offsetX, float offsetY) override
    {
        PlaneStart(handle, Vector3{position.x + offsetX, position.y + offsetY, position.z});
    }
    void PlaneCarryStart(int handle, const Vector3& position, Constant::ExploderType carried) override
    {
        PlaneStart(handle, position);
    }
    void PlaneMove(int handle, const Vector3& position, float orientation, float scale) override {}
    void PlaneEnd(int handle) override {}
    void PlayNormalChessCollectAnim(int cell, Constant::BoardColorType color, const std::string& sprite, int order,
                                    const Vector3& start, const Vector3& end, int delayFrames) override
    {
    }
    void FlySpriteStart(int handle, Constant::BoardColorType color, const Vector3& position) override {}
    void FlySpriteMove(int handle, const Vector3& position) override {}
    void FlySpriteEnd(int handle) override {}
    void NamedSpriteStart(int handle, const NamedSprite& sprite, const Vector3& position) override
    {
        FlySpriteStart(handle, Constant::BoardColorType::Random, position);
    }
    void FlySpriteScale(int handle, float scale) override {}
    void FlySpriteRotation(int handle, float degrees, float seconds) override {}
    void FlySpriteLayer(int handle, bool uiLayer, const char* sortingLayer) override {}
    void FlySpriteTrail(int handle, const char* particle, const char* sortingLayer, int order) override {}
    void PlateFlyStart(int handle, const Vector3& position) override
    {
        FlySpriteStart(handle, Constant::BoardColorType::Random, position);
    }
    void PlateFlyLand(int handle) override {}
    void FlySpriteCollect(int handle, const Vector3& position, const Vector3& end, int row, int col, float seconds,
                          bool hop) override
    {
    }
    void PlateFallStart(int handle, int cell) override {}
    void OreFlyStart(int handle, const Vector3& position, const Vector3& end, int row, int col, float seconds) override
    {
    }
    void StopBoardAnimators() override {}
    void FadeBoard(float alpha) override {} // never raises an alpha; particles off
    void HideBoard() override {}
    void Move(int index1, int index2) override {}
    void AddFailedCount() override {}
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
