// Each level of a blocker the board shows as its own picture reads as its own: no two levels of one
// blocker are the same picture, nor differ by a few stray pixels.

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo returns a surface object even when the file is missing or broken, and only its status
// tells. An error surface is turned into an empty pointer here, so callers need just one check.
Png Load(const std::string& sprite)
{
    const std::filesystem::path file =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/MatchRuntime/Sprites" / (sprite + ".png");
    Png png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) png.reset();
    return png;
}

// The share of pixels whose colour or cover differs plainly between two pictures of one size.
double ShareDiffering(cairo_surface_t* a, cairo_surface_t* b)
{
    // Sizes are compared first because the loop below walks both pictures with one width and
    // height; pictures of different size count as wholly different.
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return 1.0;
    // Cairo asks for a flush before the pixel memory is read directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    // Rows may be padded, so each picture is stepped through by its own stride rather than by four
    // times the width.
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    const unsigned char *da = cairo_image_surface_get_data(a), *db = cairo_image_surface_get_data(b);
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(da[y * sa + x * 4 + c]) - int(db[y * sb + x * 4 + c])) > 32)
                {
                    // A pixel counts once, however many of its four bytes differ. A byte has to be
                    // more than 32 apart: 10 against 42 is still the same, 10 against 43 is not.
                    ++differing;
                    break;
                }
    // For 100 by 100 pixels with 100 differing this gives 0.01, which is not enough for the test
    // below, as it asks for more.
    return double(differing) / (double(w) * h);
}

// One blocker and its pictures; the blocker's name appears in failure messages and becomes part of
// the test's name.
struct Family
{
    const char* blocker;
    std::vector<std::string> states; // the sprites of its levels, as the board's views name them
};

// The list is built at the first call, so it does not depend on the order in which static objects
// are set up.
const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"box", {"Box/box1", "Box/box2", "Box/box3", "Box/box4", "Box/box5"}},
        {"pony", {"Pony_1", "Pony_2", "Pony_3"}},
        {"lucky egg", {"LuckyEgg_1", "LuckyEgg_2", "LuckyEgg_3"}},
        {"fishing pole", {"FishPole/gan_g", "FishPole/gan_gd"}},
        {"coconut", {"coconut_01", "coconut_02"}},
        {"baby elephant", {"BabyElephant1", "BabyElephant2"}},
        {"double conch", {"DoubleConch/doubleconch1", "DoubleConch/doubleconch2"}},
        {"effigy", {"effigy_1", "effigy_2", "effigy_3"}},
        {"oven", {"oven_1", "oven_2", "oven_3", "oven_4", "oven_5"}},
        {"sand castle", {"sandTown_1", "sandTown_2", "sandTown_3", "sandTown_4", "sandTown_5"}},
        {"chain", {"Chain1", "Chain2"}},
        {"grass", {"Grass/grass1_1", "Grass/grass1_2", "Grass/grass1_3"}},
        {"donut", {"Donut/donut_1", "Donut/donut_2", "Donut/donut_3"}},
    };
    return families;
}

class BlockerStatesTest : public ::testing::TestWithParam<Family>
{
};

TEST_P(BlockerStatesTest, EveryLevelIsItsOwnPicture)
{
    const Family& family = GetParam();
    std::vector<Png> pictures;
    for (const std::string& s : family.states)
    {
        pictures.push_back(Load(s));
        // Has to stop the test, because the comparison below would hand an empty pointer to cairo.
        ASSERT_TRUE(pictures.back()) << family.blocker << ": no picture " << s << " in the built content";
    }
    // Takes each pair once, not only neighbouring levels: a family of five gives ten comparisons.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t k = i + 1; k < pictures.size(); ++k)
            EXPECT_GT(ShareDiffering(pictures[i].get(), pictures[k].get()), 0.01)
                << family.blocker << ": " << family.states[i] << " and " << family.states[k] << " look the same";
}

INSTANTIATE_TEST_SUITE_P(Board, BlockerStatesTest, ::testing::ValuesIn(Families()),
                         [](const auto& info)
                         {
                             // GoogleTest does not accept spaces in a parameter name, so "lucky
                             // egg" becomes "lucky_egg"; the names must also differ from one
                             // another.
                             std::string name;
                             for (const char* c = info.param.blocker; *c; ++c)
                                 name += *c == ' ' ? '_' : *c;
                             return name;
                         });
} // namespace
