#pragma once
// The painters: one per kind of picture a recipe rule can ask for ("draw": "gem", "frame",
// "icon", ...). Each draws into a canvas of w x h layout pixels (the density is already applied).

#include "Style.h"

#include <array>
#include <cairo.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ArtGen
{

struct Picture
{
    std::string asset;       // the asset path the engine asks for
    nlohmann::json params;   // the rule's fields, merged with the picked variant
    double w = 100, h = 100; // layout pixels
    int number = 0;          // the first number in the captured part of the name, else 0
    std::string caption;     // the captured part of the name (the rule's first group)
};

// Nine-slice insets (left, top, right, bottom) in layout pixels; all 0 for a plain picture.
using Insets = std::array<double, 4>;

// Draws the picture; false (with the reason) for an unknown painter or bad parameters.
bool Paint(cairo_t* cr, const Style& style, const Picture& picture, Insets& insets, std::string& error);

// The emblem painter families that answer to a name (a picture's "emblem"): one, or none for a
// name no family draws. Emblem() refuses a name more than one answers to.
std::vector<std::string> EmblemPainters(const Style& style, const std::string& emblem,
                                        const nlohmann::json& params = nlohmann::json::object());

} // namespace ArtGen
