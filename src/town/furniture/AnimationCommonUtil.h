#pragma once
// Canned appear and vanish animations of furniture pictures (drop in, drop in with a wobble,
// slide in; fly up, up right, up left) and a tile reveal that cuts a picture into a grid and
// fades the tiles in from one corner outwards. A renderer whose object is named
// "DontPlaySpine" is left out of the appear steps, the wobble and the vanish moves.

#include "frame/timer/CoreCoroutines.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class SceneObject;
class SpriteRenderer;
} // namespace Platform

namespace Orvik
{

// [row][column], row 0 at the bottom of the picture, column 0 at the left.
using TileGrid = std::vector<std::vector<Platform::SceneObject*>>;

class AnimationCommonUtil
{
public:
    using Renderers = std::vector<Platform::SpriteRenderer*>;
    static void GameObjectBorn1(Platform::SceneObject* root, const Renderers* renderers);
    static void GameObjectBorn2(Platform::SceneObject* root, Platform::SceneObject* rotate, const Renderers* renderers);
    static void GameObjectBorn3(Platform::SceneObject* root, const Renderers* renderers);
    static void GameObjectDie1(Platform::SceneObject* root, const Renderers& renderers);
    static void GameObjectDie2(Platform::SceneObject* root, const Renderers& renderers);
    static void GameObjectDie3(Platform::SceneObject* root, const Renderers& renderers);
    // The picture as a [heigh, width] grid of transparent tiles under parent.
    static TileGrid SplitSpriteRenderer(Platform::SpriteRenderer* sr, Platform::SceneObject* parent, int width,
                                        int heigh);
    // Breadth-first reveal from one corner; run with TimerMgr::Run.
    static std::unique_ptr<IRoutine> BornLeftButtom(const TileGrid& grid, std::function<void()> callBack,
                                                    float speedIndex);
    static std::unique_ptr<IRoutine> BornLeftTop(const TileGrid& grid, std::function<void()> callBack,
                                                 float speedIndex);
    static std::unique_ptr<IRoutine> BornRightButtom(const TileGrid& grid, std::function<void()> callBack,
                                                     float speedIndex);
    static std::unique_ptr<IRoutine> BornRightTop(const TileGrid& grid, std::function<void()> callBack,
                                                  float speedIndex);
};

} // namespace Orvik
