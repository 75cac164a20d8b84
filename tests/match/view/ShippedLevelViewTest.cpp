// A shipped level played by the bot with the drawn board and without: the same board
// frame for frame; and the drawn board rendered headless to a PNG, checked for the
// board's size and placement and for its pieces.

#include "frame/timer/TimerMgr.h"
#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/game/SessionTestLevels.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelBot.h"
#include "match/session/runner/LevelRunner.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/BoardView.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerSpriteView.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiDump.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/TempPath.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;

struct LevelPlay
{
    std::vector<uint64_t> digests; // every 30 frames
    LevelOutcome outcome = LevelOutcome::None;
};

// The level runner's loop, with the drawn view when asked; screenshot after shotFrame. Without
// the bot the board only settles; atEnd looks at it before the game goes.
LevelPlay Play(const LevelDetailPtr& level, Platform::Engine& engine, bool drawn, int frames,
               const std::string& shot = {}, int shotFrame = 0, bool botPlays = true,
               const std::function<void(BoardView&, BoardContext&)>& atEnd = {})
{
    LevelPlay run;
    ReplayExecutor::Instance().Clear();
    ReplayExecutor::Instance().SetOutput({});
    LocalBoardEventBus bus;
    LevelHelperBridge helper(ReplayExecutor::Instance());
    helper.MatchGameType = MatchSceneType::TestMatch;
    BoardViewPresentation presentation;
    MatchThreeGameServices services;
    services.events = &bus;
    services.helper = &helper;
    if (drawn)
    {
        services.presentation = &presentation;
        services.makeView = presentation.ViewFactory();
    }
    {
        MatchThreeGame game(level, services);
        EXPECT_TRUE(game.IsValid());
        game.Initialize();
        LevelBot bot(3);
        for (int frame = 0; frame < frames; ++frame)
        {
            bus.DispatchQueued();
            game.Pointer().realTime = frame / 60.0;
            if (botPlays && game.CurrentPeriodName() == "IdlePeriod") bot.Step(game);
            game.Update(1.0f / 60.0f, 1.0f / 60.0f);
            if (!shot.empty() && frame == shotFrame) engine.RequestScreenshot(shot);
            engine.Tick();
            TimerMgr::Host().Tick(1.0 / 60.0);
            if (frame % 30 == 29) run.digests.push_back(BoardDigest(game.Context()));
            if (helper.Outcome() != LevelOutcome::None) break;
        }
        run.outcome = helper.Outcome();
        if (atEnd && presentation.View()) atEnd(*presentation.View(), game.Context());
        game.Destroy();
    }
    bus.DispatchQueued();
    return run;
}

class ShippedLevelViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config, Platform::MakeSdlBackend(config));
        ASSERT_TRUE(engine->Initialize());
        levels = SessionTesting::WithFixedBoards(SessionTesting::ShippedLevels("levelConfigA"));
    }
    void TearDown() override
    {
        BoardEffectPool::DestroyInstance();
        GameLoopMgr::Instance().Clear();
        engine.reset();
        TimerMgr::DestroyHost();
    }
    std::unique_ptr<Platform::Engine> engine;
    std::vector<LevelDetailPtr> levels;
};

TEST_F(ShippedLevelViewTest, DrawnAndHeadlessPlayTheSame)
{
    ASSERT_GE(levels.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Both runs place the board with the same screen fit.
        const LevelPlay headless = Play(levels[i], *engine, false, 1200);
        const LevelPlay drawn = Play(levels[i], *engine, true, 1200);
        EXPECT_EQ(drawn.digests, headless.digests);
        EXPECT_EQ(drawn.outcome, headless.outcome);
    }
}

// The first shipped level holding a tile of the given type, or null.
LevelDetailPtr FirstLevelWith(const std::vector<LevelDetailPtr>& levels, Constant::BoardTileType type)
{
    for (const LevelDetailPtr& level : levels)
        for (const LevelTileDefinition& tile : level->tiles)
            for (const TilePropertyDefinition& property : tile.properties)
                if (property.tileType == type) return level;
    return nullptr;
}

// The first shipped level holding each blocker or cover kind, played by the bot drawn and
// headless: the same board every 30 frames and the same outcome. Where the level must be won,
// every blocker of its goal was played through to its end.
TEST_F(ShippedLevelViewTest, EveryBlockerKindPlaysTheSameDrawnAndHeadless)
{
    using T = Constant::BoardTileType;
    struct Case
    {
        T type;
        int frames;
        bool required; // a shipped level must hold it
        bool won;      // and the bot must win it
    };
    const Case cases[] = {
        {.type = T::FishPole, .frames = 1500, .required = true, .won = false},
        {.type = T::MailBox, .frames = 1500, .required = true, .won = false},
        {.type = T::JewelCase, .frames = 1500, .required = true, .won = false},
        {.type = T::Plate, .frames = 1500, .required = true, .won = false},
        {.type = T::Chain, .frames = 1500, .required = true, .won = false},
        {.type = T::Louver, .frames = 1500, .required = true, .won = false},
        {.type = T::MetalLouver, .frames = 1500, .required = true, .won = false},
        {.type = T::Jam, .frames = 6000, .required = true, .won = true},
        {.type = T::Oven, .frames = 6000, .required = true, .won = true},
        {.type = T::SandTown, .frames = 6000, .required = true, .won = true},
        {.type = T::PlateMaker, .frames = 6000, .required = true, .won = true},
        {.type = T::Curtain, .frames = 6000, .required = true, .won = true},
        {.type = T::Box, .frames = 1500, .required = false, .won = false},
        {.type = T::BoomBox, .frames = 1500, .required = false, .won = false},
        {.type = T::ColorBox, .frames = 1500, .required = false, .won = false},
        {.type = T::Coconut, .frames = 1500, .required = false, .won = false},
        {.type = T::Conch, .frames = 1500, .required = false, .won = false},
        {.type = T::DoubleConch, .frames = 1500, .required = false, .won = false},
        {.type = T::BabyElephant, .frames = 1500, .required = false, .won = false},
        {.type = T::Crab, .frames = 1500, .required = false, .won = false},
        {.type = T::ButterflyLightBox, .frames = 1500, .required = false, .won = false},
        {.type = T::Camera, .frames = 1500, .required = false, .won = false},
        {.type = T::CandleHolder, .frames = 1500, .required = false, .won = false},
        {.type = T::BlackBag, .frames = 1500, .required = false, .won = false},
        {.type = T::ButterflyBalloon, .frames = 1500, .required = false, .won = false},
        {.type = T::Donut, .frames = 1500, .required = false, .won = false},
        {.type = T::SurfBoard, .frames = 1500, .required = false, .won = false},
        {.type = T::Effigy, .frames = 1500, .required = false, .won = false},
        {.type = T::LuckyEgg, .frames = 1500, .required = false, .won = false},
        {.type = T::Pony, .frames = 1500, .required = false, .won = false},
        {.type = T::Ore, .frames = 1500, .required = false, .won = false},
        {.type = T::Shovel, .frames = 1500, .required = false, .won = false},
        {.type = T::Flower, .frames = 1500, .required = false, .won = false},
        {.type = T::WishBottle, .frames = 1500, .required = false, .won = false},
    };
    int played = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("tile type " + std::to_string(static_cast<int>(c.type)));
        LevelDetailPtr level = FirstLevelWith(levels, c.type);
        if (c.required) ASSERT_NE(level, nullptr);
        if (!level) continue; // not among the shipped levels
        ++played;
        if (c.won)
        {
            // The shipped levels are tuned to be lost now and then; with moves to spare the
            // bot plays every blocker of the goal to its end.
            auto roomy = std::make_shared<LevelDetailDefinition>(*level);
            roomy->numStep += 20;
            level = roomy;
        }
        const LevelPlay headless = Play(level, *engine, false, c.frames);
        const LevelPlay drawn = Play(level, *engine, true, c.frames);
        if (c.won) EXPECT_EQ(headless.outcome, LevelOutcome::Won);
        EXPECT_EQ(drawn.digests, headless.digests);
        EXPECT_EQ(drawn.outcome, headless.outcome);
    }
    EXPECT_GT(played, 12);
}

// The first shipped level holding each blocker kind, its board left to settle after the opening
// fall: every blocker of the kind is drawn centred on the middle of the cells it takes, as the
// pieces are (a picture set half a cell off hangs over the piece beside it), at rest, while a tap
// plays and while a hit breaks a level; a blocker of one body over several cells fills its block
// (drawn one cell big, it left three cells of its block bare). A blocker whose count is its
// goal shows it on its picture, large enough to read; the others show their level in their
// pictures and no figures.
TEST_F(ShippedLevelViewTest, EveryBlockerIsDrawnOnItsCells)
{
    using T = Constant::BoardTileType;
    struct Case
    {
        T type;
        const char* name;           // the blocker's mark: "<name> row,column" of its origin cell
        float across = 1, down = 1; // the cells it takes from its origin, rightwards and downwards
        float within = 0.15f;       // of a cell
        float fills = 0;            // the least share of its block's width and height its picture spans
        int level = 0;              // the shipped level to look at, when not the first holding it
        bool count = false;         // it shows the count it still wants
    };
    const Case cases[] = {
        {.type = T::Box, .name = "Box", .level = 45}, // boxes of two layers: a hit shows a layer's break
        {.type = T::BoomBox, .name = "BoomBox"},
        {.type = T::Coconut, .name = "Coconut"},
        {.type = T::Conch, .name = "Conch"},
        {.type = T::DoubleConch, .name = "DoubleConch"},
        {.type = T::ColorBox, .name = "ColorBox"},
        {.type = T::Camera, .name = "Camera"},
        {.type = T::Effigy, .name = "Effigy"},
        {.type = T::Pony, .name = "Pony"},
        {.type = T::Flower, .name = "Flower"},
        {.type = T::WishBottle, .name = "WishBottle"},
        {.type = T::MailBox, .name = "MailBox"},
        {.type = T::JewelCase, .name = "JewelCase"},
        {.type = T::Plate, .name = "Plate"},
        {.type = T::FishPole, .name = "FishPole"},
        {.type = T::BlackBag, .name = "BlackBag"},
        {.type = T::Donut, .name = "Donut"},
        {.type = T::Crab, .name = "Crab"},
        {.type = T::CandleHolder, .name = "CandleHolder"},
        {.type = T::Ore, .name = "Ore"},
        {.type = T::ButterflyBalloon, .name = "ButterflyBalloon"},
        {.type = T::BabyElephant, .name = "BabyElephant"},
        {.type = T::LuckyEgg, .name = "LuckyEgg"},
        // its boards stand in its rack's slots from the left, as many as it has
        {.type = T::SurfBoard, .name = "SurfBoard", .across = 2, .down = 2, .within = 0.35f},
        {.type = T::Jam, .name = "Jam", .across = 2, .down = 2},
        {.type = T::Oven, .name = "Oven", .across = 2, .down = 2, .fills = 0.85f},
        {.type = T::SandTown, .name = "SandTown", .across = 2, .down = 2, .fills = 0.85f},
        {.type = T::PlateMaker, .name = "PlateMaker", .across = 2, .down = 2, .fills = 0.85f},
        // a cover over the pieces: the first shipped one takes three cells across and two down
        {.type = T::Curtain, .name = "Curtain", .across = 3, .down = 2, .fills = 0.95f, .count = true},
        {.type = T::Louver, .name = "Louver"},
        {.type = T::MetalLouver, .name = "MetalLouver"},
        {.type = T::Chain, .name = "Chain"},
        // a shovel's one picture across its two cells, its other one to the right on its level
        {.type = T::Shovel, .name = "Shovel", .across = 2, .count = true},
        // the line a level lays between two balloons, over each cell it crosses
        {.type = T::ButterflyBalloonLine, .name = "ButterflyBalloonLine"},
    };
    Platform::SceneObject* camera = engine->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Platform::Camera>()->SetOrthographicSize(BoardAutoScaler::CameraSizeFor(640.0f, 1136.0f));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LevelDetailPtr level = c.level > 0 && c.level <= static_cast<int>(levels.size())
                                         ? levels[c.level - 1]
                                         : FirstLevelWith(levels, c.type);
        if (!level) continue; // not among the shipped levels
        int seen = 0;
        // Each blocker's middle, in cells from the middle of the cells it takes.
        auto offsets = [&](const char* when, const std::function<void(int, int)>& each)
        {
            const std::vector<Platform::UiWorldObject> drawn = Platform::UiInspect::WorldObjects(*engine);
            const auto board = std::find_if(drawn.begin(), drawn.end(),
                                            [](const Platform::UiWorldObject& w) { return w.kind == "board"; });
            ASSERT_NE(board, drawn.end());
            const float cellX = board->screen.width / 9.0f, cellY = board->screen.height / 11.0f;
            const std::string prefix = std::string(c.name) + " ";
            for (const Platform::UiWorldObject& w : drawn)
            {
                if (w.kind != "blocker" || !w.id.starts_with(prefix)) continue;
                int row = 0, column = 0;
                ASSERT_EQ(std::sscanf(w.id.c_str() + prefix.size(), "%d,%d", &row, &column), 2) << w.id;
                if (each) each(row, column);
                ++seen;
                const float x = (w.screen.x + w.screen.width / 2 - board->screen.x) / cellX - column - c.across / 2;
                const float y = (w.screen.y + w.screen.height / 2 - board->screen.y) / cellY - row - c.down / 2;
                EXPECT_NEAR(x, 0.0f, c.within) << w.id << " across, " << when;
                EXPECT_NEAR(y, 0.0f, c.within) << w.id << " down, " << when;
                EXPECT_GE(w.screen.width / cellX, c.fills * c.across) << w.id << " wide, " << when;
                EXPECT_GE(w.screen.height / cellY, c.fills * c.down) << w.id << " high, " << when;
            }
        };
        // Its figures (and their shadows), each a third of a cell tall or more and on its picture.
        auto counts = [&]
        {
            const std::vector<Platform::UiWorldObject> drawn = Platform::UiInspect::WorldObjects(*engine);
            const std::vector<Platform::UiNode> texts = Platform::UiInspect::ShownTexts(*engine);
            const auto board = std::find_if(drawn.begin(), drawn.end(),
                                            [](const Platform::UiWorldObject& w) { return w.kind == "board"; });
            ASSERT_NE(board, drawn.end());
            const float cellY = board->screen.height / 11.0f;
            int shown = 0;
            for (const Platform::UiWorldObject& w : drawn)
            {
                if (w.kind != "blocker" || !w.id.starts_with(std::string(c.name) + " ")) continue;
                for (const Platform::UiNode& t : texts)
                {
                    if (!t.path.starts_with(w.path + "/") || !t.ink) continue;
                    ++shown;
                    EXPECT_TRUE(c.count) << t.path << " \"" << t.text << "\" on a blocker that shows no count";
                    const Platform::Rect& ink = *t.ink;
                    EXPECT_GE(ink.height / cellY, 0.3f) << t.path;
                    const float x = ink.x + ink.width / 2, y = ink.y + ink.height / 2;
                    const Platform::Rect& on = w.screen;
                    EXPECT_TRUE(x > on.x && x < on.x + on.width && y > on.y && y < on.y + on.height)
                        << t.path << " off its picture";
                }
            }
            if (c.count) EXPECT_GT(shown, 0) << "no count shown";
        };
        Play(level, *engine, true, 240, {}, 0, false,
             [&](BoardView& view, BoardContext& context)
             {
                 counts();
                 // at rest, tapped (a tap shows the kind's tap copy in place of its picture), then
                 // hit once where a hit leaves it standing (a hit shows the break of a level)
                 auto frames = [&]
                 {
                     for (int frame = 0; frame < 6; ++frame)
                         engine->Tick();
                 };
                 offsets("at rest",
                         [&](int row, int column)
                         {
                             if (ItemView* cell = view.GetItemView(row, column)) cell->PlayTapAnim(context);
                         });
                 frames();
                 offsets("tapped",
                         [&](int row, int column)
                         {
                             ItemView* cell = view.GetItemView(row, column);
                             const ItemData* item = context.GetItem(IndexOf(row, column));
                             const int standing = item ? BlockerLevelOf(*item) : 0;
                             if (cell && standing > 1) cell->PlayBlockerDestroy(standing, 1, 0, &context, nullptr);
                         });
                 frames();
                 offsets("hit", {});
             });
        EXPECT_GT(seen, 0) << "no " << c.name << " drawn on its level";
    }
}

TEST_F(ShippedLevelViewTest, ScreenshotShowsTheBoard)
{
    ASSERT_FALSE(levels.empty());
    Platform::SceneObject* camera = engine->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    auto* lens = camera->AddComponent<Platform::Camera>();
    // The level scene's camera on this screen: 10.8 board units across, as the scaler assumes.
    lens->SetOrthographicSize(BoardAutoScaler::CameraSizeFor(640.0f, 1136.0f));
    lens->SetBackgroundColor({0, 0, 0, 1});
    const std::string shot = (Testing::UniqueTempPath("orvik_board_view-") += ".png").string();
    std::filesystem::remove(shot);
    Play(levels[0], *engine, true, 62, shot, 60);
    ASSERT_TRUE(std::filesystem::exists(shot));

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 1136);
    // Bounding box of the non-background pixels, and how many colours they use.
    int minX = image->w, minY = image->h, maxX = -1, maxY = -1;
    std::set<uint32_t> colours;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x)
        {
            const uint8_t* p = pixels + y * image->pitch + x * 4;
            if (p[0] < 8 && p[1] < 8 && p[2] < 8) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            if ((x % 7) == 0 && (y % 7) == 0) colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    SDL_FreeSurface(image);
    std::filesystem::remove(shot);
    ASSERT_GE(maxX, 0) << "blank image";
    // The board lies inside the screen, within the margins the scaler keeps free
    // (240 reference units on top, 140 below), and spans a good part of the width.
    // Pieces falling in from the producers may show above the top row.
    EXPECT_GE(minY, 150);
    EXPECT_LE(maxY, 1136 - 120);
    EXPECT_GE(maxX - minX, 500);
    // Centred on the free band (240 .. 996 pixels at this size, centre 618).
    EXPECT_NEAR((minY + maxY) / 2, 618, 40);
    EXPECT_NEAR((minX + maxX) / 2, 320, 20);
    EXPECT_GT(colours.size(), 6u); // tiles and several colours of pieces
}

} // namespace
} // namespace Testing
