/*
 * Derives layout numbers from a screen size. The forms without parameters fetch the size through
 * Screen, which falls back to the default 640 x 1136 when no engine runs, and pass it to the forms
 * that calculate.
 */
#include "frame/util/AllScreenUtil.h"

#include "platform/engine/Engine.h"

#include <cstdint>

namespace Orvik
{
namespace
{
Platform::Vector2Int Screen()
{
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine ? engine->ScreenSize()
                  : Platform::Vector2Int{AllScreenUtil::DefaultScreenWidth, AllScreenUtil::DefaultScreenHeight};
}
} // namespace

bool AllScreenUtil::NeedAllScreen(int width, int height)
{
    if (height <= 0) return false;
    // 0.5625 is 9:16 and the test is strict: 1080 x 1920 gives false, 1080 x 2340 (about 0.46)
    // gives true.
    return static_cast<float>(width) / static_cast<float>(height) < 0.5625f;
}

float AllScreenUtil::GetUIOffset(int width)
{
    return static_cast<float>(width) * 120.0f / 1080.0f;
}

float AllScreenUtil::GetNewUIOffset(int width, int height, float safeTop)
{
    int32_t d = static_cast<int32_t>(static_cast<float>(height) - safeTop);
    if (d <= 120) d = 120;
    // Integer steps from left to right, each division truncating, so the order matters: d 120 and
    // width 640 give 71, then 71 * 640 / 1080 = 42.
    return static_cast<float>(d * width / 1080 * 640 / 1080);
}

float AllScreenUtil::GetUIHeight(int width, int height)
{
    if (width <= 0) return 0.0f;
    return 640.0f / static_cast<float>(width) * static_cast<float>(height);
}

bool AllScreenUtil::NeedAllScreen()
{
    return NeedAllScreen(Screen().x, Screen().y);
}
float AllScreenUtil::GetUIOffset()
{
    return GetUIOffset(Screen().x);
}
float AllScreenUtil::GetNewUIOffset()
{
    const auto s = Screen();
    return GetNewUIOffset(s.x, s.y, static_cast<float>(s.y));
}
float AllScreenUtil::GetUIHeight()
{
    return GetUIHeight(Screen().x, Screen().y);
}
} // namespace Orvik
