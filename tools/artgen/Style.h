#pragma once
// The art's style sheet (content/art/style.json): named colours, corner radii, outline,
// shadow, fonts and the density every image is drawn at.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ArtGen
{

struct Rgba
{
    double r = 1, g = 1, b = 1, a = 1;
    Rgba Lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Rgba Darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
    Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// How many colour names were asked for that the palette does not hold: the art build fails
// on any, since each drew magenta.
int UnknownColours();

struct Style
{
    std::map<std::string, Rgba> palette;
    std::map<std::string, double> radius;
    double outlineWidth = 3;
    Rgba outline{0.17, 0.14, 0.25, 1};
    double shadowOffset = 4;
    double shadowAlpha = 0.3;
    std::string textFont = "DejaVu Sans";
    std::string emojiFont = "Noto Color Emoji";
    std::string cjkFont = "Noto Sans CJK SC"; // the second caption line of bilingual pictures
    std::string captionFont = "Comfortaa";    // a picture's story caption: the game's own UI face
    double density = 2;

    // A palette name or "#rrggbb"; unknown names are magenta and logged, so they stand out.
    Rgba Color(const std::string& name) const;
    double Radius(const std::string& name, double fallback) const;
};

// False (with the reason) when the sheet is not an object of the expected shape.
bool ReadStyle(const nlohmann::json& j, Style& out, std::string& error);
bool ParseHexColor(const std::string& text, Rgba& out);

} // namespace ArtGen
