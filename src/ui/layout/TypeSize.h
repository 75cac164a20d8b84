#pragma once
// A text size set by code follows the type scale as a layout's does: the nearest step, drawn in
// that step's face.

namespace Platform
{
class TextLabel;
} // namespace Platform

namespace Orvik
{
void SetTypeSize(Platform::TextLabel* label, int size);
} // namespace Orvik
