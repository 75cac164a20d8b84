// The board views' own upkeep per frame, headless (nothing drawn): every piece of a full
// board placed by a fall, one swap pair animated, landing bounces and hints running on
// the tween clock, and the engine frame that advances them.
#include "match/model/BoardContext.h"
#include "match/session/GameLoopMgr.h"
#include "match/view/BoardView.h"
#include "match/view/ItemView.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

using namespace Orvik;
using namespace Orvik::Match;

namespace
{
LevelDetailDefinition FullLevel()
{
    LevelDetailDefinition level;
    level.numStep = 30;
    level.numColor = 5;
    level.seed = 77;
    level.colors = {Constant::BoardColorType::Red, Constant::BoardColorType::Yellow, Constant::BoardColorType::Blue,
                    Constant::BoardColorType::Green, Constant::BoardColorType::Purple};
    return level;
}

void FillBoard(BoardContext& board)
{
    board.SetAvailableColors(*board.PossibleColors);
    for (int i = 0; i < 99; ++i)
    {
        ItemData& item = *board.GetItem(i);
        if (i % 7 == 3)
        {
            item.SetItemType(Constant::ItemType::Box);
            item.AddComponent<Blocker>(2);
            continue;
        }
        item.SetItemType(Constant::ItemType::Base);
        item.AddComponent<Color>()->Value = board.RandomColor();
    }
}

struct Scene
{
    Scene()
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        engine->Initialize();
        board = std::make_unique<BoardContext>(level);
        FillBoard(*board);
        view = std::make_unique<BoardView>(*board);
        board->SetView(view.get());
        view->InitView();
    }
    ~Scene()
    {
        view.reset();
        board.reset();
        BoardEffectPool::DestroyInstance();
        GameLoopMgr::Instance().Clear();
    }
    LevelDetailDefinition level = FullLevel();
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<BoardContext> board;
    std::unique_ptr<BoardView> view;
};
} // namespace

// The per-frame calls of a busy frame: 99 falling placements and one swap.
static void BM_FallAndSwapFrame(benchmark::State& state)
{
    Scene scene;
    int frame = 0;
    for (auto _ : state)
    {
        const float offset = static_cast<float>(frame % 30) / 30.0f;
        for (int i = 0; i < 99; ++i)
            scene.view->GetItemView(i)->UpdatePos(i / 9, i % 9, 0.0f, offset);
        const Vector3 a = BoardView::CalcViewPos(40), b = BoardView::CalcViewPos(41);
        scene.view->GetItemView(40)->PlaySwapTopAnim(a, b, offset);
        scene.view->GetItemView(41)->PlaySwapBotAnim(b, a, offset);
        ++frame;
    }
}
BENCHMARK(BM_FallAndSwapFrame)->Unit(benchmark::kMicrosecond);

// A frame of the engine with a landing bounce on every piece and a hint on two.
static void BM_EngineFrameWithBounces(benchmark::State& state)
{
    Scene scene;
    int frame = 0;
    for (auto _ : state)
    {
        if (frame % 14 == 0)
        {
            for (int i = 0; i < 99; ++i)
                scene.view->GetItemView(i)->PlayBounceEffect();
            scene.view->GetItemView(10)->TipsItemAction(1);
            scene.view->GetItemView(11)->TipsItemAction(2);
        }
        GameLoopMgr::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
        scene.engine->Tick();
        ++frame;
    }
}
BENCHMARK(BM_EngineFrameWithBounces)->Unit(benchmark::kMicrosecond);

// An idle frame of the engine with a built board (nothing moving).
static void BM_IdleFrame(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
    {
        GameLoopMgr::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
        scene.engine->Tick();
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
