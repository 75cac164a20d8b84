// contact_sheet_tile --out SHEET.png [--columns N] [--width W] LABEL=SHOT.png ...: lays the
// screenshots out on one sheet, each scaled to W pixels wide under its label, in rows of N.
// A screenshot that does not read is a grey box with its label and "missing", so the sheet
// shows what failed. Exit 1 when the sheet cannot be written.

#include "ToolKit.h"

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// A loaded image is owned by its Shot until main has painted it on the sheet and destroys it.
struct Shot
{
    std::string label;
    cairo_surface_t* image = nullptr; // null: missing
};

// Here y is the text's baseline, not its top. A text too wide at size 15 is shrunk in proportion:
// one measuring 360 in a width of 180 is drawn at 7.5.
void Label(cairo_t* cr, const std::string& text, double x, double y, double width)
{
    cairo_save(cr);
    cairo_select_font_face(cr, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.width > width) cairo_set_font_size(cr, 15 * width / e.width);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}
} // namespace

int main(int argc, char** argv)
{
    std::string out;
    int columns = 8;
    double width = 180;
    std::vector<Shot> shots;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--columns" && i + 1 < argc)
            columns = std::max(1, std::atoi(argv[++i]));
        else if (a == "--width" && i + 1 < argc)
            width = std::max(40, std::atoi(argv[++i]));
        else
        {
            // The split is at the first '=', so "home=a=b.png" has the label "home" and the path
            // "a=b.png". An argument without '=' serves as both label and path.
            const size_t eq = a.find('=');
            Shot s;
            s.label = eq == std::string::npos ? a : a.substr(0, eq);
            const std::string path = eq == std::string::npos ? a : a.substr(eq + 1);
            // On failure cairo returns a surface in an error state, not null, so the status tells
            // whether the file was read.
            cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
            if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(image) > 0)
                s.image = image;
            else
                cairo_surface_destroy(image);
            shots.push_back(s);
        }
    }
    if (out.empty() || shots.empty())
    {
        return ToolKit::Usage("contact_sheet_tile --out SHEET.png [--columns N] [--width W] LABEL=SHOT.png ...");
    }
    // Every cell is as tall as the tallest scaled shot, plus its label.
    double cellHeight = width * 16.0 / 9.0;
    // Cells start at a 16:9 portrait height, 320 for a width of 180, and only grow: a 1080 by 2400
    // shot raises them to 400.
    for (const Shot& s : shots)
        if (s.image)
            cellHeight = std::max(cellHeight, width * cairo_image_surface_get_height(s.image) /
                                                  std::max(1, cairo_image_surface_get_width(s.image)));
    const double gap = 12, labelHeight = 22;
    // Division rounding up: 9 shots in 8 columns give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((shots.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    // One gap precedes the first column and one follows each: 8 columns of 180 make 12 + 8 * 192 =
    // 1548.
    const int sheetW = static_cast<int>(gap + columns * (width + gap));
    const int sheetH = static_cast<int>(gap + rows * (cellHeight + labelHeight + gap));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetW, sheetH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
    cairo_paint(cr);
    for (size_t i = 0; i < shots.size(); ++i)
    {
        const double x = gap + static_cast<double>(i % static_cast<size_t>(columns)) * (width + gap);
        const double y = gap + static_cast<double>(i / static_cast<size_t>(columns)) * (cellHeight + labelHeight + gap);
        // The baseline sits 15 below the cell's top, which leaves 7 of the 22 label units for
        // letters that reach below it.
        Label(cr, shots[i].label, x, y + 15, width);
        const double top = y + labelHeight;
        if (shots[i].image)
        {
            // Scaling both axes by the width's factor keeps the proportions. The translation comes
            // first so that x and top are not scaled too.
            const double scale = width / cairo_image_surface_get_width(shots[i].image);
            cairo_save(cr);
            cairo_translate(cr, x, top);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, shots[i].image, 0, 0);
            // The filter belongs to the current source pattern, so it must be set after the
            // source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(shots[i].image);
        }
        else
        {
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
            cairo_rectangle(cr, x, top, width, cellHeight);
            cairo_fill(cr);
            Label(cr, "missing", x + 8, top + 30, width - 16);
        }
    }
    cairo_destroy(cr);
    // A sheet surface that could not be created also ends here, because writing a surface in an
    // error state returns that error.
    const bool written = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!written)
    {
        return ToolKit::Fail("contact_sheet_tile", "cannot write " + out);
    }
    return 0;
}
