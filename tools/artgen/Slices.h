#pragma once
// Nine-slice insets that fit their picture.

#include <algorithm>
#include <array>

namespace ArtGen
{

// Corners that meet or cross leave no middle to stretch, and the frame would draw torn: they
// give way to a middle of two pixels, each pair keeping its proportion (a pill stretched taller
// keeps its round ends). Insets are left, top, right, bottom in layout pixels.
inline void FitInsets(std::array<double, 4>& in, double w, double h)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        const double size = axis == 0 ? w : h, both = in[axis] + in[axis + 2];
        if (both > 0 && both > size - 2)
        {
            const double k = std::max(0.0, size - 2) / both;
            in[axis] *= k;
            in[axis + 2] *= k;
        }
    }
}

} // namespace ArtGen
