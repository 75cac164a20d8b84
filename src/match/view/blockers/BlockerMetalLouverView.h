#pragma once
// A metal louver over a cell: body, background, seven slats and two end caps, an
// animator and a skeleton copy for the tap. The caps join a metal louver above or below
// and close the column's ends; they are redrawn when a neighbour goes.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <string_view>

namespace Platform
{
class Animator;
class SkeletonAnimation;
} // namespace Platform

namespace Orvik::Match
{

class BoardContext;
class BoardData;

class BlockerMetalLouverView final : public ViewController
{
public:
    BlockerMetalLouverView(const BoardData& boardData, Platform::SceneObject* viewRoot, BoardContext& context);
    ViewClass Class() const override { return ViewClass::BlockerMetalLouverView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    // The delayed end of a hit.
    void PlayParticle(int originLevel, int matchCount);
    // Slats and caps from the neighbours above and below.
    void RefreshView(BoardContext& context);
    void InitBGView();
    // First object named `name` among go's descendants, depth first, each child before its own children.
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* go, std::string_view name);

    Platform::SceneObject* LouverCopy() const;
    Platform::Animator* Anim() const;
    Platform::SkeletonAnimation* Ske() const;

private:
    Platform::SceneObjectId container;
    Platform::SceneObjectId metalLouver;
    Int2 coord;
    Platform::SceneObjectId skeObject;
};

} // namespace Orvik::Match
