// The speech bubble's tail: a wedge hanging from the picture's top row, its tip on the side it
// leans to, outlined on its sides only.

#include "Paint.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
struct Surface
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
    int w = 0, h = 0;
    unsigned Alpha(int x, int y) const
    {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24;
    }
    // The mean x of the opaque pixels of a row; -1 when it has none.
    double MiddleOf(int y) const
    {
        double sum = 0;
        int n = 0;
        for (int x = 0; x < w; ++x)
            if (Alpha(x, y) > 128)
            {
                sum += x;
                ++n;
            }
        return n ? sum / n : -1;
    }
};

bool PaintTail(double lean, Surface& out, std::string& error)
{
    ArtGen::Style style;
    ArtGen::Picture p;
    p.asset = "Assets/GameMain/Sprites/Drama/ChatBubbleTail.png";
    p.params = {{"draw", "tail"}, {"lean", lean}};
    p.w = 34;
    p.h = 28;
    out.w = 34;
    out.h = 28;
    out.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.w, out.h));
    cairo_t* cr = cairo_create(out.surface.get());
    ArtGen::Insets insets{};
    const bool ok = ArtGen::Paint(cr, style, p, insets, error);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface.get());
    return ok;
}

TEST(PaintTest, ATailHangsFromItsTopRowAndItsTipLeansToItsSide)
{
    for (double lean : {0.3, -0.3, 0.0})
    {
        SCOPED_TRACE(lean);
        Surface s;
        std::string error;
        ASSERT_TRUE(PaintTail(lean, s, error)) << error;
        // The base is a solid band across the top row, clear of the picture's corners.
        EXPECT_GT(s.Alpha(s.w / 2 - static_cast<int>(lean * s.w * 0.3), 0), 200u);
        EXPECT_EQ(s.Alpha(0, 0), 0u);
        EXPECT_EQ(s.Alpha(s.w - 1, 0), 0u);
        // It narrows downwards and its tip lies on the side it leans to.
        const double top = s.MiddleOf(1), tip = s.MiddleOf(s.h - 6);
        ASSERT_GE(tip, 0.0);
        if (lean > 0) EXPECT_GT(tip, s.w / 2.0 + 3);
        if (lean < 0) EXPECT_LT(tip, s.w / 2.0 - 3);
        if (lean == 0) EXPECT_NEAR(tip, s.w / 2.0, 2.5);
        EXPECT_GT(std::abs(tip - s.w / 2.0) + 0.5, std::abs(top - s.w / 2.0) - 0.5);
        EXPECT_EQ(s.MiddleOf(s.h - 1), -1.0) << "the tip ends above the picture's lowest row";
    }
    Surface s;
    std::string error;
    EXPECT_FALSE(PaintTail(0.8, s, error));
    EXPECT_FALSE(error.empty());
}
} // namespace
