#pragma once
// SDL2 backend: a window of 540x960 (1080x1920 when the screen is more than 2000 pixels high)
// with hardware or software drawing; headless, no window and a 640x1136 software surface that
// is drawn only when a screenshot is due (works with SDL_VIDEODRIVER=dummy or offscreen).
// Sprites load through SDL_image (cached; a missing image becomes a placeholder), text through
// SDL2_ttf with fonts found by fontconfig, audio through SDL2_mixer opened on first use and
// silent when no device opens.

#include "platform/engine/Backend.h"
#include "platform/engine/EngineConfig.h"

#include <memory>

namespace Platform
{

std::unique_ptr<IBackend> MakeSdlBackend(const EngineConfig& config);

// Window size for a screen of this height: 1080x1920 above 2000 pixels, else 540x960.
Vector2Int DesktopWindowSize(int screenHeight);

// Font file for a family ("sans" -> DejaVuSans, "cjk" -> Noto Sans CJK) through fc-match;
// empty when none is found.
std::string FindFontFile(const std::string& family);

} // namespace Platform
