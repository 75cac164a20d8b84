/*
 * Derives the board's scale and vertical offset and the camera's view from a screen's pixel size.
 * The two getters share static results filled on first use, while the functions taking a width and
 * height compute afresh and leave those results alone.
 */
#include "match/view/BoardAutoScaler.h"

#include "match/model/presentation/BoardScreenFit.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

namespace
{
constexpr float BoardUnitsAcross = 10.8f; // the width the fit lays the board out in
constexpr float ReferenceAspect = 640.0f / 1136.0f;

float AspectOf(float width, float height)
{
    // A zero or negative size falls back to the reference shape, so the divisions by the aspect
    // stay finite.
    return width > 0.0f && height > 0.0f ? width / height : ReferenceAspect;
}
} // namespace

float BoardAutoScaler::GetScale()
{
    if (!init)
    {
        init = true;
        Calculate();
    }
    return scale;
}

float BoardAutoScaler::GetOffsetY()
{
    if (!init)
    {
        init = true;
        Calculate();
    }
    return offsetY;
}

void BoardAutoScaler::Calculate()
{
    Platform::Engine* engine = Platform::Engine::Current();
    const Platform::Vector2Int screen = engine ? engine->ScreenSize() : Platform::Vector2Int{640, 1136};
    const Result result = CalculateFor(static_cast<float>(screen.x), static_cast<float>(screen.y));
    scale = result.scale;
    offsetY = result.offsetY;
}

BoardAutoScaler::Result BoardAutoScaler::CalculateFor(float width, float height)
{
    const BoardScreenFit fit = BoardScreenFit::For(width, height);
    return Result{fit.scale, fit.offsetY};
}

float BoardAutoScaler::CameraSizeFor(float width, float height)
{
    // 1080x2400 has aspect 0.45, giving size 5.4 / 0.45 = 12 and a view of 10.8 x 24; 768x1024 is
    // capped at 0.563, giving about 9.59 and a view of about 14.4 x 19.2.
    return BoardUnitsAcross / 2.0f / std::min(AspectOf(width, height), ReferenceAspect);
}

BoardAutoScaler::View BoardAutoScaler::ViewFor(float width, float height)
{
    const float size = CameraSizeFor(width, height);
    return View{2.0f * size * AspectOf(width, height), 2.0f * size};
}

} // namespace Orvik::Match
