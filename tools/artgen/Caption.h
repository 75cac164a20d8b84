#pragma once
// How a caption sits in its box: on one line when it fits, else on two lines broken at a space
// or between two CJK characters (never inside a Latin word), and shrunk only as far as the box
// still needs. Measuring is the caller's (cairo's) part.

#include <functional>
#include <string>
#include <vector>

namespace ArtGen
{
struct CaptionFit
{
    std::vector<std::string> lines;
    double size = 0.0; // font size
};

// Line advance of a caption, in font sizes.
inline constexpr double CaptionLineHeight = 1.25;

// width(text, size): the drawn width of text at that font size. A text without a space or a CJK
// character stays one line.
CaptionFit FitCaption(const std::string& text, double size, double maxWidth, double maxHeight,
                      const std::function<double(const std::string&, double)>& width);
} // namespace ArtGen
