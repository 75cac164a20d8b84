// Pictures that stand for different things read apart: no two levels of one blocker the board
// shows and no two player avatars (their faces, inside the coloured disc) are the same picture or
// differ by a few stray pixels; the pass's emblem is its ticket, not a clock.

#include "Paint.h"
#include "Style.h"
#include "config/RivalHeads.h"

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Png Load(const std::string& folder, const std::string& sprite)
{
    const std::filesystem::path file =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain" / folder / (sprite + ".png");
    Png png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) png.reset();
    return png;
}

// A part of a picture, in shares of its width and height from the top left.
struct Area
{
    double left = 0.0, top = 0.0, right = 1.0, bottom = 1.0;
};

// The share of pixels of the area whose colour or cover differs plainly between two pictures of
// one size.
double ShareDiffering(cairo_surface_t* a, cairo_surface_t* b, Area area = {})
{
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return 1.0;
    const int x0 = int(area.left * w), x1 = int(area.right * w), y0 = int(area.top * h), y1 = int(area.bottom * h);
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    const unsigned char *da = cairo_image_surface_get_data(a), *db = cairo_image_surface_get_data(b);
    long differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(da[y * sa + x * 4 + c]) - int(db[y * sb + x * 4 + c])) > 32)
                {
                    ++differing;
                    break;
                }
    return double(differing) / (double(x1 - x0) * (y1 - y0));
}

struct Family
{
    const char* blocker;
    std::vector<std::string> states; // the sprites of its levels, as the board's views name them
};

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
        pictures.push_back(Load("MatchRuntime/Sprites", s));
        ASSERT_TRUE(pictures.back()) << family.blocker << ": no picture " << s << " in the built content";
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t k = i + 1; k < pictures.size(); ++k)
            EXPECT_GT(ShareDiffering(pictures[i].get(), pictures[k].get()), 0.01)
                << family.blocker << ": " << family.states[i] << " and " << family.states[k] << " look the same";
}

INSTANTIATE_TEST_SUITE_P(Board, BlockerStatesTest, ::testing::ValuesIn(Families()),
                         [](const auto& info)
                         {
                             std::string name;
                             for (const char* c = info.param.blocker; *c; ++c)
                                 name += *c == ' ' ? '_' : *c;
                             return name;
                         });
// The avatars a player picks from and rivals wear: each face its own. The disc behind differs by
// colour alone, so only the middle, where the hair and the face are, is compared.
TEST(AvatarHeadsTest, EveryHeadIsItsOwnFace)
{
    constexpr int Count = Orvik::RivalHeads::AvatarCount;
    constexpr Area Face{0.3, 0.12, 0.7, 0.6};
    std::vector<Png> heads;
    for (int i = 1; i <= Count; ++i)
    {
        heads.push_back(Load("Sprites/Avatar", "head" + std::to_string(i)));
        ASSERT_TRUE(heads.back()) << "no picture head" << i << " in the built content";
    }
    for (int i = 0; i < Count; ++i)
        for (int k = i + 1; k < Count; ++k)
            EXPECT_GT(ShareDiffering(heads[i].get(), heads[k].get(), Face), 0.15)
                << "head" << i + 1 << " and head" << k + 1 << " wear the same face";
}

// The pass's emblem (the reward panel's pass just bought, the rules panel's golden pass) is the
// painted VIP ticket its recipe names, and reads as a ticket: not the hourglass or the alarm clock that
// the same badge would carry for a season running out.
TEST(PassPicturesTest, ThePassEmblemIsTheVipTicketNotAClock)
{
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ArtGen::Style style;
    std::string error;
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    nlohmann::json rule;
    const nlohmann::json recipes = nlohmann::json::parse(std::ifstream(art / "20-ui.json"));
    for (const auto& r : recipes["rules"])
        if (r.value("match", "") == "MatchPass/MatchPass37\\.png$") rule = r;
    ASSERT_TRUE(rule.is_object()) << "no rule paints MatchPass37";
    EXPECT_EQ(rule.value("emblem", ""), "ticket") << "the pass emblem is not the ticket";
    EXPECT_EQ(rule.value("label", ""), "VIP");

    const Png emblem = Load("UI/UguiSprite/MatchPass", "MatchPass37");
    ASSERT_TRUE(emblem) << "no picture MatchPass37 in the built content";
    const int w = cairo_image_surface_get_width(emblem.get()), h = cairo_image_surface_get_height(emblem.get());
    for (const char* clock : {"\u231B", "\u23F0"})
    {
        ArtGen::Picture picture;
        picture.asset = "Assets/GameMain/UI/UguiSprite/MatchPass/MatchPass37.png";
        picture.params = rule;
        picture.params.erase("emblem");
        picture.params["glyph"] = clock;
        picture.w = rule["size"][0].get<double>();
        picture.h = rule["size"][1].get<double>();
        Png painted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
        cairo_t* cr = cairo_create(painted.get());
        cairo_scale(cr, w / picture.w, h / picture.h);
        ArtGen::Insets insets{};
        const bool ok = ArtGen::Paint(cr, style, picture, insets, error);
        cairo_destroy(cr);
        ASSERT_TRUE(ok) << error;
        EXPECT_GT(ShareDiffering(emblem.get(), painted.get(), {0.25, 0.2, 0.75, 0.7}), 0.15)
            << "the pass emblem reads as the clock " << clock;
    }
}
} // namespace
