#include "Caption.h"

#include <algorithm>

namespace ArtGen
{
CaptionFit FitCaption(const std::string& text, double size, double maxWidth, double maxHeight,
                      const std::function<double(const std::string&, double)>& width)
{
    const double one = width(text, size);
    const double oneScale = one > maxWidth && one > 0 ? maxWidth / one : 1.0;
    if (oneScale >= 1.0 || maxHeight <= 0) return {{text}, size * oneScale};
    // The break that makes the wider of the two lines narrowest.
    std::string first, second;
    double widest = 0.0;
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    {
        std::string a = text.substr(0, at), b = text.substr(at + 1);
        const double w = std::max(width(a, size), width(b, size));
        if (first.empty() || w < widest)
        {
            widest = w;
            first = std::move(a);
            second = std::move(b);
        }
    }
    if (first.empty() || second.empty()) return {{text}, size * oneScale};
    const double twoScale =
        std::min({1.0, widest > 0 ? maxWidth / widest : 1.0, maxHeight / (2.0 * CaptionLineHeight * size)});
    if (twoScale <= oneScale) return {{text}, size * oneScale};
    return {{first, second}, size * twoScale};
}
} // namespace ArtGen
