#include "match/view/BoardAutoScaler.h"

#include "match/model/presentation/BoardScreenFit.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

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

} // namespace Orvik::Match
