#pragma once
// Greys images out with a shared grey material ("Custom/UIGrayed") and gives them back their
// default one. Drawing keeps placeholder art, so the material is recorded on the renderer.

#include <string>

namespace Platform
{
class SpriteRenderer;
}

namespace Orvik
{
namespace UIGrayed
{
// The shared grey material's name.
const std::string& GetGrayMat();
void SetUIGray(Platform::SpriteRenderer* image);
void Recovery(Platform::SpriteRenderer* image);
bool IsGray(const Platform::SpriteRenderer* image);
} // namespace UIGrayed
} // namespace Orvik
