// The speech bubble's tail: a wedge hanging from the picture's top row, its tip on the side it
// leans to, outlined on its sides only; the kit's small marks.

#include "Paint.h"

#include "Recipes.h"
#include "Style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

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

// Draws the picture of the rule's fields at w x h layout pixels (density 1) into out.
bool Draw(const ArtGen::Style& style, const std::string& asset, const nlohmann::json& params, int w, int h,
          Surface& out, std::string& error, int number = 0)
{
    ArtGen::Picture p;
    p.asset = asset;
    p.params = params;
    p.number = number;
    p.w = out.w = w;
    p.h = out.h = h;
    out.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.w, out.h));
    cairo_t* cr = cairo_create(out.surface.get());
    ArtGen::Insets insets{};
    const bool ok = ArtGen::Paint(cr, style, p, insets, error);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface.get());
    return ok;
}

// The content's style and its recipe files, read in the art build's order (the order decides
// which rule draws an asset).
void ReadContentArt(ArtGen::Style& style, ArtGen::Recipes& recipes)
{
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    std::string error;
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(art))
        if (e.path().extension() == ".json" && e.path().filename() != "style.json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        ASSERT_TRUE(ArtGen::ReadRecipes(nlohmann::json::parse(std::ifstream(f)), f.filename().string(), recipes, error))
            << error;
}

// The picture the art build draws for asset (its variant picked, its piece resolved), into out at
// w x h, or its own size when 0; its rule, or nullptr (a failure) when no rule or painter draws it.
const ArtGen::Rule* DrawContent(const ArtGen::Recipes& recipes, const ArtGen::Style& style, const std::string& asset,
                                Surface& out, int w = 0, int h = 0)
{
    ArtGen::Picture p;
    std::string error;
    const ArtGen::Rule* rule = ArtGen::PictureOf(recipes, asset, "", p, error);
    EXPECT_NE(rule, nullptr) << "no rule draws " << asset;
    if (rule == nullptr) return nullptr;
    p.w = out.w = w > 0 ? w : static_cast<int>(p.w);
    p.h = out.h = h > 0 ? h : static_cast<int>(p.h);
    out.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.w, out.h));
    cairo_t* cr = cairo_create(out.surface.get());
    ArtGen::Insets insets{};
    const bool ok = ArtGen::Paint(cr, style, p, insets, error);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface.get());
    EXPECT_TRUE(ok) << asset << ": " << error;
    return ok ? rule : nullptr;
}

bool PaintTail(double lean, Surface& out, std::string& error)
{
    return Draw({}, "Assets/GameMain/Sprites/Drama/ChatBubbleTail.png", {{"draw", "tail"}, {"lean", lean}}, 34, 28, out,
                error);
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
bool PaintIcon(const nlohmann::json& params, Surface& out, std::string& error)
{
    ArtGen::Style style;
    style.palette = {
        {"gold", {0.95, 0.71, 0.17, 1}},   {"steel", {0.55, 0.59, 0.66, 1}},  {"red", {0.91, 0.25, 0.24, 1}},
        {"white", {1, 1, 1, 1}},           {"blue", {0.24, 0.52, 0.91, 1}},   {"wood", {0.73, 0.51, 0.3, 1}},
        {"paper", {0.99, 0.97, 0.93, 1}},  {"green", {0.26, 0.73, 0.31, 1}},  {"pink", {0.94, 0.44, 0.68, 1}},
        {"yellow", {0.97, 0.79, 0.23, 1}}, {"orange", {0.96, 0.54, 0.16, 1}}, {"grey", {0.6, 0.63, 0.67, 1}}};
    return Draw(style, "Assets/GameMain/UI/UguiSprite/CommonIcons/Mark.png", params, 64, 64, out, error);
}

// The kit's marks (a padlock, a video screen, a coin pile, the HUD's coin, star and heart, the
// task clipboard, the shop's gift, the settings gear, a door, a person, a team, a chef, someone
// unknown, the guide's hand) fill most of their picture, stay inside it, and carry the kit's one
// dark outline; an unknown mark is refused, named.
TEST(PaintTest, AMarkFillsItsPictureWithTheKitsOutline)
{
    for (const char* emblem : {"lock", "video", "coins", "coin", "star", "heart", "clipboard", "gift", "gear", "door",
                               "person", "people", "chef", "unknown", "hand"})
        for (const char* badge : {"", "blue"})
        {
            SCOPED_TRACE(std::string(emblem) + "/" + badge);
            Surface s;
            std::string error;
            nlohmann::json params = {{"draw", "icon"}, {"emblem", emblem}};
            if (*badge) params["badge"] = badge;
            ASSERT_TRUE(PaintIcon(params, s, error)) << error;
            int opaque = 0, dark = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (s.Alpha(x, y) > 200)
                    {
                        ++opaque;
                        const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                                  y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                        if (px[0] < 90 && px[1] < 70 && px[2] < 70) ++dark; // the outline's ink
                    }
            EXPECT_GT(opaque, s.w * s.h / 5) << "the mark reads at its size";
            EXPECT_GT(dark, s.w / 2) << "the mark has the kit's outline";
            for (int i = 0; i < s.w; ++i)
            {
                EXPECT_LT(s.Alpha(i, 0), 40u) << "inside the picture (top, x " << i << ")";
                EXPECT_LT(s.Alpha(0, i), 40u) << "inside the picture (left, y " << i << ")";
                EXPECT_LT(s.Alpha(s.w - 1, i), 40u) << "inside the picture (right, y " << i << ")";
            }
        }
    Surface s;
    std::string error;
    EXPECT_FALSE(PaintIcon({{"draw", "icon"}, {"emblem", "anchor"}}, s, error));
    EXPECT_NE(error.find("anchor"), std::string::npos) << error;
}

// The won screen's rating star is the one bevelled star, lit from the top left, its lower right
// point shaded; and it lands inside its slot, which it covers.
TEST(PaintTest, TheWonStarIsTheBevelledStarAndFillsItsSlot)
{
    ArtGen::Style style;
    style.palette = {{"gold", {0.95, 0.71, 0.17, 1}}};
    Surface star, slot;
    std::string error;
    ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/Won/Star.png", {{"draw", "star"}, {"color", "gold"}}, 120,
                     120, star, error))
        << error;
    ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/Won/StarSlot.png", {{"draw", "star"}, {"empty", true}}, 120,
                     120, slot, error))
        << error;
    const auto light = [&](int x, int y)
    {
        const unsigned char* px = cairo_image_surface_get_data(star.surface.get()) +
                                  y * cairo_image_surface_get_stride(star.surface.get()) + x * 4;
        return px[0] + px[1] + px[2];
    };
    EXPECT_GT(light(59, 27), light(83, 94) + 40) << "lit from the top left, shaded to the lower right";
    int outside = 0, covered = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
        {
            if (star.Alpha(x, y) > 200 && slot.Alpha(x, y) < 20) ++outside;
            if (slot.Alpha(x, y) > 100 && star.Alpha(x, y) > 200) ++covered;
        }
    EXPECT_EQ(outside, 0) << "the star lands inside its slot";
    EXPECT_GT(covered, 120 * 120 / 4) << "the star fills its slot";
}

// The HUD's money and lives read by their colour at a glance: a coin and a star are gold, a heart
// red, round their middle (the coin's mark and the heart's count sit there).
TEST(PaintTest, TheHudsCoinAndStarAreGoldAndItsHeartRed)
{
    struct Case
    {
        const char* emblem;
        bool red; // red, else gold: red well over green, green well over blue
    };
    for (const Case& c : {Case{"coin", false}, Case{"star", false}, Case{"heart", true}})
    {
        SCOPED_TRACE(c.emblem);
        Surface s;
        std::string error;
        ASSERT_TRUE(PaintIcon({{"draw", "icon"}, {"emblem", c.emblem}}, s, error)) << error;
        int reds = 0, golds = 0, seen = 0;
        for (int y = s.h / 2 - 10; y < s.h / 2 + 10; ++y)
            for (int x = s.w / 2 - 10; x < s.w / 2 + 10; ++x)
            {
                const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                          y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                if (px[3] < 200) continue;
                ++seen;
                const int b = px[0], g = px[1], r = px[2];
                if (r > g + 80 && r > b + 80) ++reds;
                if (r > 150 && g > b + 60 && r >= g) ++golds;
            }
        ASSERT_GT(seen, 200);
        EXPECT_GT((c.red ? reds : golds) * 2, seen) << reds << " red, " << golds << " gold of " << seen;
    }
}

// Shared marks among a scene's actors stand alone: no line joins one to what was drawn before it
// (text leaves a current point behind that an arc would run on from).
TEST(PaintTest, MarksAmongAScenesActorsAreNotJoinedByALine)
{
    ArtGen::Style style;
    style.palette = {{"gold", {0.95, 0.71, 0.17, 1}}, {"white", {1, 1, 1, 1}}};
    const nlohmann::json coin = nlohmann::json::object({{"emblem", "coin"}});
    const nlohmann::json actors = nlohmann::json::array({nlohmann::json::array({"A", 0.5, 0.2, 0.2}),
                                                         nlohmann::json::array({coin, 0.2, 0.7, 0.2}),
                                                         nlohmann::json::array({coin, 0.8, 0.7, 0.2})});
    Surface s;
    std::string error;
    ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/CommonFrames/Scene.png",
                     {{"draw", "scene"}, {"top", "white"}, {"bottom", "white"}, {"clouds", false}, {"actors", actors}},
                     200, 200, s, error))
        << error;
    const auto blue = [&](int x, int y) {
        return cairo_image_surface_get_data(
            s.surface.get())[y * cairo_image_surface_get_stride(s.surface.get()) + x * 4];
    };
    EXPECT_LT(blue(40, 140), 200) << "the first coin is drawn";
    // Below the text and between the two coins the backdrop shows through.
    for (int x = 62; x < 138; ++x)
        for (int y = 65; y < 160; ++y)
            ASSERT_GT(blue(x, y), 200) << x << ", " << y;
}

// The lucky wheel's disc: eight segments whose colours take turns, the first straight up where the
// first slot sits, inside a rim of its own colour; its corners stay clear.
TEST(PaintTest, AWheelsEightSegmentsTakeTurnsInsideItsRim)
{
    ArtGen::Style style;
    style.palette = {{"gold", {0.95, 0.71, 0.17, 1}},
                     {"red", {0.91, 0.25, 0.24, 1}},
                     {"cream", {1, 0.95, 0.85, 1}},
                     {"yellow", {0.97, 0.79, 0.23, 1}}};
    Surface s;
    std::string error;
    ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/TurnPlate/wheelDisc.png",
                     {{"draw", "icon"}, {"emblem", "wheel"}}, 200, 200, s, error))
        << error;
    const double pi = 3.14159265358979323846;
    // The colour (blue, green, red bytes) at a radius along a direction from straight up, clockwise.
    auto at = [&](double turn, double radius)
    {
        const double a = -pi / 2 + turn;
        const int x = static_cast<int>(100 + radius * std::cos(a)), y = static_cast<int>(100 + radius * std::sin(a));
        const unsigned char* px =
            cairo_image_surface_get_data(s.surface.get()) + y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        const auto here = at(i * pi / 4, 55), next = at((i + 1) * pi / 4, 55);
        if (i % 2 == 0)
            EXPECT_GT(here[0], next[0] + 20) << "the segments take turns, the first the lighter";
        else
            EXPECT_LT(here[0] + 20, next[0]);
        const auto rim = at(i * pi / 4 + 0.2, 91);
        EXPECT_GT(rim[2], 150) << "the rim is red";
        EXPECT_GT(rim[2], rim[1] + 50);
    }
    EXPECT_EQ(s.Alpha(2, 2), 0u);
    EXPECT_EQ(s.Alpha(197, 197), 0u);
}

// A floor layer's corner piece fills only the quarters its code names, so sand on a board's edge
// row stops at the board's frame; no line is drawn between two covered quarters.
TEST(PaintTest, ACornerPatchFillsOnlyTheQuartersItsCodeNames)
{
    for (const char* code : {"0001", "1000", "0110", "1111", "1011"})
    {
        SCOPED_TRACE(code);
        ArtGen::Picture p;
        p.asset = std::string("Assets/GameMain/MatchRuntime/Sprites/Sand/sand1_") + code + ".png";
        p.params = {{"draw", "blocker"}, {"material", "patch"}, {"corners", true}, {"color", "sand"}};
        p.w = p.h = 100;
        Surface s;
        s.w = s.h = 100;
        s.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h));
        cairo_t* cr = cairo_create(s.surface.get());
        ArtGen::Insets insets{};
        std::string error;
        ASSERT_TRUE(ArtGen::Paint(cr, {}, p, insets, error)) << error;
        cairo_destroy(cr);
        cairo_surface_flush(s.surface.get());
        const int at[4][2] = {{2, 2}, {97, 2}, {2, 97}, {97, 97}};
        for (int q = 0; q < 4; ++q)
        {
            const unsigned alpha = s.Alpha(at[q][0], at[q][1]);
            if (code[q] == '1')
                EXPECT_GT(alpha, 150u) << "quarter " << q << " is covered";
            else
                EXPECT_EQ(alpha, 0u) << "quarter " << q << " is bare";
        }
    }
}

TEST(PaintTest, ACornerPatchWithoutACodeIsRefused)
{
    ArtGen::Picture p;
    p.asset = "Assets/GameMain/MatchRuntime/Sprites/Sand/sand1_12.png";
    p.params = {{"draw", "blocker"}, {"material", "patch"}, {"corners", true}};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(surface);
    ArtGen::Insets insets{};
    std::string error;
    EXPECT_FALSE(ArtGen::Paint(cr, {}, p, insets, error));
    EXPECT_NE(error.find("four-digit code"), std::string::npos) << error;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
} // namespace

namespace
{
// How many pixels two pictures of one size differ in, within [x0, x1) x [y0, y1).
int Differing(const Surface& a, const Surface& b, int x0, int y0, int x1, int y1)
{
    const unsigned char* pa = cairo_image_surface_get_data(a.surface.get());
    const unsigned char* pb = cairo_image_surface_get_data(b.surface.get());
    const int stride = cairo_image_surface_get_stride(a.surface.get());
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += reinterpret_cast<const uint32_t*>(pa + y * stride)[x] !=
                 reinterpret_cast<const uint32_t*>(pb + y * stride)[x];
    return n;
}
} // namespace

// A comic panel's actor given as a look is the town's figure of that person, standing on its spot.
TEST(PaintTest, APicturesActorWithALookIsDrawnAsTheFigureOnItsSpot)
{
    const nlohmann::json look = {{"cut", "ponytail"}, {"shirt", "blue"}};
    nlohmann::json empty = {
        {"draw", "picture"}, {"top", "sky"}, {"bottom", "skyLow"}, {"actors", nlohmann::json::array()}};
    nlohmann::json with = empty;
    with["actors"] = {{look, 0.25, 0.5, 0.4}};
    Surface a, b;
    std::string error;
    ASSERT_TRUE(Draw({}, "Photo/a.png", empty, 400, 400, a, error)) << error;
    ASSERT_TRUE(Draw({}, "Photo/a.png", with, 400, 400, b, error)) << error;
    // the body 160 px high round (100, 200); the right half untouched
    EXPECT_GT(Differing(a, b, 80, 130, 120, 270), 2000);
    EXPECT_EQ(Differing(a, b, 0, 0, 100, 100), 0);
    EXPECT_EQ(Differing(a, b, 200, 0, 400, 400), 0);
}

// A scene is its backdrop edge to edge with its actors over it: no frame, no caption; its hills
// stand as high as it says.
TEST(PaintTest, ASceneIsItsBackdropWithItsActorsAndNoFrame)
{
    const nlohmann::json backdrop = {
        {"draw", "backdrop"}, {"top", "#f0a060"}, {"bottom", "#e0d8c8"}, {"hills", "#60c050"}};
    nlohmann::json bare = backdrop;
    bare["draw"] = "scene";
    bare["actors"] = nlohmann::json::array();
    nlohmann::json with = bare;
    with["actors"] = {{{{"cut", "short"}, {"shirt", "green"}}, 0.25, 0.5, 0.4}};
    Surface plain, scene, peopled;
    std::string error;
    ASSERT_TRUE(Draw({}, "Drama/bg.png", backdrop, 400, 400, plain, error)) << error;
    ASSERT_TRUE(Draw({}, "Drama/bg.png", bare, 400, 400, scene, error)) << error;
    ASSERT_TRUE(Draw({}, "Drama/bg.png", with, 400, 400, peopled, error)) << error;
    EXPECT_EQ(Differing(plain, scene, 0, 0, 400, 400), 0);
    EXPECT_GT(Differing(scene, peopled, 80, 130, 120, 270), 2000);
    EXPECT_EQ(Differing(scene, peopled, 200, 0, 400, 400), 0);
    // "hillsAt" raises the ridges: the sky below the raised ones is hills, the sky above stays
    nlohmann::json raised = backdrop;
    raised["hillsAt"] = 0.4;
    Surface high;
    ASSERT_TRUE(Draw({}, "Drama/bg.png", raised, 400, 400, high, error)) << error;
    EXPECT_EQ(Differing(plain, high, 0, 0, 400, 130), 0);
    EXPECT_GT(Differing(plain, high, 0, 200, 400, 260), 20000);
}

// A look's ponytail is in its head picture, its skirt in its torso picture, and each changes it.
TEST(PaintTest, APonytailChangesTheHeadAndASkirtTheTorso)
{
    struct Case
    {
        const char* part;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{.part = "head", .key = "cut", .value = "ponytail"},
                          Case{.part = "torso", .key = "skirt", .value = "pink"}})
    {
        SCOPED_TRACE(c.part);
        const std::string asset = std::string("Map/Model/Prefab/role_x.") + c.part + ".png";
        nlohmann::json plain = {{"draw", "figure"}, {"look", {{"shirt", "blue"}}}}, changed = plain;
        changed["look"][c.key] = c.value;
        Surface a, b;
        std::string error;
        ASSERT_TRUE(Draw({}, asset, plain, 100, 100, a, error)) << error;
        ASSERT_TRUE(Draw({}, asset, changed, 100, 100, b, error)) << error;
        EXPECT_GT(Differing(a, b, 0, 0, 100, 100), 40);
    }
}

// A broken piece of furniture reads as worn: greyed and dusty with no dark crack strokes across
// it, and its pixels stay true colours (no colour left in clear pixels by the greying blend).
TEST(PaintTest, ABrokenPieceIsWornWithoutCracksAndItsPixelsStayTrue)
{
    struct Counts
    {
        int opaque = 0, black = 0, untrue = 0;
        double saturation = 0;
    };
    auto count = [](const Surface& s)
    {
        Counts c;
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                const unsigned a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
                if (r > a || g > a || b > a) ++c.untrue;
                if (a < 200) continue;
                ++c.opaque;
                const unsigned hi = std::max({r, g, b}), lo = std::min({r, g, b});
                c.saturation += hi > 0 ? double(hi - lo) / hi : 0;
                if (hi < 40) ++c.black;
            }
        return c;
    };
    const nlohmann::json whole = {{"draw", "object"}, {"glyph", "\U0001F6CB"}};
    nlohmann::json broken = whole;
    broken["broken"] = true;
    Surface a, b;
    std::string error;
    ASSERT_TRUE(Draw({}, "A/lobby_sofa_Normal.prefab", whole, 240, 200, a, error)) << error;
    ASSERT_TRUE(Draw({}, "A/lobby_sofa_Break.prefab", broken, 240, 200, b, error)) << error;
    const Counts fine = count(a), worn = count(b);
    ASSERT_GT(fine.opaque, 1000);
    ASSERT_GT(worn.opaque, 1000);
    EXPECT_EQ(worn.untrue, 0);
    EXPECT_LE(worn.black, fine.black + 20);
    EXPECT_LT(worn.saturation / worn.opaque, fine.saturation / fine.opaque * 0.6);
}

// A winner given as a look is the figure cheering on its stand; leaping, only its legs move.
TEST(PaintTest, AWinnersLookCheersAndLeapsWithItsLegs)
{
    const nlohmann::json look = {{"cut", "ponytail"}, {"shirt", "blue"}};
    const nlohmann::json cheer = {
        {"draw", "object"}, {"look", look}, {"base", "green"}, {"glyphScale", 0.8}, {"lift", 0.48}};
    nlohmann::json jump = cheer;
    jump["pose"] = "jump";
    Surface a, b;
    std::string error;
    ASSERT_TRUE(Draw({}, "Level/Win.png", cheer, 250, 280, a, error)) << error;
    ASSERT_TRUE(Draw({}, "Level/Win.png", jump, 250, 280, b, error)) << error;
    // the body stands round the middle: head and arms alike, the legs (the lowest quarter) apart
    EXPECT_GT(a.Alpha(125, 60), 200u);
    EXPECT_EQ(Differing(a, b, 0, 0, 250, 150), 0);
    EXPECT_GT(Differing(a, b, 0, 150, 250, 230), 300);
}

namespace
{
// The rows and columns a picture's opaque pixels span.
struct Span
{
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
};
Span OpaqueSpan(const Surface& s)
{
    Span span;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.Alpha(x, y) > 128)
            {
                span.x0 = std::min(span.x0, x);
                span.x1 = std::max(span.x1, x);
                span.y0 = std::min(span.y0, y);
                span.y1 = std::max(span.y1, y);
            }
    return span;
}
} // namespace

// Pieces drawn at one scale keep their sizes to each other: a cupboard twice as tall as
// another stands its extra height taller, and a piece turned to face the other wall is its
// mirror image.
TEST(PaintTest, PiecesAtOneScaleKeepTheirSizesAndATurnedPieceIsItsMirror)
{
    auto piece = [](double h, const char* facing)
    {
        return nlohmann::json{{"draw", "object"},
                              {"piece",
                               {{"kind", "cabinet"},
                                {"w", 80},
                                {"d", 40},
                                {"h", h},
                                {"facing", facing},
                                {"noShadow", true},
                                {"scale", 1.0}}}};
    };
    Surface low, high, turned;
    std::string error;
    ASSERT_TRUE(Draw({}, "A/low.prefab", piece(50, "y"), 240, 240, low, error)) << error;
    ASSERT_TRUE(Draw({}, "A/high.prefab", piece(100, "y"), 240, 240, high, error)) << error;
    ASSERT_TRUE(Draw({}, "A/turned.prefab", piece(50, "x"), 240, 240, turned, error)) << error;
    const Span a = OpaqueSpan(low), b = OpaqueSpan(high), c = OpaqueSpan(turned);
    EXPECT_NEAR((b.y1 - b.y0) - (a.y1 - a.y0), 50, 3);
    EXPECT_NEAR(b.x1 - b.x0, a.x1 - a.x0, 2);
    // (80 + 40) cm of floor across at 0.894 px per cm, and the outline
    EXPECT_NEAR(a.x1 - a.x0, 120 * 0.894 + 2, 3);
    int differ = 0;
    for (int y = 0; y < low.h; ++y)
        for (int x = 0; x < low.w; ++x)
            if ((low.Alpha(x, y) > 128) != (turned.Alpha(low.w - 1 - x, y) > 128)) ++differ;
    EXPECT_LT(differ, 60);
}

// A piece that does not fit its picture at its room's scale, or of no kind, is refused, not
// shrunk or drawn as something else.
TEST(PaintTest, APieceTooBigForItsPictureOrOfNoKindIsRefused)
{
    Surface s;
    std::string error;
    const nlohmann::json big = {{"draw", "object"},
                                {"piece", {{"kind", "cabinet"}, {"w", 300}, {"d", 60}, {"h", 100}, {"scale", 1.0}}}};
    EXPECT_FALSE(Draw({}, "A/big.prefab", big, 200, 200, s, error));
    EXPECT_NE(error.find("needs"), std::string::npos);
    const nlohmann::json none = {{"draw", "object"}, {"piece", {{"kind", "throne"}}}};
    EXPECT_FALSE(Draw({}, "A/none.prefab", none, 200, 200, s, error));
    EXPECT_NE(error.find("throne"), std::string::npos);
    const nlohmann::json badPart = {{"draw", "object"}, {"piece", {{"kind", "parts"}, {"parts", {{{"rod", {1, 2}}}}}}}};
    EXPECT_FALSE(Draw({}, "A/bad.prefab", badPart, 200, 200, s, error));
}

// The people and door marks each draw a picture of their own: none is blank, no two alike, and
// a person's face has the town figures' skin, where a font's face is yellow.
TEST(PaintTest, ThePeopleAndDoorMarksEachDrawAPictureOfTheirOwn)
{
    struct Case
    {
        const char* emblem;
        bool arrow, face;
    };
    const std::array<Case, 6> cases = {{{"person", false, true},
                                        {"people", false, true},
                                        {"chef", false, true},
                                        {"unknown", false, false},
                                        {"door", false, false},
                                        {"door", true, false}}};
    std::array<Surface, cases.size()> drawn;
    Surface blank;
    std::string error;
    ASSERT_TRUE(PaintIcon({{"draw", "icon"}}, blank, error)) << error;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.emblem) + (c.arrow ? " with its arrow" : ""));
        nlohmann::json params = {{"draw", "icon"}, {"emblem", c.emblem}};
        if (c.arrow) params["arrow"] = true;
        ASSERT_TRUE(PaintIcon(params, drawn[i], error)) << error;
        const Surface& s = drawn[i];
        EXPECT_GT(Differing(blank, s, 0, 0, s.w, s.h), s.w * s.h / 4) << "it draws something";
        int skin = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                          y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                const int b = px[0], g = px[1], r = px[2];
                if (px[3] > 250 && r > 200 && r > g + 15 && g > b + 15 && b > 110) ++skin;
            }
        if (c.face) EXPECT_GT(skin, 40) << "the face has the figures' skin";
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, 64, 64), 64 * 64 / 8)
                << cases[i].emblem << (cases[i].arrow ? "+arrow" : "") << " and " << cases[j].emblem
                << (cases[j].arrow ? "+arrow" : "") << " draw the same picture";
}

// A portrait can hold a mark in its disc, the corners left clear; a mark there is none of is
// refused, named.
TEST(PaintTest, APortraitHoldsAMarkInItsDisc)
{
    Surface chef, person, bare;
    std::string error;
    const auto portrait = [](const char* emblem)
    {
        nlohmann::json params = {{"draw", "portrait"}, {"color", "#f5892a"}};
        if (*emblem) params["emblem"] = emblem;
        return params;
    };
    ASSERT_TRUE(Draw({}, "Task/Role.png", portrait("chef"), 100, 100, chef, error)) << error;
    ASSERT_TRUE(Draw({}, "Task/Role.png", portrait("person"), 100, 100, person, error)) << error;
    ASSERT_TRUE(
        Draw({}, "Task/Role.png", {{"draw", "portrait"}, {"color", "#f5892a"}, {"glyph", ""}}, 100, 100, bare, error))
        << error;
    EXPECT_GT(Differing(bare, chef, 0, 0, 100, 100), 2000);
    EXPECT_GT(Differing(person, chef, 0, 0, 100, 50), 500) << "the chef's hat";
    EXPECT_EQ(chef.Alpha(1, 1), 0u);
    EXPECT_EQ(chef.Alpha(98, 98), 0u);
    Surface none;
    EXPECT_FALSE(Draw({}, "Task/Role.png", portrait("anchor"), 100, 100, none, error));
    EXPECT_NE(error.find("anchor"), std::string::npos) << error;
}

// The guide's hand points with its fingertip, the top of what it draws, where the font's finger
// pointed (at 41.5 %, 14 % of its picture), so every place the guide puts it still aims at its
// target; it is a light glove in the kit's outline over a soft shadow below and to its right.
TEST(PaintTest, TheGuidesHandPointsWithItsFingertipWhereTheFingerDid)
{
    ArtGen::Style style;
    style.palette = {{"white", {1, 1, 1, 1}}, {"gold", {0.95, 0.71, 0.17, 1}}};
    Surface s;
    std::string error;
    ASSERT_TRUE(Draw(style, "Assets/GameMain/Prefabs/Guide/GuideSpine.prefab", {{"draw", "icon"}, {"emblem", "hand"}},
                     100, 100, s, error))
        << error;
    const Span drawn = OpaqueSpan(s);
    EXPECT_NEAR(drawn.y0, 14, 1) << "the fingertip's height";
    EXPECT_NEAR(s.MiddleOf(drawn.y0 + 1), 41.5, 2) << "the fingertip's place across";
    EXPECT_LT(drawn.y1, 99) << "the hand ends inside its picture";
    int light = 0, soft = 0;
    const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
    const int stride = cairo_image_surface_get_stride(s.surface.get());
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
        {
            const unsigned char* px = data + y * stride + x * 4;
            if (px[3] > 250 && px[0] > 200 && px[1] > 200 && px[2] > 200) ++light;
            if (px[3] > 15 && px[3] < 110 && std::max({px[0], px[1], px[2]}) < 20) ++soft; // shadow, unlit
        }
    EXPECT_GT(light, 600) << "a light glove";
    EXPECT_GT(soft, 150) << "a soft shadow";
}

// The effigy is a carved stone statue that breaks as it is hit: the fewer hits it has left, the
// more of it is cracked and broken off, each of its three levels its own picture.
TEST(PaintTest, AnEffigyBreaksFurtherWithEachHit)
{
    ArtGen::Style style;
    style.palette = {{"stone", {0.56, 0.54, 0.53, 1}}, {"grass", {0.42, 0.76, 0.29, 1}}};
    const nlohmann::json statue = {{"draw", "blocker"}, {"material", "statue"}, {"states", 3}};
    std::array<Surface, 3> level; // hits left: 1, 2, 3
    std::array<int, 3> opaque{}, cracked{};
    std::string error;
    for (int n = 1; n <= 3; ++n)
    {
        Surface& s = level[static_cast<size_t>(n - 1)];
        const std::string asset = "Assets/GameMain/MatchRuntime/Sprites/effigy_" + std::to_string(n) + ".png";
        ASSERT_TRUE(Draw(style, asset, statue, 100, 100, s, error, n)) << error;
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = data + y * stride + x * 4;
                if (px[3] > 200) ++opaque[static_cast<size_t>(n - 1)];
                if (px[3] > 200 && std::max({px[0], px[1], px[2]}) < 45) ++cracked[static_cast<size_t>(n - 1)];
            }
        EXPECT_EQ(s.Alpha(1, 1), 0u) << "the cell's corners stay clear";
        EXPECT_EQ(s.Alpha(98, 1), 0u);
    }
    EXPECT_GT(opaque[2], opaque[1] + 30) << "a hit breaks a piece off";
    EXPECT_GT(opaque[1], opaque[0] + 30) << "the second hit breaks off more";
    EXPECT_GT(cracked[1], cracked[2] + 20) << "a hit cracks it";
    EXPECT_GT(cracked[0], cracked[1] + 20) << "the second hit cracks it further";
    EXPECT_GT(Differing(level[0], level[1], 0, 0, 100, 100), 300);
    EXPECT_GT(Differing(level[1], level[2], 0, 0, 100, 100), 300);
}

// The notices' and the small events' marks (the warning sign, the download tray, the wrench, the
// lives pack, the balloon, the untold prize, the big wheel) each fill their picture inside its
// edges with the kit's outline, show their own colours, and differ from one another.
TEST(PaintTest, TheNoticeMarksEachShowTheirOwnColoursInsideTheKitsOutline)
{
    using Pixel = std::array<int, 3>; // r, g, b
    using Test = bool (*)(const Pixel&);
    const Test yellow = [](const Pixel& p) { return p[0] > 200 && p[1] > 150 && p[2] < 120; };
    const Test blue = [](const Pixel& p) { return p[2] > p[0] + 60 && p[2] > 150; };
    const Test green = [](const Pixel& p) { return p[1] > p[0] + 50 && p[1] > p[2] + 30; };
    const Test steel = [](const Pixel& p)
    { return std::abs(p[0] - p[1]) < 25 && std::abs(p[1] - p[2]) < 30 && p[1] > 110 && p[1] < 230; };
    const Test red = [](const Pixel& p) { return p[0] > p[1] + 90 && p[0] > p[2] + 70; };
    const Test gold = [](const Pixel& p) { return p[0] > 180 && p[1] > 120 && p[1] > p[2] + 70 && p[0] >= p[1]; };
    const Test purple = [](const Pixel& p) { return p[2] > p[1] + 50 && p[0] > p[1] + 30; };
    const Test pink = [](const Pixel& p) { return p[0] > 200 && p[2] > p[1] + 30 && p[0] > p[1] + 80; };
    struct Case
    {
        const char* emblem;
        std::vector<Test> colours; // each covers a part of the mark
    };
    const std::array<Case, 7> cases = {{{"warning", {yellow}},
                                        {"download", {blue, green}},
                                        {"wrench", {steel}},
                                        {"heartgift", {pink, gold}},
                                        {"balloon", {red}},
                                        {"mystery", {purple}},
                                        {"ferris", {pink, yellow, blue}}}};
    ArtGen::Style style;
    style.palette = {
        {"gold", {0.95, 0.71, 0.17, 1}},  {"steel", {0.55, 0.59, 0.66, 1}},  {"red", {0.91, 0.25, 0.24, 1}},
        {"white", {1, 1, 1, 1}},          {"blue", {0.24, 0.52, 0.91, 1}},   {"green", {0.26, 0.73, 0.31, 1}},
        {"pink", {0.94, 0.44, 0.68, 1}},  {"yellow", {0.97, 0.79, 0.23, 1}}, {"orange", {0.96, 0.54, 0.16, 1}},
        {"purple", {0.6, 0.36, 0.84, 1}}, {"teal", {0.18, 0.71, 0.66, 1}}};
    std::array<Surface, cases.size()> drawn;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.emblem);
        std::string error;
        ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/CommonIcons/Mark.png",
                         {{"draw", "icon"}, {"emblem", c.emblem}}, 64, 64, drawn[i], error))
            << error;
        const Surface& s = drawn[i];
        int opaque = 0, dark = 0;
        std::vector<int> coloured(c.colours.size(), 0);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                          y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                if (px[3] < 200) continue;
                ++opaque;
                const Pixel p{px[2], px[1], px[0]};
                if (p[0] < 90 && p[1] < 70 && p[2] < 90) ++dark;
                for (size_t k = 0; k < c.colours.size(); ++k)
                    coloured[k] += c.colours[k](p);
            }
        EXPECT_GT(opaque, s.w * s.h / 6) << "the mark reads at its size";
        EXPECT_GT(dark, s.w) << "the mark has the kit's outline";
        for (size_t k = 0; k < coloured.size(); ++k)
            EXPECT_GT(coloured[k], opaque / 40) << "colour " << k << " shows";
        for (int e = 0; e < s.w; ++e)
        {
            EXPECT_LT(s.Alpha(e, 0), 40u) << "inside the picture (top, x " << e << ")";
            EXPECT_LT(s.Alpha(0, e), 40u) << "inside the picture (left, y " << e << ")";
            EXPECT_LT(s.Alpha(s.w - 1, e), 40u) << "inside the picture (right, y " << e << ")";
            EXPECT_LT(s.Alpha(e, s.h - 1), 40u) << "inside the picture (bottom, x " << e << ")";
        }
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, 64, 64), 64 * 64 / 8)
                << cases[i].emblem << " and " << cases[j].emblem << " draw the same picture";
}

// The sailing race's marks: its three craft, the start's life ring and the finish flag each draw
// a picture of their own inside their box with the kit's outline; the craft sit on one waterline
// and their hull takes the ink, so the player's boat and the rivals' read apart in the lanes.
TEST(PaintTest, TheRacesCraftRingAndFlagEachDrawTheirOwnAndTheHullTakesTheInk)
{
    ArtGen::Style style;
    style.outline = {0.17, 0.14, 0.25, 1};
    style.palette = {
        {"white", {1, 1, 1, 1}},         {"paper", {0.99, 0.97, 0.93, 1}}, {"wood", {0.73, 0.51, 0.3, 1}},
        {"blue", {0.24, 0.52, 0.91, 1}}, {"red", {0.91, 0.25, 0.24, 1}},   {"ice", {0.56, 0.83, 0.96, 1}},
        {"ink", {0.17, 0.14, 0.25, 1}},  {"gold", {0.95, 0.71, 0.17, 1}},  {"steel", {0.55, 0.59, 0.66, 1}}};
    struct Case
    {
        const char* emblem;
        bool craft;
    };
    const std::array<Case, 5> cases = {
        {{"sailboat", true}, {"speedboat", true}, {"ship", true}, {"lifering", false}, {"finish", false}}};
    const auto draw = [&](const char* emblem, const char* ink, Surface& s)
    {
        std::string error;
        const nlohmann::json params = {{"draw", "icon"}, {"emblem", emblem}, {"ink", ink}};
        EXPECT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Lane.png", params, 120, 80, s, error))
            << error;
    };
    // the hull's pixels of a colour: red well over green and blue, or blue over red
    const auto inked = [](const Surface& s, bool red)
    {
        int n = 0;
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        for (int y = s.h / 2; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = data + y * stride + x * 4;
                const int b = px[0], g = px[1], r = px[2];
                if (px[3] > 250 && (red ? r > g + 80 && r > b + 80 : b > r + 80)) ++n;
            }
        return n;
    };
    std::array<Surface, cases.size()> drawn;
    std::vector<int> keels;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.emblem);
        Surface& s = drawn[i];
        draw(c.emblem, "blue", s);
        const Span span = OpaqueSpan(s);
        EXPECT_GT((span.x1 - span.x0) * (span.y1 - span.y0), 80 * 80 / 3) << "it fills its box";
        EXPECT_TRUE(span.x0 > 0 && span.y0 > 0 && span.x1 < s.w - 1 && span.y1 < s.h - 1) << "it stays inside";
        int outline = 0;
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = data + y * stride + x * 4;
                if (px[3] > 250 && std::max({px[0], px[1], px[2]}) < 80) ++outline;
            }
        EXPECT_GT(outline, 150) << "the kit's dark outline";
        if (!c.craft) continue;
        keels.push_back(span.y1);
        Surface rival;
        draw(c.emblem, "red", rival);
        EXPECT_GT(inked(s, false), 150) << "a blue hull";
        EXPECT_GT(inked(rival, true), 150) << "a red hull";
        EXPECT_LT(inked(rival, false), inked(s, false) / 3) << "the red one is not blue";
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, 120, 80), 120 * 80 / 8)
                << cases[i].emblem << " and " << cases[j].emblem << " draw the same picture";
    ASSERT_EQ(keels.size(), 3u);
    EXPECT_LE(*std::max_element(keels.begin(), keels.end()) - *std::min_element(keels.begin(), keels.end()), 2)
        << "the craft sit on one waterline";
}

// The prizes a window shows large are painted in the kit's look: the trophy, the three placed
// medals and the plain one, the pass's ticket, the crown and the cottage each cover much of their
// box and stay inside it, look unlike the glyph they stand in for, and unlike each other.
TEST(PaintTest, ThePrizeEmblemsArePaintedEachItsOwnPicture)
{
    ArtGen::Style style;
    std::string error;
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    struct Case
    {
        const char* emblem;
        int place;
        const char* glyph;
    };
    const std::array<Case, 8> cases = {{{"trophy", 0, "\U0001F3C6"},
                                        {"medal", 1, "\U0001F947"},
                                        {"medal", 2, "\U0001F948"},
                                        {"medal", 3, "\U0001F949"},
                                        {"medal", 0, "\U0001F3C5"},
                                        {"ticket", 0, "\U0001F3AB"},
                                        {"crown", 0, "\U0001F451"},
                                        {"cottage", 0, "\U0001F3E1"}}};
    constexpr int Side = 96;
    std::array<Surface, cases.size()> drawn;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.emblem) + " " + std::to_string(c.place));
        nlohmann::json params = {{"draw", "icon"}, {"emblem", c.emblem}};
        if (c.place) params["place"] = c.place;
        Surface& s = drawn[i];
        ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/Prize/Mark.png", params, Side, Side, s, error)) << error;
        Surface glyph;
        ASSERT_TRUE(Draw(style, "Assets/GameMain/UI/UguiSprite/Prize/Mark.png", {{"draw", "icon"}, {"glyph", c.glyph}},
                         Side, Side, glyph, error))
            << error;
        int opaque = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                opaque += s.Alpha(x, y) > 200;
        EXPECT_GT(opaque, Side * Side * 3 / 10) << "it paints a picture filling its box";
        const Span span = OpaqueSpan(s);
        EXPECT_GT(span.x0, 0);
        EXPECT_GT(span.y0, 0);
        EXPECT_LT(span.x1, Side - 1);
        EXPECT_LT(span.y1, Side - 1) << "it keeps inside its box";
        EXPECT_GT(Differing(s, glyph, 0, 0, Side, Side), Side * Side / 4) << "it is not the glyph " << c.glyph;
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
        {
            // two medals share their ribbon and disc: their metal or mark tells them apart
            const bool medals = std::string(cases[i].emblem) == cases[j].emblem;
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, Side, Side), Side * Side / (medals ? 40 : 10))
                << cases[i].emblem << cases[i].place << " and " << cases[j].emblem << cases[j].place << " look alike";
        }
}

// The film mark is a painted clapperboard, not the glyph: most of its picture drawn, a dark slate
// under sticks striped black and white, inside its picture.
TEST(PaintTest, TheFilmMarkIsAClapperboardUnlikeTheGlyph)
{
    ArtGen::Style style;
    style.palette = {{"black", {0.11, 0.1, 0.15, 1}}, {"white", {1, 1, 1, 1}}, {"steel", {0.55, 0.59, 0.66, 1}}};
    Surface film, glyph;
    std::string error;
    const char* asset = "Assets/GameMain/UI/UguiSprite/CommonIcons/Mark.png";
    ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"emblem", "film"}}, 100, 100, film, error)) << error;
    ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"glyph", "\U0001F3AC"}}, 100, 100, glyph, error)) << error;
    EXPECT_GT(Differing(film, glyph, 0, 0, 100, 100), 1500) << "painted, not the glyph";
    int dark = 0, white = 0;
    const unsigned char* data = cairo_image_surface_get_data(film.surface.get());
    const int stride = cairo_image_surface_get_stride(film.surface.get());
    for (int y = 0; y < film.h; ++y)
        for (int x = 0; x < film.w; ++x)
        {
            const unsigned char* px = data + y * stride + x * 4;
            if (px[3] < 250) continue;
            if (std::max({px[0], px[1], px[2]}) < 90) ++dark;
            if (std::min({px[0], px[1], px[2]}) > 240) ++white;
        }
    EXPECT_GT(dark, 1500) << "a dark slate";
    EXPECT_GT(white, 250) << "white stripes on its sticks";
    const Span drawn = OpaqueSpan(film);
    EXPECT_GT(drawn.y0, 0);
    EXPECT_LT(drawn.y1, 99) << "inside its picture";
}

// The board's creatures and keepsakes, with their goal and streak pictures, are painted by
// their rules in the content, never the font's glyph: each draws a picture of its own inside its
// cell, its corners clear, and no two levels of one piece are one picture. The board lays the
// shell pair over the lone shell, so the pair covers it.
TEST(PaintTest, TheBoardsCreaturesArePaintedAndEachLevelIsItsOwn)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string board = "Assets/GameMain/MatchRuntime/", ui = "Assets/GameMain/UI/UguiSprite/";
    struct Piece
    {
        const char* name;
        std::vector<std::string> levels; // its pictures, one per level it shows
    };
    const std::vector<Piece> pieces = {
        {"double conch",
         {board + "Sprites/DoubleConch/doubleconch1.png", board + "Sprites/DoubleConch/doubleconch2.png"}},
        {"conch on the board", {board + "Sprites/Conch.png", board + "Sprites/doubleConch.png"}},
        {"conch goal", {board + "Sprites/TargetItem/Conch.png"}},
        {"pony", {board + "Sprites/Pony_1.png", board + "Sprites/Pony_2.png", board + "Sprites/Pony_3.png"}},
        {"pony goal", {board + "Sprites/TargetItem/icon_pony.png"}},
        {"crab", {board + "Prefabs/BlockCrab.prefab"}},
        {"crab goal", {board + "Sprites/TargetItem/icon_crab.png"}},
        {"win streak's crab", {ui + "Level/Level_Crab_5.png"}},
        {"jewel case", {board + "Prefabs/JewelCase.prefab"}},
        {"pearl goal", {board + "Sprites/TargetItem/icon_pearl.png"}},
        {"coconut", {board + "Sprites/coconut_01.png", board + "Sprites/coconut_02.png"}},
        {"coconut on the board", {board + "Prefabs/Coconut.prefab"}},
        {"coconut goal", {board + "Sprites/TargetItem/coconut_02.png"}},
        {"baby elephant", {board + "Sprites/BabyElephant1.png", board + "Sprites/BabyElephant2.png"}},
        {"baby elephant on the board", {board + "Prefabs/BabyElephant.prefab"}},
        {"baby elephant goal", {board + "Sprites/TargetItem/ElephantTarget.png"}},
        {"wish bottle", {board + "Prefabs/wishBottle.prefab"}},
        {"wish bottle goal", {board + "Sprites/TargetItem/wishBottle.png"}},
        {"camera", {board + "Prefabs/Camera.prefab"}},
        {"photo goal", {board + "Sprites/TargetItem/photo.png"}},
        {"ore", {board + "Prefabs/Ore.prefab"}},
        {"ore's crystal", {board + "Sprites/ore_1.png"}},
        {"ore goal", {board + "Sprites/TargetItem/ore_target.png"}},
        {"lucky egg",
         {board + "Sprites/LuckyEgg_1.png", board + "Sprites/LuckyEgg_2.png", board + "Sprites/LuckyEgg_3.png"}},
        {"flower pot", {board + "Prefabs/Flower.prefab", board + "Sprites/Flower/flowerpot_2.png"}},
        {"flower goal", {board + "Sprites/TargetItem/flower.png"}},
        {"fish", {board + "Prefabs/FishPole_fish_collect.prefab"}},
        {"fish goal", {board + "Sprites/TargetItem/fish.png"}},
        {"mailbox goal", {board + "Sprites/TargetItem/coke.png"}},
        {"surfboards", {board + "Sprites/SurfBoard_white.png", board + "Sprites/SurfBoard_blue.png"}},
        {"surfboards' crate", {board + "Prefabs/SurfBoard.prefab"}},
        {"surfboard goal", {board + "Sprites/TargetItem/SurfBoardTarget.png"}},
        {"oven",
         {board + "Sprites/oven_1.png", board + "Sprites/oven_2.png", board + "Sprites/oven_3.png",
          board + "Sprites/oven_4.png", board + "Sprites/oven_5.png"}},
        {"oven tapped", {board + "Prefabs/Oven.prefab"}},
        {"oven goal", {board + "Sprites/TargetItem/chicken.png"}},
        {"sand castle",
         {board + "Sprites/sandTown_1.png", board + "Sprites/sandTown_2.png", board + "Sprites/sandTown_3.png",
          board + "Sprites/sandTown_4.png", board + "Sprites/sandTown_5.png"}},
        {"sand castle tapped", {board + "Prefabs/SandTown.prefab"}},
        {"sand castle goal", {board + "Sprites/TargetItem/sandTown_Target.png"}},
        {"boom box", {board + "Sprites/BoomBox/boombox2.png", board + "Prefabs/BlockerBoomBox.prefab"}},
        {"boom box goal", {board + "Sprites/TargetItem/Blocker_boombox_1.png"}},
    };
    Surface lone, pair;
    for (const Piece& piece : pieces)
    {
        SCOPED_TRACE(piece.name);
        std::vector<Surface> drawn(piece.levels.size());
        for (size_t i = 0; i < piece.levels.size(); ++i)
        {
            const std::string& asset = piece.levels[i];
            Surface& s = drawn[i];
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s, 100, 100);
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            int opaque = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    opaque += s.Alpha(x, y) > 200;
            EXPECT_GT(opaque, 100 * 100 / 5) << asset << " draws its piece";
            EXPECT_EQ(s.Alpha(0, 0) | s.Alpha(99, 0), 0u) << asset << ": the cell's top corners stay clear";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = i + 1; k < drawn.size(); ++k)
                EXPECT_GT(Differing(drawn[i], drawn[k], 0, 0, 100, 100), 100 * 100 / 40)
                    << piece.levels[i] << " and " << piece.levels[k] << " are one picture";
        if (std::string(piece.name) == "conch on the board")
        {
            lone = std::move(drawn[0]);
            pair = std::move(drawn[1]);
        }
    }
    ASSERT_TRUE(lone.surface && pair.surface);
    int peeking = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            peeking += lone.Alpha(x, y) > 128 && pair.Alpha(x, y) < 128;
    EXPECT_LT(peeking, 40) << "the lone shell peeks out from under the pair";
}

// The opening comic's and the story photos' props are painted, not the font's glyphs: each fills
// its box inside its edges, unlike its glyph and the others.
TEST(PaintTest, TheComicsPropsArePaintedEachItsOwnPicture)
{
    ArtGen::Style style;
    std::string error;
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    const std::array<std::pair<const char*, const char*>, 6> cases = {{{"letter", "\u2709\ufe0f"},
                                                                       {"suitcase", "\U0001F9F3"},
                                                                       {"sun", "\u2600\ufe0f"},
                                                                       {"gem", "\U0001F48E"},
                                                                       {"butterfly", "\U0001F98B"},
                                                                       {"scallop", "\U0001F41A"}}};
    constexpr int Side = 96;
    const char* asset = "Assets/GameMain/Sprites/CG/Prop.png";
    std::array<Surface, cases.size()> drawn;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const auto& [emblem, glyph] = cases[i];
        SCOPED_TRACE(emblem);
        ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"emblem", emblem}}, Side, Side, drawn[i], error)) << error;
        Surface font;
        ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"glyph", glyph}}, Side, Side, font, error)) << error;
        int opaque = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                opaque += drawn[i].Alpha(x, y) > 200;
        EXPECT_GT(opaque, Side * Side / 5) << "it paints a picture filling its box";
        const Span span = OpaqueSpan(drawn[i]);
        EXPECT_GT(span.x0, 0);
        EXPECT_GT(span.y0, 0);
        EXPECT_LT(span.x1, Side - 1);
        EXPECT_LT(span.y1, Side - 1) << "it keeps inside its box";
        EXPECT_GT(Differing(drawn[i], font, 0, 0, Side, Side), Side * Side / 5) << "it is not the glyph";
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, Side, Side), Side * Side / 5)
                << cases[i].first << " and " << cases[j].first << " look alike";
}

// A comic's building told "broken" keeps the word through its piece and is drawn in the town's
// worn look: the mended one's red roof and coloured walls turn to dusty grey.
TEST(PaintTest, ABrokenBuildingInAComicIsWornGreyNotItsMendedLook)
{
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    ASSERT_TRUE(
        ArtGen::ReadRecipes(nlohmann::json::parse(std::ifstream(art / "30-town.json")), "30-town.json", recipes, error))
        << error;
    const auto comic = [&](bool broken, Surface& out)
    {
        nlohmann::json house = {{"piece", "house"}};
        if (broken) house["broken"] = true;
        nlohmann::json params = {{"draw", "scene"}, {"top", "night"}, {"actors", {{house, 0.5, 0.5, 0.8}}}};
        if (!ArtGen::ResolvePiece(recipes, params, error)) return false;
        EXPECT_EQ(params["actors"][0][0].value("broken", false), broken);
        return Draw(style, "Assets/GameMain/Sprites/CG/House.png", params, 200, 200, out, error);
    };
    Surface mended, worn;
    ASSERT_TRUE(comic(false, mended)) << error;
    ASSERT_TRUE(comic(true, worn)) << error;
    const auto coloured = [](const Surface& s)
    {
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        int n = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = data + y * stride + x * 4;
                n += px[2] > 150 && px[2] > px[1] + 60; // red, as the roof
            }
        return n;
    };
    EXPECT_GT(coloured(mended), 1500) << "the mended house's red roof";
    EXPECT_LT(coloured(worn), coloured(mended) / 10) << "the broken one is grey with dust";
}

// The windows' tab and settings marks are painted by their rules in the content, never the font's
// glyph: each draws its own picture inside its box with the kit's outline, one mark shown in
// several windows is one picture, no two marks look alike (a tab with no label still reads), and
// the music switched off reads apart from the music on by its red strike.
TEST(PaintTest, TheTabAndSettingsMarksArePaintedEachItsOwnAndOneWhereverItShows)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string ui = "Assets/GameMain/UI/UguiSprite/", icons = ui + "CommonIcons/";
    struct Mark
    {
        const char* name;
        const char* glyph; // the font's picture it stands in for
        std::vector<std::string> assets;
    };
    const std::vector<Mark> marks = {
        {"magnifier", "\U0001F50D", {ui + "Team/TeamTabJoin.png"}},
        {"flag", "\U0001F6A9", {ui + "Team/TeamTabRole.png"}},
        {"photo",
         "\U0001F5BC\uFE0F",
         {ui + "Team/TeamTabPhoto.png", ui + "Team/TeamTabPhoto1.png", ui + "Task/TaskTabPhotos.png",
          ui + "Task/TaskPhotoUnknown.png"}},
        {"chat", "\U0001F4AC", {ui + "Team/TeamTabChat.png", ui + "Team/Club_21.png", icons + "SysIcon31.png"}},
        {"shield", "\U0001F6E1\uFE0F", {ui + "Team/TeamTabInfo.png"}},
        {"film", "\U0001F3AC", {ui + "Task/TaskTabStories.png"}},
        {"music", "\U0001F3B5", {icons + "GameViewSetting_2.png", icons + "SysIcon28.png", icons + "SysIcon29.png"}},
        {"music off", "\U0001F507", {icons + "GameViewSetting_7.png"}},
        {"sound", "\U0001F50A", {icons + "GameViewSetting_3.png", icons + "SysIcon26.png", icons + "SysIcon27.png"}},
        {"scroll", "\U0001F4DC", {icons + "SysIcon24.png"}},
        {"bell", "\U0001F514", {icons + "SysIcon25.png"}},
        {"globe", "\U0001F310", {icons + "SysIcon32.png"}},
        {"no phone", "\U0001F4F5", {ui + "Setting/noNetwork.png", ui + "Setting/facebookFailed.png"}},
    };
    constexpr int Side = 64;
    const auto red = [](const Surface& s)
    {
        int n = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
            {
                const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                          y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                n += px[3] > 200 && px[2] > px[1] + 90 && px[2] > px[0] + 70;
            }
        return n;
    };
    std::vector<Surface> first(marks.size());
    for (size_t m = 0; m < marks.size(); ++m)
    {
        const Mark& mark = marks[m];
        SCOPED_TRACE(mark.name);
        Surface glyph;
        ASSERT_TRUE(
            Draw(style, icons + "Mark.png", {{"draw", "icon"}, {"glyph", mark.glyph}}, Side, Side, glyph, error))
            << error;
        for (size_t i = 0; i < mark.assets.size(); ++i)
        {
            const std::string& asset = mark.assets[i];
            Surface s;
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s, Side, Side);
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            int opaque = 0, dark = 0;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x)
                {
                    const unsigned char* px = cairo_image_surface_get_data(s.surface.get()) +
                                              y * cairo_image_surface_get_stride(s.surface.get()) + x * 4;
                    opaque += px[3] > 200;
                    dark += px[3] > 200 && std::max({px[0], px[1], px[2]}) < 90;
                }
            EXPECT_GT(opaque, Side * Side / 5) << asset << " reads at its size";
            EXPECT_GT(dark, Side) << asset << " has the kit's outline";
            const Span span = OpaqueSpan(s);
            EXPECT_GT(span.x0, 0);
            EXPECT_GT(span.y0, 0);
            EXPECT_LT(span.x1, Side - 1);
            EXPECT_LT(span.y1, Side - 1) << asset << " keeps inside its box";
            EXPECT_GT(Differing(s, glyph, 0, 0, Side, Side), Side * Side / 5) << asset << " is the glyph's picture";
            if (i == 0)
                first[m] = std::move(s);
            else
                EXPECT_EQ(Differing(s, first[m], 0, 0, Side, Side), 0) << asset << " is another picture of its mark";
        }
    }
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t k = i + 1; k < marks.size(); ++k)
            EXPECT_GT(Differing(first[i], first[k], 0, 0, Side, Side), Side * Side / 8)
                << marks[i].name << " and " << marks[k].name << " look alike";
    const auto at = [&](const char* name)
    { return std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.name == std::string(name); }); };
    EXPECT_GT(red(first[at("music off") - marks.begin()]), Side * 3) << "the music off is struck through in red";
    EXPECT_LT(red(first[at("music") - marks.begin()]), Side / 4) << "the music on has no red strike";
}

// The reward items' and the pass's marks are painted, not the font's glyph they replace: each
// fills its box inside its edges with the kit's outline, shows its own colour, and no two are one
// picture.
TEST(PaintTest, TheItemMarksArePaintedEachInItsOwnColour)
{
    ArtGen::Style style;
    std::string error;
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    using Pixel = std::array<int, 3>; // r, g, b
    using Test = bool (*)(const Pixel&);
    const Test gold = [](const Pixel& p) { return p[0] > 180 && p[1] > 120 && p[1] > p[2] + 70 && p[0] >= p[1]; };
    const Test blue = [](const Pixel& p) { return p[2] > p[0] + 40 && p[2] > 150; };
    const Test pink = [](const Pixel& p) { return p[0] > 200 && p[2] > p[1] + 30 && p[0] > p[1] + 60; };
    const Test green = [](const Pixel& p) { return p[1] > p[0] + 50 && p[1] > p[2] + 30; };
    const Test red = [](const Pixel& p) { return p[0] > p[1] + 90 && p[0] > p[2] + 70; };
    const Test white = [](const Pixel& p) { return std::min({p[0], p[1], p[2]}) > 225; };
    const Test black = [](const Pixel& p) { return std::max({p[0], p[1], p[2]}) < 90; };
    struct Case
    {
        const char* emblem;
        const char* glyph;
        std::vector<Test> colours; // each covers a part of the mark
    };
    const std::array<Case, 16> cases = {{{"key", "\U0001F511", {gold}},
                                         {"diamond", "\U0001F48E", {blue}},
                                         {"refill", "\U0001F496", {pink, green}},
                                         {"double", "\U0001F501", {green, white}},
                                         {"frame", "\U0001F5BC", {gold, blue}},
                                         {"nametag", "\U0001F3F7", {gold, white}},
                                         {"ball", "\U0001F52E", {red, blue, white}},
                                         {"bolt", "\u26A1", {gold}},
                                         {"moneybag", "\U0001F4B0", {gold}},
                                         {"cart", "\U0001F6D2", {red}},
                                         {"blossom", "\U0001F338", {pink}},
                                         {"shine", "\U0001F31F", {gold}},
                                         {"hourglass", "\u23F3", {gold}},
                                         {"stopwatch", "\u23F1", {blue, red, white}},
                                         {"dice", "\U0001F3B2", {white, red}},
                                         {"film", "\U0001F3AC", {black, white}}}};
    constexpr int Side = 64;
    const char* asset = "Assets/GameMain/UI/UguiSprite/CommonIcons/Mark.png";
    std::array<Surface, cases.size()> drawn;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.emblem);
        Surface& s = drawn[i];
        ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"emblem", c.emblem}}, Side, Side, s, error)) << error;
        Surface glyph;
        ASSERT_TRUE(Draw(style, asset, {{"draw", "icon"}, {"glyph", c.glyph}}, Side, Side, glyph, error)) << error;
        EXPECT_GT(Differing(s, glyph, 0, 0, Side, Side), Side * Side / 4) << "it is not the glyph " << c.glyph;
        int opaque = 0, dark = 0;
        std::vector<int> coloured(c.colours.size(), 0);
        const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
        const int stride = cairo_image_surface_get_stride(s.surface.get());
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
            {
                const unsigned char* px = data + y * stride + x * 4;
                if (px[3] < 220) continue;
                ++opaque;
                const Pixel p{px[2], px[1], px[0]};
                dark += p[0] < 90 && p[1] < 70 && p[2] < 90;
                for (size_t k = 0; k < c.colours.size(); ++k)
                    coloured[k] += c.colours[k](p);
            }
        EXPECT_GT(opaque, Side * Side / 6) << "the mark reads at its size";
        EXPECT_GT(dark, Side) << "the mark has the kit's outline";
        for (size_t k = 0; k < coloured.size(); ++k)
            EXPECT_GT(coloured[k], opaque / 40) << "colour " << k << " shows";
        const Span span = OpaqueSpan(s);
        EXPECT_GT(span.x0, 0);
        EXPECT_GT(span.y0, 0);
        EXPECT_LT(span.x1, Side - 1);
        EXPECT_LT(span.y1, Side - 1) << "it keeps inside its box";
    }
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j], 0, 0, Side, Side), Side * Side / 8)
                << cases[i].emblem << " and " << cases[j].emblem << " look alike";
}

// The butterflies on the board and the story's and menu's pictures, each through the rule that
// draws it (its variant picked and its caption put in, as the art build does): painted, not a
// glyph, drawn inside its picture with the top corners clear, and no two pictures of one family
// alike (the balloon and its goal, the light box and its butterflies of each colour, each
// story's book).
TEST(PaintTest, TheFlyersAndTheStorysPicturesArePaintedAndEachOfAFamilyIsItsOwn)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string board = "Assets/GameMain/MatchRuntime/", game = "Assets/GameMain/";
    struct Family
    {
        const char* name;
        std::vector<std::string> pictures;
        double filled; // the share of the picture its drawing covers at least
    };
    std::vector<std::string> books;
    for (int i = 1; i <= 9; ++i)
        books.push_back(game + "Sprites/Drama/drama_" + std::to_string(i) + ".png");
    std::vector<std::string> lightBox = {board + "Prefabs/ButterflyLightBox.prefab"};
    for (const char* skin : {"red", "yellow", "blue", "green", "bblue", "pink"})
        lightBox.push_back(board + "Prefabs/ButterflyLightBox.skin-" + skin + ".png");
    const std::vector<Family> families = {
        {"butterfly balloon", {board + "Prefabs/ButterflyBalloon.prefab", board + "Sprites/butterflyBottom.png"}, 0.08},
        {"butterfly balloon goal",
         {board + "Sprites/TargetItem/icon_butterfly.png", game + "UI/UguiSprite/atlas_TargetItem/icon_butterfly.png"},
         0.3},
        {"light box goal",
         {board + "Sprites/TargetItem/butterflybox.png", game + "UI/UguiSprite/atlas_TargetItem/butterflybox.png"},
         0.5},
        {"light box and its butterflies", lightBox, 0.25},
        {"menu's bird and cloud", {game + "Prefabs/Menu/bird.prefab", game + "Prefabs/Menu/cloud.prefab"}, 0.2},
        {"sign-in's leaves", {game + "Prefabs/Sign/SpineLeaf.prefab"}, 0.1},
        {"five-stars pop", {game + "Sprites/CG/FivePop.png"}, 0.15},
        {"master chef's box", {game + "Prefabs/MasterChef/MasterChefBox.prefab"}, 0.3},
        {"story books", books, 0.3},
        {"task pictures",
         {game + "Sprites/Task/task_201.png", game + "Sprites/Task/task_301.png", game + "Sprites/Task/task_302.png"},
         0.15},
    };
    const int unknownBefore = ArtGen::UnknownColours();
    for (const Family& family : families)
    {
        SCOPED_TRACE(family.name);
        std::vector<Surface> drawn(family.pictures.size());
        for (size_t i = 0; i < family.pictures.size(); ++i)
        {
            const std::string& asset = family.pictures[i];
            Surface& s = drawn[i];
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s);
            ASSERT_NE(rule, nullptr);
            EXPECT_FALSE(rule->fallback) << asset << " falls to a family look (" << rule->source << ")";
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            int opaque = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    opaque += s.Alpha(x, y) > 200;
            EXPECT_GT(opaque, s.w * s.h * family.filled) << asset << " draws its picture";
            EXPECT_EQ(s.Alpha(0, 0) | s.Alpha(s.w - 1, 0), 0u) << asset << ": its top corners stay clear";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = i + 1; k < drawn.size(); ++k)
                if (drawn[i].w == drawn[k].w && drawn[i].h == drawn[k].h &&
                    family.pictures[i].substr(family.pictures[i].rfind('/')) !=
                        family.pictures[k].substr(family.pictures[k].rfind('/')))
                    EXPECT_GT(Differing(drawn[i], drawn[k], 0, 0, drawn[i].w, drawn[i].h), drawn[i].w * drawn[i].h / 40)
                        << family.pictures[i] << " and " << family.pictures[k] << " are one picture";
    }
    EXPECT_EQ(ArtGen::UnknownColours(), unknownBefore) << "a picture asks for a colour the palette lacks";
}

// The board's covers (the louver, the metal louver, the chain) and the pieces kept with them (the
// colour box, the mailbox, the grass, the black bag, the shovel, the fishing pole) are painted by
// their rules in the content, never the font's glyph: each draws its picture, no two levels or
// parts of one piece are one picture, a whole piece keeps its picture's top corners clear, and a
// chain lets the piece under it show: its middle clear, most of its cell open, its second level
// the heavier.
TEST(PaintTest, TheBoardsCoversArePaintedAndAChainLetsItsPieceShow)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string board = "Assets/GameMain/MatchRuntime/";
    enum class Kind
    {
        Whole, // a piece standing in its cell
        Tile,  // a part the board lays edge to edge with its neighbours'
        Cover, // a chain over a piece
    };
    struct Piece
    {
        const char* name;
        std::vector<std::string> levels; // its pictures, one per level or part, of one size
        Kind kind;
        double least; // the share of its picture it draws at least
    };
    const std::vector<Piece> pieces = {
        {"louver",
         {board + "Sprites/Louver/LouverBg.png", board + "Sprites/Louver/Louver.png",
          board + "Sprites/Louver/LouverMiddle.png"},
         Kind::Tile,
         0.12},
        {"louver's top rail", {board + "Sprites/Louver/LouverTop.png"}, Kind::Tile, 0.6},
        {"metal louver's bars",
         {board + "Sprites/MetalLouver/1.png", board + "Sprites/MetalLouver/2.png",
          board + "Sprites/MetalLouver/3.png"},
         Kind::Tile,
         0.6},
        {"louver goals",
         {board + "Sprites/TargetItem/louver.png", board + "Sprites/TargetItem/metalLouver.png"},
         Kind::Whole,
         0.5},
        {"chain", {board + "Sprites/Chain1.png", board + "Sprites/Chain2.png"}, Kind::Cover, 0.1},
        {"colour box goal", {board + "Sprites/TargetItem/ColorBox.png"}, Kind::Whole, 0.5},
        {"mailbox", {board + "Sprites/mailBox.png", board + "Sprites/mailBox_Stop.png"}, Kind::Whole, 0.3},
        {"grass goal", {board + "Sprites/TargetItem/grass.png"}, Kind::Whole, 0.2},
        {"black bag",
         {board + "Prefabs/BlackBagAfter.prefab", board + "Prefabs/BlackBagFront.prefab"},
         Kind::Whole,
         0.12},
        {"shovel", {board + "Prefabs/Shovel.prefab"}, Kind::Whole, 0.12},
        {"fishing pole's head", {board + "Prefabs/FishPole_YG_XZ.prefab"}, Kind::Whole, 0.12},
    };
    for (const Piece& piece : pieces)
    {
        SCOPED_TRACE(piece.name);
        std::vector<Surface> drawn(piece.levels.size());
        std::vector<int> opaque(piece.levels.size());
        for (size_t i = 0; i < piece.levels.size(); ++i)
        {
            const std::string& asset = piece.levels[i];
            Surface& s = drawn[i];
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s);
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            EXPECT_EQ(rule->params.value("draw", ""), "blocker") << asset << " (" << rule->source << ")";
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    opaque[i] += s.Alpha(x, y) > 200;
            EXPECT_GT(opaque[i], s.w * s.h * piece.least) << asset << " draws its piece";
            if (piece.kind != Kind::Tile)
                EXPECT_EQ(s.Alpha(0, 0) | s.Alpha(s.w - 1, 0), 0u) << asset << ": the top corners stay clear";
            if (piece.kind != Kind::Cover) continue;
            int open = 0, middle = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                {
                    open += s.Alpha(x, y) < 128;
                    middle += std::hypot(x + 0.5 - s.w / 2.0, y + 0.5 - s.h / 2.0) < 7 && s.Alpha(x, y) > 0;
                }
            EXPECT_GT(open, s.w * s.h / 2) << asset << " hides the piece under it";
            EXPECT_EQ(middle, 0) << asset << ": the middle is not open";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = i + 1; k < drawn.size(); ++k)
                EXPECT_GT(Differing(drawn[i], drawn[k], 0, 0, drawn[i].w, drawn[i].h), drawn[i].w * drawn[i].h / 40)
                    << piece.levels[i] << " and " << piece.levels[k] << " are one picture";
        if (piece.kind == Kind::Cover) EXPECT_GT(opaque[1], opaque[0] * 1.3) << "the second level is not heavier";
    }
}

// The board's skeleton-drawn pieces that take several hits have a picture per level, each its
// own; the flower pot, the wish bottle and the camera fill their cell as the board's other
// pieces do (their ink spans nine tenths of the cell one way and three quarters the other).
TEST(PaintTest, TheBoardsLevelledPiecesHaveAPicturePerLevelAndFillTheirCell)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string board = "Assets/GameMain/MatchRuntime/";
    struct Piece
    {
        const char* name;
        std::vector<std::string> levels; // its pictures, one per level
        bool fills;                      // said to look small beside the others
    };
    const std::vector<Piece> pieces = {
        {"crab", {board + "Prefabs/BlockCrab.prefab", board + "Sprites/Crab/crab2.png"}, false},
        {"baby elephant",
         {board + "Sprites/BabyElephant1.png", board + "Sprites/BabyElephant2.png",
          board + "Sprites/BabyElephant3.png"},
         false},
        {"pearl shell",
         {board + "Prefabs/JewelCase.prefab", board + "Sprites/JewelCase/jewelcase2.png",
          board + "Sprites/JewelCase/jewelcase3.png"},
         false},
        {"wish bottle",
         {board + "Prefabs/wishBottle.prefab", board + "Sprites/WishBottle/wishbottle2.png",
          board + "Sprites/WishBottle/wishbottle1.png"},
         true},
        {"flower pot", {board + "Prefabs/Flower.prefab", board + "Sprites/Flower/flowerpot_2.png"}, true},
        {"camera", {board + "Prefabs/Camera.prefab"}, true},
        {"butterfly balloon",
         {board + "Prefabs/ButterflyBalloon.prefab", board + "Sprites/Butterfly/balloon2.png",
          board + "Sprites/Butterfly/balloon3.png"},
         false},
    };
    for (const Piece& piece : pieces)
    {
        SCOPED_TRACE(piece.name);
        std::vector<Surface> drawn(piece.levels.size());
        for (size_t i = 0; i < piece.levels.size(); ++i)
        {
            const std::string& asset = piece.levels[i];
            Surface& s = drawn[i];
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s, 100, 100);
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (s.Alpha(x, y) > 128)
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            const int wide = x1 - x0 + 1, high = y1 - y0 + 1;
            EXPECT_EQ(s.Alpha(0, 0) | s.Alpha(99, 0), 0u) << asset << ": the cell's top corners stay clear";
            if (piece.fills)
            {
                EXPECT_GE(std::max(wide, high), 88) << asset << " spans " << wide << " x " << high;
                EXPECT_GE(std::min(wide, high), 76) << asset << " spans " << wide << " x " << high;
            }
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = i + 1; k < drawn.size(); ++k)
                EXPECT_GT(Differing(drawn[i], drawn[k], 0, 0, 100, 100), 100 * 100 / 40)
                    << piece.levels[i] << " and " << piece.levels[k] << " are one picture";
    }
}

// The board's dishes and treats (the plate and its maker, the jam's jars and their basket, the
// donut, the candle holder), their goals and the cooking games' pictures are painted by their
// rules in the content, never the font's glyph: each draws a picture of its own where the board
// stands it, the picture's top corners clear, and no two levels or colours of one of them are one
// picture. The candle holder's view stands its picture on the block's top-left cell, so the holder
// keeps to the two thirds to the lower right; the basket is drawn over its jars, so it keeps low.
// The lucky wheel's pictures are no plate.
TEST(PaintTest, TheBoardsFoodIsPaintedAndEachLevelIsItsOwn)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    std::string error;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string board = "Assets/GameMain/MatchRuntime/", ui = "Assets/GameMain/UI/UguiSprite/";
    struct Food
    {
        const char* name;
        std::vector<std::string> levels; // its pictures, one per level it shows
        double left = 0, top = 0;        // the shares of its picture the board leaves bare
    };
    const std::vector<Food> foods = {
        {"plate", {board + "Prefabs/Plate.prefab"}},
        {"plate flying to the goal", {board + "Sprites/plateChess.png"}},
        {"plate goal", {board + "Sprites/TargetItem/icon_plate.png"}},
        {"plate goal in the bar", {ui + "atlas_TargetItem/icon_plate.png"}},
        {"plate maker", {board + "Prefabs/PlateMaker.prefab"}},
        {"plate maker's plates",
         {board + "Sprites/PlateMaker/platemaker_1.png", board + "Sprites/PlateMaker/platemaker_2.png",
          board + "Sprites/PlateMaker/platemaker_3.png", board + "Sprites/PlateMaker/platemaker_4.png",
          board + "Sprites/PlateMaker/platemaker_5.png"}},
        {"plate maker goal", {board + "Sprites/TargetItem/icon_platemaker.png"}},
        {"jam's basket", {board + "Prefabs/Jam.prefab"}, 0, 0.7},
        {"jam's jars",
         {board + "Prefabs/Jam.skin-Red.png", board + "Prefabs/Jam.skin-Yellow.png",
          board + "Prefabs/Jam.skin-Blue.png", board + "Prefabs/Jam.skin-Green.png",
          board + "Prefabs/Jam.skin-Brown.png", board + "Prefabs/Jam.skin-Purple.png"}},
        {"jam goal", {board + "Sprites/TargetItem/icon_jam.png"}},
        {"donut",
         {board + "Sprites/Donut/donut_1.png", board + "Sprites/Donut/donut_2.png",
          board + "Sprites/Donut/donut_3.png"}},
        {"donut on the board", {board + "Sprites/donut.png"}},
        {"donut goal", {board + "Sprites/TargetItem/donut.png"}},
        {"cooking games",
         {"Assets/GameMain/Sprites/Cooking/cooking_1.png", "Assets/GameMain/Sprites/Cooking/cooking_2.png"}},
        {"candle holder", {board + "Prefabs/CandleHolder.prefab"}, 1.0 / 3, 1.0 / 3},
        {"candle holder goal", {board + "Sprites/TargetItem/CandleHolderTarget.png"}},
    };
    for (const Food& food : foods)
    {
        SCOPED_TRACE(food.name);
        std::vector<Surface> drawn(food.levels.size());
        for (size_t i = 0; i < food.levels.size(); ++i)
        {
            const std::string& asset = food.levels[i];
            Surface& s = drawn[i];
            const ArtGen::Rule* rule = DrawContent(recipes, style, asset, s);
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->params.value("glyph", ""), "") << asset << " is drawn as a glyph (" << rule->source << ")";
            const int x0 = static_cast<int>(s.w * food.left), y0 = static_cast<int>(s.h * food.top);
            int opaque = 0, outside = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (s.Alpha(x, y) > 200) ++(x >= x0 && y >= y0 ? opaque : outside);
            EXPECT_GT(opaque, (s.w - x0) * (s.h - y0) / 5) << asset << " draws its picture";
            EXPECT_EQ(outside, 0) << asset << " draws outside where the board stands it";
            EXPECT_EQ(s.Alpha(0, 0) | s.Alpha(s.w - 1, 0), 0u) << asset << ": the picture's top corners stay clear";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = i + 1; k < drawn.size(); ++k)
                EXPECT_GT(Differing(drawn[i], drawn[k], 0, 0, drawn[i].w, drawn[i].h), drawn[i].w * drawn[i].h / 40)
                    << food.levels[i] << " and " << food.levels[k] << " are one picture";
    }
    std::smatch m;
    const std::string wheelPicture = ui + "TurnPlate/TurnPlate_01.png";
    const ArtGen::Rule* wheel = ArtGen::FindRule(recipes, wheelPicture, "", m);
    ASSERT_NE(wheel, nullptr);
    EXPECT_NE(wheel->params.value("material", ""), "plate") << "the lucky wheel's picture is drawn as a plate";
}

// A count or label painted into a picture (a coin's "$", a medal's place, "+5", a logo) is in the
// game's own rounded face, as the captions and the labels the game writes beside it are.
TEST(PaintTest, PicturesWriteInTheGamesOwnFace)
{
    ArtGen::Style style;
    std::string error;
    const std::filesystem::path art = std::filesystem::path(ORVIK_CONTENT_DIR) / "art";
    ASSERT_TRUE(ArtGen::ReadStyle(nlohmann::json::parse(std::ifstream(art / "style.json")), style, error)) << error;
    EXPECT_EQ(style.textFont, style.captionFont);
    EXPECT_EQ(style.captionFont, "Comfortaa");
}

// Every emblem a recipe names is drawn by exactly one painter family: a name two families know is
// shadowed in one of them (the story's old key once drew the pass's key), and the build refuses it.
TEST(PaintTest, EachEmblemTheRecipesNameHasOnePainterFamily)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    std::set<std::string> names;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j)
    {
        if (j.is_object())
            for (const auto& [key, value] : j.items())
            {
                if (key == "emblem" && value.is_string()) names.insert(value.get<std::string>());
                walk(value);
            }
        else if (j.is_array())
            for (const auto& value : j)
                walk(value);
    };
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ORVIK_CONTENT_DIR) / "art"))
        if (e.path().extension() == ".json") walk(nlohmann::json::parse(std::ifstream(e.path())));
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names)
    {
        const std::vector<std::string> painters = ArtGen::EmblemPainters(style, name);
        std::string listed;
        for (const std::string& p : painters)
            listed += p + " ";
        EXPECT_EQ(painters.size(), 1u) << "emblem \"" << name << "\": " << listed;
    }
    EXPECT_TRUE(ArtGen::EmblemPainters(style, "no-such-emblem").empty());
}

// A switch that is off keeps its own mark: the off picture laid over the note or the speaker (the
// layouts lay them one on the other, one size) leaves most of it in sight, so music-off and
// sound-off read apart.
TEST(PaintTest, AnOffSwitchsStrikeLeavesItsMarkInSight)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    const std::string icons = "Assets/GameMain/UI/UguiSprite/CommonIcons/";
    struct Switches
    {
        std::string windows, off;
        std::vector<std::string> faces; // the music's and the sound's, where one off picture serves both
    };
    const Switches rows[] = {
        {"settings", icons + "GameViewSetting_8.png", {icons + "SysIcon28.png", icons + "SysIcon26.png"}},
        {"level", icons + "GameViewSetting_8.png", {icons + "GameViewSetting_3.png"}},
    };
    constexpr int Side = 80;
    constexpr unsigned Opaque = 200;
    for (const Switches& row : rows)
    {
        SCOPED_TRACE(row.windows);
        Surface off;
        ASSERT_NE(DrawContent(recipes, style, row.off, off, Side, Side), nullptr);
        // each face's opaque pixels that the off picture leaves uncovered
        std::vector<std::vector<bool>> seen;
        for (const std::string& face : row.faces)
        {
            Surface f;
            ASSERT_NE(DrawContent(recipes, style, face, f, Side, Side), nullptr);
            std::vector<bool> mask(Side * Side, false);
            int opaque = 0, visible = 0;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x)
                    if (f.Alpha(x, y) > Opaque)
                    {
                        ++opaque;
                        if (off.Alpha(x, y) <= Opaque) mask[y * Side + x] = (++visible, true);
                    }
            ASSERT_GT(opaque, Side * Side / 10) << face << " draws its mark";
            EXPECT_GT(visible, opaque * 6 / 10)
                << face << ": the off picture covers " << opaque - visible << " of its " << opaque << " pixels";
            seen.push_back(std::move(mask));
        }
        if (seen.size() < 2) continue;
        int apart = 0;
        for (int i = 0; i < Side * Side; ++i)
            apart += seen[0][i] != seen[1][i];
        EXPECT_GT(apart, Side * Side / 8) << "music off and sound off look alike";
    }
}

// The shovel covers two cells side by side: its picture is twice as wide as tall and its ink spans
// most of that width (a spade one cell wide stood lost between them), and its middle, where the
// board stands its white count, is an opaque dark plate the figures read on.
TEST(PaintTest, TheShovelSpansItsTwoCellsAndItsCountStandsOnADarkPlate)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    Surface s;
    ASSERT_NE(DrawContent(recipes, style, "Assets/GameMain/MatchRuntime/Prefabs/Shovel.prefab", s), nullptr);
    EXPECT_EQ(s.w, 2 * s.h);
    int left = s.w, right = -1;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.Alpha(x, y) > 200) left = std::min(left, x), right = std::max(right, x);
    EXPECT_GT(right - left, s.w * 0.8) << "the ink spans " << left << " to " << right;
    // the count's box: three tenths of the picture's height square, about its centre
    const unsigned char* data = cairo_image_surface_get_data(s.surface.get());
    const int stride = cairo_image_surface_get_stride(s.surface.get());
    const int half = s.h * 3 / 20;
    double light = 0;
    int pixels = 0, clear = 0;
    for (int y = s.h / 2 - half; y < s.h / 2 + half; ++y)
        for (int x = s.w / 2 - half; x < s.w / 2 + half; ++x)
        {
            const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            clear += (px >> 24) < 250;
            light += (((px >> 16) & 255) + ((px >> 8) & 255) + (px & 255)) / 3.0;
            ++pixels;
        }
    EXPECT_EQ(clear, 0) << "the plate under the count lets the cell show";
    EXPECT_LT(light / pixels, 90.0) << "the plate under the count is not dark";
}

// The team's wooden header bar carries its title on the middle plank: that plank shows no knot
// where the words stand, so no stray mark sits beside them (a plank's grain runs down, so its
// middle row is one colour).
TEST(PaintTest, TheTeamHeadersMiddlePlankIsClearWhereItsTitleStands)
{
    ArtGen::Style style;
    ArtGen::Recipes recipes;
    ASSERT_NO_FATAL_FAILURE(ReadContentArt(style, recipes));
    Surface bar;
    ASSERT_NE(DrawContent(recipes, style, "Assets/GameMain/UI/UguiSprite/Team/Club_26.png", bar), nullptr);
    const unsigned char* data = cairo_image_surface_get_data(bar.surface.get());
    const int stride = cairo_image_surface_get_stride(bar.surface.get());
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (bar.h / 2) * stride);
    const uint32_t first = row[bar.w / 5];
    int marked = 0;
    for (int x = bar.w / 5; x < bar.w * 4 / 5; ++x)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((row[x] >> shift) & 0xff) - static_cast<int>((first >> shift) & 0xff)) > 6)
            {
                ++marked;
                break;
            }
    EXPECT_EQ(marked, 0) << "pixels of the title's plank unlike the rest";
}
