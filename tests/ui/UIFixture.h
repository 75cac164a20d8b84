#pragma once
// The framework components, a headless engine and a panel manager with the shipped layouts.
// Pump runs the framework (asset loads complete there); Frames runs engine frames (the
// panel manager's release count, tweens).

#include "platform/engine/Engine.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/core/UGUIComponent.h"

#include <memory>

namespace Platform
{
class Engine;
}

namespace Testing
{
class UIFixture : public FrameworkFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    Orvik::UGUIComponent& UI() { return *m_UI; }
    Platform::Engine& Engine() { return *m_Engine; }
    // Opens and pumps until the load queue is empty.
    void Open(Orvik::UIName name, Orvik::UIConfig::UILayer layer = Orvik::UIConfig::UILayer::Panel,
              std::function<void()> callBack = {}, std::any data = {});
    void Settle(int maxFrames = 10);
    void EngineFrames(int n);
    // The widest an effect on a canvas is drawn over its life, in its canvas's units: the
    // shipped recipe's particles (loaded into the effect's engine when it has none), or the
    // still burst's 120 px, by the effect's scale against its canvas's.
    static Platform::Vector2 EffectDrawnSize(Platform::ParticleSystem& effect);
    // An element's rectangle in its canvas's units.
    static Platform::Vector2 DrawnSize(const Platform::SceneObject& element);
    // An effect is drawn at most twice the size of what it decorates: it may spill round it,
    // not wash the panel out.
    static void ExpectEffectFits(Platform::ParticleSystem& effect, Platform::Vector2 decorated);
    // The headless screen is 640x1136; a fixture may ask for another size before SetUp.
    Platform::Vector2Int screenSize = Platform::HeadlessBackend::ScreenPixels;
    // The drawing asked for fonts' measures; none (the estimate per character) unless a fixture
    // gives one before SetUp. It outlives the fixture's engine.
    Platform::IRenderer* renderer = nullptr;

private:
    std::unique_ptr<Platform::Engine> m_Engine;
    Orvik::UGUIComponent* m_UI = nullptr;
};
} // namespace Testing
