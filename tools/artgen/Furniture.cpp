// The furniture painters: each kind turns its parameters into solids, drawn back to front.
#include "Furniture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ArtGen
{
// named, not anonymous: the painters' helpers share one unit with these in a unity build
namespace FurnitureSolids
{
constexpr double Pi = 3.14159265358979323846;
// a floor axis runs two pixels across for one down, its length kept
constexpr double Across = 0.894427191, Down = 0.447213595;

// Floor coordinates with z pointing up. On the picture x runs right and down, y runs left and
// down, so a larger x + y is nearer the viewer and must be drawn later.
struct V3
{
    double x = 0, y = 0, z = 0;
};

// One record serves all the kinds, and each kind reads just its own fields. Flat and Rod are
// placed by points and ignore at; the others are placed by at and leave points empty. Turn has to
// mirror both, because it does not look at the kind.
struct Solid
{
    enum Kind
    {
        Box,
        Cylinder,
        Ball,
        Flat,
        Rod,
        Disc,
        Glow
    } kind = Box;
    V3 at;                      // a box's lowest corner; a cylinder's, ball's or disc's middle
    double a = 0, b = 0, h = 0; // a box's size along x, y and up
    double r = 0, top = -1;     // radius (cylinder's top radius; -1: as the bottom)
    double width = 4;           // a rod's thickness, a ring's line
    char plane = 'z';           // a disc's plane
    bool ring = false;
    std::vector<V3> points; // a flat face's corners, a rod's ends
    // Colours are names that the style resolves when drawing. An empty topColor means a lighter
    // tone of color on boxes and cylinders. On a Flat, topColor names no colour: the word "shade"
    // there asks for the darker tone of a side turned from the light.
    std::string color = "wood", topColor;
    // the front's details: on the face towards +y ('y') or +x ('x')
    char face = 'y';
    // Zero leaves a detail out: the drawing loops then run no turn, so the divisions by these
    // counts are never reached.
    int doors = 0, drawers = 0, shelves = 0, burners = 0, slats = 0, keys = 0;
    bool books = false, dial = false, panes = false, bricks = false;
};

// Maps floor space to pixels and holds the small drawing helpers. Paint first uses it with k = 1
// and no offset to measure the piece, then sets k, ox and oy before anything is drawn. The helpers
// expect an empty current path and leave it empty, except Path, whose caller must fill or stroke.
struct Canvas
{
    cairo_t* cr;
    const Style& style;
    double ox = 0, oy = 0, k = 1;
    // In pixels and not multiplied by k, so outlines keep their weight whatever the scale of the
    // piece.
    double line = 2;

    // At k = 1 and no offset, (10, 0, 0) lands at about (8.9, 4.5), (0, 10, 0) at (-8.9, 4.5) and
    // (0, 0, 10) at (0, -10), since cairo's y grows downwards. Depth is lost here, which is why
    // the order of drawing decides what hides what.
    std::pair<double, double> P(const V3& v) const
    {
        return {ox + k * (v.x - v.y) * Across, oy + k * ((v.x + v.y) * Down - v.z)};
    }
    void Color(const Rgba& c) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
    void Path(const std::vector<V3>& pts) const
    {
        // Drops whatever an earlier call left, so the polygon is not joined to it.
        cairo_new_path(cr);
        for (size_t i = 0; i < pts.size(); ++i)
        {
            const auto [x, y] = P(pts[i]);
            (i ? cairo_line_to : cairo_move_to)(cr, x, y);
        }
        cairo_close_path(cr);
    }
    void Fill(const std::vector<V3>& pts, const Rgba& c, bool outline = true) const
    {
        Path(pts);
        Color(c);
        if (!outline)
        {
            cairo_fill(cr);
            return;
        }
        // The path must survive the fill, because Outline strokes the current path. Without an
        // outline the plain fill above uses it up instead.
        cairo_fill_preserve(cr);
        Outline();
    }
    // Strokes the path already set on the context and clears it, so it has to follow a fill that
    // preserves the path.
    void Outline() const
    {
        Color(style.outline);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The width w is in pixels; callers that want it to grow with the piece multiply by k
    // themselves. The line is added to the current path without clearing it, so a path left over
    // from before would be stroked as well.
    void Segment(const V3& a, const V3& b, const Rgba& c, double w) const
    {
        const auto [x0, y0] = P(a);
        const auto [x1, y1] = P(b);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Color(c);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
};

// A missing key and a value of the wrong type both give the fallback without an error, so a
// misspelt or quoted number in a recipe shows up as the default size.
double Num(const nlohmann::json& p, const char* key, double fallback)
{
    auto it = p.find(key);
    return it != p.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string Str(const nlohmann::json& p, const char* key, const std::string& fallback)
{
    auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Counts just a JSON true: a missing key, the number 1 or the string "true" all read as false.
bool Flag(const nlohmann::json& p, const char* key)
{
    auto it = p.find(key);
    return it != p.end() && it->is_boolean() && it->get<bool>();
}

// A point on a box's front face: u across it (left to right as seen), v up it.
V3 OnFace(const Solid& s, double u, double v)
{
    const double z = s.at.z + v * s.h;
    // On the +x face, u runs against y, because a larger y lies further left in the picture. A box
    // with y from -25 to 25 has u = 0 at y = 25 and u = 1 at y = -25.
    if (s.face == 'x') return {s.at.x + s.a, s.at.y + s.b - u * s.b, z};
    return {s.at.x + u * s.a, s.at.y + s.b, z};
}

std::vector<V3> FaceQuad(const Solid& s, double u0, double v0, double u1, double v1)
{
    // The corners go round the edge, so Path closes them into a quad that does not cross itself.
    return {OnFace(s, u0, v0), OnFace(s, u1, v0), OnFace(s, u1, v1), OnFace(s, u0, v1)};
}

void Knob(const Canvas& c, const V3& at)
{
    const auto [x, y] = c.P(at);
    // The radius follows the scale but stops at 1.5 pixels: at k = 0.5 it would be 1.3 and is
    // raised to 1.5, so handles stay visible on small pictures.
    cairo_arc(c.cr, x, y, std::max(1.5, c.k * 2.6), 0, 2 * Pi);
    c.Color(c.style.Color("gold"));
    cairo_fill_preserve(c.cr);
    c.Color(c.style.outline);
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
}

// Draws the details in a fixed order, each over the one before, so a dial covers the door panels
// behind it. The colour of the face is passed in because seams and recesses are darker tones of
// it, and the two visible sides differ in shade.
void FaceDetails(const Canvas& c, const Solid& s, const Rgba& front)
{
    const Rgba seam = front.Darker(0.35);
    const double inset = 0.06;
    // Seams run just between neighbours: two doors get one at u = 0.5, a single door gets none.
    for (int i = 1; i < s.doors; ++i)
        c.Segment(OnFace(s, double(i) / s.doors, inset), OnFace(s, double(i) / s.doors, 1 - inset), seam, c.line);
    for (int i = 0; i < s.doors; ++i)
    {
        const double u0 = double(i) / s.doors, u1 = double(i + 1) / s.doors;
        c.Path(FaceQuad(s, u0 + 0.05, 0.08, u1 - 0.05, 0.92));
        c.Color(seam.WithAlpha(0.5));
        cairo_set_line_width(c.cr, std::max(1.0, c.line * 0.6));
        cairo_stroke(c.cr);
        // Even doors carry the knob near their right edge, odd ones near their left, so pairs open
        // from the middle. With two doors the knobs sit at u = 0.4 and 0.6.
        Knob(c, OnFace(s, i % 2 ? u0 + 0.1 : u1 - 0.1, 0.5));
    }
    for (int i = 0; i < s.drawers; ++i)
    {
        // Drawers are counted from the bottom up, each an equal share of the height.
        const double v0 = double(i) / s.drawers, v1 = double(i + 1) / s.drawers;
        c.Path(FaceQuad(s, 0.07, v0 + 0.07, 0.93, v1 - 0.05));
        c.Color(seam.WithAlpha(0.6));
        cairo_set_line_width(c.cr, std::max(1.0, c.line * 0.6));
        cairo_stroke(c.cr);
        Knob(c, OnFace(s, 0.5, (v0 + v1) / 2));
    }
    if (s.shelves > 0)
    {
        static const char* spines[] = {"red", "blue", "green", "yellow", "purple", "teal", "orange", "brown"};
        const double band = 1.0 / s.shelves;
        // Counts books over all the shelves and not per shelf, so the pattern of widths and
        // colours runs on instead of starting again on each board.
        int n = 0;
        for (int i = 0; i < s.shelves; ++i)
        {
            // The gaps left at the bottom and top of a band show the face itself, which reads as
            // the boards. With four shelves the first recess runs from 0.025 to 0.24 of the
            // height.
            const double v0 = i * band + band * 0.1, v1 = (i + 1) * band - band * 0.04;
            c.Fill(FaceQuad(s, 0.07, v0, 0.93, v1), front.Darker(0.55), false);
            if (!s.books) continue;
            double u = 0.09;
            while (u < 0.88)
            {
                // The remainders give a fixed, uneven row without random numbers, so the same
                // piece paints the same way each time. Widths cycle through 0.05, 0.085 and 0.12,
                // heights through 0.62, 0.86 and 0.74 of the recess.
                const double wide = 0.05 + 0.035 * ((n * 7) % 3), tall = 0.62 + 0.12 * ((n * 5) % 3);
                // The last book is cut at 0.91 to stay inside the recess, which ends at 0.93. As u
                // is below 0.88 here, each book still has some width and the loop moves on.
                const double u1 = std::min(0.91, u + wide);
                c.Fill(FaceQuad(s, u, v0, u1, v0 + (v1 - v0) * tall), c.style.Color(spines[n % 8]), false);
                c.Segment(OnFace(s, u1, v0), OnFace(s, u1, v0 + (v1 - v0) * tall), Rgba{0, 0, 0, 0.35}, 1);
                u = u1 + 0.008;
                ++n;
            }
        }
    }
    if (s.dial)
    {
        std::vector<V3> ring;
        for (int i = 0; i < 24; ++i)
        {
            const double t = 2 * Pi * i / 24;
            ring.push_back(
                OnFace(s, 0.5 + 0.32 * std::cos(t), 0.78 + 0.32 * (s.a > 0 ? s.a : s.b) / s.h * std::sin(t)));
        }
        c.Fill(ring, c.style.Color("cream"));
        // The hands go from the middle of the dial straight up and to the right, so it reads three
        // o'clock. They come after the face, whose fill would cover them.
        c.Segment(OnFace(s, 0.5, 0.78), OnFace(s, 0.5, 0.85), c.style.outline, c.line);
        c.Segment(OnFace(s, 0.5, 0.78), OnFace(s, 0.64, 0.78), c.style.outline, c.line);
    }
    if (s.panes)
    {
        // The glass goes first, then the crossing bars in the colour of the face, then a white
        // glint over both.
        c.Fill(FaceQuad(s, 0.12, 0.12, 0.88, 0.88), c.style.Color("ice").Lighter(0.2));
        c.Segment(OnFace(s, 0.5, 0.12), OnFace(s, 0.5, 0.88), front, c.line * 2);
        c.Segment(OnFace(s, 0.12, 0.5), OnFace(s, 0.88, 0.5), front, c.line * 2);
        c.Segment(OnFace(s, 0.2, 0.8), OnFace(s, 0.38, 0.6), Rgba{1, 1, 1, 0.8}, c.line * 1.5);
    }
    if (s.bricks)
    {
        // At least two rows, however low the box. A height of 100 gives 7 rows with 6 seams
        // between them.
        const int rows = std::max(2, static_cast<int>(s.h / 14));
        for (int i = 1; i < rows; ++i)
            c.Segment(OnFace(s, 0, double(i) / rows), OnFace(s, 1, double(i) / rows), seam.WithAlpha(0.6), 1);
        const double across = s.face == 'x' ? s.b : s.a;
        const int cols = std::max(2, static_cast<int>(across / 26));
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
            {
                // Odd rows are shifted by half a brick. With three columns an even row has joints
                // at 1/3 and 2/3, an odd one at 1/6, 1/2 and 5/6. The joint at u = 0 is skipped,
                // as the outline of the box already runs there.
                const double u = (j + (i % 2 ? 0.5 : 0.0)) / cols;
                if (u <= 0 || u >= 1) continue;
                c.Segment(OnFace(s, u, double(i) / rows), OnFace(s, u, double(i + 1) / rows), seam.WithAlpha(0.6), 1);
            }
    }
}

// Fills just the three sides that can be seen, towards +y, towards +x and the top. The details
// come after all three fills, since a later fill would paint over them.
void DrawBox(const Canvas& c, const Solid& s)
{
    const double x0 = s.at.x, y0 = s.at.y, z0 = s.at.z, x1 = x0 + s.a, y1 = y0 + s.b, z1 = z0 + s.h;
    const Rgba base = c.style.Color(s.color);
    const Rgba top = s.topColor.empty() ? base.Lighter(0.22) : c.style.Color(s.topColor);
    // The light comes from the left: the +y side has the plain colour, the +x side is darker and
    // the top lighter.
    const Rgba left = base, right = base.Darker(0.24);
    c.Fill({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, left);
    c.Fill({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, right);
    c.Fill({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, top);
    FaceDetails(c, s, s.face == 'x' ? right : left);
    for (int i = 1; i < s.slats; ++i)
    {
        // slats run along the longer side of the top
        const double t = double(i) / s.slats;
        // A square top counts as running along x. Three slats give two lines, at one and two
        // thirds of the shorter side.
        if (s.a >= s.b)
            c.Segment({x0, y0 + t * s.b, z1}, {x1, y0 + t * s.b, z1}, top.Darker(0.3), 1.2);
        else
            c.Segment({x0 + t * s.a, y0, z1}, {x0 + t * s.a, y1, z1}, top.Darker(0.3), 1.2);
    }
    if (s.keys > 0)
    {
        // the keyboard: white keys across the top, every other pair with a black key behind
        const bool alongX = s.a >= s.b;
        for (int i = 1; i < s.keys; ++i)
        {
            const double t = double(i) / s.keys;
            if (alongX)
                c.Segment({x0 + t * s.a, y0, z1}, {x0 + t * s.a, y1, z1}, c.style.outline.WithAlpha(0.6), 1);
            else
                c.Segment({x0, y0 + t * s.b, z1}, {x1, y0 + t * s.b, z1}, c.style.outline.WithAlpha(0.6), 1);
            if (i % 7 == 3 || i % 7 == 0) continue;
            if (alongX)
                c.Segment({x0 + t * s.a, y0, z1}, {x0 + t * s.a, y0 + s.b * 0.55, z1}, c.style.Color("black"), 3);
            else
                c.Segment({x0, y0 + t * s.b, z1}, {x0 + s.a * 0.55, y0 + t * s.b, z1}, c.style.Color("black"), 3);
        }
    }
    for (int i = 0; i < s.burners; ++i)
    {
        // Burners fill rows of two. The divisions i / 2 and (burners + 1) / 2 are whole-number
        // ones: four burners sit at 0.25 and 0.75 both ways, while a single one is at u = 0.25 and
        // v = 0.5.
        const double u = (i % 2 + 0.5) / 2, v = (i / 2 + 0.5) / std::max(1, (s.burners + 1) / 2);
        const V3 m{x0 + u * s.a, y0 + v * s.b, z1};
        const auto [px, py] = c.P(m);
        const double rr = std::min(s.a, s.b) * 0.18 * c.k;
        // The circle is flattened by a scaled matrix that is undone before the stroke. A path
        // survives the restore, and stroking afterwards keeps the line equally thick all round;
        // under the scale it would be squashed too.
        cairo_save(c.cr);
        cairo_translate(c.cr, px, py);
        // A floor circle appears twice as wide as high. The factors are rounded from the square
        // root of two times Across and Down, as in DrawCylinder.
        cairo_scale(c.cr, rr * 1.26, rr * 0.63);
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(c.cr);
        c.Color(c.style.Color("black"));
        cairo_fill_preserve(c.cr);
        c.Color(c.style.Color("steel"));
        cairo_set_line_width(c.cr, 1.5);
        cairo_stroke(c.cr);
    }
}

// Draws the side as one silhouette, then the top ellipse over its upper end. The position is the
// middle of the base, not of the whole body.
void DrawCylinder(const Canvas& c, const Solid& s)
{
    // A top radius of 0 is a real value and makes a cone; just a negative one means the same as
    // the base.
    const double r0 = s.r, r1 = s.top >= 0 ? s.top : s.r;
    const auto [bx, by] = c.P(s.at);
    const auto [tx, ty] = c.P({s.at.x, s.at.y, s.at.z + s.h});
    // Half the width and half the height of a floor circle of radius 1. A radius of 10 at k = 1
    // becomes an ellipse reaching about 12.6 pixels sideways and 6.3 up and down.
    const double ax = std::sqrt(2.0) * Across * c.k, ay = std::sqrt(2.0) * Down * c.k;
    const Rgba base = c.style.Color(s.color);
    cairo_t* cr = c.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, tx - r1 * ax, ty);
    cairo_line_to(cr, bx - r0 * ax, by);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // A scale of zero gives a matrix that cannot be inverted, which puts the cairo context into an
    // error state and stops later drawing. The small minimum lets a body come to a point at its
    // base.
    cairo_scale(cr, std::max(0.01, r0 * ax), std::max(0.01, r0 * ay));
    // With y growing downwards, going backwards from Pi to 0 passes through the lowest point, so
    // this is the near half of the base. The far half is hidden by the body.
    cairo_arc_negative(cr, 0, 0, 1, Pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, tx + r1 * ax, ty);
    cairo_close_path(cr);
    // The shading runs across the base from the lit left edge to the dark right one. Only x
    // matters, so it is the same at each height.
    cairo_pattern_t* g = cairo_pattern_create_linear(bx - r0 * ax, 0, bx + r0 * ax, 0);
    const Rgba hi = base.Lighter(0.2), lo = base.Darker(0.3);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(g, 0.35, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so ours can be dropped here while later
    // calls may still use the pattern.
    cairo_pattern_destroy(g);
    c.Outline();
    // A cone has no top face, and scaling by a zero radius below would break the context.
    if (r1 <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, r1 * ax, r1 * ay);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    c.Color(s.topColor.empty() ? base.Lighter(0.25) : c.style.Color(s.topColor));
    cairo_fill_preserve(cr);
    c.Outline();
}

void DrawBall(const Canvas& c, const Solid& s)
{
    // Here the position is the centre of the ball, so one resting on the floor needs z equal to
    // its radius.
    const auto [x, y] = c.P(s.at);
    const double r = s.r * c.k * 1.1;
    const Rgba base = c.style.Color(s.color);
    cairo_arc(c.cr, x, y, r, 0, 2 * Pi);
    // The bright spot sits up and to the left of the centre, matching the light on boxes and
    // cylinders.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r * 1.1);
    const Rgba hi = base.Lighter(0.3), lo = base.Darker(0.3);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(c.cr, g);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(g);
    c.Outline();
}

void DrawDisc(const Canvas& c, const Solid& s)
{
    // The circle is built from 32 points in floor space and each is projected, so the same code
    // serves an upright wheel and a disc lying flat.
    std::vector<V3> pts;
    for (int i = 0; i < 32; ++i)
    {
        const double t = 2 * Pi * i / 32, u = s.r * std::cos(t), v = s.r * std::sin(t);
        V3 p = s.at;
        // Plane 'x' stands across the x axis and 'y' across the y axis; any other letter lies
        // level.
        if (s.plane == 'x')
            p = {p.x, p.y + u, p.z + v};
        else if (s.plane == 'y')
            p = {p.x + u, p.y, p.z + v};
        else
            p = {p.x + u, p.y + v, p.z};
        pts.push_back(p);
    }
    if (!s.ring)
    {
        c.Fill(pts, c.style.Color(s.color));
        return;
    }
    c.Path(pts);
    c.Color(c.style.outline);
    cairo_set_line_width(c.cr, s.width * c.k + c.line * 2);
    cairo_stroke(c.cr);
    c.Path(pts);
    c.Color(c.style.Color(s.color));
    cairo_set_line_width(c.cr, s.width * c.k);
    cairo_stroke(c.cr);
}

void DrawSolid(const Canvas& c, const Solid& s)
{
    switch (s.kind)
    {
    case Solid::Box:
        DrawBox(c, s);
        break;
    case Solid::Cylinder:
        DrawCylinder(c, s);
        break;
    case Solid::Ball:
        DrawBall(c, s);
        break;
    case Solid::Flat:
    {
        const Rgba base = c.style.Color(s.color);
        c.Fill(s.points, s.topColor == "shade" ? base.Darker(0.24) : base);
        break;
    }
    case Solid::Rod:
        // A rod without exactly two ends is skipped without an error; ReadSolid refuses such a
        // part before it gets here.
        if (s.points.size() == 2)
        {
            c.Segment(s.points[0], s.points[1], c.style.outline, s.width * c.k + c.line * 2);
            // The coloured line goes over a wider dark one, as with a ring, so the order of the
            // two calls makes the outline.
            c.Segment(s.points[0], s.points[1], c.style.Color(s.color), s.width * c.k);
        }
        break;
    case Solid::Disc:
        DrawDisc(c, s);
        break;
    case Solid::Glow:
    {
        const auto [x, y] = c.P(s.at);
        const Rgba g = c.style.Color(s.color);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, s.r * c.k);
        // Light fades from three quarters opaque to nothing at the radius. The alpha of the named
        // colour is not used, and a glow gets no outline.
        cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
        cairo_set_source(c.cr, p);
        cairo_arc(c.cr, x, y, s.r * c.k, 0, 2 * Pi);
        cairo_fill(c.cr);
        cairo_pattern_destroy(p);
        break;
    }
    }
}

// The screen points that bound a solid, for fitting a piece to its picture.
void Bounds(const Solid& s, std::vector<V3>& out)
{
    // The points stay in floor space, and Paint projects them. It also reads their z to find what
    // touches the floor, so they must not be reduced to two dimensions here.
    switch (s.kind)
    {
    case Solid::Box:
        // The three bits of i choose the near or far end on each axis: i = 5 is x + a, y, z + h.
        for (int i = 0; i < 8; ++i)
            out.push_back({s.at.x + (i & 1 ? s.a : 0), s.at.y + (i & 2 ? s.b : 0), s.at.z + (i & 4 ? s.h : 0)});
        break;
    case Solid::Cylinder:
    case Solid::Ball:
    case Solid::Disc:
    case Solid::Glow:
    {
        const double r = std::max(s.r, s.top), h = s.kind == Solid::Cylinder ? s.h : 0;
        // A cylinder reaches from its base upwards, the others lie around their middle. The points
        // are the corners of a box around the round body, so the bounds are somewhat wider than
        // what is drawn.
        const double lo = s.kind == Solid::Cylinder ? 0 : -r, hi = s.kind == Solid::Cylinder ? h : r;
        for (double dx : {-r, r})
            for (double dy : {-r, r})
                for (double dz : {lo, hi})
                    out.push_back({s.at.x + dx, s.at.y + dy, s.at.z + dz});
        break;
    }
    default:
        // Flats and rods are bounded by their points alone; the thickness of a rod is not counted.
        out.insert(out.end(), s.points.begin(), s.points.end());
    }
}

// ---- the kinds: each builds its solids in a frame whose front faces +y ----

Solid MakeBox(double x, double y, double z, double a, double b, double h, const std::string& color)
{
    // The kind stays at its default, Box. The position is the lowest corner, so a caller centring
    // a piece passes minus half its size.
    Solid s;
    s.at = {x, y, z};
    s.a = a;
    s.b = b;
    s.h = h;
    s.color = color;
    return s;
}

Solid MakeCylinder(double x, double y, double z, double r, double h, const std::string& color, double top = -1)
{
    Solid s;
    s.kind = Solid::Cylinder;
    s.at = {x, y, z};
    s.r = r;
    s.h = h;
    s.top = top;
    s.color = color;
    return s;
}

Solid MakeBall(double x, double y, double z, double r, const std::string& color)
{
    Solid s;
    s.kind = Solid::Ball;
    s.at = {x, y, z};
    s.r = r;
    s.color = color;
    return s;
}

Solid MakeRod(V3 a, V3 b, double width, const std::string& color)
{
    Solid s;
    s.kind = Solid::Rod;
    s.points = {a, b};
    s.width = width;
    s.color = color;
    return s;
}

Solid MakeGlow(double x, double y, double z, double r, const std::string& color)
{
    Solid s = MakeBall(x, y, z, r, color); // placed as a ball, drawn as light
    s.kind = Solid::Glow;
    return s;
}

// Puts four square legs inside the corners of a w by d footprint centred on the origin, outer
// sides flush with it: w = 100 and t = 6 start them at x = -50 and 44. The back pair comes first
// because the list order is the drawing order.
void Legs(std::vector<Solid>& out, double w, double d, double h, double t, const std::string& color)
{
    for (double y : {-d / 2, d / 2 - t})
        for (double x : {-w / 2, w / 2 - t})
            out.push_back(MakeBox(x, y, 0, t, t, h, color));
}

void Cabinet(const nlohmann::json& p, std::vector<Solid>& out)
{
    // The height includes the legs: h = 100 with legs = 10 gives a body of 90 that starts at 10. A
    // crown comes on top of that and makes the piece taller than h.
    const double w = Num(p, "w", 100), d = Num(p, "d", 50), h = Num(p, "h", 100), legs = Num(p, "legs", 0);
    const std::string color = Str(p, "color", "wood");
    if (legs > 0) Legs(out, w, d, legs, 6, Str(p, "legColor", color));
    Solid body = MakeBox(-w / 2, -d / 2, legs, w, d, h - legs, color);
    body.topColor = Str(p, "top", "");
    // The counts are read as numbers and cut to whole ones, so 2.7 doors become 2.
    body.doors = static_cast<int>(Num(p, "doors", 0));
    body.drawers = static_cast<int>(Num(p, "drawers", 0));
    body.shelves = static_cast<int>(Num(p, "shelves", 0));
    body.books = Flag(p, "books");
    body.burners = static_cast<int>(Num(p, "burners", 0));
    body.dial = Flag(p, "dial");
    body.panes = Flag(p, "glass");
    body.bricks = Flag(p, "bricks");
    body.slats = static_cast<int>(Num(p, "slats", 0));
    out.push_back(body);
    if (const double crown = Num(p, "crown", 0); crown > 0)
    {
        // The crown stands out by 4 on each side and is pushed after the body, so it covers the
        // body's top face.
        Solid c = MakeBox(-w / 2 - 4, -d / 2 - 4, h, w + 8, d + 8, crown, Str(p, "crownColor", color));
        out.push_back(c);
    }
}

void Seat(const nlohmann::json& p, std::vector<Solid>& out)
{
    // The values seat, back and armH are all heights above the floor, not sizes of their own, so
    // the boxes below subtract legs from them.
    const double w = Num(p, "w", 180), d = Num(p, "d", 85), legs = Num(p, "legs", 10), seat = Num(p, "seat", 45);
    const double back = Num(p, "back", 85), thick = Num(p, "backThick", 18), armH = Num(p, "armH", 62);
    // Without arms the width is 0, so the sums below give the base the full width with no separate
    // case.
    const double arm = Flag(p, "arms") ? Num(p, "armThick", 18) : 0;
    const std::string color = Str(p, "color", "blue"), frame = Str(p, "frame", "wood");
    const std::string cushion = Str(p, "cushion", "");
    const bool bed = Flag(p, "bed");
    if (legs > 0) Legs(out, w, d, legs, 6, frame);
    // A back no higher than the seat is left out, and the same test further down then gives its
    // depth to the base. The tests must agree, or a gap opens behind the seat.
    if (back > seat)
    {
        Solid b = MakeBox(-w / 2, -d / 2, legs, w, thick, back - legs, bed ? frame : color);
        b.slats = static_cast<int>(Num(p, "backSlats", 0));
        b.face = 'y';
        out.push_back(b);
    }
    // The arm at the low x end lies furthest away, so it is pushed before the base; its twin comes
    // last.
    if (arm > 0) out.push_back(MakeBox(-w / 2, -d / 2, legs, arm, d, armH - legs, color));
    // The base fills the space between the arms and in front of the back. With the default sizes
    // and arms, it is 180 - 36 = 144 wide and 85 - 18 = 67 deep.
    Solid base = MakeBox(-w / 2 + arm, -d / 2 + (back > seat ? thick : 0), legs, w - 2 * arm,
                         d - (back > seat ? thick : 0), seat - legs, bed ? frame : color);
    base.slats = static_cast<int>(Num(p, "slats", 0));
    out.push_back(base);
    // Where the sitting or lying area starts behind and how deep it is, shared by the bedding and
    // the cushions.
    const double sy = -d / 2 + (back > seat ? thick : 0), sd = d - (back > seat ? thick : 0);
    if (bed)
    {
        const double top = seat + 14;
        out.push_back(MakeBox(-w / 2 + 4, sy, seat, w - 8, sd - 4, 14, "white"));
        out.push_back(MakeBox(-w / 2 + 14, sy + 6, top, w - 28, sd * 0.22, 10, "cream"));
        // The blanket starts at 36 percent of the depth and covers the other 64, so it ends at the
        // front edge. It lies 2 higher than the mattress and is pushed after it to cover it.
        Solid blanket = MakeBox(-w / 2 + 2, sy + sd * 0.36, seat + 2, w - 4, sd * 0.64, 14, color);
        blanket.slats = 3;
        out.push_back(blanket);
    }
    else if (!cushion.empty())
    {
        // At least one cushion, because the next line divides by the number.
        const int n = std::max(1, static_cast<int>(Num(p, "cushions", 2)));
        // Each cushion is drawn 3 narrower than its share, which leaves a gap. With the default
        // width and arms, (180 - 36 - 6) / 2 gives shares of 69 and cushions of 66. The back
        // cushions come first, as the seat cushions stand in front of them.
        const double cw = (w - 2 * arm - 6) / n;
        if (back > seat)
            for (int i = 0; i < n; ++i)
                out.push_back(
                    MakeBox(-w / 2 + arm + 3 + i * cw, sy - 2, seat + 10, cw - 3, 12, back - seat - 18, cushion));
        for (int i = 0; i < n; ++i)
            out.push_back(MakeBox(-w / 2 + arm + 3 + i * cw, sy + 12, seat, cw - 3, sd - 16, 10, cushion));
    }
    // The arm at the high x end is nearest the viewer and has to cover the ends of the base and
    // the cushions.
    if (arm > 0) out.push_back(MakeBox(w / 2 - arm, -d / 2, legs, arm, d, armH - legs, color));
}

void Table(const nlohmann::json& p, std::vector<Solid>& out)
{
    // The height is that of the upper surface, so each stand stops at h - t, where the top begins.
    const double w = Num(p, "w", 120), d = Num(p, "d", 70), h = Num(p, "h", 75), t = Num(p, "thick", 6);
    const std::string color = Str(p, "color", "wood"), stand = Str(p, "stand", "legs");
    if (stand == "barrel")
    {
        const double r = std::min(w, d) * 0.38;
        Solid barrel = MakeCylinder(0, 0, 0, r, h - t, color);
        out.push_back(barrel);
        // The hoops are short cylinders 1 wider than the barrel, and they must follow it to be
        // seen.
        for (double z : {0.2, 0.75})
        {
            Solid hoop = MakeCylinder(0, 0, (h - t) * z, r + 1, 5, "steel");
            out.push_back(hoop);
        }
    }
    else if (stand == "pedestal")
    {
        out.push_back(MakeCylinder(0, 0, 0, std::min(w, d) * 0.25, 4, color));
        // The post starts on the floor and passes through the foot; being pushed later, it covers
        // the middle of it.
        out.push_back(MakeCylinder(0, 0, 0, 6, h - t, color));
    }
    else
        Legs(out, w - 8, d - 8, h - t, 6, color);
    // A round top takes half the shorter side as its radius, so it stays within w by d.
    if (Flag(p, "round"))
    {
        Solid top = MakeCylinder(0, 0, h - t, std::min(w, d) / 2, t, color);
        top.topColor = Str(p, "top", "");
        out.push_back(top);
    }
    else
    {
        Solid top = MakeBox(-w / 2, -d / 2, h - t, w, d, t, color);
        top.topColor = Str(p, "top", "");
        out.push_back(top);
        // Read just for a square top; a round table ignores the key.
        if (const std::string cloth = Str(p, "cloth", ""); !cloth.empty())
            out.push_back(MakeBox(-w / 2 - 2, -d / 2 - 2, h - t - 16, w + 4, d + 4, 17, cloth));
    }
}

void Lamp(const nlohmann::json& p, std::vector<Solid>& out)
{
    const std::string style = Str(p, "style", "floor"), color = Str(p, "color", "gold"),
                      shade = Str(p, "shade", "cream");
    const double h = Num(p, "h", 160);
    if (style == "candles")
    {
        out.push_back(MakeCylinder(0, 0, 0, 16, 6, color));
        out.push_back(MakeCylinder(0, 0, 6, 4, h * 0.5, color));
        out.push_back(MakeBox(-24, -3, h * 0.5, 48, 6, 4, color));
        for (double x : {-22.0, 0.0, 22.0})
        {
            // The middle candle is taller. With h = 160 the crossbar is at 80, the outer candles
            // end at 104 and the middle one at 112. Comparing with 0 is exact, since x comes
            // straight from the list above.
            const double top = h * 0.5 + (x == 0 ? 32 : 24);
            out.push_back(MakeCylinder(x, 0, h * 0.5 + 4, 3.5, top - h * 0.5 - 4, "cream"));
            // The light goes before the flame, otherwise it would veil it.
            out.push_back(MakeGlow(x, 0, top + 6, 14, "yellow"));
            out.push_back(MakeBall(x, 0, top + 4, 2.6, "orange"));
        }
        return;
    }
    if (style == "lantern")
    {
        // a post with a glass box at its head
        const double box = Num(p, "box", 26);
        out.push_back(MakeBox(-10, -10, 0, 20, 20, 8, "stone"));
        out.push_back(MakeRod({0, 0, 8}, {0, 0, h - box}, 5, color));
        // The halo is pushed before the glass and is wider than it, so it shows around the box and
        // not over it.
        out.push_back(MakeGlow(0, 0, h - box / 2, box * 1.4, "yellow"));
        Solid glass = MakeBox(-box / 2, -box / 2, h - box, box, box, box, "yellow");
        glass.topColor = color;
        out.push_back(glass);
        // The cap is a cone standing on h, so a lantern ends higher than h by 0.45 of its box.
        Solid cap = MakeCylinder(0, 0, h, box * 0.75, box * 0.45, color, 0);
        out.push_back(cap);
        return;
    }
    // Any style not handled above comes out as a floor lamp.
    out.push_back(MakeCylinder(0, 0, 0, 20, 4, color));
    out.push_back(MakeRod({0, 0, 4}, {0, 0, h - 28}, 4, color));
    out.push_back(MakeGlow(0, 0, h - 26, 46, "yellow"));
    // The shade narrows from 26 to 15 and covers the middle of the glow, whose radius of 46 leaves
    // light showing around it.
    Solid s = MakeCylinder(0, 0, h - 34, 26, 32, shade, 15);
    out.push_back(s);
}

void Plant(const nlohmann::json& p, std::vector<Solid>& out)
{
    const std::string style = Str(p, "style", "pot"), leaves = Str(p, "leaves", "green"), pot = Str(p, "pot", "orange");
    const double h = Num(p, "h", 90);
    if (style == "tree")
    {
        const double r = Num(p, "r", 60);
        // The crown is a cluster of balls placed by shares of h and r, each covering parts of
        // those before it, so changing their order changes the outlines that show.
        out.push_back(MakeCylinder(0, 0, 0, 9, h * 0.55, Str(p, "trunk", "brown"), 7));
        out.push_back(MakeBall(-r * 0.45, 0, h * 0.62, r * 0.62, leaves));
        out.push_back(MakeBall(r * 0.1, -r * 0.4, h * 0.78, r * 0.66, leaves));
        out.push_back(MakeBall(0, 0, h * 0.92, r * 0.72, leaves));
        out.push_back(MakeBall(r * 0.45, r * 0.2, h * 0.66, r * 0.58, leaves));
        return;
    }
    if (style == "hedge" || style == "bed")
    {
        const double w = Num(p, "w", 140), d = Num(p, "d", 50);
        Solid bed = MakeBox(-w / 2, -d / 2, 0, w, d, style == "bed" ? 18 : h * 0.55,
                            style == "bed" ? Str(p, "frame", "wood") : leaves);
        bed.topColor = style == "bed" ? "brown" : "";
        out.push_back(bed);
        const nlohmann::json flowers = p.value("flowers", nlohmann::json::array());
        // About one plant for every 22 of width, but no fewer than three in a row; a width of 140
        // gives 6.
        const int n = std::max(3, static_cast<int>(w / 22));
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < n; ++i)
            {
                // The second row is shifted by half a step, and dividing by n + 0.5 leaves room
                // for that. With w = 140 and n = 6 the step is about 21.5; the back row starts at
                // -59.2 and the front row ends at 59.2, so the bed is even on both sides.
                const double x = -w / 2 + (i + 0.5 + row * 0.5) * w / (n + 0.5), y = -d / 4 + row * d / 2;
                if (style == "hedge")
                    out.push_back(MakeBall(x, y, h * 0.62, d * 0.36, leaves));
                else
                {
                    // The stem starts at 18, the height of the bed's box above.
                    out.push_back(MakeRod({x, y, 18}, {x, y, 34}, 2, "green"));
                    // Colours are taken in turn, and adding the row number moves the front row on
                    // by one. An entry that is not a string, or an empty list, gives pink; the
                    // test for empty has to come before the remainder, which would otherwise
                    // divide by zero.
                    const std::string petal =
                        flowers.is_array() && !flowers.empty() && flowers[(i + row) % flowers.size()].is_string()
                            ? flowers[(i + row) % flowers.size()].get<std::string>()
                            : "pink";
                    out.push_back(MakeBall(x, y, 38, 6.5, petal));
                }
            }
        return;
    }
    // Any other style is a potted plant, in a pot that widens from 16 to 21.
    out.push_back(MakeCylinder(0, 0, 0, 16, 28, pot, 21));
    out.push_back(MakeRod({0, 0, 28}, {0, 0, h * 0.6}, 3, "brown"));
    out.push_back(MakeBall(-14, 0, h * 0.62, 20, leaves));
    out.push_back(MakeBall(12, -8, h * 0.75, 22, leaves));
    out.push_back(MakeBall(0, 10, h * 0.85, 20, leaves));
}

void Fountain(const nlohmann::json& p, std::vector<Solid>& out)
{
    const double r = Num(p, "r", 80), h = Num(p, "h", 110);
    const std::string stone = Str(p, "color", "stone");
    Solid basin = MakeCylinder(0, 0, 0, r, 28, stone);
    basin.topColor = "water";
    out.push_back(basin);
    // The column runs on behind the bowl, which is pushed later and hides its upper end. With h =
    // 110 the column spans 28 to 83 and the bowl 67 to 79.
    out.push_back(MakeCylinder(0, 0, 28, 10, h * 0.5, stone));
    Solid bowl = MakeCylinder(0, 0, h * 0.5 + 12, r * 0.28, 12, stone, r * 0.45);
    bowl.topColor = "water";
    out.push_back(bowl);
    out.push_back(MakeCylinder(0, 0, h * 0.5 + 24, 5, h * 0.22, stone));
    // A dry fountain loses its jets, but the basin and bowl keep their water colour.
    if (Flag(p, "dry")) return;
    // Two mirrored streams fall from the spout to just above the water, which lies at 28. With r =
    // 80 they land at x = 44, y = 8 and at the opposite point.
    for (double a : {-1.0, 1.0})
        out.push_back(MakeRod({0, 0, h * 0.78}, {a * r * 0.55, a * r * 0.1, 30}, 3, "ice"));
    out.push_back(MakeBall(0, 0, h * 0.8, 6, "ice"));
}

void Rug(const nlohmann::json& p, std::vector<Solid>& out)
{
    const double w = Num(p, "w", 200), d = Num(p, "d", 140);
    out.push_back(MakeBox(-w / 2, -d / 2, 0, w, d, 2, Str(p, "border", "gold")));
    Solid inner;
    inner.kind = Solid::Flat;
    inner.color = Str(p, "color", "red");
    const double b = Num(p, "band", 14);
    // Both flats lie on the top of the border box at z = 2, so nothing but the list order puts
    // them above it. With w = 200 and a band of 14, the inner field reaches x = 86 and the tips of
    // the diamond 72.
    inner.points = {
        {-w / 2 + b, -d / 2 + b, 2}, {w / 2 - b, -d / 2 + b, 2}, {w / 2 - b, d / 2 - b, 2}, {-w / 2 + b, d / 2 - b, 2}};
    out.push_back(inner);
    Solid diamond;
    diamond.kind = Solid::Flat;
    diamond.color = Str(p, "pattern", "cream");
    diamond.points = {{0, -d / 2 + b * 2, 2}, {w / 2 - b * 2, 0, 2}, {0, d / 2 - b * 2, 2}, {-w / 2 + b * 2, 0, 2}};
    out.push_back(diamond);
}

void Boat(const nlohmann::json& p, std::vector<Solid>& out)
{
    // The length runs along x with the bow at the high end, so an unturned boat shows its +y side.
    const double l = Num(p, "l", 220), beam = Num(p, "beam", 80), hull = Num(p, "hullH", 34),
                 mast = Num(p, "mast", 170);
    const std::string color = Str(p, "color", "red"), sail = Str(p, "sail", "white");
    const double bow = l / 2, stern = -l / 2, half = beam / 2;
    // Adds one flat side; shade picks the darker tone through topColor, where DrawSolid looks for
    // it.
    auto face = [&](std::vector<V3> pts, const std::string& c, bool shade)
    {
        Solid f;
        f.kind = Solid::Flat;
        f.points = std::move(pts);
        f.color = c;
        f.topColor = shade ? "shade" : "";
        out.push_back(f);
    };
    // the keel runs under the middle; each side slopes from the gunwale to it
    const double keel = half * 0.35;
    // The stern comes first, then the near side, the deck, the bench, the mast and the sails, each
    // allowed to cover the earlier ones. The side towards -y gets no face, because it is turned
    // away from the viewer.
    face({{stern, -half, hull}, {stern, half, hull}, {stern, keel, 0}, {stern, -keel, 0}}, color, true);
    face({{stern, half, hull},
          {bow * 0.55, half, hull},
          {bow, 0, hull + 6},
          {bow * 0.8, 0, 2},
          {bow * 0.4, keel, 0},
          {stern, keel, 0}},
         color, false);
    face({{stern, -half, hull},
          {bow * 0.55, -half, hull},
          {bow, 0, hull + 6},
          {bow * 0.55, half, hull},
          {stern, half, hull}},
         "wood", false);
    face({{stern + 12, -half + 6, hull},
          {stern + 12, half - 6, hull},
          {stern + 30, half - 6, hull},
          {stern + 30, -half + 6, hull}},
         "brown", false);
    out.push_back(MakeRod({0, 0, hull}, {0, 0, hull + mast}, 5, "brown"));
    // Both sails stand in the plane y = 0, one on either side of the mast with a gap of 3. The one
    // towards the stern is shaded to set it apart.
    face({{3, 0, hull + mast - 6}, {bow * 0.8, 0, hull + 14}, {3, 0, hull + 14}}, sail, false);
    face({{-3, 0, hull + mast * 0.85}, {-3, 0, hull + 18}, {stern * 0.75, 0, hull + 18}}, sail, true);
}

void WallPiece(const nlohmann::json& p, std::vector<Solid>& out)
{
    // flat on the back wall behind the piece's footprint, its bottom "z" above the floor
    const std::string style = Str(p, "style", "window"), frame = Str(p, "frame", "white");
    const double w = Num(p, "w", 90), h = Num(p, "h", 110), z = Num(p, "z", 70);
    // The frame reaches from y = -4 to y = 2, so its front is at y = 2, where the pictures and
    // maps are laid on it.
    Solid f = MakeBox(-w / 2, -4, z, w, 6, h, frame);
    out.push_back(f);
    Solid inner;
    inner.kind = Solid::Flat;
    const double b = Num(p, "band", 8);
    // An upright quad on the front of the frame. The v values are heights above the floor, so
    // callers have to add z themselves.
    auto quad = [&](double u0, double v0, double u1, double v1) {
        return std::vector<V3>{{u0, 2, v0}, {u1, 2, v0}, {u1, 2, v1}, {u0, 2, v1}};
    };
    if (style == "window")
    {
        Solid pane = MakeBox(-w / 2, -4, z, w, 6, h, frame);
        pane.panes = true;
        // Replaces the plain frame pushed above, so that a window does not leave two boxes in the
        // same place.
        out.back() = pane;
        if (Flag(p, "curtains"))
        {
            const std::string cloth = Str(p, "curtain", "red");
            // The curtains hang in front of the frame and lap 2 over its edges, so they come after
            // it.
            out.push_back(MakeBox(-w / 2 - 14, 2, z - 10, 16, 4, h + 20, cloth));
            out.push_back(MakeBox(w / 2 - 2, 2, z - 10, 16, 4, h + 20, cloth));
        }
        return;
    }
    inner.points = quad(-w / 2 + b, z + b, w / 2 - b, z + h - b);
    // Any style other than window and map is painted as a picture with a sky.
    inner.color = style == "map" ? "paper" : "sky";
    out.push_back(inner);
    if (style == "map")
    {
        // two lands and a route between them
        Solid land;
        land.kind = Solid::Flat;
        land.color = "grass";
        land.points = {{-w * 0.3, 2, z + h * 0.55},
                       {-w * 0.05, 2, z + h * 0.75},
                       {-w * 0.1, 2, z + h * 0.3},
                       {-w * 0.32, 2, z + h * 0.22}};
        // The list takes a copy, so the same variable can be given new points and a new colour for
        // the second land.
        out.push_back(land);
        land.color = "sand";
        land.points = {{w * 0.12, 2, z + h * 0.5},
                       {w * 0.34, 2, z + h * 0.68},
                       {w * 0.36, 2, z + h * 0.3},
                       {w * 0.15, 2, z + h * 0.2}};
        out.push_back(land);
        out.push_back(MakeRod({-w * 0.12, 2, z + h * 0.5}, {w * 0.2, 2, z + h * 0.45}, 1.5, "red"));
        return;
    }
    // a picture: hills under the sky and a sun
    Solid hill;
    hill.kind = Solid::Flat;
    hill.color = "grass";
    hill.points = {{-w / 2 + b, 2, z + b},    {-w / 2 + b, 2, z + h * 0.45}, {-w * 0.1, 2, z + h * 0.62},
                   {w * 0.2, 2, z + h * 0.4}, {w / 2 - b, 2, z + h * 0.5},   {w / 2 - b, 2, z + b}};
    out.push_back(hill);
    Solid sun;
    sun.kind = Solid::Disc;
    // The disc has to stand in the wall's plane; the default plane would lay the sun flat.
    sun.plane = 'y';
    sun.at = {w * 0.22, 2, z + h * 0.72};
    sun.r = std::min(w, h) * 0.1;
    sun.color = "yellow";
    out.push_back(sun);
}

// Reads three numbers starting at index from. On failure v keeps its old value; further entries
// after the three are ignored.
bool ReadV3(const nlohmann::json& a, size_t from, V3& v)
{
    if (!a.is_array() || a.size() < from + 3) return false;
    for (size_t i = from; i < from + 3; ++i)
        if (!a[i].is_number()) return false;
    v = {a[from].get<double>(), a[from + 1].get<double>(), a[from + 2].get<double>()};
    return true;
}

// A solid named in "parts": {"box": [x, y, z, a, b, h]}, {"cylinder": [x, y, z, r, h], "top": r},
// {"ball": [x, y, z, r]}, {"flat": [[x, y, z], ...]}, {"rod": [[x, y, z], [x, y, z]], "width": w},
// {"disc": [x, y, z, r], "plane": "x", "ring": true}, {"glow": [x, y, z, r]}; each with "color".
bool ReadSolid(const nlohmann::json& j, Solid& s, std::string& error)
{
    if (!j.is_object())
    {
        error = "a part is not an object";
        return false;
    }
    // The builders below return a whole new solid, which overwrites what is stored here. The
    // colour passes through them as an argument, but topColor has to be set again afterwards where
    // it matters.
    s.color = Str(j, "color", "wood");
    s.topColor = Str(j, "topColor", "");
    s.width = Num(j, "width", 4);
    // Accepts just a list of exactly n numbers. It can fail after storing some of them, so v is
    // cleared before each further try.
    const auto nums = [&](const char* key, size_t n, std::vector<double>& v)
    {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array() || it->size() != n) return false;
        for (const auto& e : *it)
        {
            if (!e.is_number()) return false;
            v.push_back(e.get<double>());
        }
        return true;
    };
    std::vector<double> v;
    // The keys are tried in a fixed order and the first valid one wins. A box with five numbers
    // does not stop here; it falls through the other tests and, if none fits, ends in the last
    // error.
    if (nums("box", 6, v))
    {
        s = MakeBox(v[0], v[1], v[2], v[3], v[4], v[5], s.color);
        s.topColor = Str(j, "topColor", "");
        s.doors = static_cast<int>(Num(j, "doors", 0));
        s.drawers = static_cast<int>(Num(j, "drawers", 0));
        s.keys = static_cast<int>(Num(j, "keys", 0));
        s.slats = static_cast<int>(Num(j, "slats", 0));
        s.panes = Flag(j, "glass");
        s.face = Str(j, "face", "y") == "x" ? 'x' : 'y';
        return true;
    }
    if (v.clear(); nums("cylinder", 5, v))
    {
        // Kept aside because the next line replaces s along with its topColor.
        const std::string top = s.topColor;
        s = MakeCylinder(v[0], v[1], v[2], v[3], v[4], s.color, Num(j, "top", -1));
        s.topColor = top;
        return true;
    }
    if (v.clear(); nums("ball", 4, v))
    {
        s = MakeBall(v[0], v[1], v[2], v[3], s.color);
        return true;
    }
    if (v.clear(); nums("glow", 4, v))
    {
        s = MakeGlow(v[0], v[1], v[2], v[3], s.color);
        return true;
    }
    if (v.clear(); nums("disc", 4, v))
    {
        s.kind = Solid::Disc;
        s.at = {v[0], v[1], v[2]};
        s.r = v[3];
        const std::string plane = Str(j, "plane", "z");
        s.plane = plane.empty() ? 'z' : plane[0];
        s.ring = Flag(j, "ring");
        return true;
    }
    for (const char* key : {"flat", "rod"})
        if (auto it = j.find(key); it != j.end() && it->is_array())
        {
            // The two keys differ in their first letter, which is enough to choose the kind.
            s.kind = key[0] == 'f' ? Solid::Flat : Solid::Rod;
            for (const auto& pt : *it)
            {
                V3 p;
                if (!ReadV3(pt, 0, p))
                {
                    error = std::string("a \"") + key + "\" point is not [x, y, z]";
                    return false;
                }
                // Points are added to what s already holds, so the caller must pass a fresh solid.
                s.points.push_back(p);
            }
            if ((s.kind == Solid::Rod && s.points.size() != 2) || (s.kind == Solid::Flat && s.points.size() < 3))
            {
                error = std::string("a \"") + key + "\" has the wrong number of points";
                return false;
            }
            // Overrides a topColor from the part, since a flat reads that field as its shading
            // mark.
            if (Flag(j, "shade")) s.topColor = "shade";
            return true;
        }
    error = "a part names no solid (box, cylinder, ball, flat, rod, disc, glow)";
    return false;
}

void Turn(Solid& s)
{
    // the piece faces +x: mirror across the floor's diagonal
    auto swap = [](V3& v) { std::swap(v.x, v.y); };
    // Swapping both the corner and the sizes keeps the corner the lowest one: a 100 by 50 box at
    // (-50, -25) becomes 50 by 100 at (-25, -50). As x + y does not change, the drawing order set
    // by the builders still holds.
    swap(s.at);
    std::swap(s.a, s.b);
    for (V3& p : s.points)
        swap(p);
    s.face = s.face == 'x' ? 'y' : 'x';
    // An upright disc changes planes with the axes; a level one stays as it is.
    if (s.plane == 'x')
        s.plane = 'y';
    else if (s.plane == 'y')
        s.plane = 'x';
}

// Builds the solids, measures them at scale 1, chooses the scale and offset, then draws. Each
// failure returns with error set before the first drawing call, so a refused piece leaves the
// context as it was.
bool Paint(cairo_t* cr, const Style& style, const nlohmann::json& piece, double w, double h, double x, double y,
           std::string& error)
{
    if (!piece.is_object())
    {
        error = "the piece is not an object (a name the recipes' \"pieces\" do not hold?)";
        return false;
    }
    using Kind = void (*)(const nlohmann::json&, std::vector<Solid>&);
    static const std::vector<std::pair<std::string, Kind>> kinds = {
        {"cabinet", Cabinet},   {"seat", Seat}, {"table", Table}, {"lamp", Lamp},      {"plant", Plant},
        {"fountain", Fountain}, {"rug", Rug},   {"boat", Boat},   {"wall", WallPiece}, {"parts", nullptr},
    };
    const std::string kind = Str(piece, "kind", "");
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
    if (it == kinds.end())
    {
        error = "no furniture kind \"" + kind + "\"";
        return false;
    }
    std::vector<Solid> solids;
    // The kind "parts" has no builder of its own. Other kinds may carry a "parts" list as well,
    // and its solids are added after theirs and so drawn over them.
    if (it->second) it->second(piece, solids);
    if (auto parts = piece.find("parts"); parts != piece.end())
    {
        if (!parts->is_array())
        {
            error = "\"parts\" is not a list";
            return false;
        }
        for (const auto& j : *parts)
        {
            Solid s;
            if (!ReadSolid(j, s, error)) return false;
            solids.push_back(std::move(s));
        }
    }
    // Turning waits until both the kind and its parts are in the list, so they turn together.
    if (Str(piece, "facing", "y") == "x")
        for (Solid& s : solids)
            Turn(s);
    Canvas c{cr, style};
    c.line = Num(piece, "line", 2);
    std::vector<V3> bounds;
    for (const Solid& s : solids)
        Bounds(s, bounds);
    // Starts inside out, so a piece without solids stays that way and is caught below, as is one
    // with no width or height on the picture.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const V3& v : bounds)
    {
        const auto [px, py] = c.P(v);
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    if (x1 <= x0 || y1 <= y0)
    {
        error = "the piece has no solids";
        return false;
    }
    // no scale given: as large as fits
    const double scale = Num(piece, "scale", 0);
    // Bounds of 200 by 150 in a 256 by 256 picture give the smaller of 230.4 / 200 = 1.152 and
    // 220.16 / 150 = 1.468, so 1.152. A scale of zero or less counts as not given.
    c.k = scale > 0 ? scale : std::min(w * 0.9 / (x1 - x0), h * 0.86 / (y1 - y0));
    // These limits are looser than the shares used for fitting, so only a scale given in the piece
    // can fail here.
    if (c.k * (x1 - x0) > w * 0.98 || c.k * (y1 - y0) > h * 0.97)
    {
        error = "the piece needs " + std::to_string(static_cast<int>(c.k * (x1 - x0))) + " x " +
                std::to_string(static_cast<int>(c.k * (y1 - y0))) + " px at its scale";
        return false;
    }
    // centred on (x, y), as a glyph stood before: the town places a picture by its middle
    c.ox = x - c.k * (x0 + x1) / 2;
    c.oy = y - c.k * (y0 + y1) / 2;
    cairo_save(cr);
    // its shadow on the floor under the footprint
    double fx0 = 1e9, fx1 = -1e9, fy0 = 1e9, fy1 = -1e9;
    // Just points at or near the floor make up the footprint. A piece hung on the wall has none,
    // the ranges stay inside out and no shadow is drawn.
    for (const V3& v : bounds)
        if (v.z <= 0.5)
        {
            fx0 = std::min(fx0, v.x);
            fx1 = std::max(fx1, v.x);
            fy0 = std::min(fy0, v.y);
            fy1 = std::max(fy1, v.y);
        }
    if (fx1 > fx0 && !Flag(piece, "noShadow"))
    {
        const double m = 8;
        // The shadow reaches 8 beyond the footprint on each side and is painted before the solids,
        // which then stand on it.
        c.Path({{fx0 - m, fy0 - m, 0}, {fx1 + m, fy0 - m, 0}, {fx1 + m, fy1 + m, 0}, {fx0 - m, fy1 + m, 0}});
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Nothing is sorted by depth: the list order is the drawing order, so each builder and each
    // "parts" list must name far solids before near ones.
    for (const Solid& s : solids)
        DrawSolid(c, s);
    cairo_restore(cr);
    return true;
}

} // namespace FurnitureSolids

// The way in from outside the painters' namespace. It returns false with a message in error when
// the piece cannot be read or does not fit in w by h.
bool PaintPiece(cairo_t* cr, const Style& style, const nlohmann::json& piece, double w, double h, double x, double y,
                std::string& error)
{
    return FurnitureSolids::Paint(cr, style, piece, w, h, x, y, error);
}

} // namespace ArtGen
