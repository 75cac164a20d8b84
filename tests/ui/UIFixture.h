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
    // The headless screen is 640x1136; a fixture may ask for another size before SetUp.
    Platform::Vector2Int screenSize = Platform::HeadlessBackend::ScreenPixels;

private:
    std::unique_ptr<Platform::Engine> m_Engine;
    Orvik::UGUIComponent* m_UI = nullptr;
};
} // namespace Testing
