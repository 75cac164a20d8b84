#pragma once
// A headless engine with the board's scene roots, and a board from a text grid with the
// drawn board view installed (the headless one beside it for comparisons).

#include "frame/timer/TimerMgr.h"
#include "match/model/BoardContext.h"
#include "match/model/BoardFixture.h"
#include "match/session/GameLoopMgr.h"
#include "match/view/BoardView.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>
#include <memory>

namespace Testing
{

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
        Orvik::Match::BoardContext::SetViewOffset(0.0f, 0.0f);
    }
    void TearDown() override
    {
        view.reset();
        fixture.reset();
        Orvik::Match::BoardEffectPool::DestroyInstance();
        Orvik::Match::GameLoopMgr::Instance().Clear();
        engine.reset();
        Orvik::TimerMgr::DestroyHost();
    }
    // The drawn view of a grid board, built as the set-up period does.
    Orvik::Match::BoardView& Build(std::string_view grid, BoardFixtureOptions options = {})
    {
        fixture = std::make_unique<BoardFixture>(grid, options);
        view = std::make_unique<Orvik::Match::BoardView>(fixture->Board());
        fixture->Board().SetView(view.get());
        view->InitView();
        return *view;
    }
    // Frames of the engine and the level scheduler together.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Orvik::Match::GameLoopMgr::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
            Orvik::TimerMgr::Host().Tick(1.0 / 60.0);
            engine->Tick();
        }
    }

    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<BoardFixture> fixture;
    std::unique_ptr<Orvik::Match::BoardView> view;
};

} // namespace Testing
