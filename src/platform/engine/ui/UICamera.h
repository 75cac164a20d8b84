#pragma once
// Cameras that draw interface layers: orthographic, clearing nothing, seeing one engine
// layer each, with the size the interface uses for the screen's shape.

#include "platform/engine/Math.h"

#include <string>

namespace Platform
{
class Camera;
class Engine;
class SceneObject;

namespace UICamera
{
// 5.4 / min(width / height, 0.5625): the 640x1136 reference keeps its width on wider screens.
float OrthographicSizeFor(Vector2Int screen);
// A camera object named `name` (under parent, or a root) seeing only `layer`, at `depth`,
// near -30 and far 1000, clearing nothing. Null when the layer is out of 0..31.
Camera* Create(Engine& engine, std::string name, int layer, float depth, SceneObject* parent = nullptr);
} // namespace UICamera

} // namespace Platform
