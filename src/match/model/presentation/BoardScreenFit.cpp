/*
 * Fits the board into the band left between the top and bottom margins, then centres it there.
 */
#include "match/model/presentation/BoardScreenFit.h"

#include <algorithm>

namespace Orvik::Match
{

BoardScreenFit BoardScreenFit::For(float width, float height)
{
    BoardScreenFit result;
    if (width <= 0.0f || height <= 0.0f) return result;
    const float ratio = std::min(width / height, 0.5625f);
    const float W = ratio * height;
    const float H = height;
    float top = 240.0f;
    // The width cancels out, so taller screens get a top margin of about 311.1 instead of 240.
    if (height / width > 16.0f / 9.0f) top = width * 120.0f / 1080.0f * 640.0f / width + 240.0f;
    const float px = W / 640.0f;
    const float bottom = px * 140.0f;
    const float freeBand = H - px * top - bottom;
    if (freeBand / W > 1.2222222f)
        result.scale = 1.14f;
    else
        result.scale = freeBand / (W / 1080.0f) / 1140.0f;
    // For 640x1136, W is 639 and the scale about 1.122, giving about -0.752.
    result.offsetY = (bottom + freeBand * 0.5f - H * 0.5f) / (W / 10.8f) / result.scale;
    return result;
}

} // namespace Orvik::Match
