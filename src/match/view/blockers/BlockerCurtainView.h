#pragma once
// A curtain over a rectangle of cells, drawn by its origin (top-left) cell: one masked
// piece per cell with the rod along the top, and a rope hanging from the rod with the goal
// icon and its count at the end. Pieces of its colour fly to the icon (which the rope lets
// swing); the last one opens the curtain: it rolls up out of its masks and the rope breaks.

#include "match/view/ViewController.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <string_view>
#include <vector>

namespace Platform
{
class Rigidbody2D;
class TextLabel;
} // namespace Platform

namespace Orvik::Match
{

class BoardData;

class BlockerCurtainView final : public ViewController
{
public:
    static constexpr int Order = 100;

    BlockerCurtainView(const BoardData& boardData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerCurtainView; }
    Platform::SceneObject* GetView() const override;
    // The icon's resting place in the board's item space, where collected pieces land.
    Vector3 GetTargetPosition() const override;
    void RefreshText(int originLevel, int matchCount) override;
    void PlayClickAnim(Int2 coord) override;
    void PlayCollectAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* go, std::string_view name);

    // Sizes of the rope segments: CaleRopeGridItemCount(rows).
    static int CaleRopeGridItemCount(int row);
    int Count() const { return originLevel; }
    // Where the icon hangs now (it swings), in the board's item space.
    Vector3 TargetIconPosition() const;
    Platform::Rigidbody2D* TargetBody() const;
    Platform::TextLabel* NumText() const;
    Platform::TextLabel* NumTextShadow() const;
    const std::vector<Platform::SceneObjectId>& CurtainPieces() const { return curtainList; }
    const std::vector<Platform::SceneObjectId>& TopPieces() const { return topList; }
    const std::vector<Platform::SceneObjectId>& RopeParticles() const { return particleList; }
    const std::vector<Platform::SceneObjectId>& RopePieces() const { return ropeList; }
    Platform::SceneObject* Rope() const;
    Platform::SceneObject* ParticleCircle() const;

private:
    void BuildCurtainView();
    void BuildRopeView();
    void InitTargetNum();
    void AddComponent(Platform::Rigidbody2D* connectBody);
    void InitParticleCircle();
    void InitMask(Platform::Vector3 pos);
    void InitShadow(Platform::SceneObject* piece, int order);
    void ShowCount();
    // Pushes the icon when at least `spacing` real seconds passed since the last push.
    bool Push(Platform::Vector2 force, double spacing);

    Platform::SceneObjectId container;
    Platform::SceneObjectId targetItem;
    Platform::SceneObjectId _ropeItem;
    Platform::SceneObjectId numText;
    Platform::SceneObjectId numTextShadow;
    std::vector<Platform::SceneObjectId> curtainList;
    int row = 0;
    int col = 0;
    int showRow = 0;
    struct CurtainData
    {
        int level = 0;
        int color = 0;
        int rows = 1;
        int cols = 1;
    } curtainData;
    std::vector<Platform::SceneObjectId> topList;
    std::vector<Platform::SceneObjectId> particleList;
    std::vector<Platform::SceneObjectId> ropeList;
    Platform::SceneObjectId particleCircle;
    int originLevel = 0;
    double _fLastForceTime = -1.0e9; // no push yet
};

} // namespace Orvik::Match
