// The cooking game's cook is drawn as the town's figures are, not as the font's emoji face: the
// middle of its face has the figures' skin, where the font's face is yellow.

#include <cairo.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
TEST(CookFaceTest, TheCookWearsTheFiguresFace)
{
    const std::filesystem::path file =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Sprites/Cooking/cook.png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const unsigned char* at =
        cairo_image_surface_get_data(png) + int(h * 0.66) * cairo_image_surface_get_stride(png) + (w / 2) * 4;
    const int b = at[0], g = at[1], r = at[2]; // cairo keeps BGRA in memory
    cairo_surface_destroy(png);
    // the figures' skin #f2cfae; the font's face is a saturated yellow (blue far under green)
    EXPECT_GT(r, 200);
    EXPECT_GT(b, 140) << "the face is the font's yellow: " << r << ", " << g << ", " << b;
    EXPECT_LT(g - b, 60);
}
} // namespace
