// The painters of every picture kind. Sections, in order (search for the tag):
//   (helpers)  colours, shapes, shadows, words
//   [gems] [specials] [board] [frames and icons] [town] [chests] [water and shore] [cards]
#include "Paint.h"

#include "Caption.h"
#include "Furniture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace ArtGen
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

std::string Str(const nlohmann::json& p, const char* key, const std::string& fallback)
{
    auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Num(const nlohmann::json& p, const char* key, double fallback)
{
    auto it = p.find(key);
    return it != p.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Flag(const nlohmann::json& p, const char* key, bool fallback = false)
{
    auto it = p.find(key);
    return it != p.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

// The outline points of a shape of radius r about (cx, cy); a circle gives none.
std::vector<std::pair<double, double>> ShapePoints(const std::string& shape, double cx, double cy, double r)
{
    std::vector<std::pair<double, double>> pts;
    auto ring = [&](int n, double turn, double rx, double ry)
    {
        for (int i = 0; i < n; ++i)
        {
            const double a = turn + 2 * Pi * i / n;
            pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
    };
    if (shape == "square")
        ring(4, Pi / 4, r * 1.22, r * 1.22);
    else if (shape == "diamond")
        ring(4, -Pi / 2, r * 0.95, r * 1.12);
    else if (shape == "hex")
        ring(6, 0, r * 1.08, r * 1.0);
    else if (shape == "triangle")
    {
        ring(3, -Pi / 2, r * 1.2, r * 1.2);
        for (auto& p : pts)
            p.second += r * 0.18;
    }
    else if (shape == "star")
        for (int i = 0; i < 10; ++i)
        {
            const double a = -Pi / 2 + Pi * i / 5, rr = i % 2 ? r * 0.55 : r * 1.15;
            pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    else if (shape == "pentagon")
        ring(5, -Pi / 2, r * 1.1, r * 1.1);
    else if (shape == "octagon")
        ring(8, Pi / 8, r * 1.05, r * 1.05);
    return pts;
}

void PolyPath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts)
{
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, pts[i].first, pts[i].second);
    cairo_close_path(cr);
}

void ShapePath(cairo_t* cr, const std::string& shape, double cx, double cy, double r)
{
    if (shape == "drop")
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - r * 1.2);
        cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.5, cx + r, cy, cx + r, cy + r * 0.3);
        cairo_arc(cr, cx, cy + r * 0.3, r, 0, Pi);
        cairo_curve_to(cr, cx - r, cy, cx - r * 0.5, cy - r * 0.5, cx, cy - r * 1.2);
        cairo_close_path(cr);
        return;
    }
    if (shape == "heart")
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + r * 1.05);
        cairo_curve_to(cr, cx - r * 1.5, cy - r * 0.1, cx - r * 0.8, cy - r * 1.25, cx, cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.25, cx + r * 1.5, cy - r * 0.1, cx, cy + r * 1.05);
        cairo_close_path(cr);
        return;
    }
    const auto pts = ShapePoints(shape, cx, cy, r);
    if (pts.empty())
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        return;
    }
    PolyPath(cr, pts);
}

void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Glyph(cairo_t* cr, const Style& style, const std::string& text, double cx, double cy, double size)
{
    // Cairo's simple text path does no shaping: the emoji presentation selector (U+FE0F) would
    // be drawn as a glyph of its own and spoil the measure, so it is left out.
    std::string glyph;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 3, "\xEF\xB8\x8F") == 0)
        {
            i += 2;
            continue;
        }
        glyph += text[i];
    }
    if (glyph.empty()) return;
    cairo_save(cr);
    cairo_select_font_face(cr, style.emojiFont.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, glyph.c_str(), &e);
    // Scaled so the drawn glyph fills the size asked for, whatever the font's bearings.
    const double s = e.width > 0 && e.height > 0 ? size / std::max(e.width, e.height) : 1.0;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_show_text(cr, glyph.c_str());
    cairo_restore(cr);
}

// Text centred on (cx, cy), shrunk to maxWidth, with a dark outline.
void Words(cairo_t* cr, const Style& style, const std::string& text, double cx, double cy, double size, double maxWidth,
           const Rgba& fill, const Rgba& edge, double edgeWidth, const std::string& font = {})
{
    if (text.empty()) return;
    cairo_save(cr);
    cairo_select_font_face(cr, (font.empty() ? style.textFont : font).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (maxWidth > 0 && e.width > maxWidth)
    {
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
    if (edgeWidth > 0)
    {
        SetColor(cr, edge);
        cairo_set_line_width(cr, edgeWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A caption in a box of maxWidth by maxHeight centred on (cx, cy): two lines before it shrinks.
void CaptionWords(cairo_t* cr, const Style& style, const std::string& text, double cx, double cy, double size,
                  double maxWidth, double maxHeight, const Rgba& fill, const std::string& font = {})
{
    if (text.empty()) return;
    const std::string face = font.empty() ? style.textFont : font;
    cairo_save(cr);
    cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const CaptionFit fit = FitCaption(text, size, maxWidth, maxHeight,
                                      [cr](const std::string& line, double at)
                                      {
                                          cairo_set_font_size(cr, at);
                                          cairo_text_extents_t e;
                                          cairo_text_extents(cr, line.c_str(), &e);
                                          return e.width;
                                      });
    cairo_restore(cr);
    const double step = fit.size * CaptionLineHeight;
    double y = cy - step * (static_cast<double>(fit.lines.size()) - 1.0) / 2.0;
    for (const std::string& line : fit.lines)
    {
        Words(cr, style, line, cx, y, fit.size, 0, fill, {0, 0, 0, 0}, 0, face);
        y += step;
    }
}

void VerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// Fills the path, kept, with a light from the circle (x0, y0, r0) out to (x1, y1, r1), hi to lo.
void FillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, const Rgba& hi,
                const Rgba& lo)
{
    cairo_pattern_t* g = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// [gems] --------------------------------------------------------------------------------------

void GemBody(cairo_t* cr, const Style& style, const std::string& shape, const Rgba& c, double cx, double cy, double r)
{
    // Body: lit from the top left.
    ShapePath(cr, shape, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r * 1.3);
    const Rgba hi = c.Lighter(0.45), lo = c.Darker(0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Facets: an inner table of the same shape joined to the rim.
    const auto outer = ShapePoints(shape, cx, cy - r * 0.04, r * 0.92);
    const auto inner = ShapePoints(shape, cx, cy - r * 0.08, r * 0.5);
    if (!outer.empty())
    {
        for (size_t i = 0; i < outer.size(); ++i)
        {
            const size_t j = (i + 1) % outer.size();
            cairo_new_path(cr);
            cairo_move_to(cr, outer[i].first, outer[i].second);
            cairo_line_to(cr, outer[j].first, outer[j].second);
            cairo_line_to(cr, inner[j].first, inner[j].second);
            cairo_line_to(cr, inner[i].first, inner[i].second);
            cairo_close_path(cr);
            // Facets facing up-left catch light, the others fall into shade.
            const double mx = (outer[i].first + outer[j].first) / 2 - cx,
                         my = (outer[i].second + outer[j].second) / 2 - cy;
            const double lit = (-mx - my) / (std::hypot(mx, my) + 1e-6);
            cairo_set_source_rgba(cr, lit > 0 ? 1 : 0, lit > 0 ? 1 : 0, lit > 0 ? 1 : 0, std::fabs(lit) * 0.22);
            cairo_fill(cr);
        }
        PolyPath(cr, inner);
        SetColor(cr, c.Lighter(0.25).WithAlpha(0.85));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    else
    {
        // A round gem: a cut ring instead of flat facets.
        cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * Pi);
        SetColor(cr, c.Lighter(0.2).WithAlpha(0.7));
        cairo_fill(cr);
    }
    // Shine.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.32, cy - r * 0.42);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, r * 0.26, r * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

bool PaintGem(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double r = std::min(p.w, p.h) * Num(p.params, "scale", 0.36);
    if (Flag(p.params, "glow"))
    {
        // A hint: a soft ring of light around the piece's shape, never a piece itself.
        const std::string shape = Str(p.params, "shape", "circle");
        for (int i = 3; i >= 1; --i)
        {
            ShapePath(cr, shape, p.w / 2, p.h / 2, r * 1.08);
            cairo_set_source_rgba(cr, 1, 0.97, 0.7, 0.18 * (4 - i));
            cairo_set_line_width(cr, r * 0.12 * i);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        return true;
    }
    Shadow(cr, p.w / 2, p.h / 2 + r * 0.95, r * 0.9, r * 0.22, 0.35);
    GemBody(cr, style, Str(p.params, "shape", "circle"), style.Color(Str(p.params, "color", "red")), p.w / 2, p.h / 2,
            r);
    return true;
}

// [specials] ----------------------------------------------------------------------------------

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head)
{
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_move_to(cr, x1 + std::cos(a) * head * 0.4, y1 + std::sin(a) * head * 0.4);
    cairo_line_to(cr, x1 + std::cos(a + 2.5) * head, y1 + std::sin(a + 2.5) * head);
    cairo_line_to(cr, x1 + std::cos(a - 2.5) * head, y1 + std::sin(a - 2.5) * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A lit fuse's spark on (x, y): an orange star with a yellow heart and a white core, s the size
// of the bomb it lights.
void FuseSpark(cairo_t* cr, const Style& style, double x, double y, double s)
{
    for (int pass = 0; pass < 2; ++pass)
    {
        const double R = s * (pass == 0 ? 0.13 : 0.07), in = R * 0.42;
        cairo_new_path(cr);
        for (int i = 0; i < 16; ++i)
        {
            const double a = Pi * i / 8 - Pi / 2, d = i % 2 == 0 ? R : in;
            if (i == 0)
                cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
            else
                cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
        }
        cairo_close_path(cr);
        SetColor(cr, style.Color(pass == 0 ? "orange" : "yellow"));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, s * 0.025, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A four-pointed white glint on (x, y): its points r up and down and r * across to the sides,
// its sides curved in.
void Glint(cairo_t* cr, double x, double y, double r, double across = 1)
{
    const double h = r * across, k = 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + h * k, y - r * k, x + h * k, y - r * k, x + h, y);
    cairo_curve_to(cr, x + h * k, y + r * k, x + h * k, y + r * k, x, y + r);
    cairo_curve_to(cr, x - h * k, y + r * k, x - h * k, y + r * k, x - h, y);
    cairo_curve_to(cr, x - h * k, y - r * k, x - h * k, y - r * k, x, y - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

// A glint over a soft warm glow, its sides shorter than its height (a chest's or a winner's).
void Twinkle(cairo_t* cr, double x, double y, double r)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r * 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.9, 0, 2 * Pi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Glint(cr, x, y, r, 0.75);
}

void BevelStar(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s);
bool BoosterEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);

bool PaintSpecial(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const std::string kind = Str(p.params, "kind", "bomb");
    const double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) * 0.36;
    const Rgba c = style.Color(Str(p.params, "color", "orange"));
    Shadow(cr, cx, cy + r * 0.95, r * 0.9, r * 0.22, 0.35);
    if (kind == "row" || kind == "col")
    {
        GemBody(cr, style, "circle", c, cx, cy, r);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (kind == "col") cairo_rotate(cr, Pi / 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Arrow(cr, -r * 0.1, 0, r * 0.75, 0, r * 0.35);
        Arrow(cr, r * 0.1, 0, -r * 0.75, 0, r * 0.35);
        cairo_restore(cr);
    }
    else if (kind == "bomb")
    {
        cairo_arc(cr, cx, cy + r * 0.1, r * 0.9, 0, 2 * Pi);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.2, r * 0.05, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.55, 0.65);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.1, 0.16);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        cairo_set_line_width(cr, r * 0.12);
        cairo_set_source_rgb(cr, 0.55, 0.4, 0.25);
        cairo_move_to(cr, cx + r * 0.4, cy - r * 0.6);
        cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.0, cx + r * 0.9, cy - r * 0.9, cx + r * 0.95, cy - r * 1.1);
        cairo_stroke(cr);
        FuseSpark(cr, style, cx + r * 0.95, cy - r * 1.1, r * 1.6);
        Shadow(cr, cx - r * 0.3, cy - r * 0.25, r * 0.25, r * 0.15, 0.0);
        cairo_arc(cr, cx - r * 0.35, cy - r * 0.25, r * 0.16, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
    else if (kind == "rainbow")
    {
        static const char* bands[] = {"red", "orange", "yellow", "green", "blue", "purple"};
        for (int i = 0; i < 6; ++i)
        {
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, 2 * Pi * i / 6, 2 * Pi * (i + 1) / 6);
            cairo_close_path(cr);
            SetColor(cr, style.Color(bands[i]));
            cairo_fill(cr);
        }
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        BevelStar(cr, style, style.Color("gold"), cx, cy, r * 0.72);
    }
    else if (kind == "plane")
    {
        GemBody(cr, style, "circle", c, cx, cy, r);
        BoosterEmblem(cr, style, "plane", cx, cy, r * 1.35);
    }
    else if (kind == "square")
    {
        GemBody(cr, style, "square", c, cx, cy, r * 0.85);
        FuseSpark(cr, style, cx, cy, r * 3.2);
    }
    else
    {
        error = "special kind \"" + kind + "\" is not drawn (row, col, bomb, rainbow, plane, square)";
        return false;
    }
    return true;
}

// [board] -------------------------------------------------------------------------------------

// Damage: each hit taken is one crack, dark with a light lip so it reads on any material.
void Cracks(cairo_t* cr, double cx, double cy, double r, int count)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i)
        {
            const double a = 0.7 + i * 2.1, lip = pass == 0 ? r * 0.035 : 0;
            double x = cx + std::cos(a) * r * 0.08 + lip, y = cy + std::sin(a) * r * 0.08 + lip;
            cairo_move_to(cr, x, y);
            for (int k = 1; k <= 3; ++k)
            {
                const double aa = a + (k % 2 ? 0.35 : -0.3);
                x += std::cos(aa) * r * 0.3;
                y += std::sin(aa) * r * 0.3;
                cairo_line_to(cr, x, y);
            }
            if (pass == 0)
                cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            else
                cairo_set_source_rgba(cr, 0.08, 0.06, 0.04, 0.9);
            cairo_set_line_width(cr, std::max(2.0, r * (pass == 0 ? 0.07 : 0.09)));
            cairo_stroke(cr);
        }
}

// A blocker with "states" levels names each by what it has left (level n of states: states - n hits
// taken); "worse": "up" names them by the hits taken instead (n - 1).
struct Wear
{
    int states = 0, level = 0, damage = 0;
};

Wear WearOf(const Picture& p)
{
    Wear w;
    w.states = static_cast<int>(Num(p.params, "states", 0));
    if (w.states <= 0)
    {
        w.damage = static_cast<int>(Num(p.params, "damage", p.number > 0 ? p.number - 1 : 0));
        return w;
    }
    const int n = std::clamp(p.number, 1, w.states);
    w.level = Str(p.params, "worse", "") == "up" ? w.states + 1 - n : n;
    w.damage = w.states - w.level;
    return w;
}

// Bites out of the picture's edge: a worn blocker is missing pieces, not only cracked.
void Chips(cairo_t* cr, double cx, double cy, double r, int count)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int i = 0; i < count; ++i)
    {
        const double a = -Pi / 4 + i * 2.4, bx = cx + std::cos(a) * r * 0.92, by = cy + std::sin(a) * r * 0.92;
        const double s = r * 0.3;
        cairo_move_to(cr, bx + std::cos(a + 1.6) * s, by + std::sin(a + 1.6) * s);
        cairo_line_to(cr, bx - std::cos(a) * s * 0.55 + std::cos(a + 0.8) * s * 0.3,
                      by - std::sin(a) * s * 0.55 + std::sin(a + 0.8) * s * 0.3);
        cairo_line_to(cr, bx - std::cos(a) * s * 0.75, by - std::sin(a) * s * 0.75);
        cairo_line_to(cr, bx - std::cos(a) * s * 0.4 + std::cos(a - 0.9) * s * 0.4,
                      by - std::sin(a) * s * 0.4 + std::sin(a - 0.9) * s * 0.4);
        cairo_line_to(cr, bx + std::cos(a - 1.6) * s, by + std::sin(a - 1.6) * s);
        cairo_line_to(cr, bx + std::cos(a) * s, by + std::sin(a) * s);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A plinth of one slab per level left under a figure-like blocker: the stack shrinks as it is hit.
void Tiers(cairo_t* cr, const Style& style, const Picture& p, int level)
{
    const Rgba c = style.Color(Str(p.params, "tierColor", "orange"));
    const double slab = p.h * 0.1, w = p.w * 0.8;
    for (int i = 0; i < level; ++i)
    {
        const double y = p.h * 0.97 - (i + 1) * slab, inset = i * p.w * 0.05;
        RoundRect(cr, (p.w - w) / 2 + inset, y, w - 2 * inset, slab * 0.92, slab * 0.4);
        const Rgba t = i % 2 ? c.Lighter(0.3) : c;
        VerticalGradient(cr, y, y + slab, t.Lighter(0.2), t.Darker(0.2));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
    }
}

// The worn look a rule asks for ("wear": "cracks" or "tiers") around any painter's picture.
void WearBefore(cairo_t* cr, const Style& style, const Picture& p)
{
    const Wear w = WearOf(p);
    if (w.states > 0 && Str(p.params, "wear", "") == "tiers") Tiers(cr, style, p, w.level);
}

void WearAfter(cairo_t* cr, const Picture& p)
{
    const Wear w = WearOf(p);
    if (w.states <= 0 || Str(p.params, "wear", "") != "cracks" || w.damage <= 0) return;
    const double r = std::min(p.w, p.h) * 0.4;
    Cracks(cr, p.w / 2, p.h / 2, r, std::min(w.damage * 2, 5));
    Chips(cr, p.w / 2, p.h / 2, r, std::min(w.damage, 3));
}

// A rod of the fishing-pole blocker: a bamboo segment across the cell; the last one ends in a reel
// and its line's hook.
void PoleSegment(cairo_t* cr, const Style& style, const Picture& p, bool end)
{
    const double cy = p.h / 2, t = p.h * 0.16, x0 = 0, x1 = end ? p.w * 0.62 : p.w;
    const Rgba c = style.Color(Str(p.params, "color", "yellow"));
    RoundRect(cr, x0, cy - t / 2, x1 - x0, t, t * 0.3);
    VerticalGradient(cr, cy - t / 2, cy + t / 2, c.Lighter(0.35), c.Darker(0.3));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    for (double nx : {p.w * 0.3, p.w * 0.7})
        if (nx < x1 - t)
        {
            cairo_rectangle(cr, nx - p.w * 0.02, cy - t * 0.62, p.w * 0.04, t * 1.24);
            SetColor(cr, c.Darker(0.35));
            cairo_fill(cr);
        }
    if (!end) return;
    const double rx = x1 + p.w * 0.1;
    cairo_arc(cr, rx, cy, p.w * 0.13, 0, 2 * Pi);
    SetColor(cr, style.Color("steel"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_stroke(cr);
    cairo_arc(cr, rx, cy, p.w * 0.05, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, rx, cy);
    cairo_line_to(cr, p.w * 0.93, cy + p.h * 0.12);
    cairo_line_to(cr, p.w * 0.93, cy + p.h * 0.3);
    cairo_arc_negative(cr, p.w * 0.87, cy + p.h * 0.3, p.w * 0.06, 0, Pi * 0.9);
    SetColor(cr, style.outline);
    cairo_stroke(cr);
}

// The wooden box: one more part per level it has left, so each level is its own picture.
void CrateParts(cairo_t* cr, const Style& style, double x, double y, double w, double h, int level)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_set_line_width(cr, w * 0.025);
    for (double f : {0.36, 0.64})
    {
        cairo_move_to(cr, x + w * 0.1, y + h * f);
        cairo_line_to(cr, x + w * 0.9, y + h * f);
    }
    cairo_stroke(cr);
    if (level >= 2)
    {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
        cairo_set_line_width(cr, w * 0.07);
        cairo_move_to(cr, x + w * 0.14, y + h * 0.86);
        cairo_line_to(cr, x + w * 0.86, y + h * 0.14);
        if (level >= 3)
        {
            cairo_move_to(cr, x + w * 0.14, y + h * 0.14);
            cairo_line_to(cr, x + w * 0.86, y + h * 0.86);
        }
        cairo_stroke(cr);
    }
    if (level >= 4)
    {
        RoundRect(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, w * 0.08);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_set_line_width(cr, w * 0.05);
        cairo_stroke(cr);
    }
    if (level >= 5)
        for (int i = 0; i < 4; ++i)
        {
            const double px = i % 2 ? x + w * 0.78 : x + w * 0.02, py = i / 2 ? y + h * 0.78 : y + h * 0.02;
            RoundRect(cr, px, py, w * 0.2, h * 0.2, w * 0.04);
            SetColor(cr, style.Color("steel"));
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, style.outlineWidth);
            cairo_stroke(cr);
            cairo_arc(cr, px + w * 0.1, py + h * 0.1, w * 0.03, 0, 2 * Pi);
            SetColor(cr, style.outline);
            cairo_fill(cr);
        }
}

// A curtain's parts. Its cloth pieces (number: band * 3 + side + 1, bands top, between, bottom,
// sides left, inner, right) are opaque, so what lies under stays hidden, and tile into one cloth:
// folds repeat twice a cell, only the outer sides are outlined and the bottom band ends in a hem.
// The rod (number: side 1 to 3) runs over the top band with knobs at its ends; the rope is a cord
// piece; the shadow a soft shade.
void CurtainPart(cairo_t* cr, const Style& style, const Picture& p, const Rgba& c, const std::string& part)
{
    const double w = p.w, h = p.h;
    if (part == "rope")
    {
        RoundRect(cr, w * 0.15, 0, w * 0.7, h, w * 0.3);
        SetColor(cr, style.Color("gold").Darker(0.1));
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, w * 0.18);
        cairo_move_to(cr, w * 0.25, h * 0.2);
        cairo_line_to(cr, w * 0.75, h * 0.55);
        cairo_stroke(cr);
        return;
    }
    if (part == "shadow")
    {
        cairo_rectangle(cr, 0, 0, w, h);
        VerticalGradient(cr, 0, h, {0, 0, 0, 0.35}, {0, 0, 0, 0});
        cairo_fill(cr);
        return;
    }
    if (part == "rod")
    {
        const int side = std::clamp(p.number, 1, 3);
        const double x0 = side == 1 ? w * 0.1 : 0, x1 = side == 3 ? w * 0.9 : w, y = h * 0.03, bar = h * 0.11;
        const Rgba wood = style.Color("wood");
        for (double rx : {w * 0.25, w * 0.75})
        {
            cairo_arc(cr, rx, y + bar, w * 0.055, 0, 2 * Pi);
            SetColor(cr, style.Color("gold"));
            cairo_set_line_width(cr, w * 0.03);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, x0, y, x1 - x0, bar);
        VerticalGradient(cr, y, y + bar, wood.Lighter(0.35), wood.Darker(0.3));
        cairo_fill(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 0.8);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        cairo_move_to(cr, x0, y + bar);
        cairo_line_to(cr, x1, y + bar);
        cairo_stroke(cr);
        if (side != 2)
        {
            cairo_arc(cr, side == 1 ? x0 : x1, y + bar / 2, w * 0.09, 0, 2 * Pi);
            VerticalGradient(cr, y - w * 0.04, y + bar + w * 0.04, style.Color("gold").Lighter(0.4),
                             style.Color("gold").Darker(0.25));
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, style.outlineWidth * 0.8);
            cairo_stroke(cr);
        }
        return;
    }
    const int n = p.number >= 1 && p.number <= 9 ? p.number - 1 : 4;
    const int band = n / 3, side = n % 3;
    const double hem = band == 2 ? h * 0.8 : h, scallop = w / 8;
    // the cloth, its bottom band scalloped below the hem
    cairo_rectangle(cr, 0, 0, w, hem);
    if (band == 2)
        for (int i = 0; i < 4; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, scallop * (2 * i + 1), hem, scallop, Pi, 0);
        }
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgba deep = c.Darker(0.28), lit = c.Lighter(0.22);
    for (int i = 0; i <= 4; ++i)
    {
        const Rgba& t = i % 2 ? lit : deep;
        cairo_pattern_add_color_stop_rgb(folds, i / 4.0, t.r, t.g, t.b);
    }
    cairo_set_source(cr, folds);
    cairo_pattern_destroy(folds);
    cairo_fill(cr);
    // a crease down the middle fold; none at the sides, where it would mark the seam
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_set_line_width(cr, w * 0.02);
    cairo_move_to(cr, w * 0.5, band == 0 ? h * 0.12 : 0);
    cairo_line_to(cr, w * 0.5, hem);
    cairo_stroke(cr);
    if (band == 0)
    {
        // gathered under the rod
        cairo_rectangle(cr, 0, 0, w, h * 0.3);
        VerticalGradient(cr, 0, h * 0.3, {0, 0, 0, 0.28}, {0, 0, 0, 0});
        cairo_fill(cr);
    }
    if (band == 2)
    {
        const double trim = h * 0.08;
        cairo_rectangle(cr, 0, hem - trim, w, trim);
        const Rgba gold = style.Color("gold");
        VerticalGradient(cr, hem - trim, hem, gold.Lighter(0.3), gold.Darker(0.2));
        cairo_fill(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 0.7);
        cairo_move_to(cr, 0, hem - trim);
        cairo_line_to(cr, w, hem - trim);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, scallop * (2 * i + 1), hem, scallop, Pi, 0);
        }
        cairo_stroke(cr);
    }
    // only the cloth's outer sides are outlined, so the pieces read as one
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 1.2);
    const double edge = style.outlineWidth * 0.6;
    if (side == 0) cairo_move_to(cr, edge, 0), cairo_line_to(cr, edge, hem);
    if (side == 2) cairo_move_to(cr, w - edge, 0), cairo_line_to(cr, w - edge, hem);
    cairo_stroke(cr);
}

// The effigy: a carved stone head standing on the board's stone plinth, lit from the top left over
// a soft shadow. Each hit taken breaks it further, so each state is its own picture: first a crack
// down its crown and its corner off; then its ear broken, a crack across its cheek, and the
// plinth split with its corner gone.
void Statue(cairo_t* cr, const Style& style, const Picture& p, const Rgba& stone, int damage)
{
    const double ow = style.outlineWidth;
    cairo_save(cr);
    cairo_scale(cr, p.w / 100, p.h / 100); // drawn in a 100 x 100 frame
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Shadow(cr, 50, 90, 44, 8, 0.4);
    cairo_push_group(cr); // the bites cut the statue only, not the shadow
    const auto plinth = [&] { RoundRect(cr, 10, 70, 80, 22, 7); };
    const auto head = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 36, 7);
        cairo_line_to(cr, 64, 7);
        cairo_curve_to(cr, 70, 7, 73, 10, 73, 17);
        cairo_line_to(cr, 72, 50);
        cairo_curve_to(cr, 72, 58, 74, 64, 74, 70); // the heavy jaw
        cairo_line_to(cr, 74, 76);
        cairo_line_to(cr, 26, 76);
        cairo_line_to(cr, 26, 70);
        cairo_curve_to(cr, 26, 64, 28, 58, 28, 50);
        cairo_line_to(cr, 27, 17);
        cairo_curve_to(cr, 27, 10, 30, 7, 36, 7);
        cairo_close_path(cr);
    };
    const auto poly = [&](std::initializer_list<std::pair<double, double>> pts)
    {
        cairo_new_path(cr);
        for (const auto& [x, y] : pts)
            cairo_line_to(cr, x, y);
        cairo_close_path(cr);
    };
    const auto ellipse = [&](double x, double y, double rx, double ry)
    {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
    };
    const auto outline = [&](double width)
    {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    const auto lit = [&](double x0, double y0, double x1, double y1, const Rgba& hi, const Rgba& lo)
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
    };
    // a crack: dark, with a light lip under it so it reads on the lit and the shaded side
    const auto crack = [&](std::initializer_list<std::pair<double, double>> pts)
    {
        for (int pass = 0; pass < 2; ++pass)
        {
            cairo_new_path(cr);
            for (const auto& [x, y] : pts)
                cairo_line_to(cr, x + (pass == 0 ? 0.9 : 0), y + (pass == 0 ? 0.9 : 0));
            if (pass == 0)
                cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            else
                cairo_set_source_rgba(cr, 0.08, 0.06, 0.04, 0.9);
            cairo_set_line_width(cr, pass == 0 ? 2.2 : 2.6);
            cairo_stroke(cr);
        }
    };
    // a piece broken off: cut out of the shape, its new edge outlined over fresh, lighter stone
    const auto bite = [&](const std::function<void()>& shape, std::initializer_list<std::pair<double, double>> pts)
    {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        poly(pts);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        shape();
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_new_sub_path(cr);
        for (const auto& [x, y] : pts)
            cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        poly(pts);
        SetColor(cr, stone.Lighter(0.4));
        cairo_set_line_width(cr, ow * 2 + 6);
        cairo_stroke_preserve(cr);
        outline(ow * 2);
        cairo_restore(cr);
    };
    // the plinth, the blockers' stone, with moss at its corner
    plinth();
    VerticalGradient(cr, 70, 92, stone.Lighter(0.2), stone.Darker(0.35));
    cairo_fill_preserve(cr);
    outline(ow * 1.6);
    RoundRect(cr, 13, 72.5, 74, 4.5, 2.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
    cairo_move_to(cr, 15, 82);
    cairo_line_to(cr, 85, 82);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    const Rgba moss = style.Color("grass");
    for (const auto& [x, y, r] : {std::array{15.0, 73.5, 3.2}, {20.5, 72.0, 3.8}, {26.0, 73.5, 2.8}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        lit(x - r, y - r, x + r, y + r, moss.Lighter(0.3), moss.Darker(0.25));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.5);
        cairo_stroke(cr);
    }
    // the ears, behind the head
    const auto ear = [&](double x) { RoundRect(cr, x, 29, 10, 25, 5); };
    for (const double x : {21.0, 69.0})
    {
        cairo_new_path(cr);
        ear(x);
        lit(x, 29, x + 10, 54, stone.Lighter(0.2), stone.Darker(0.3));
        cairo_fill_preserve(cr);
        outline(ow * 1.3);
    }
    // the head, one light across it from the top left and its right face in shade
    head();
    lit(27, 7, 74, 76, stone.Lighter(0.38), stone.Darker(0.22));
    cairo_fill(cr);
    cairo_save(cr);
    head();
    cairo_clip(cr);
    cairo_rectangle(cr, 63, 0, 20, 80);
    cairo_set_source_rgba(cr, 0, 0, 0.1, 0.14);
    cairo_fill(cr);
    cairo_move_to(cr, 31, 14);
    cairo_line_to(cr, 32, 46);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    head();
    outline(ow * 1.6);
    // the face: a heavy brow over deep eyes, a long nose, pursed lips, the jaw's line
    RoundRect(cr, 31, 23.5, 38, 7, 3.5);
    lit(31, 23.5, 69, 30.5, stone.Lighter(0.45), stone.Darker(0.05));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline.WithAlpha(0.7));
    cairo_set_line_width(cr, ow * 0.5);
    cairo_stroke(cr);
    for (const double x : {39.5, 60.5})
    {
        ellipse(x, 35, 6.5, 3.4);
        SetColor(cr, stone.Darker(0.6));
        cairo_fill(cr);
    }
    poly({{46, 29}, {54, 29}, {57.5, 54}, {50, 58}, {42.5, 54}});
    lit(42.5, 0, 57.5, 0, stone.Lighter(0.42), stone.Darker(0.18));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline.WithAlpha(0.75));
    cairo_set_line_width(cr, ow * 0.5);
    cairo_stroke(cr);
    ellipse(50, 58.5, 6, 1.8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_move_to(cr, 41, 64.5);
    cairo_curve_to(cr, 46, 63, 54, 63, 59, 64.5);
    SetColor(cr, stone.Darker(0.6));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 43, 67.2);
    cairo_curve_to(cr, 47, 66.2, 53, 66.2, 57, 67.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 31, 71);
    cairo_curve_to(cr, 42, 73.5, 58, 73.5, 69, 71);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // the stone's pits
    for (const auto& [x, y] : {std::pair{34.0, 15.0}, {62.0, 17.0}, {35.5, 46.0}, {66.0, 44.0}, {62.0, 60.0}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x + 0.6, y + 0.6, 1.3, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, x, y, 1.3, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
        cairo_fill(cr);
    }
    if (damage >= 1)
    {
        crack({{56, 7.5}, {53, 13}, {57, 18}, {52.5, 24}});
        bite(head, {{63, 2}, {80, 2}, {80, 27}, {75.5, 24}, {72, 17}, {67, 13}, {65, 8}});
    }
    if (damage >= 2)
    {
        // the left ear's top knocked off, clear of the head's outline
        bite([&] { ear(21); }, {{14, 24}, {24.5, 24}, {24.5, 41}, {21.5, 39}, {19.5, 44}, {14, 42}});
        crack({{28.5, 53}, {34, 55.5}, {33, 60.5}, {39.5, 63.5}});
        crack({{61, 71}, {58.5, 77}, {62.5, 83}, {59.5, 91.5}});
        bite(plinth, {{78, 86}, {84, 81}, {95, 79}, {95, 96}, {74, 96}, {77, 91}});
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The board's creatures and keepsakes, painted in the blockers' look: outlined, lit from the top
// left, a cell in size, each in a 100 x 100 frame. "material" names the piece: "conch" (one
// shell, or as many as "shells" or its level: a hit takes the one behind), "pony" and "elephant"
// (a head, over the plinth of its levels), "oyster" (an open shell holding its pearl), "coconut"
// (its husk peeled off by a hit), "bottle" (a wish bottle), "camera" and "photo" (its snapshot),
// "ore" (a boulder breaking out in crystals), "crystal" (their cluster), "egg" (the lucky egg,
// cracked open by its hits), "pot" (a flower in its pot), "flower" (the bloom), "fish", "drink"
// (a cup with a straw), "oven" (broken open by its hits) and "roast" (the chicken in it),
// "sandcastle" (knocked down part by part), "surfboard" (one, or a "pair"), "surfcrate" (the crate
// they stand in) and "boombox".
void FillAndOutline(cairo_t* cr, const Style& style, double top, double bottom, const Rgba& c);
void FillOverOutline(cairo_t* cr, const Style& style, double top, double bottom, const Rgba& c);
void Gloss(cairo_t* cr, double x, double y, double rx, double ry, double angle, double alpha);
void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, bool back);
void OutlinedStroke(cairo_t* cr, const Style& style, double width, const Rgba& c);

// The path filled from hi at (x0, y0) to lo at (x1, y1), kept.
void LitFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& hi, const Rgba& lo)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill_preserve(cr);
}

// The current path's outline, twice the line wide, under its lit fill; the path is kept.
void OutlinedLitFill(cairo_t* cr, const Style& style, double ow, double x0, double y0, double x1, double y1,
                     const Rgba& hi, const Rgba& lo)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    LitFill(cr, x0, y0, x1, y1, hi, lo);
}

void Outline(cairo_t* cr, const Style& style, double width)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A spiral sea shell lying with its spire up to the left and its pink mouth open to the lower
// right, at (x, y), k of the cell's size; "back" shades it as the shell behind.
void ConchShell(cairo_t* cr, const Style& style, double x, double y, double k, bool back)
{
    const double ow = style.outlineWidth / k;
    const Rgba shell = style.Color("cream").Darker(back ? 0.12 : 0), band = style.Color("sand").Darker(back ? 0.15 : 0);
    const Rgba mouth = style.Color("pink").Lighter(0.35);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_rotate(cr, 0.62);
    const auto body = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, -38, 1);
        cairo_curve_to(cr, -33, -4, -27, -7, -22, -8);
        cairo_curve_to(cr, -19, -13, -13, -15, -8, -15);
        cairo_curve_to(cr, -3, -21, 5, -25, 13, -24);
        cairo_curve_to(cr, 23, -23, 31, -15, 33, -6);
        cairo_curve_to(cr, 35, -2, 39, 0, 42, 2);
        cairo_curve_to(cr, 36, 9, 29, 19, 17, 23);
        cairo_curve_to(cr, 5, 27, -5, 21, -10, 15);
        cairo_curve_to(cr, -16, 11, -22, 8, -27, 6);
        cairo_curve_to(cr, -31, 4, -35, 3, -38, 1);
        cairo_close_path(cr);
    };
    body();
    OutlinedLitFill(cr, style, ow, -20, -24, 20, 26, shell, band);
    cairo_new_path(cr);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // the bands around each whorl and the sutures between them
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [x0, y0, x1, y1, bend] :
         {std::array{-22.0, -8.0, -24.0, 7.0, -27.0}, {-8.0, -15.0, -11.0, 14.0, -14.0}})
    {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, bend, y0 / 2, bend, y1 / 2, x1, y1);
        SetColor(cr, style.outline.WithAlpha(0.8));
        cairo_set_line_width(cr, ow * 0.9);
        cairo_stroke(cr);
    }
    for (const double bx : {-30.0, -16.0, 4.0, 18.0})
    {
        cairo_move_to(cr, bx, -30);
        cairo_curve_to(cr, bx - 5, -10, bx - 5, 10, bx, 30);
        SetColor(cr, band.Darker(0.15).WithAlpha(0.55));
        cairo_set_line_width(cr, bx > 0 ? 4.5 : 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // the knobs along the body whorl's shoulder
    for (const auto& [kx, ky] : {std::pair{-1.0, -19.5}, {8.0, -23.0}, {18.0, -22.0}, {27.0, -16.0}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, kx, ky, 3.4, 0, 2 * Pi);
        LitFill(cr, kx - 3, ky - 3, kx + 3, ky + 3, shell.Lighter(0.5), band);
        Outline(cr, style, ow * 0.8);
    }
    // the mouth: a flared cream lip round a pink opening
    cairo_new_path(cr);
    EllipseArc(cr, 16, 9, 17, 11.5, 0, 2 * Pi, false);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 6, -2, 24, 20, shell.Lighter(0.6), shell.Darker(0.05));
    cairo_new_path(cr);
    EllipseArc(cr, 17.5, 10, 12.5, 7.5, 0, 2 * Pi, false);
    cairo_close_path(cr);
    LitFill(cr, 10, 2, 24, 18, mouth.Darker(0.35), mouth);
    Outline(cr, style, ow * 0.8);
    cairo_restore(cr);
    if (!back)
    {
        Gloss(cr, x - 12 * k, y - 14 * k, 8 * k, 3.2 * k, -0.9, 0.75);
        Gloss(cr, x - 22 * k, y - 25 * k, 2.6 * k, 1.6 * k, -0.9, 0.7);
    }
}

// The board lays the pair's picture over the one shell's: "front" puts a lone shell where the
// pair's front one lies, so a hit takes the shell behind and the front one stays put.
void Conch(cairo_t* cr, const Style& style, int shells, bool front)
{
    Shadow(cr, 50, 86, 38, 7, 0.35);
    if (shells >= 2) ConchShell(cr, style, 65, 30, 0.78, true);
    if (shells >= 2 || front)
        ConchShell(cr, style, 42, 53, 0.98, false);
    else
        ConchShell(cr, style, 47, 42, 1.12, false);
}

// A pony's head seen from the side, facing right: a tan head with a pink mane and forelock, a
// bright eye and rosy cheek; its plinth (the rule's tiers) stands under it.
void PonyHead(cairo_t* cr, const Style& style, const Rgba& coat, const Rgba& mane)
{
    const double ow = style.outlineWidth;
    const auto ear = [&](double x, double y, double lean)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, y + 12);
        cairo_curve_to(cr, x - 6 + lean, y + 2, x - 2 + lean, y - 6, x + lean, y - 8);
        cairo_curve_to(cr, x + 4 + lean, y - 2, x + 7, y + 4, x + 7, y + 12);
        cairo_close_path(cr);
    };
    // the far ear, behind
    ear(50, 14, 2);
    OutlinedLitFill(cr, style, ow, 44, 6, 56, 26, coat.Darker(0.1), coat.Darker(0.35));
    cairo_new_path(cr);
    const auto head = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 68);
        cairo_curve_to(cr, 25, 54, 26, 36, 34, 25);
        cairo_curve_to(cr, 40, 16, 53, 14, 60, 20);
        cairo_curve_to(cr, 66, 25, 73, 33, 78, 41);
        cairo_curve_to(cr, 83, 49, 80, 59, 70, 59);
        cairo_curve_to(cr, 64, 59, 58, 56, 55, 53);
        cairo_curve_to(cr, 53, 57, 55, 63, 58, 68);
        cairo_close_path(cr);
    };
    head();
    OutlinedLitFill(cr, style, ow, 34, 16, 66, 64, coat.Lighter(0.3), coat.Darker(0.18));
    cairo_new_path(cr);
    // the muzzle, lighter, and the nostril and mouth on it
    cairo_save(cr);
    head();
    cairo_clip(cr);
    cairo_new_path(cr);
    EllipseArc(cr, 73, 50, 12, 10, 0, 2 * Pi, false);
    LitFill(cr, 66, 40, 80, 60, coat.Lighter(0.55), coat.Lighter(0.2));
    cairo_new_path(cr);
    cairo_rectangle(cr, 22, 56, 40, 14); // the neck in shade under the jaw
    cairo_set_source_rgba(cr, 0.2, 0.08, 0, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    head();
    Outline(cr, style, ow);
    cairo_new_path(cr);
    EllipseArc(cr, 76, 47, 2.6, 1.8, 0, 2 * Pi, false);
    SetColor(cr, coat.Darker(0.6));
    cairo_fill(cr);
    cairo_move_to(cr, 69, 55.5);
    cairo_curve_to(cr, 72, 56.5, 75, 56, 77, 54);
    SetColor(cr, coat.Darker(0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // the near ear, pink inside
    ear(43, 16, 1);
    OutlinedLitFill(cr, style, ow, 37, 6, 50, 28, coat.Lighter(0.3), coat.Darker(0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 25);
    cairo_curve_to(cr, 40, 18, 42, 12, 43.5, 10);
    cairo_curve_to(cr, 46, 14, 47, 20, 47, 25);
    cairo_close_path(cr);
    SetColor(cr, style.Color("pink").Lighter(0.3));
    cairo_fill(cr);
    // the mane down the neck's back, in three locks, and the forelock over the brow
    const auto mane_path = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 41, 19);
        cairo_curve_to(cr, 33, 17, 24, 22, 24, 30);
        cairo_curve_to(cr, 18, 36, 19, 44, 23, 47);
        cairo_curve_to(cr, 17, 53, 19, 62, 25, 66);
        cairo_curve_to(cr, 26, 68, 30, 69, 33, 68);
        cairo_curve_to(cr, 30, 60, 31, 52, 34, 46);
        cairo_curve_to(cr, 33, 38, 35, 30, 41, 19);
        cairo_close_path(cr);
    };
    mane_path();
    OutlinedLitFill(cr, style, ow, 22, 18, 36, 68, mane.Lighter(0.35), mane.Darker(0.2));
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 18);
    cairo_curve_to(cr, 47, 13, 54, 13, 57, 17);
    cairo_curve_to(cr, 58, 22, 55, 27, 51, 29);
    cairo_curve_to(cr, 51, 25, 48, 21, 44, 18);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 44, 13, 56, 29, mane.Lighter(0.35), mane.Darker(0.1));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [x0, y0, x1, y1] : {std::array{27.0, 30.0, 31.0, 24.0}, {24.0, 50.0, 28.0, 44.0}})
    {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // the eye: dark, with two lights and a lash
    cairo_new_path(cr);
    EllipseArc(cr, 57, 34, 4.2, 5.2, 0, 2 * Pi, false);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_arc(cr, 58.4, 32.2, 1.7, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 55.8, 36.6, 0.8, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_move_to(cr, 52.5, 31);
    cairo_line_to(cr, 50, 29.5);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipseArc(cr, 61, 45, 5, 3, 0, 2 * Pi, false);
    SetColor(cr, style.Color("pink").WithAlpha(0.45));
    cairo_fill(cr);
    Gloss(cr, 40, 34, 6, 2.5, -1.1, 0.35);
}

// The shell's lid come down onto its bowl: a ribbed dome whose rim lies over the bowl's (shut) or
// lifted off it (ajar), the dark mouth between them showing a glint of the pearl.
void ClosedLid(cairo_t* cr, const Style& style, const Rgba& shell, bool ajar)
{
    const double ow = style.outlineWidth, y0 = ajar ? 49 : 58;
    const auto dome = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 12, y0);
        cairo_curve_to(cr, 13, y0 - 24, 32, y0 - 36, 50, y0 - 36);
        cairo_curve_to(cr, 68, y0 - 36, 87, y0 - 24, 88, y0);
        cairo_curve_to(cr, 70, y0 + 7, 30, y0 + 7, 12, y0);
        cairo_close_path(cr);
    };
    dome();
    OutlinedLitFill(cr, style, ow, 30, y0 - 36, 60, y0 + 6, shell.Lighter(0.4), shell.Darker(0.15));
    cairo_new_path(cr);
    cairo_save(cr);
    dome();
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const double x : {20.0, 34.0, 50.0, 66.0, 80.0})
    {
        cairo_move_to(cr, 50 + (x - 50) * 0.2, y0 - 34);
        cairo_curve_to(cr, 50 + (x - 50) * 0.7, y0 - 24, x, y0 - 10, x, y0 + 6);
    }
    SetColor(cr, shell.Darker(0.3).WithAlpha(0.55));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, 34, y0 - 24, 7, 3, -0.5, 0.5);
}

// A shell holding its pearl: open, a fanned lid standing behind, the pearl, and the bowl of the
// lower shell in front, both ribbed from their hinge; a shell that takes more hits is shut tight
// ("shut": 2) or only ajar (1).
void Oyster(cairo_t* cr, const Style& style, const Rgba& shell, int shut)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 86, 38, 7, 0.35);
    if (shut == 1)
    {
        // the mouth between the shells, and the pearl's top glinting in it
        cairo_new_path(cr);
        EllipseArc(cr, 50, 58, 33, 9, 0, 2 * Pi, false);
        SetColor(cr, style.outline);
        cairo_fill(cr);
        cairo_arc(cr, 50, 57, 8, 0, 2 * Pi);
        FillRadial(cr, 47, 54, 1, 50, 57, 9, {1, 1, 1, 1}, style.Color("purple").Lighter(0.6));
        cairo_new_path(cr);
        Gloss(cr, 47, 54, 2.5, 1.6, -0.6, 0.9);
    }
    const auto lid = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 42, 62);
        cairo_curve_to(cr, 26, 56, 14, 44, 16, 30);
        // the scalloped rim, one lobe to each tip
        double px = 16, py = 30;
        for (const auto& [tx, ty] : {std::pair{28.0, 16.0}, {44.0, 10.0}, {56.0, 10.0}, {72.0, 16.0}, {84.0, 30.0}})
        {
            cairo_curve_to(cr, px, py - 6, (px + tx) / 2 - 2, (py + ty) / 2 - 8, tx, ty);
            px = tx, py = ty;
        }
        cairo_curve_to(cr, 86, 44, 74, 56, 58, 62);
        cairo_close_path(cr);
    };
    if (shut == 0)
    {
        lid();
        OutlinedLitFill(cr, style, ow, 24, 10, 70, 62, shell.Lighter(0.35), shell.Darker(0.15));
        cairo_new_path(cr);
        cairo_save(cr);
        lid();
        cairo_clip(cr);
        cairo_new_path(cr);
        for (const double a : {-2.55, -2.2, -1.85, -1.57, -1.29, -0.94, -0.59})
        {
            cairo_move_to(cr, 50 + std::cos(a) * 10, 64 + std::sin(a) * 10);
            cairo_line_to(cr, 50 + std::cos(a) * 60, 64 + std::sin(a) * 60);
        }
        SetColor(cr, shell.Darker(0.3).WithAlpha(0.6));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        EllipseArc(cr, 50, 60, 26, 14, 0, 2 * Pi, false);
        cairo_set_source_rgba(cr, 0.25, 0.05, 0.2, 0.25); // the lid's hollow shades the pearl's seat
        cairo_fill(cr);
        cairo_restore(cr);
        // the pearl
        cairo_new_path(cr);
        cairo_arc(cr, 50, 52, 14, 0, 2 * Pi);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        FillRadial(cr, 45, 46, 1, 50, 52, 15, {1, 1, 1, 1}, style.Color("purple").Lighter(0.6));
        cairo_new_path(cr);
        Gloss(cr, 45, 46, 4.5, 3, -0.6, 0.95);
        Gloss(cr, 56, 58, 2, 1.2, -0.6, 0.5);
    }
    // the lower shell, a bowl in front
    const auto bowl = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 58);
        cairo_curve_to(cr, 30, 66, 70, 66, 88, 58);
        cairo_curve_to(cr, 86, 76, 70, 88, 50, 88);
        cairo_curve_to(cr, 30, 88, 14, 76, 12, 58);
        cairo_close_path(cr);
    };
    bowl();
    OutlinedLitFill(cr, style, ow, 30, 58, 60, 90, shell.Lighter(0.45), shell.Darker(0.2));
    cairo_new_path(cr);
    cairo_save(cr);
    bowl();
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const double x : {24.0, 37.0, 50.0, 63.0, 76.0})
    {
        cairo_move_to(cr, x, 60);
        cairo_curve_to(cr, x, 72, 50 + (x - 50) * 0.4, 82, 50 + (x - 50) * 0.25, 90);
    }
    SetColor(cr, shell.Darker(0.3).WithAlpha(0.55));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 16, 60);
    cairo_curve_to(cr, 32, 68, 68, 68, 84, 60);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (shut > 0) ClosedLid(cr, style, shell, shut == 1);
}

// A coconut: at first in its green husk, ridged, its brown cap of sepals on top; a hit peels the
// husk off to the brown nut inside, hairy with fibres, its three eyes on top.
void Coconut(cairo_t* cr, const Style& style, const Rgba& husk, const Rgba& nut, int damage)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 86, 34, 7, 0.35);
    const auto body = [&]
    {
        cairo_new_path(cr);
        EllipseArc(cr, 50, 54, 33, 31, 0, 2 * Pi, false);
        cairo_close_path(cr);
    };
    body();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    const Rgba c = damage > 0 ? nut : husk;
    LitFill(cr, 30, 26, 70, 84, c.Lighter(0.3), c.Darker(0.35));
    cairo_save(cr);
    cairo_clip(cr);
    if (damage > 0)
    {
        // the fibres: short strands, scattered and turned every way
        for (int i = 0; i < 46; ++i)
        {
            const double u = std::fmod(i * 0.618034, 1.0), v = std::fmod(i * 0.414214 + 0.3, 1.0);
            const double x = 20 + u * 60, y = 24 + v * 60, t = i * 1.7, len = 5 + (i % 4) * 1.5;
            cairo_move_to(cr, x - std::cos(t) * len / 2, y - std::sin(t) * len / 2);
            cairo_curve_to(cr, x, y + 1.5, x, y - 1.5, x + std::cos(t) * len / 2, y + std::sin(t) * len / 2);
            if (i % 3)
                SetColor(cr, nut.Darker(0.45).WithAlpha(0.65));
            else
                SetColor(cr, nut.Lighter(0.4).WithAlpha(0.55));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        for (const auto& [x, y] : {std::pair{43.0, 31.0}, {57.0, 31.0}, {50.0, 38.5}})
        {
            cairo_new_path(cr);
            EllipseArc(cr, x, y, 3.4, 2.8, 0, 2 * Pi, false);
            SetColor(cr, nut.Darker(0.7));
            cairo_fill(cr);
        }
    }
    else
    {
        // the husk's faces: a lit one in front between two ridges running from the cap down
        cairo_move_to(cr, 46, 24);
        cairo_curve_to(cr, 32, 40, 33, 70, 47, 86);
        cairo_line_to(cr, 53, 86);
        cairo_curve_to(cr, 67, 70, 68, 40, 54, 24);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.16);
        cairo_fill_preserve(cr);
        SetColor(cr, husk.Darker(0.35).WithAlpha(0.7));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (damage == 0)
    {
        // the cap: three brown sepals round the stalk
        const Rgba cap = nut.Darker(0.1);
        cairo_new_path(cr);
        for (const auto& [tx, ty] : {std::pair{34.0, 31.0}, {50.0, 16.0}, {66.0, 31.0}})
        {
            const double dx = tx - 50, dy = ty - 27, len = std::hypot(dx, dy), nx = -dy / len * 5, ny = dx / len * 5;
            cairo_move_to(cr, 50, 27);
            cairo_curve_to(cr, 50 + dx * 0.35 + nx, 27 + dy * 0.35 + ny, tx, ty, tx, ty);
            cairo_curve_to(cr, tx, ty, 50 + dx * 0.35 - nx, 27 + dy * 0.35 - ny, 50, 27);
            cairo_close_path(cr);
        }
        OutlinedLitFill(cr, style, ow, 40, 18, 60, 32, cap.Lighter(0.3), cap.Darker(0.2));
        cairo_new_path(cr);
        RoundRect(cr, 47.5, 13, 5, 10, 2);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        SetColor(cr, cap.Lighter(0.15));
        cairo_fill(cr);
    }
    Gloss(cr, 36, 40, 7, 3.5, -0.8, 0.45);
}

// A baby elephant's head seen face on: round, its big ears out to the sides, pink inside, its
// trunk curling up at the tip, bright eyes and a tuft on top.
void BabyElephant(cairo_t* cr, const Style& style, const Rgba& hide)
{
    const double ow = style.outlineWidth;
    const Rgba pink = style.Color("pink").Lighter(0.35);
    for (const int side : {-1, 1})
    {
        cairo_new_path(cr);
        EllipseArc(cr, 50 + side * 29, 44, 18, 21, 0, 2 * Pi, false);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, 40 + side * 29, 24, 60 + side * 29, 66, hide.Lighter(0.25), hide.Darker(0.25));
        cairo_new_path(cr);
        EllipseArc(cr, 50 + side * 31, 45, 11, 14, 0, 2 * Pi, false);
        LitFill(cr, 44 + side * 31, 32, 56 + side * 31, 60, pink.Lighter(0.2), pink.Darker(0.15));
        cairo_new_path(cr);
    }
    // the trunk, under the head's outline, curling up at its tip
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 56);
    cairo_curve_to(cr, 49, 66, 49, 74, 55, 77);
    cairo_curve_to(cr, 59, 79, 63, 76, 62, 72);
    OutlinedStroke(cr, style, 11, hide.Darker(0.05));
    for (const double y : {64.0, 69.0})
    {
        cairo_move_to(cr, 46.5, y);
        cairo_line_to(cr, 53, y + 0.5);
    }
    SetColor(cr, hide.Darker(0.35));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 44, 24, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow, 36, 22, 62, 68, hide.Lighter(0.35), hide.Darker(0.12));
    cairo_new_path(cr);
    // the trunk's root over the face, joined to the head
    cairo_move_to(cr, 50, 52);
    cairo_line_to(cr, 50, 62);
    SetColor(cr, hide.Lighter(0.1));
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    // the tuft
    for (const double dx : {-4.0, 0.0, 4.0})
    {
        cairo_move_to(cr, 50 + dx * 0.5, 21);
        cairo_curve_to(cr, 50 + dx, 16, 50 + dx * 1.8, 14, 50 + dx * 2.2, 12);
    }
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (const int side : {-1, 1})
    {
        const double ex = 50 + side * 10;
        cairo_new_path(cr);
        EllipseArc(cr, ex, 42, 3.8, 4.8, 0, 2 * Pi, false);
        SetColor(cr, style.outline);
        cairo_fill(cr);
        cairo_arc(cr, ex + 1.2, 40.2, 1.5, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_new_path(cr);
        EllipseArc(cr, 50 + side * 16, 51, 4.5, 2.6, 0, 2 * Pi, false);
        SetColor(cr, style.Color("pink").WithAlpha(0.45));
        cairo_fill(cr);
    }
    Gloss(cr, 40, 30, 7, 3, -0.7, 0.45);
}

// A wish bottle: round glass, a cork in its neck, pink sand in its bottom and a gold star inside;
// the glass is clear, so the cell shows through it. Its belly is broad, so it fills its cell as
// the board's other pieces do; each hit taken ("damage") has poured out some of its sand.
void WishBottle(cairo_t* cr, const Style& style, int damage)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 88, 36, 6, 0.35);
    const auto x = [](double at) { return 50 + (at - 50) * 1.22; }; // the belly's breadth
    const auto glass = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 43, 20);
        cairo_line_to(cr, 43, 34);
        cairo_curve_to(cr, x(28), 39, x(20), 50, x(20), 62);
        cairo_curve_to(cr, x(20), 78, x(33), 87, 50, 87);
        cairo_curve_to(cr, x(67), 87, x(80), 78, x(80), 62);
        cairo_curve_to(cr, x(80), 50, x(72), 39, 57, 34);
        cairo_line_to(cr, 57, 20);
        cairo_close_path(cr);
    };
    glass();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    const Rgba ice = style.Color("ice");
    LitFill(cr, x(24), 30, x(76), 86, ice.Lighter(0.55).WithAlpha(0.8), ice.WithAlpha(0.75));
    cairo_save(cr);
    cairo_clip(cr);
    // the sand, heaped in the bottom, and the star lying on it
    cairo_new_path(cr);
    const double drop = damage * 6.0;
    cairo_move_to(cr, x(16), 72 + drop);
    cairo_curve_to(cr, x(32), 64 + drop, x(56), 70 + drop, x(84), 66 + drop);
    cairo_line_to(cr, x(84), 92);
    cairo_line_to(cr, x(16), 92);
    cairo_close_path(cr);
    const Rgba sand = style.Color("pink").Lighter(0.3);
    LitFill(cr, 0, 64, 0, 90, sand.Lighter(0.3), sand.Darker(0.15));
    SetColor(cr, style.outline.WithAlpha(0.6));
    cairo_set_line_width(cr, ow * 0.6);
    cairo_stroke(cr);
    for (const auto& [gx, gy] : {std::pair{30.0, 78.0}, {44.0, 82.0}, {62.0, 77.0}, {70.0, 82.0}, {52.0, 75.0}})
    {
        cairo_arc(cr, x(gx), gy + drop, 1.2, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i)
    {
        const double a = -Pi / 2 + i * Pi / 5, r = i % 2 ? 5.5 : 13;
        cairo_line_to(cr, 50 + std::cos(a) * r * 1.12, 57 + std::sin(a) * r * 1.12);
    }
    cairo_close_path(cr);
    const Rgba gold = style.Color("gold");
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 1.6);
    cairo_stroke_preserve(cr);
    LitFill(cr, 40, 45, 60, 70, gold.Lighter(0.45), gold.Darker(0.2));
    cairo_new_path(cr);
    // the glass's shine, and its rim round the neck
    glass();
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x(28), 58);
    cairo_curve_to(cr, x(28), 50, x(33), 44, x(39), 41);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, x(30), 66, 2, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_restore(cr);
    glass();
    Outline(cr, style, ow * 0.8);
    RoundRect(cr, 40, 31, 20, 6, 3);
    OutlinedLitFill(cr, style, ow, 0, 31, 0, 37, ice.Lighter(0.7), ice.Darker(0.1));
    cairo_new_path(cr);
    // the cork
    RoundRect(cr, 44, 10, 12, 16, 3);
    const Rgba cork = style.Color("wood");
    OutlinedLitFill(cr, style, ow, 44, 0, 56, 0, cork.Lighter(0.35), cork.Darker(0.15));
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{47.5, 15.0}, {52.5, 20.0}})
    {
        cairo_arc(cr, x, y, 1.1, 0, 2 * Pi);
        SetColor(cr, cork.Darker(0.4));
        cairo_fill(cr);
    }
}

// A camera seen face on: a red body with a silver top, its big lens with a glint, the flash and
// the shutter button.
void Camera(cairo_t* cr, const Style& style, const Rgba& body)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 86, 38, 6, 0.35);
    const Rgba steel = style.Color("steel");
    const auto part = [&](double x, double y, double w, double h, double r, const Rgba& c)
    {
        RoundRect(cr, x, y, w, h, r);
        OutlinedLitFill(cr, style, ow, 0, y, 0, y + h, c.Lighter(0.35), c.Darker(0.2));
        cairo_new_path(cr);
    };
    part(62, 20, 14, 9, 2.5, style.Color("red").Darker(0.1)); // the shutter button
    part(24, 22, 22, 10, 3, steel);                           // the viewfinder's hump
    part(12, 28, 76, 54, 10, body);
    // the silver band across the top
    cairo_save(cr);
    RoundRect(cr, 12, 28, 76, 54, 10);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 28, 100, 14);
    LitFill(cr, 0, 28, 0, 42, steel.Lighter(0.5), steel.Darker(0.05));
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 42);
    cairo_line_to(cr, 88, 42);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    part(70, 31, 12, 8, 2, {1, 0.97, 0.8, 1}); // the flash
    // the lens: a silver ring round dark glass with a glint
    cairo_new_path(cr);
    cairo_arc(cr, 50, 58, 19, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow, 36, 40, 64, 76, steel.Lighter(0.6), steel.Darker(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 58, 12.5, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke_preserve(cr);
    FillRadial(cr, 46, 54, 1, 50, 58, 13, style.Color("blue").Lighter(0.2), style.Color("ink"));
    cairo_new_path(cr);
    Gloss(cr, 45, 53, 4.5, 2.8, -0.7, 0.9);
    Gloss(cr, 55, 63, 1.8, 1.2, -0.7, 0.6);
    Gloss(cr, 22, 36, 5, 2, 0, 0.5);
}

// A snapshot: a white-framed photo of green hills under a blue sky and the sun, tipped a little.
void Snapshot(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 52, 86, 34, 6, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -50, -50);
    RoundRect(cr, 18, 14, 64, 72, 4);
    OutlinedLitFill(cr, style, ow, 0, 14, 0, 86, {1, 1, 1, 1}, style.Color("cream").Darker(0.05));
    cairo_new_path(cr);
    cairo_rectangle(cr, 24, 20, 52, 48);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const Rgba sky = style.Color("sky");
    LitFill(cr, 0, 20, 0, 68, sky.Darker(0.1), sky.Lighter(0.5));
    cairo_new_path(cr);
    cairo_arc(cr, 62, 32, 6, 0, 2 * Pi);
    SetColor(cr, style.Color("yellow"));
    cairo_fill(cr);
    const Rgba grass = style.Color("grass");
    cairo_move_to(cr, 20, 56);
    cairo_curve_to(cr, 32, 44, 44, 46, 54, 56);
    cairo_curve_to(cr, 62, 50, 72, 48, 80, 54);
    cairo_line_to(cr, 80, 70);
    cairo_line_to(cr, 20, 70);
    cairo_close_path(cr);
    LitFill(cr, 0, 46, 0, 70, grass.Lighter(0.2), grass.Darker(0.25));
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 24, 20, 52, 48);
    Outline(cr, style, ow * 0.7);
    cairo_restore(cr);
}

// One crystal of a cluster: a pointed prism standing on (x, y), h tall and w wide, leaning by
// lean; its left face lit, its right in shade.
void Crystal(cairo_t* cr, const Style& style, const Rgba& c, double x, double y, double h, double w, double lean)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    const auto face = [&](double x0, double x1)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 * w, 0);
        cairo_line_to(cr, x0 * w, -h * 0.72);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, x1 * w, -h * 0.72);
        cairo_line_to(cr, x1 * w, 0);
        cairo_close_path(cr);
    };
    face(-0.5, 0.5);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, c.Darker(0.15));
    cairo_fill(cr);
    face(-0.5, 0.0);
    LitFill(cr, 0, -h, 0, 0, c.Lighter(0.7), c.Lighter(0.25));
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.3, -h * 0.2);
    cairo_line_to(cr, -w * 0.3, -h * 0.66);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, std::max(1.5, w * 0.12));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cluster of three crystals on a foot of stone.
void CrystalCluster(cairo_t* cr, const Style& style, const Rgba& c, double x, double y, double k)
{
    Crystal(cr, style, c, x - 11 * k, y, 26 * k, 13 * k, -0.45);
    Crystal(cr, style, c, x + 11 * k, y, 28 * k, 13 * k, 0.42);
    Crystal(cr, style, c, x, y + 2 * k, 40 * k, 16 * k, 0.0);
}

// The ore: a stone boulder, lit from the top left, its crystals breaking out of its front.
void OreRock(cairo_t* cr, const Style& style, const Rgba& stone, const Rgba& gem)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 88, 40, 7, 0.4);
    const auto rock = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 66);
        cairo_curve_to(cr, 10, 50, 18, 32, 32, 24);
        cairo_curve_to(cr, 42, 16, 58, 14, 70, 22);
        cairo_curve_to(cr, 84, 30, 92, 48, 89, 64);
        cairo_curve_to(cr, 88, 80, 74, 88, 50, 88);
        cairo_curve_to(cr, 26, 88, 13, 80, 12, 66);
        cairo_close_path(cr);
    };
    rock();
    OutlinedLitFill(cr, style, ow, 26, 18, 70, 88, stone.Lighter(0.35), stone.Darker(0.3));
    cairo_save(cr);
    cairo_clip(cr);
    // its facets: chipped planes outlined faintly, the top one lit
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 30);
    cairo_line_to(cr, 40, 40);
    cairo_line_to(cr, 66, 36);
    cairo_line_to(cr, 80, 30);
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 30, 64);
    cairo_line_to(cr, 16, 70);
    cairo_move_to(cr, 66, 36);
    cairo_line_to(cr, 78, 60);
    cairo_line_to(cr, 90, 62);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 30);
    cairo_curve_to(cr, 38, 18, 56, 14, 70, 22);
    cairo_line_to(cr, 80, 30);
    cairo_line_to(cr, 66, 36);
    cairo_line_to(cr, 40, 40);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_fill(cr);
    for (const auto& [x, y] : {std::pair{22.0, 56.0}, {74.0, 74.0}, {34.0, 78.0}, {80.0, 44.0}})
    {
        cairo_arc(cr, x + 0.6, y + 0.6, 1.5, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, x, y, 1.5, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    CrystalCluster(cr, style, gem, 52, 80, 1.1);
}

// The lucky egg: a cream egg dotted in pastel spots, lit from the top left. Each hit cracks its
// shell further: a crack round its middle, then its top broken open on the dark inside, where a
// chick's yellow tuft shows.
void LuckyEgg(cairo_t* cr, const Style& style, int damage)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 88, 30, 6, 0.35);
    const auto egg = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 12);
        cairo_curve_to(cr, 68, 12, 80, 40, 80, 60);
        cairo_curve_to(cr, 80, 78, 67, 88, 50, 88);
        cairo_curve_to(cr, 33, 88, 20, 78, 20, 60);
        cairo_curve_to(cr, 20, 40, 32, 12, 50, 12);
        cairo_close_path(cr);
    };
    // the crack round its middle and the hole it opens at the top
    const std::array<std::pair<double, double>, 7> crack = {
        {{21, 50}, {30, 44}, {38, 52}, {48, 43}, {58, 52}, {67, 44}, {79, 50}}};
    const std::array<std::pair<double, double>, 6> hole = {
        {{28, 28}, {36, 36}, {45, 29}, {54, 38}, {63, 29}, {72, 30}}};
    egg();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    const Rgba shell = style.Color("cream");
    LitFill(cr, 30, 14, 70, 88, {1, 1, 1, 1}, shell.Darker(0.12));
    cairo_save(cr);
    cairo_clip(cr);
    for (const auto& [x, y, r, c] : {std::tuple{36.0, 36.0, 4.5, "pink"},
                                     {60.0, 30.0, 3.5, "sky"},
                                     {64.0, 62.0, 5.5, "pink"},
                                     {40.0, 70.0, 4.0, "grass"},
                                     {52.0, 54.0, 3.0, "gold"},
                                     {29.0, 58.0, 3.0, "sky"},
                                     {54.0, 78.0, 3.0, "gold"}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        SetColor(cr, style.Color(c).Lighter(0.25));
        cairo_fill(cr);
    }
    if (damage >= 1)
        for (int pass = 0; pass < 2; ++pass)
        {
            cairo_new_path(cr);
            for (const auto& [x, y] : crack)
                cairo_line_to(cr, x, y + (pass == 0 ? 1.2 : 0));
            if (pass == 0)
                cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            else
                SetColor(cr, style.outline);
            cairo_set_line_width(cr, pass == 0 ? 3.4 : 2.8);
            cairo_stroke(cr);
        }
    if (damage >= 2)
    {
        // the top broken open: the dark inside, the chick's tuft, the broken rim
        cairo_new_path(cr);
        cairo_move_to(cr, 24, 0);
        for (const auto& [x, y] : hole)
            cairo_line_to(cr, x, y);
        cairo_line_to(cr, 76, 0);
        cairo_close_path(cr);
        SetColor(cr, style.outline.Lighter(0.1));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 50, 37, 14, 0, 2 * Pi);
        const Rgba chick = style.Color("yellow");
        OutlinedLitFill(cr, style, ow, 40, 22, 60, 46, chick.Lighter(0.4), chick.Darker(0.1));
        cairo_new_path(cr);
        for (const double x : {45.0, 55.0})
        {
            cairo_arc(cr, x, 33, 2, 0, 2 * Pi);
            SetColor(cr, style.outline);
            cairo_fill(cr);
        }
        cairo_move_to(cr, 47, 37);
        cairo_line_to(cr, 53, 37);
        cairo_line_to(cr, 50, 41);
        cairo_close_path(cr);
        SetColor(cr, style.Color("orange"));
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        for (const auto& [x, y] : hole)
            cairo_line_to(cr, x, y);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (damage >= 2)
    {
        // the egg's outline stops where its top is gone
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_move_to(cr, 24, 0);
        for (const auto& [x, y] : hole)
            cairo_line_to(cr, x, y);
        cairo_line_to(cr, 76, 0);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        egg();
        Outline(cr, style, ow);
        cairo_restore(cr);
    }
    Gloss(cr, 29, 62, 2.5, 6, 0.2, 0.6);
}

// A five-petalled pink bloom with a gold heart, at (x, y), r its petals' reach.
void Bloom(cairo_t* cr, const Style& style, double x, double y, double r)
{
    const double ow = style.outlineWidth;
    const Rgba petal = style.Color("pink");
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i)
        {
            const double a = -Pi / 2 + i * 2 * Pi / 5, px = x + std::cos(a) * r * 0.55, py = y + std::sin(a) * r * 0.55;
            cairo_new_path(cr);
            cairo_arc(cr, px, py, r * 0.48, 0, 2 * Pi);
            if (pass == 0)
            {
                SetColor(cr, style.outline);
                cairo_set_line_width(cr, ow * 2);
                cairo_stroke(cr);
            }
            else
                FillRadial(cr, px, py, r * 0.05, x, y, r * 1.05, petal.Lighter(0.55), petal.Darker(0.05));
        }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke_preserve(cr);
    FillRadial(cr, x - r * 0.1, y - r * 0.1, 0, x, y, r * 0.3, style.Color("yellow").Lighter(0.4), style.Color("gold"));
    cairo_new_path(cr);
}

// A leaf from its stalk at (x, y) out to (tx, ty).
void Leaf(cairo_t* cr, const Style& style, double x, double y, double tx, double ty)
{
    const double dx = tx - x, dy = ty - y, len = std::hypot(dx, dy), nx = -dy / len * len * 0.32,
                 ny = dx / len * len * 0.32;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * 0.3 + nx, y + dy * 0.3 + ny, x + dx * 0.8 + nx * 0.4, y + dy * 0.8 + ny * 0.4, tx, ty);
    cairo_curve_to(cr, x + dx * 0.8 - nx * 0.4, y + dy * 0.8 - ny * 0.4, x + dx * 0.3 - nx, y + dy * 0.3 - ny, x, y);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    const Rgba green = style.Color("grass");
    LitFill(cr, std::min(x, tx), std::min(y, ty), std::max(x, tx), std::max(y, ty), green.Lighter(0.3),
            green.Darker(0.25));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx * 0.75, y + dy * 0.75);
    SetColor(cr, green.Darker(0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The flower in its terracotta pot: a stalk with two leaves and the bloom on top; with two
// blooms (a flower that takes two hits) a second, smaller one leans out beside it. A broad pot
// and wide leaves, so it fills its cell as the board's other pieces do.
void FlowerPot(cairo_t* cr, const Style& style, const Rgba& clay, int blooms)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 90, 34, 5, 0.35);
    if (blooms > 1)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 55, 60);
        cairo_curve_to(cr, 60, 50, 68, 42, 75, 34);
        OutlinedStroke(cr, style, 4, style.Color("grass").Darker(0.15));
        Bloom(cr, style, 76, 29, 16);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 60);
    cairo_curve_to(cr, 48, 50, 52, 42, 50, 34);
    OutlinedStroke(cr, style, 4.5, style.Color("grass").Darker(0.15));
    Leaf(cr, style, 50, 60, 12, 48);
    Leaf(cr, style, 50, 58, 88, 44);
    Bloom(cr, style, blooms > 1 ? 42 : 50, 27, 22);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 64);
    cairo_line_to(cr, 76, 64);
    cairo_line_to(cr, 69, 91);
    cairo_line_to(cr, 31, 91);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 24, 0, 76, 0, clay.Lighter(0.25), clay.Darker(0.25));
    cairo_new_path(cr);
    RoundRect(cr, 18, 55, 64, 12, 3.5);
    OutlinedLitFill(cr, style, ow, 0, 55, 0, 67, clay.Lighter(0.4), clay.Darker(0.1));
    cairo_new_path(cr);
    Gloss(cr, 32, 75, 2.5, 7, 0.1, 0.35);
}

// A fish swimming to the left: a round body with a pale belly, its tail and fins, a bright eye
// and a few scales.
void Fish(cairo_t* cr, const Style& style, const Rgba& skin)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 84, 34, 5, 0.3);
    const auto fin = [&](std::initializer_list<std::pair<double, double>> pts)
    {
        cairo_new_path(cr);
        bool first = true;
        for (const auto& [x, y] : pts)
        {
            if (first)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            first = false;
        }
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, 0, 20, 0, 80, skin.Lighter(0.2), skin.Darker(0.3));
        cairo_new_path(cr);
    };
    fin({{70, 50}, {92, 30}, {86, 50}, {92, 70}}); // the tail
    fin({{40, 32}, {50, 18}, {64, 24}, {64, 34}}); // the back fin
    const auto body = [&]
    {
        cairo_new_path(cr);
        EllipseArc(cr, 46, 51, 32, 22, 0, 2 * Pi, false);
        cairo_close_path(cr);
    };
    body();
    OutlinedLitFill(cr, style, ow, 0, 29, 0, 73, skin.Lighter(0.35), skin.Darker(0.2));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    EllipseArc(cr, 44, 70, 30, 11, 0, 2 * Pi, false);
    SetColor(cr, style.Color("cream").WithAlpha(0.85));
    cairo_fill(cr);
    for (const auto& [x, y] : {std::pair{50.0, 44.0}, {60.0, 50.0}, {50.0, 56.0}, {62.0, 40.0}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 5, -Pi / 2, Pi / 2);
        SetColor(cr, skin.Darker(0.3).WithAlpha(0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 22, 52, 16, -0.9, 0.9);
    SetColor(cr, skin.Darker(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // the side fin, the eye and the smile
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 57);
    cairo_curve_to(cr, 50, 52, 58, 56, 58, 60);
    cairo_curve_to(cr, 54, 62, 50, 66, 46, 66);
    cairo_curve_to(cr, 47, 62, 45, 59, 42, 57);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 42, 52, 58, 66, skin.Lighter(0.3), skin.Darker(0.25));
    cairo_new_path(cr);
    cairo_arc(cr, 27, 45, 6.5, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 26, 45.5, 3.6, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_arc(cr, 27.2, 44, 1.3, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 20, 57, 4, 0.2 * Pi, 0.8 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Gloss(cr, 40, 36, 8, 3, -0.2, 0.5);
}

// A cold drink: a red paper cup banded in white, its domed lid and a striped straw.
void Drink(cairo_t* cr, const Style& style, const Rgba& cup)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 89, 24, 5, 0.35);
    // the straw, behind the lid
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 28);
    cairo_line_to(cr, 60, 8);
    cairo_line_to(cr, 72, 8);
    OutlinedStroke(cr, style, 5, {1, 1, 1, 1});
    for (const double t : {0.25, 0.7})
    {
        cairo_move_to(cr, 54 + 6 * t - 2.5, 28 - 20 * t + 1);
        cairo_line_to(cr, 54 + 6 * t + 2.5, 28 - 20 * t - 1);
    }
    cairo_move_to(cr, 66, 5.5);
    cairo_line_to(cr, 66, 10.5);
    SetColor(cr, style.Color("red"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const auto body = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 28, 32);
        cairo_line_to(cr, 72, 32);
        cairo_line_to(cr, 66, 88);
        cairo_line_to(cr, 34, 88);
        cairo_close_path(cr);
    };
    body();
    OutlinedLitFill(cr, style, ow, 28, 0, 72, 0, cup.Lighter(0.3), cup.Darker(0.2));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 52, 100, 14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_fill(cr);
    cairo_rectangle(cr, 30, 34, 6, 52);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 34);
    cairo_curve_to(cr, 26, 20, 74, 20, 76, 34);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 0, 22, 0, 34, {1, 1, 1, 1}, style.Color("cream").Darker(0.1));
    cairo_new_path(cr);
}

// A roast chicken lying on its back, its two drumsticks up with white bone ends, at (x, y), k of
// the cell's size.
void RoastChicken(cairo_t* cr, const Style& style, double x, double y, double k)
{
    const double ow = style.outlineWidth / k;
    const Rgba skin = style.Color("#d9822f");
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 24, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    OutlinedLitFill(cr, style, ow, -12, -10, 12, 18, skin.Lighter(0.4), skin.Darker(0.25));
    cairo_new_path(cr);
    // the breast's browned seam
    cairo_move_to(cr, -2, -8);
    cairo_curve_to(cr, 1, -2, 1, 10, -2, 16);
    SetColor(cr, skin.Darker(0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0})
    {
        // a drumstick up each flank: its meat, then the bone's knuckle
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, side * 19, -2);
        cairo_rotate(cr, side * 0.95);
        cairo_scale(cr, 7, 11);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        OutlinedLitFill(cr, style, ow, side * 12, -14, side * 24, 8, skin.Lighter(0.45), skin.Darker(0.15));
        cairo_new_path(cr);
        for (const double dx : {-2.4, 2.4})
        {
            cairo_arc(cr, side * 28 + dx * 0.6, -10 + dx * side * 0.8, 3.1, 0, 2 * Pi);
            cairo_new_sub_path(cr);
        }
        OutlinedLitFill(cr, style, ow * 0.7, 0, -14, 0, -6, {1, 1, 1, 1}, style.Color("cream"));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    Gloss(cr, x - 9 * k, y - 2 * k, 7 * k, 2.4 * k, -0.3, 0.7);
}

// An oven seen face on: an enamel body over two feet, its knobs along the top, a chimney, and a
// door whose window glows round the roast inside. Each hit breaks more of it until, its door
// gone, the roast lies open to take.
void Oven(cairo_t* cr, const Style& style, const Rgba& body, int damage)
{
    const double ow = style.outlineWidth;
    const Rgba steel = style.Color("steel"), glow = style.Color("orange");
    Shadow(cr, 50, 91, 44, 6, 0.4);
    for (const double x : {16.0, 72.0})
    {
        RoundRect(cr, x, 82, 12, 9, 3);
        OutlinedLitFill(cr, style, ow, 0, 82, 0, 91, steel.Darker(0.2), steel.Darker(0.5));
        cairo_new_path(cr);
    }
    if (damage < 1)
    {
        RoundRect(cr, 66, 8, 12, 18, 2.5);
        OutlinedLitFill(cr, style, ow, 66, 0, 78, 0, steel.Lighter(0.4), steel.Darker(0.2));
        cairo_new_path(cr);
    }
    else
    {
        // the chimney's stump and the soot it left
        RoundRect(cr, 66, 19, 12, 7, 2);
        OutlinedLitFill(cr, style, ow, 66, 0, 78, 0, steel.Darker(0.1), steel.Darker(0.4));
        cairo_new_path(cr);
    }
    const auto shell = [&] { RoundRect(cr, 8, 22, 84, 64, 11); };
    shell();
    OutlinedLitFill(cr, style, ow, 20, 22, 70, 86, body.Lighter(0.35), body.Darker(0.25));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 22, 100, 13);
    LitFill(cr, 0, 22, 0, 35, style.Color("cream").Lighter(0.3), style.Color("cream").Darker(0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 35);
    cairo_line_to(cr, 92, 35);
    Outline(cr, style, ow * 0.8);
    if (damage >= 2)
    {
        // a dent and its soot on the left of the body, a crack down the right
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 14, 60);
        cairo_scale(cr, 6, 14);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.05, 0.45);
        cairo_fill(cr);
        cairo_move_to(cr, 88, 40);
        cairo_line_to(cr, 84, 50);
        cairo_line_to(cr, 88, 58);
        cairo_line_to(cr, 84, 70);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // the knobs: the third knocked off at the second hit, the first at the fourth
    for (int i = 0; i < 3; ++i)
    {
        const double x = 24 + i * 14;
        cairo_new_path(cr);
        if ((i == 2 && damage >= 2) || (i == 0 && damage >= 4))
        {
            cairo_arc(cr, x, 28.5, 2, 0, 2 * Pi);
            SetColor(cr, style.outline);
            cairo_fill(cr);
            continue;
        }
        cairo_arc(cr, x, 28.5, 4.2, 0, 2 * Pi);
        OutlinedLitFill(cr, style, ow * 0.7, x - 4, 24, x + 4, 33, steel.Lighter(0.5), steel.Darker(0.3));
        cairo_new_path(cr);
        cairo_move_to(cr, x, 28.5);
        cairo_line_to(cr, x + 2.4, 25.6);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    RoundRect(cr, 72, 25, 14, 7, 2);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_rectangle(cr, 74, 27, 10 - damage * 2.2, 3);
    SetColor(cr, style.Color("green").Lighter(0.3));
    cairo_fill(cr);
    // the oven's mouth: lit from inside
    RoundRect(cr, 18, 40, 64, 40, 7);
    SetColor(cr, style.outline);
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    RoundRect(cr, 21, 43, 58, 34, 5);
    FillRadial(cr, 50, 64, 2, 50, 60, 34, glow.Lighter(0.45), glow.Darker(0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, 24, 68, 52, 3);
    SetColor(cr, steel.Darker(0.3));
    cairo_fill(cr);
    RoastChicken(cr, style, 50, 62, damage >= 4 ? 0.74 : 0.6);
    if (damage >= 4)
    {
        // the door gone: only its hinge's stubs and a shard on the floor of the oven
        for (const double x : {24.0, 70.0})
        {
            RoundRect(cr, x, 77, 6, 5, 1.5);
            OutlinedLitFill(cr, style, ow * 0.7, 0, 77, 0, 82, steel.Lighter(0.2), steel.Darker(0.3));
            cairo_new_path(cr);
        }
        return;
    }
    // the door: a steel frame round its window, the handle across its top
    cairo_new_path(cr);
    RoundRect(cr, 18, 40, 64, 40, 7);
    RoundRect(cr, 25, 49, 50, 25, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    OutlinedLitFill(cr, style, ow * 0.8, 18, 40, 60, 80, steel.Lighter(0.45), steel.Darker(0.25));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    if (damage < 3)
    {
        // the glass, warm and clear, its shine; cracked from the first hit
        RoundRect(cr, 25, 49, 50, 25, 4);
        cairo_set_source_rgba(cr, 1, 0.75, 0.4, 0.22);
        cairo_fill(cr);
        cairo_move_to(cr, 30, 70);
        cairo_line_to(cr, 40, 52);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (damage >= 1)
        {
            cairo_move_to(cr, 75, 52);
            cairo_line_to(cr, 64, 58);
            cairo_line_to(cr, 60, 54);
            cairo_move_to(cr, 64, 58);
            cairo_line_to(cr, 58, 68);
            cairo_line_to(cr, 61, 74);
            cairo_move_to(cr, 64, 58);
            cairo_line_to(cr, 72, 66);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    else
    {
        // the glass knocked out but for shards in the corners
        for (const auto& tri : {std::array{25.0, 49.0, 38.0, 49.0, 25.0, 60.0}, {75.0, 74.0, 62.0, 74.0, 75.0, 64.0}})
        {
            cairo_move_to(cr, tri[0], tri[1]);
            cairo_line_to(cr, tri[2], tri[3]);
            cairo_line_to(cr, tri[4], tri[5]);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.75);
            cairo_fill_preserve(cr);
            Outline(cr, style, ow * 0.5);
        }
    }
    // the handle: hanging by one end from the third hit
    cairo_save(cr);
    cairo_translate(cr, 32, 44.5);
    if (damage >= 3) cairo_rotate(cr, 0.35);
    RoundRect(cr, 0, -2.5, 36, 5, 2.5);
    cairo_restore(cr);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 42, 0, 47, steel.Lighter(0.7), steel.Darker(0.1));
    cairo_new_path(cr);
    Gloss(cr, 20, 27, 6, 2, 0, 0.6);
}

// A sand castle: a keep with its flag between two towers on a crenellated wall. Each hit knocks
// a part down: the flag and the left tower's top, the right tower, the keep's top, then all but
// the wall's rubble.
void SandCastle(cairo_t* cr, const Style& style, const Rgba& sand, int damage)
{
    const double ow = style.outlineWidth;
    const Rgba hi = sand.Lighter(0.35), lo = sand.Darker(0.25);
    Shadow(cr, 50, 90, 44, 6, 0.4);
    // a block with crenels along its top, from x0 to x1 and top to bottom
    const auto block = [&](double x0, double x1, double top, double bottom, int crenels)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, bottom);
        cairo_line_to(cr, x0, top);
        const double w = (x1 - x0) / (crenels * 2 - 1);
        for (int i = 0; i < crenels * 2 - 1; ++i)
        {
            const double y = i % 2 ? top + w * 0.8 : top;
            cairo_line_to(cr, x0 + i * w, y);
            cairo_line_to(cr, x0 + (i + 1) * w, y);
        }
        cairo_line_to(cr, x1, bottom);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, x0, top, x1, bottom, hi, lo);
        cairo_new_path(cr);
    };
    // a crumbled top, a ragged edge at y from x0 to x1
    const auto rubble = [&](double x0, double x1, double y, double bottom)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, bottom);
        cairo_line_to(cr, x0, y + 3);
        const int n = 5;
        for (int i = 1; i <= n; ++i)
            cairo_line_to(cr, x0 + (x1 - x0) * i / n, y + (i % 2 ? -2.5 : 3.5));
        cairo_line_to(cr, x1, bottom);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, x0, y, x1, bottom, hi, lo);
        cairo_new_path(cr);
    };
    const auto flag = [&](double x, double top, const Rgba& c)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x, top + 14);
        cairo_line_to(cr, x, top);
        OutlinedStroke(cr, style, 2, style.Color("wood"));
        cairo_new_path(cr);
        cairo_move_to(cr, x + 1, top);
        cairo_curve_to(cr, x + 6, top + 1, x + 9, top + 5, x + 14, top + 4);
        cairo_line_to(cr, x + 1, top + 9);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow * 0.7, x, top, x + 14, top + 9, c.Lighter(0.3), c.Darker(0.15));
        cairo_new_path(cr);
    };
    if (damage < 4)
    {
        if (damage < 1)
            block(12, 32, 34, 72, 2);
        else
            rubble(12, 32, 48, 72);
        if (damage < 2)
        {
            block(68, 88, 34, 72, 2);
            flag(78, 20, style.Color("blue"));
        }
        else
            rubble(68, 88, 58, 72);
        if (damage < 3)
        {
            block(34, 66, 24, 72, 3);
            if (damage < 1) flag(50, 8, style.Color("red"));
        }
        else
            rubble(34, 66, 44, 72);
    }
    block(8, 92, 60, 88, 6);
    // the gate, the keep's window, the sand's grains and shells
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 88);
    cairo_line_to(cr, 42, 76);
    cairo_arc(cr, 50, 76, 8, Pi, 2 * Pi);
    cairo_line_to(cr, 58, 88);
    cairo_close_path(cr);
    SetColor(cr, sand.Darker(0.6));
    cairo_fill_preserve(cr);
    Outline(cr, style, ow * 0.8);
    if (damage < 3)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 47, 50);
        cairo_line_to(cr, 47, 42);
        cairo_arc(cr, 50, 42, 3, Pi, 2 * Pi);
        cairo_line_to(cr, 53, 50);
        cairo_close_path(cr);
        SetColor(cr, sand.Darker(0.6));
        cairo_fill(cr);
    }
    for (const auto& [x, y] : {std::pair{16.0, 78.0},
                               {28.0, 70.0},
                               {72.0, 80.0},
                               {84.0, 70.0},
                               {22.0, 50.0},
                               {78.0, 46.0},
                               {38.0, 64.0},
                               {62.0, 62.0}})
    {
        if (y < 58 && damage >= (x < 50 ? 1 : 2)) continue;
        cairo_arc(cr, x, y, 1.3, 0, 2 * Pi);
        SetColor(cr, lo.Darker(0.2));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 27, 82, 3.4, Pi, 2 * Pi);
    cairo_close_path(cr);
    SetColor(cr, style.Color("pink").Lighter(0.3));
    cairo_fill_preserve(cr);
    Outline(cr, style, ow * 0.6);
}

// A surfboard standing tipped to the right: its deck in c with a stripe of stripe down it, its
// fin at the tail; about (x, y), k of the cell's size, reach from its middle to its nose.
void SurfBoard(cairo_t* cr, const Style& style, double x, double y, double k, double reach, const Rgba& c,
               const Rgba& stripe)
{
    const double ow = style.outlineWidth / k, e = reach / 44, lean = 0.32 / std::sqrt(e);
    const double u = std::sqrt(e); // the deck widens as it lengthens
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_rotate(cr, lean);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 42 * e - 12);
    cairo_line_to(cr, 13, 42 * e - 2);
    cairo_line_to(cr, 4, 42 * e - 4);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow * 0.8, 4, 0, 13, 0, stripe.Lighter(0.2), stripe.Darker(0.3));
    const auto deck = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -44 * e);
        cairo_curve_to(cr, 12 * u, -34 * e, 18 * u, -10 * e, 17 * u, 14 * e);
        cairo_curve_to(cr, 16 * u, 34 * e, 10 * u, 42 * e, 0, 42 * e);
        cairo_curve_to(cr, -10 * u, 42 * e, -16 * u, 34 * e, -17 * u, 14 * e);
        cairo_curve_to(cr, -18 * u, -10 * e, -12 * u, -34 * e, 0, -44 * e);
        cairo_close_path(cr);
    };
    deck();
    OutlinedLitFill(cr, style, ow, -17, -20, 17, 20, c.Lighter(0.45), c.Darker(0.15));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -4.5 * u, -50 * e, 9 * u, 100 * e);
    cairo_rectangle(cr, -18 * u, 42 * e - 24, 36 * u, 4);
    SetColor(cr, stripe);
    cairo_fill(cr);
    cairo_restore(cr);
    deck();
    Outline(cr, style, ow * 0.8);
    cairo_restore(cr);
    Gloss(cr, x - 7 * k, y - 16 * k * e, 2.4 * k, 11 * k * e, lean, 0.75);
}

// The crate the surfboards stand in, across the foot of its two by two cells: a slatted box
// whose front hides the boards' tails (the board draws it behind them and again before them).
void SurfCrate(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth / 2;
    const Rgba wood = style.Color("wood");
    Shadow(cr, 50, 96, 46, 3, 0.4);
    RoundRect(cr, 5, 70, 90, 26, 4);
    OutlinedLitFill(cr, style, ow, 0, 70, 0, 96, wood.Lighter(0.35), wood.Darker(0.25));
    cairo_new_path(cr);
    for (const double y : {79.0, 88.0})
    {
        cairo_move_to(cr, 7, y);
        cairo_line_to(cr, 93, y);
    }
    SetColor(cr, wood.Darker(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const double x : {10.0, 50.0, 90.0})
    {
        RoundRect(cr, x - 3, 70, 6, 26, 1.5);
        OutlinedLitFill(cr, style, ow * 0.8, x - 3, 0, x + 3, 0, wood.Lighter(0.2), wood.Darker(0.4));
        cairo_new_path(cr);
    }
    // the nails at each post's top and foot
    for (const double x : {10.0, 50.0, 90.0})
        for (const double y : {73.5, 92.5})
        {
            cairo_arc(cr, x, y, 0.9, 0, 2 * Pi);
            SetColor(cr, style.outline.WithAlpha(0.7));
            cairo_fill(cr);
        }
    Gloss(cr, 28, 73, 12, 1.2, 0, 0.5);
}

// A boom box seen face on: a body of c under its carry handle, two speakers either side of the
// tape deck, buttons along the top. Hit once, its handle snaps, a speaker's cone caves in and a
// crack runs down its front.
void BoomBox(cairo_t* cr, const Style& style, const Rgba& c, int damage)
{
    const double ow = style.outlineWidth;
    const Rgba steel = style.Color("steel"), ink = style.Color("ink");
    Shadow(cr, 50, 88, 42, 6, 0.4);
    // the handle: an arch on two posts, its right half gone once cracked
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 34);
    cairo_line_to(cr, 24, 22);
    cairo_curve_to(cr, 24, 16, 28, 14, 34, 14);
    cairo_line_to(cr, damage >= 1 ? 48 : 66, 14);
    if (damage < 1)
    {
        cairo_curve_to(cr, 72, 14, 76, 16, 76, 22);
        cairo_line_to(cr, 76, 34);
    }
    OutlinedStroke(cr, style, 5, steel.Lighter(0.2));
    if (damage >= 1)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 76, 34);
        cairo_line_to(cr, 76, 27);
        OutlinedStroke(cr, style, 5, steel.Lighter(0.2));
    }
    cairo_new_path(cr);
    RoundRect(cr, 8, 30, 84, 56, 10);
    OutlinedLitFill(cr, style, ow, 20, 30, 70, 86, c.Lighter(0.35), c.Darker(0.3));
    cairo_new_path(cr);
    // the buttons along the top and the tape deck between the speakers
    for (int i = 0; i < 4; ++i)
    {
        RoundRect(cr, 37 + i * 7, 25, 5, 6, 1.5);
        OutlinedLitFill(cr, style, ow * 0.6, 0, 25, 0, 31, steel.Lighter(0.5), steel.Darker(0.2));
        cairo_new_path(cr);
    }
    RoundRect(cr, 39, 40, 22, 14, 3);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 40, 0, 54, ink.Lighter(0.25), ink);
    cairo_new_path(cr);
    for (const double x : {45.0, 55.0})
    {
        cairo_arc(cr, x, 47, 2.6, 0, 2 * Pi);
        SetColor(cr, {1, 1, 1, 0.85});
        cairo_fill(cr);
    }
    RoundRect(cr, 40, 60, 20, 5, 2.5);
    SetColor(cr, c.Darker(0.45));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i)
    {
        cairo_arc(cr, 44 + i * 6, 74, 2.2, 0, 2 * Pi);
        SetColor(cr, i == 1 ? style.Color("red") : steel.Lighter(0.3));
        cairo_fill_preserve(cr);
        Outline(cr, style, ow * 0.4);
    }
    // the speakers: a steel ring, its dark cone and the dust cap; the right one caved in when hit
    for (const double x : {24.0, 76.0})
    {
        const bool caved = damage >= 1 && x > 50;
        cairo_new_path(cr);
        cairo_arc(cr, x, 60, 13.5, 0, 2 * Pi);
        OutlinedLitFill(cr, style, ow * 0.9, x - 12, 46, x + 12, 74, steel.Lighter(0.55), steel.Darker(0.3));
        cairo_new_path(cr);
        cairo_arc(cr, x, 60, 10, 0, 2 * Pi);
        FillRadial(cr, x - 3, 57, 1, x, 60, 10, caved ? ink : ink.Lighter(0.45), caved ? ink.Lighter(0.3) : ink);
        Outline(cr, style, ow * 0.6);
        if (caved)
        {
            // the torn cone's flaps
            for (int i = 0; i < 5; ++i)
            {
                const double a = i * 2 * Pi / 5 + 0.3;
                cairo_move_to(cr, x, 60);
                cairo_line_to(cr, x + std::cos(a) * 9.5, 60 + std::sin(a) * 9.5);
            }
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            continue;
        }
        cairo_arc(cr, x, 60, 3.6, 0, 2 * Pi);
        LitFill(cr, x - 3, 57, x + 3, 63, steel.Lighter(0.5), steel.Darker(0.2));
        Outline(cr, style, ow * 0.5);
        Gloss(cr, x - 4, 55, 3, 1.4, -0.6, 0.7);
    }
    if (damage >= 1)
    {
        // a crack down the front from the snapped handle
        cairo_new_path(cr);
        cairo_move_to(cr, 66, 31);
        cairo_line_to(cr, 62, 40);
        cairo_line_to(cr, 66, 47);
        cairo_line_to(cr, 60, 58);
        cairo_line_to(cr, 63, 66);
        cairo_move_to(cr, 62, 40);
        cairo_line_to(cr, 56, 36);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.9);
        cairo_stroke(cr);
    }
    else
        Gloss(cr, 22, 36, 9, 2, 0, 0.55);
}

// A dinner plate seen a little from above: a white dish banded in the colour round its rim, the
// well a shade deeper, lit from the top left, about (cx, cy), rx across and tilt of that high.
void DinnerPlate(cairo_t* cr, const Style& style, const Rgba& band, double cx, double cy, double rx, double tilt)
{
    const double ow = style.outlineWidth, ry = rx * tilt;
    const Rgba china = style.Color("white"), shade = style.Color("steel").Lighter(0.55);
    const auto oval = [&](double k, double dy)
    {
        cairo_new_path(cr);
        EllipseArc(cr, cx, cy + dy, rx * k, ry * k, 0, 2 * Pi, false);
        cairo_close_path(cr);
    };
    // the dish's edge, its thickness showing below the rim
    oval(1, ry * 0.07);
    OutlinedLitFill(cr, style, ow, 0, cy - ry, 0, cy + ry, shade, shade.Darker(0.25));
    oval(1, 0);
    LitFill(cr, cx - rx, cy - ry, cx + rx * 0.6, cy + ry, china, shade.Lighter(0.3));
    Outline(cr, style, ow * 0.7);
    // the band round the rim and the well inside it
    oval(0.84, 0);
    cairo_set_line_width(cr, rx * 0.07);
    SetColor(cr, band);
    cairo_stroke(cr);
    oval(0.66, ry * 0.02);
    FillRadial(cr, cx - rx * 0.2, cy - ry * 0.25, rx * 0.05, cx, cy, rx * 0.7, china, shade);
    SetColor(cr, shade.Darker(0.2));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipseArc(cr, cx, cy, rx * 0.92, ry * 0.92, Pi * 1.05, Pi * 1.45, false);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, rx * 0.06);
    cairo_stroke(cr);
    Gloss(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.16, ry * 0.07, -0.5, 0.8);
}

// The plate maker: a kitchen machine in enamel with a stack of plates waiting in its hopper, a
// gauge and two lamps on its panel, and the mouth at its foot a fresh plate slides out of. Each
// plate it makes leaves one fewer in the hopper, down to none.
void PlateMaker(cairo_t* cr, const Style& style, const Rgba& body, int plates)
{
    const double ow = style.outlineWidth;
    const Rgba steel = style.Color("steel"), band = style.Color("blue");
    Shadow(cr, 50, 91, 44, 6, 0.4);
    for (const double x : {18.0, 70.0})
    {
        RoundRect(cr, x, 82, 12, 9, 3);
        OutlinedLitFill(cr, style, ow, 0, 82, 0, 91, steel.Darker(0.2), steel.Darker(0.5));
        cairo_new_path(cr);
    }
    // the hopper, the plates stacked edge on in it, the top one showing its face
    cairo_move_to(cr, 22, 26);
    cairo_line_to(cr, 78, 26);
    cairo_line_to(cr, 72, 36);
    cairo_line_to(cr, 28, 36);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 22, 0, 78, 0, steel.Lighter(0.45), steel.Darker(0.25));
    cairo_new_path(cr);
    for (int i = 0; i < plates - 1; ++i)
    {
        const double y = 22 - i * 5.5;
        RoundRect(cr, 29, y, 42, 6, 3);
        OutlinedLitFill(cr, style, ow * 0.8, 0, y, 0, y + 6, {1, 1, 1, 1}, steel.Lighter(0.4));
        cairo_new_path(cr);
        cairo_move_to(cr, 32, y + 3);
        cairo_line_to(cr, 68, y + 3);
        SetColor(cr, band);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    if (plates > 0) DinnerPlate(cr, style, band, 50, 24.5 - (plates - 1) * 5.5, 21, 0.3);
    Gloss(cr, 32, 28, 5, 1.5, 0, 0.6);
    // the body, its panel band across the top
    RoundRect(cr, 10, 34, 80, 52, 10);
    OutlinedLitFill(cr, style, ow, 20, 34, 70, 86, body.Lighter(0.35), body.Darker(0.25));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 34, 100, 16);
    LitFill(cr, 0, 34, 0, 50, style.Color("cream").Lighter(0.3), style.Color("cream").Darker(0.12));
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 50);
    cairo_line_to(cr, 90, 50);
    Outline(cr, style, ow * 0.8);
    cairo_rectangle(cr, 14, 52, 6, 30);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    // the gauge: a dial with its needle, and the lamps beside it
    cairo_new_path(cr);
    cairo_arc(cr, 30, 42, 5.5, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow * 0.7, 26, 37, 34, 47, {1, 1, 1, 1}, style.Color("cream").Darker(0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 42);
    cairo_line_to(cr, 33, 39);
    SetColor(cr, style.Color("red"));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (const auto& [x, lamp] : {std::pair{62.0, "green"}, {74.0, "red"}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, 42, 4, 0, 2 * Pi);
        FillRadial(cr, x - 1.5, 40.5, 0.5, x, 42, 4, style.Color(lamp).Lighter(0.6), style.Color(lamp).Darker(0.1));
        Outline(cr, style, ow * 0.6);
    }
    // the mouth: dark inside, a plate's edge sliding out of it
    RoundRect(cr, 24, 60, 52, 18, 6);
    SetColor(cr, style.outline);
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    RoundRect(cr, 27, 63, 46, 12, 4);
    LitFill(cr, 0, 63, 0, 75, style.outline.Lighter(0.25), style.outline);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 65, 100, 20);
    cairo_clip(cr);
    DinnerPlate(cr, style, band, 50, 75, 20, 0.36);
    cairo_restore(cr);
    Gloss(cr, 24, 39, 6, 2, 0, 0.6);
}

// A jar of jam: the glass full of the fruit's colour but for a clear band under the lid, a cloth
// cover checked in red and white, tied with string, and a cream label with its berry on it.
void JamJar(cairo_t* cr, const Style& style, const Rgba& jam)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 90, 30, 5, 0.35);
    const auto glass = [&] { RoundRect(cr, 22, 32, 56, 57, 16); };
    glass();
    OutlinedLitFill(cr, style, ow, 0, 32, 0, 89, style.Color("ice").Lighter(0.6), style.Color("ice").Lighter(0.2));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, 30, 41, 70, 47, 100, 43);
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    FillRadial(cr, 40, 56, 2, 50, 66, 40, jam.Lighter(0.45), jam.Darker(0.25));
    cairo_new_path(cr);
    // the glass's shine down its left side
    RoundRect(cr, 27, 48, 5, 32, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    glass();
    Outline(cr, style, ow * 0.8);
    // the label and its strawberry
    cairo_new_path(cr);
    EllipseArc(cr, 52, 66, 17, 12, 0, 2 * Pi, false);
    OutlinedLitFill(cr, style, ow * 0.7, 0, 54, 0, 78, style.Color("cream").Lighter(0.4), style.Color("cream"));
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 75);
    cairo_curve_to(cr, 43, 70, 44, 61, 52, 62);
    cairo_curve_to(cr, 60, 61, 61, 70, 52, 75);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow * 0.5, 46, 61, 58, 75, jam.Lighter(0.3), jam.Darker(0.2));
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{50.0, 66.0}, {54.5, 67.0}, {52.0, 70.5}})
    {
        cairo_arc(cr, x, y, 0.9, 0, 2 * Pi);
        cairo_new_sub_path(cr);
    }
    SetColor(cr, style.Color("yellow").Lighter(0.4));
    cairo_fill(cr);
    for (const double a : {-0.9, 0.0, 0.9})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 52, 62);
        cairo_line_to(cr, 52 + std::sin(a) * 5, 62 - std::cos(a) * 3.5);
        OutlinedStroke(cr, style, 1.8, style.Color("green"));
    }
    // the cloth over the lid: a dome with a frilled hem, checked, tied round with string
    const auto cloth = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 18, 38);
        cairo_curve_to(cr, 18, 18, 82, 18, 82, 38);
        for (int i = 0; i < 6; ++i)
        {
            const double x0 = 82 - i * 64.0 / 6, x1 = x0 - 64.0 / 6;
            cairo_curve_to(cr, x0, 44, x1, 44, x1, 38);
        }
        cairo_close_path(cr);
    };
    cloth();
    const Rgba red = style.Color("red");
    OutlinedLitFill(cr, style, ow, 0, 20, 0, 44, {1, 1, 1, 1}, style.Color("cream"));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i)
    {
        cairo_rectangle(cr, 14 + i * 10, 0, 5, 50);
        cairo_rectangle(cr, 0, 18 + i * 6, 100, 3);
    }
    SetColor(cr, red.WithAlpha(0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 18, 100, 26);
    LitFill(cr, 0, 18, 0, 44, {1, 1, 1, 0.25}, {0, 0, 0, 0.15});
    cairo_restore(cr);
    cloth();
    Outline(cr, style, ow * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 35);
    cairo_curve_to(cr, 40, 38, 60, 38, 78, 35);
    OutlinedStroke(cr, style, 2.4, style.Color("sand"));
    cairo_new_path(cr);
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, 74, 36);
        cairo_curve_to(cr, 78 + side * 2, 40, 80 + side * 3, 44, 78 + side * 5, 48);
    }
    OutlinedStroke(cr, style, 2, style.Color("sand"));
    Gloss(cr, 36, 26, 8, 2.6, -0.25, 0.7);
}

// The jam's basket as the board lays it over its block, drawn once behind the jars and once
// before them: only its woven front and rim, low enough that the jars' lids show over it.
void JamBasket(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth, top = 84, bottom = 98;
    const Rgba wicker = style.Color("wood").Lighter(0.1);
    Shadow(cr, 50, bottom, 42, 3, 0.4);
    const auto wall = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 9, top);
        cairo_line_to(cr, 91, top);
        cairo_curve_to(cr, 90, bottom - 6, 88, bottom - 1, 84, bottom);
        cairo_line_to(cr, 16, bottom);
        cairo_curve_to(cr, 12, bottom - 1, 10, bottom - 6, 9, top);
        cairo_close_path(cr);
    };
    wall();
    OutlinedLitFill(cr, style, ow, 0, top, 0, bottom, wicker.Lighter(0.2), wicker.Darker(0.3));
    cairo_save(cr);
    cairo_clip(cr);
    // the weave: strands over and under the staves, row by row
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col)
        {
            const double x = 6 + col * 8 + (row % 2) * 4, y = top + 3 + row * 5;
            cairo_new_path(cr);
            EllipseArc(cr, x, y, 3.6, 2.1, 0, 2 * Pi, false);
            LitFill(cr, 0, y - 2, 0, y + 2, wicker.Lighter(0.35), wicker.Darker(0.15));
            SetColor(cr, wicker.Darker(0.45));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    wall();
    Outline(cr, style, ow * 0.8);
    // the rim, a twisted band along the wall's top, and a handle at each end
    for (const double x : {12.0, 88.0})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, top - 2, 4.5, Pi, 2 * Pi);
        OutlinedStroke(cr, style, 2.2, wicker.Lighter(0.15));
    }
    RoundRect(cr, 6, top - 4, 88, 7, 3.5);
    OutlinedLitFill(cr, style, ow, 0, top - 4, 0, top + 3, wicker.Lighter(0.45), wicker.Darker(0.1));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double x = 4; x < 96; x += 5)
    {
        cairo_move_to(cr, x, top + 3);
        cairo_line_to(cr, x + 4, top - 4);
    }
    SetColor(cr, wicker.Darker(0.35));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, 24, top - 2, 8, 1.2, 0, 0.6);
}

// A ring donut under pink glaze with its sprinkles; each bite taken shows the crumb inside it.
void Donut(cairo_t* cr, const Style& style, const Rgba& glaze, int bites)
{
    const double ow = style.outlineWidth, cx = 50, cy = 53;
    const Rgba dough = style.Color("#dc9a52");
    Shadow(cr, 50, 88, 36, 6, 0.35);
    cairo_push_group(cr);
    const auto ring = [&](double rx, double ry, double hole, double wave)
    {
        cairo_new_path(cr);
        for (int i = 0; i <= 72; ++i)
        {
            const double a = i * 2 * Pi / 72, r = 1 + wave * std::sin(a * 7 + 0.6) + wave * 0.6 * std::sin(a * 11);
            const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        EllipseArc(cr, cx, cy - 2, hole, hole * 0.78, 2 * Pi, 0, true);
        cairo_close_path(cr);
    };
    ring(42, 36, 12, 0);
    OutlinedLitFill(cr, style, ow, 0, cy - 36, 0, cy + 36, dough.Lighter(0.3), dough.Darker(0.3));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -3);
    ring(37, 30, 15, 0.045);
    cairo_restore(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 1.4);
    cairo_stroke_preserve(cr);
    FillRadial(cr, 40, 36, 4, 50, 50, 44, glaze.Lighter(0.45), glaze.Darker(0.12));
    cairo_new_path(cr);
    // the sprinkles, each at its own place and tilt over the glaze
    struct Sprinkle
    {
        double x, y, a;
        const char* color;
    };
    static const Sprinkle sprinkles[] = {
        {30, 40, 0.4, "white"},  {42, 27, -0.6, "yellow"}, {60, 27, 0.9, "blue"},   {72, 40, -0.3, "white"},
        {76, 56, 1.2, "yellow"}, {66, 70, 0.2, "green"},   {48, 74, -1.0, "white"}, {30, 66, 0.7, "blue"},
        {21, 53, -1.3, "green"}, {55, 35, 0.1, "white"},   {36, 56, 1.4, "yellow"}, {64, 56, -0.8, "white"},
    };
    for (const Sprinkle& s : sprinkles)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, s.x - std::cos(s.a) * 3, s.y - std::sin(s.a) * 3);
        cairo_line_to(cr, s.x + std::cos(s.a) * 3, s.y + std::sin(s.a) * 3);
        OutlinedStroke(cr, style, 2.4, style.Color(s.color));
    }
    Gloss(cr, 34, 33, 9, 3, -0.5, 0.6);
    // bites off the rim, the first at the top right, the next at the left: the crumb, the
    // outline round it, then the bite itself cut out
    static const double at[] = {-0.75, 2.7, 1.1};
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    for (int b = 0; b < std::min(bites, 3); ++b)
    {
        const double bx = cx + std::cos(at[b]) * 42, by = cy + std::sin(at[b]) * 36;
        const auto bite = [&](double grow)
        {
            cairo_new_path(cr);
            for (int k = -1; k <= 1; ++k)
            {
                const double a = at[b] + Pi / 2 * k * 0.55;
                cairo_new_sub_path(cr);
                cairo_arc(cr, bx + std::cos(a) * 7, by + std::sin(a) * 7, 11 + grow, 0, 2 * Pi);
            }
        };
        bite(5);
        SetColor(cr, dough.Lighter(0.45));
        cairo_fill(cr);
        bite(ow * 0.9);
        SetColor(cr, style.outline);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        bite(0);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A frying pan, its handle out to the right, with an egg frying in it: the cooking game's rush.
void FryingPan(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth;
    const Rgba iron = style.Color("ink").Lighter(0.15), wood = style.Color("wood");
    Shadow(cr, 46, 86, 38, 6, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 74, 46);
    cairo_line_to(cr, 92, 30);
    OutlinedStroke(cr, style, 9, wood);
    cairo_new_path(cr);
    cairo_move_to(cr, 83, 38);
    cairo_line_to(cr, 91, 31);
    SetColor(cr, wood.Lighter(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipseArc(cr, 44, 57, 36, 31, 0, 2 * Pi, false);
    OutlinedLitFill(cr, style, ow, 0, 26, 0, 88, iron.Lighter(0.45), iron.Darker(0.2));
    cairo_new_path(cr);
    EllipseArc(cr, 44, 55, 29, 24, 0, 2 * Pi, false);
    FillRadial(cr, 38, 48, 2, 44, 55, 30, iron.Lighter(0.3), iron.Darker(0.3));
    cairo_new_path(cr);
    // the egg: its white spread in a soft blob, the yolk standing up in it
    cairo_move_to(cr, 24, 56);
    cairo_curve_to(cr, 20, 42, 36, 36, 46, 40);
    cairo_curve_to(cr, 58, 36, 68, 46, 64, 56);
    cairo_curve_to(cr, 68, 66, 52, 74, 42, 70);
    cairo_curve_to(cr, 30, 72, 22, 64, 24, 56);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow * 0.7, 0, 38, 0, 72, {1, 1, 1, 1}, style.Color("cream").Darker(0.05));
    cairo_new_path(cr);
    cairo_arc(cr, 45, 54, 10, 0, 2 * Pi);
    const Rgba yolk = style.Color("orange");
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 1.4);
    cairo_stroke_preserve(cr);
    FillRadial(cr, 42, 50, 1, 45, 54, 10, style.Color("yellow").Lighter(0.4), yolk);
    cairo_new_path(cr);
    Gloss(cr, 41, 50, 3.5, 2, -0.6, 0.9);
    // the steam off it
    for (const double x : {30.0, 44.0, 58.0})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 24);
        cairo_curve_to(cr, x - 5, 18, x + 5, 14, x, 6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Gloss(cr, 24, 44, 6, 2, -0.8, 0.45);
}

// A cupcake: a striped paper cup, a swirl of pink icing in three rings and a cherry on top:
// the cooking game's sweet treats.
void Cupcake(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth;
    const Rgba paper = style.Color("teal"), icing = style.Color("pink").Lighter(0.25), cherry = style.Color("red");
    Shadow(cr, 50, 90, 30, 5, 0.35);
    const auto cup = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 56);
        cairo_line_to(cr, 78, 56);
        cairo_line_to(cr, 70, 89);
        cairo_line_to(cr, 30, 89);
        cairo_close_path(cr);
    };
    cup();
    OutlinedLitFill(cr, style, ow, 22, 0, 78, 0, paper.Lighter(0.3), paper.Darker(0.2));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i)
    {
        const double x = 27 + i * 11.5;
        cairo_move_to(cr, x, 56);
        cairo_line_to(cr, 50 + (x - 50) * 0.72, 89);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // the icing: a wide ring, a smaller one on it and a peak
    struct Swirl
    {
        double y, rx, ry;
    };
    for (const Swirl& s : {Swirl{54, 32, 9}, Swirl{44, 25, 8.5}, Swirl{35, 16, 7.5}})
    {
        cairo_new_path(cr);
        EllipseArc(cr, 50, s.y, s.rx, s.ry, 0, 2 * Pi, false);
        OutlinedLitFill(cr, style, ow, 0, s.y - s.ry, 0, s.y + s.ry, icing.Lighter(0.45), icing.Darker(0.12));
        cairo_new_path(cr);
        Gloss(cr, 50 - s.rx * 0.45, s.y - s.ry * 0.35, s.rx * 0.3, 1.8, -0.1, 0.6);
    }
    static const std::array<std::array<double, 3>, 6> sprinkles = {
        {{32, 53, 0.5}, {44, 57, -0.4}, {62, 54, 0.9}, {38, 43, -0.9}, {58, 44, 0.3}, {70, 51, -0.6}}};
    static const char* colours[] = {"yellow", "blue", "white", "green", "yellow", "white"};
    for (size_t i = 0; i < sprinkles.size(); ++i)
    {
        const auto& [x, y, a] = sprinkles[i];
        cairo_new_path(cr);
        cairo_move_to(cr, x - std::cos(a) * 2.5, y - std::sin(a) * 2.5);
        cairo_line_to(cr, x + std::cos(a) * 2.5, y + std::sin(a) * 2.5);
        OutlinedStroke(cr, style, 2, style.Color(colours[i]));
    }
    // the cherry and its stalk
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 20);
    cairo_curve_to(cr, 54, 14, 58, 10, 63, 8);
    OutlinedStroke(cr, style, 2, style.Color("green").Darker(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 24, 7.5, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow, 44, 17, 56, 31, cherry.Lighter(0.35), cherry.Darker(0.3));
    cairo_new_path(cr);
    Gloss(cr, 47.5, 21.5, 2.4, 1.5, -0.6, 0.9);
}

// A candle's flame, its drop shape standing on (x, fy + 5).
void CandleFlame(cairo_t* cr, const Style& style, double x, double fy)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, fy - 7);
    cairo_curve_to(cr, x + 5, fy - 1, x + 4.5, fy + 5, x, fy + 5);
    cairo_curve_to(cr, x - 4.5, fy + 5, x - 5, fy - 1, x, fy - 7);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, style.outlineWidth * 0.5, 0, fy - 7, 0, fy + 5, style.Color("yellow").Lighter(0.6),
                    style.Color("orange"));
    cairo_new_path(cr);
}

// One flame of the board's candle holder, a picture of its own over the candle it burns on: a
// soft glow behind the flame, its wick's tip under it.
void HolderFlame(cairo_t* cr, const Style& style)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(50, 48, 0, 50, 48, 48);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.75, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 50, 48, 48, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 6, 6);
    cairo_translate(cr, -50, -50);
    Style thin = style; // the outline of the holder's own lines, drawn this large
    thin.outlineWidth = style.outlineWidth / 2;
    CandleFlame(cr, thin, 50, 50);
    cairo_restore(cr);
}

// One candle of the holder: a wax stick in its colour with its wick, lit or not, in a gold cup.
void HolderCandle(cairo_t* cr, const Style& style, const Rgba& wax, double x, double bottom, double h, bool lit)
{
    const double ow = style.outlineWidth, w = 9;
    RoundRect(cr, x - w / 2, bottom - h, w, h, 2.5);
    OutlinedLitFill(cr, style, ow * 0.8, x - w / 2, 0, x + w / 2, 0, wax.Lighter(0.4), wax.Darker(0.25));
    cairo_new_path(cr);
    // a drip of wax down its front
    cairo_move_to(cr, x - 1, bottom - h + 1);
    cairo_line_to(cr, x - 1, bottom - h + 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, bottom - h);
    cairo_line_to(cr, x + 0.5, bottom - h - 3.5);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (lit) CandleFlame(cr, style, x, bottom - h - 8);
    RoundRect(cr, x - w / 2 - 2.5, bottom - 2, w + 5, 5, 2);
    OutlinedLitFill(cr, style, ow * 0.7, 0, bottom - 2, 0, bottom + 3, style.Color("gold").Lighter(0.5),
                    style.Color("gold").Darker(0.2));
    cairo_new_path(cr);
}

// The candle holder: a gold stand of two tiers, four candles on each, one of every colour a
// match lights them with; unlit on the board, lit as the goal to reach.
void CandleHolder(cairo_t* cr, const Style& style, bool lit)
{
    const double ow = style.outlineWidth;
    const Rgba gold = style.Color("gold");
    static const char* colours[] = {"red", "yellow", "green", "blue"};
    Shadow(cr, 50, 91, 42, 6, 0.4);
    // the foot and the stem up to the top tier
    cairo_move_to(cr, 36, 92);
    cairo_curve_to(cr, 36, 84, 64, 84, 64, 92);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 36, 0, 64, 0, gold.Lighter(0.5), gold.Darker(0.3));
    cairo_new_path(cr);
    RoundRect(cr, 45, 42, 10, 46, 4);
    OutlinedLitFill(cr, style, ow, 45, 0, 55, 0, gold.Lighter(0.5), gold.Darker(0.3));
    cairo_new_path(cr);
    // the back tier: a narrower tray high up, its candles standing on it
    const auto tray = [&](double y, double half)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 50 - half, y);
        cairo_line_to(cr, 50 + half, y);
        cairo_curve_to(cr, 50 + half, y + 8, 50 - half, y + 8, 50 - half, y);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, 0, y - 2, 0, y + 8, gold.Lighter(0.45), gold.Darker(0.3));
        cairo_new_path(cr);
        EllipseArc(cr, 50, y, half, 2.6, 0, 2 * Pi, false);
        OutlinedLitFill(cr, style, ow * 0.6, 0, y - 3, 0, y + 3, gold.Lighter(0.7), gold.Lighter(0.1));
        cairo_new_path(cr);
    };
    for (int i = 0; i < 4; ++i)
        HolderCandle(cr, style, style.Color(colours[i]), 29 + i * 14, 40, 18, lit);
    tray(40, 33);
    for (int i = 0; i < 4; ++i)
        HolderCandle(cr, style, style.Color(colours[i]), 20 + i * 20, 72, 20, lit);
    tray(72, 42);
    Gloss(cr, 22, 71, 6, 1.5, 0, 0.7);
    Gloss(cr, 48, 60, 1.5, 6, 0, 0.5);
}

// The board's dishes and treats by their material; false for a material that is none of them:
// "plate", "platemaker" (one plate fewer in its hopper at each level down), "jam" (a jar in its
// colour, or the "basket" they stand in; a jar wears the skin of its gem's colour, and the skin
// the board names Brown is its fifth colour's, the light blue diamond's), "donut" (bitten by its
// hits), "cooking" (a cooking game's picture by the game's number: the second's sweet treats a
// cupcake, the others' rush a frying pan) and "candles" (the holder, "lit" as the goal; one the
// board stands "onTopLeft" of its block fills the picture's two thirds to the lower right, where
// the block is).
bool BoardFood(cairo_t* cr, const Style& style, const Picture& p, const std::string& material, const Wear& wear)
{
    static const std::array<const char*, 6> foods = {"plate", "platemaker", "jam", "donut", "cooking", "candles"};
    if (std::find(foods.begin(), foods.end(), material) == foods.end()) return false;
    cairo_save(cr);
    cairo_scale(cr, p.w / 100, p.h / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto color = [&](const char* fallback) { return style.Color(Str(p.params, "color", fallback)); };
    if (material == "plate")
    {
        Shadow(cr, 50, 88, 40, 6, 0.3);
        DinnerPlate(cr, style, color("blue"), 50, 50, 44, 0.86);
    }
    else if (material == "platemaker")
        PlateMaker(cr, style, color("teal"), wear.states > 0 ? wear.level - 1 : 4);
    else if (material == "jam" && Flag(p.params, "basket"))
        JamBasket(cr, style);
    else if (material == "jam")
        JamJar(cr, style, color("#d42a45"));
    else if (material == "donut")
        Donut(cr, style, color("pink"), wear.damage);
    else if (material == "cooking" && p.number == 2)
        Cupcake(cr, style);
    else if (material == "cooking")
        FryingPan(cr, style);
    else if (Flag(p.params, "flame"))
        HolderFlame(cr, style);
    else
    {
        if (Flag(p.params, "onTopLeft"))
        {
            cairo_translate(cr, 100.0 / 3, 100.0 / 3);
            cairo_scale(cr, 2.0 / 3, 2.0 / 3);
        }
        CandleHolder(cr, style, Flag(p.params, "lit"));
    }
    cairo_restore(cr);
    return true;
}

// The board creatures by their material; false for a material that is none of them.
bool Emblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
            double cy, double s, std::string& error);

// A heap of sand over the lower half of what stands in it: a crab still dug in.
void SandMound(cairo_t* cr, const Style& style)
{
    const Rgba sand = style.Color("sand");
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 92);
    cairo_curve_to(cr, 10, 70, 30, 62, 50, 62);
    cairo_curve_to(cr, 70, 62, 90, 70, 96, 92);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, style.outlineWidth, 30, 62, 60, 92, sand.Lighter(0.3), sand.Darker(0.2));
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{26.0, 80.0}, {40.0, 72.0}, {58.0, 76.0}, {72.0, 84.0}, {48.0, 86.0}})
    {
        cairo_arc(cr, x, y, 1.6, 0, 2 * Pi);
        SetColor(cr, sand.Darker(0.35));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 22, 74);
    cairo_curve_to(cr, 30, 67, 40, 65, 48, 65);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

bool BoardCreature(cairo_t* cr, const Style& style, const Picture& p, const std::string& material, const Wear& wear)
{
    static const std::array<const char*, 22> creatures = {
        "boombox", "conch", "pony",       "oyster",    "coconut",   "elephant", "bottle", "camera",
        "photo",   "ore",   "crystal",    "egg",       "pot",       "flower",   "fish",   "drink",
        "oven",    "roast", "sandcastle", "surfboard", "surfcrate", "crab"};
    if (std::find(creatures.begin(), creatures.end(), material) == creatures.end()) return false;
    cairo_save(cr);
    cairo_scale(cr, p.w / 100, p.h / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // a figure on a plinth stands on its top slab (Tiers: a tenth of the cell each), else in the
    // middle; bottom and middle are the figure's, in its frame. On a tall plinth it sinks into
    // the top slab rather than rise out of its cell.
    const auto stand = [&](double bottom, double middle)
    {
        const bool tiers = wear.states > 0 && Str(p.params, "wear", "") == "tiers";
        cairo_translate(cr, 0, tiers ? std::max(97 - wear.level * 10 - bottom, -7.0) : 50 - middle);
    };
    // a round piece grown about its middle to a gem's size
    const auto grow = [&](double k, double middle)
    {
        cairo_translate(cr, 50, middle);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -50, -middle);
    };
    const auto color = [&](const char* fallback) { return style.Color(Str(p.params, "color", fallback)); };
    if (material == "conch")
        Conch(cr, style, static_cast<int>(Num(p.params, "shells", wear.states > 0 ? wear.level : 1)),
              Flag(p.params, "front"));
    else if (material == "pony")
    {
        stand(68, 38);
        PonyHead(cr, style, color("#f2b46c"), style.Color(Str(p.params, "mane", "pink")));
    }
    else if (material == "oyster")
        Oyster(cr, style, color("#f7c9d8"), static_cast<int>(Num(p.params, "shut", 0)));
    else if (material == "coconut")
    {
        grow(1.15, 52);
        Coconut(cr, style, color("#7cbf3f"), style.Color(Str(p.params, "nut", "brown")), wear.damage);
    }
    else if (material == "elephant")
    {
        stand(80, 48);
        BabyElephant(cr, style, color("#9fb1c9"));
    }
    else if (material == "bottle")
    {
        grow(1.1, 50);
        WishBottle(cr, style, wear.damage);
    }
    else if (material == "camera")
    {
        grow(1.15, 54);
        Camera(cr, style, color("red"));
    }
    else if (material == "photo")
        Snapshot(cr, style);
    else if (material == "ore")
        OreRock(cr, style, color("stone"), style.Color(Str(p.params, "gem", "#62bdf0")));
    else if (material == "pot")
        FlowerPot(cr, style, color("#d9774a"), static_cast<int>(Num(p.params, "blooms", 1)));
    else if (material == "flower")
    {
        Leaf(cr, style, 50, 64, 10, 86);
        Leaf(cr, style, 50, 64, 90, 86);
        Bloom(cr, style, 50, 44, 36);
    }
    else if (material == "fish")
        Fish(cr, style, color("blue"));
    else if (material == "drink")
        Drink(cr, style, color("red"));
    else if (material == "egg")
    {
        grow(1.1, 52);
        LuckyEgg(cr, style, wear.damage);
    }
    else if (material == "oven")
        Oven(cr, style, color("red"), wear.damage);
    else if (material == "roast")
    {
        Shadow(cr, 50, 80, 36, 6, 0.35);
        RoastChicken(cr, style, 50, 58, 1.45);
    }
    else if (material == "sandcastle")
        SandCastle(cr, style, color("sand"), wear.damage);
    else if (material == "surfboard" && Flag(p.params, "pair"))
    {
        Shadow(cr, 50, 90, 36, 6, 0.35);
        SurfBoard(cr, style, 36, 50, 0.92, 44, {1, 1, 1, 1}, style.Color("orange"));
        SurfBoard(cr, style, 62, 50, 0.92, 44, style.Color("blue").Lighter(0.1), {1, 1, 1, 1});
    }
    else if (material == "surfboard")
    {
        // a board stands as tall as its picture: the frame keeps the width's scale
        const double tall = p.h / p.w * 100;
        cairo_scale(cr, 1, 100 / tall);
        const Rgba c = color("white");
        Shadow(cr, 50, tall - 8, 30, 5, 0.35);
        SurfBoard(cr, style, 50, tall / 2, 1, tall / 2 - 6, c,
                  Str(p.params, "color", "white") == "white" ? style.Color("orange") : Rgba{1, 1, 1, 1});
    }
    else if (material == "surfcrate")
        SurfCrate(cr, style);
    else if (material == "crab")
    {
        // the board's crab, as its icon draws it; a crab that takes two hits is still dug in
        std::string error;
        Emblem(cr, style, "crab", p.params, 50, 50, 86, error);
        if (Flag(p.params, "buried")) SandMound(cr, style);
    }
    else if (material == "boombox")
        BoomBox(cr, style, color("purple"), wear.damage);
    else
    {
        Shadow(cr, 50, 86, 30, 6, 0.35);
        CrystalCluster(cr, style, style.Color(Str(p.params, "gem", "#62bdf0")), 50, 84, 1.6);
    }
    cairo_restore(cr);
    return true;
}

bool BoardFlyer(cairo_t* cr, const Style& style, const Picture& p, const std::string& material, const Wear& wear);
// One link of a chain at (x, y) along angle a, len long, of steel t thick: face on, a ring with
// its hole open; edge on, a bar. Lit along its top edge.
void ChainLink(cairo_t* cr, const Style& style, const Rgba& steel, double x, double y, double a, double len, double t,
               bool face)
{
    const double ow = style.outlineWidth * 0.55, h = face ? len * 0.62 : t;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    if (face)
        RoundRect(cr, -len / 2 + t / 2, -h / 2 + t / 2, len - t, h - t, (h - t) / 2);
    else
    {
        cairo_move_to(cr, -len / 2 + t / 2, 0);
        cairo_line_to(cr, len / 2 - t / 2, 0);
    }
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, t + ow * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, face ? steel : steel.Lighter(0.15));
    cairo_set_line_width(cr, t);
    cairo_stroke(cr);
    // the light along the link's upper side
    cairo_new_path(cr);
    if (face)
    {
        cairo_move_to(cr, -len / 2 + t, -h / 2 + t * 0.5);
        cairo_line_to(cr, len / 2 - t, -h / 2 + t * 0.5);
    }
    else
    {
        cairo_move_to(cr, -len / 2 + t * 0.6, -t * 0.18);
        cairo_line_to(cr, len / 2 - t * 0.6, -t * 0.18);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, t * 0.32);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A run of links from (x0, y0) to (x1, y1), faces and edges in turn; links within open of
// (50, 50) are left out so the middle of the cell stays clear.
void ChainRun(cairo_t* cr, const Style& style, const Rgba& steel, double x0, double y0, double x1, double y1,
              double len, double t, double open)
{
    const double dx = x1 - x0, dy = y1 - y0, dist = std::hypot(dx, dy), a = std::atan2(dy, dx);
    const int n = std::max(1, static_cast<int>(std::lround(dist / (len * 0.72))));
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= n; ++i)
        {
            const double x = x0 + dx * i / n, y = y0 + dy * i / n;
            if (std::hypot(x - 50, y - 50) < open || (i % 2 == 0) != (pass == 0)) continue;
            ChainLink(cr, style, steel, x, y, a, len, t, pass == 0);
        }
}

// The chain over a piece, in the cell's frame of 100: two chains across the diagonals meeting in
// a ring, the ring's hole and the gaps between the arms open so the piece under it reads. The second level lies over
// the first: a heavier chain round the cell's edges, locked at its foot.
void Chain(cairo_t* cr, const Style& style, bool heavy)
{
    const Rgba steel = style.Color("steel");
    if (!heavy)
    {
        ChainRun(cr, style, steel, 8, 8, 92, 92, 16, 4.6, 17);
        ChainRun(cr, style, steel, 92, 8, 8, 92, 16, 4.6, 17);
        cairo_new_path(cr);
        cairo_arc(cr, 50, 50, 13.5, 0, 2 * Pi);
        OutlinedStroke(cr, style, 4, steel.Lighter(0.1));
        cairo_new_path(cr);
        cairo_arc(cr, 50, 50, 13.5, Pi * 1.05, Pi * 1.55);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        return;
    }
    const Rgba dark = steel.Darker(0.25);
    for (const auto& [x0, y0, x1, y1] : {std::array{10.0, 9.0, 90.0, 9.0}, std::array{10.0, 91.0, 90.0, 91.0},
                                         std::array{9.0, 10.0, 9.0, 90.0}, std::array{91.0, 10.0, 91.0, 90.0}})
        ChainRun(cr, style, dark, x0, y0, x1, y1, 20, 6, 0);
    // the padlock hanging from the chain's foot: its shackle, its brass body and keyhole
    const Rgba brass = style.Color("gold");
    cairo_new_path(cr);
    cairo_arc(cr, 50, 82, 7, Pi, 2 * Pi);
    OutlinedStroke(cr, style, 3.4, steel.Lighter(0.25));
    cairo_new_path(cr);
    RoundRect(cr, 39, 81, 22, 16, 4);
    OutlinedLitFill(cr, style, style.outlineWidth * 0.6, 0, 81, 0, 97, brass.Lighter(0.4), brass.Darker(0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 87.5, 2.4, 0, 2 * Pi);
    cairo_move_to(cr, 49, 88);
    cairo_line_to(cr, 51, 88);
    cairo_line_to(cr, 51.5, 93);
    cairo_line_to(cr, 48.5, 93);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    Gloss(cr, 44, 84, 3.5, 1.3, 0, 0.6);
}

// The louver's slats between x0 and x1 from y0 down to y1: n boards tilted to the light, each
// lit along its top and in shade at its lower lip, each lapping the one below.
void LouverSlats(cairo_t* cr, const Style& style, const Rgba& c, double x0, double x1, double y0, double y1, int n)
{
    const double pitch = (y1 - y0) / n, ow = style.outlineWidth * 0.5;
    for (int i = n - 1; i >= 0; --i)
    {
        const double y = y0 + i * pitch;
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y, x1 - x0, pitch * 1.08);
        OutlinedLitFill(cr, style, ow, 0, y, 0, y + pitch, c.Lighter(0.45), c.Darker(0.2));
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y + pitch * 0.74, x1 - x0, pitch * 0.34);
        SetColor(cr, c.Darker(0.4));
        cairo_fill(cr);
        cairo_move_to(cr, x0 + 2, y + pitch * 0.22);
        cairo_line_to(cr, x1 - 2, y + pitch * 0.22);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, pitch * 0.12);
        cairo_stroke(cr);
    }
}

// A post of the louver's frame, x0 to x1 across, y0 to y1 down.
void LouverPost(cairo_t* cr, const Style& style, const Rgba& c, double x0, double y0, double x1, double y1)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    OutlinedLitFill(cr, style, style.outlineWidth * 0.5, x0, 0, x1, 0, c.Lighter(0.35), c.Darker(0.3));
    cairo_new_path(cr);
}

// The rail along a louver's top, the picture's full width and height: lit on top, a groove
// along it; it stretches along a row of louvers.
void LouverRail(cairo_t* cr, const Style& style, const Rgba& c, double w, double h)
{
    const double ow = std::min(style.outlineWidth * 0.5, h * 0.12);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, ow, w, h - 2 * ow);
    OutlinedLitFill(cr, style, ow, 0, ow, 0, h - ow, c.Lighter(0.5), c.Darker(0.3));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.6, w, h * 0.1);
    SetColor(cr, c.Darker(0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.25, w, h * 0.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// A metal louver's bar, the picture's full width and height: lit steel with a ridge along it
// and a rivet at each end. The end bar ("cap", number 1) is heavier and darker; the bars in front
// (3) lighter than those behind (2), so the stack reads as ribbed.
void MetalBar(cairo_t* cr, const Style& style, const Rgba& steel, double w, double h, int number)
{
    const bool cap = number == 1;
    const Rgba c = cap ? steel.Darker(0.2) : number == 3 ? steel.Lighter(0.12) : steel.Darker(0.05);
    const double ow = std::min(style.outlineWidth * 0.5, h * 0.12), r = cap ? h * 0.3 : h * 0.15;
    cairo_new_path(cr);
    RoundRect(cr, ow, ow, w - 2 * ow, h - 2 * ow, r);
    OutlinedLitFill(cr, style, ow, 0, ow, 0, h - ow, c.Lighter(0.55), c.Darker(0.35));
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.06, h * 0.36);
    cairo_line_to(cr, w * 0.94, h * 0.36);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, h * 0.12);
    cairo_stroke(cr);
    if (cap)
    {
        cairo_move_to(cr, w * 0.06, h * 0.68);
        cairo_line_to(cr, w * 0.94, h * 0.68);
        SetColor(cr, c.Darker(0.4));
        cairo_set_line_width(cr, h * 0.1);
        cairo_stroke(cr);
    }
    for (const double x : {w * 0.05, w * 0.95})
    {
        cairo_arc(cr, x, h * 0.5, h * (cap ? 0.17 : 0.13), 0, 2 * Pi);
        LitFill(cr, x - 2, h * 0.3, x + 2, h * 0.7, steel.Lighter(0.6), steel.Darker(0.4));
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.6);
        cairo_stroke(cr);
    }
}

// A louver's part by its name, in the cell's frame of 100 (the rails and bars in their own
// picture's size). The board stacks a louver as its recess ("LouverBg"), its frame's posts
// ("Louver"), its slats with the tilt rod ("LouverMiddle") and the rail over a row's top
// ("LouverTop"); the posts of two louvers side by side meet in one mullion. A metal louver is a
// stack of bars ("bar", number 1 to 3). With no part, the whole shutter framed, as its goal
// shows it.
void LouverPart(cairo_t* cr, const Style& style, const Picture& p, const Rgba& c, bool metal, const std::string& part)
{
    if (part == "bar")
    {
        MetalBar(cr, style, c, p.w, p.h, p.number);
        return;
    }
    if (part == "LouverTop")
    {
        LouverRail(cr, style, c, p.w, p.h);
        return;
    }
    if (!part.empty() && part != "LouverBg" && part != "Louver" && part != "LouverMiddle")
        std::fprintf(stderr,
                     "artgen: %s: louver part \"%s\" is none of LouverBg, Louver, LouverMiddle, LouverTop, bar; "
                     "drawn whole\n",
                     p.asset.c_str(), part.c_str());
    cairo_save(cr);
    cairo_scale(cr, p.w / 100, p.h / 100);
    const Rgba deep = metal ? style.Color("ink") : c.Darker(0.62);
    const auto recess = [&](double x0, double y0, double x1, double y1)
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        VerticalGradient(cr, y0, y1, deep.Lighter(0.15), deep.Darker(0.35));
        cairo_fill(cr);
    };
    const int slats = metal ? 7 : 5;
    if (part == "LouverBg")
        recess(0, 0, 100, 100);
    else if (part == "Louver")
    {
        LouverPost(cr, style, c, -4, 0, 7, 100);
        LouverPost(cr, style, c, 93, 0, 104, 100);
    }
    else if (part == "LouverMiddle")
    {
        LouverSlats(cr, style, c, 7, 93, 4, 96, slats);
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 8);
        cairo_line_to(cr, 50, 92);
        OutlinedStroke(cr, style, 3, c.Lighter(0.25));
    }
    else
    {
        // the whole shutter: a framed panel, its rail on top
        cairo_new_path(cr);
        RoundRect(cr, 6, 6, 88, 88, 7);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        recess(6, 6, 94, 94);
        if (metal)
            for (int i = 0; i < slats; ++i)
            {
                cairo_save(cr);
                cairo_translate(cr, 6, 18 + i * 10.6);
                MetalBar(cr, style, c, 88, 12, i % 2 ? 3 : 2);
                cairo_restore(cr);
            }
        else
            LouverSlats(cr, style, c, 16, 84, 18, 92, slats);
        LouverPost(cr, style, c, 3, 3, 16, 97);
        LouverPost(cr, style, c, 84, 3, 97, 97);
        if (!metal)
        {
            cairo_move_to(cr, 50, 22);
            cairo_line_to(cr, 50, 88);
            OutlinedStroke(cr, style, 3, c.Lighter(0.25));
        }
        cairo_save(cr);
        cairo_translate(cr, 0, 5);
        LouverRail(cr, style, metal ? c.Darker(0.15) : c, 100, 13);
        cairo_restore(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        RoundRect(cr, 6, 6, 88, 88, 7);
        Outline(cr, style, style.outlineWidth);
        Gloss(cr, 24, 12, 10, 1.6, 0, 0.55);
    }
    cairo_restore(cr);
}

// The colour box as its goal shows it: a wooden box whose panel is parted in the pieces' colours.
void ColorBox(cairo_t* cr, const Style& style, const Rgba& wood)
{
    const double ow = style.outlineWidth;
    Shadow(cr, 50, 92, 40, 5, 0.35);
    cairo_new_path(cr);
    RoundRect(cr, 8, 8, 84, 84, 10);
    OutlinedLitFill(cr, style, ow, 0, 8, 0, 92, wood.Lighter(0.35), wood.Darker(0.3));
    cairo_new_path(cr);
    const char* colours[] = {"red", "yellow", "blue", "green"};
    for (int q = 0; q < 4; ++q)
    {
        const double x = q % 2 ? 51 : 21, y = q / 2 ? 51 : 21;
        const Rgba c = style.Color(colours[q]);
        cairo_new_path(cr);
        RoundRect(cr, x, y, 28, 28, 5);
        OutlinedLitFill(cr, style, ow * 0.6, x, y, x + 28, y + 28, c.Lighter(0.4), c.Darker(0.2));
        cairo_new_path(cr);
        Gloss(cr, x + 9, y + 7, 5, 2, -0.5, 0.6);
    }
    // the nails at the box's corners
    for (const auto& [x, y] : {std::pair{14.5, 14.5}, {85.5, 14.5}, {14.5, 85.5}, {85.5, 85.5}})
    {
        cairo_arc(cr, x, y, 2.4, 0, 2 * Pi);
        SetColor(cr, wood.Darker(0.55));
        cairo_fill(cr);
    }
    Gloss(cr, 30, 12.5, 14, 1.6, 0, 0.5);
}

// A post box of c on its post, round topped, a letter in its slot and its red flag up; stopped,
// the flag is down and a bar closes the slot.
void MailBox(cairo_t* cr, const Style& style, const Rgba& c, bool stopped)
{
    const double ow = style.outlineWidth;
    const Rgba red = style.Color("red"), steel = style.Color("steel");
    Shadow(cr, 50, 93, 30, 4, 0.35);
    cairo_new_path(cr);
    cairo_rectangle(cr, 44, 70, 12, 22);
    OutlinedLitFill(cr, style, ow * 0.7, 44, 0, 56, 0, style.Color("wood").Lighter(0.2),
                    style.Color("wood").Darker(0.3));
    // the flag on its arm at the right side, behind the body when down
    const auto flag = [&]
    {
        cairo_save(cr);
        cairo_translate(cr, 82, 54);
        cairo_rotate(cr, stopped ? Pi : 0);
        cairo_new_path(cr);
        cairo_rectangle(cr, -2.5, -24, 5, 26);
        OutlinedLitFill(cr, style, ow * 0.6, -3, 0, 3, 0, steel.Lighter(0.4), steel.Darker(0.2));
        cairo_new_path(cr);
        RoundRect(cr, -2.5, -25, 15, 11, 2);
        OutlinedLitFill(cr, style, ow * 0.6, 0, -25, 0, -14, red.Lighter(0.35), red.Darker(0.2));
        cairo_restore(cr);
    };
    // the body: an arch over a box
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 74);
    cairo_line_to(cr, 16, 40);
    cairo_curve_to(cr, 16, 18, 84, 18, 84, 40);
    cairo_line_to(cr, 84, 74);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 0, 22, 0, 74, c.Lighter(0.4), c.Darker(0.3));
    cairo_new_path(cr);
    // the door's seam and the slot
    RoundRect(cr, 24, 48, 52, 20, 4);
    SetColor(cr, c.Darker(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundRect(cr, 30, 38, 40, 7, 3.5);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    if (stopped)
    {
        cairo_new_path(cr);
        RoundRect(cr, 26, 35.5, 48, 12, 5);
        OutlinedLitFill(cr, style, ow * 0.6, 0, 35.5, 0, 47.5, red.Lighter(0.3), red.Darker(0.25));
        cairo_new_path(cr);
        cairo_rectangle(cr, 33, 40, 34, 3);
        SetColor(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
    else
    {
        // the letter half in, its flap's V
        cairo_new_path(cr);
        cairo_move_to(cr, 35, 41);
        cairo_line_to(cr, 38, 22);
        cairo_line_to(cr, 66, 25);
        cairo_line_to(cr, 64, 41);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow * 0.6, 0, 22, 0, 41, {1, 1, 1, 1}, style.Color("cream").Darker(0.08));
        cairo_new_path(cr);
        cairo_move_to(cr, 38, 22);
        cairo_line_to(cr, 52, 33);
        cairo_line_to(cr, 66, 25);
        SetColor(cr, style.Color("cream").Darker(0.35));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    Gloss(cr, 30, 30, 8, 3, -0.5, 0.55);
    if (!stopped) flag();
}

// A tuft of grass on a little patch of the board's grass floor: blades fanned from one root,
// each lit along its middle.
void GrassTuft(cairo_t* cr, const Style& style, const Rgba& grass)
{
    const double ow = style.outlineWidth;
    cairo_new_path(cr);
    EllipseArc(cr, 50, 80, 40, 12, 0, 2 * Pi, false);
    cairo_close_path(cr);
    SetColor(cr, grass.Darker(0.15).WithAlpha(0.85));
    cairo_fill_preserve(cr);
    SetColor(cr, grass.Darker(0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    struct Blade
    {
        double tipX, tipY, lean;
    };
    // back blades first, darker, then the front ones
    const Blade blades[] = {{18, 30, -1}, {82, 28, 1}, {36, 14, -0.5}, {66, 12, 0.6},
                            {28, 40, -1}, {74, 38, 1}, {51, 8, 0.1}};
    int i = 0;
    for (const Blade& b : blades)
    {
        const double root = 50 + (b.tipX - 50) * 0.24, half = 8;
        const Rgba c = i < 2 ? grass.Darker(0.15) : grass;
        cairo_new_path(cr);
        cairo_move_to(cr, root - half, 82);
        cairo_curve_to(cr, root - half, 60, b.tipX - b.lean * 6, b.tipY + 18, b.tipX, b.tipY);
        cairo_curve_to(cr, b.tipX + b.lean * 2, b.tipY + 22, root + half, 62, root + half, 82);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow * 0.7, b.tipX, b.tipY, root, 82, c.Lighter(0.25), c.Darker(0.3));
        cairo_new_path(cr);
        cairo_move_to(cr, root, 76);
        cairo_curve_to(cr, root, 62, b.tipX - b.lean * 3, b.tipY + 24, b.tipX, b.tipY + 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ++i;
    }
}

// The black bag that swallows pieces, in two pictures the board lays about the piece falling in:
// behind it the back of the bag's flared neck with its dark mouth; before it the round sack, the
// front of its neck and the yellow tie round it.
void BlackBag(cairo_t* cr, const Style& style, bool front)
{
    const double ow = style.outlineWidth;
    const Rgba bag = style.Color("black").Lighter(0.14), tie = style.Color("yellow");
    const auto mouth = [&](bool lower)
    {
        if (lower)
            EllipseArc(cr, 50, 30, 31, 8, Pi, 0, true);
        else
            EllipseArc(cr, 50, 30, 31, 8, 0, 2 * Pi, false);
    };
    if (!front)
    {
        // the back of the neck, ruffled up behind the mouth
        cairo_new_path(cr);
        cairo_move_to(cr, 38, 48);
        cairo_line_to(cr, 19, 31);
        cairo_curve_to(cr, 18, 22, 26, 14, 32, 20);
        cairo_curve_to(cr, 36, 10, 46, 10, 50, 17);
        cairo_curve_to(cr, 55, 10, 64, 10, 68, 20);
        cairo_curve_to(cr, 74, 14, 82, 22, 81, 31);
        cairo_line_to(cr, 62, 48);
        cairo_close_path(cr);
        OutlinedLitFill(cr, style, ow, 0, 12, 0, 48, bag.Lighter(0.4), bag);
        cairo_new_path(cr);
        mouth(false);
        cairo_close_path(cr);
        FillRadial(cr, 50, 33, 2, 50, 30, 31, style.outline.Darker(0.7), bag.Darker(0.1));
        cairo_new_path(cr);
        Gloss(cr, 30, 21, 4, 1.6, -0.6, 0.45);
        Gloss(cr, 58, 15, 3, 1.2, 0.3, 0.35);
        return;
    }
    Shadow(cr, 50, 94, 36, 4, 0.4);
    // the sack, bulging out below its neck
    cairo_new_path(cr);
    cairo_move_to(cr, 39, 46);
    cairo_curve_to(cr, 24, 54, 10, 64, 12, 80);
    cairo_curve_to(cr, 14, 94, 86, 94, 88, 80);
    cairo_curve_to(cr, 90, 64, 76, 54, 61, 46);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 30, 48, 70, 94, bag.Lighter(0.38), bag.Darker(0.25));
    cairo_new_path(cr);
    // the plastic's creases and the sheen along its side
    for (const auto& [x0, y0, x1, y1] :
         {std::array{40.0, 56.0, 33.0, 82.0}, std::array{60.0, 56.0, 67.0, 84.0}, std::array{50.0, 60.0, 50.0, 78.0}})
    {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 - 2, y0 + 8, x1 + 2, y1 - 8, x1, y1);
    }
    SetColor(cr, bag.Darker(0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Gloss(cr, 24, 70, 3.5, 9, 0.3, 0.45);
    Gloss(cr, 74, 64, 2, 5, -0.4, 0.3);
    // the front of the neck, flaring up to the mouth's near rim
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 49);
    cairo_line_to(cr, 19, 30);
    mouth(true);
    cairo_line_to(cr, 62, 49);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 30, 0, 50, bag.Lighter(0.5), bag.Darker(0.05));
    cairo_new_path(cr);
    for (const double x : {34.0, 50.0, 66.0})
    {
        cairo_move_to(cr, x, 39);
        cairo_line_to(cr, 50 + (x - 50) * 0.5, 47);
    }
    SetColor(cr, bag.Darker(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // the tie round the neck, knotted with its ends hanging
    cairo_new_path(cr);
    RoundRect(cr, 35, 45, 30, 7, 3.5);
    OutlinedLitFill(cr, style, ow * 0.6, 0, 45, 0, 52, tie.Lighter(0.4), tie.Darker(0.25));
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 50);
    cairo_curve_to(cr, 68, 56, 70, 60, 66, 66);
    cairo_move_to(cr, 62, 50);
    cairo_curve_to(cr, 70, 52, 76, 56, 76, 62);
    OutlinedStroke(cr, style, 3, tie);
    cairo_new_path(cr);
    cairo_arc(cr, 62, 48.5, 4, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow * 0.6, 58, 45, 66, 52, tie.Lighter(0.4), tie.Darker(0.25));
}

// The shovel that pushes pieces, as wide as the two cells it covers (w by 100): a broad steel
// scoop, its lip forward at the top, ribbed either side of the plate in its middle that the
// count stands on (the picture's centre), over a short wooden shaft and its T grip.
void Shovel(cairo_t* cr, const Style& style, double w)
{
    const double ow = style.outlineWidth;
    const Rgba steel = style.Color("steel"), wood = style.Color("wood"), ink = style.Color("ink");
    const double cx = w / 2, x0 = 12, x1 = w - 12;
    Shadow(cr, cx, 94, w * 0.4, 5, 0.3);
    // the shaft and its T grip
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 60);
    cairo_line_to(cr, cx, 88);
    OutlinedStroke(cr, style, 8, wood);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 2, 73);
    cairo_line_to(cr, cx - 2, 85);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundRect(cr, cx - 18, 84, 36, 10, 5);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 84, 0, 94, wood.Lighter(0.35), wood.Darker(0.3));
    cairo_new_path(cr);
    // the scoop: square at the lip's ends, its back edge dipping to the socket in the middle
    cairo_move_to(cr, x0, 46);
    cairo_line_to(cr, x0, 19);
    cairo_curve_to(cr, x0, 12, x0 + 4, 8, x0 + 12, 8);
    cairo_line_to(cr, x1 - 12, 8);
    cairo_curve_to(cr, x1 - 4, 8, x1, 12, x1, 19);
    cairo_line_to(cr, x1, 46);
    cairo_curve_to(cr, x1 - 30, 48, cx + 40, 60, cx, 60);
    cairo_curve_to(cr, cx - 40, 60, x0 + 30, 48, x0, 46);
    cairo_close_path(cr);
    OutlinedLitFill(cr, style, ow, 0, 8, 0, 60, steel.Lighter(0.55), steel.Darker(0.3));
    cairo_new_path(cr);
    // the lip's sharpened edge
    RoundRect(cr, x0 + 3, 11, x1 - x0 - 6, 6, 3);
    SetColor(cr, steel.Lighter(0.75));
    cairo_fill(cr);
    // ribs pressed into the steel, each a groove with its lit edge beside it
    for (const double k : {0.1, 0.24, 0.76, 0.9})
    {
        const double x = x0 + (x1 - x0) * k;
        cairo_move_to(cr, x, 22);
        cairo_line_to(cr, x, 42);
        SetColor(cr, steel.Darker(0.35));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 2.2, 23);
        cairo_line_to(cr, x + 2.2, 41);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    Gloss(cr, x0 + 22, 26, 4, 8, 0.15, 0.55);
    // the count's plate: a steel rim round a dark face
    cairo_new_path(cr);
    RoundRect(cr, cx - 26, 27, 52, 46, 23);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 27, 0, 73, steel.Lighter(0.6), steel.Darker(0.35));
    cairo_new_path(cr);
    RoundRect(cr, cx - 21, 32, 42, 36, 18);
    FillRadial(cr, cx - 6, 40, 2, cx, 50, 26, ink.Lighter(0.2), ink.Darker(0.25));
    cairo_new_path(cr);
    Gloss(cr, cx - 11, 30, 7, 1.5, 0, 0.5);
}

// The fishing pole's head: the rod's butt with its cork grip and reel, the rod running out to the
// right edge at the height of the pole's segments, whose bamboo it shares; the board lays the
// segments to its right as it draws the picture unturned.
void FishPoleHead(cairo_t* cr, const Style& style, const Rgba& bamboo)
{
    const double ow = style.outlineWidth;
    const Rgba steel = style.Color("steel"), cork = style.Color("#c98f55"), red = style.Color("red");
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
    cairo_new_path(cr);
    RoundRect(cr, -4, 42, 62, 16, 4.8);
    OutlinedLitFill(cr, style, ow * 0.5, 0, 42, 0, 58, bamboo.Lighter(0.35), bamboo.Darker(0.3));
    cairo_new_path(cr);
    for (const double x : {12.0, 34.0})
    {
        cairo_rectangle(cr, x - 2, 40, 4, 20);
        SetColor(cr, bamboo.Darker(0.35));
        cairo_fill(cr);
    }
    // the grip, a red collar at its foot
    cairo_new_path(cr);
    RoundRect(cr, 54, 39, 40, 22, 9);
    OutlinedLitFill(cr, style, ow * 0.8, 0, 39, 0, 61, cork.Lighter(0.3), cork.Darker(0.3));
    cairo_new_path(cr);
    for (const double x : {64.0, 72.0, 80.0, 88.0})
    {
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x, 58);
    }
    SetColor(cr, cork.Darker(0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundRect(cr, 52, 40, 7, 20, 2);
    OutlinedLitFill(cr, style, ow * 0.6, 0, 40, 0, 60, red.Lighter(0.3), red.Darker(0.25));
    // the reel under the rod: its foot, drum, spool and crank
    cairo_new_path(cr);
    cairo_rectangle(cr, 41, 56, 6, 8);
    OutlinedLitFill(cr, style, ow * 0.5, 41, 0, 47, 0, steel.Lighter(0.3), steel.Darker(0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 44, 73, 12, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow * 0.8, 34, 62, 54, 84, steel.Lighter(0.55), steel.Darker(0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 44, 73, 6.5, 0, 2 * Pi);
    SetColor(cr, style.Color("gold"));
    cairo_fill_preserve(cr);
    Outline(cr, style, ow * 0.5);
    cairo_move_to(cr, 44, 73);
    cairo_line_to(cr, 31, 80);
    OutlinedStroke(cr, style, 2.4, steel.Darker(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, 30, 81, 3, 0, 2 * Pi);
    OutlinedLitFill(cr, style, ow * 0.5, 27, 78, 33, 84, red.Lighter(0.3), red.Darker(0.2));
    Gloss(cr, 40, 68, 4, 2, -0.6, 0.6);
    Gloss(cr, 72, 44, 12, 1.5, 0, 0.45);
}

// The board's covers and the keepsakes kept with them by their material; false for a material
// that is none of them.
bool BoardCover(cairo_t* cr, const Style& style, const Picture& p, const std::string& material, const Wear& wear)
{
    static const std::array<const char*, 8> covers = {"louver",    "chain",    "colorbox", "mailbox",
                                                      "grasstuft", "blackbag", "shovel",   "fishpole"};
    if (std::find(covers.begin(), covers.end(), material) == covers.end()) return false;
    const auto color = [&](const char* fallback) { return style.Color(Str(p.params, "color", fallback)); };
    if (material == "louver")
    {
        LouverPart(cr, style, p, color(Flag(p.params, "metal") ? "steel" : "wood"), Flag(p.params, "metal"),
                   Str(p.params, "part", ""));
        return true;
    }
    cairo_save(cr);
    // the shovel keeps its shape at any width (it spans its cells); the rest fill their square
    const double across = material == "shovel" ? p.h / 100 : p.w / 100;
    cairo_scale(cr, across, p.h / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (material == "chain")
        Chain(cr, style, wear.damage >= 1);
    else if (material == "colorbox")
        ColorBox(cr, style, color("wood"));
    else if (material == "mailbox") // the stopped box's picture is named for it
        MailBox(cr, style, color("blue"), p.asset.find("_Stop.") != std::string::npos);
    else if (material == "grasstuft")
        GrassTuft(cr, style, color("grass"));
    else if (material == "blackbag")
        BlackBag(cr, style, Flag(p.params, "front"));
    else if (material == "shovel")
        Shovel(cr, style, p.w * 100 / p.h);
    else
        FishPoleHead(cr, style, color("yellow"));
    cairo_restore(cr);
    return true;
}

bool PaintBlocker(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const std::string material = Str(p.params, "material", "crate");
    const Wear wear = WearOf(p);
    const int damage = wear.damage;
    if (material == "pole")
    {
        PoleSegment(cr, style, p, Flag(p.params, "end"));
        return true;
    }
    if (material == "statue")
    {
        Statue(cr, style, p, style.Color(Str(p.params, "color", "stone")), damage);
        return true;
    }
    if (BoardCreature(cr, style, p, material, wear)) return true;
    if (BoardFlyer(cr, style, p, material, wear)) return true;
    if (BoardCover(cr, style, p, material, wear)) return true;
    if (BoardFood(cr, style, p, material, wear)) return true;
    // A blocker fills its cell as a piece does, outlined so it stands off the board.
    const double x = p.w * 0.06, y = p.h * 0.06, w = p.w * 0.88, h = p.h * 0.88, cx = p.w / 2, cy = p.h / 2;
    const Rgba c = style.Color(Str(p.params, "color", material == "ice" ? "ice" : "wood"));
    if (material == "crate" || material == "stone" || material == "cookie")
    {
        RoundRect(cr, x, y, w, h, material == "cookie" ? w * 0.45 : w * 0.12);
        VerticalGradient(cr, y, y + h, c.Lighter(0.25), c.Darker(0.3));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 1.6);
        cairo_stroke(cr);
        if (material == "crate" && wear.states > 0)
            CrateParts(cr, style, x, y, w, h, wear.level);
        else if (material == "crate")
        {
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_set_line_width(cr, w * 0.06);
            cairo_move_to(cr, x + w * 0.12, y + h * 0.12);
            cairo_line_to(cr, x + w * 0.88, y + h * 0.88);
            cairo_move_to(cr, x + w * 0.88, y + h * 0.12);
            cairo_line_to(cr, x + w * 0.12, y + h * 0.88);
            cairo_stroke(cr);
            RoundRect(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, w * 0.08);
            cairo_set_line_width(cr, w * 0.04);
            cairo_stroke(cr);
        }
        else if (material == "cookie")
            for (int i = 0; i < 5; ++i)
            {
                cairo_arc(cr, cx + std::cos(i * 1.3) * w * 0.25, cy + std::sin(i * 1.9) * h * 0.22, w * 0.05, 0,
                          2 * Pi);
                cairo_set_source_rgb(cr, 0.3, 0.18, 0.1);
                cairo_fill(cr);
            }
        Cracks(cr, cx, cy, w / 2, damage);
        if (wear.states > 0) Chips(cr, cx, cy, w / 2, damage / 2);
    }
    else if (material == "ice")
    {
        RoundRect(cr, x, y, w, h, w * 0.18);
        VerticalGradient(cr, y, y + h, c.Lighter(0.5).WithAlpha(0.75), c.WithAlpha(0.6));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_move_to(cr, x + w * 0.2, y + h * 0.35);
        cairo_line_to(cr, x + w * 0.35, y + h * 0.2);
        cairo_move_to(cr, x + w * 0.2, y + h * 0.55);
        cairo_line_to(cr, x + w * 0.55, y + h * 0.2);
        cairo_stroke(cr);
        Cracks(cr, cx, cy, w / 2, damage);
    }
    else if (material == "chain")
    {
        cairo_set_line_width(cr, w * 0.09);
        for (int i = 0; i < 2; ++i)
        {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i ? Pi / 4 : -Pi / 4);
            for (int k = -2; k <= 2; ++k)
            {
                cairo_save(cr);
                cairo_translate(cr, k * w * 0.2, 0);
                cairo_scale(cr, w * 0.13, w * 0.08);
                cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
                cairo_restore(cr);
                SetColor(cr, style.Color("steel"));
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    }
    else if (material == "curtain")
    {
        CurtainPart(cr, style, p, c, Str(p.params, "part", "cloth"));
        return true;
    }
    else if (material == "patch" && Flag(p.params, "corners"))
    {
        // A floor layer's corner piece: it sits where four cells meet and the code ending its
        // name says which of them (up left, up right, down left, down right) the layer covers.
        // Only those quarters are filled, so the layer ends at its cells' edges; a line marks only
        // where it meets a bare quarter, never between two covered ones.
        const size_t dot = p.asset.rfind(".png");
        const std::string code = dot != std::string::npos && dot >= 5 && p.asset[dot - 5] == '_'
                                     ? p.asset.substr(dot - 4, 4)
                                     : std::string();
        if (code.size() != 4 || code.find_first_not_of("01") != std::string::npos)
        {
            error = "corner patch \"" + p.asset + "\" has no four-digit code of 0 and 1";
            return false;
        }
        const auto on = [&code](int q) { return code[static_cast<size_t>(q)] == '1'; };
        const double hw = p.w / 2, hh = p.h / 2;
        for (int q = 0; q < 4; ++q)
            if (on(q)) cairo_rectangle(cr, (q % 2) * hw, (q / 2) * hh, hw, hh);
        SetColor(cr, c.WithAlpha(Num(p.params, "alpha", 0.85) - damage * 0.15));
        cairo_fill(cr);
        // Quarters side by side: 0|1 and 2|3 across, 0/2 and 1/3 down.
        const auto edge = [cr](bool apart, double x0, double y0, double x1, double y1)
        {
            if (!apart) return;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        };
        edge(on(0) != on(1), hw, 0, hw, hh);
        edge(on(2) != on(3), hw, hh, hw, p.h);
        edge(on(0) != on(2), 0, hh, hw, hh);
        edge(on(1) != on(3), hw, hh, p.w, hh);
        SetColor(cr, c.Darker(0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    else if (material == "patch")
    {
        // A floor layer: a soft rounded patch under the pieces.
        RoundRect(cr, p.w * 0.03, p.h * 0.03, p.w * 0.94, p.h * 0.94, p.w * 0.2);
        SetColor(cr, c.WithAlpha(Num(p.params, "alpha", 0.85) - damage * 0.15));
        cairo_fill_preserve(cr);
        SetColor(cr, c.Darker(0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        const std::string glyph = Str(p.params, "glyph", "");
        if (!glyph.empty()) Glyph(cr, style, glyph, cx, cy, p.w * 0.35);
    }
    else
    {
        error = "blocker material \"" + material +
                "\" is not drawn (crate, stone, cookie, ice, chain, patch, curtain, statue)";
        return false;
    }
    const std::string glyph = Str(p.params, "glyph", "");
    if (!glyph.empty() && material != "patch") Glyph(cr, style, glyph, cx, cy, p.w * 0.42);
    return true;
}

// A rectangle with its own radius at each corner (top left, top right, bottom right, bottom left).
void CornerRect(cairo_t* cr, double x, double y, double w, double h, const std::array<double, 4>& r)
{
    struct Corner
    {
        double x, y, sx, sy; // the corner and the side its arc's centre lies on
        size_t radius;
    };
    const Corner corners[] = {{x + w, y, -1, 1, 1}, {x + w, y + h, -1, -1, 2}, {x, y + h, 1, -1, 3}, {x, y, 1, 1, 0}};
    cairo_new_sub_path(cr);
    double from = -Pi / 2;
    for (const Corner& c : corners)
    {
        const double radius = std::max(0.0, r[c.radius]);
        if (radius <= 0)
            cairo_line_to(cr, c.x, c.y);
        else
            cairo_arc(cr, c.x + c.sx * radius, c.y + c.sy * radius, radius, from, from + Pi / 2);
        from += Pi / 2;
    }
    cairo_close_path(cr);
}

// One corner piece of the board (qipan0001..0005): it sits where four cells meet and draws the
// quarter of each playable cell around that point, the grooves between them, and, where playable
// cells end, the board's rim. Unrotated, piece 1 has all four quarters, 2 all but the top right,
// 3 the top left and bottom right, 4 the left two and 5 the bottom right only; the board turns
// each piece into place.
bool PaintTile(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    static constexpr std::array<std::array<bool, 4>, 5> Quarters = {{// TL, TR, BL, BR
                                                                     {true, true, true, true},
                                                                     {true, false, true, true},
                                                                     {true, false, false, true},
                                                                     {true, false, true, false},
                                                                     {false, false, false, true}}};
    const auto& on = Quarters[static_cast<size_t>(std::clamp(p.number, 1, 5) - 1)];
    // The picture bleeds past its cell pitch so neighbouring pieces overlap and leave no seam.
    const double bleed = Num(p.params, "bleed", 0);
    const double w = p.w - 2 * bleed, h = p.h - 2 * bleed, mx = p.w / 2, my = p.h / 2;
    const double rim = Num(p.params, "rim", 9), groove = Num(p.params, "grooveWidth", 3);
    const double corner = style.Radius("tile", 9), ink = style.outlineWidth;
    const Rgba cell = style.Color(Str(p.params, "color", "board"));
    const Rgba back = style.Color(Str(p.params, "groove", "boardAlt"));
    const Rgba edge = style.Color(Str(p.params, "rimColor", "cream"));
    // The quarters' neighbours across the centre lines; a quarter alone there is a convex corner.
    static constexpr std::array<std::array<int, 2>, 4> Beside = {{{1, 2}, {0, 3}, {0, 3}, {1, 2}}};
    auto convex = [&](int q) { return on[q] && !on[Beside[q][0]] && !on[Beside[q][1]]; };
    // The quarter q's rectangle grown by d, its centre corner rounded by r.
    auto quarter = [&](int q, double d, double r)
    {
        const bool left = q == 0 || q == 2, top = q == 0 || q == 1;
        const double x0 = left ? -d : mx - d, y0 = top ? -d : my - d;
        const double x1 = left ? mx + d : p.w + d, y1 = top ? my + d : p.h + d;
        std::array<double, 4> radii{0, 0, 0, 0};
        radii[top ? (left ? 2 : 3) : (left ? 1 : 0)] = r;
        CornerRect(cr, x0, y0, x1 - x0, y1 - y0, radii);
    };
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    cairo_clip(cr);
    // The rim: an ink line, then the rim colour, grown out of the playable quarters.
    for (const auto& [grow, colour] : {std::pair{rim + ink, style.outline}, std::pair{rim, edge}})
    {
        for (int q = 0; q < 4; ++q)
            if (on[q]) quarter(q, grow, convex(q) ? grow + corner : 0);
        SetColor(cr, colour);
        cairo_fill(cr);
    }
    // The grooves between cells, then each cell's quarter, lit from above.
    for (int q = 0; q < 4; ++q)
        if (on[q]) quarter(q, 0, convex(q) ? corner : 0);
    SetColor(cr, back);
    cairo_fill(cr);
    for (int q = 0; q < 4; ++q)
    {
        if (!on[q]) continue;
        const bool left = q == 0 || q == 2, top = q == 0 || q == 1;
        // The cell reaches one cell's width from the centre; only its part in this quarter shows.
        const double x0 = left ? mx - w : mx + groove, y0 = top ? my - h : my + groove;
        const double cw = w - groove, ch = h - groove;
        std::array<double, 4> radii{0, 0, 0, 0};
        radii[top ? (left ? 2 : 3) : (left ? 1 : 0)] = corner;
        cairo_save(cr);
        cairo_rectangle(cr, left ? 0 : mx, top ? 0 : my, mx, my);
        cairo_clip(cr);
        CornerRect(cr, x0, y0, cw, ch, radii);
        VerticalGradient(cr, y0, y0 + ch, cell.Lighter(0.14), cell.Darker(0.1));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    return true;
}

// [frames and icons] --------------------------------------------------------------------------

void FillAndOutline(cairo_t* cr, const Style& style, double top, double bottom, const Rgba& c);

bool PaintFrame(cairo_t* cr, const Style& style, const Picture& p, Insets& insets, std::string&)
{
    const std::string look = Str(p.params, "look", "button");
    const Rgba c = style.Color(Str(p.params, "color", "blue"));
    const double r = std::min({Num(p.params, "radius", style.Radius(look, 20)), p.w / 2, p.h / 2});
    const double sh = Flag(p.params, "shadow", look == "button") ? style.shadowOffset : 0;
    const double ow = style.outlineWidth, x = ow / 2, y = ow / 2, w = p.w - ow, h = p.h - ow - sh;
    if (look == "ring")
    {
        // A border only: what it frames (a portrait) shows through the middle.
        const double band = Num(p.params, "band", 10);
        RoundRect(cr, x, y, w, h, r);
        RoundRect(cr, x + band, y + band, w - 2 * band, h - 2 * band, std::max(0.0, r - band));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        VerticalGradient(cr, y, y + h, c.Lighter(0.35), c.Darker(0.2));
        cairo_fill_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        if (Flag(p.params, "ornate", false))
        {
            // A prize frame: a bright bead line along the band and jewels set at its corners and
            // the middles of its sides, so it reads as more than a plain ring at any size.
            const double mid = band / 2, inner = std::max(0.0, r - mid);
            RoundRect(cr, x + mid, y + mid, w - 2 * mid, h - 2 * mid, inner);
            SetColor(cr, c.Lighter(0.65).WithAlpha(0.85));
            cairo_set_line_width(cr, std::max(1.0, band * 0.14));
            cairo_stroke(cr);
            const Rgba gem = style.Color(Str(p.params, "gem", "red"));
            const double gr = band * 0.6, corner = inner * (1 - 0.7071);
            const double l = x + mid, t = y + mid, rt = x + w - mid, b = y + h - mid;
            const double spots[8][2] = {{l + corner, t + corner},  {rt - corner, t + corner}, {l + corner, b - corner},
                                        {rt - corner, b - corner}, {(l + rt) / 2, t},         {(l + rt) / 2, b},
                                        {l, (t + b) / 2},          {rt, (t + b) / 2}};
            for (const auto& at : spots)
            {
                const double size = (&at - spots) < 4 ? gr : gr * 0.75;
                cairo_arc(cr, at[0], at[1], size, 0, 2 * Pi);
                FillAndOutline(cr, style, at[1] - size, at[1] + size, gem);
                cairo_arc(cr, at[0] - size * 0.3, at[1] - size * 0.3, size * 0.28, 0, 2 * Pi);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                cairo_fill(cr);
            }
        }
        const double edge = r + band + ow;
        insets = {edge, edge, edge, edge};
        return true;
    }
    if (sh > 0)
    {
        RoundRect(cr, x, y + sh, w, h, r);
        cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha);
        cairo_fill(cr);
    }
    RoundRect(cr, x, y, w, h, r);
    if (look == "button")
        VerticalGradient(cr, y, y + h, c.Lighter(0.3), c.Darker(0.15));
    else if (look == "panel")
        VerticalGradient(cr, y, y + h, style.Color(Str(p.params, "fill", "cream")),
                         style.Color(Str(p.params, "fill", "cream")).Darker(0.06));
    else
        SetColor(cr, c.WithAlpha(Num(p.params, "alpha", 1)));
    cairo_fill_preserve(cr);
    SetColor(cr, look == "panel" ? c : style.outline.WithAlpha(Num(p.params, "edgeAlpha", 1)));
    cairo_set_line_width(cr, look == "panel" ? ow * 2 : ow);
    cairo_stroke(cr);
    if (look == "panel")
    {
        // A light rim inside the border.
        RoundRect(cr, x + ow * 1.5, y + ow * 1.5, w - ow * 3, h - ow * 3, std::max(0.0, r - ow * 1.5));
        SetColor(cr, style.Color(Str(p.params, "fill", "cream")).Lighter(0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (look == "button")
    {
        // The gloss along the top.
        RoundRect(cr, x + r * 0.35, y + h * 0.08, w - r * 0.7, h * 0.3, r * 0.6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    const double edge = r + ow + 2;
    insets = {edge, edge, edge, edge + sh};
    return true;
}

// The UI kit's small marks, drawn in the palette with the one outline so they read at 28 px
// where an emoji turns to a smudge: "lock" (a padlock), "video" (a screen with a play mark),
// "coins" (a pile of gold coins).
void FillAndOutline(cairo_t* cr, const Style& style, double top, double bottom, const Rgba& c)
{
    VerticalGradient(cr, top, bottom, c.Lighter(0.35), c.Darker(0.2));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

// An arc of the ellipse about (cx, cy), added to the current path (clockwise unless back).
void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, bool back = false)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (back)
        cairo_arc_negative(cr, 0, 0, 1, from, to);
    else
        cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void CoinDisc(cairo_t* cr, const Style& style, double cx, double cy, double rx, double ry, double edge, const Rgba& c)
{
    // The rim (the coin's side below its face), then the face on top; one outline round both.
    const auto rim = [&]
    {
        cairo_move_to(cr, cx - rx, cy);
        cairo_line_to(cr, cx - rx, cy + edge);
        EllipseArc(cr, cx, cy + edge, rx, ry, Pi, 0, true);
        cairo_line_to(cr, cx + rx, cy);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    rim();
    cairo_close_path(cr);
    SetColor(cr, c.Darker(0.3));
    cairo_fill(cr);
    EllipseArc(cr, cx, cy, rx, ry, 0, 2 * Pi);
    VerticalGradient(cr, cy - ry, cy + ry, c.Lighter(0.45), c);
    cairo_fill(cr);
    // the face's inner ring
    EllipseArc(cr, cx, cy, rx * 0.68, ry * 0.68, 0, 2 * Pi);
    SetColor(cr, c.Darker(0.18));
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.5));
    cairo_stroke(cr);
    rim();
    EllipseArc(cr, cx, cy, rx, ry, 0, -Pi, true);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The money, lives and tools a player sees on every screen, one painter each so the HUD, the
// reward tiles and the price tags show the same picture. Each fills about 0.9 of s, with the
// panels' thick outline so it still reads at the HUD's 40 pixels.
void MoneyCoin(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const double ow = style.outlineWidth, r = s * 0.44, face = r * 0.74;
    // the rim: a darker band, lit from the top left
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    VerticalGradient(cr, cy - r, cy + r, gold.Lighter(0.15), gold.Darker(0.3));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    // the face, sunk inside the rim
    cairo_arc(cr, cx, cy, face, 0, 2 * Pi);
    VerticalGradient(cr, cy - face, cy + face, gold.Lighter(0.45), gold.Darker(0.05));
    cairo_fill_preserve(cr);
    SetColor(cr, gold.Darker(0.4));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.55));
    cairo_stroke(cr);
    // the embossed mark: a dark edge below right, a light one above left, the mark between
    cairo_save(cr);
    cairo_select_font_face(cr, style.textFont.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, face * 1.5);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "$", &e);
    const double k = face * 1.2 / std::max(1.0, e.height);
    const auto mark = [&](double dx, double dy, const Rgba& c)
    {
        cairo_save(cr);
        cairo_translate(cr, cx + dx, cy + dy);
        cairo_scale(cr, k, k);
        cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
        SetColor(cr, c);
        cairo_show_text(cr, "$");
        cairo_restore(cr);
    };
    const double d = std::max(1.0, s * 0.025);
    mark(d, d, gold.Darker(0.45));
    mark(-d * 0.6, -d * 0.6, gold.Lighter(0.7));
    mark(0, 0, gold.Darker(0.08));
    cairo_restore(cr);
    // a glint on the rim's top left
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, (r + face) / 2, Pi * 1.08, Pi * 1.42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, (r - face) * 0.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void BevelStar(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const double ow = style.outlineWidth, r = s * 0.48, inner = r * 0.5;
    cy += s * 0.03; // a star's weight sits low: this centres it to the eye
    const auto at = [&](int i, double rr)
    {
        return std::pair<double, double>{cx + std::cos(-Pi / 2 + i * Pi / 5) * rr,
                                         cy + std::sin(-Pi / 2 + i * Pi / 5) * rr};
    };
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i)
    {
        const auto [x, y] = at(i, i % 2 ? inner : r);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColor(cr, gold);
    cairo_fill(cr);
    // the bevel: each point split down its ridge, the half towards the light lit, the other shaded
    for (int i = 0; i < 10; ++i)
    {
        const int tip = i / 2 * 2, side = i % 2 ? tip + 1 : tip + 9;
        const auto [tx, ty] = at(tip, r);
        const auto [sx, sy] = at(side % 10, inner);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, sx, sy);
        cairo_close_path(cr);
        // light from the top left: the face whose outward side looks that way is lit
        const double mid = -Pi / 2 + (tip + (i % 2 ? 0.5 : -0.5)) * Pi / 5;
        const double lit = -std::cos(mid) * 0.6 - std::sin(mid) * 0.8;
        SetColor(cr, lit > 0 ? gold.Lighter(0.15 + 0.35 * lit) : gold.Darker(0.05 - 0.25 * lit));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i)
    {
        const auto [x, y] = at(i, i % 2 ? inner : r);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s)
{
    const double w = s * 0.46, top = cy - s * 0.26, tip = cy + s * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, tip);
    cairo_curve_to(cr, cx - w * 0.55, tip - s * 0.22, cx - w * 1.05, cy + s * 0.02, cx - w, top + s * 0.04);
    cairo_curve_to(cr, cx - w * 0.95, top - s * 0.2, cx - w * 0.1, top - s * 0.22, cx, top + s * 0.02);
    cairo_curve_to(cr, cx + w * 0.1, top - s * 0.22, cx + w * 0.95, top - s * 0.2, cx + w, top + s * 0.04);
    cairo_curve_to(cr, cx + w * 1.05, cy + s * 0.02, cx + w * 0.55, tip - s * 0.22, cx, tip);
    cairo_close_path(cr);
}

void LitHeart(cairo_t* cr, const Style& style, const Rgba& red, double cx, double cy, double s)
{
    HeartPath(cr, cx, cy, s);
    VerticalGradient(cr, cy - s * 0.45, cy + s * 0.42, red.Lighter(0.3), red.Darker(0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // the highlight high on the left lobe, clear of the lives count drawn over the middle
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.27, cy - s * 0.24);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, s * 0.085, s * 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

void Clipboard(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const double bw = s * 0.7, bh = s * 0.78, bx = cx - bw / 2, by = cy - bh / 2 + s * 0.06;
    RoundRect(cr, bx, by, bw, bh, s * 0.08);
    FillAndOutline(cr, style, by, by + bh, style.Color("wood"));
    // the sheet, with its lines ticked off
    const double px = bx + bw * 0.12, py = by + bh * 0.12, pw = bw * 0.76, ph = bh * 0.8;
    cairo_rectangle(cr, px, py, pw, ph);
    SetColor(cr, style.Color("paper"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 3; ++i)
    {
        const double ly = py + ph * (0.32 + 0.24 * i), lx = px + pw * 0.2;
        cairo_move_to(cr, lx - pw * 0.07, ly);
        cairo_line_to(cr, lx - pw * 0.01, ly + ph * 0.05);
        cairo_line_to(cr, lx + pw * 0.09, ly - ph * 0.05);
        SetColor(cr, style.Color("green").Darker(0.1));
        cairo_set_line_width(cr, s * 0.045);
        cairo_stroke(cr);
        cairo_move_to(cr, lx + pw * 0.2, ly);
        cairo_line_to(cr, px + pw * 0.86, ly);
        SetColor(cr, style.Color("steel"));
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    }
    // the clip over the sheet's top edge
    const double cw = bw * 0.5, ch = s * 0.16, clx = cx - cw / 2, cly = by - ch * 0.45;
    RoundRect(cr, clx, cly, cw, ch, ch * 0.35);
    FillAndOutline(cr, style, cly, cly + ch, style.Color("steel").Lighter(0.2));
    cairo_arc(cr, cx, cly, ch * 0.32, Pi, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
}

// A wrapped present: a box under a wider lid, a gold ribbon down its middle tied in a bow on top.
void GiftBox(cairo_t* cr, const Style& style, const Rgba& paper, double cx, double cy, double s)
{
    const Rgba ribbon = style.Color("gold");
    const double rw = s * 0.15; // the ribbon's width
    const auto band = [&](double top, double bottom)
    {
        cairo_rectangle(cr, cx - rw / 2, top, rw, bottom - top);
        FillAndOutline(cr, style, top, bottom, ribbon);
    };
    // the bow's two loops, behind the lid's edge, and their tails
    for (const double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.15, cy - s * 0.3);
        cairo_rotate(cr, side * -0.45);
        cairo_scale(cr, s * 0.17, s * 0.11);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        FillAndOutline(cr, style, cy - s * 0.42, cy - s * 0.18, ribbon);
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.15, cy - s * 0.3);
        cairo_rotate(cr, side * -0.45);
        cairo_scale(cr, s * 0.07, s * 0.04);
        cairo_arc(cr, side * 0.6, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, ribbon.Darker(0.35));
        cairo_fill(cr);
    }
    // the box and its lid
    const double bx = cx - s * 0.35, bw = s * 0.7, by = cy - s * 0.04, bh = s * 0.48;
    RoundRect(cr, bx, by, bw, bh, s * 0.05);
    FillAndOutline(cr, style, by, by + bh, paper);
    band(by, by + bh);
    const double lx = cx - s * 0.42, lw = s * 0.84, ly = cy - s * 0.21, lh = s * 0.2;
    RoundRect(cr, lx, ly, lw, lh, s * 0.05);
    FillAndOutline(cr, style, ly, ly + lh, paper.Lighter(0.1));
    band(ly, ly + lh);
    // a sheen along the lid's top, and the knot
    cairo_move_to(cr, lx + lw * 0.1, ly + lh * 0.3);
    cairo_line_to(cr, cx - rw, ly + lh * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, std::max(1.0, s * 0.035));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, cx, ly - s * 0.03, s * 0.075, 0, 2 * Pi);
    FillAndOutline(cr, style, ly - s * 0.1, ly + s * 0.04, ribbon);
}

void Gear(cairo_t* cr, const Style& style, const Rgba& metal, double cx, double cy, double s)
{
    const int teeth = 8;
    const double R = s * 0.46, root = R * 0.76, hub = R * 0.36;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i)
    {
        // each tooth: a flat top a little narrower than its base
        const double a = i * 2 * Pi / teeth, half = Pi / teeth;
        const double pts[4][2] = {
            {a - half * 0.62, root}, {a - half * 0.4, R}, {a + half * 0.4, R}, {a + half * 0.62, root}};
        for (const auto& q : pts)
            cairo_line_to(cr, cx + std::cos(q[0]) * q[1], cy + std::sin(q[0]) * q[1]);
        cairo_arc(cr, cx, cy, root, a + half * 0.62, a + 2 * half - half * 0.62);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hub * 0.55, 2 * Pi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // bright silver, so it stands off a grey button as well as a green one
    VerticalGradient(cr, cy - R, cy + R, metal.Lighter(0.75), metal.Lighter(0.1));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // the hub: a raised ring round the axle hole, lit on its top
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, hub, 0, 2 * Pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hub * 0.55, 2 * Pi, 0);
    VerticalGradient(cr, cy - hub, cy + hub, metal.Lighter(0.3), metal.Darker(0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.7));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, (R + root) / 2 - R * 0.08, Pi * 1.1, Pi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, R * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A wooden door standing ajar in its frame, warm light through the gap, its knob on the open
// edge; with "arrow" an arrow steps out of it to the right (leaving, logging out).
void Door(cairo_t* cr, const Style& style, double cx, double cy, double s, bool arrow)
{
    const double ow = style.outlineWidth;
    const Rgba wood = style.Color("wood");
    if (arrow) cx -= s * 0.12; // room on the right for the arrow
    const double fw = s * 0.54, fh = s * 0.8, fx = cx - fw / 2, fy = cy - fh / 2, t = s * 0.07;
    const double ox = fx + t, oy = fy + t, ow2 = fw - 2 * t, oh = fh - t; // the opening, down to the floor
    RoundRect(cr, fx, fy, fw, fh, s * 0.03);
    FillAndOutline(cr, style, fy, fy + fh, wood.Darker(0.3));
    cairo_rectangle(cr, ox, oy, ow2, oh);
    VerticalGradient(cr, oy, oy + oh, style.Color("yellow").Lighter(0.55), style.Color("orange"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
    cairo_stroke(cr);
    // the leaf, hinged on the left and swung towards us: its free edge nearer, so taller
    const double ex = ox + ow2 * 0.64, lift = s * 0.045;
    const auto at = [&](double u, double v) // across the leaf from the hinge, down it from the top
    {
        const double top = oy - lift * u, bottom = oy + oh + lift * u;
        return std::pair<double, double>{ox + (ex - ox) * u, top + (bottom - top) * v};
    };
    const auto quad = [&](double u0, double v0, double u1, double v1)
    {
        cairo_new_path(cr);
        for (const auto& [u, v] : {std::pair{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}})
        {
            const auto [x, y] = at(u, v);
            cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
    quad(0, 0, 1, 1);
    FillAndOutline(cr, style, oy - lift, oy + oh + lift, wood);
    for (const double v : {0.08, 0.54})
    {
        quad(0.22, v, 0.78, v + 0.38);
        SetColor(cr, wood.Darker(0.18));
        cairo_fill_preserve(cr);
        SetColor(cr, wood.Darker(0.45));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
    }
    const auto [gx0, gy0] = at(0.1, 0.05);
    const auto [gx1, gy1] = at(0.1, 0.9);
    cairo_move_to(cr, gx0, gy0);
    cairo_line_to(cr, gx1, gy1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    const auto [kx, ky] = at(0.86, 0.5);
    cairo_arc(cr, kx, ky, s * 0.045, 0, 2 * Pi);
    FillAndOutline(cr, style, ky - s * 0.045, ky + s * 0.045, style.Color("gold"));
    cairo_arc(cr, kx - s * 0.012, ky - s * 0.014, s * 0.014, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    if (!arrow) return;
    // the arrow: out of the lit gap, over the jamb, pointing away
    const double ay = cy + s * 0.06, x0 = ex + s * 0.04, x1 = cx + s * 0.58, shaft = s * 0.075, head = s * 0.17;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, ay - shaft);
    cairo_line_to(cr, x1 - head, ay - shaft);
    cairo_line_to(cr, x1 - head, ay - head);
    cairo_line_to(cr, x1, ay);
    cairo_line_to(cr, x1 - head, ay + head);
    cairo_line_to(cr, x1 - head, ay + shaft);
    cairo_line_to(cr, x0, ay + shaft);
    cairo_close_path(cr);
    FillAndOutline(cr, style, ay - head, ay + head, style.Color("green"));
    cairo_move_to(cr, x0 + s * 0.03, ay - shaft * 0.45);
    cairo_line_to(cr, x1 - head - s * 0.02, ay - shaft * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, shaft * 0.4);
    cairo_stroke(cr);
}

// The boosters and the unlimited lives, painted in the kit's outlined, lit look so each reads at
// 60 px on a tile, a booster slot or the board: "hammer" (steel head on a wooden handle), "shuffle"
// (two curved arrows chasing round), "dart" (a dart in a target), "glove" (a boxing glove),
// "rocket", "bomb" (its fuse lit), "magnet" (a horseshoe), "plane" (a paper plane), "clock" (an
// alarm clock, for timed lives) and "unlimited" (a heart with an infinity mark).

// The current path filled with a light-to-dark gradient over a wide outline stroked first, so
// overlapping parts share one outer outline.
void FillOverOutline(cairo_t* cr, const Style& style, double top, double bottom, const Rgba& c)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, top, bottom, c.Lighter(0.35), c.Darker(0.2));
    cairo_fill(cr);
}

// A soft white gloss: an ellipse at (x, y), turned by angle.
void Gloss(cairo_t* cr, double x, double y, double rx, double ry, double angle, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// A thick stroke of the current path with an outline under it.
void OutlinedStroke(cairo_t* cr, const Style& style, double width, const Rgba& c)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, width + style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The guide's pointing hand: a glove of "ink", index finger straight up, the other fingers
// curled in knuckles on the right, the thumb folded across on the left, a gold cuff at the wrist;
// lit from the top left, with a soft shadow down to the right as if it hovered over what it
// shows. The fingertip, the point the guide aims at, is the top of what it draws, at
// (cx - 0.085 s, cy - 0.36 s): where the font's finger pointed, so the guide's places still hold.
void PointingHand(cairo_t* cr, const Style& style, const Rgba& glove, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const double fr = s * 0.075, fx = cx - s * 0.085 - fr, tip = cy - s * 0.36 + ow;
    const auto finger = [&] { RoundRect(cr, fx, tip, 2 * fr, cy + s * 0.05 - tip, fr); };
    const auto palm = [&] { RoundRect(cr, cx - s * 0.2, cy - s * 0.08, s * 0.42, s * 0.33, s * 0.11); };
    const auto knuckle = [&](int i)
    { RoundRect(cr, cx - s * 0.03, cy - s * 0.07 + i * s * 0.095, s * (0.3 - 0.02 * i), s * 0.105, s * 0.052); };
    const auto thumb = [&]
    {
        cairo_save(cr);
        cairo_translate(cr, cx - s * 0.07, cy + s * 0.13);
        cairo_rotate(cr, Pi + 0.54);
        RoundRect(cr, -s * 0.02, -s * 0.06, s * 0.25, s * 0.12, s * 0.06);
        cairo_restore(cr);
    };
    const auto cuff = [&] { RoundRect(cr, cx - s * 0.19, cy + s * 0.22, s * 0.37, s * 0.11, s * 0.035); };
    const auto silhouette = [&]
    {
        cairo_new_path(cr);
        finger();
        palm();
        for (int i = 0; i < 3; ++i)
            knuckle(i);
        thumb();
        cuff();
    };
    // the shadow: the silhouette offset, in four widening layers, so its edge is soft
    for (int layer = 0; layer < 4; ++layer)
    {
        cairo_save(cr);
        cairo_translate(cr, s * 0.04, s * 0.05);
        cairo_push_group(cr);
        silhouette();
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2 * ow + layer * s * 0.022);
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, style.shadowAlpha * 0.35);
        cairo_restore(cr);
    }
    // each part over a wide outline, so the parts share one outer line and show their seams; one
    // light across the whole hand from its top left
    const Rgba shade{glove.r * 0.8, glove.g * 0.82, glove.b * 0.9, glove.a};
    const auto part = [&](const Rgba& top, const Rgba& bottom)
    {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(cx - s * 0.3, tip, cx + s * 0.3, cy + s * 0.35);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    cairo_new_path(cr);
    finger();
    part(glove.Lighter(0.3), shade);
    cairo_new_path(cr);
    palm();
    part(glove.Lighter(0.3), shade);
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_path(cr);
        knuckle(i);
        part(glove.Lighter(0.3), shade);
    }
    cairo_new_path(cr);
    thumb();
    part(glove.Lighter(0.3), shade);
    const Rgba gold = style.Color("gold");
    cairo_new_path(cr);
    cuff();
    part(gold.Lighter(0.35), gold.Darker(0.2));
    // the finger's shaded side, its knuckle crease, and the cuff's band
    cairo_move_to(cr, fx + fr * 1.55, tip + fr * 0.9);
    cairo_line_to(cr, fx + fr * 1.55, cy - s * 0.09);
    cairo_set_source_rgba(cr, 0, 0, 0.2, 0.1);
    cairo_set_line_width(cr, fr * 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, fx + fr * 0.45, cy - s * 0.15);
    cairo_line_to(cr, fx + fr * 1.55, cy - s * 0.15);
    SetColor(cr, style.outline.WithAlpha(0.55));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.16, cy + s * 0.275);
    cairo_line_to(cr, cx + s * 0.15, cy + s * 0.275);
    SetColor(cr, gold.Darker(0.3));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
    cairo_stroke(cr);
    Gloss(cr, fx + fr * 0.75, tip + s * 0.06, fr * 0.3, s * 0.045, 0, 0.8);
}

bool BoosterEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    if (emblem == "hammer")
    {
        // Drawn upright, then leant over so the head sits up on the left.
        cairo_save(cr);
        cairo_translate(cr, cx + s * 0.1, cy + s * 0.07);
        cairo_rotate(cr, -0.7);
        cairo_scale(cr, 0.88, 0.88);
        const Rgba wood = style.Color("wood"), steel = style.Color("steel");
        // the handle, with a darker grip at its end
        RoundRect(cr, -s * 0.07, -s * 0.2, s * 0.14, s * 0.64, s * 0.06);
        FillOverOutline(cr, style, -s * 0.2, s * 0.44, wood);
        RoundRect(cr, -s * 0.07, s * 0.22, s * 0.14, s * 0.22, s * 0.06);
        SetColor(cr, wood.Darker(0.35));
        cairo_fill(cr);
        for (int i = 0; i < 2; ++i)
        {
            cairo_move_to(cr, -s * 0.07, s * (0.28 + 0.07 * i));
            cairo_line_to(cr, s * 0.07, s * (0.25 + 0.07 * i));
        }
        SetColor(cr, style.outline.WithAlpha(0.6));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
        RoundRect(cr, -s * 0.07, -s * 0.2, s * 0.14, s * 0.64, s * 0.06);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        cairo_move_to(cr, -s * 0.035, -s * 0.12);
        cairo_line_to(cr, -s * 0.035, s * 0.18);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
        // the head: a striking face on the left, a tapered peen on the right, a collar round the handle
        const double top = -s * 0.4, h = s * 0.22;
        cairo_new_path(cr);
        RoundRect(cr, -s * 0.4, top - s * 0.02, s * 0.12, h + s * 0.04, s * 0.03);
        RoundRect(cr, -s * 0.3, top, s * 0.42, h, s * 0.04);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 0.1, top + s * 0.01);
        cairo_line_to(cr, s * 0.38, top + h * 0.3);
        cairo_line_to(cr, s * 0.38, top + h * 0.7);
        cairo_line_to(cr, s * 0.1, top + h - s * 0.01);
        cairo_close_path(cr);
        FillOverOutline(cr, style, top, top + h, steel);
        RoundRect(cr, -s * 0.1, top - s * 0.015, s * 0.2, h + s * 0.03, s * 0.03);
        FillAndOutline(cr, style, top, top + h, steel.Darker(0.15));
        for (const double x : {-s * 0.3, s * 0.1})
        {
            cairo_move_to(cr, x, top + s * 0.02);
            cairo_line_to(cr, x, top + h - s * 0.02);
        }
        SetColor(cr, style.outline.WithAlpha(0.7));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
        cairo_stroke(cr);
        RoundRect(cr, -s * 0.37, top + s * 0.025, s * 0.7, h * 0.22, h * 0.11);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "shuffle")
    {
        // Two thick arrows round a ring, each chasing the other's tail: green over the top, blue under.
        const double R = s * 0.32, w = s * 0.14;
        struct Arrow
        {
            double from, to;
            const char* colour;
        };
        for (const Arrow& a : {Arrow{Pi * 0.95, Pi * 1.78, "green"}, Arrow{Pi * -0.05, Pi * 0.78, "blue"}})
        {
            const Rgba c = style.Color(a.colour);
            const double tx = -std::sin(a.to), ty = std::cos(a.to), nx = std::cos(a.to), ny = std::sin(a.to);
            const double bx = cx + R * nx, by = cy + R * ny, head = w * 1.05, len = w * 1.25;
            const auto headPath = [&]
            {
                cairo_new_path(cr);
                cairo_move_to(cr, bx + nx * head, by + ny * head);
                cairo_line_to(cr, bx + tx * len, by + ty * len);
                cairo_line_to(cr, bx - nx * head, by - ny * head);
                cairo_close_path(cr);
            };
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, R, a.from, a.to);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, w + ow * 2);
            cairo_stroke(cr);
            headPath();
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, ow * 2);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, R, a.from, a.to);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, R - w / 2, cx, cy, R + w / 2);
            const Rgba in = c.Lighter(0.3), out = c.Darker(0.15);
            cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
            cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
            headPath();
            VerticalGradient(cr, by - head, by + head, c.Lighter(0.3), c.Darker(0.1));
            cairo_fill(cr);
            // a shine along the arrow's outer edge
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, R + w * 0.18, a.from + 0.2, a.to - 0.25);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_set_line_width(cr, w * 0.22);
            cairo_stroke(cr);
        }
        return true;
    }
    if (emblem == "dart")
    {
        // A red and white target, a dart stuck in its bull from the upper right.
        const double tx = cx - s * 0.06, ty = cy + s * 0.06, R = s * 0.36;
        const Rgba red = style.Color("red"), white = style.Color("white");
        cairo_new_path(cr);
        cairo_arc(cr, tx, ty + s * 0.03, R, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha);
        cairo_fill(cr);
        for (int ring = 0; ring < 4; ++ring)
        {
            const double r = R * (1.0 - ring * 0.25);
            cairo_new_path(cr);
            cairo_arc(cr, tx, ty, r, 0, 2 * Pi);
            const Rgba c = ring % 2 == 0 ? red : white;
            VerticalGradient(cr, ty - r, ty + r, c.Lighter(0.25), c.Darker(ring % 2 == 0 ? 0.2 : 0.1));
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, ring == 0 ? ow : std::max(1.0, ow * 0.5));
            cairo_stroke(cr);
        }
        Gloss(cr, tx - R * 0.45, ty - R * 0.5, R * 0.3, R * 0.14, -0.7, 0.45);
        // the dart, along the diagonal: its point in the bull, flights up and to the right
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, -Pi / 4);
        const Rgba steel = style.Color("steel"), gold = style.Color("gold"), blue = style.Color("blue");
        cairo_new_path(cr);
        cairo_move_to(cr, s * 0.02, 0);
        cairo_line_to(cr, s * 0.44, 0);
        OutlinedStroke(cr, style, s * 0.035, steel.Lighter(0.2));
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 0.36, 0);
            cairo_line_to(cr, s * 0.44, side * s * 0.11);
            cairo_line_to(cr, s * 0.52, side * s * 0.11);
            cairo_line_to(cr, s * 0.49, 0);
            cairo_close_path(cr);
            FillAndOutline(cr, style, -s * 0.12, s * 0.12, blue);
        }
        RoundRect(cr, s * 0.1, -s * 0.05, s * 0.22, s * 0.1, s * 0.05);
        FillAndOutline(cr, style, -s * 0.05, s * 0.05, gold);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "glove")
    {
        // A red glove, fist up and leant a little, its thumb on the left, a white cuff below.
        const Rgba red = style.Color("red"), cuff = style.Color("white");
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 0.22);
        const auto fist = [&]
        {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, s * 0.03, -s * 0.1);
            cairo_scale(cr, s * 0.29, s * 0.27);
            cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
            cairo_restore(cr);
            cairo_new_sub_path(cr);
            RoundRect(cr, -s * 0.2, -s * 0.05, s * 0.42, s * 0.26, s * 0.1);
        };
        const auto thumb = [&]
        {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, -s * 0.24, s * 0.02);
            cairo_rotate(cr, -0.35);
            cairo_scale(cr, s * 0.1, s * 0.15);
            cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
            cairo_restore(cr);
        };
        RoundRect(cr, -s * 0.19, s * 0.16, s * 0.38, s * 0.24, s * 0.05);
        FillOverOutline(cr, style, s * 0.16, s * 0.4, cuff);
        fist();
        FillOverOutline(cr, style, -s * 0.37, s * 0.21, red);
        thumb();
        FillOverOutline(cr, style, -s * 0.13, s * 0.17, red);
        // the knuckle crease and the thumb's seam
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.17, -s * 0.06);
        cairo_curve_to(cr, -s * 0.05, -s * 0.0, s * 0.12, -s * 0.0, s * 0.26, -s * 0.08);
        SetColor(cr, red.Darker(0.4));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.7));
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, -s * 0.24, s * 0.02, s * 0.12, -Pi * 0.15, Pi * 0.45);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        Gloss(cr, -s * 0.07, -s * 0.23, s * 0.1, s * 0.05, -0.4, 0.5);
        // the cuff's lacing band
        RoundRect(cr, -s * 0.19, s * 0.25, s * 0.38, s * 0.05, s * 0.02);
        SetColor(cr, red.Darker(0.1));
        cairo_fill(cr);
        RoundRect(cr, -s * 0.19, s * 0.16, s * 0.38, s * 0.24, s * 0.05);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "rocket")
    {
        // A white rocket with a red nose and fins, flying up to the right on an orange flame.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, Pi / 4);
        const Rgba red = style.Color("red"), white = style.Color("white"), flame = style.Color("orange");
        const double L = s * 0.4, W = s * 0.15;
        cairo_translate(cr, 0, -L * 0.14); // nose to flame centred

        // the flame, under the tail
        cairo_new_path(cr);
        cairo_move_to(cr, -W * 0.6, L * 0.62);
        cairo_curve_to(cr, -W * 0.7, L * 0.95, -W * 0.15, L * 1.1, 0, L * 1.28);
        cairo_curve_to(cr, W * 0.15, L * 1.1, W * 0.7, L * 0.95, W * 0.6, L * 0.62);
        cairo_close_path(cr);
        FillOverOutline(cr, style, L * 0.62, L * 1.28, flame);
        cairo_new_path(cr);
        cairo_move_to(cr, -W * 0.3, L * 0.66);
        cairo_curve_to(cr, -W * 0.3, L * 0.9, -W * 0.05, L * 0.98, 0, L * 1.06);
        cairo_curve_to(cr, W * 0.05, L * 0.98, W * 0.3, L * 0.9, W * 0.3, L * 0.66);
        cairo_close_path(cr);
        SetColor(cr, style.Color("yellow"));
        cairo_fill(cr);
        // the fins, either side of the tail
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, side * W * 0.9, L * 0.05);
            cairo_line_to(cr, side * W * 1.9, L * 0.55);
            cairo_line_to(cr, side * W * 1.8, L * 0.78);
            cairo_line_to(cr, side * W * 0.8, L * 0.6);
            cairo_close_path(cr);
            FillOverOutline(cr, style, L * 0.05, L * 0.78, red);
        }
        // the body: a pointed hull, its nose red
        const auto hull = [&]
        {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -L);
            cairo_curve_to(cr, W * 0.3, -L * 0.88, W * 1.15, -L * 0.6, W * 1.12, -L * 0.1);
            cairo_curve_to(cr, W * 1.1, L * 0.3, W * 0.9, L * 0.5, W * 0.75, L * 0.66);
            cairo_line_to(cr, -W * 0.75, L * 0.66);
            cairo_curve_to(cr, -W * 0.9, L * 0.5, -W * 1.1, L * 0.3, -W * 1.12, -L * 0.1);
            cairo_curve_to(cr, -W * 1.15, -L * 0.6, -W * 0.3, -L * 0.88, 0, -L);
            cairo_close_path(cr);
        };
        hull();
        FillOverOutline(cr, style, -L, L * 0.66, white);
        cairo_save(cr);
        hull();
        cairo_clip(cr);
        cairo_rectangle(cr, -W * 2, -L * 1.1, W * 4, L * 0.55);
        VerticalGradient(cr, -L, -L * 0.55, red.Lighter(0.3), red.Darker(0.15));
        cairo_fill(cr);
        cairo_move_to(cr, -W * 2, -L * 0.55);
        cairo_line_to(cr, W * 2, -L * 0.55);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.7));
        cairo_stroke(cr);
        cairo_restore(cr);
        hull();
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        // the porthole
        cairo_new_path(cr);
        cairo_arc(cr, 0, -L * 0.12, W * 0.5, 0, 2 * Pi);
        cairo_pattern_t* g = cairo_pattern_create_radial(-W * 0.15, -L * 0.18, 0, 0, -L * 0.12, W * 0.5);
        const Rgba b = style.Color("blue");
        cairo_pattern_add_color_stop_rgb(g, 0, b.Lighter(0.5).r, b.Lighter(0.5).g, b.Lighter(0.5).b);
        cairo_pattern_add_color_stop_rgb(g, 1, b.Darker(0.2).r, b.Darker(0.2).g, b.Darker(0.2).b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        Gloss(cr, -W * 0.7, L * 0.2, W * 0.12, L * 0.2, 0.05, 0.6);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "bomb")
    {
        // A round black bomb with a steel cap, its fuse curling up to the right and lit.
        const double r = s * 0.3, bx = cx - s * 0.05, by = cy + s * 0.08;
        cairo_new_path(cr);
        cairo_arc(cr, bx, by, r, 0, 2 * Pi);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(bx - r * 0.35, by - r * 0.4, r * 0.05, bx, by, r);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 0.52, 0.62);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.2, 0.21, 0.28);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.12);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Gloss(cr, bx - r * 0.42, by - r * 0.42, r * 0.26, r * 0.14, -0.75, 0.55);
        // the cap, leant with the fuse
        cairo_save(cr);
        cairo_translate(cr, bx + r * 0.6, by - r * 0.6);
        cairo_rotate(cr, Pi / 4);
        RoundRect(cr, -r * 0.26, -r * 0.22, r * 0.52, r * 0.34, r * 0.06);
        FillAndOutline(cr, style, -r * 0.22, r * 0.12, style.Color("steel"));
        cairo_restore(cr);
        // the fuse
        const double fx = bx + r * 0.72, fy = by - r * 0.72, ex = cx + s * 0.34, ey = cy - s * 0.32;
        cairo_new_path(cr);
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + r * 0.25, fy - r * 0.35, ex - r * 0.35, ey + r * 0.05, ex, ey);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        OutlinedStroke(cr, style, s * 0.045, style.Color("wood").Lighter(0.2));
        FuseSpark(cr, style, ex, ey, s);
        return true;
    }
    if (emblem == "magnet")
    {
        // A red horseshoe magnet, open end down and leant, its poles steel, a shine on its arch.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - s * 0.02);
        cairo_rotate(cr, -Pi / 5);
        const Rgba red = style.Color("red"), steel = style.Color("steel");
        const double R = s * 0.25, w = s * 0.17, leg = s * 0.2, pole = s * 0.1;
        const auto shoe = [&](double from, double to)
        {
            // the band between depths from and to along each leg, over the arch when from is 0
            cairo_new_path(cr);
            cairo_move_to(cr, -R - w / 2, leg + to);
            if (from <= 0)
            {
                cairo_line_to(cr, -R - w / 2, 0);
                cairo_arc(cr, 0, 0, R + w / 2, Pi, 2 * Pi);
                cairo_line_to(cr, R + w / 2, leg + to);
                cairo_line_to(cr, R - w / 2, leg + to);
                cairo_line_to(cr, R - w / 2, 0);
                cairo_arc_negative(cr, 0, 0, R - w / 2, 2 * Pi, Pi);
                cairo_line_to(cr, -R + w / 2, leg + to);
            }
            cairo_close_path(cr);
        };
        shoe(0, 0);
        FillOverOutline(cr, style, -R - w / 2, leg, red);
        for (int side = -1; side <= 1; side += 2)
        {
            RoundRect(cr, side * R - w / 2, leg, w, pole, s * 0.02);
            FillOverOutline(cr, style, leg, leg + pole, steel);
            RoundRect(cr, side * R - w / 2, leg, w, pole, s * 0.02);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, ow);
            cairo_stroke(cr);
        }
        shoe(0, 0);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, R + w * 0.18, Pi * 1.1, Pi * 1.6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, w * 0.22);
        cairo_stroke(cr);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "plane")
    {
        // A folded white paper plane gliding up to the right, its lower wing in shade.
        const Rgba white = style.Color("white"), shade = style.Color("blue").Lighter(0.3);
        const double nx = cx + s * 0.4, ny = cy - s * 0.3;   // the nose
        const double tx = cx - s * 0.4, ty = cy + s * 0.02;  // the upper wing's tip
        const double kx = cx - s * 0.12, ky = cy + s * 0.12; // the keel's tail
        const double bx = cx - s * 0.2, by = cy + s * 0.38;  // the lower wing's tip
        // the lower wing
        cairo_new_path(cr);
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, bx, by);
        cairo_close_path(cr);
        FillOverOutline(cr, style, ny, by, shade.Darker(0.1));
        // the keel fold
        cairo_new_path(cr);
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.26);
        cairo_close_path(cr);
        FillOverOutline(cr, style, ny, cy + s * 0.26, shade.Darker(0.3));
        // the upper wing
        cairo_new_path(cr);
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, kx, ky);
        cairo_close_path(cr);
        FillOverOutline(cr, style, ny, ky, white);
        cairo_new_path(cr);
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, kx, ky);
        cairo_close_path(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        // a crease along the upper wing
        cairo_new_path(cr);
        cairo_move_to(cr, nx - s * 0.06, ny + s * 0.05);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.04);
        SetColor(cr, style.outline.WithAlpha(0.45));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "clock")
    {
        // A red alarm clock: two bells on top, a white face with its hands at ten past ten, two feet.
        const Rgba red = style.Color("red"), gold = style.Color("gold");
        const double R = s * 0.32, fy = cy + s * 0.05;
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * R * 0.55, fy + R * 0.8);
            cairo_line_to(cr, cx + side * R * 0.85, fy + R * 1.22);
            OutlinedStroke(cr, style, s * 0.06, red.Darker(0.2));
            cairo_save(cr);
            cairo_translate(cr, cx + side * R * 0.78, fy - R * 0.92);
            cairo_rotate(cr, side * Pi / 4);
            cairo_new_path(cr);
            cairo_arc(cr, 0, R * 0.12, R * 0.42, Pi, 2 * Pi);
            cairo_close_path(cr);
            FillOverOutline(cr, style, -R * 0.3, R * 0.12, gold);
            cairo_restore(cr);
        }
        RoundRect(cr, cx - R * 0.14, fy - R * 1.28, R * 0.28, R * 0.28, R * 0.1);
        FillAndOutline(cr, style, fy - R * 1.28, fy - R, gold);
        cairo_new_path(cr);
        cairo_arc(cr, cx, fy, R, 0, 2 * Pi);
        FillOverOutline(cr, style, fy - R, fy + R, red);
        cairo_new_path(cr);
        cairo_arc(cr, cx, fy, R * 0.76, 0, 2 * Pi);
        VerticalGradient(cr, fy - R, fy + R, style.Color("white"), style.Color("cream"));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.7));
        cairo_stroke(cr);
        for (int i = 0; i < 12; i += 3)
        {
            const double a = Pi * i / 6;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + R * 0.6 * std::cos(a), fy + R * 0.6 * std::sin(a));
            cairo_line_to(cr, cx + R * 0.68 * std::cos(a), fy + R * 0.68 * std::sin(a));
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, std::max(1.0, ow * 0.8));
            cairo_stroke(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, fy);
        cairo_line_to(cr, cx - R * 0.3, fy - R * 0.22);
        cairo_move_to(cr, cx, fy);
        cairo_line_to(cr, cx + R * 0.38, fy - R * 0.36);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, s * 0.045);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, fy, s * 0.03, 0, 2 * Pi);
        SetColor(cr, red);
        cairo_fill(cr);
        Gloss(cr, cx - R * 0.62, fy - R * 0.62, R * 0.2, R * 0.1, -0.8, 0.6);
        return true;
    }
    if (emblem == "unlimited")
    {
        // A red heart with a white infinity mark across it.
        const double r = s * 0.42;
        HeartPath(cr, cx, cy + s * 0.02, r / 0.46); // the lives heart, r its half width
        FillOverOutline(cr, style, cy - r, cy + r, style.Color("red"));
        Gloss(cr, cx - r * 0.5, cy - r * 0.45, r * 0.22, r * 0.12, -0.6, 0.55);
        cairo_new_path(cr);
        const double lx = r * 0.32, ly = r * 0.22, my = cy + s * 0.02;
        for (int i = 0; i <= 64; ++i)
        {
            const double t = 2 * Pi * i / 64, d = 1 + std::sin(t) * std::sin(t);
            const double x = cx + lx * 1.6 * std::cos(t) / d, y = my + ly * 2.0 * std::sin(t) * std::cos(t) / d;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        OutlinedStroke(cr, style, s * 0.075, style.Color("white"));
        return true;
    }
    return false;
}

// [prizes] ------------------------------------------------------------------------------------
// The prizes and passes an event window shows large: "trophy" (a gold cup with two handles on a
// plinth), "medal" (a disc on a two-strap ribbon; "place" 1..3 sets its metal and number),
// "ticket" (the event pass: a ticket with notched ends, a perforated stub and a star), "crown",
// and "cottage" (a small house in its garden). Each fills about 0.9 of s.

// A horizontal sweep across [x0, x1] for a round metal body: lit left of middle, dark at the right.
void MetalSweep(cairo_t* cr, double x0, double x1, const Rgba& c)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    const std::pair<double, Rgba> stops[] = {
        {0, c.Darker(0.05)}, {0.3, c.Lighter(0.55)}, {0.62, c.Lighter(0.1)}, {1, c.Darker(0.3)}};
    for (const auto& [at, k] : stops)
        cairo_pattern_add_color_stop_rgba(g, at, k.r, k.g, k.b, k.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// The current path swept with the metal over an outline.
void MetalFill(cairo_t* cr, const Style& style, double x0, double x1, const Rgba& c)
{
    MetalSweep(cr, x0, x1, c);
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

void TrophyCup(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const double rim = cy - s * 0.36, rw = s * 0.27, neck = cy + s * 0.1;
    // the handles, behind the bowl: a loop out from below the rim and back in lower down
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * rw * 0.9, rim + s * 0.06);
        cairo_curve_to(cr, cx + side * s * 0.48, rim + s * 0.02, cx + side * s * 0.5, rim + s * 0.28,
                       cx + side * s * 0.15, rim + s * 0.36);
        OutlinedStroke(cr, style, s * 0.065, gold.Darker(0.08));
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.33, rim + s * 0.07);
        cairo_curve_to(cr, cx + side * s * 0.41, rim + s * 0.08, cx + side * s * 0.42, rim + s * 0.15,
                       cx + side * s * 0.4, rim + s * 0.19);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    }
    // the plinth: a dark wooden block with a gold plate, under a gold foot
    const double px = cx - s * 0.25, pw = s * 0.5, py = cy + s * 0.3, ph = s * 0.15;
    RoundRect(cr, px, py, pw, ph, s * 0.03);
    FillAndOutline(cr, style, py, py + ph, style.Color("wood").Darker(0.35));
    RoundRect(cr, cx - s * 0.13, py + ph * 0.28, s * 0.26, ph * 0.44, s * 0.015);
    VerticalGradient(cr, py, py + ph, gold.Lighter(0.4), gold.Darker(0.15));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.07, neck);
    cairo_line_to(cr, cx + s * 0.07, neck);
    cairo_curve_to(cr, cx + s * 0.06, py - s * 0.08, cx + s * 0.18, py - s * 0.04, cx + s * 0.19, py);
    cairo_line_to(cr, cx - s * 0.19, py);
    cairo_curve_to(cr, cx - s * 0.18, py - s * 0.04, cx - s * 0.06, py - s * 0.08, cx - s * 0.07, neck);
    cairo_close_path(cr);
    MetalFill(cr, style, cx - s * 0.19, cx + s * 0.19, gold);
    // the knot on the stem
    cairo_new_path(cr);
    EllipseArc(cr, cx, neck + s * 0.07, s * 0.085, s * 0.035, 0, 2 * Pi);
    MetalFill(cr, style, cx - s * 0.085, cx + s * 0.085, gold.Darker(0.05));
    // the bowl: straight below the rim, rounding in to the stem
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rw, rim);
    cairo_line_to(cr, cx + rw, rim);
    cairo_curve_to(cr, cx + rw, rim + s * 0.26, cx + s * 0.16, neck - s * 0.04, cx + s * 0.06, neck + s * 0.02);
    cairo_line_to(cr, cx - s * 0.06, neck + s * 0.02);
    cairo_curve_to(cr, cx - s * 0.16, neck - s * 0.04, cx - rw, rim + s * 0.26, cx - rw, rim);
    cairo_close_path(cr);
    MetalFill(cr, style, cx - rw, cx + rw, gold);
    // the mouth: the cup's shaded inside seen over its lip
    cairo_new_path(cr);
    EllipseArc(cr, cx, rim, rw, s * 0.06, 0, 2 * Pi);
    VerticalGradient(cr, rim - s * 0.06, rim + s * 0.06, gold.Darker(0.45), gold.Darker(0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    // a star struck on its front, and a long glint down its lit side
    cairo_save(cr);
    cairo_new_path(cr);
    const double sy = rim + s * 0.19, sr = s * 0.09;
    for (int i = 0; i < 10; ++i)
    {
        const double a = -Pi / 2 + i * Pi / 5, k = i % 2 ? sr * 0.45 : sr;
        cairo_line_to(cr, cx + std::cos(a) * k, sy + std::sin(a) * k);
    }
    cairo_close_path(cr);
    VerticalGradient(cr, sy - sr, sy + sr, gold.Lighter(0.75), gold.Lighter(0.3));
    cairo_fill_preserve(cr);
    SetColor(cr, gold.Darker(0.4));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rw * 0.68, rim + s * 0.09);
    cairo_curve_to(cr, cx - rw * 0.66, rim + s * 0.22, cx - rw * 0.5, rim + s * 0.3, cx - rw * 0.32, rim + s * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, s * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A medal's metal and number by its place: gold, silver, bronze; 0 is a plain gold medal with a star.
Rgba MedalMetal(const Style& style, int place)
{
    if (place == 2) return style.Color("#c3ccd8");
    if (place == 3) return style.Color("#d0874a");
    return style.Color("gold");
}

void Medal(cairo_t* cr, const Style& style, const Rgba& metal, int place, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const Rgba left = style.Color("blue"), right = style.Color("red");
    const double top = cy - s * 0.46, dy = cy + s * 0.15, R = s * 0.29;
    // the ribbon: two straps crossing down from the top to the disc's ring
    for (const double side : {1.0, -1.0})
    {
        const Rgba c = side < 0 ? left : right;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.36, top);
        cairo_line_to(cr, cx + side * s * 0.13, top);
        cairo_line_to(cr, cx - side * s * 0.1, dy - R * 0.6);
        cairo_line_to(cr, cx + side * s * 0.12, dy - R * 0.6);
        cairo_close_path(cr);
        FillAndOutline(cr, style, top, dy, c);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.245, top + s * 0.02);
        cairo_line_to(cr, cx + side * s * 0.01, dy - R * 0.66);
        SetColor(cr, c.Lighter(0.45));
        cairo_set_line_width(cr, s * 0.035);
        cairo_stroke(cr);
    }
    // the disc: a rim lit from the top left round a sunken face
    cairo_new_path(cr);
    cairo_arc(cr, cx, dy, R, 0, 2 * Pi);
    FillAndOutline(cr, style, dy - R, dy + R, metal);
    const double face = R * 0.74;
    cairo_new_path(cr);
    cairo_arc(cr, cx, dy, face, 0, 2 * Pi);
    VerticalGradient(cr, dy - face, dy + face, metal.Darker(0.12), metal.Lighter(0.35));
    cairo_fill_preserve(cr);
    SetColor(cr, metal.Darker(0.4));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.55));
    cairo_stroke(cr);
    if (place >= 1 && place <= 3)
    {
        // the place, embossed: a dark edge below right, a light one above left
        const std::string digit = std::to_string(place);
        cairo_save(cr);
        cairo_select_font_face(cr, style.textFont.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, face * 1.5);
        cairo_text_extents_t e;
        cairo_text_extents(cr, digit.c_str(), &e);
        const double k = face * 1.1 / std::max(1.0, e.height);
        const double d = std::max(0.6, s * 0.018);
        const std::pair<double, Rgba> marks[] = {
            {d, metal.Darker(0.5)}, {-d * 0.6, metal.Lighter(0.7)}, {0, metal.Darker(0.15)}};
        for (const auto& [off, c] : marks)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + off, dy + off);
            cairo_scale(cr, k, k);
            cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
            SetColor(cr, c);
            cairo_show_text(cr, digit.c_str());
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
    else
        BevelStar(cr, style, metal.Lighter(0.15), cx, dy - s * 0.01, face * 1.45);
    cairo_new_path(cr);
    cairo_arc(cr, cx, dy, (R + face) / 2, Pi * 1.08, Pi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, (R - face) * 0.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Ticket(cairo_t* cr, const Style& style, const Rgba& paper, double cx, double cy, double s)
{
    const double ow = style.outlineWidth, w = s * 0.84, h = s * 0.5, notch = h * 0.16, r = s * 0.05;
    const double stub = -w / 2 + w * 0.3; // the perforation, across the ticket
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.26);
    // the outline: rounded corners, a half-round bite out of each end's middle
    const auto body = [&]
    {
        cairo_new_path(cr);
        cairo_arc(cr, -w / 2 + r, -h / 2 + r, r, Pi, 1.5 * Pi);
        cairo_arc(cr, w / 2 - r, -h / 2 + r, r, 1.5 * Pi, 2 * Pi);
        cairo_arc_negative(cr, w / 2, 0, notch, 1.5 * Pi, 0.5 * Pi);
        cairo_arc(cr, w / 2 - r, h / 2 - r, r, 0, 0.5 * Pi);
        cairo_arc(cr, -w / 2 + r, h / 2 - r, r, 0.5 * Pi, Pi);
        cairo_arc_negative(cr, -w / 2, 0, notch, 0.5 * Pi, -0.5 * Pi);
        cairo_close_path(cr);
    };
    body();
    FillOverOutline(cr, style, -h / 2, h / 2, paper);
    // the stub a shade deeper, parted from the rest by the perforation's holes
    cairo_save(cr);
    body();
    cairo_clip(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, stub + w / 2, h);
    SetColor(cr, paper.Darker(0.14).WithAlpha(0.8));
    cairo_fill(cr);
    // a band of print along the long part's edges
    for (const double y : {-h / 2 + h * 0.13, h / 2 - h * 0.13})
    {
        cairo_move_to(cr, stub + w * 0.06, y);
        cairo_line_to(cr, w / 2 - notch - w * 0.04, y);
    }
    SetColor(cr, paper.Darker(0.35));
    cairo_set_line_width(cr, std::max(1.0, s * 0.018));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i)
    {
        cairo_new_path(cr);
        cairo_arc(cr, stub, -h / 2 + h * (i + 0.5) / 6, std::max(0.8, s * 0.018), 0, 2 * Pi);
        SetColor(cr, style.outline.WithAlpha(0.75));
        cairo_fill(cr);
    }
    // a white star on the long part, its outline thin so it still reads on a small ticket, and a
    // dot on the stub
    cairo_new_path(cr);
    const double sx = stub + (w / 2 - notch - stub) / 2, sr = h * 0.32;
    for (int i = 0; i < 10; ++i)
    {
        const double a = -Pi / 2 + i * Pi / 5, k = i % 2 ? sr * 0.45 : sr;
        cairo_line_to(cr, sx + std::cos(a) * k, std::sin(a) * k + sr * 0.06);
    }
    cairo_close_path(cr);
    VerticalGradient(cr, -sr, sr, style.Color("white"), style.Color("cream"));
    cairo_fill_preserve(cr);
    SetColor(cr, paper.Darker(0.5));
    cairo_set_line_width(cr, std::clamp(s * 0.02, 0.8, ow * 0.6));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, (-w / 2 + notch + stub) / 2, 0, h * 0.1, 0, 2 * Pi);
    SetColor(cr, paper.Darker(0.4));
    cairo_fill(cr);
    // the gloss along its top edge
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2 + r * 1.6, -h / 2 + ow * 1.2);
    cairo_line_to(cr, w / 2 - r * 1.6, -h / 2 + ow * 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Crown(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const double ow = style.outlineWidth, w = s * 0.39, base = cy + s * 0.3, band = cy + s * 0.1;
    // five points: the middle and the outer ones tall, each tipped with a ball
    const double tips[5][2] = {{-1.0, -0.24}, {-0.5, -0.06}, {0, -0.3}, {0.5, -0.06}, {1.0, -0.24}};
    for (const auto& t : tips)
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx + t[0] * w * 1.02, cy + s * t[1] - s * 0.06, s * 0.055, 0, 2 * Pi);
        FillAndOutline(cr, style, cy + s * t[1] - s * 0.12, cy + s * t[1], gold);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.86, base);
    cairo_line_to(cr, cx - w * 1.02, cy + s * tips[0][1]);
    for (int i = 0; i < 4; ++i)
    {
        // each valley between two points dips to just above the band
        const double vx = (tips[i][0] + tips[i + 1][0]) / 2 * w;
        cairo_line_to(cr, cx + vx, band - s * 0.04);
        cairo_line_to(cr, cx + tips[i + 1][0] * w * 1.02, cy + s * tips[i + 1][1]);
    }
    cairo_line_to(cr, cx + w * 0.86, base);
    cairo_close_path(cr);
    MetalFill(cr, style, cx - w, cx + w, gold);
    // the band across the bottom, its jewels: red in the middle, blue either side
    RoundRect(cr, cx - w * 0.92, band, w * 1.84, base - band + s * 0.04, s * 0.03);
    MetalFill(cr, style, cx - w, cx + w, gold.Darker(0.08));
    const double jy = (band + base + s * 0.04) / 2;
    for (const double jx : {-0.56, 0.0, 0.56})
    {
        const Rgba c = style.Color(jx == 0.0 ? "red" : "blue");
        const double jr = jx == 0.0 ? s * 0.065 : s * 0.05;
        cairo_new_path(cr);
        cairo_arc(cr, cx + jx * w, jy, jr, 0, 2 * Pi);
        FillRadial(cr, cx + jx * w - jr * 0.3, jy - jr * 0.35, jr * 0.1, cx + jx * w, jy, jr, c.Lighter(0.55),
                   c.Darker(0.2));
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.7));
        cairo_stroke(cr);
        Gloss(cr, cx + jx * w - jr * 0.3, jy - jr * 0.35, jr * 0.28, jr * 0.18, -0.5, 0.85);
    }
    // a glint along the band's top
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.78, band + s * 0.03);
    cairo_line_to(cr, cx - w * 0.2, band + s * 0.03);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A small cottage in its garden: a red roof with a chimney over cream walls, a lit window and a
// door, a round bush beside it and a low fence in front, on a mound of grass.
void CottageInGarden(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const Rgba grass = style.Color("grass"), roof = style.Color("roof"), wall = style.Color("cream");
    // a little inside its box, so the lawn's round still fits a badge's disc
    s *= 0.94;
    const double ground = cy + s * 0.27;
    cairo_new_path(cr);
    EllipseArc(cr, cx, ground + s * 0.04, s * 0.44, s * 0.11, 0, 2 * Pi);
    FillAndOutline(cr, style, ground - s * 0.08, ground + s * 0.16, grass);
    // the bush behind on the right
    cairo_new_path(cr);
    cairo_arc(cr, cx + s * 0.3, ground - s * 0.1, s * 0.14, 0, 2 * Pi);
    FillAndOutline(cr, style, ground - s * 0.24, ground + s * 0.04, style.Color("green"));
    // the chimney, then the walls and the roof over them
    const double wx = cx - s * 0.26, ww = s * 0.44, wy = cy - s * 0.06, eave = cy - s * 0.04;
    cairo_rectangle(cr, cx + s * 0.04, cy - s * 0.4, s * 0.09, s * 0.22);
    FillAndOutline(cr, style, cy - s * 0.4, cy - s * 0.18, style.Color("stone"));
    cairo_rectangle(cr, wx, wy, ww, ground - wy);
    FillAndOutline(cr, style, wy, ground, wall);
    cairo_new_path(cr);
    cairo_move_to(cr, wx - s * 0.07, eave);
    cairo_line_to(cr, wx + ww / 2, cy - s * 0.4);
    cairo_line_to(cr, wx + ww + s * 0.07, eave);
    cairo_close_path(cr);
    FillOverOutline(cr, style, cy - s * 0.4, eave, roof);
    cairo_new_path(cr);
    cairo_move_to(cr, wx - s * 0.01, eave - s * 0.05);
    cairo_line_to(cr, wx + ww / 2, cy - s * 0.32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, s * 0.025);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // the door, the lit window
    const double dx = wx + ww * 0.56, dw = ww * 0.28, dy = ground - s * 0.2;
    RoundRect(cr, dx, dy, dw, ground - dy, s * 0.04);
    FillAndOutline(cr, style, dy, ground, style.Color("wood"));
    cairo_new_path(cr);
    cairo_arc(cr, dx + dw * 0.75, dy + s * 0.11, s * 0.014, 0, 2 * Pi);
    SetColor(cr, style.Color("gold"));
    cairo_fill(cr);
    const double nx = wx + ww * 0.12, ny = wy + s * 0.09, nw = ww * 0.3;
    cairo_rectangle(cr, nx, ny, nw, nw);
    VerticalGradient(cr, ny, ny + nw, style.Color("yellow").Lighter(0.5), style.Color("orange"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, ow * 0.7));
    cairo_stroke(cr);
    cairo_move_to(cr, nx + nw / 2, ny);
    cairo_line_to(cr, nx + nw / 2, ny + nw);
    cairo_move_to(cr, nx, ny + nw / 2);
    cairo_line_to(cr, nx + nw, ny + nw / 2);
    cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
    cairo_stroke(cr);
    // the fence in front, pointed white pickets over a rail, left of the path to the door
    const Rgba white = style.Color("white");
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.42, ground + s * 0.01);
    cairo_line_to(cr, dx - s * 0.04, ground + s * 0.01);
    OutlinedStroke(cr, style, s * 0.028, white.Darker(0.08));
    for (int i = 0; i < 4; ++i)
    {
        const double px = cx - s * 0.4 + i * s * 0.09, pw = s * 0.05;
        cairo_new_path(cr);
        cairo_move_to(cr, px - pw / 2, ground + s * 0.09);
        cairo_line_to(cr, px - pw / 2, ground - s * 0.05);
        cairo_line_to(cr, px, ground - s * 0.09);
        cairo_line_to(cr, px + pw / 2, ground - s * 0.05);
        cairo_line_to(cr, px + pw / 2, ground + s * 0.09);
        cairo_close_path(cr);
        FillAndOutline(cr, style, ground - s * 0.09, ground + s * 0.09, white);
    }
    // flowers in the grass on the right
    const struct
    {
        double x, y;
        const char* c;
    } flowers[] = {{0.22, 0.36, "pink"}, {0.33, 0.33, "yellow"}, {0.41, 0.38, "red"}};
    for (const auto& [fx, fy, c] : flowers)
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * fx, cy + s * fy, s * 0.028, 0, 2 * Pi);
        SetColor(cr, style.Color(c));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
    }
}

// [comic] -------------------------------------------------------------------------------------

// The opening comic's and the story photos' props, each in a box of s on (cx, cy).

// A letter: a sealed envelope, its flap folded down to a red heart seal.
void Envelope(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const double w = s * 0.86, h = s * 0.58, x = cx - w / 2, y = cy - h / 2;
    RoundRect(cr, x, y, w, h, s * 0.05);
    FillAndOutline(cr, style, y, y + h, style.Color("paper"));
    // the folds of the back, from the lower corners to the middle
    cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
    SetColor(cr, style.Color("cream").Darker(0.25));
    cairo_move_to(cr, x + w * 0.04, y + h * 0.96);
    cairo_line_to(cr, cx, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.96, y + h * 0.96);
    cairo_stroke(cr);
    // the flap, shaded under its edge
    cairo_move_to(cr, x + ow * 0.5, y + ow * 0.5);
    cairo_line_to(cr, cx, y + h * 0.62);
    cairo_line_to(cr, x + w - ow * 0.5, y + ow * 0.5);
    cairo_close_path(cr);
    FillAndOutline(cr, style, y, y + h * 0.62, style.Color("cream"));
    LitHeart(cr, style, style.Color("red"), cx, y + h * 0.62, s * 0.2);
}

// A suitcase: a blue case on end, its handle on top, two leather straps round it.
void Suitcase(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const double w = s * 0.62, h = s * 0.7, x = cx - w / 2, y = cy - h / 2 + s * 0.04;
    const Rgba strap = style.Color("wood").Darker(0.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, s * 0.12, Pi, 2 * Pi);
    OutlinedStroke(cr, style, s * 0.05, style.Color("steel"));
    RoundRect(cr, x, y, w, h, s * 0.08);
    FillAndOutline(cr, style, y, y + h, style.Color("blue"));
    for (double f : {0.28, 0.72})
    {
        cairo_rectangle(cr, x + w * f - s * 0.04, y + ow * 0.5, s * 0.08, h - ow);
        SetColor(cr, strap);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
    }
    // its wheels
    for (double f : {0.2, 0.8})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x + w * f, y + h + s * 0.03, s * 0.04, 0, 2 * Pi);
        FillAndOutline(cr, style, y + h, y + h + s * 0.07, style.Color("ink"));
    }
    Gloss(cr, x + w * 0.16, y + h * 0.2, s * 0.03, s * 0.08, 0, 0.6);
}

// The sun: a lit disc in a ring of pointed rays.
void Sun(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba gold = style.Color("yellow");
    const double r = s * 0.24, r0 = s * 0.3, r1 = s * 0.47;
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i)
    {
        const double a = i * Pi / 6, half = Pi / 16;
        cairo_move_to(cr, cx + std::cos(a - half) * r0, cy + std::sin(a - half) * r0);
        cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
        cairo_line_to(cr, cx + std::cos(a + half) * r0, cy + std::sin(a + half) * r0);
        cairo_close_path(cr);
    }
    FillAndOutline(cr, style, cy - r1, cy + r1, gold.Darker(0.05));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    FillAndOutline(cr, style, cy - r, cy + r, gold.Lighter(0.1));
    Gloss(cr, cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, -0.6, 0.7);
}

// A scallop shell, hinge down: a fan of ribs under a scalloped rim, two ears at its hinge.
void Scallop(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    const Rgba shell = style.Color("pink").Lighter(0.35);
    const double hx = cx, hy = cy + s * 0.32, r = s * 0.44;
    constexpr int Ribs = 7;
    // the ears, behind the fan
    cairo_new_path(cr);
    cairo_move_to(cr, hx - s * 0.16, hy - s * 0.02);
    cairo_line_to(cr, hx + s * 0.16, hy - s * 0.02);
    cairo_line_to(cr, hx + s * 0.12, hy + s * 0.1);
    cairo_line_to(cr, hx - s * 0.12, hy + s * 0.1);
    cairo_close_path(cr);
    FillAndOutline(cr, style, hy - s * 0.02, hy + s * 0.1, shell.Darker(0.1));
    // the fan: each rib's rim a bump between its two edges
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy);
    for (int i = 0; i < Ribs; ++i)
    {
        const double a0 = Pi * (1.1 + 0.8 * i / Ribs), a1 = Pi * (1.1 + 0.8 * (i + 1) / Ribs), m = (a0 + a1) / 2;
        if (i == 0) cairo_line_to(cr, hx + std::cos(a0) * r, hy + std::sin(a0) * r);
        cairo_curve_to(cr, hx + std::cos(m - 0.05) * r * 1.12, hy + std::sin(m - 0.05) * r * 1.12,
                       hx + std::cos(m + 0.05) * r * 1.12, hy + std::sin(m + 0.05) * r * 1.12, hx + std::cos(a1) * r,
                       hy + std::sin(a1) * r);
    }
    cairo_close_path(cr);
    FillAndOutline(cr, style, hy - r, hy, shell);
    // the ribs' grooves, from the hinge out
    SetColor(cr, shell.Darker(0.3));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
    for (int i = 1; i < Ribs; ++i)
    {
        const double a = Pi * (1.1 + 0.8 * i / Ribs);
        cairo_move_to(cr, hx + std::cos(a) * r * 0.15, hy + std::sin(a) * r * 0.15);
        cairo_line_to(cr, hx + std::cos(a) * r * 0.95, hy + std::sin(a) * r * 0.95);
    }
    cairo_stroke(cr);
    Gloss(cr, hx - r * 0.3, hy - r * 0.62, r * 0.16, r * 0.07, -0.5, 0.6);
}

Style FrameStyle(const Style& style, double units);
void Butterfly(cairo_t* cr, const Style& style, const Rgba& wing, double x, double y, double k);

bool ComicEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
                 double cy, double s)
{
    if (emblem == "butterfly")
    {
        // the board's butterfly, its wings a box of s wide
        Butterfly(cr, FrameStyle(style, s), style.Color(Str(params, "ink", "orange")), cx, cy, s / 100);
        return true;
    }
    if (emblem == "gem")
    {
        // a board piece, as the board draws it
        GemBody(cr, style, Str(params, "shape", "diamond"), style.Color(Str(params, "ink", "ice")), cx, cy, s * 0.42);
        return true;
    }
    static const struct
    {
        const char* name;
        void (*paint)(cairo_t*, const Style&, double, double, double);
    } props[] = {{"letter", Envelope}, {"suitcase", Suitcase}, {"sun", Sun}, {"scallop", Scallop}};
    for (const auto& row : props)
        if (emblem == row.name)
        {
            row.paint(cr, style, cx, cy, s);
            return true;
        }
    return false;
}

bool PrizeEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
                 double cy, double s)
{
    using InkedPainter = void (*)(cairo_t*, const Style&, const Rgba&, double, double, double);
    static const struct
    {
        const char* name;
        InkedPainter paint;
        const char* ink;
    } inked[] = {{"trophy", TrophyCup, "gold"}, {"ticket", Ticket, "gold"}, {"crown", Crown, "gold"}};
    for (const auto& row : inked)
        if (emblem == row.name)
        {
            row.paint(cr, style, style.Color(Str(params, "ink", row.ink)), cx, cy, s);
            return true;
        }
    if (emblem == "medal")
    {
        const int place = std::clamp(static_cast<int>(Num(params, "place", 0)), 0, 3);
        const Rgba metal = params.contains("ink") ? style.Color(Str(params, "ink", "gold")) : MedalMetal(style, place);
        Medal(cr, style, metal, place, cx, cy, s);
        return true;
    }
    if (emblem == "cottage")
    {
        CottageInGarden(cr, style, cx, cy, s);
        return true;
    }
    return false;
}

bool PeopleEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);
bool TabEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);
bool ItemEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);
bool StoryEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
                 double cy, double s);
bool NoticeEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);
bool SeaEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
               double cy, double s);
bool FilmEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s);

// The kit's own emblems: the ones painted in one ink, and the wheel's, the lock's and the like.
bool KitEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
               double cy, double s)
{
    const double ow = style.outlineWidth;
    // the emblems painted in one ink, each with its own default
    using InkedPainter = void (*)(cairo_t*, const Style&, const Rgba&, double, double, double);
    static const struct
    {
        const char* name;
        InkedPainter paint;
        const char* ink;
    } inked[] = {
        {"coin", MoneyCoin, "gold"}, {"star", BevelStar, "gold"}, {"heart", LitHeart, "red"},
        {"gift", GiftBox, "red"},    {"gear", Gear, "steel"},     {"hand", PointingHand, "white"},
    };
    for (const auto& row : inked)
        if (emblem == row.name)
        {
            row.paint(cr, style, style.Color(Str(params, "ink", row.ink)), cx, cy, s);
            return true;
        }
    if (emblem == "clipboard")
    {
        Clipboard(cr, style, cx, cy, s);
        return true;
    }
    if (emblem == "door")
    {
        Door(cr, style, cx, cy, s, Flag(params, "arrow"));
        return true;
    }
    if (emblem == "lock")
    {
        // The shackle: a thick arc, outline under the steel.
        const double bw = s * 0.62, bh = s * 0.46, bx = cx - bw / 2, by = cy - s * 0.04;
        const double sr = bw * 0.3, sy = by;
        for (int pass = 0; pass < 2; ++pass)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - sr, sy + 1);
            cairo_line_to(cr, cx - sr, sy - sr * 0.55);
            cairo_arc(cr, cx, sy - sr * 0.55, sr, Pi, 2 * Pi);
            cairo_line_to(cr, cx + sr, sy + 1);
            SetColor(cr, pass == 0 ? style.outline : style.Color("steel").Lighter(0.25));
            cairo_set_line_width(cr, pass == 0 ? s * 0.13 + ow : s * 0.13);
            cairo_stroke(cr);
        }
        RoundRect(cr, bx, by, bw, bh, s * 0.09);
        FillAndOutline(cr, style, by, by + bh, style.Color(Str(params, "ink", "gold")));
        // The keyhole.
        SetColor(cr, style.outline);
        cairo_arc(cr, cx, by + bh * 0.4, s * 0.06, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_move_to(cr, cx, by + bh * 0.4);
        cairo_line_to(cr, cx, by + bh * 0.72);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "video")
    {
        // A rounded screen on a short stand, with a play mark in the middle.
        const double w = s * 0.84, h = s * 0.6, x = cx - w / 2, y = cy - h / 2 - s * 0.04;
        RoundRect(cr, x, y, w, h, s * 0.1);
        FillAndOutline(cr, style, y, y + h, style.Color(Str(params, "ink", "red")));
        RoundRect(cr, x + w * 0.12, y + h * 0.16, w * 0.76, h * 0.68, s * 0.05);
        SetColor(cr, style.Color("white"));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.6);
        cairo_stroke(cr);
        const double t = h * 0.22;
        cairo_move_to(cr, cx - t * 0.75, y + h / 2 - t);
        cairo_line_to(cr, cx + t * 1.05, y + h / 2);
        cairo_line_to(cr, cx - t * 0.75, y + h / 2 + t);
        cairo_close_path(cr);
        FillAndOutline(cr, style, y + h / 2 - t, y + h / 2 + t, style.Color(Str(params, "ink", "red")));
        // the stand
        cairo_move_to(cr, cx - w * 0.2, y + h + s * 0.12);
        cairo_line_to(cr, cx + w * 0.2, y + h + s * 0.12);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "coins")
    {
        // Stacks and coins leaning in front: the coin pile of an offer. "pile" 1..4 (2 when not
        // given) grows it, so a bigger pack reads as more coins at a glance.
        struct Stack
        {
            double x;
            int coins;
        };
        struct Pile
        {
            std::vector<Stack> stacks;
            std::vector<double> leaning; // x of each coin standing in front
            double rx;
        };
        static const std::array<Pile, 4> piles{{
            {{{-0.1, 2}}, {0.12}, 0.2},
            {{{-0.17, 4}, {0.2, 3}}, {0.02}, 0.2},
            {{{-0.26, 4}, {0.0, 6}, {0.26, 3}}, {-0.1}, 0.18},
            {{{-0.28, 6}, {-0.02, 8}, {0.26, 5}}, {-0.16, 0.18}, 0.17},
        }};
        const int size = std::clamp(static_cast<int>(Num(params, "pile", 2)), 1, 4);
        const Pile& pile = piles[static_cast<size_t>(size - 1)];
        const Rgba gold = style.Color(Str(params, "ink", "gold"));
        const double rx = s * pile.rx, ry = rx * 0.45, edge = s * 0.06, step = edge + s * 0.005;
        const double base = cy + s * 0.3;
        for (const Stack& stack : pile.stacks)
            for (int i = 0; i < stack.coins; ++i)
                CoinDisc(cr, style, cx + s * stack.x, base - ry - edge - i * step, rx, ry, edge, gold);
        for (const double x : pile.leaning)
        {
            cairo_save(cr);
            cairo_translate(cr, cx + s * x, cy + s * 0.2);
            cairo_arc(cr, 0, 0, rx, 0, 2 * Pi);
            FillAndOutline(cr, style, -rx, rx, gold);
            cairo_arc(cr, 0, 0, rx * 0.65, 0, 2 * Pi);
            SetColor(cr, gold.Darker(0.18));
            cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        return true;
    }
    if (emblem == "crab")
    {
        // The win streak's crab: a round shell on three legs a side, two claws raised, eyes on stalks.
        const Rgba shell = style.Color(Str(params, "ink", "orange"));
        const double bx = cx, by = cy + s * 0.15, brx = s * 0.3, bry = s * 0.2;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // legs: outline under the shell colour, behind the body
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 3; ++i)
            {
                const double y0 = by + bry * (-0.15 + 0.38 * i);
                const double x0 = bx + side * brx * 0.8, x1 = bx + side * (brx + s * (0.08 + 0.025 * i));
                const double knee = y0 - s * 0.04 + s * 0.04 * i, x2 = x1 + side * s * 0.04,
                             y2 = y0 + s * (0.09 + 0.02 * i);
                for (int pass = 0; pass < 2; ++pass)
                {
                    cairo_move_to(cr, x0, y0);
                    cairo_line_to(cr, x1, knee);
                    cairo_line_to(cr, x2, y2);
                    SetColor(cr, pass == 0 ? style.outline : shell.Darker(0.1));
                    cairo_set_line_width(cr, pass == 0 ? s * 0.055 + ow : s * 0.055);
                    cairo_stroke(cr);
                }
            }
        // arms up to the claws
        for (int side = -1; side <= 1; side += 2)
            for (int pass = 0; pass < 2; ++pass)
            {
                cairo_move_to(cr, bx + side * brx * 0.6, by - bry * 0.6);
                cairo_curve_to(cr, bx + side * brx * 0.95, by - bry * 1.2, bx + side * s * 0.34, by - s * 0.3,
                               bx + side * s * 0.3, by - s * 0.4);
                SetColor(cr, pass == 0 ? style.outline : shell.Darker(0.1));
                cairo_set_line_width(cr, pass == 0 ? s * 0.065 + ow : s * 0.065);
                cairo_stroke(cr);
            }
        // claws: a round pincer with its notch open upward
        for (int side = -1; side <= 1; side += 2)
        {
            const double kx = bx + side * s * 0.3, ky = by - s * 0.47, kr = s * 0.12;
            cairo_new_path(cr);
            cairo_arc(cr, kx, ky, kr, -Pi / 2 + 0.55, -Pi / 2 - 0.55 + 2 * Pi);
            cairo_line_to(cr, kx, ky - kr * 0.1);
            cairo_close_path(cr);
            FillAndOutline(cr, style, ky - kr, ky + kr, shell);
        }
        // eye stalks and eyes
        for (int side = -1; side <= 1; side += 2)
        {
            const double ex = bx + side * s * 0.1, ey = by - bry - s * 0.1;
            for (int pass = 0; pass < 2; ++pass)
            {
                cairo_move_to(cr, ex, by - bry * 0.7);
                cairo_line_to(cr, ex, ey);
                SetColor(cr, pass == 0 ? style.outline : shell.Darker(0.1));
                cairo_set_line_width(cr, pass == 0 ? s * 0.035 + ow : s * 0.035);
                cairo_stroke(cr);
            }
            cairo_arc(cr, ex, ey, s * 0.065, 0, 2 * Pi);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, ow);
            cairo_stroke(cr);
            cairo_arc(cr, ex + side * s * 0.012, ey + s * 0.01, s * 0.03, 0, 2 * Pi);
            SetColor(cr, style.outline);
            cairo_fill(cr);
        }
        // the shell, with a light on its back and a smile
        cairo_new_path(cr);
        EllipseArc(cr, bx, by, brx, bry, 0, 2 * Pi);
        cairo_close_path(cr);
        FillAndOutline(cr, style, by - bry, by + bry, shell);
        cairo_new_path(cr);
        EllipseArc(cr, bx - brx * 0.35, by - bry * 0.45, brx * 0.28, bry * 0.2, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, bx, by + bry * 0.05, brx * 0.32, 0.25 * Pi, 0.75 * Pi);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "wheel")
    {
        // A prize wheel seen face on: eight segments of two colours, the first centred straight
        // up (the slots sit on them), gold spokes between, under a thick rim the lamps stand on.
        const double R = s * 0.49, inner = R * 0.84;
        const Rgba rim = style.Color(Str(params, "ink", "red"));
        const Rgba a = style.Color(Str(params, "light", "cream")), b = style.Color(Str(params, "dark", "yellow"));
        const Rgba gold = style.Color("gold");
        cairo_arc(cr, cx, cy, R, 0, 2 * Pi);
        FillAndOutline(cr, style, cy - R, cy + R, rim);
        for (int i = 0; i < 8; ++i)
        {
            const double mid = -Pi / 2 + i * Pi / 4;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, inner, mid - Pi / 8, mid + Pi / 8);
            cairo_close_path(cr);
            const Rgba c = i % 2 == 0 ? a : b.Lighter(0.45);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, inner * 0.2, cx, cy, inner);
            cairo_pattern_add_color_stop_rgb(g, 0, c.Lighter(0.3).r, c.Lighter(0.3).g, c.Lighter(0.3).b);
            cairo_pattern_add_color_stop_rgb(g, 1, c.Darker(0.06).r, c.Darker(0.06).g, c.Darker(0.06).b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        for (int i = 0; i < 8; ++i)
        {
            const double edge = -Pi / 2 + i * Pi / 4 + Pi / 8;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + inner * std::cos(edge), cy + inner * std::sin(edge));
        }
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, s * 0.014 + ow);
        cairo_stroke_preserve(cr);
        SetColor(cr, gold);
        cairo_set_line_width(cr, s * 0.014);
        cairo_stroke(cr);
        // The rim's inner edge and a shine along its top.
        cairo_arc(cr, cx, cy, inner, 0, 2 * Pi);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, (R + inner) / 2, Pi * 1.1, Pi * 1.9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, (R - inner) * 0.3);
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "hub")
    {
        // The wheel's boss: a gold dome with a ring and a star, lit from the top left.
        const double r = s * 0.46;
        const Rgba gold = style.Color(Str(params, "ink", "gold"));
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        FillAndOutline(cr, style, cy - r, cy + r, gold.Darker(0.1));
        cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * Pi);
        FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 0.8, gold.Lighter(0.55), gold.Darker(0.15));
        SetColor(cr, gold.Darker(0.35));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
        cairo_stroke(cr);
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i)
        {
            const double t = -Pi / 2 + i * Pi / 5, k = i % 2 == 0 ? r * 0.42 : r * 0.18;
            cairo_line_to(cr, cx + k * std::cos(t), cy + k * std::sin(t));
        }
        cairo_close_path(cr);
        SetColor(cr, style.Color("white"));
        cairo_fill_preserve(cr);
        SetColor(cr, gold.Darker(0.3));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.5));
        cairo_stroke(cr);
        return true;
    }
    if (emblem == "pointer")
    {
        // The wheel's pointer: a drop hanging point down from a round cap with a gold stud.
        const double w = s * 0.36, top = cy - s * 0.32, tip = cy + s * 0.48, capY = cy - s * 0.12;
        const Rgba red = style.Color(Str(params, "ink", "red"));
        cairo_new_path(cr);
        cairo_arc(cr, cx, capY, w, Pi * 0.85, Pi * 2.15);
        cairo_line_to(cr, cx, tip);
        cairo_close_path(cr);
        FillAndOutline(cr, style, top, tip, red);
        cairo_arc(cr, cx, capY, w * 0.42, 0, 2 * Pi);
        FillAndOutline(cr, style, capY - w * 0.42, capY + w * 0.42, style.Color("gold"));
        cairo_arc(cr, cx - w * 0.12, capY - w * 0.14, w * 0.12, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
        return true;
    }
    return false;
}

template <bool (*Family)(cairo_t*, const Style&, const std::string&, double, double, double)>
bool NoParams(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json&, double cx, double cy,
              double s)
{
    return Family(cr, style, emblem, cx, cy, s);
}

// Each family knows its own names; no list of them beside it (one went stale). A name two
// families answer to would be drawn by the one asked first and the other shadowed unseen, so
// Emblem() refuses such a name (EmblemPainters).
using EmblemFamily = bool (*)(cairo_t*, const Style&, const std::string&, const nlohmann::json&, double, double,
                              double);
const std::pair<const char*, EmblemFamily> EmblemFamilies[] = {
    {"kit", KitEmblem},
    {"comic", ComicEmblem},
    {"booster", NoParams<BoosterEmblem>},
    {"people", NoParams<PeopleEmblem>},
    {"tab", NoParams<TabEmblem>},
    {"item", NoParams<ItemEmblem>},
    {"story", StoryEmblem},
    {"notice", NoParams<NoticeEmblem>},
    {"sea", SeaEmblem},
    {"prize", PrizeEmblem},
    {"film", NoParams<FilmEmblem>},
};

bool Emblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
            double cy, double s, std::string& error)
{
    {
        // checked once a name; recursive, as a family may draw other emblems inside its own
        static std::recursive_mutex mutex;
        static std::map<std::string, std::string> clashes;
        std::lock_guard lock(mutex);
        auto [clash, fresh] = clashes.try_emplace(emblem);
        if (fresh)
            if (const std::vector<std::string> painters = EmblemPainters(style, emblem, params); painters.size() > 1)
            {
                std::string names;
                for (const std::string& name : painters)
                    names += (names.empty() ? "" : ", ") + name;
                clash->second = "emblem \"" + emblem + "\" is drawn by more than one painter family (" + names +
                                "): give each its own name";
            }
        if (!clash->second.empty())
        {
            error = clash->second;
            return false;
        }
    }
    cairo_new_path(cr); // text drawn before leaves a current point an arc would join with a line
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [name, family] : EmblemFamilies)
        if (family(cr, style, emblem, params, cx, cy, s)) return true;
    error = "no emblem \"" + emblem + "\": no painter family in Emblem() draws it";
    return false;
}

// [sea] ---------------------------------------------------------------------------------------

// The sailing race's craft, side on with the bow to the right, each in a box of s on (cx, cy):
// the waterline at cy + 0.22 s, so the boats of one race sit on one line; the hull in "ink", so
// the player's boat and the rivals' read apart in their lanes.
constexpr double SeaWaterline = 0.22;

// A hull from the stern at x0 to the bow at x1: a deck line rising to the bow, a round bilge.
void SeaHull(cairo_t* cr, const Style& style, const Rgba& ink, double x0, double x1, double deck, double keel)
{
    const double len = x1 - x0, rise = (keel - deck) * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, deck);
    cairo_curve_to(cr, x0 + len * 0.55, deck, x1 - len * 0.12, deck - rise * 0.3, x1, deck - rise);
    cairo_curve_to(cr, x1 - len * 0.08, keel - (keel - deck) * 0.2, x1 - len * 0.22, keel, x1 - len * 0.4, keel);
    cairo_line_to(cr, x0 + len * 0.08, keel);
    cairo_curve_to(cr, x0 + len * 0.02, keel, x0 - len * 0.015, deck + (keel - deck) * 0.4, x0, deck);
    cairo_close_path(cr);
    FillOverOutline(cr, style, deck - rise, keel, ink);
    // a white band along the deck and a glint on it: the hull reads as round and lit from above
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, deck);
    cairo_curve_to(cr, x0 + len * 0.55, deck, x1 - len * 0.12, deck - rise * 0.3, x1, deck - rise);
    cairo_curve_to(cr, x1 - len * 0.03, deck - rise * 0.2, x1 - len * 0.06, deck + (keel - deck) * 0.2, x1 - len * 0.1,
                   deck + (keel - deck) * 0.3);
    cairo_curve_to(cr, x1 - len * 0.3, deck + (keel - deck) * 0.32, x0 + len * 0.3, deck + (keel - deck) * 0.3, x0,
                   deck + (keel - deck) * 0.3);
    cairo_close_path(cr);
    VerticalGradient(cr, deck - rise, deck + (keel - deck) * 0.3, style.Color("white"), style.Color("paper"));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, x0 + len * 0.12, deck + (keel - deck) * 0.62);
    cairo_line_to(cr, x1 - len * 0.32, deck + (keel - deck) * 0.62);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, std::max(1.0, (keel - deck) * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // the deck's edge, drawn again over the band
    cairo_move_to(cr, x0, deck);
    cairo_curve_to(cr, x0 + len * 0.55, deck, x1 - len * 0.12, deck - rise * 0.3, x1, deck - rise);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

void Sailboat(cairo_t* cr, const Style& style, const Rgba& ink, double cx, double cy, double s)
{
    const double wl = cy + s * SeaWaterline, deck = wl - s * 0.07, keel = wl + s * 0.08;
    const double mast = cx - s * 0.04, top = cy - s * 0.4, foot = deck - s * 0.04;
    const Rgba sail = style.Color("white"), shade = style.Color("paper");
    // the mast behind the sails
    cairo_move_to(cr, mast, deck);
    cairo_line_to(cr, mast, top);
    OutlinedStroke(cr, style, s * 0.035, style.Color("wood"));
    cairo_new_path(cr);
    // the mainsail: from the masthead down to the boom's end, its leech bellied out
    const auto main = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, mast - s * 0.02, top + s * 0.03);
        cairo_curve_to(cr, mast - s * 0.16, top + s * 0.22, mast - s * 0.3, foot - s * 0.18, mast - s * 0.34, foot);
        cairo_line_to(cr, mast - s * 0.02, foot);
        cairo_close_path(cr);
    };
    main();
    FillOverOutline(cr, style, top, foot, sail);
    // a band of the hull's colour across it, the crew's colours
    cairo_save(cr);
    main();
    cairo_clip(cr);
    cairo_rectangle(cr, mast - s * 0.4, foot - s * 0.22, s * 0.4, s * 0.09);
    FillAndOutline(cr, style, foot - s * 0.22, foot - s * 0.13, ink);
    cairo_restore(cr);
    // the jib, ahead of the mast down to the bow
    cairo_new_path(cr);
    cairo_move_to(cr, mast + s * 0.02, top + s * 0.1);
    cairo_curve_to(cr, mast + s * 0.14, top + s * 0.26, mast + s * 0.26, foot - s * 0.12, mast + s * 0.32, foot);
    cairo_line_to(cr, mast + s * 0.02, foot);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillOverOutline(cr, style, top, foot, shade);
    // the boom
    cairo_move_to(cr, mast - s * 0.34, foot + s * 0.005);
    cairo_line_to(cr, mast, foot + s * 0.005);
    OutlinedStroke(cr, style, s * 0.025, style.Color("wood"));
    cairo_new_path(cr);
    // a pennant at the masthead
    cairo_move_to(cr, mast, top);
    cairo_line_to(cr, mast + s * 0.12, top + s * 0.035);
    cairo_line_to(cr, mast, top + s * 0.07);
    cairo_close_path(cr);
    FillOverOutline(cr, style, top, top + s * 0.07, ink);
    SeaHull(cr, style, ink, cx - s * 0.36, cx + s * 0.42, deck, keel);
}

void Speedboat(cairo_t* cr, const Style& style, const Rgba& ink, double cx, double cy, double s)
{
    const double wl = cy + s * SeaWaterline, deck = wl - s * 0.13, keel = wl + s * 0.07;
    const double x0 = cx - s * 0.36, x1 = cx + s * 0.48;
    // speed lines and the foam thrown up behind the stern
    for (int i = 0; i < 2; ++i)
    {
        const double y = deck + s * 0.01 + i * s * 0.07;
        cairo_move_to(cr, x0 - s * (0.14 - 0.04 * i), y);
        cairo_line_to(cr, x0 - s * 0.04, y);
        OutlinedStroke(cr, style, s * 0.03, style.Color("white"));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, x0 + s * 0.12, wl + s * 0.02);
    cairo_curve_to(cr, x0, wl - s * 0.02, x0 - s * 0.08, wl - s * 0.01, x0 - s * 0.14, wl + s * 0.06);
    cairo_curve_to(cr, x0 - s * 0.02, wl + s * 0.08, x0 + s * 0.08, wl + s * 0.08, x0 + s * 0.12, wl + s * 0.02);
    cairo_close_path(cr);
    FillOverOutline(cr, style, wl - s * 0.02, wl + s * 0.08, style.Color("white"));
    // the outboard motor on the transom
    RoundRect(cr, x0 - s * 0.06, deck - s * 0.12, s * 0.11, s * 0.2, s * 0.035);
    FillAndOutline(cr, style, deck - s * 0.12, deck + s * 0.08, style.Color("ink").Lighter(0.3));
    // the windscreen, raked back, and the driver's seat behind it
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.02, deck + s * 0.01);
    cairo_line_to(cr, cx + s * 0.07, deck - s * 0.15);
    cairo_line_to(cr, cx + s * 0.15, deck - s * 0.15);
    cairo_line_to(cr, cx + s * 0.25, deck - s * 0.01);
    cairo_close_path(cr);
    FillOverOutline(cr, style, deck - s * 0.15, deck, style.Color("ice"));
    Gloss(cr, cx + s * 0.1, deck - s * 0.08, s * 0.045, s * 0.014, -1.0, 0.8);
    RoundRect(cr, cx - s * 0.18, deck - s * 0.1, s * 0.11, s * 0.11, s * 0.035);
    FillAndOutline(cr, style, deck - s * 0.1, deck + s * 0.01, ink.Darker(0.3));
    SeaHull(cr, style, ink, x0, x1, deck, keel);
}

void Ship(cairo_t* cr, const Style& style, const Rgba& ink, double cx, double cy, double s)
{
    const double wl = cy + s * SeaWaterline, deck = wl - s * 0.1, keel = wl + s * 0.08;
    const double x0 = cx - s * 0.44, x1 = cx + s * 0.46;
    // the funnel, in the hull's colour with a dark top
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.06, deck - s * 0.3);
    cairo_line_to(cr, cx + s * 0.1, deck - s * 0.3);
    cairo_line_to(cr, cx + s * 0.12, deck - s * 0.52);
    cairo_line_to(cr, cx - s * 0.02, deck - s * 0.52);
    cairo_close_path(cr);
    FillOverOutline(cr, style, deck - s * 0.52, deck - s * 0.3, ink);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.027, deck - s * 0.46);
    cairo_line_to(cr, cx + s * 0.115, deck - s * 0.46);
    cairo_line_to(cr, cx + s * 0.12, deck - s * 0.52);
    cairo_line_to(cr, cx - s * 0.02, deck - s * 0.52);
    cairo_close_path(cr);
    SetColor(cr, style.Color("ink"));
    cairo_fill(cr);
    // two white decks, the upper set back, each with a row of windows
    const struct
    {
        double left, right, top, bottom;
    } tiers[] = {{x0 + s * 0.1, x1 - s * 0.16, deck - s * 0.17, deck + s * 0.01},
                 {x0 + s * 0.2, x1 - s * 0.3, deck - s * 0.31, deck - s * 0.16}};
    for (const auto& t : tiers)
    {
        RoundRect(cr, t.left, t.top, t.right - t.left, t.bottom - t.top, s * 0.03);
        FillOverOutline(cr, style, t.top, t.bottom, style.Color("white"));
    }
    for (const auto& t : tiers)
    {
        const double wy = t.top + (t.bottom - t.top) * 0.3, wh = (t.bottom - t.top) * 0.35;
        const int n = static_cast<int>((t.right - t.left) / (s * 0.08));
        for (int i = 0; i < n; ++i)
        {
            const double wx = t.left + (t.right - t.left) * (i + 0.5) / n;
            RoundRect(cr, wx - s * 0.022, wy, s * 0.044, wh, s * 0.012);
            VerticalGradient(cr, wy, wy + wh, style.Color("ice").Lighter(0.3), style.Color("blue"));
            cairo_fill(cr);
        }
    }
    SeaHull(cr, style, ink, x0, x1, deck, keel);
    // portholes along the hull
    for (int i = 0; i < 4; ++i)
    {
        cairo_new_path(cr);
        cairo_arc(cr, x0 + s * (0.16 + 0.15 * i), deck + s * 0.1, s * 0.025, 0, 2 * Pi);
        FillAndOutline(cr, style, deck + s * 0.075, deck + s * 0.125, style.Color("ice"));
    }
}

// The finish: a chequered flag waving from a pole on the left.
void FinishFlag(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double pole = cx - s * 0.3, top = cy - s * 0.38, bottom = cy + s * 0.4;
    const double fx0 = pole + s * 0.02, fx1 = cx + s * 0.42, fy = top + s * 0.05, fh = s * 0.44, wave = s * 0.06;
    cairo_move_to(cr, pole, bottom);
    cairo_line_to(cr, pole, top + s * 0.02);
    OutlinedStroke(cr, style, s * 0.05, style.Color("steel").Lighter(0.3));
    cairo_new_path(cr);
    const auto edge = [&](double y, bool back)
    {
        // one wave along both edges: up then down going right, the same read back
        const double a = back ? fx1 : fx0, b = back ? fx0 : fx1, w = back ? wave : -wave;
        cairo_curve_to(cr, a + (b - a) * 0.35, y + w, a + (b - a) * 0.65, y - w, b, y);
    };
    const auto flag = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, fx0, fy);
        edge(fy, false);
        cairo_line_to(cr, fx1, fy + fh);
        edge(fy + fh, true);
        cairo_close_path(cr);
    };
    flag();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.Color("white"));
    cairo_fill(cr);
    // the squares, bent with the cloth: each column shifted as the wave lifts it
    cairo_save(cr);
    flag();
    cairo_clip(cr);
    const int cols = 5, rows = 4;
    const double cw = (fx1 - fx0) / cols, rh = fh / rows;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
        {
            if ((c + r) % 2 == 0) continue;
            const double xa = fx0 + c * cw, xb = xa + cw;
            const auto lift = [&](double x)
            {
                const double t = (x - fx0) / (fx1 - fx0);
                return -wave * 0.77 * std::sin(t * 2 * Pi);
            };
            cairo_new_path(cr);
            cairo_move_to(cr, xa, fy + r * rh + lift(xa));
            cairo_line_to(cr, xb, fy + r * rh + lift(xb));
            cairo_line_to(cr, xb, fy + (r + 1) * rh + lift(xb));
            cairo_line_to(cr, xa, fy + (r + 1) * rh + lift(xa));
            cairo_close_path(cr);
            SetColor(cr, style.Color("ink"));
            cairo_fill(cr);
        }
    // a shade down the cloth's folds
    cairo_rectangle(cr, fx0, fy - wave, fx1 - fx0, fh + 2 * wave);
    cairo_pattern_t* g = cairo_pattern_create_linear(fx0, 0, fx1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0, 0, 0, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.15);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill(cr);
    cairo_restore(cr);
    flag();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    // the gold knob on the pole
    cairo_arc(cr, pole, top, s * 0.055, 0, 2 * Pi);
    FillAndOutline(cr, style, top - s * 0.055, top + s * 0.055, style.Color("gold"));
}

// A life ring: white, four red bands, lit from the top left.
void LifeRing(cairo_t* cr, const Style& style, const Rgba& ink, double cx, double cy, double s)
{
    const double r = s * 0.44, hole = r * 0.5;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const auto ring = [&]
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, hole, 0, 2 * Pi);
    };
    ring();
    FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r, style.Color("white"),
               style.Color("paper").Darker(0.12));
    cairo_new_path(cr);
    cairo_save(cr);
    ring();
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i)
    {
        const double a = Pi / 4 + i * Pi / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r + 1, a - 0.36, a + 0.36);
        cairo_close_path(cr);
        FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r, ink.Lighter(0.3), ink.Darker(0.2));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    ring();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, (r + hole) / 2, Pi * 1.1, Pi * 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, (r - hole) * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// With "sea", a craft rides a band of waves across its picture, its keel under the crests.
void SeaWaves(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    // the band tapers to a point at either end, so it reads as a swell, not a box
    const double wl = cy + s * SeaWaterline, half = s * 0.62, crest = wl + s * 0.055, bottom = wl + s * 0.12;
    const int humps = 5;
    const double step = 2 * half / humps, amp = s * 0.022;
    const auto crests = [&]
    {
        cairo_move_to(cr, cx - half, bottom);
        for (int i = 0; i < humps; ++i)
        {
            const double x = cx - half + i * step, from = i == 0 ? bottom : crest;
            const double to = i == humps - 1 ? bottom : crest;
            cairo_curve_to(cr, x + step * 0.3, from - amp * 2, x + step * 0.7, to - amp * 2, x + step, to);
        }
    };
    cairo_new_path(cr);
    crests();
    cairo_curve_to(cr, cx + half * 0.5, bottom + amp * 1.5, cx - half * 0.5, bottom + amp * 1.5, cx - half, bottom);
    cairo_close_path(cr);
    FillOverOutline(cr, style, crest - amp * 2, bottom, style.Color("water"));
    cairo_new_path(cr);
    crests();
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, s * 0.018);
    cairo_stroke(cr);
}

// [flyers and story] --------------------------------------------------------------------------

// The style with its outline as wide on the page as at a hundred units, for a painter that draws
// in a frame of a hundred units scaled to a picture of `units` pixels.
Style FrameStyle(const Style& style, double units)
{
    Style k = style;
    k.outlineWidth = style.outlineWidth * 100 / std::max(units, 1.0);
    return k;
}

// A butterfly seen from above, wings spread, its body on (x, y), k of a cell wide: fore wings
// lit from the body out to a darker rim dotted white, hind wings a shade deeper, a dark body
// with a lit head and two curled feelers.
void Butterfly(cairo_t* cr, const Style& style, const Rgba& wing, double x, double y, double k)
{
    const double ow = style.outlineWidth;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    const auto fore = [cr]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 2, -4);
        cairo_curve_to(cr, 10, -26, 30, -38, 41, -31);
        cairo_curve_to(cr, 48, -25, 42, -9, 31, -2);
        cairo_curve_to(cr, 22, 2, 10, 3, 2, 2);
        cairo_close_path(cr);
    };
    const auto hind = [cr]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, 2, 0);
        cairo_curve_to(cr, 18, -1, 33, 6, 31, 19);
        cairo_curve_to(cr, 29, 31, 14, 33, 8, 25);
        cairo_curve_to(cr, 4, 19, 2, 10, 2, 0);
        cairo_close_path(cr);
    };
    const auto rim = [&](const std::function<void()>& path, const Rgba& c, double width)
    {
        cairo_save(cr);
        path();
        cairo_clip(cr);
        path();
        SetColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    for (const double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        hind();
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        FillRadial(cr, 4, 4, 2, 6, 6, 30, wing.Lighter(0.3), wing.Darker(0.3));
        rim(hind, wing.Darker(0.5), 7);
        fore();
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        FillRadial(cr, 6, -6, 2, 8, -8, 42, wing.Lighter(0.5), wing.Darker(0.15));
        rim(fore, wing.Darker(0.5), 8);
        // veins from the body out, and the rims' white dots
        cairo_new_path(cr);
        cairo_move_to(cr, 4, -3);
        cairo_curve_to(cr, 16, -14, 26, -24, 36, -28);
        cairo_move_to(cr, 5, -1);
        cairo_curve_to(cr, 18, -6, 30, -10, 40, -16);
        cairo_move_to(cr, 5, 3);
        cairo_curve_to(cr, 14, 8, 20, 16, 22, 26);
        SetColor(cr, wing.Darker(0.45).WithAlpha(0.55));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        for (const auto& [dx, dy, r] : {std::array{39.0, -28.0, 2.0},
                                        {42.5, -21.0, 1.7},
                                        {40.0, -13.0, 1.5},
                                        {34.0, -6.0, 1.4},
                                        {28.0, 22.0, 1.6},
                                        {22.0, 28.0, 1.5},
                                        {13.0, 28.0, 1.3}})
        {
            cairo_new_path(cr);
            cairo_arc(cr, dx, dy, r, 0, 2 * Pi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
        }
        Gloss(cr, 20, -20, 8, 3, -0.6, 0.45);
        // a feeler curling out to its knob
        cairo_new_path(cr);
        cairo_move_to(cr, 1.5, -16);
        cairo_curve_to(cr, 3, -24, 6, -30, 11, -34);
        OutlinedStroke(cr, style, 1.8, style.Color("ink").Lighter(0.2));
        cairo_new_path(cr);
        cairo_arc(cr, 11.5, -34.5, 2.6, 0, 2 * Pi);
        FillAndOutline(cr, style, -37, -32, style.Color("ink").Lighter(0.3));
        cairo_restore(cr);
    }
    const Rgba body = style.Color("ink").Lighter(0.22);
    cairo_new_path(cr);
    EllipseArc(cr, 0, 5, 4.2, 17, 0, 2 * Pi);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke_preserve(cr);
    LitFill(cr, -4, 0, 4, 0, body.Lighter(0.35), body);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -14, 5.5, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_stroke_preserve(cr);
    FillRadial(cr, -2, -16, 0.5, 0, -14, 5.5, body.Lighter(0.5), body);
    Gloss(cr, -1.8, -16, 1.8, 1.1, -0.5, 0.7);
    cairo_restore(cr);
}

// The lamp box the butterflies sit in, filling a frame of a hundred units: a wooden frame with
// gold corners round a glowing glass, grass and two blooms inside.
void LightBox(cairo_t* cr, const Style& style)
{
    const double ow = style.outlineWidth;
    const Rgba wood = style.Color("wood"), gold = style.Color("gold");
    Shadow(cr, 50, 96, 44, 4, 0.35);
    RoundRect(cr, 3, 3, 94, 92, 10);
    OutlinedLitFill(cr, style, ow, 0, 3, 0, 95, wood.Lighter(0.3), wood.Darker(0.3));
    cairo_new_path(cr);
    const auto glass = [cr] { RoundRect(cr, 12, 12, 76, 74, 6); };
    glass();
    FillRadial(cr, 50, 44, 4, 50, 50, 58, style.Color("cream").Lighter(0.4), style.Color("#bfe7b0"));
    cairo_new_path(cr);
    cairo_save(cr);
    glass();
    cairo_clip(cr);
    // the meadow inside
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 74);
    cairo_curve_to(cr, 30, 66, 60, 76, 90, 68);
    cairo_line_to(cr, 90, 90);
    cairo_line_to(cr, 10, 90);
    cairo_close_path(cr);
    const Rgba grass = style.Color("grass");
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 1.4);
    cairo_stroke_preserve(cr);
    LitFill(cr, 0, 68, 0, 90, grass.Lighter(0.2), grass.Darker(0.2));
    cairo_new_path(cr);
    Leaf(cr, style, 22, 78, 16, 62);
    Bloom(cr, style, 24, 64, 7);
    Leaf(cr, style, 78, 76, 86, 62);
    Bloom(cr, style, 77, 62, 6);
    // the glass's sheen: two slanted streaks
    for (const auto& [x0, w] : {std::pair{18.0, 10.0}, {34.0, 4.0}})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 12);
        cairo_line_to(cr, x0 + w, 12);
        cairo_line_to(cr, x0 + w - 16, 86);
        cairo_line_to(cr, x0 - 16, 86);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    glass();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    // the wood's grain and the gold corners
    cairo_move_to(cr, 14, 7.5);
    cairo_line_to(cr, 86, 7.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (const auto& [x, y] : {std::pair{8.0, 8.0}, {92.0, 8.0}, {8.0, 90.0}, {92.0, 90.0}})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4.2, 0, 2 * Pi);
        FillAndOutline(cr, style, y - 4, y + 4, gold);
        Gloss(cr, x - 1.2, y - 1.4, 1.4, 0.9, -0.5, 0.8);
    }
}

// A balloon body: an egg, wider above, its knot under it; no string.
void BalloonBody(cairo_t* cr, const Style& style, const Rgba& skin)
{
    const double ow = style.outlineWidth;
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 77);
    cairo_line_to(cr, 55, 84);
    cairo_line_to(cr, 45, 84);
    cairo_close_path(cr);
    FillAndOutline(cr, style, 77, 84, skin.Darker(0.15));
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 79);
    cairo_curve_to(cr, 24, 74, 10, 54, 10, 39);
    cairo_curve_to(cr, 10, 16, 29, 3, 50, 3);
    cairo_curve_to(cr, 71, 3, 90, 16, 90, 39);
    cairo_curve_to(cr, 90, 54, 76, 74, 50, 79);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    FillRadial(cr, 36, 24, 3, 50, 42, 44, skin.Lighter(0.5), skin.Darker(0.2));
    cairo_new_path(cr);
    Gloss(cr, 32, 22, 8, 4.5, -0.7, 0.7);
    Gloss(cr, 24, 36, 2.5, 2, 0, 0.55);
}

// The butterfly balloon: a bunch of as many balloons as it takes hits, their strings tied in
// one knot; the butterfly sits on the front one, the last to go.
void ButterflyBalloon(cairo_t* cr, const Style& style, const Rgba& skin, const Rgba& wing, int balloons)
{
    balloons = std::clamp(balloons, 1, 3);
    Shadow(cr, 50, 94, 20, 3.5, 0.3);
    // a balloon of k of the frame with its knot on (x, y), drawn in a style whose outline keeps
    // the frame's width
    const auto place = [&](double x, double y, double k, const std::function<void(const Style&)>& draw)
    {
        Style scaled = style;
        scaled.outlineWidth = style.outlineWidth / k;
        cairo_save(cr);
        cairo_translate(cr, x - 50 * k, y - 84 * k);
        cairo_scale(cr, k, k);
        draw(scaled);
        cairo_restore(cr);
    };
    const double frontK = balloons == 1 ? 1.0 : 0.8, frontY = balloons == 1 ? 84 : 86;
    // the back ones: a blue one up on the left, a yellow one up on the right
    const struct
    {
        double x, y;
        const char* color;
    } backs[] = {{32, 58, "ice"}, {70, 54, "yellow"}};
    for (int i = 0; i < balloons - 1; ++i)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, backs[i].x, backs[i].y);
        cairo_curve_to(cr, backs[i].x, backs[i].y + 14, 50, frontY, 50, frontY + 4);
        OutlinedStroke(cr, style, 1.6, style.Color("white"));
    }
    for (int i = balloons - 2; i >= 0; --i)
        place(backs[i].x, backs[i].y, 0.6, [&](const Style& s) { BalloonBody(cr, s, style.Color(backs[i].color)); });
    cairo_new_path(cr);
    cairo_move_to(cr, 50, frontY - 2);
    cairo_curve_to(cr, 44, frontY + 2, 56, 90, 49, 96);
    OutlinedStroke(cr, style, 1.8, style.Color("white"));
    place(50, frontY, frontK,
          [&](const Style& s)
          {
              BalloonBody(cr, s, skin);
              Butterfly(cr, s, wing, 54, 45, 0.62);
          });
}

// A corded line from the top edge to the bottom one, the link between two butterfly balloons
// (turned by the board for a link across).
void FlyerLine(cairo_t* cr, const Style& style, const Rgba& twist)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 50, -2);
    cairo_line_to(cr, 50, 102);
    OutlinedStroke(cr, style, 7, style.Color("white"));
    cairo_save(cr);
    cairo_rectangle(cr, 46.5, -2, 7, 104);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double y = -4; y < 104; y += 9)
    {
        cairo_move_to(cr, 44, y);
        cairo_line_to(cr, 56, y + 6);
    }
    SetColor(cr, twist);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The butterflies' board pieces by their material, drawn in a frame of a hundred units (the
// light box's picture spans its three cells, so its lines keep a cell's width): false for a
// material that is none of them.
bool BoardFlyer(cairo_t* cr, const Style& style, const Picture& p, const std::string& material, const Wear& wear)
{
    static const std::array<const char*, 4> flyers = {"butterfly", "flyerballoon", "lightbox", "flyerline"};
    if (std::find(flyers.begin(), flyers.end(), material) == flyers.end()) return false;
    const Style k = FrameStyle(style, p.w);
    cairo_save(cr);
    cairo_scale(cr, p.w / 100, p.h / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgba wing = style.Color(Str(p.params, "wing", "orange"));
    if (material == "butterfly")
    {
        Shadow(cr, 50, 90, 30, 4, 0.25);
        Butterfly(cr, k, style.Color(Str(p.params, "color", "orange")), 50, 52, 1.02);
    }
    else if (material == "flyerballoon")
        ButterflyBalloon(cr, k, style.Color(Str(p.params, "color", "pink")), wing, wear.states > 0 ? wear.level : 1);
    else if (material == "lightbox")
    {
        LightBox(cr, k);
        if (Flag(p.params, "flyer")) Butterfly(cr, k, wing, 50, 44, 0.78);
    }
    else
        FlyerLine(cr, k, style.Color(Str(p.params, "color", "pink")));
    cairo_restore(cr);
    return true;
}

// A white dove flying to the right: the far wing raised behind, the near one raised in front,
// each ending in a fan of round feathers; a fanned tail, an orange beak and a rosy cheek.
void Dove(cairo_t* cr, const Style& style)
{
    const Rgba white = style.Color("white"), shade = style.Color("#cfdcef");
    cairo_scale(cr, 0.92, 0.92); // the beak's tip to the tail's end keeps inside the frame
    // a wing from its root (rx, ry) up to the tip (tx, ty) on its leading edge, its feathers'
    // round ends coming back down to (bx, by)
    const auto wing = [&](double rx, double ry, double tx, double ty, double bx, double by, const Rgba& c)
    {
        cairo_new_path(cr);
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx + 2, ry - (ry - ty) * 0.6, tx + 10, ty + 4, tx, ty);
        for (int i = 1; i <= 4; ++i)
        {
            const double t0 = (i - 1) / 4.0, t1 = i / 4.0;
            const double x0 = tx + (bx - tx) * t0, y0 = ty + (by - ty) * t0;
            const double x1 = tx + (bx - tx) * t1, y1 = ty + (by - ty) * t1;
            // each feather's end bulges out, away from the wing
            const double dx = x1 - x0, dy = y1 - y0, nx = dy * 0.7, ny = -dx * 0.7;
            cairo_curve_to(cr, x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1, y1);
        }
        cairo_curve_to(cr, bx + 6, by + 6, rx - 6, ry + 2, rx, ry);
        cairo_close_path(cr);
        FillOverOutline(cr, style, ty, ry + 4, c);
        cairo_new_path(cr);
    };
    wing(14, -4, 22, -44, 2, -18, shade);
    // the tail's fan
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 2);
    cairo_line_to(cr, -44, -6);
    cairo_curve_to(cr, -48, 0, -48, 8, -44, 14);
    cairo_line_to(cr, -16, 14);
    cairo_close_path(cr);
    FillOverOutline(cr, style, -6, 14, shade.Lighter(0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, -44, 4);
    cairo_line_to(cr, -30, 6);
    cairo_move_to(cr, -42, -2);
    cairo_line_to(cr, -30, 3);
    SetColor(cr, shade.Darker(0.2));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // the body, plump, and the head
    cairo_new_path(cr);
    cairo_move_to(cr, -24, 6);
    cairo_curve_to(cr, -14, -6, 12, -10, 24, -8);
    cairo_curve_to(cr, 26, -18, 36, -22, 42, -16);
    cairo_curve_to(cr, 48, -10, 44, 0, 38, 6);
    cairo_curve_to(cr, 28, 22, -6, 24, -24, 6);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    FillRadial(cr, 24, -10, 2, 14, 2, 34, white, shade);
    cairo_new_path(cr);
    cairo_move_to(cr, 44, -14);
    cairo_line_to(cr, 53, -10);
    cairo_line_to(cr, 44, -6);
    cairo_close_path(cr);
    FillAndOutline(cr, style, -14, -6, style.Color("orange"));
    cairo_new_path(cr);
    cairo_arc(cr, 37, -13, 2.5, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_arc(cr, 37.7, -13.8, 0.9, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 36, -6, 2.8, 0, 2 * Pi);
    SetColor(cr, style.Color("pink").WithAlpha(0.5));
    cairo_fill(cr);
    wing(2, -2, -26, -42, -12, -4, white);
    Gloss(cr, -8, -22, 6, 2.2, -0.9, 0.8);
}

// A puffed white cloud on a flat bottom, lit from above with a blue shade underneath.
void Cloud(cairo_t* cr, const Style& style)
{
    const auto puffs = [cr]
    {
        cairo_new_path(cr);
        for (const auto& [x, y, r] :
             {std::array{-45.0, 8.0, 20.0}, {-20.0, -8.0, 28.0}, {12.0, -15.0, 32.0}, {42.0, 4.0, 22.0}})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * Pi);
        }
        RoundRect(cr, -60, 2, 120, 26, 13);
    };
    puffs();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke(cr);
    puffs();
    VerticalGradient(cr, -47, 28, style.Color("white"), style.Color("#d3e6fb"));
    cairo_fill(cr);
    cairo_save(cr);
    puffs();
    cairo_clip(cr);
    cairo_new_path(cr);
    RoundRect(cr, -62, 16, 124, 14, 7);
    SetColor(cr, style.Color("#b9d3f2").WithAlpha(0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(cr, 4, -32, 12, 5, -0.25, 0.9);
    Gloss(cr, -26, -22, 7, 3.5, -0.4, 0.8);
}

// Two leaves blown off their twig, tumbling on a curl of wind.
void Leaves(cairo_t* cr, const Style& style)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 4);
    cairo_curve_to(cr, -30, -22, 10, -30, 26, -18);
    cairo_curve_to(cr, 38, -8, 30, 8, 20, 4);
    OutlinedStroke(cr, style, 3, style.Color("white"));
    cairo_new_path(cr);
    Leaf(cr, style, -26, 38, 32, -10);
    Leaf(cr, style, -8, -14, -36, -40);
}

// The five-stars pop: five gold stars fanned in an arc over a burst of light and confetti.
void FivePop(cairo_t* cr, const Style& style)
{
    const Rgba gold = style.Color("gold");
    cairo_save(cr);
    for (int i = 0; i < 12; ++i)
    {
        const double a = i * Pi / 6;
        cairo_move_to(cr, 0, 6);
        cairo_arc(cr, 0, 6, 50, a - 0.12, a + 0.12);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 6, 4, 0, 6, 50);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    static const std::array<const char*, 5> bits = {"red", "blue", "green", "pink", "purple"};
    for (int i = 0; i < 10; ++i)
    {
        const double a = -Pi / 2 + (i - 4.5) * 0.62, r = 34 + (i % 3) * 5;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * r, 10 + std::sin(a) * r * 0.9);
        cairo_rotate(cr, i * 0.9);
        RoundRect(cr, -3.2, -1.6, 6.4, 3.2, 1.2);
        cairo_restore(cr);
        SetColor(cr, style.Color(bits[static_cast<size_t>(i % 5)]));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 0.5);
        cairo_stroke(cr);
    }
    // the stars, the middle one the largest and highest
    for (const auto& [x, y, s] : {std::array{-38.0, 14.0, 18.0},
                                  {38.0, 14.0, 18.0},
                                  {-21.0, -4.0, 24.0},
                                  {21.0, -4.0, 24.0},
                                  {0.0, -14.0, 32.0}})
        BevelStar(cr, style, gold, x, y, s);
}

void ChefHat(cairo_t* cr, const Style& style, double band, double r, double line);

// The master chef's prize box: a red tin with a gold-rimmed lid, a steel handle, two gold
// latches and the chef's white hat on its front.
void ChefBox(cairo_t* cr, const Style& style)
{
    const Rgba red = style.Color("red"), gold = style.Color("gold"), steel = style.Color("steel");
    Shadow(cr, 0, 40, 42, 5, 0.35);
    // the handle's arch
    cairo_new_path(cr);
    cairo_move_to(cr, -18, -24);
    cairo_line_to(cr, -18, -34);
    cairo_curve_to(cr, -18, -40, 18, -40, 18, -34);
    cairo_line_to(cr, 18, -24);
    OutlinedStroke(cr, style, 6, steel.Lighter(0.2));
    cairo_new_path(cr);
    RoundRect(cr, -40, -8, 80, 46, 6);
    FillAndOutline(cr, style, -8, 38, red);
    RoundRect(cr, -44, -26, 88, 22, 6);
    FillAndOutline(cr, style, -26, -4, red.Lighter(0.1));
    // the lid's gold rim and a sheen along its top
    RoundRect(cr, -44, -8, 88, 6, 3);
    FillAndOutline(cr, style, -8, -2, gold);
    cairo_move_to(cr, -36, -21);
    cairo_line_to(cr, 20, -21);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (const double x : {-28.0, 28.0})
    {
        RoundRect(cr, x - 5, -10, 10, 14, 2.5);
        FillAndOutline(cr, style, -10, 4, gold);
        cairo_arc(cr, x, 0, 1.6, 0, 2 * Pi);
        SetColor(cr, gold.Darker(0.45));
        cairo_fill(cr);
    }
    // the hat on a cream plate
    cairo_new_path(cr);
    cairo_arc(cr, 0, 16, 16, 0, 2 * Pi);
    FillAndOutline(cr, style, 0, 32, gold);
    cairo_arc(cr, 0, 16, 12.5, 0, 2 * Pi);
    SetColor(cr, gold.Darker(0.25));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -25, -7);
    cairo_scale(cr, 0.5, 0.5);
    ChefHat(cr, style, 58, 14, style.outlineWidth * 0.8 / 0.5);
    cairo_restore(cr);
}

// A story's book, shut: a cover of its own colour with the story's number on a gold medal,
// gold corners, the pages' edge on the right and a ribbon hanging out below.
void StoryBook(cairo_t* cr, const Style& style, const Rgba& cover, const std::string& number)
{
    const Rgba gold = style.Color("gold");
    Shadow(cr, 2, 44, 38, 5, 0.35);
    // the ribbon under the pages
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 36);
    cairo_line_to(cr, 14, 47);
    cairo_line_to(cr, 18, 43);
    cairo_line_to(cr, 22, 47);
    cairo_line_to(cr, 22, 36);
    cairo_close_path(cr);
    FillAndOutline(cr, style, 36, 47, style.Color("red"));
    // the pages' edge
    RoundRect(cr, -30, -40, 66, 80, 6);
    FillAndOutline(cr, style, -40, 40, style.Color("paper"));
    cairo_new_path(cr);
    for (double y = -30; y <= 32; y += 6)
    {
        cairo_move_to(cr, 32, y);
        cairo_line_to(cr, 35, y);
    }
    SetColor(cr, style.Color("brown").Lighter(0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // the cover and its spine
    RoundRect(cr, -36, -44, 66, 82, 6);
    FillAndOutline(cr, style, -44, 38, cover);
    cairo_rectangle(cr, -36, -44, 11, 82);
    cairo_save(cr);
    RoundRect(cr, -36, -44, 66, 82, 6);
    cairo_clip(cr);
    cairo_rectangle(cr, -36, -44, 11, 82);
    SetColor(cr, cover.Darker(0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -25, -43);
    cairo_line_to(cr, -25, 37);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 0.6);
    cairo_stroke(cr);
    for (const double y : {-34.0, 28.0})
    {
        cairo_rectangle(cr, -36, y - 2, 11, 4);
        SetColor(cr, gold);
        cairo_fill(cr);
    }
    // an inset border and the gold corners
    RoundRect(cr, -20, -37, 44, 68, 4);
    SetColor(cr, cover.Lighter(0.35).WithAlpha(0.8));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_save(cr);
    RoundRect(cr, -36, -44, 66, 82, 6);
    cairo_clip(cr);
    for (const double y : {-44.0, 38.0})
    {
        const double in = y < 0 ? 13 : -13;
        cairo_new_path(cr);
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 30, y + in);
        cairo_line_to(cr, 17, y);
        cairo_close_path(cr);
        FillAndOutline(cr, style, std::min(y, y + in), std::max(y, y + in), gold);
    }
    cairo_restore(cr);
    // the medal with the number
    cairo_new_path(cr);
    cairo_arc(cr, 2, -4, 16, 0, 2 * Pi);
    FillAndOutline(cr, style, -20, 12, gold);
    cairo_new_path(cr);
    cairo_arc(cr, 2, -4, 12, 0, 2 * Pi);
    SetColor(cr, gold.Darker(0.25));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Words(cr, style, number, 2, -4, 20, 20, style.Color("white"), style.outline, style.outlineWidth * 1.2);
    Gloss(cr, -12, -36, 8, 2, 0, 0.45);
}

// A story's banner, "across" times as wide as high: its book standing at the left on a cloth
// of the book's colour framed in gold, a soft light in the middle where the play mark sits and
// three stars at the right; "across" 1 is the book alone.
void StoryCover(cairo_t* cr, const Style& style, const Rgba& cover, const std::string& number, double across)
{
    if (across <= 1)
    {
        StoryBook(cr, style, cover, number);
        return;
    }
    const double half = across * 50 - 4;
    const Rgba back = cover.Darker(0.2), gold = style.Color("gold");
    RoundRect(cr, -half, -46, half * 2, 92, 14);
    FillAndOutline(cr, style, -46, 46, back);
    cairo_save(cr);
    RoundRect(cr, -half, -46, half * 2, 92, 14);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 4, 0, 0, 70);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RoundRect(cr, -half + 7, -39, half * 2 - 14, 78, 9);
    SetColor(cr, gold);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, -half + 16, -32);
    cairo_line_to(cr, half - 16, -32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -half + 52, 2);
    cairo_scale(cr, 0.9, 0.9);
    StoryBook(cr, style, cover, number);
    cairo_restore(cr);
    for (const auto& [x, y, size] : {std::array{-58.0, -6.0, 26.0}, {-36.0, 12.0, 18.0}, {-78.0, 14.0, 16.0}})
        BevelStar(cr, style, gold, half + x, y, size);
}

// Asking the neighbours: a white speech bubble with three dots over an orange one behind it.
void SpeechBubbles(cairo_t* cr, const Style& style)
{
    const auto bubble = [&](double x, double y, double w, double h, double tail, const Rgba& c)
    {
        const auto body = [&] { RoundRect(cr, x - w / 2, y - h / 2, w, h, h * 0.45); };
        const auto point = [&]
        {
            cairo_move_to(cr, x + tail * w * 0.18, y + h / 2 - 3);
            cairo_line_to(cr, x + tail * w * 0.42, y + h / 2 + h * 0.34);
            cairo_line_to(cr, x + tail * w * 0.02, y + h / 2 - 3);
            cairo_close_path(cr);
        };
        cairo_new_path(cr);
        body();
        point();
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke(cr);
        for (const auto& part : {std::function<void()>(body), std::function<void()>(point)})
        {
            cairo_new_path(cr);
            part();
            VerticalGradient(cr, y - h / 2, y + h / 2, c.Lighter(0.35), c.Darker(0.2));
            cairo_fill(cr);
        }
    };
    bubble(14, -16, 58, 40, 1, style.Color("orange"));
    bubble(-8, 8, 70, 48, -1, style.Color("white"));
    Gloss(cr, -26, -8, 9, 2.6, 0, 0.9);
    for (const double x : {-26.0, -8.0, 10.0})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x, 9, 5, 0, 2 * Pi);
        FillAndOutline(cr, style, 4, 14, style.Color("blue"));
    }
}

// The old key: a gold bow with a clover hole, a long shank and its bit, lying on the slant.
void OldKey(cairo_t* cr, const Style& style)
{
    const Rgba gold = style.Color("gold");
    cairo_save(cr);
    cairo_translate(cr, -3, 2);
    cairo_rotate(cr, -Pi / 4);
    cairo_scale(cr, 0.86, 0.86);
    // the shank and the bit, under the bow
    cairo_new_path(cr);
    cairo_rectangle(cr, -8, -5, 56, 10);
    cairo_rectangle(cr, 34, 4, 7, 13);
    cairo_rectangle(cr, 44, 4, 6, 18);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillOverOutline(cr, style, -5, 22, gold);
    cairo_move_to(cr, -4, -2);
    cairo_line_to(cr, 46, -2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the bow: three lobes round a hole
    const auto bow = [cr]
    {
        cairo_new_path(cr);
        for (const auto& [x, y] : {std::pair{-26.0, -10.0}, {-26.0, 10.0}, {-40.0, 0.0}})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 11, 0, 2 * Pi);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, -24, 0, 12, 0, 2 * Pi);
    };
    bow();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke(cr);
    bow();
    FillRadial(cr, -34, -10, 2, -30, 0, 24, gold.Lighter(0.5), gold.Darker(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, -29, 0, 6, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke_preserve(cr);
    SetColor(cr, gold.Darker(0.55));
    cairo_fill(cr);
    Gloss(cr, -32, -14, 5, 2, 0, 0.7);
    cairo_restore(cr);
}

// The story's and the menu's pictures, each drawn in a frame of a hundred units about (cx, cy)
// scaled to s: "dove", "cloud", "leaves", "fivepop", "chefbox", "book" (the story's cover in
// "ink" with its "cover" number), "speech" and "oldkey" (the pass's key is ItemEmblem's).
bool StoryEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
                 double cy, double s)
{
    static const std::array<const char*, 8> names = {"dove",    "cloud", "leaves", "fivepop",
                                                     "chefbox", "book",  "speech", "oldkey"};
    if (std::find(names.begin(), names.end(), emblem) == names.end()) return false;
    const Style k = FrameStyle(style, s);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100, s / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (emblem == "dove")
        Dove(cr, k);
    else if (emblem == "cloud")
        Cloud(cr, k);
    else if (emblem == "leaves")
        Leaves(cr, k);
    else if (emblem == "fivepop")
        FivePop(cr, k);
    else if (emblem == "chefbox")
        ChefBox(cr, k);
    else if (emblem == "book")
        StoryCover(cr, k, style.Color(Str(params, "ink", "red")), Str(params, "cover", ""), Num(params, "across", 1));
    else if (emblem == "speech")
        SpeechBubbles(cr, k);
    else
        OldKey(cr, k);
    cairo_restore(cr);
    return true;
}

bool SeaEmblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
               double cy, double s)
{
    using Craft = void (*)(cairo_t*, const Style&, const Rgba&, double, double, double);
    static const struct
    {
        const char* name;
        Craft paint;
        const char* ink;
    } craft[] = {
        {"sailboat", Sailboat, "blue"},
        {"speedboat", Speedboat, "blue"},
        {"ship", Ship, "blue"},
        {"lifering", LifeRing, "red"},
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool drawn = true;
    if (emblem == "finish")
        FinishFlag(cr, style, cx, cy, s);
    else
    {
        drawn = false;
        for (const auto& row : craft)
            if (emblem == row.name)
            {
                row.paint(cr, style, style.Color(Str(params, "ink", row.ink)), cx, cy, s);
                if (Flag(params, "sea")) SeaWaves(cr, style, cx, cy, s);
                drawn = true;
            }
    }
    cairo_restore(cr);
    return drawn;
}

bool PaintIcon(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const double cx = p.w / 2, cy = p.h / 2, s = std::min(p.w, p.h);
    const std::string badge = Str(p.params, "badge", "");
    if (!badge.empty())
    {
        const Rgba c = style.Color(badge);
        cairo_arc(cr, cx, cy, s * 0.45, 0, 2 * Pi);
        FillRadial(cr, cx - s * 0.15, cy - s * 0.2, s * 0.05, cx, cy, s * 0.5, c.Lighter(0.4), c.Darker(0.25));
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
    }
    if (const std::string halo = Str(p.params, "halo", ""); !halo.empty())
    {
        // A ring of colour on the water under the glyph: the player's own, told from the rest.
        const Rgba c = style.Color(halo);
        cairo_save(cr);
        cairo_translate(cr, cx, p.h * 0.72);
        cairo_scale(cr, p.w * 0.48, p.h * 0.24);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
    }
    const std::string symbol = Str(p.params, "symbol", "");
    const double g = s * Num(p.params, "glyphScale", badge.empty() ? 0.82 : 0.55);
    if (!symbol.empty())
    {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 2; ++pass)
        {
            if (pass == 0)
            {
                SetColor(cr, style.outline);
                cairo_set_line_width(cr, g * 0.26);
            }
            else
            {
                SetColor(cr, style.Color(Str(p.params, "ink", "white")));
                cairo_set_line_width(cr, g * 0.14);
            }
            const double h = g / 2;
            if (symbol == "close")
            {
                cairo_move_to(cr, cx - h * 0.7, cy - h * 0.7);
                cairo_line_to(cr, cx + h * 0.7, cy + h * 0.7);
                cairo_move_to(cr, cx + h * 0.7, cy - h * 0.7);
                cairo_line_to(cr, cx - h * 0.7, cy + h * 0.7);
            }
            else if (symbol == "back")
            {
                cairo_move_to(cr, cx + h * 0.3, cy - h * 0.75);
                cairo_line_to(cr, cx - h * 0.45, cy);
                cairo_line_to(cr, cx + h * 0.3, cy + h * 0.75);
            }
            else if (symbol == "next")
            {
                cairo_move_to(cr, cx - h * 0.3, cy - h * 0.75);
                cairo_line_to(cr, cx + h * 0.45, cy);
                cairo_line_to(cr, cx - h * 0.3, cy + h * 0.75);
            }
            else if (symbol == "down")
            {
                cairo_move_to(cr, cx, cy - h * 0.75);
                cairo_line_to(cr, cx, cy + h * 0.6);
                cairo_move_to(cr, cx - h * 0.55, cy + h * 0.05);
                cairo_line_to(cr, cx, cy + h * 0.6);
                cairo_line_to(cr, cx + h * 0.55, cy + h * 0.05);
            }
            else if (symbol == "plus")
            {
                cairo_move_to(cr, cx - h * 0.7, cy);
                cairo_line_to(cr, cx + h * 0.7, cy);
                cairo_move_to(cr, cx, cy - h * 0.7);
                cairo_line_to(cr, cx, cy + h * 0.7);
            }
            else if (symbol == "check")
            {
                cairo_move_to(cr, cx - h * 0.7, cy);
                cairo_line_to(cr, cx - h * 0.15, cy + h * 0.55);
                cairo_line_to(cr, cx + h * 0.75, cy - h * 0.6);
            }
            else if (symbol == "info") // the letter i: a dot over a stem
            {
                cairo_move_to(cr, cx, cy - h * 0.62);
                cairo_line_to(cr, cx, cy - h * 0.6);
                cairo_move_to(cr, cx, cy - h * 0.05);
                cairo_line_to(cr, cx, cy + h * 0.7);
            }
            else if (symbol == "dot")
            {
                cairo_arc(cr, cx, cy, h * 0.35, 0, 2 * Pi);
                cairo_close_path(cr);
            }
            else if (symbol == "strike") // a ring struck through, laid over an icon to show it off
            {
                cairo_arc(cr, cx, cy, h * 0.9, 0, 2 * Pi);
                cairo_close_path(cr);
                cairo_move_to(cr, cx - h * 0.64, cy + h * 0.64);
                cairo_line_to(cr, cx + h * 0.64, cy - h * 0.64);
            }
            else if (symbol == "hide") // an eye struck through
            {
                cairo_move_to(cr, cx - h * 0.85, cy);
                cairo_curve_to(cr, cx - h * 0.4, cy - h * 0.65, cx + h * 0.4, cy - h * 0.65, cx + h * 0.85, cy);
                cairo_curve_to(cr, cx + h * 0.4, cy + h * 0.65, cx - h * 0.4, cy + h * 0.65, cx - h * 0.85, cy);
                cairo_close_path(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, h * 0.2, 0, 2 * Pi);
                cairo_close_path(cr);
                cairo_move_to(cr, cx - h * 0.75, cy + h * 0.75);
                cairo_line_to(cr, cx + h * 0.75, cy - h * 0.75);
            }
            cairo_stroke(cr);
        }
    }
    if (const std::string emblem = Str(p.params, "emblem", ""); !emblem.empty())
    {
        cairo_save(cr);
        // on a badge it keeps inside the disc; alone it fills the picture, or "glyphScale" of it
        const double size = !badge.empty() ? g * 1.25 : p.params.contains("glyphScale") ? g : s;
        const bool drawn = Emblem(cr, style, emblem, p.params, cx, cy - s * Num(p.params, "glyphRise", 0), size, error);
        cairo_restore(cr);
        if (!drawn) return false;
    }
    Glyph(cr, style, Str(p.params, "glyph", ""), cx, cy - s * Num(p.params, "glyphRise", 0), g);
    const std::string label = Str(p.params, "label", "");
    if (!label.empty())
        Words(cr, style, label, cx, cy + s * Num(p.params, "labelAt", 0.3), s * Num(p.params, "labelScale", 0.22),
              p.w * 0.9, {1, 1, 1, 1}, style.outline, 3, Str(p.params, "font", "") == "cjk" ? style.cjkFont : "");
    return true;
}

// The notices' and the small events' pictures, in the kit's outlined, lit look: "warning" (a
// yellow sign with a "!"), "download" (an arrow into a tray), "wrench", "heartgift" (a heart tied
// with a ribbon: the lives pack), "balloon", "mystery" (a "?": a prize not told) and "ferris" (a
// big wheel, drawn bold so it still reads at 16 px on the town's event badge).

// A triangle with rounded corners: each corner a curve pulled toward its point.
void RoundTriangle(cairo_t* cr, const std::array<std::pair<double, double>, 3>& pts, double cut)
{
    cairo_new_path(cr);
    for (size_t i = 0; i < 3; ++i)
    {
        const auto [px, py] = pts[(i + 2) % 3];
        const auto [vx, vy] = pts[i];
        const auto [nx, ny] = pts[(i + 1) % 3];
        const double a = cut / std::hypot(px - vx, py - vy), b = cut / std::hypot(nx - vx, ny - vy);
        const double x0 = vx + (px - vx) * a, y0 = vy + (py - vy) * a, x1 = vx + (nx - vx) * b, y1 = vy + (ny - vy) * b;
        if (i == 0)
            cairo_move_to(cr, x0, y0);
        else
            cairo_line_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (vx - x0) * 0.66, y0 + (vy - y0) * 0.66, x1 + (vx - x1) * 0.66, y1 + (vy - y1) * 0.66,
                       x1, y1);
    }
    cairo_close_path(cr);
}

// A thick stroke of the current path in a top-lit gradient, over an outline.
void LitStroke(cairo_t* cr, const Style& style, double width, double top, double bottom, const Rgba& c)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, width + style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, top, bottom, c.Lighter(0.35), c.Darker(0.2));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A ribbon's bow about its knot at (cx, cy): two loops leant out and two tails below.
void RibbonBow(cairo_t* cr, const Style& style, const Rgba& ribbon, double cx, double cy, double s)
{
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.03, cy + s * 0.02);
        cairo_line_to(cr, cx + side * s * 0.14, cy + s * 0.2);
        cairo_line_to(cr, cx + side * s * 0.08, cy + s * 0.18);
        cairo_line_to(cr, cx + side * s * 0.05, cy + s * 0.23);
        cairo_line_to(cr, cx - side * s * 0.02, cy + s * 0.04);
        cairo_close_path(cr);
        FillAndOutline(cr, style, cy, cy + s * 0.23, ribbon.Darker(0.1));
    }
    for (const double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.13, cy - s * 0.05);
        cairo_rotate(cr, side * -0.4);
        cairo_scale(cr, s * 0.15, s * 0.095);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        FillAndOutline(cr, style, cy - s * 0.15, cy + s * 0.05, ribbon);
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.14, cy - s * 0.05);
        cairo_rotate(cr, side * -0.4);
        cairo_scale(cr, s * 0.06, s * 0.035);
        cairo_new_path(cr);
        cairo_arc(cr, side * 0.5, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, ribbon.Darker(0.35));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.03, s * 0.065, 0, 2 * Pi);
    FillAndOutline(cr, style, cy - s * 0.1, cy + s * 0.04, ribbon);
}

// The windows' tab and settings marks, in the kit's outlined, lit look, each its own shape and
// colour so a tab with no label under it still reads at 40 px: "magnifier" (a lens on its
// handle), "flag" (a red flag on its pole), "photo" (hills under the sun in a gold frame), "chat"
// (a speech bubble with three dots), "shield" (a gold star on a blue crest), "music" (two notes
// on one beam; "musicoff" struck through in red), "sound" (a speaker sending out two waves),
// "scroll" (a sheet rolled at both ends), "bell", "globe" (lines of longitude and latitude on a
// blue sphere), "nophone" (a phone under a red no-sign) and "switchoff" (that red strike alone,
// laid over a switch's mark when it is off: the note or speaker under it still reads).

// The current path stroked as a band of c over the kit's outline, lit from the top; kept.
void MarkBand(cairo_t* cr, const Style& style, double width, double top, double bottom, const Rgba& c)
{
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, width + style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, top, bottom, c.Lighter(0.3), c.Darker(0.15));
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

// The two notes on their beam, their heads low left and right, the beam rising to the right.
void MarkNotes(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba c = style.Color("white").Darker(0.08); // white, to read on an orange, green or blue button
    const double stem = s * 0.075, rx = s * 0.14, ry = s * 0.1;
    const double lx = cx - s * 0.2, ly = cy + s * 0.27, rxh = cx + s * 0.2, ryh = cy + s * 0.19; // the heads
    const double ls = lx + rx * 0.72, rs = rxh + rx * 0.72;                                      // the stems
    const double lt = cy - s * 0.28, rt = cy - s * 0.36, beam = s * 0.14;
    const auto shape = [&]
    {
        cairo_new_path(cr);
        for (const auto& [hx, hy] : {std::pair{lx, ly}, {rxh, ryh}})
        {
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            cairo_rotate(cr, -0.4);
            cairo_scale(cr, rx, ry);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
            cairo_restore(cr);
        }
        cairo_rectangle(cr, ls - stem / 2, lt, stem, ly - lt);
        cairo_rectangle(cr, rs - stem / 2, rt, stem, ryh - rt);
        cairo_move_to(cr, ls - stem / 2, lt);
        cairo_line_to(cr, rs + stem / 2, rt);
        cairo_line_to(cr, rs + stem / 2, rt + beam);
        cairo_line_to(cr, ls - stem / 2, lt + beam);
        cairo_close_path(cr);
    };
    shape();
    FillOverOutline(cr, style, rt, ly + ry, c);
    for (const auto& [hx, hy] : {std::pair{lx, ly}, {rxh, ryh}})
        Gloss(cr, hx - rx * 0.35, hy - ry * 0.3, rx * 0.35, ry * 0.28, -0.4, 0.7);
    cairo_move_to(cr, ls + stem, lt + beam * 0.35);
    cairo_line_to(cr, rs - stem, rt + beam * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, std::max(1.0, beam * 0.22));
    cairo_stroke(cr);
}

// A red bar struck across the mark, from its lower left up to its upper right.
void MarkStrike(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.33, cy + s * 0.33);
    cairo_line_to(cr, cx + s * 0.33, cy - s * 0.33);
    MarkBand(cr, style, s * 0.11, cy - s * 0.33, cy + s * 0.33, style.Color("red"));
    cairo_new_path(cr);
}

void MarkSpeaker(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba body = style.Color("steel").Lighter(0.55);
    const double x0 = cx - s * 0.4, x1 = cx - s * 0.22, x2 = cx, box = s * 0.13, horn = s * 0.32;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - box);
    cairo_line_to(cr, x1, cy - box);
    cairo_line_to(cr, x2, cy - horn);
    cairo_line_to(cr, x2, cy + horn);
    cairo_line_to(cr, x1, cy + box);
    cairo_line_to(cr, x0, cy + box);
    cairo_close_path(cr);
    FillAndOutline(cr, style, cy - horn, cy + horn, body);
    // the seam between the box and the cone
    cairo_move_to(cr, x1, cy - box);
    cairo_line_to(cr, x1, cy + box);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.6));
    cairo_stroke(cr);
    Gloss(cr, (x1 + x2) / 2 - s * 0.02, cy - horn * 0.45, s * 0.035, s * 0.08, 0.5, 0.8);
    for (const double r : {s * 0.16, s * 0.3})
    {
        cairo_new_path(cr);
        cairo_arc(cr, x2 + s * 0.02, cy, r, -0.85, 0.85);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        MarkBand(cr, style, s * 0.075, cy - r, cy + r, style.Color("white"));
        cairo_new_path(cr);
    }
}

void MarkMagnifier(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double lx = cx - s * 0.08, ly = cy - s * 0.08, r = s * 0.25, rim = s * 0.09;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, lx + (r + rim) * 0.7, ly + (r + rim) * 0.7);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.34);
    MarkBand(cr, style, s * 0.14, cy, cy + s * 0.4, style.Color("wood"));
    cairo_new_path(cr);
    cairo_arc(cr, lx, ly, r, 0, 2 * Pi);
    FillRadial(cr, lx - r * 0.4, ly - r * 0.4, r * 0.1, lx, ly, r, style.Color("ice").Lighter(0.6),
               style.Color("ice").Darker(0.05));
    cairo_new_path(cr);
    cairo_arc(cr, lx, ly, r + rim * 0.2, 0, 2 * Pi);
    MarkBand(cr, style, rim, ly - r, ly + r, style.Color("gold"));
    cairo_new_path(cr);
    cairo_arc(cr, lx, ly, r * 0.62, Pi * 1.05, Pi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
}

void MarkFlag(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double px = cx - s * 0.26, top = cy - s * 0.36, bottom = cy + s * 0.38, fx = cx + s * 0.38;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, px, top);
    cairo_line_to(cr, px, bottom);
    MarkBand(cr, style, s * 0.075, top, bottom, style.Color("wood"));
    cairo_new_path(cr);
    cairo_move_to(cr, px + s * 0.02, top + s * 0.02);
    cairo_curve_to(cr, px + s * 0.22, top - s * 0.08, cx + s * 0.16, top + s * 0.1, fx, top);
    cairo_line_to(cr, fx - s * 0.02, top + s * 0.38);
    cairo_curve_to(cr, cx + s * 0.16, top + s * 0.48, px + s * 0.22, top + s * 0.3, px + s * 0.02, top + s * 0.4);
    cairo_close_path(cr);
    FillAndOutline(cr, style, top - s * 0.05, top + s * 0.45, style.Color("red"));
    // the cloth's fold in shade, and the light along its top
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.02, top + s * 0.06);
    cairo_curve_to(cr, cx + s * 0.03, top + s * 0.16, cx + s * 0.03, top + s * 0.28, cx - s * 0.02, top + s * 0.39);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, px + s * 0.1, top + s * 0.06);
    cairo_curve_to(cr, px + s * 0.2, top + s * 0.01, cx - s * 0.06, top + s * 0.07, cx - s * 0.06, top + s * 0.07);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    cairo_arc(cr, px, top - s * 0.02, s * 0.065, 0, 2 * Pi);
    FillAndOutline(cr, style, top - s * 0.09, top + s * 0.05, style.Color("gold"));
}

void MarkPhoto(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double w = s * 0.84, h = s * 0.68, x = cx - w / 2, y = cy - h / 2, m = s * 0.085;
    RoundRect(cr, x, y, w, h, s * 0.06);
    FillAndOutline(cr, style, y, y + h, style.Color("gold"));
    const double ix = x + m, iy = y + m, iw = w - 2 * m, ih = h - 2 * m;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    VerticalGradient(cr, iy, iy + ih, style.Color("sky"), style.Color("skyLow"));
    cairo_fill(cr);
    cairo_arc(cr, ix + iw * 0.74, iy + ih * 0.3, ih * 0.17, 0, 2 * Pi);
    SetColor(cr, style.Color("yellow"));
    cairo_fill(cr);
    const Rgba grass = style.Color("grass");
    cairo_move_to(cr, ix - 1, iy + ih * 0.75);
    cairo_curve_to(cr, ix + iw * 0.2, iy + ih * 0.35, ix + iw * 0.4, iy + ih * 0.4, ix + iw * 0.62, iy + ih * 0.8);
    cairo_line_to(cr, ix + iw * 0.62, iy + ih + 1);
    cairo_line_to(cr, ix - 1, iy + ih + 1);
    cairo_close_path(cr);
    SetColor(cr, grass.Darker(0.15));
    cairo_fill(cr);
    cairo_move_to(cr, ix + iw * 0.2, iy + ih + 1);
    cairo_curve_to(cr, ix + iw * 0.45, iy + ih * 0.5, ix + iw * 0.8, iy + ih * 0.45, ix + iw + 1, iy + ih * 0.7);
    cairo_line_to(cr, ix + iw + 1, iy + ih + 1);
    cairo_close_path(cr);
    SetColor(cr, grass);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    Outline(cr, style, std::max(1.0, style.outlineWidth * 0.7));
    cairo_move_to(cr, x + s * 0.06, y + m * 0.5);
    cairo_line_to(cr, x + w * 0.45, y + m * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, std::max(1.0, m * 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void MarkChat(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double by = cy - s * 0.07, rx = s * 0.42, ry = s * 0.3;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, by);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - s * 0.27, by + ry * 0.55);
    cairo_line_to(cr, cx - s * 0.04, by + ry * 0.9);
    cairo_line_to(cr, cx - s * 0.33, cy + s * 0.4);
    cairo_close_path(cr);
    FillOverOutline(cr, style, by - ry, cy + s * 0.4, style.Color("white").Darker(0.12));
    Gloss(cr, cx - rx * 0.45, by - ry * 0.5, rx * 0.3, ry * 0.16, -0.3, 0.9);
    for (const double dx : {-0.19, 0.0, 0.19})
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx + dx * s, by + s * 0.01, s * 0.058, 0, 2 * Pi);
        FillAndOutline(cr, style, by - s * 0.05, by + s * 0.07, style.Color("blue"));
    }
}

void MarkShieldPath(cairo_t* cr, double cx, double cy, double w, double h)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, cy - h * 0.78);
    cairo_curve_to(cr, cx - w * 0.45, cy - h * 0.78, cx - w * 0.16, cy - h * 0.86, cx, cy - h);
    cairo_curve_to(cr, cx + w * 0.16, cy - h * 0.86, cx + w * 0.45, cy - h * 0.78, cx + w, cy - h * 0.78);
    cairo_line_to(cr, cx + w, cy - h * 0.05);
    cairo_curve_to(cr, cx + w, cy + h * 0.5, cx + w * 0.5, cy + h * 0.82, cx, cy + h);
    cairo_curve_to(cr, cx - w * 0.5, cy + h * 0.82, cx - w, cy + h * 0.5, cx - w, cy - h * 0.05);
    cairo_close_path(cr);
}

void MarkCrest(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba blue = style.Color("blue");
    MarkShieldPath(cr, cx, cy, s * 0.37, s * 0.44);
    FillAndOutline(cr, style, cy - s * 0.44, cy + s * 0.44, style.Color("gold"));
    MarkShieldPath(cr, cx, cy + s * 0.01, s * 0.28, s * 0.34);
    VerticalGradient(cr, cy - s * 0.34, cy + s * 0.34, blue.Lighter(0.3), blue.Darker(0.2));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.7));
    cairo_stroke_preserve(cr);
    // its right half in shade, as a crest's bevel catches the light on one side
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, cx, cy - s * 0.5, s * 0.5, s);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    BevelStar(cr, style, style.Color("gold"), cx, cy - s * 0.01, s * 0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s * 0.29, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.29, cy - s * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
}

void MarkScroll(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double w = s * 0.56, x = cx - w / 2, top = cy - s * 0.3, h = s * 0.6, roll = s * 0.15, rw = s * 0.74;
    cairo_rectangle(cr, x, top, w, h);
    FillAndOutline(cr, style, top, top + h, style.Color("cream"));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i)
    {
        const double ly = top + h * (0.26 + 0.16 * i);
        cairo_move_to(cr, x + w * 0.16, ly);
        cairo_line_to(cr, x + w * (i == 3 ? 0.56 : 0.84), ly);
    }
    SetColor(cr, style.Color("brown").Lighter(0.2));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    for (const double ry : {top - roll * 0.55, top + h - roll * 0.45})
    {
        RoundRect(cr, cx - rw / 2, ry, rw, roll, roll / 2);
        FillAndOutline(cr, style, ry, ry + roll, style.Color("sand"));
        for (const double side : {-1.0, 1.0})
        {
            cairo_new_path(cr);
            cairo_arc(cr, cx + side * (rw / 2 - roll / 2), ry + roll / 2, roll * 0.22, 0, 2 * Pi);
            SetColor(cr, style.Color("brown"));
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx - rw / 2 + roll * 0.8, ry + roll * 0.32);
        cairo_line_to(cr, cx + rw / 2 - roll * 0.8, ry + roll * 0.32);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, std::max(1.0, roll * 0.2));
        cairo_stroke(cr);
    }
}

void MarkBell(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba gold = style.Color("gold");
    const double rim = cy + s * 0.22;
    cairo_new_path(cr);
    cairo_arc(cr, cx, rim + s * 0.12, s * 0.085, 0, 2 * Pi);
    FillAndOutline(cr, style, rim, rim + s * 0.2, gold.Darker(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.36, s * 0.065, 0, 2 * Pi);
    FillAndOutline(cr, style, cy - s * 0.43, cy - s * 0.29, gold);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.38, rim);
    cairo_curve_to(cr, cx - s * 0.26, rim - s * 0.1, cx - s * 0.28, cy - s * 0.04, cx - s * 0.26, cy - s * 0.12);
    cairo_curve_to(cr, cx - s * 0.24, cy - s * 0.28, cx - s * 0.13, cy - s * 0.32, cx, cy - s * 0.32);
    cairo_curve_to(cr, cx + s * 0.13, cy - s * 0.32, cx + s * 0.24, cy - s * 0.28, cx + s * 0.26, cy - s * 0.12);
    cairo_curve_to(cr, cx + s * 0.28, cy - s * 0.04, cx + s * 0.26, rim - s * 0.1, cx + s * 0.38, rim);
    cairo_close_path(cr);
    FillAndOutline(cr, style, cy - s * 0.32, rim, gold);
    RoundRect(cr, cx - s * 0.4, rim - s * 0.03, s * 0.8, s * 0.1, s * 0.05);
    FillAndOutline(cr, style, rim - s * 0.03, rim + s * 0.07, gold.Darker(0.1));
    Gloss(cr, cx - s * 0.13, cy - s * 0.1, s * 0.045, s * 0.14, 0.2, 0.75);
}

void MarkGlobe(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba blue = style.Color("blue");
    const double r = s * 0.4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    FillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r, blue.Lighter(0.45), blue.Darker(0.25));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const double k : {0.0, 0.55})
    {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, std::max(0.01, r * k), r);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
    }
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    for (const double dy : {-0.5, 0.0, 0.5})
    {
        cairo_move_to(cr, cx - r, cy + dy * r);
        cairo_line_to(cr, cx + r, cy + dy * r);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    Outline(cr, style, style.outlineWidth);
    Gloss(cr, cx - r * 0.42, cy - r * 0.5, r * 0.22, r * 0.12, -0.6, 0.6);
}

void MarkNoPhone(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double w = s * 0.34, h = s * 0.6, x = cx - w / 2, y = cy - h / 2;
    RoundRect(cr, x, y, w, h, s * 0.07);
    FillAndOutline(cr, style, y, y + h, style.Color("ink").Lighter(0.2));
    RoundRect(cr, x + w * 0.14, y + h * 0.12, w * 0.72, h * 0.66, s * 0.02);
    VerticalGradient(cr, y, y + h, style.Color("sky").Lighter(0.3), style.Color("blue"));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y + h * 0.89, s * 0.03, 0, 2 * Pi);
    SetColor(cr, style.Color("steel").Lighter(0.4));
    cairo_fill(cr);
    // the no-sign: its ring and bar share one outline laid under both
    const double r = s * 0.38, band = s * 0.085, d = r * 0.7071;
    const auto sign = [&]
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - d, cy - d);
        cairo_line_to(cr, cx + d, cy + d);
    };
    sign();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, band + style.outlineWidth * 2);
    cairo_stroke(cr);
    sign();
    VerticalGradient(cr, cy - r, cy + r, style.Color("red").Lighter(0.25), style.Color("red").Darker(0.15));
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
}

bool TabEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    using Painter = void (*)(cairo_t*, const Style&, double, double, double);
    static const std::pair<const char*, Painter> marks[] = {
        {"magnifier", MarkMagnifier}, {"flag", MarkFlag},   {"photo", MarkPhoto},    {"chat", MarkChat},
        {"shield", MarkCrest},        {"music", MarkNotes}, {"musicoff", MarkNotes}, {"sound", MarkSpeaker},
        {"scroll", MarkScroll},       {"bell", MarkBell},   {"globe", MarkGlobe},    {"nophone", MarkNoPhone},
        {"switchoff", MarkStrike},
    };
    for (const auto& [name, paint] : marks)
        if (emblem == name)
        {
            cairo_save(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            paint(cr, style, cx, cy, s);
            if (emblem == "musicoff") MarkStrike(cr, style, cx, cy, s);
            cairo_restore(cr);
            return true;
        }
    return false;
}

bool NoticeEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    const double ow = style.outlineWidth;
    if (emblem == "warning")
    {
        const Rgba yellow = style.Color("yellow");
        const std::array<std::pair<double, double>, 3> pts{
            {{cx, cy - s * 0.44}, {cx + s * 0.48, cy + s * 0.38}, {cx - s * 0.48, cy + s * 0.38}}};
        RoundTriangle(cr, pts, s * 0.13);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        // warm to gold at its foot: the kit's darker foot would turn a yellow olive
        VerticalGradient(cr, cy - s * 0.44, cy + s * 0.38, yellow.Lighter(0.4), style.Color("gold"));
        cairo_fill(cr);
        // a lit rim inside the edge, and a shine up the left side
        cairo_save(cr);
        cairo_translate(cr, cx, cy + s * 0.1);
        cairo_scale(cr, 0.8, 0.8);
        cairo_translate(cr, -cx, -cy - s * 0.1);
        RoundTriangle(cr, pts, s * 0.13);
        cairo_restore(cr);
        SetColor(cr, yellow.Darker(0.25));
        cairo_set_line_width(cr, std::max(1.0, s * 0.02));
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.06, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, std::max(1.0, s * 0.04));
        cairo_stroke(cr);
        // the mark: a bar narrowing downward over a dot
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.06, cy - s * 0.16);
        cairo_line_to(cr, cx + s * 0.06, cy - s * 0.16);
        cairo_line_to(cr, cx + s * 0.032, cy + s * 0.12);
        cairo_line_to(cr, cx - s * 0.032, cy + s * 0.12);
        cairo_close_path(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy + s * 0.24, s * 0.055, 0, 2 * Pi);
        cairo_fill(cr);
        return true;
    }
    if (emblem == "download")
    {
        const Rgba tray = style.Color("blue"), arrow = style.Color("green");
        const double x0 = cx - s * 0.42, w = s * 0.84, top = cy + s * 0.04, bottom = cy + s * 0.41;
        // the tray's back and its dark mouth, the arrow going in, then the front lip over its tip
        RoundRect(cr, x0, top, w, bottom - top, s * 0.08);
        FillOverOutline(cr, style, top, bottom, tray);
        RoundRect(cr, x0 + s * 0.1, top + s * 0.04, w - s * 0.2, s * 0.12, s * 0.05);
        SetColor(cr, tray.Darker(0.5));
        cairo_fill(cr);
        const double hw = s * 0.25, sw = s * 0.1, tip = top + s * 0.14, neck = tip - s * 0.22;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - sw, cy - s * 0.42);
        cairo_line_to(cr, cx + sw, cy - s * 0.42);
        cairo_line_to(cr, cx + sw, neck);
        cairo_line_to(cr, cx + hw, neck);
        cairo_line_to(cr, cx, tip);
        cairo_line_to(cr, cx - hw, neck);
        cairo_line_to(cr, cx - sw, neck);
        cairo_close_path(cr);
        FillOverOutline(cr, style, cy - s * 0.42, tip, arrow);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - sw * 0.45, cy - s * 0.36);
        cairo_line_to(cr, cx - sw * 0.45, neck - s * 0.02);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, std::max(1.0, s * 0.04));
        cairo_stroke(cr);
        const double lip = top + s * 0.13;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, lip);
        cairo_line_to(cr, x0 + s * 0.08, lip);
        cairo_line_to(cr, x0 + s * 0.14, lip + s * 0.08);
        cairo_line_to(cr, x0 + w - s * 0.14, lip + s * 0.08);
        cairo_line_to(cr, x0 + w - s * 0.08, lip);
        cairo_line_to(cr, x0 + w, lip);
        cairo_line_to(cr, x0 + w, bottom - s * 0.08);
        cairo_arc(cr, x0 + w - s * 0.08, bottom - s * 0.08, s * 0.08, 0, Pi / 2);
        cairo_arc(cr, x0 + s * 0.08, bottom - s * 0.08, s * 0.08, Pi / 2, Pi);
        cairo_close_path(cr);
        FillAndOutline(cr, style, lip, bottom, tray.Lighter(0.1));
        Gloss(cr, x0 + w * 0.3, lip + s * 0.16, s * 0.14, s * 0.03, 0, 0.5);
        return true;
    }
    if (emblem == "wrench")
    {
        // laid along the diagonal, its open jaw up to the right
        const Rgba steel = style.Color("steel").Lighter(0.15);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -Pi / 4);
        const double L = s * 0.4, hw = s * 0.085, hx = s * 0.3, R = s * 0.2, n = s * 0.075, d = s * 0.04;
        cairo_new_path(cr);
        cairo_arc(cr, hx, 0, R, Pi + std::asin(hw / R), 2 * Pi - std::asin(n / R));
        cairo_line_to(cr, hx - d, -n);
        cairo_line_to(cr, hx - d, n);
        cairo_arc(cr, hx, 0, R, std::asin(n / R), Pi - std::asin(hw / R));
        cairo_line_to(cr, -L, hw);
        cairo_arc(cr, -L, 0, hw * 1.3, Pi / 2, 3 * Pi / 2);
        cairo_close_path(cr);
        FillOverOutline(cr, style, -R, R, steel);
        cairo_new_path(cr);
        cairo_arc(cr, -L, 0, hw * 0.5, 0, 2 * Pi);
        SetColor(cr, style.outline);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -L + hw, -hw * 0.45);
        cairo_line_to(cr, hx - R * 0.9, -hw * 0.45);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, std::max(1.0, s * 0.035));
        cairo_stroke(cr);
        cairo_restore(cr);
        return true;
    }
    if (emblem == "heartgift")
    {
        const Rgba red = style.Color("pink"), ribbon = style.Color("gold");
        const double hy = cy + s * 0.06, hs = s * 0.86;
        HeartPath(cr, cx, hy, hs);
        FillOverOutline(cr, style, hy - hs * 0.45, hy + hs * 0.42, red);
        // the ribbon crossing it, clipped to the heart
        cairo_save(cr);
        HeartPath(cr, cx, hy, hs);
        cairo_clip(cr);
        const double rw = s * 0.13;
        cairo_rectangle(cr, cx - rw / 2, cy - s * 0.5, rw, s);
        cairo_rectangle(cr, cx - s * 0.5, hy - rw / 2, s, rw);
        VerticalGradient(cr, hy - s * 0.4, hy + s * 0.4, ribbon.Lighter(0.35), ribbon.Darker(0.2));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
        cairo_stroke(cr);
        cairo_restore(cr);
        HeartPath(cr, cx, hy, hs);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        Gloss(cr, cx - hs * 0.27, hy - hs * 0.24, hs * 0.085, hs * 0.05, -0.7, 0.85);
        RibbonBow(cr, style, ribbon, cx, hy - hs * 0.25, s * 1.15);
        return true;
    }
    if (emblem == "balloon")
    {
        const Rgba red = style.Color("red");
        const double by = cy - s * 0.08, rx = s * 0.28, ry = s * 0.33, knot = by + ry;
        // the string first, curling down from the knot
        cairo_new_path(cr);
        cairo_move_to(cr, cx, knot + s * 0.04);
        cairo_curve_to(cr, cx - s * 0.08, knot + s * 0.08, cx + s * 0.08, knot + s * 0.11, cx - s * 0.02,
                       cy + s * 0.41);
        OutlinedStroke(cr, style, std::max(1.0, s * 0.02), style.Color("white"));
        cairo_new_path(cr);
        cairo_move_to(cr, cx, knot - s * 0.02);
        cairo_line_to(cr, cx + s * 0.05, knot + s * 0.06);
        cairo_line_to(cr, cx - s * 0.05, knot + s * 0.06);
        cairo_close_path(cr);
        FillAndOutline(cr, style, knot, knot + s * 0.06, red.Darker(0.1));
        // the body: an egg, wider above
        cairo_new_path(cr);
        cairo_move_to(cr, cx, by - ry);
        cairo_curve_to(cr, cx + rx * 1.35, by - ry, cx + rx * 1.1, by + ry * 0.7, cx, knot);
        cairo_curve_to(cr, cx - rx * 1.1, by + ry * 0.7, cx - rx * 1.35, by - ry, cx, by - ry);
        cairo_close_path(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 2);
        cairo_stroke_preserve(cr);
        FillRadial(cr, cx - rx * 0.35, by - ry * 0.4, s * 0.02, cx, by, ry * 1.1, red.Lighter(0.45), red.Darker(0.25));
        cairo_new_path(cr);
        Gloss(cr, cx - rx * 0.42, by - ry * 0.42, rx * 0.2, ry * 0.3, 0.5, 0.7);
        Gloss(cr, cx - rx * 0.55, by + ry * 0.0, rx * 0.06, ry * 0.08, 0.3, 0.5);
        return true;
    }
    if (emblem == "mystery")
    {
        const Rgba purple = style.Color("purple");
        const double w = s * 0.16, r = s * 0.19, hy = cy - s * 0.16;
        cairo_new_path(cr);
        cairo_arc(cr, cx, hy, r, Pi * 1.05, Pi * 2.25);
        cairo_curve_to(cr, cx + r * 0.3, hy + r * 1.2, cx, hy + r * 1.1, cx, cy + s * 0.13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        LitStroke(cr, style, w, cy - s * 0.44, cy + s * 0.2, purple);
        cairo_new_path(cr);
        cairo_arc(cr, cx, hy, r, Pi * 1.15, Pi * 1.45);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, w * 0.3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + s * 0.33, w * 0.6, 0, 2 * Pi);
        FillOverOutline(cr, style, cy + s * 0.24, cy + s * 0.42, purple);
        return true;
    }
    if (emblem == "ferris")
    {
        // legs, a rim on four spokes, a car at each spoke's end; few parts, thick, for a small size
        const double wy = cy - s * 0.06, R = s * 0.32;
        const Rgba spoke = style.Color("steel").Lighter(0.2), rim = style.Color("pink");
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.28, cy + s * 0.38);
        cairo_line_to(cr, cx, wy);
        cairo_line_to(cr, cx + s * 0.28, cy + s * 0.38);
        OutlinedStroke(cr, style, s * 0.08, style.Color("steel").Lighter(0.2));
        // a pale disc inside the rim gives the wheel its mass at a small size
        cairo_new_path(cr);
        cairo_arc(cr, cx, wy, R, 0, 2 * Pi);
        FillRadial(cr, cx - R * 0.3, wy - R * 0.4, R * 0.1, cx, wy, R, style.Color("white"), style.Color("ice"));
        cairo_new_path(cr);
        for (int i = 0; i < 4; ++i)
        {
            const double t = Pi / 4 + i * Pi / 4 * 2;
            cairo_move_to(cr, cx + R * std::cos(t), wy + R * std::sin(t));
            cairo_line_to(cr, cx - R * std::cos(t), wy - R * std::sin(t));
        }
        SetColor(cr, spoke.Darker(0.2)); // no outline: the spokes stay a light texture at 16 px
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, wy, R, 0, 2 * Pi);
        LitStroke(cr, style, s * 0.1, wy - R, wy + R, rim);
        static const char* cars[] = {"yellow", "blue", "green", "orange", "purple", "teal"};
        for (int i = 0; i < 6; ++i)
        {
            const double t = -Pi / 2 + i * Pi / 3, x = cx + R * std::cos(t), y = wy + R * std::sin(t);
            cairo_new_path(cr);
            cairo_arc(cr, x, y + s * 0.02, s * 0.09, 0, 2 * Pi);
            FillAndOutline(cr, style, y - s * 0.055, y + s * 0.105, style.Color(cars[i]));
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, wy, s * 0.07, 0, 2 * Pi);
        FillAndOutline(cr, style, wy - s * 0.07, wy + s * 0.07, style.Color("gold"));
        return true;
    }
    return false;
}

bool PaintToggle(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const bool on = Flag(p.params, "on", true);
    const double h = p.h * 0.7, w = p.w * 0.9, x = (p.w - w) / 2, y = (p.h - h) / 2;
    RoundRect(cr, x, y, w, h, h / 2);
    SetColor(cr, style.Color(on ? "green" : "grey"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    const double kx = on ? x + w - h / 2 : x + h / 2;
    cairo_arc(cr, kx, p.h / 2, h * 0.4, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_stroke(cr);
    return true;
}

// [town] --------------------------------------------------------------------------------------

void Diamond(cairo_t* cr, double cx, double cy, double w, double h)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
}

// A film clapperboard: a dark slate with chalk lines under two striped clap sticks, the upper one
// raised on its hinge at the left, as a film's "take" is marked.
void ClapStick(cairo_t* cr, const Style& style, double x, double y, double w, double h)
{
    RoundRect(cr, x, y, w, h, h * 0.2);
    SetColor(cr, style.Color("black"));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 7; i += 2)
    {
        const double x0 = x + w * (0.06 + i * 0.135);
        cairo_move_to(cr, x0 + h * 0.7, y);
        cairo_line_to(cr, x0 + h * 0.7 + w * 0.135, y);
        cairo_line_to(cr, x0 + w * 0.135, y + h);
        cairo_line_to(cr, x0, y + h);
        cairo_close_path(cr);
    }
    SetColor(cr, style.Color("white"));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundRect(cr, x, y, w, h, h * 0.2);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

// [items] -------------------------------------------------------------------------------------

// The reward items' and the pass's small pictures, each in a box of s on (cx, cy): "key" (the
// pass's gold key), "diamond" (a cut gem), "refill" (a heart with a green plus: all lives back),
// "double" (two arrows chasing round an x2: collect twice), "frame" (a gold frame round a face),
// "nametag" (a sunny name tag), "ball" (the one-hour match's striped ball), "bolt", "moneybag",
// "cart", "blossom", "shine" (a star giving light), "hourglass", "stopwatch" and "dice".

// The key lying from its bow at the top left down to its bit at the lower right.
void GoldKey(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.03, cy - s * 0.01);
    cairo_rotate(cr, Pi / 4);
    const double R = s * 0.19, bx = -s * 0.27, hole = R * 0.42;
    const auto body = [&]
    {
        cairo_new_path(cr);
        cairo_arc(cr, bx, 0, R, 0, 2 * Pi);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, bx - R * 0.08, 0, hole, 2 * Pi, 0);
        cairo_close_path(cr);
        cairo_rectangle(cr, bx + R * 0.8, -s * 0.05, s * 0.5, s * 0.1);
        cairo_rectangle(cr, s * 0.2, s * 0.03, s * 0.08, s * 0.13);
        cairo_rectangle(cr, s * 0.32, s * 0.03, s * 0.08, s * 0.18);
    };
    body();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, -R, R, gold.Lighter(0.45), gold.Darker(0.2));
    cairo_fill(cr);
    // a ring sunk round the bow's hole and a collar where the shaft leaves it
    cairo_arc(cr, bx - R * 0.08, 0, (R + hole) / 2 + R * 0.04, 0, 2 * Pi);
    SetColor(cr, gold.Darker(0.3));
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.5));
    cairo_stroke(cr);
    RoundRect(cr, bx + R * 1.02, -s * 0.075, s * 0.06, s * 0.15, s * 0.02);
    FillAndOutline(cr, style, -s * 0.075, s * 0.075, gold.Darker(0.1));
    Gloss(cr, bx - R * 0.35, -R * 0.62, R * 0.32, R * 0.12, -0.5, 0.7);
    Gloss(cr, s * 0.05, -s * 0.025, s * 0.12, s * 0.012, 0, 0.55);
    cairo_restore(cr);
}

// A brilliant seen from the side: the table and crown over the girdle, the pavilion down to its
// point; each facet lit by where it faces, with a glint.
void CutGem(cairo_t* cr, const Style& style, const Rgba& ice, double cx, double cy, double s)
{
    const double top = cy - s * 0.3, girdle = cy - s * 0.1, tip = cy + s * 0.4, w = s * 0.43, t = s * 0.23;
    const auto facet = [&](std::initializer_list<std::pair<double, double>> pts, const Rgba& c)
    {
        cairo_new_path(cr);
        for (const auto& [x, y] : pts)
            cairo_line_to(cr, cx + x, y);
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        SetColor(cr, ice.Lighter(0.55));
        cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.4));
        cairo_stroke(cr);
    };
    cairo_new_path(cr);
    cairo_move_to(cr, cx - t, top);
    cairo_line_to(cr, cx + t, top);
    cairo_line_to(cr, cx + w, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - w, girdle);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke(cr);
    // the crown: the table between four slanted facets
    facet({{-t, top}, {-w, girdle}, {-w * 0.45, girdle}}, ice.Lighter(0.55));
    facet({{-t, top}, {t, top}, {w * 0.45, girdle}, {-w * 0.45, girdle}}, ice.Lighter(0.3));
    facet({{t, top}, {w, girdle}, {w * 0.45, girdle}}, ice.Darker(0.05));
    // the pavilion, lit on the left
    facet({{-w, girdle}, {-w * 0.45, girdle}, {0, tip}}, ice.Lighter(0.15));
    facet({{-w * 0.45, girdle}, {w * 0.45, girdle}, {0, tip}}, ice.Darker(0.12));
    facet({{w * 0.45, girdle}, {w, girdle}, {0, tip}}, ice.Darker(0.35));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - t, top);
    cairo_line_to(cr, cx + t, top);
    cairo_line_to(cr, cx + w, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - w, girdle);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    Glint(cr, cx - w * 0.45, top + s * 0.06, s * 0.12);
}

// A small round badge of c with a white plus, as a thing given back or added.
void PlusBadge(cairo_t* cr, const Style& style, const Rgba& c, double x, double y, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    FillAndOutline(cr, style, y - r, y + r, c);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.46, y);
    cairo_line_to(cr, x + r * 0.46, y);
    cairo_move_to(cr, x, y - r * 0.46);
    cairo_line_to(cr, x, y + r * 0.46);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    OutlinedStroke(cr, style, r * 0.3, style.Color("white"));
}

// Two arrows chasing each other round a ring, an "x2" inside.
void DoubleArrows(cairo_t* cr, const Style& style, const Rgba& c, double cx, double cy, double s)
{
    const double R = s * 0.33, band = s * 0.11, head = s * 0.14;
    const auto heads = [&](bool outline)
    {
        for (int i = 0; i < 2; ++i)
        {
            const double end = -Pi * 0.36 + i * Pi; // each head stops short of the other arrow's tail
            const double ux = std::cos(end), uy = std::sin(end), tx = -uy, ty = ux; // out and onward
            const double hx = cx + R * ux, hy = cy + R * uy;
            cairo_new_path(cr);
            cairo_move_to(cr, hx + ux * head, hy + uy * head);
            cairo_line_to(cr, hx + tx * head * 1.2, hy + ty * head * 1.2);
            cairo_line_to(cr, hx - ux * head, hy - uy * head);
            cairo_close_path(cr);
            if (outline)
            {
                SetColor(cr, style.outline);
                cairo_set_line_width(cr, style.outlineWidth * 2);
                cairo_stroke_preserve(cr);
                cairo_fill(cr);
            }
            else
            {
                VerticalGradient(cr, cy - R - head, cy + R + head, c.Lighter(0.35), c.Darker(0.2));
                cairo_fill(cr);
            }
        }
    };
    const auto arcs = [&]
    {
        cairo_new_path(cr);
        for (int i = 0; i < 2; ++i)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, R, Pi * 0.92 + i * Pi, Pi * 1.64 + i * Pi);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    arcs();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, band + style.outlineWidth * 2);
    cairo_stroke(cr);
    heads(true);
    arcs();
    VerticalGradient(cr, cy - R, cy + R, c.Lighter(0.35), c.Darker(0.2));
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
    heads(false);
    arcs();
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, band * 0.25);
    cairo_stroke(cr);
    Words(cr, style, "x2", cx, cy, s * 0.3, R * 1.3, style.Color("white"), style.outline, style.outlineWidth * 2);
}

// A round gold frame, beaded and set with a gem on top, round a face on the sky.
void HeadFrame(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const double R = s * 0.43, inner = R * 0.74, y = cy + s * 0.03;
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, R, 0, 2 * Pi);
    FillAndOutline(cr, style, y - R, y + R, gold);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, inner, 0, 2 * Pi);
    FillRadial(cr, cx - inner * 0.3, y - inner * 0.4, 0, cx, y, inner, style.Color("sky").Lighter(0.5),
               style.Color("sky"));
    cairo_save(cr);
    cairo_clip(cr);
    PeopleEmblem(cr, style, "person", cx, y + inner * 0.18, inner * 2);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, inner, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    // beads round the band, lit on their upper left
    const double mid = (R + inner) / 2, bead = (R - inner) * 0.22;
    for (int i = 1; i < 12; ++i)
    {
        const double a = -Pi / 2 + i * Pi / 6, x = cx + mid * std::cos(a), by = y + mid * std::sin(a);
        cairo_new_path(cr);
        cairo_arc(cr, x, by, bead, 0, 2 * Pi);
        FillRadial(cr, x - bead * 0.4, by - bead * 0.4, 0, x, by, bead, gold.Lighter(0.7), gold.Darker(0.25));
        cairo_new_path(cr);
    }
    cairo_arc(cr, cx, y, mid, Pi * 1.05, Pi * 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, (R - inner) * 0.2);
    cairo_stroke(cr);
    // the gem on top, a red drop set in the band
    const double gy = y - mid, gr = (R - inner) * 0.62;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, gy - gr * 1.25);
    cairo_line_to(cr, cx + gr, gy);
    cairo_line_to(cr, cx, gy + gr * 1.25);
    cairo_line_to(cr, cx - gr, gy);
    cairo_close_path(cr);
    FillAndOutline(cr, style, gy - gr, gy + gr, style.Color("red"));
    Gloss(cr, cx - gr * 0.3, gy - gr * 0.4, gr * 0.3, gr * 0.15, -0.8, 0.8);
}

// A name tag tilted up to the right, its hole and string on the left, "Aa" in white on sunny
// yellow to orange: a name's style.
void NameTag(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba sun = style.Color("yellow"), deep = style.Color("orange");
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    const double w = s * 0.74, h = s * 0.4, x0 = -w / 2 + s * 0.04, x1 = x0 + w, notch = h * 0.5, r = s * 0.06;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + notch, -h / 2);
    cairo_line_to(cr, x1 - r, -h / 2);
    cairo_arc(cr, x1 - r, -h / 2 + r, r, -Pi / 2, 0);
    cairo_line_to(cr, x1, h / 2 - r);
    cairo_arc(cr, x1 - r, h / 2 - r, r, 0, Pi / 2);
    cairo_line_to(cr, x0 + notch, h / 2);
    cairo_line_to(cr, x0, 0);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x0 + notch * 0.62, 0, h * 0.09, 2 * Pi, 0);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    LitFill(cr, 0, -h / 2, 0, h / 2, sun.Lighter(0.4), deep);
    cairo_new_path(cr);
    // a rim inside the edge, and the string through the hole
    RoundRect(cr, x0 + notch + h * 0.02, -h / 2 + h * 0.12, w - notch - h * 0.14, h * 0.76, r * 0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.5));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + notch * 0.62, 0);
    cairo_curve_to(cr, x0 - s * 0.02, -h * 0.3, x0 - s * 0.06, h * 0.1, x0 - s * 0.04, h * 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    OutlinedStroke(cr, style, s * 0.03, style.Color("red"));
    Words(cr, style, "Aa", x0 + notch + (w - notch) / 2, 0, h * 0.6, (w - notch) * 0.78, style.Color("white"),
          style.outline, style.outlineWidth * 2);
    cairo_restore(cr);
    Glint(cr, cx + s * 0.3, cy - s * 0.3, s * 0.1);
}

// A shiny ball in bands of three colours from pole to pole, lit from the top left.
void StripedBall(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const double R = s * 0.43;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const std::array<std::pair<const char*, double>, 4> bands{
        {{"red", 1.2}, {"yellow", 0.72}, {"blue", 0.4}, {"white", 0.12}}};
    for (const auto& [colour, k] : bands)
    {
        cairo_new_path(cr);
        EllipseArc(cr, cx, cy, R * k, R * 1.02, 0, 2 * Pi);
        SetColor(cr, style.Color(colour));
        cairo_fill(cr);
    }
    // the shade round the lower right, over every band
    cairo_arc(cr, cx, cy, R, 0, 2 * Pi);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - R * 0.35, cy - R * 0.4, R * 0.1, cx, cy, R * 1.05);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.1, 0.35);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, R, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    Gloss(cr, cx - R * 0.4, cy - R * 0.48, R * 0.28, R * 0.14, -0.7, 0.85);
}

// A lightning bolt leaning right, yellow with a lit edge.
void LightningBolt(cairo_t* cr, const Style& style, const Rgba& c, double cx, double cy, double s)
{
    static const std::array<std::pair<double, double>, 7> pts{
        {{0.04, -0.42}, {0.3, -0.42}, {0.1, -0.09}, {0.29, -0.09}, {-0.17, 0.43}, {-0.04, 0.04}, {-0.25, 0.04}}};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    for (const auto& [x, y] : pts)
        cairo_line_to(cr, cx + s * x, cy + s * y);
    cairo_close_path(cr);
    FillOverOutline(cr, style, cy - s * 0.42, cy + s * 0.43, c);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.08, cy - s * 0.36);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.02);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A sack tied at the neck with a red cord, a coin standing in front: savings.
void MoneyBag(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba sack = style.Color("sand").Darker(0.08);
    const double neck = cy - s * 0.2, bottom = cy + s * 0.44;
    // the ruffle above the cord
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.08, neck);
    cairo_curve_to(cr, cx - s * 0.2, neck - s * 0.08, cx - s * 0.26, neck - s * 0.2, cx - s * 0.16, neck - s * 0.24);
    cairo_curve_to(cr, cx - s * 0.08, neck - s * 0.18, cx + s * 0.02, neck - s * 0.27, cx + s * 0.08, neck - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.14, neck - s * 0.26, cx + s * 0.26, neck - s * 0.22, cx + s * 0.2, neck - s * 0.1);
    cairo_curve_to(cr, cx + s * 0.16, neck - s * 0.06, cx + s * 0.1, neck, cx + s * 0.08, neck);
    cairo_close_path(cr);
    FillOverOutline(cr, style, neck - s * 0.26, neck, sack.Darker(0.05));
    // the body
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.1, neck);
    cairo_curve_to(cr, cx - s * 0.46, neck + s * 0.18, cx - s * 0.46, bottom, cx, bottom);
    cairo_curve_to(cr, cx + s * 0.46, bottom, cx + s * 0.46, neck + s * 0.18, cx + s * 0.1, neck);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    FillRadial(cr, cx - s * 0.14, neck + s * 0.2, s * 0.04, cx, cy + s * 0.16, s * 0.42, sack.Lighter(0.45),
               sack.Darker(0.22));
    cairo_new_path(cr);
    // the cord round the neck
    RoundRect(cr, cx - s * 0.16, neck - s * 0.045, s * 0.32, s * 0.09, s * 0.045);
    FillAndOutline(cr, style, neck - s * 0.045, neck + s * 0.045, style.Color("red"));
    Gloss(cr, cx - s * 0.2, cy + s * 0.02, s * 0.05, s * 0.1, 0.4, 0.45);
    MoneyCoin(cr, style, style.Color("gold"), cx + s * 0.04, cy + s * 0.16, s * 0.42);
}

// A shop's trolley: a red basket ruled in white on a steel frame, its handle up on the left,
// two wheels.
void ShopCart(cairo_t* cr, const Style& style, const Rgba& c, double cx, double cy, double s)
{
    const Rgba steel = style.Color("steel");
    s *= 0.92; // the handle's end and the outline kept inside the box
    const auto at = [&](double x, double y) { cairo_line_to(cr, cx + s * x, cy + s * y); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // the frame: the handle down past the basket to the base bar
    cairo_new_path(cr);
    at(-0.42, -0.34);
    at(-0.34, -0.34);
    at(-0.18, 0.2);
    at(0.34, 0.2);
    OutlinedStroke(cr, style, s * 0.06, steel.Lighter(0.2));
    // the basket
    cairo_new_path(cr);
    at(-0.3, -0.22);
    at(0.44, -0.22);
    at(0.34, 0.1);
    at(-0.2, 0.1);
    cairo_close_path(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, cy - s * 0.22, cy + s * 0.1, c.Lighter(0.3), c.Darker(0.2));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 1; i < 4; ++i)
    {
        const double x = -0.3 + 0.74 * i / 4;
        at(x, -0.22);
        cairo_line_to(cr, cx + s * (x + 0.03 * (2 - i) + 0.05), cy + s * 0.1);
        cairo_new_sub_path(cr);
    }
    at(-0.3, -0.06);
    at(0.44, -0.06);
    SetColor(cr, style.Color("white").WithAlpha(0.75));
    cairo_set_line_width(cr, s * 0.028);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    at(-0.3, -0.22);
    at(0.44, -0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    for (const double x : {-0.1, 0.26})
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * x, cy + s * 0.32, s * 0.08, 0, 2 * Pi);
        FillAndOutline(cr, style, cy + s * 0.24, cy + s * 0.4, style.Color("black").Lighter(0.3));
        cairo_arc(cr, cx + s * x, cy + s * 0.32, s * 0.03, 0, 2 * Pi);
        SetColor(cr, steel.Lighter(0.4));
        cairo_fill(cr);
    }
}

// A star giving light: a soft glow and rays behind the bevelled star, and a glint.
void ShiningStar(cairo_t* cr, const Style& style, const Rgba& gold, double cx, double cy, double s)
{
    const Rgba glow = style.Color("yellow").Lighter(0.3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.47, 0, 2 * Pi);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, s * 0.12, cx, cy, s * 0.47);
    cairo_pattern_add_color_stop_rgba(g, 0, glow.r, glow.g, glow.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i)
    {
        const double a = Pi / 2 + i * 2 * Pi / 5, w = 0.12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.47 * std::cos(a - w), cy + s * 0.47 * std::sin(a - w));
        cairo_line_to(cr, cx + s * 0.47 * std::cos(a + w), cy + s * 0.47 * std::sin(a + w));
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, glow.r, glow.g, glow.b, 0.85);
    cairo_fill(cr);
    BevelStar(cr, style, gold, cx, cy, s * 0.8);
    Glint(cr, cx + s * 0.28, cy - s * 0.3, s * 0.13);
}

// An hourglass: wooden caps on posts, sand running from the upper bulb to a pile in the lower.
void HourGlass(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    const Rgba wood = style.Color("wood"), sand = style.Color("gold").Lighter(0.2);
    const double top = cy - s * 0.36, bottom = cy + s * 0.36, bw = s * 0.27;
    const auto glass = [&]
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - bw, top);
        cairo_curve_to(cr, cx - bw, cy - s * 0.12, cx - s * 0.05, cy - s * 0.06, cx - s * 0.04, cy);
        cairo_curve_to(cr, cx - s * 0.05, cy + s * 0.06, cx - bw, cy + s * 0.12, cx - bw, bottom);
        cairo_line_to(cr, cx + bw, bottom);
        cairo_curve_to(cr, cx + bw, cy + s * 0.12, cx + s * 0.05, cy + s * 0.06, cx + s * 0.04, cy);
        cairo_curve_to(cr, cx + s * 0.05, cy - s * 0.06, cx + bw, cy - s * 0.12, cx + bw, top);
        cairo_close_path(cr);
    };
    glass();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.Color("sky").Lighter(0.7));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // the sand left above, the stream, the pile below
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - bw, cy - s * 0.16, 2 * bw, s * 0.16);
    cairo_move_to(cr, cx - bw, bottom);
    cairo_curve_to(cr, cx - bw * 0.6, cy + s * 0.2, cx - s * 0.06, cy + s * 0.12, cx, cy + s * 0.12);
    cairo_curve_to(cr, cx + s * 0.06, cy + s * 0.12, cx + bw * 0.6, cy + s * 0.2, cx + bw, bottom);
    cairo_close_path(cr);
    VerticalGradient(cr, cy - s * 0.2, bottom, sand.Lighter(0.3), sand.Darker(0.15));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - s * 0.02);
    cairo_line_to(cr, cx, cy + s * 0.14);
    SetColor(cr, sand);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
    glass();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    Gloss(cr, cx - bw * 0.55, top + s * 0.12, s * 0.03, s * 0.08, 0.2, 0.8);
    Gloss(cr, cx - bw * 0.6, bottom - s * 0.1, s * 0.025, s * 0.05, -0.2, 0.6);
    // the posts, then the caps over their ends
    for (const double x : {-0.36, 0.36})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * x, top);
        cairo_line_to(cr, cx + s * x, bottom);
        OutlinedStroke(cr, style, s * 0.05, wood.Darker(0.1));
    }
    for (const double y : {top - s * 0.1, bottom})
    {
        RoundRect(cr, cx - s * 0.44, y, s * 0.88, s * 0.1, s * 0.04);
        FillAndOutline(cr, style, y, y + s * 0.1, wood);
    }
}

// A stopwatch: a blue case with its crown and side button, a white face with the hour's first
// quarter swept in red and the hand at its end.
void StopWatch(cairo_t* cr, const Style& style, const Rgba& c, double cx, double cy, double s)
{
    const Rgba gold = style.Color("gold"), red = style.Color("red");
    const double R = s * 0.35, y = cy + s * 0.08;
    // the crown's stem and cap, the side button at ten past
    RoundRect(cr, cx - s * 0.05, y - R - s * 0.1, s * 0.1, s * 0.12, s * 0.02);
    FillAndOutline(cr, style, y - R - s * 0.1, y - R, gold.Darker(0.1));
    RoundRect(cr, cx - s * 0.12, y - R - s * 0.17, s * 0.24, s * 0.08, s * 0.04);
    FillAndOutline(cr, style, y - R - s * 0.17, y - R - s * 0.09, gold);
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_rotate(cr, Pi / 4);
    RoundRect(cr, -s * 0.05, -R - s * 0.08, s * 0.1, s * 0.12, s * 0.02);
    FillAndOutline(cr, style, -R - s * 0.08, -R, gold.Darker(0.1));
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, R, 0, 2 * Pi);
    FillOverOutline(cr, style, y - R, y + R, c);
    const double face = R * 0.78;
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, face, 0, 2 * Pi);
    VerticalGradient(cr, y - face, y + face, style.Color("white"), style.Color("cream"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.7));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    cairo_arc(cr, cx, y, face * 0.86, -Pi / 2, 0);
    cairo_close_path(cr);
    SetColor(cr, red.WithAlpha(0.85));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i)
    {
        const double a = Pi * i / 6, k = i % 3 == 0 ? 0.7 : 0.8;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + face * k * std::cos(a), y + face * k * std::sin(a));
        cairo_line_to(cr, cx + face * 0.9 * std::cos(a), y + face * 0.9 * std::sin(a));
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * (i % 3 == 0 ? 0.8 : 0.45)));
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + face * 0.72, y);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, s * 0.045);
    cairo_stroke(cr);
    cairo_arc(cr, cx, y, s * 0.04, 0, 2 * Pi);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    cairo_arc(cr, cx, y, R * 0.89, Pi * 1.1, Pi * 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, R * 0.07);
    cairo_stroke(cr);
}

// A die seen from above a corner: three faces lit from the top, one pip on top, two and three
// on the sides.
void SixSidedDie(cairo_t* cr, const Style& style, double cx, double cy, double s)
{
    struct Face
    {
        std::pair<double, double> o, u, v; // a corner and its two edges, of s
        double light;
        std::vector<std::pair<double, double>> pips; // in the face's own 0..1 square
    };
    s *= 0.92; // its corners, outline and all, kept inside the box
    const std::array<Face, 3> faces{{
        {{0, -0.46}, {0.4, 0.22}, {-0.4, 0.22}, 0.0, {{0.5, 0.5}}},
        {{-0.4, -0.24}, {0.4, 0.22}, {0, 0.46}, 0.1, {{0.25, 0.25}, {0.75, 0.75}}},
        {{0, -0.02}, {0.4, -0.22}, {0, 0.46}, 0.25, {{0.25, 0.75}, {0.5, 0.5}, {0.75, 0.25}}},
    }};
    const auto outline = [&]
    {
        cairo_new_path(cr);
        for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
                 {0, -0.46}, {0.4, -0.24}, {0.4, 0.22}, {0, 0.44}, {-0.4, 0.22}, {-0.4, -0.24}})
            cairo_line_to(cr, cx + s * x, cy + s * y);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke(cr);
    for (size_t f = 0; f < faces.size(); ++f)
    {
        const Face& face = faces[f];
        cairo_save(cr);
        cairo_matrix_t m;
        cairo_matrix_init(&m, s * face.u.first, s * face.u.second, s * face.v.first, s * face.v.second,
                          cx + s * face.o.first, cy + s * face.o.second);
        cairo_transform(cr, &m);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 1, 1);
        const Rgba white = style.Color("white").Darker(face.light);
        SetColor(cr, white);
        cairo_fill(cr);
        for (const auto& [px, py] : face.pips)
        {
            cairo_new_path(cr);
            cairo_arc(cr, px, py, f == 0 ? 0.19 : 0.12, 0, 2 * Pi);
            SetColor(cr, f == 0 ? style.Color("red") : style.outline);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // the edges between the faces, then the outline round all three
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.4, cy - s * 0.24);
    cairo_line_to(cr, cx, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.24);
    cairo_move_to(cr, cx, cy - s * 0.02);
    cairo_line_to(cr, cx, cy + s * 0.44);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, std::max(1.0, style.outlineWidth * 0.6));
    cairo_stroke(cr);
    outline();
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

bool ItemEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    if (emblem == "key")
        GoldKey(cr, style, style.Color("gold"), cx, cy, s);
    else if (emblem == "diamond")
        CutGem(cr, style, style.Color("blue").Lighter(0.3), cx, cy, s);
    else if (emblem == "refill")
    {
        LitHeart(cr, style, style.Color("pink"), cx - s * 0.05, cy - s * 0.02, s * 0.9);
        Glint(cr, cx + s * 0.3, cy - s * 0.32, s * 0.1);
        PlusBadge(cr, style, style.Color("green"), cx + s * 0.26, cy + s * 0.26, s * 0.19);
    }
    else if (emblem == "double")
        DoubleArrows(cr, style, style.Color("green"), cx, cy, s);
    else if (emblem == "frame")
        HeadFrame(cr, style, style.Color("gold"), cx, cy, s);
    else if (emblem == "nametag")
        NameTag(cr, style, cx, cy, s);
    else if (emblem == "ball")
        StripedBall(cr, style, cx, cy, s);
    else if (emblem == "bolt")
        LightningBolt(cr, style, style.Color("yellow"), cx, cy, s);
    else if (emblem == "moneybag")
        MoneyBag(cr, style, cx, cy, s);
    else if (emblem == "cart")
        ShopCart(cr, style, style.Color("red"), cx, cy, s);
    else if (emblem == "blossom")
        Bloom(cr, style, cx, cy, s * 0.42);
    else if (emblem == "shine")
        ShiningStar(cr, style, style.Color("gold"), cx, cy, s);
    else if (emblem == "hourglass")
        HourGlass(cr, style, cx, cy, s);
    else if (emblem == "stopwatch")
        StopWatch(cr, style, style.Color("blue"), cx, cy, s);
    else if (emblem == "dice")
        SixSidedDie(cr, style, cx, cy, s);
    else
        return false;
    return true;
}

bool FilmEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    if (emblem != "film") return false;
    const double w = s * 0.72, x = cx - w / 2, top = cy + s * 0.04, h = s * 0.4, stick = s * 0.13;
    const Rgba slate = style.Color("black").Lighter(0.18);
    RoundRect(cr, x, top, w, h, s * 0.05);
    FillAndOutline(cr, style, top, top + h, slate);
    // chalk lines: a row across and the scene and take columns under it
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, std::max(1.0, s * 0.022));
    cairo_move_to(cr, x + w * 0.08, top + h * 0.38);
    cairo_line_to(cr, x + w * 0.92, top + h * 0.38);
    cairo_move_to(cr, x + w * 0.08, top + h * 0.68);
    cairo_line_to(cr, x + w * 0.92, top + h * 0.68);
    cairo_move_to(cr, cx, top + h * 0.38);
    cairo_line_to(cr, cx, top + h * 0.9);
    cairo_stroke(cr);
    Gloss(cr, x + w * 0.26, top + h * 0.2, w * 0.16, h * 0.07, -0.1, 0.18);
    // the lower stick on the slate, the upper raised on the hinge at its left end
    ClapStick(cr, style, x, top - stick, w, stick);
    cairo_save(cr);
    cairo_translate(cr, x, top - stick);
    cairo_rotate(cr, -0.32);
    ClapStick(cr, style, 0, -stick * 1.05, w, stick);
    cairo_restore(cr);
    cairo_arc(cr, x + stick * 0.3, top - stick * 0.75, stick * 0.26, 0, 2 * Pi);
    FillAndOutline(cr, style, top - stick, top - stick * 0.5, style.Color("steel"));
    return true;
}

bool PaintGround(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const Rgba c = style.Color(Str(p.params, "color", "grass"));
    const double shade = (p.number % 3) * 0.04;
    Diamond(cr, p.w / 2, p.h / 2, p.w, p.h);
    VerticalGradient(cr, 0, p.h, c.Lighter(0.08 + shade), c.Darker(0.08));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (Flag(p.params, "tufts", true))
    {
        cairo_set_source_rgba(cr, c.Darker(0.25).r, c.Darker(0.25).g, c.Darker(0.25).b, 0.6);
        cairo_set_line_width(cr, 1.5);
        for (int i = 0; i < 6; ++i)
        {
            const double tx = p.w * (0.3 + 0.4 * std::fmod(i * 0.618 + p.number * 0.13, 1.0));
            const double ty = p.h * (0.35 + 0.3 * std::fmod(i * 0.414 + p.number * 0.29, 1.0));
            cairo_move_to(cr, tx - 3, ty + 2);
            cairo_line_to(cr, tx - 1, ty - 3);
            cairo_move_to(cr, tx + 1, ty + 2);
            cairo_line_to(cr, tx + 3, ty - 3);
            cairo_stroke(cr);
        }
    }
    return true;
}

// The box the picture's opaque pixels cover, in its own units (the whole picture when none show).
struct Box
{
    double x0, y0, x1, y1;
    double cornerX, cornerY; // the opaque pixel nearest its top left corner
};
Box OpaqueBox(cairo_pattern_t* art, double w, double h)
{
    const int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, iw, ih);
    cairo_t* c = cairo_create(img);
    cairo_set_source(c, art);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    int x0 = iw, y0 = ih, x1 = -1, y1 = -1, cx = 0, cy = 0;
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
            if (data[y * stride + x] > 96)
            {
                if (x1 < 0 || x + y < cx + cy) cx = x, cy = y;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    cairo_surface_destroy(img);
    if (x1 < 0) return {0, 0, w, h, 0, 0};
    return {double(x0), double(y0), double(x1 + 1), double(y1 + 1), double(cx), double(cy)};
}

// The picture in faded greys, each pixel from its own brightness (a blend operator would leave
// colour in the clear pixels round its edge), drawn at the target's own resolution.
cairo_pattern_t* GreyOf(cairo_t* cr, cairo_pattern_t* art, double w, double h)
{
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const double d = std::max(1.0, std::hypot(dx, dy));
    const int iw = std::max(1, static_cast<int>(std::ceil(w * d))),
              ih = std::max(1, static_cast<int>(std::ceil(h * d)));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cairo_t* c = cairo_create(img);
    cairo_scale(c, d, d);
    cairo_set_source(c, art);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_surface_flush(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    auto lum = [](uint32_t px) { return ((px >> 16 & 255) * 77 + (px >> 8 & 255) * 150 + (px & 255) * 29) >> 8; };
    // a dark piece (a piano, a stove) lifts further, so under its dust it still reads as grey, not black
    uint64_t lumSum = 0, alphaSum = 0;
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
        {
            const uint32_t px = reinterpret_cast<uint32_t*>(data + y * stride)[x];
            lumSum += lum(px);
            alphaSum += px >> 24;
        }
    const uint32_t mean = alphaSum ? static_cast<uint32_t>(lumSum * 255 / alphaSum) : 255;
    const uint32_t lift = mean * 5 / 8 < 72 ? 152 - mean * 5 / 8 : 80;
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
        {
            uint32_t& px = reinterpret_cast<uint32_t*>(data + y * stride)[x];
            const uint32_t a = px >> 24;
            // faded too: the darkest parts lift to a dusty grey
            const uint32_t v = std::min(a, lum(px) * 5 / 8 + (lift == 80 ? a * 5 / 16 : a * lift / 255));
            px = (a << 24) | (v << 16) | (v << 8) | v;
        }
    cairo_surface_mark_dirty(img);
    cairo_pattern_t* grey = cairo_pattern_create_for_surface(img);
    cairo_surface_destroy(img);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, d, d);
    cairo_pattern_set_matrix(grey, &m);
    return grey;
}

// Broken reads as worn, not smashed: tipped over, faded to dust grey under a film of dust, grime
// and dust specks, a bite out of two corners and a cobweb spun from its top corner. The same on
// every build of the picture.
void WornLook(cairo_t* cr, const Picture& p, cairo_pattern_t* art, double tilt = 0.12)
{
    const Box b = OpaqueBox(art, p.w, p.h);
    const double bw = b.x1 - b.x0, bh = b.y1 - b.y0, r = std::min(bw, bh);
    cairo_push_group(cr);
    cairo_translate(cr, p.w / 2, p.h * 0.6);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -p.w / 2, -p.h * 0.6);
    cairo_push_group(cr);
    cairo_pattern_t* grey = GreyOf(cr, art, p.w, p.h);
    cairo_set_source(cr, grey);
    cairo_paint(cr);
    cairo_pattern_destroy(grey);
    cairo_set_source_rgba(cr, 0.55, 0.5, 0.45, 0.3);
    cairo_mask(cr, art);
    cairo_pattern_t* dust = cairo_pattern_create_linear(0, b.y0, 0, b.y0 + bh * 0.55);
    cairo_pattern_add_color_stop_rgba(dust, 0, 0.93, 0.9, 0.84, 0.6);
    cairo_pattern_add_color_stop_rgba(dust, 1, 0.93, 0.9, 0.84, 0);
    cairo_set_source(cr, dust);
    cairo_mask(cr, art);
    cairo_pattern_destroy(dust);
    uint32_t seed = 2166136261u;
    for (char c : p.asset)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    auto next = [&seed]
    {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    cairo_push_group(cr);
    for (int i = 0; i < 60; ++i)
    {
        const double x = b.x0 + next() * bw, y = b.y0 + next() * bh, dot = r * (0.006 + next() * 0.012);
        cairo_arc(cr, x, y, dot, 0, 2 * Pi);
        if (i % 3 == 0)
            cairo_set_source_rgba(cr, 0.96, 0.94, 0.9, 0.75);
        else
            cairo_set_source_rgba(cr, 0.22, 0.18, 0.14, 0.4);
        cairo_fill(cr);
    }
    cairo_pattern_t* specks = cairo_pop_group(cr);
    cairo_set_source(cr, specks);
    cairo_mask(cr, art);
    cairo_pattern_destroy(specks);
    // bites out of the top right and bottom left corners of what it shows
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    for (const auto& [cx, cy, sx, sy] :
         {std::array<double, 4>{b.x1, b.y0, -1, 1}, std::array<double, 4>{b.x0, b.y1, 1, -1}})
    {
        const double k = r * 0.16;
        cairo_move_to(cr, cx, cy - sy * k);
        cairo_line_to(cr, cx + sx * k * 1.6, cy - sy * k);
        cairo_line_to(cr, cx + sx * k * 1.1, cy + sy * k * 0.5);
        cairo_line_to(cr, cx + sx * k * 1.5, cy + sy * k * 0.9);
        cairo_line_to(cr, cx + sx * k * 0.6, cy + sy * k * 1.3);
        cairo_line_to(cr, cx - sx * k, cy + sy * k * 1.9);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_t* worn = cairo_pop_group(cr);
    cairo_set_source(cr, worn);
    cairo_paint(cr);
    // a cobweb spun from its top left corner, on the piece
    cairo_push_group(cr);
    const double wx = b.cornerX, wy = b.cornerY, wr = r * 0.36;
    cairo_set_line_width(cr, std::max(0.8, r * 0.008));
    cairo_set_source_rgba(cr, 0.97, 0.97, 0.97, 0.85);
    for (int i = 0; i <= 4; ++i)
    {
        const double a = i * Pi / 8;
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx + std::cos(a) * wr, wy + std::sin(a) * wr);
    }
    for (double f : {0.35, 0.62, 0.9})
        for (int i = 0; i < 4; ++i)
        {
            const double a0 = i * Pi / 8, a1 = (i + 1) * Pi / 8, m = (a0 + a1) / 2;
            cairo_move_to(cr, wx + std::cos(a0) * wr * f, wy + std::sin(a0) * wr * f);
            cairo_curve_to(cr, wx + std::cos(m) * wr * f * 0.85, wy + std::sin(m) * wr * f * 0.85,
                           wx + std::cos(m) * wr * f * 0.85, wy + std::sin(m) * wr * f * 0.85,
                           wx + std::cos(a1) * wr * f, wy + std::sin(a1) * wr * f);
        }
    cairo_stroke(cr);
    cairo_pattern_t* cobweb = cairo_pop_group(cr);
    cairo_set_source(cr, cobweb);
    cairo_mask(cr, worn);
    cairo_pattern_destroy(cobweb);
    cairo_pattern_destroy(worn);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void CheeringFigure(cairo_t* cr, const Style& style, const nlohmann::json& look, bool jump);
bool Medallion(cairo_t* cr, const Style& style, const nlohmann::json& params, double cx, double cy, double r,
               std::string& error);

bool PaintObject(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const bool broken = Flag(p.params, "broken");
    const double s = std::min(p.w, p.h);
    const std::string base = Str(p.params, "base", "");
    if (!base.empty())
    {
        Diamond(cr, p.w / 2, p.h * 0.78, p.w * 0.95, p.h * 0.4);
        SetColor(cr, style.Color(base).WithAlpha(0.9));
        cairo_fill_preserve(cr);
        SetColor(cr, style.Color(base).Darker(0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    const auto piece = p.params.find("piece");
    if (piece == p.params.end() && Flag(p.params, "shadow", true))
        Shadow(cr, p.w / 2, p.h * 0.86, p.w * 0.36, p.h * 0.08, 0.45);
    cairo_push_group(cr);
    const double lift = Num(p.params, "lift", 0.42);
    if (p.params.contains("look") && Str(p.params, "pose", "") == "head")
    {
        // a person's round portrait, as the race panel shows its players, in the glyph's place
        const nlohmann::json face = {{"look", p.params["look"]}, {"color", Str(p.params, "face", "sky")}};
        Medallion(cr, style, face, p.w / 2, p.h * (0.9 - lift), s * Num(p.params, "glyphScale", 0.72) * 0.42, error);
    }
    else if (const auto look = p.params.find("look"); look != p.params.end() && look->is_object())
    {
        // a person as the town's figure, cheering (or leaping, "pose": "jump"), as tall as a glyph
        const double k = s * Num(p.params, "glyphScale", 0.72) / 78;
        cairo_save(cr);
        cairo_translate(cr, p.w / 2 - 50 * k, p.h * (0.9 - lift) - 51 * k);
        cairo_scale(cr, k, k);
        CheeringFigure(cr, style, *look, Str(p.params, "pose", "cheer") == "jump");
        cairo_restore(cr);
    }
    else if (piece != p.params.end())
    {
        if (!PaintPiece(cr, style, *piece, p.w, p.h, p.w / 2, p.h / 2, error))
        {
            cairo_pattern_destroy(cairo_pop_group(cr));
            return false;
        }
    }
    else
        Glyph(cr, style, Str(p.params, "glyph", "\U0001F4E6"), p.w / 2, p.h * (0.9 - lift),
              s * Num(p.params, "glyphScale", 0.72));
    cairo_pattern_t* art = cairo_pop_group(cr);
    if (broken)
        WornLook(cr, p, art);
    else
    {
        cairo_set_source(cr, art);
        cairo_paint(cr);
        if (Flag(p.params, "sparkle")) Twinkle(cr, p.w * 0.8, p.h * 0.2, s * 0.1);
    }
    cairo_pattern_destroy(art);
    return true;
}

// A room's floor with its two back walls, on the town's isometric grid: the floor is a diamond
// twice as wide as high filling the picture's width, the walls rise "wall" pixels above its
// two upper edges. The light comes from the left, as on every town object.
void Face(cairo_t* cr, const Style& style, const std::vector<std::pair<double, double>>& pts, const Rgba& c)
{
    PolyPath(cr, pts);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Open water around a deck: a sandy shore rim, the water darker towards the deck, ripples and a
// foam line, and a plank walk from the deck's upper-left edge to the shore. The deck stands
// "water" pixels in from either side, on posts.
void PaintWaterAround(cairo_t* cr, const Style& style, double w, double pad, const Rgba& deck)
{
    const double h = w / 2;
    const Rgba sand = style.Color("sand"), water = style.Color("water");
    Diamond(cr, w / 2, h / 2, w, h);
    VerticalGradient(cr, 0, h, sand.Lighter(0.1), sand.Darker(0.08));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    const double rim = pad * 0.16;
    Diamond(cr, w / 2, h / 2, w - 2 * rim, h - rim);
    VerticalGradient(cr, 0, h, water.Lighter(0.18), water.Darker(0.12));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Foam where the water meets the sand.
    Diamond(cr, w / 2, h / 2, w - 2 * rim - 10, h - rim - 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Ripples: short light arcs scattered over the water, fewer near the deck.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 28; ++i)
    {
        const double x = w * (0.08 + 0.84 * std::fmod(i * 0.618 + 0.11, 1.0));
        const double y = h * (0.12 + 0.76 * std::fmod(i * 0.377 + 0.23, 1.0));
        cairo_move_to(cr, x - w * 0.02, y);
        cairo_curve_to(cr, x - w * 0.01, y - h * 0.012, x + w * 0.01, y - h * 0.012, x + w * 0.02, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The walk to the shore: along the town's other axis from the middle of the deck's
    // upper-left edge to the sand (the two edges lie "pad" apart across).
    const double dw = w - 2 * pad, ex = pad + dw / 4, ey = pad / 2 + dw / 8;
    const double half = dw * 0.05, ax = half * 0.8944, ay = -half * 0.4472;
    const std::pair<double, double> a{ex - ax, ey - ay}, b{ex + ax, ey + ay};
    const std::pair<double, double> c{b.first - pad / 2, b.second - pad / 4}, d{a.first - pad / 2, a.second - pad / 4};
    // The deck's front side and its posts, under the front edges.
    const double left = pad, right = w - pad, mid = h / 2, bottom = h - pad / 2;
    const double side = pad * 0.06, post = dw * 0.03, depth = pad * 0.24;
    for (double t : {0.12, 0.5, 0.88})
        for (int s = 0; s < 2; ++s)
        {
            const double x = s ? w / 2 + (right - w / 2) * t : left + (w / 2 - left) * t;
            const double y = s ? bottom - (bottom - mid) * t : mid + (bottom - mid) * t;
            Diamond(cr, x, y + depth, post * 3.4, post * 1.5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Face(cr, style,
                 {{x - post / 2, y}, {x + post / 2, y}, {x + post / 2, y + depth}, {x - post / 2, y + depth}},
                 s ? deck.Darker(0.45) : deck.Darker(0.3));
        }
    Face(cr, style, {{left, mid}, {w / 2, bottom}, {w / 2, bottom + side}, {left, mid + side}}, deck.Darker(0.25));
    Face(cr, style, {{w / 2, bottom}, {right, mid}, {right, mid + side}, {w / 2, bottom + side}}, deck.Darker(0.4));
    Face(cr, style, {a, b, c, d}, deck.Darker(0.05));
    cairo_set_source_rgba(cr, deck.Darker(0.4).r, deck.Darker(0.4).g, deck.Darker(0.4).b, 0.6);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 5; ++i)
    {
        const double t = i / 5.0;
        cairo_move_to(cr, a.first + (d.first - a.first) * t, a.second + (d.second - a.second) * t);
        cairo_line_to(cr, b.first + (c.first - b.first) * t, b.second + (c.second - b.second) * t);
    }
    cairo_stroke(cr);
}

bool PaintRoomShell(cairo_t* cr, const Style& style, const Picture& p, double w);

bool PaintRoom(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double pad = Num(p.params, "water", 0);
    if (pad > 0)
    {
        PaintWaterAround(cr, style, p.w, pad, style.Color(Str(p.params, "floor", "floor")));
        cairo_save(cr);
        cairo_translate(cr, pad, pad / 2);
    }
    const bool drawn = PaintRoomShell(cr, style, p, p.w - 2 * pad);
    if (pad > 0) cairo_restore(cr);
    return drawn;
}

bool PaintRoomShell(cairo_t* cr, const Style& style, const Picture& p, double w)
{
    const double wall = Num(p.params, "wall", 0), fh = w / 2;
    const double top = wall, mid = wall + fh / 2, bottom = wall + fh;
    const Rgba floor = style.Color(Str(p.params, "floor", "floor"));
    const Rgba walls = style.Color(Str(p.params, "walls", "wall"));
    const Rgba trim = style.Color(Str(p.params, "trim", "wood"));
    if (wall > 0)
    {
        // The left wall faces the light, the right one is in shade.
        Face(cr, style, {{0, mid}, {w / 2, top}, {w / 2, 0}, {0, fh / 2}}, walls);
        Face(cr, style, {{w / 2, top}, {w, mid}, {w, fh / 2}, {w / 2, 0}}, walls.Darker(0.16));
        // Skirting boards along the walls' feet.
        const double skirt = wall * 0.09;
        Face(cr, style, {{0, mid}, {w / 2, top}, {w / 2, top - skirt}, {0, mid - skirt}}, trim);
        Face(cr, style, {{w / 2, top}, {w, mid}, {w, mid - skirt}, {w / 2, top - skirt}}, trim.Darker(0.16));
        // Wallpaper stripes.
        if (Flag(p.params, "stripes", true))
        {
            cairo_save(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
            cairo_set_line_width(cr, w * 0.012);
            for (int i = 1; i < 12; ++i)
            {
                const double t = i / 12.0;
                cairo_move_to(cr, w / 2 * t, mid - (mid - top) * t - skirt);
                cairo_line_to(cr, w / 2 * t, fh / 2 - (fh / 2) * t + 4);
                cairo_move_to(cr, w / 2 + w / 2 * t, top + (mid - top) * t - skirt);
                cairo_line_to(cr, w / 2 + w / 2 * t, (fh / 2) * t + 4);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // The floor, lit from the left, with boards or tiles along one axis.
    PolyPath(cr, {{w / 2, top}, {w, mid}, {w / 2, bottom}, {0, mid}});
    VerticalGradient(cr, top, bottom, floor.Lighter(0.12), floor.Darker(0.1));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const int boards = static_cast<int>(Num(p.params, "boards", 10));
    cairo_set_source_rgba(cr, floor.Darker(0.35).r, floor.Darker(0.35).g, floor.Darker(0.35).b, 0.55);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < boards; ++i)
    {
        const double t = double(i) / boards;
        // From the upper-left edge to the lower-right edge.
        cairo_move_to(cr, w / 2 * t, mid - (mid - top) * t);
        cairo_line_to(cr, w / 2 + w / 2 * t, bottom - (bottom - mid) * t);
        if (Flag(p.params, "tiles"))
        {
            cairo_move_to(cr, w / 2 + w / 2 * t, top + (mid - top) * t);
            cairo_line_to(cr, w / 2 * t, mid + (bottom - mid) * t);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    const std::string rug = Str(p.params, "rug", "");
    if (!rug.empty())
    {
        Diamond(cr, w / 2, mid + fh * 0.05, w * 0.42, fh * 0.42);
        SetColor(cr, style.Color(rug).WithAlpha(0.85));
        cairo_fill_preserve(cr);
        SetColor(cr, style.Color(rug).Darker(0.3));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return true;
}

// The outside of a room: its two front walls and a hipped roof over the floor of a "room"
// picture of the same width and wall, seen from outside. "rise" pixels of roof stand above the
// walls. Broken: grey, its tiles gone in patches.
bool PaintRoof(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double w = p.w, wall = Num(p.params, "wall", 300), rise = Num(p.params, "rise", 300), fh = w / 2;
    const bool broken = Flag(p.params, "broken");
    const Rgba walls = style.Color(Str(p.params, "walls", "wall"));
    Rgba roof = style.Color(Str(p.params, "color", "roof"));
    if (broken) roof = style.Color("stone");
    const double eave = rise + fh / 2; // the eaves' left and right corners
    const double foot = eave + wall;
    // Front walls, the door on the right one.
    Face(cr, style, {{0, foot}, {w / 2, foot + fh / 2}, {w / 2, eave + fh / 2}, {0, eave}}, walls);
    Face(cr, style, {{w / 2, foot + fh / 2}, {w, foot}, {w, eave}, {w / 2, eave + fh / 2}}, walls.Darker(0.16));
    const Rgba wood = style.Color("wood");
    const double dx = w * 0.72, dy = foot + fh / 2 - (dx - w / 2) * 0.5, dw = w * 0.08, dh = wall * 0.62;
    Face(cr, style, {{dx, dy}, {dx + dw, dy - dw / 2}, {dx + dw, dy - dw / 2 - dh}, {dx, dy - dh}},
         broken ? wood.Darker(0.4) : wood);
    for (double t : {0.3, 0.62})
    {
        const double x = w / 2 * t, y = foot - (foot - (foot + fh / 2)) * t - wall * 0.42;
        const double ww = w * 0.07, wh = wall * 0.3;
        Face(cr, style, {{x, y}, {x + ww, y + ww / 2}, {x + ww, y + ww / 2 - wh}, {x, y - wh}},
             broken ? style.Color("grey") : style.Color("sky"));
    }
    // The roof's two front faces meet at the ridge's front end.
    const double ox = w * 0.03;
    const std::pair<double, double> l{-ox + 2, eave + 4}, b{w / 2, eave + fh / 2 + ox}, r{w + ox - 2, eave + 4};
    const std::pair<double, double> apexL{w * 0.34, rise * 0.35}, apexR{w * 0.66, rise * 0.35};
    Face(cr, style, {l, b, {w / 2, rise * 0.35 + fh * 0.16}, apexL}, roof);
    Face(cr, style, {b, r, apexR, {w / 2, rise * 0.35 + fh * 0.16}}, roof.Darker(0.18));
    Face(cr, style, {apexL, {w / 2, rise * 0.35 + fh * 0.16}, apexR, {w / 2, rise * 0.2}}, roof.Lighter(0.15));
    // Rows of tiles.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 6; ++i)
    {
        const double t = i / 6.0;
        const auto lerp = [t](std::pair<double, double> a, std::pair<double, double> c) {
            return std::pair<double, double>{a.first + (c.first - a.first) * t, a.second + (c.second - a.second) * t};
        };
        const auto a0 = lerp(apexL, l), a1 = lerp({w / 2, rise * 0.35 + fh * 0.16}, b), a2 = lerp(apexR, r);
        cairo_move_to(cr, a0.first, a0.second);
        cairo_line_to(cr, a1.first, a1.second);
        cairo_line_to(cr, a2.first, a2.second);
    }
    cairo_stroke(cr);
    if (broken)
    {
        // Holes where tiles fell off, showing the rafters.
        for (int i = 0; i < 4; ++i)
        {
            const double hx = w * (0.25 + 0.16 * i), hy = eave - rise * (0.1 + 0.12 * (i % 2));
            Diamond(cr, hx, hy, w * 0.09, w * 0.045);
            SetColor(cr, style.Color("ink").WithAlpha(0.85));
            cairo_fill(cr);
        }
    }
    else
    {
        // A chimney on the lit side.
        const double cx = w * 0.36, cy = rise * 0.45;
        Face(cr, style,
             {{cx, cy}, {cx + w * 0.05, cy + w * 0.025}, {cx + w * 0.05, cy - rise * 0.3}, {cx, cy - rise * 0.32}},
             style.Color("red").Darker(0.2));
    }
    return true;
}

bool PaintBackdrop(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    VerticalGradient(cr, 0, p.h, style.Color(Str(p.params, "top", "sky")),
                     style.Color(Str(p.params, "bottom", "skyLow")));
    cairo_paint(cr);
    if (Flag(p.params, "clouds", true))
        for (int i = 0; i < 5; ++i)
        {
            const double x = p.w * std::fmod(0.15 + i * 0.37, 1.0), y = p.h * (0.08 + 0.09 * (i % 3));
            for (int k = 0; k < 3; ++k)
            {
                cairo_arc(cr, x + (k - 1) * p.w * 0.05, y - (k == 1 ? p.h * 0.012 : 0), p.w * 0.05, 0, 2 * Pi);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                cairo_fill(cr);
            }
        }
    const std::string hills = Str(p.params, "hills", "");
    if (!hills.empty())
    {
        const Rgba c = style.Color(hills);
        // "hillsAt": the far ridge's height as a part of the picture's; the near one lies lower
        const double far = Num(p.params, "hillsAt", 0.74);
        for (int layer = 0; layer < 2; ++layer)
        {
            const double base = p.h * (layer ? far + 0.08 : far);
            cairo_move_to(cr, 0, p.h);
            cairo_line_to(cr, 0, base);
            for (int i = 0; i <= 8; ++i)
                cairo_line_to(cr, p.w * i / 8.0, base - p.h * 0.05 * std::sin(i * 1.3 + layer * 2.0));
            cairo_line_to(cr, p.w, p.h);
            cairo_close_path(cr);
            SetColor(cr, layer ? c : c.Lighter(0.25));
            cairo_fill(cr);
        }
    }
    // "floor": an indoor photo's floor boards from "floorAt" down, under a skirting board, so a
    // room reads as a room and not as hills under the sky
    const std::string floor = Str(p.params, "floor", "");
    if (!floor.empty())
    {
        const Rgba c = style.Color(floor);
        const double top = p.h * Num(p.params, "floorAt", 0.7);
        VerticalGradient(cr, top, p.h, c.Lighter(0.15), c);
        cairo_rectangle(cr, 0, top, p.w, p.h - top);
        cairo_fill(cr);
        SetColor(cr, c.Darker(0.2));
        cairo_set_line_width(cr, std::max(1.0, p.h * 0.005));
        for (int i = 1; i < 4; ++i)
        {
            const double y = top + (p.h - top) * (i * i) / 16.0;
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, p.w, y);
        }
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, top - p.h * 0.025, p.w, p.h * 0.025);
        SetColor(cr, c.Darker(0.3));
        cairo_fill(cr);
    }
    const std::string glyphs = Str(p.params, "glyphs", "");
    if (!glyphs.empty())
        Glyph(cr, style, glyphs, p.w / 2, p.h * Num(p.params, "glyphsAt", 0.6),
              p.w * Num(p.params, "glyphsScale", 0.5));
    return true;
}

void FigurePart(cairo_t* cr, const Style& style, const nlohmann::json& look, const std::string& part);
void WholeFigure(cairo_t* cr, const Style& style, const nlohmann::json& look);

// The actors of a picture or a scene ("actors": [what, x, y, size], x and y the centre as parts of
// the width and height, size a part of the width), drawn in their order: a later one lies over an
// earlier one.
bool PaintActors(cairo_t* cr, const Style& style, const Picture& p, std::string& error)
{
    if (auto actors = p.params.find("actors"); actors != p.params.end() && actors->is_array())
        for (const auto& a : *actors)
            if (a.is_array() && a.size() == 4 && (a[0].is_string() || a[0].is_object()) && a[1].is_number() &&
                a[2].is_number() && a[3].is_number())
            {
                const double x = p.w * a[1].get<double>(), y = p.h * a[2].get<double>(),
                             size = p.w * a[3].get<double>();
                if (a[0].is_string())
                {
                    Glyph(cr, style, a[0].get<std::string>(), x, y, size);
                    continue;
                }
                if (a[0].contains("emblem"))
                {
                    // one of the shared painters (the coin, the star...), as large as fits "size" square
                    cairo_save(cr);
                    const bool drawn = Emblem(cr, style, Str(a[0], "emblem", ""), a[0], x, y, size, error);
                    cairo_restore(cr);
                    if (!drawn) return false;
                    continue;
                }
                if (a[0].contains("kind"))
                {
                    // a piece of furniture or a building, as large as fits "size" square; broken, in
                    // the town's worn look
                    const bool broken = Flag(a[0], "broken");
                    if (broken) cairo_push_group(cr);
                    cairo_save(cr);
                    cairo_translate(cr, x - size / 2, y - size / 2);
                    const bool drawn = PaintPiece(cr, style, a[0], size, size, size / 2, size / 2, error);
                    cairo_restore(cr);
                    if (broken)
                    {
                        cairo_pattern_t* art = cairo_pop_group(cr);
                        if (drawn) WornLook(cr, p, art, 0); // a building stands on its ground, untipped
                        cairo_pattern_destroy(art);
                    }
                    if (!drawn) return false;
                    continue;
                }
                // A look draws the person as the town's figure, its body "size" high, centred there.
                cairo_save(cr);
                const double k = size / 72;
                cairo_translate(cr, x - 50 * k, y - 51 * k);
                cairo_scale(cr, k, k);
                FigurePart(cr, style, a[0], "shadow");
                WholeFigure(cr, style, a[0]);
                cairo_restore(cr);
            }
    return true;
}

// A scene: the backdrop and its actors over the whole picture, with no frame or caption (a
// backdrop behind a screen).
bool PaintScene(cairo_t* cr, const Style& style, const Picture& p, Insets& insets, std::string& error)
{
    PaintBackdrop(cr, style, p, insets, error);
    return PaintActors(cr, style, p, error);
}

bool PaintPicture(cairo_t* cr, const Style& style, const Picture& p, Insets& insets, std::string& error)
{
    // A comic panel: the backdrop, its actors, a frame and a caption.
    RoundRect(cr, 4, 4, p.w - 8, p.h - 8, 18);
    cairo_save(cr);
    cairo_clip(cr);
    if (!PaintScene(cr, style, p, insets, error))
    {
        cairo_restore(cr);
        return false;
    }
    cairo_restore(cr);
    RoundRect(cr, 4, 4, p.w - 8, p.h - 8, 18);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const std::string caption = Str(p.params, "text", "");
    if (!caption.empty())
    {
        RoundRect(cr, p.w * 0.08, p.h * 0.82, p.w * 0.84, p.h * 0.12, 14);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A picture named "..._zh" is the Chinese one: its caption is "text2" alone.
        const std::string second = Str(p.params, "text2", "");
        const std::string_view suffix = "_zh.png";
        const bool chinese = p.asset.size() > suffix.size() &&
                             p.asset.compare(p.asset.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (chinese && !second.empty())
            CaptionWords(cr, style, second, p.w / 2, p.h * 0.88, p.h * 0.045, p.w * 0.78, p.h * 0.105, style.outline,
                         style.cjkFont);
        else
            CaptionWords(cr, style, caption, p.w / 2, p.h * 0.88, p.h * 0.045, p.w * 0.78, p.h * 0.105, style.outline,
                         style.captionFont);
    }
    return true;
}

// ---- figures ----
// A townsperson in the game's round, outlined style, drawn in a 100x100 frame (feet at y 86). Each
// part ("head", "torso", "armL", "armR", "legL", "legR", its "shadow") is a picture of its own in the same frame,
// so a skeleton turns it about its joint and the parts laid over each other make the whole figure.
// The look ("look": skin, hair, cut, band, shirt, skirt, pants, beard, glasses) is shared with the portraits.

// Outlines in the figure frame's units: one weight whatever size the figure is drawn at.
constexpr double FigureLine = 1.4;

void Capsule(cairo_t* cr, const Style& style, double x0, double y0, double x1, double y1, double width, const Rgba& c)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, width + 2 * FigureLine);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Blob(cairo_t* cr, const Style& style, double cx, double cy, double rx, double ry, const Rgba& c)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, FigureLine * 0.8);
    cairo_stroke(cr);
}

// A head's round, lit from its upper left and outlined.
void LitHead(cairo_t* cr, const Style& style, double cx, double cy, double r, const Rgba& hi, const Rgba& lo)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    FillRadial(cr, cx - 4, cy - 5, 2, cx, cy, r, hi, lo);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, FigureLine);
    cairo_stroke(cr);
}

void FigureHead(cairo_t* cr, const Style& style, const nlohmann::json& look)
{
    const Rgba skin = style.Color(Str(look, "skin", "#f5c9a0")), hair = style.Color(Str(look, "hair", "#6b4226"));
    const std::string cut = Str(look, "cut", "short");
    const double cx = 50, cy = 29, r = 14;
    if (cut == "long" || cut == "scarf") // hair or scarf falling behind the shoulders
    {
        RoundRect(cr, cx - r - 2, cy - 4, 2 * r + 4, 22, 6);
        SetColor(cr, hair);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, FigureLine * 0.8);
        cairo_stroke(cr);
    }
    if (cut == "bun") Blob(cr, style, cx, cy - r - 2, 6, 5, hair);
    if (cut == "ponytail") // a tail swinging out behind the head, tied with a band
    {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r * 0.5, cy - r * 0.8);
        cairo_curve_to(cr, cx + r + 8, cy - r * 0.9, cx + r + 9, cy + 6, cx + r + 3, cy + 13);
        cairo_curve_to(cr, cx + r + 2, cy + 6, cx + r - 1, cy - 2, cx + r * 0.6, cy - r * 0.2);
        cairo_close_path(cr);
        VerticalGradient(cr, cy - r, cy + 13, hair.Lighter(0.15), hair.Darker(0.15));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, FigureLine * 0.8);
        cairo_stroke(cr);
        Blob(cr, style, cx + r + 1.5, cy - r * 0.55, 2.4, 2.4, style.Color(Str(look, "band", "pink")));
    }
    if (cut == "bunches")
        for (double side : {-1.0, 1.0})
            Blob(cr, style, cx + side * (r + 2), cy + 2, 5, 6, hair);
    for (double side : {-1.0, 1.0}) // ears
        Blob(cr, style, cx + side * r, cy + 1, 3, 4, skin.Darker(0.05));
    LitHead(cr, style, cx, cy, r, skin.Lighter(0.25), skin.Darker(0.12));
    // hair over the top of the head: a cap of hair, a scarf, a hard hat, or nothing on a bald head
    cairo_save(cr);
    if (cut == "bald")
    {
        for (double side : {-1.0, 1.0})
            Blob(cr, style, cx + side * (r - 2), cy - 3, 3.5, 5, hair);
    }
    else
    {
        cairo_new_path(cr);
        if (cut == "cap")
        {
            cairo_arc(cr, cx, cy - 2, r + 1.5, Pi, 2 * Pi);
            cairo_close_path(cr);
        }
        else
        {
            cairo_arc(cr, cx, cy, r + 1, Pi * 0.95, Pi * 2.05);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.3, cx + r * 0.1, cy - r * 0.6, cx - r * 0.2, cy - r * 0.45);
            cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.3, cx - r * 0.9, cy - r * 0.1, cx - r - 1, cy + 1);
            cairo_close_path(cr);
        }
        VerticalGradient(cr, cy - r, cy, hair.Lighter(0.2), hair.Darker(0.1));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, FigureLine * 0.8);
        cairo_stroke(cr);
        if (cut == "cap")
        {
            RoundRect(cr, cx - r - 4, cy - 4, 2 * r + 8, 4, 2);
            SetColor(cr, hair.Darker(0.15));
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // the face: eyes with a glint, rosy cheeks and a smile
    for (double side : {-1.0, 1.0})
    {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 5, cy + 2);
        cairo_scale(cr, 1.8, 2.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, style.outline);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 5 + 0.6, cy + 1, 0.7, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 8.5, cy + 6.5, 2.4, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.94, 0.42, 0.45, 0.45);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy + 5.5, 3.2, Pi * 0.2, Pi * 0.8);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (Flag(look, "beard"))
    {
        // a full beard round the jaw, open at the mouth
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r + 0.5, Pi * 0.02, Pi * 0.98);
        cairo_curve_to(cr, cx - r * 0.7, cy + 3, cx - 5, cy + 3.5, cx, cy + 4.5);
        cairo_curve_to(cr, cx + 5, cy + 3.5, cx + r * 0.7, cy + 3, cx + r + 0.5, cy + 0.3);
        cairo_close_path(cr);
        SetColor(cr, hair);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, FigureLine * 0.8);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy + 7.5, 2.6, 0, 2 * Pi);
        SetColor(cr, skin.Darker(0.25));
        cairo_fill(cr);
    }
    if (Flag(look, "glasses"))
    {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 1.1);
        for (double side : {-1.0, 1.0})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + side * 5, cy + 2, 3.6, 0, 2 * Pi);
        }
        cairo_move_to(cr, cx - 1.4, cy + 2);
        cairo_line_to(cr, cx + 1.4, cy + 2);
        cairo_stroke(cr);
    }
}

void FigurePart(cairo_t* cr, const Style& style, const nlohmann::json& look, const std::string& part)
{
    const Rgba skin = style.Color(Str(look, "skin", "#f5c9a0")), shirt = style.Color(Str(look, "shirt", "blue")),
               pants = style.Color(Str(look, "pants", "#3b4f7a"));
    if (part == "legL" || part == "legR")
    {
        const double side = part == "legL" ? -1 : 1, x = 50 + side * 5.5;
        Capsule(cr, style, x, 64, x + side * 0.6, 82, 8, pants);
        Blob(cr, style, x + side * 1.5, 84, 5.5, 3.2, style.Color("ink").Lighter(0.15));
    }
    else if (part == "armL" || part == "armR")
    {
        const double side = part == "armL" ? -1 : 1, x = 50 + side * 12;
        Capsule(cr, style, x, 47, x + side * 3, 62, 6.5, shirt.Darker(0.06));
        Blob(cr, style, x + side * 3.2, 64, 3.6, 3.6, skin);
    }
    else if (part == "torso")
    {
        RoundRect(cr, 38, 41, 24, 27, 8);
        VerticalGradient(cr, 41, 68, shirt.Lighter(0.2), shirt.Darker(0.15));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, FigureLine);
        cairo_stroke(cr);
        cairo_save(cr); // trousers' top and belt
        RoundRect(cr, 38, 41, 24, 27, 8);
        cairo_clip(cr);
        cairo_rectangle(cr, 36, 61, 28, 10);
        SetColor(cr, pants);
        cairo_fill(cr);
        cairo_rectangle(cr, 36, 60, 28, 2);
        SetColor(cr, pants.Darker(0.35));
        cairo_fill(cr);
        cairo_restore(cr);
        RoundRect(cr, 38, 41, 24, 27, 8);
        SetColor(cr, style.outline);
        cairo_stroke(cr);
        if (const std::string skirt = Str(look, "skirt", ""); !skirt.empty())
        {
            // a skirt flaring over the legs' tops from the waist
            const Rgba c = style.Color(skirt);
            cairo_new_path(cr);
            cairo_move_to(cr, 39, 59);
            cairo_line_to(cr, 61, 59);
            cairo_curve_to(cr, 63, 63, 65, 67, 66, 71);
            cairo_curve_to(cr, 56, 73.5, 44, 73.5, 34, 71);
            cairo_curve_to(cr, 35, 67, 37, 63, 39, 59);
            cairo_close_path(cr);
            VerticalGradient(cr, 59, 73, c.Lighter(0.15), c.Darker(0.15));
            cairo_fill_preserve(cr);
            SetColor(cr, style.outline);
            cairo_set_line_width(cr, FigureLine);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 45, 42); // collar
        cairo_line_to(cr, 50, 47);
        cairo_line_to(cr, 55, 42);
        SetColor(cr, shirt.Lighter(0.5));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    else if (part == "head")
        FigureHead(cr, style, look);
    else if (part == "shadow")
        Shadow(cr, 50, 86, 18, 4, 0.4);
}

// The part an asset names after its template's name ("role_main.head.png"); empty for the whole figure.
std::string FigurePartOf(const std::string& asset)
{
    static const std::array<const char*, 7> parts = {"head", "torso", "armL", "armR", "legL", "legR", "shadow"};
    for (const char* part : parts)
        if (const std::string tail = std::string(".") + part + ".png";
            asset.size() > tail.size() && asset.compare(asset.size() - tail.size(), tail.size(), tail) == 0)
            return part;
    return {};
}

void WholeFigure(cairo_t* cr, const Style& style, const nlohmann::json& look)
{
    for (const char* part : {"legL", "legR", "torso", "armL", "armR", "head"})
        FigurePart(cr, style, look, part);
}

// The whole figure with both arms thrown up; leaping, its legs kicked apart too.
void CheeringFigure(cairo_t* cr, const Style& style, const nlohmann::json& look, bool jump)
{
    auto turned = [&](const char* part, double x, double y, double degrees)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, degrees * Pi / 180);
        cairo_translate(cr, -x, -y);
        FigurePart(cr, style, look, part);
        cairo_restore(cr);
    };
    turned("legL", 44.5, 64, jump ? 22 : 0);
    turned("legR", 55.5, 64, jump ? -22 : 0);
    FigurePart(cr, style, look, "torso");
    turned("armL", 38, 47, 128);
    turned("armR", 62, 47, -128);
    FigurePart(cr, style, look, "head");
}

// ---- busts ----
// The people among the kit's marks, drawn as the town's figures are: "person" (a head and
// shoulders), "people" (three of them overlapping: a team), "chef" (in a baker's hat) and
// "unknown" (a grey bust with a question mark: someone not met yet). Each fills about s round
// (cx, cy), one thick outline round the whole so it reads beside the other marks.

// Maps the figure frame's rows top..bottom onto 0.9 of s round (cx, cy); returns the frame's scale.
double BustFrame(cairo_t* cr, double cx, double cy, double s, double top, double bottom)
{
    const double k = s * 0.9 / (bottom - top);
    cairo_translate(cr, cx - 50 * k, cy - (top + bottom) / 2 * k);
    cairo_scale(cr, k, k);
    return k;
}

// Head and shoulders in the figure frame at scale k, the shoulders cut flat at row base. A faceless
// bust has a plain round head in its shirt's colour.
void Bust(cairo_t* cr, const Style& style, const nlohmann::json& look, double k, double base = 68,
          bool faceless = false)
{
    const Rgba shirt = style.Color(Str(look, "shirt", "blue"));
    const auto shoulders = [&]
    {
        cairo_move_to(cr, 26, base);
        cairo_line_to(cr, 26, 57);
        cairo_curve_to(cr, 26, 47, 34, 42, 43, 42);
        cairo_line_to(cr, 57, 42);
        cairo_curve_to(cr, 66, 42, 74, 47, 74, 57);
        cairo_line_to(cr, 74, base);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    shoulders();
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 29, 15, 0, 2 * Pi);
    if (!faceless)
        for (const double side : {-1.0, 1.0})
        {
            cairo_new_sub_path(cr);
            EllipseArc(cr, 50 + side * 14, 30, 3.2, 4.2, 0, 2 * Pi);
        }
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2 * style.outlineWidth / k);
    cairo_stroke(cr);
    cairo_new_path(cr);
    shoulders();
    VerticalGradient(cr, 42, std::min(base, 70.0), shirt.Lighter(0.25), shirt.Darker(0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, FigureLine);
    cairo_stroke(cr);
    // the arms' seams down the sides and the collar under the chin
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, 50 + side * 15, 51);
        cairo_curve_to(cr, 50 + side * 14, 56, 50 + side * 14, 62, 50 + side * 14.5, base);
    }
    SetColor(cr, shirt.Darker(0.3));
    cairo_set_line_width(cr, FigureLine * 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 43, 42.5);
    cairo_line_to(cr, 50, 50);
    cairo_line_to(cr, 57, 42.5);
    SetColor(cr, shirt.Lighter(0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (faceless)
    {
        LitHead(cr, style, 50, 29, 14, shirt.Lighter(0.3), shirt.Darker(0.1));
    }
    else
        FigurePart(cr, style, look, "head");
    cairo_restore(cr);
}

// A baker's white hat in the figure frame: three puffs over a band whose middle is at row band, r
// the puffs' radius, one outline of weight line round it all.
void ChefHat(cairo_t* cr, const Style& style, double band, double r, double line)
{
    const double cx = 50, top = band - r * 2.1;
    const auto crown = [&]
    {
        cairo_new_path(cr);
        for (const double dx : {-0.9, 0.9, 0.0})
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + dx * r, band - r * (dx == 0.0 ? 1.1 : 0.7), r, 0, 2 * Pi);
        }
        cairo_rectangle(cr, cx - r * 1.35, band - r * 0.9, r * 2.7, r * 0.9);
    };
    cairo_save(cr);
    crown();
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    crown();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    VerticalGradient(cr, top, band, style.Color("white"), style.Color("paper").Darker(0.08));
    cairo_fill(cr);
    // the folds between the puffs
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, cx + side * r * 0.5, band - r * 0.55);
        cairo_curve_to(cr, cx + side * r * 0.42, band - r * 1.0, cx + side * r * 0.5, band - r * 1.3,
                       cx + side * r * 0.62, band - r * 1.55);
    }
    SetColor(cr, style.Color("steel").Lighter(0.35));
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    RoundRect(cr, cx - r * 1.5, band - r * 0.5, r * 3, r * 0.9, r * 0.3);
    VerticalGradient(cr, band - r * 0.5, band + r * 0.4, style.Color("white"), style.Color("paper").Darker(0.1));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The cook's look, shared by the cooking game's cook and the chef's mark.
const nlohmann::json& CookLook()
{
    static const nlohmann::json cook = {
        {"skin", "#f2cfae"}, {"hair", "#6b4226"}, {"cut", "short"}, {"shirt", "#f4f4f4"}};
    return cook;
}

bool PeopleEmblem(cairo_t* cr, const Style& style, const std::string& emblem, double cx, double cy, double s)
{
    static const nlohmann::json person = {
        {"skin", "#f5c9a0"}, {"hair", "#6b4226"}, {"cut", "short"}, {"shirt", "blue"}};
    cairo_save(cr);
    bool drawn = true;
    if (emblem == "person")
        Bust(cr, style, person, BustFrame(cr, cx, cy, s, 13, 68));
    else if (emblem == "chef")
    {
        const double k = BustFrame(cr, cx, cy, s, -3, 68);
        Bust(cr, style, CookLook(), k);
        ChefHat(cr, style, 16.5, 8.5, style.outlineWidth / k);
    }
    else if (emblem == "unknown")
    {
        const double k = BustFrame(cr, cx, cy, s, 13, 68);
        Bust(cr, style, {{"shirt", "#6f7686"}}, k, 68, true);
        Words(cr, style, "?", 50, 30, 24, 0, style.Color("white"), style.outline, 2 * style.outlineWidth / k);
    }
    else if (emblem == "people")
    {
        // two behind, on either side and a little higher, one in front; all cut on the front one's row
        static const nlohmann::json left = {
            {"skin", "#e0ac7e"}, {"hair", "#2f2119"}, {"cut", "long"}, {"shirt", "pink"}};
        static const nlohmann::json right = {
            {"skin", "#c68a5e"}, {"hair", "#d79a3c"}, {"cut", "short"}, {"shirt", "green"}};
        const double frontY = cy + s * 0.07, frontS = s * 0.8, bottom = frontY + frontS * 0.9 * (68 - 40.5) / 55;
        for (const auto& [look, side] : {std::pair{&left, -1.0}, std::pair{&right, 1.0}})
        {
            cairo_save(cr);
            const double y = cy - s * 0.07, k = BustFrame(cr, cx + side * s * 0.2, y, s * 0.58, 13, 68);
            Bust(cr, style, *look, k, 40.5 + (bottom - y) / k);
            cairo_restore(cr);
        }
        Bust(cr, style, person, BustFrame(cr, cx, frontY, frontS, 13, 68));
    }
    else
        drawn = false;
    cairo_restore(cr);
    return drawn;
}

bool PaintFigure(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    static const nlohmann::json none = nlohmann::json::object();
    const auto it = p.params.find("look");
    const nlohmann::json& look = it != p.params.end() && it->is_object() ? *it : none;
    const std::string part = FigurePartOf(p.asset);
    if (p.w == p.h)
        cairo_scale(cr, p.w / 100, p.h / 100);
    else
    {
        // another shape of picture: the body (44 x 78 of the frame) as large as fits, feet at the bottom
        const double k = std::min(p.w / 56, p.h / 90);
        cairo_translate(cr, p.w / 2 - 50 * k, p.h * 0.98 - 88 * k);
        cairo_scale(cr, k, k);
    }
    if (part.empty())
    {
        if (Flag(p.params, "shadow", true)) FigurePart(cr, style, look, "shadow");
        WholeFigure(cr, style, look);
    }
    else
        FigurePart(cr, style, look, part);
    return true;
}

// A round portrait of radius r at (cx, cy): the figure's bust of "look" (or an emblem, or a glyph)
// on "color"; false, with the reason, for an emblem there is none of.
bool Medallion(cairo_t* cr, const Style& style, const nlohmann::json& params, double cx, double cy, double r,
               std::string& error)
{
    const Rgba c = style.Color(Str(params, "color", "blue"));
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    VerticalGradient(cr, cy - r, cy + r, c.Lighter(0.4), c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (const auto look = params.find("look"); look != params.end() && look->is_object())
    {
        // the figure's bust, as the town shows the same person
        cairo_new_path(cr); // the clip's circle stays out of the parts' paths
        const double k = r / 27;
        cairo_translate(cr, cx - 50 * k, cy - 39 * k);
        cairo_scale(cr, k, k);
        for (const char* part : {"torso", "armL", "armR", "head"})
            FigurePart(cr, style, *look, part);
    }
    else if (const std::string emblem = Str(params, "emblem", ""); !emblem.empty())
    {
        // a bust's shoulders run off the disc's bottom as the figures' do
        if (!Emblem(cr, style, emblem, params, cx, cy + r * 0.12, r * 2.1, error))
        {
            cairo_restore(cr);
            return false;
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    }
    else
        Glyph(cr, style, Str(params, "glyph", "\U0001F642"), cx, cy + r * 0.12, r * 1.55);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
    return true;
}

bool PaintPortrait(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const double r = std::min(p.w, p.h) * 0.46;
    if (Flag(p.params, "shade"))
    {
        // a person's portrait's round filled flat: laid half clear over the portrait it greys
        // it without darkening its colours towards brown as a tint would
        cairo_arc(cr, p.w / 2, p.h / 2, r, 0, 2 * Pi);
        SetColor(cr, style.Color(Str(p.params, "color", "white")));
        cairo_fill(cr);
        return true;
    }
    return Medallion(cr, style, p.params, p.w / 2, p.h / 2, r, error);
}

// A cottage seen from the front in a square of that size centred on (cx, cy): a tree behind
// it, a red roof with a chimney, two windows and a door, on a round of grass.
void Cottage(cairo_t* cr, const Style& style, double cx, double cy, double size)
{
    const double x0 = cx - size / 2, y0 = cy - size / 2, s = size, line = std::max(1.5, s * 0.035);
    auto fill = [&](const Rgba& c)
    {
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, y0 + s * 0.88);
    cairo_scale(cr, s * 0.46, s * 0.09);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    fill(style.Color("grass"));
    cairo_rectangle(cr, x0 + s * 0.155, y0 + s * 0.5, s * 0.05, s * 0.3);
    fill(style.Color("brown"));
    cairo_new_path(cr);
    cairo_arc(cr, x0 + s * 0.18, y0 + s * 0.42, s * 0.15, 0, 2 * Pi);
    fill(style.Color("green"));
    cairo_rectangle(cr, x0 + s * 0.62, y0 + s * 0.16, s * 0.09, s * 0.2);
    fill(style.Color("stone"));
    cairo_rectangle(cr, x0 + s * 0.25, y0 + s * 0.46, s * 0.5, s * 0.42);
    fill(style.Color("cream"));
    PolyPath(cr, {{x0 + s * 0.16, y0 + s * 0.5}, {cx, y0 + s * 0.12}, {x0 + s * 0.84, y0 + s * 0.5}});
    fill(style.Color("roof"));
    RoundRect(cr, x0 + s * 0.44, y0 + s * 0.64, s * 0.13, s * 0.24, s * 0.05);
    fill(style.Color("wood"));
    for (const double wx : {0.3, 0.62})
    {
        cairo_rectangle(cr, x0 + s * wx, y0 + s * 0.56, s * 0.09, s * 0.09);
        fill(style.Color("sky"));
    }
    cairo_restore(cr);
}

bool PaintLogo(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const std::string text = Str(p.params, "text", "Orvik");
    // The title's own picture above its name, drawn here; else a glyph the recipe names.
    if (Str(p.params, "picture", "") == "cottage")
        Cottage(cr, style, p.w * 0.5, p.h * 0.24, p.h * 0.46);
    else
        Glyph(cr, style, Str(p.params, "glyph", ""), p.w * 0.5, p.h * 0.28, p.h * 0.42);
    cairo_save(cr);
    cairo_select_font_face(cr, style.textFont.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, p.h * 0.42);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double scale = e.width > p.w * 0.9 ? p.w * 0.9 / e.width : 1.0;
    cairo_translate(cr, p.w / 2, p.h * 0.68);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, p.h * 0.09);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, p.h * 0.045);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, -e.height / 2, e.height / 2, style.Color("yellow"), style.Color("orange"));
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

// [chests] ------------------------------------------------------------------------------------

// A band of metal of the trim colour, lit from above.
void Band(cairo_t* cr, const Style& style, const Rgba& trim, double x, double y, double w, double h, double r)
{
    RoundRect(cr, x, y, w, h, r);
    VerticalGradient(cr, y, y + h, trim.Lighter(0.35), trim.Darker(0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 0.7);
    cairo_stroke(cr);
}

// The arched lid of a closed chest over [x0, x1], its rim at y.
void LidPath(cairo_t* cr, double x0, double x1, double y, double rise)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0, y - rise * 0.45);
    cairo_curve_to(cr, x0, y - rise * 1.15, x1, y - rise * 1.15, x1, y - rise * 0.45);
    cairo_line_to(cr, x1, y);
    cairo_close_path(cr);
}

// A treasure chest, closed or open (its lid thrown back, coins and light inside). A paid chest
// ("gem") wears a jewel on its lock; the body and trim colours set wood, silver, gold, ...
bool PaintChest(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const bool open = Flag(p.params, "open");
    const Rgba body = style.Color(Str(p.params, "color", "wood"));
    const Rgba trim = style.Color(Str(p.params, "trim", "gold"));
    const std::string gem = Str(p.params, "gem", "");
    const double w = p.w, h = p.h, ow = style.outlineWidth;
    const double x0 = w * 0.12, x1 = w * 0.88, rim = h * 0.5, bottom = h * 0.86, rise = h * 0.3;
    Shadow(cr, w / 2, bottom + h * 0.03, w * 0.42, h * 0.07, 0.4);
    if (open)
    {
        // The light from inside, behind everything.
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, rim, 0, w / 2, rim, w * 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.4, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // The lid thrown back: its inside shows, darker.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, rim - h * 0.04);
        cairo_line_to(cr, x0 + w * 0.06, h * 0.08);
        cairo_line_to(cr, x1 - w * 0.06, h * 0.08);
        cairo_line_to(cr, x1, rim - h * 0.04);
        cairo_close_path(cr);
        VerticalGradient(cr, h * 0.08, rim, body.Darker(0.45), body.Darker(0.2));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        Band(cr, style, trim, x0 + w * 0.04, h * 0.06, x1 - x0 - w * 0.08, h * 0.06, h * 0.02);
        // Coins heaped above the rim.
        const Rgba coin = style.Color("gold");
        for (int i = 0; i < 7; ++i)
        {
            const double cx = w * (0.24 + 0.086 * i), cy = rim - h * (0.02 + 0.05 * ((i * 3) % 4 == 1));
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1.0, 0.72);
            cairo_arc(cr, 0, 0, w * 0.075, 0, 2 * Pi);
            cairo_restore(cr);
            VerticalGradient(cr, cy - w * 0.06, cy + w * 0.06, coin.Lighter(0.45), coin.Darker(0.15));
            cairo_fill_preserve(cr);
            SetColor(cr, coin.Darker(0.45));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    // The body.
    RoundRect(cr, x0, rim, x1 - x0, bottom - rim, w * 0.05);
    VerticalGradient(cr, rim, bottom, body.Lighter(0.12), body.Darker(0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    // Planks.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 1.5);
    for (int i = 1; i < 3; ++i)
    {
        const double y = rim + (bottom - rim) * i / 3.0;
        cairo_move_to(cr, x0 + ow, y);
        cairo_line_to(cr, x1 - ow, y);
    }
    cairo_stroke(cr);
    if (!open)
    {
        LidPath(cr, x0, x1, rim, rise);
        VerticalGradient(cr, rim - rise, rim, body.Lighter(0.3), body.Darker(0.05));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        // The lid's gloss.
        cairo_save(cr);
        LidPath(cr, x0 + w * 0.06, x1 - w * 0.06, rim - rise * 0.5, rise * 0.4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
        // The straps over the lid.
        for (const double bx : {0.27, 0.73})
        {
            cairo_save(cr);
            LidPath(cr, x0, x1, rim, rise);
            cairo_clip(cr);
            Band(cr, style, trim, w * bx - w * 0.045, rim - rise * 1.1, w * 0.09, rise * 1.1, 0);
            cairo_restore(cr);
        }
    }
    for (const double bx : {0.27, 0.73})
        Band(cr, style, trim, w * bx - w * 0.045, rim, w * 0.09, bottom - rim, 0);
    // The rim between lid and body.
    Band(cr, style, trim, x0 - w * 0.02, rim - h * 0.035, x1 - x0 + w * 0.04, h * 0.07, h * 0.02);
    // The lock plate with its keyhole; a paid chest's jewel above it.
    const double lw = w * 0.15, lh = h * 0.17, lx = w / 2 - lw / 2, ly = rim - lh * 0.3;
    Band(cr, style, trim, lx, ly, lw, lh, w * 0.03);
    if (open)
    {
        cairo_arc(cr, w / 2, ly + lh * 0.45, lw * 0.18, 0, 2 * Pi);
        SetColor(cr, trim.Darker(0.5));
        cairo_fill(cr);
    }
    else
    {
        cairo_arc(cr, w / 2, ly + lh * 0.38, lw * 0.14, 0, 2 * Pi);
        cairo_move_to(cr, w / 2 - lw * 0.08, ly + lh * 0.42);
        cairo_line_to(cr, w / 2 + lw * 0.08, ly + lh * 0.42);
        cairo_line_to(cr, w / 2 + lw * 0.05, ly + lh * 0.75);
        cairo_line_to(cr, w / 2 - lw * 0.05, ly + lh * 0.75);
        cairo_close_path(cr);
        SetColor(cr, style.outline);
        cairo_fill(cr);
    }
    if (!gem.empty())
    {
        const Rgba g = style.Color(gem);
        const double gx = w / 2, gy = open ? ly + lh + h * 0.09 : rim - rise * 0.62, gr = w * 0.07;
        cairo_new_path(cr);
        cairo_move_to(cr, gx, gy - gr);
        cairo_line_to(cr, gx + gr, gy);
        cairo_line_to(cr, gx, gy + gr);
        cairo_line_to(cr, gx - gr, gy);
        cairo_close_path(cr);
        VerticalGradient(cr, gy - gr, gy + gr, g.Lighter(0.5), g.Darker(0.2));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow * 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, gx - gr * 0.3, gy - gr * 0.3, gr * 0.2, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    if (open) Twinkle(cr, w * 0.8, h * 0.3, w * 0.09);
    return true;
}

bool PaintBurst(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2;
    const Rgba c = style.Color(Str(p.params, "color", "white"));
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.3, c.r, c.g, c.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * Pi / 4, rr = i % 2 ? r * 0.55 : r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - 0.15) * rr * 0.3, cy + std::sin(a - 0.15) * rr * 0.3);
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        cairo_line_to(cr, cx + std::cos(a + 0.15) * rr * 0.3, cy + std::sin(a + 0.15) * rr * 0.3);
        cairo_close_path(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return true;
}

// A particle's picture, white so that an emitter's colour over life tints it: a soft dot, a
// four-pointed spark, a five-pointed star, a confetti strip, a thin ring or a soft halo.
bool PaintParticle(cairo_t* cr, const Style&, const Picture& p, Insets&, std::string& error)
{
    const std::string look = Str(p.params, "look", "dot");
    const double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2;
    auto points = [&](int n, double inner)
    {
        for (int i = 0; i < n * 2; ++i)
        {
            const double a = -Pi / 2 + i * Pi / n, rr = i % 2 ? r * inner : r;
            if (i == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
    };
    // White from the middle out, at these opacities (offset, alpha) along the radius.
    auto radial = [&](std::initializer_list<std::pair<double, double>> stops)
    {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        for (const auto& [offset, alpha] : stops)
            cairo_pattern_add_color_stop_rgba(g, offset, 1, 1, 1, alpha);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    };
    if (look == "dot")
        radial({{0, 1}, {0.45, 0.75}, {1, 0}});
    else if (look == "spark" || look == "star")
    {
        points(look == "spark" ? 4 : 5, look == "spark" ? 0.22 : 0.45);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    else if (look == "confetti")
    {
        const double w = p.w * 0.8, h = p.h * 0.45, x = cx - w / 2, y = cy - h / 2, k = h * 0.3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - k, y + k, k, -Pi / 2, 0);
        cairo_arc(cr, x + w - k, y + h - k, k, 0, Pi / 2);
        cairo_arc(cr, x + k, y + h - k, k, Pi / 2, Pi);
        cairo_arc(cr, x + k, y + k, k, Pi, 3 * Pi / 2);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    else if (look == "halo")
        // Clear in the middle, so that laid over a piece it lights the piece's rim, not its face.
        radial({{0, 0}, {0.42, 0}, {0.58, 0.85}, {0.75, 0.4}, {1, 0}});
    else if (look == "ring")
    {
        cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * Pi);
        cairo_set_line_width(cr, r * 0.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
    }
    else
    {
        error = "no particle look \"" + look + "\"";
        return false;
    }
    return true;
}

// A title ribbon: a band with folded tails at both ends, lighter at the top, outlined.
bool PaintRibbon(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const Rgba c = style.Color(Str(p.params, "color", "red"));
    const double ow = style.outlineWidth, w = p.w, h = p.h;
    const double tail = w * 0.12, band = h * 0.72, drop = h - band - ow;
    // The tails behind the band, darker, with a notch cut into their outer ends.
    for (int side = 0; side < 2; ++side)
    {
        const double x0 = side == 0 ? ow : w - ow, dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, drop + ow);
        cairo_line_to(cr, x0 + dir * tail * 1.6, drop + ow);
        cairo_line_to(cr, x0 + dir * tail * 1.6, h - ow);
        cairo_line_to(cr, x0, h - ow);
        cairo_line_to(cr, x0 + dir * tail * 0.5, drop + ow + (h - drop - 2 * ow) / 2);
        cairo_close_path(cr);
        SetColor(cr, c.Darker(0.3));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
    }
    // The band, bowed a little upwards in the middle.
    const double left = tail, right = w - tail, top = ow, bottom = top + band, bow = h * 0.08;
    cairo_move_to(cr, left, top + bow);
    cairo_curve_to(cr, left + (right - left) / 3, top, right - (right - left) / 3, top, right, top + bow);
    cairo_line_to(cr, right, bottom + bow);
    cairo_curve_to(cr, right - (right - left) / 3, bottom, left + (right - left) / 3, bottom, left, bottom + bow);
    cairo_close_path(cr);
    VerticalGradient(cr, top, bottom + bow, c.Lighter(0.3), c.Darker(0.12));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    cairo_move_to(cr, left + ow * 2, top + bow + band * 0.2);
    cairo_curve_to(cr, left + (right - left) / 3, top + band * 0.12, right - (right - left) / 3, top + band * 0.12,
                   right - ow * 2, top + bow + band * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, band * 0.12);
    cairo_stroke(cr);
    return true;
}

// Light rays: wedges from the centre that fade outwards, to turn slowly behind a winner.
bool PaintRays(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2;
    const Rgba c = style.Color(Str(p.params, "color", "yellow"));
    const int count = std::max(4, static_cast<int>(Num(p.params, "count", 16)));
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    const double half = Pi / count * 0.55;
    for (int i = 0; i < count; ++i)
    {
        const double a = i * 2 * Pi / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A soft glow in the middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    return true;
}

// A five-pointed star, gold and outlined; "empty" draws the dark slot a star lands in.
bool PaintStar(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const double cx = p.w / 2, cy = p.h / 2 + p.h * 0.03, ow = style.outlineWidth;
    const double r = std::min(p.w, p.h) / 2 - ow * 1.5, inner = r * 0.5;
    auto path = [&](double scale)
    {
        for (int i = 0; i < 10; ++i)
        {
            const double a = -Pi / 2 + i * Pi / 5, rr = (i % 2 ? inner : r) * scale;
            if (i == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(1);
    if (Flag(p.params, "empty"))
    {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        return true;
    }
    // the one bevelled star the HUD and reward tiles wear, sized to land in its slot
    cairo_new_path(cr);
    const double size = r / 0.48;
    BevelStar(cr, style, style.Color(Str(p.params, "color", "gold")), cx, cy - size * 0.03, size);
    return true;
}

bool PaintPlain(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    SetColor(cr, style.Color(Str(p.params, "color", "white")));
    cairo_paint(cr);
    if (Flag(p.params, "hole"))
    {
        // a round hole touching the edges: a closing circle curtain drawn at any size
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_arc(cr, p.w / 2, p.h / 2, std::min(p.w, p.h) / 2, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    return true;
}

// A speech bubble's tail: a wedge hanging from the bubble's lower edge (the picture's top row)
// whose tip leans to one side, towards the speaker; a layout mirrors it for the other side.
// Filled like the bubble and outlined on its two sides only, so that laid a few rows over the
// bubble's border it runs into the bubble without a seam.
bool PaintTail(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const double lean = Num(p.params, "lean", 0.3);
    if (lean < -0.4 || lean > 0.4)
    {
        error = "a tail leans between -0.4 and 0.4 of its width";
        return false;
    }
    const double ow = style.outlineWidth, w = p.w, h = p.h;
    const double x0 = w * (0.18 - lean * 0.3), x1 = w * (0.82 - lean * 0.3);
    const double tx = w * (0.5 + lean), ty = h - ow;
    auto sides = [&]
    {
        cairo_move_to(cr, x0, 0);
        cairo_curve_to(cr, x0 + w * 0.12, h * 0.45, tx - w * 0.08, h * 0.8, tx, ty);
        cairo_curve_to(cr, tx - w * 0.02, h * 0.55, x1, h * 0.35, x1, 0);
    };
    cairo_new_path(cr);
    sides();
    cairo_close_path(cr);
    SetColor(cr, style.Color(Str(p.params, "fill", "white")));
    cairo_fill(cr);
    cairo_new_path(cr);
    sides();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    const std::string ink = Str(p.params, "color", "");
    SetColor(cr, ink.empty() ? style.outline : style.Color(ink));
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    return true;
}

bool PaintBar(cairo_t* cr, const Style& style, const Picture& p, Insets& insets, std::string&)
{
    const Rgba c = style.Color(Str(p.params, "color", "green"));
    const double r = p.h / 2;
    // A meter ("filled" below 1) is a picture of a bar part way full: a dark trough with an
    // outline, the colour up to the mark, and notches; it is not sliced.
    const double filled = std::clamp(Num(p.params, "filled", 1), 0.0, 1.0);
    if (filled < 1)
    {
        const double ow = style.outlineWidth;
        RoundRect(cr, ow / 2, ow / 2, p.w - ow, p.h - ow, r);
        SetColor(cr, style.Color(Str(p.params, "trough", "ink")).WithAlpha(0.85));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        const double in = ow + 1.5, fw = (p.w - 2 * in) * filled;
        RoundRect(cr, in, in, std::max(fw, p.h - 2 * in), p.h - 2 * in, r - in);
        VerticalGradient(cr, in, p.h - in, c.Lighter(0.35), c.Darker(0.1));
        cairo_fill(cr);
        RoundRect(cr, in + r * 0.3, in + p.h * 0.08, std::max(fw - r * 0.6, 1.0), p.h * 0.2, p.h * 0.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
        cairo_fill(cr);
        const int notches = static_cast<int>(Num(p.params, "notches", 0));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 1.5);
        for (int i = 1; i < notches; ++i)
        {
            const double x = in + (p.w - 2 * in) * i / notches;
            cairo_move_to(cr, x, in + 2);
            cairo_line_to(cr, x, p.h - in - 2);
        }
        cairo_stroke(cr);
        return true;
    }
    RoundRect(cr, 1, 1, p.w - 2, p.h - 2, r);
    VerticalGradient(cr, 0, p.h, c.Lighter(0.35), c.Darker(0.1));
    cairo_fill(cr);
    RoundRect(cr, r * 0.5, p.h * 0.15, p.w - r, p.h * 0.25, p.h * 0.12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    insets = {r + 1, r + 1, r + 1, r + 1};
    return true;
}

// [water and shore] ---------------------------------------------------------------------------

// A chequered strip (a finish line): square cells across "columns", black and white, in a frame.
bool PaintChecker(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const int columns = std::clamp(static_cast<int>(Num(p.params, "columns", 2)), 1, 16);
    const double ow = style.outlineWidth, x0 = ow, y0 = ow, w = p.w - 2 * ow, h = p.h - 2 * ow;
    const double cell = w / columns;
    const int rows = std::max(1, static_cast<int>(std::lround(h / cell)));
    const double ch = h / rows;
    RoundRect(cr, ow / 2, ow / 2, p.w - ow, p.h - ow, Num(p.params, "radius", 4));
    SetColor(cr, style.outline);
    cairo_fill(cr);
    const Rgba dark = style.Color(Str(p.params, "color", "black")), light = style.Color(Str(p.params, "alt", "white"));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            cairo_rectangle(cr, x0 + c * cell, y0 + r * ch, cell, ch);
            SetColor(cr, (r + c) % 2 ? dark : light);
            cairo_fill(cr);
        }
    // A sheen down the strip, so it reads as a painted post rather than a flat pattern.
    if (!Flag(p.params, "sheen", true)) return true;
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 + w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.2);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return true;
}

// A wave line across the picture at height y (crests every width / count): a path of its own,
// or ("joined") the next edge of the path drawn so far.
void WaveLine(cairo_t* cr, double w, double y, double amplitude, int count, double phase, bool joined = false)
{
    const int steps = count * 16;
    for (int i = 0; i <= steps; ++i)
    {
        const double x = w * i / steps;
        const double wy = y + amplitude * std::sin(2 * Pi * (x / w * count) + phase);
        (i || joined ? cairo_line_to : cairo_move_to)(cr, x, wy);
    }
}

// Water meeting the shore: the water fills the top, its edge a row of waves with white foam;
// below the edge the picture is clear (what lies under it, sand, shows).
bool PaintWaves(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    const Rgba c = style.Color(Str(p.params, "color", "water"));
    const int count = std::clamp(static_cast<int>(Num(p.params, "count", 8)), 1, 64);
    const double edge = p.h * Num(p.params, "edge", 0.62), amp = p.h * 0.14;
    cairo_move_to(cr, 0, 0);
    WaveLine(cr, p.w, edge, amp, count, 0, true);
    cairo_line_to(cr, p.w, 0);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, edge + amp, c, c.Lighter(0.25));
    cairo_fill(cr);
    // A lighter band of shallow water behind the foam.
    cairo_new_path(cr);
    WaveLine(cr, p.w, edge - amp * 1.6, amp * 0.6, count, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, p.h * 0.06);
    cairo_stroke(cr);
    cairo_new_path(cr);
    WaveLine(cr, p.w, edge, amp, count, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, p.h * 0.12);
    cairo_stroke(cr);
    // Flecks of foam on the crests.
    for (int i = 0; i < count; ++i)
    {
        const double x = p.w * (i + 0.25) / count;
        cairo_arc(cr, x, edge - amp * 1.1 - p.h * 0.05, p.h * 0.045, 0, 2 * Pi);
        cairo_arc(cr, x + p.w * 0.12 / count, edge - amp * 0.9 - p.h * 0.12, p.h * 0.03, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    return true;
}

// A strip of beach: sand lit from above, a darker wet rim along the top, pebbles and shells.
bool Emblem(cairo_t* cr, const Style& style, const std::string& emblem, const nlohmann::json& params, double cx,
            double cy, double s, std::string& error);

bool PaintBeach(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string& error)
{
    const Rgba c = style.Color(Str(p.params, "color", "sand"));
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    VerticalGradient(cr, 0, p.h, c.Darker(0.12), c.Lighter(0.1));
    cairo_fill(cr);
    const int count = std::clamp(static_cast<int>(Num(p.params, "count", 8)), 1, 64);
    cairo_move_to(cr, 0, 0);
    WaveLine(cr, p.w, p.h * 0.28, p.h * 0.07, count, 2.0, true);
    cairo_line_to(cr, p.w, 0);
    cairo_close_path(cr);
    SetColor(cr, c.Darker(0.25).WithAlpha(0.7));
    cairo_fill(cr);
    const Rgba pebble = style.Color("stone");
    for (int i = 0; i < 24; ++i)
    {
        const double x = p.w * std::fmod(i * 0.618 + 0.07, 1.0), y = p.h * (0.45 + 0.45 * std::fmod(i * 0.37, 1.0));
        const double r = p.h * (0.025 + 0.02 * ((i * 7) % 3));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.4, 1.0);
        cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, (i % 5 == 0 ? style.Color("pink") : pebble).WithAlpha(0.75));
        cairo_fill(cr);
    }
    // the shells lying on the sand: an emblem ("shells")
    const std::string shell = Str(p.params, "shells", "");
    if (!shell.empty())
        for (const double at : {0.14, 0.58, 0.86})
        {
            cairo_save(cr);
            const bool drawn = Emblem(cr, style, shell, p.params, p.w * at, p.h * 0.62, p.h * 0.5, error);
            cairo_restore(cr);
            if (!drawn) return false;
        }
    return true;
}

// [cards] -------------------------------------------------------------------------------------

// A framed picture drawn at its own size (never sliced): a panel with wooden planks, light rays
// behind a glyph, or both; the code writes its words over the top.
bool PaintCard(cairo_t* cr, const Style& style, const Picture& p, Insets& insets, std::string& error)
{
    Picture frame = p;
    frame.params["look"] = "panel";
    if (!PaintFrame(cr, style, frame, insets, error)) return false;
    insets = {0, 0, 0, 0};
    const double ow = style.outlineWidth, in = ow * 2.5;
    const double r =
        std::max(0.0, std::min({Num(p.params, "radius", style.Radius("panel", 20)), p.w / 2, p.h / 2}) - in);
    cairo_save(cr);
    RoundRect(cr, in, in, p.w - 2 * in, p.h - 2 * in, r);
    cairo_clip(cr);
    const int planks = std::clamp(static_cast<int>(Num(p.params, "planks", 0)), 0, 32);
    if (planks > 0)
    {
        const Rgba wood = style.Color(Str(p.params, "fill", "wood"));
        for (int i = 0; i < planks; ++i)
        {
            const double y = in + (p.h - 2 * in) * i / planks, ph = (p.h - 2 * in) / planks;
            cairo_rectangle(cr, 0, y, p.w, ph);
            VerticalGradient(cr, y, y + ph, wood.Lighter(0.12 - 0.04 * (i % 2)), wood.Darker(0.08));
            cairo_fill(cr);
            cairo_move_to(cr, 0, y + ph - 0.75);
            cairo_line_to(cr, p.w, y + ph - 0.75);
            SetColor(cr, wood.Darker(0.4).WithAlpha(0.7));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // Nails at the plank ends, and a knot here and there.
            for (const double nx : {in + 10, p.w - in - 10})
            {
                cairo_arc(cr, nx, y + ph / 2, 2.2, 0, 2 * Pi);
                SetColor(cr, wood.Darker(0.5));
                cairo_fill(cr);
            }
            // A header whose words stand on the middle plank asks for none: a knot reads as a stray mark.
            if (!Flag(p.params, "knots", true)) continue;
            const double kx = p.w * std::fmod(0.23 + i * 0.41, 1.0);
            cairo_save(cr);
            cairo_translate(cr, kx, y + ph / 2);
            cairo_scale(cr, 2.2, 1.0);
            cairo_arc(cr, 0, 0, ph * 0.12, 0, 2 * Pi);
            cairo_restore(cr);
            SetColor(cr, wood.Darker(0.3).WithAlpha(0.6));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    double gx = 0.5, gy = 0.5;
    if (auto at = p.params.find("glyphAt");
        at != p.params.end() && at->is_array() && at->size() == 2 && (*at)[0].is_number() && (*at)[1].is_number())
    {
        gx = (*at)[0].get<double>();
        gy = (*at)[1].get<double>();
    }
    const std::string rays = Str(p.params, "rays", "");
    if (!rays.empty())
    {
        const Rgba c = style.Color(rays);
        const double cx = p.w * gx, cy = p.h * gy, len = std::hypot(p.w, p.h);
        for (int i = 0; i < 16; i += 2)
        {
            const double a0 = i * Pi / 8, a1 = (i + 1) * Pi / 8;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a0) * len, cy + std::sin(a0) * len);
            cairo_line_to(cr, cx + std::cos(a1) * len, cy + std::sin(a1) * len);
            cairo_close_path(cr);
        }
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(p.w, p.h) * 0.6);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.05);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    const double s = std::min(p.w, p.h);
    const std::string glyph = Str(p.params, "glyph", "");
    if (!glyph.empty())
    {
        Shadow(cr, p.w * gx, p.h * gy + s * Num(p.params, "glyphScale", 0.4) * 0.45, s * 0.3, s * 0.06, 0.35);
        Glyph(cr, style, glyph, p.w * gx, p.h * gy, s * Num(p.params, "glyphScale", 0.4));
    }
    if (const std::string emblem = Str(p.params, "emblem", ""); !emblem.empty())
    {
        // a painted emblem in the glyph's place, standing on the same shadow
        const double size = s * Num(p.params, "glyphScale", 0.4);
        Shadow(cr, p.w * gx, p.h * gy + size * 0.45, s * 0.3, s * 0.06, 0.35);
        cairo_save(cr);
        const bool drawn = Emblem(cr, style, emblem, p.params, p.w * gx, p.h * gy, size, error);
        cairo_restore(cr);
        if (!drawn)
        {
            cairo_restore(cr);
            return false;
        }
    }
    cairo_restore(cr);
    return true;
}

bool PaintKitchen(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    // The mini-game's kitchen: a tiled wall with a window and a shelf over a wooden counter
    // whose three plates are where the cakes rise.
    const double counter = p.h * Num(p.params, "counter", 0.62);
    RoundRect(cr, 3, 3, p.w - 6, p.h - 6, 22);
    cairo_save(cr);
    cairo_clip(cr);
    VerticalGradient(cr, 0, counter, style.Color("cream").Lighter(0.3), style.Color("cream"));
    cairo_paint(cr);
    const double tile = p.w / 14.0;
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.35, 0.18);
    for (double x = tile; x < p.w; x += tile)
    {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, counter);
    }
    for (double y = tile; y < counter; y += tile)
    {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, p.w, y);
    }
    cairo_stroke(cr);
    // the window, the sky outside it
    const double wx = p.w * 0.06, wy = p.h * 0.08, ww = p.w * 0.24, wh = counter * 0.62;
    RoundRect(cr, wx, wy, ww, wh, 10);
    VerticalGradient(cr, wy, wy + wh, style.Color("sky"), style.Color("skyLow"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.Color("wood"));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // the shelf with its jars
    const double sy = counter * 0.42;
    RoundRect(cr, p.w * 0.58, sy, p.w * 0.36, p.h * 0.035, 4);
    SetColor(cr, style.Color("wood"));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the board's jam jars on it, one of each colour the recipe lists
    if (const auto jars = p.params.find("jars"); jars != p.params.end() && jars->is_array() && !jars->empty())
    {
        const double jar = p.w * 0.34 / static_cast<double>(jars->size()) * 1.1; // a jar's box, its glass ~0.56
        for (size_t i = 0; i < jars->size(); ++i)
        {
            const double x = p.w * (0.6 + 0.32 * (i + 0.5) / static_cast<double>(jars->size()));
            cairo_save(cr);
            cairo_translate(cr, x - jar / 2, sy - jar * 0.89);
            cairo_scale(cr, jar / 100, jar / 100);
            JamJar(cr, FrameStyle(style, jar),
                   style.Color((*jars)[i].is_string() ? (*jars)[i].get<std::string>() : "red"));
            cairo_restore(cr);
        }
    }
    // the counter: its top edge, then the cupboard doors
    VerticalGradient(cr, counter, p.h, style.Color("wood").Lighter(0.15), style.Color("wood").Darker(0.25));
    cairo_rectangle(cr, 0, counter, p.w, p.h - counter);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, counter - p.h * 0.03, p.w, p.h * 0.05);
    SetColor(cr, style.Color("wood").Lighter(0.35));
    cairo_fill_preserve(cr);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i)
    {
        RoundRect(cr, p.w * (0.03 + i * 0.245), counter + p.h * 0.08, p.w * 0.2, p.h * 0.24, 8);
        SetColor(cr, style.Color("wood").Darker(0.1));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // the plates
    for (const double at : {0.22, 0.5, 0.78})
    {
        cairo_save(cr);
        cairo_translate(cr, p.w * at, counter);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, p.w * 0.1, 0, 2 * Pi);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    RoundRect(cr, 3, 3, p.w - 6, p.h - 6, 22);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 1.5);
    cairo_stroke(cr);
    return true;
}

bool PaintCake(cairo_t* cr, const Style& style, const Picture& p, Insets&, std::string&)
{
    // A cake in its icing colour: "layers" 1 is half made, 2 finished with cream and a cherry;
    // "part" "pipe" is the piping bag that fills it, "drop" a drop of its cream.
    const Rgba c = style.Color(Str(p.params, "color", "red"));
    const std::string part = Str(p.params, "part", "cake");
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (part == "drop")
    {
        const double cx = p.w / 2, r = p.w * 0.32;
        cairo_move_to(cr, cx, p.h * 0.08);
        cairo_curve_to(cr, cx + r * 0.4, p.h * 0.35, cx + r, p.h * 0.5, cx + r, p.h * 0.66);
        cairo_arc(cr, cx, p.h * 0.66, r, 0, Pi);
        cairo_curve_to(cr, cx - r, p.h * 0.5, cx - r * 0.4, p.h * 0.35, cx, p.h * 0.08);
        VerticalGradient(cr, 0, p.h, c.Lighter(0.55), c);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        return true;
    }
    if (part == "cook")
    {
        // the cook: the figures' own bust (shoulders, arms and head) under a baker's hat
        const auto look = p.params.find("look");
        const double k = p.h * 0.25 / 14; // the figure's head (radius 14 at 50, 29) a quarter of the height
        cairo_save(cr);
        cairo_translate(cr, p.w / 2 - 50 * k, p.h * 0.66 - 29 * k);
        cairo_scale(cr, k, k);
        for (const char* piece : {"torso", "armL", "armR", "head"})
            FigurePart(cr, style, look != p.params.end() && look->is_object() ? *look : CookLook(), piece);
        // the hat's band at 0.4 of the height, its puffs 0.14 of the width round
        ChefHat(cr, style, 29 - p.h * 0.26 / k, p.w * 0.14 / k, 2.5 / k);
        cairo_restore(cr);
        return true;
    }
    if (part == "pipe")
    {
        // a cone of cloth pointing down, its cream showing at the tip
        cairo_move_to(cr, p.w * 0.12, p.h * 0.1);
        cairo_line_to(cr, p.w * 0.88, p.h * 0.1);
        cairo_line_to(cr, p.w * 0.56, p.h * 0.78);
        cairo_line_to(cr, p.w * 0.44, p.h * 0.78);
        cairo_close_path(cr);
        VerticalGradient(cr, 0, p.h, style.Color("white"), style.Color("paper"));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        cairo_rectangle(cr, p.w * 0.12, p.h * 0.1, p.w * 0.76, p.h * 0.12);
        SetColor(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, p.w * 0.5, p.h * 0.84, p.w * 0.09, 0, 2 * Pi);
        SetColor(cr, c.Lighter(0.3));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    }
    const int layers = static_cast<int>(Num(p.params, "layers", 1));
    const double w = p.w * 0.8, layer = p.h * 0.3;
    double bottom = p.h * 0.92;
    for (int i = 0; i < layers; ++i)
    {
        const double lw = w * (1.0 - 0.18 * i), lx = (p.w - lw) / 2, top = bottom - layer;
        RoundRect(cr, lx, top, lw, layer, 10);
        VerticalGradient(cr, top, bottom, style.Color("cream").Lighter(0.2), style.Color("cream").Darker(0.15));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        // the icing runs down over the layer's top
        cairo_move_to(cr, lx, top + layer * 0.35);
        for (int k = 0; k <= 6; ++k)
            cairo_line_to(cr, lx + lw * k / 6.0, top + layer * (k % 2 ? 0.55 : 0.3));
        cairo_line_to(cr, lx + lw, top);
        cairo_line_to(cr, lx, top);
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        bottom = top;
    }
    if (layers >= 2)
    {
        cairo_arc(cr, p.w / 2, bottom - p.h * 0.07, p.w * 0.07, 0, 2 * Pi);
        SetColor(cr, style.Color("red"));
        cairo_fill_preserve(cr);
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, p.w / 2 - p.w * 0.025, bottom - p.h * 0.085, p.w * 0.02, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    return true;
}
} // namespace

std::vector<std::string> EmblemPainters(const Style& style, const std::string& emblem, const nlohmann::json& params)
{
    std::vector<std::string> painters;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    for (const auto& [name, family] : EmblemFamilies)
    {
        cairo_t* cr = cairo_create(scratch);
        if (family(cr, style, emblem, params, 8, 8, 16)) painters.emplace_back(name);
        cairo_destroy(cr);
    }
    cairo_surface_destroy(scratch);
    return painters;
}

bool Paint(cairo_t* cr, const Style& style, const Picture& picture, Insets& insets, std::string& error)
{
    using Painter = bool (*)(cairo_t*, const Style&, const Picture&, Insets&, std::string&);
    static const std::map<std::string, Painter> painters = {
        {"gem", PaintGem},           {"special", PaintSpecial},   {"blocker", PaintBlocker}, {"tile", PaintTile},
        {"frame", PaintFrame},       {"icon", PaintIcon},         {"toggle", PaintToggle},   {"ground", PaintGround},
        {"object", PaintObject},     {"backdrop", PaintBackdrop}, {"scene", PaintScene},     {"picture", PaintPicture},
        {"portrait", PaintPortrait}, {"logo", PaintLogo},         {"burst", PaintBurst},     {"plain", PaintPlain},
        {"bar", PaintBar},           {"chest", PaintChest},       {"checker", PaintChecker}, {"waves", PaintWaves},
        {"beach", PaintBeach},       {"card", PaintCard},         {"tail", PaintTail},       {"room", PaintRoom},
        {"roof", PaintRoof},         {"particle", PaintParticle}, {"ribbon", PaintRibbon},   {"rays", PaintRays},
        {"star", PaintStar},         {"kitchen", PaintKitchen},   {"cake", PaintCake},       {"figure", PaintFigure},
    };
    insets = {0, 0, 0, 0};
    const std::string kind = Str(picture.params, "draw", "");
    auto it = painters.find(kind);
    if (it == painters.end())
    {
        error = "no painter \"" + kind + "\"";
        return false;
    }
    WearBefore(cr, style, picture);
    if (!it->second(cr, style, picture, insets, error)) return false;
    WearAfter(cr, picture);
    return true;
}

} // namespace ArtGen
