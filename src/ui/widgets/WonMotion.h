#pragma once
// The motion every won frame (templates WonFrame and WonRays) plays while its panel shows: the
// rays behind the winner turn and confetti rains. Both die with the panel's objects.

#include "platform/engine/Tween.h"

#include <optional>

namespace Platform
{
class SceneObject;
} // namespace Platform

namespace Orvik
{
// The rays' endless turn (none when the panel holds no rays); the confetti starts with it.
std::optional<Platform::Tween> StartWonMotion(Platform::SceneObject* panel);
} // namespace Orvik
