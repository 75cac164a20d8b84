#pragma once
// What the board commands show beyond the cell views: effects, sounds, the moves of
// special pairs, rockets, planes and flying pieces, drawn on the board's item root. The
// board view installs it for its level and removes it at its end.

#include "match/commands/CommandView.h"
#include "platform/engine/SceneObjectId.h"

#include <map>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardView;

class BoardCommandView final : public IBoardCommandView
{
public:
    explicit BoardCommandView(BoardView& board) : m_Board(board) {}
    ~BoardCommandView() override;

    int PlaySound(int soundId, float volume, bool loop) override;
    void PlayLinearSquareSwapEffect(const Vector3& position, float seconds, int dRow, int dCol) override;
    void PlayExplode(const Vector3& position, float seconds) override;
    void PlayExplode2(const Vector3& position, float seconds) override;
    void PlaySquareSquare(const Vector3& position, float seconds) override;
    void PlayCombine(int cell) override;
    void PlayCombineAt(const Vector3& position) override;
    void PlayMagnetLine(const Vector3& start, const Vector3& end) override;
    void PlayMagnetExplode(const Vector3& position) override;
    void PlayMagnetMagnet(const Vector3& position, float seconds) override;
    void PlayMagnetMagnetEnd(const Vector3& position) override;
    void PlayPlane(const Vector3& position, float seconds) override;
    void PlayLinearSquareSwap(int cell1, int cell2, int dRow, int dCol) override;
    void PlaySquareSquareSwap(int cell1, int cell2, int dRow, int dCol) override;
    void PlayMagnetMagnetSwap(int cell1, int cell2, int dRow, int dCol) override;
    void HandOverItemViews(const std::vector<std::pair<int, int>>& moves) override;
    void BuildSandAnimation(int originCell, const std::vector<int>& cells) override;
    void DestroyGroupLine(int cell, Constant::FishPoleDir dir) override;
    void DestroyBalloonLines(int balloonCell) override;
    void MoveFishLine(int fromCell, int toCell) override;
    void PlayChainDestroy(int cell, int originLevel, int matchCount) override;
    void PlayJamDestroy(int cell, int jar, int jarsLeft) override;
    void RemoveViewMap(int cell) override;
    void RocketStart(int handle, const Vector3& position, bool isCol) override;
    void RocketMove(int handle, float offset) override;
    void RocketEnd(int handle) override;
    // The pooled "Row" effect of a flying rocket pair (null when none).
    Platform::SceneObject* RocketObject(int handle) const;
    void BuildGrassView(int flowerCell, int cell) override;
    // Planes, props and shakes (BoardCommandViewEffects.cpp).
    void PlaneStart(int handle, const Vector3& position) override;
    void PlanePairStart(int handle, const Vector3& position, float offsetX, float offsetY) override;
    void PlaneCarryStart(int handle, const Vector3& position, Constant::ExploderType carried) override;
    void PlaneMove(int handle, const Vector3& position, float orientation, float scale) override;
    void PlaneEnd(int handle) override;
    void PlayPrimaryShake() override;
    void PlayHammerAnimation(int cell) override;
    void PlayDartsAnimation(int cell) override;
    void PlayFistAnimation(int cell) override;
    void PlayViewActionByFist() override;
    void PlayRefreshAnimation() override;
    void PlayNormalChessCollectAnim(int cell, Constant::BoardColorType color, const std::string& sprite, int order,
                                    const Vector3& start, const Vector3& end, int delayFrames) override;
    void FlySpriteStart(int handle, Constant::BoardColorType color, const Vector3& position) override;
    void FlySpriteMove(int handle, const Vector3& position) override;
    void FlySpriteEnd(int handle) override;
    void NamedSpriteStart(int handle, const NamedSprite& sprite, const Vector3& position) override;
    void FlySpriteScale(int handle, float scale) override;
    void FlySpriteRotation(int handle, float degrees, float seconds) override;
    void FlySpriteLayer(int handle, bool uiLayer, const char* sortingLayer) override;
    void FlySpriteTrail(int handle, const char* particle, const char* sortingLayer, int order) override;
    void PlateFlyStart(int handle, const Vector3& position) override;
    void PlateFlyLand(int handle) override;
    void FlySpriteCollect(int handle, const Vector3& position, const Vector3& end, int row, int col, float seconds,
                          bool hop) override;
    void PlateFallStart(int handle, int cell) override;
    void OreFlyStart(int handle, const Vector3& position, const Vector3& end, int row, int col, float seconds) override;
    void FadeBoard(float alpha) override;
    void HideBoard() override;
    // Sounds, the swap and donut particles, the magnet pair's mask and the hint frames
    // (BoardCommandViewHints.cpp).
    void StopSound(int handle) override;
    void PlaySwapParticle(const Vector3& position, bool turned) override;
    void MagnetMaskShow(int handle) override;
    void MagnetMaskFadeOut(int handle) override;
    void FlyDonut(int cell, const Vector3& endPos) override;
    void PlayDonutPlateParticle(int cell) override;
    void ShowTipsFrame(int handle, const char* effect, const Vector3& position, float angle) override;
    void HideTipsFrame(int handle) override;
    void StopBoardAnimators() override;
    // The swaps' analytics go to the level's host.
    void Move(int index1, int index2) override;
    void AddFailedCount() override;

private:
    struct Moving
    {
        Platform::SceneObjectId object;
        Vector3 origin;
        bool isCol = false;
    };
    void EndMoving(int handle);
    Platform::SceneObject* MovingObject(int handle) const;
    // Hands a moving object over to its collect flight, which removes it itself.
    Platform::SceneObject* TakeMoving(int handle);
    // A rocket pair: the pooled effect, its two rocket sprites and their trails.
    struct Rocket
    {
        Platform::SceneObjectId effect;
        Platform::SceneObjectId sprites[2];
        Platform::SceneObjectId trails[2];
        bool isCol = false;
    };
    void EndRocket(int handle);

    // A flying plane: the plane and its shadow, or a group with its pooled parts.
    struct FlyingPlane
    {
        Platform::SceneObjectId go;
        Platform::SceneObjectId shadow;
        std::vector<Platform::SceneObjectId> parts; // a group's pooled parts
        bool group = false;
        float scale = 1.4f; // the flight's size last applied
    };
    void AddPlane(int handle, FlyingPlane plane);
    void EndPlane(int handle);
    void ReleaseEffects();

    BoardView& m_Board; // owns this view
    std::map<int, Moving> m_Moving;
    std::map<int, FlyingPlane> m_Planes;
    std::map<int, Rocket> m_Rockets;
    // Hint frames and magnet masks by handle: the object and the pool path it came from.
    struct Pooled
    {
        Platform::SceneObjectId object;
        std::string path;
    };
    std::map<int, Pooled> m_TipsFrames;
    std::map<int, Platform::SceneObjectId> m_Masks;
};

} // namespace Orvik::Match
