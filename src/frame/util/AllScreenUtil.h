#pragma once
// Layout numbers for tall screens and safe areas (sizes in pixels). The forms without a
// screen read the running engine's screen; headless the safe area is the whole screen.

namespace Orvik
{
class AllScreenUtil
{
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr int DefaultScreenWidth = 640;
    static constexpr int DefaultScreenHeight = 1136;

    static bool NeedAllScreen(int width, int height);
    static float GetUIOffset(int width);
    // safeTop: the top edge of the safe area, in pixels from the bottom.
    static float GetNewUIOffset(int width, int height, float safeTop);
    static float GetUIHeight(int width, int height);

    static bool NeedAllScreen();
    static float GetUIOffset();
    static float GetNewUIOffset();
    static float GetUIHeight();
};
} // namespace Orvik
