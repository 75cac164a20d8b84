#include "ui/UIFixture.h"

#include "frame/asset/AssetCaches.h"
#include "frame/core/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UIMaskManager.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{
// The headless backend with a screen of any size.
class SizedBackend final : public Platform::IBackend
{
public:
    explicit SizedBackend(Platform::Vector2Int size) : m_Size(size) {}
    bool Initialize(const Platform::BackendSetup&) override { return true; }
    void Shutdown() override {}
    Platform::Vector2Int ScreenSize() const override { return m_Size; }
    void PollEvents(Platform::Input&, bool&) override {}
    Platform::IRenderer* Renderer() override { return nullptr; }
    Platform::IAudio& Audio() override { return m_Audio; }
    bool DrawsEveryFrame() const override { return false; }
    void Present() override {}
    void WaitForNextFrame(double, int) override {}

private:
    Platform::Vector2Int m_Size;
    Platform::NullAudio m_Audio;
};
} // namespace

void UIFixture::SetUp()
{
    FrameworkFixture::SetUp();
    Platform::EngineConfig config;
    config.headless = true;
    m_Engine = std::make_unique<Platform::Engine>(config, std::make_unique<SizedBackend>(screenSize));
    ASSERT_TRUE(m_Engine->Initialize());
    Orvik::UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    Orvik::UGUIComponent::SetSeams({});
    Orvik::CheckPanelPopMgr::SetSeams({});
    m_UI = m_Engine->CreateObject("UGUIComponent")->AddComponent<Orvik::UGUIComponent>();
    Orvik::CustomComponents custom;
    custom.UGUI = m_UI;
    custom.PlayerSetting = &PlayerSetting();
    Orvik::Framework::InitCustomComponents(custom);
    m_UI->Setup();
}

void UIFixture::TearDown()
{
    m_Engine.reset(); // the panel manager unsubscribes while the event pool is still installed
    Orvik::Framework::Uninstall();
    Orvik::SingletonRegistry::DestroyAll();
    Orvik::UGUIComponent::SetSeams({});
    Orvik::CheckPanelPopMgr::SetSeams({});
    FrameworkFixture::TearDown();
}

void UIFixture::Settle(int maxFrames)
{
    for (int i = 0; i < maxFrames && m_UI->LoadQueueLength() > 0; ++i)
        Pump();
}

void UIFixture::Open(Orvik::UIName name, Orvik::UIConfig::UILayer layer, std::function<void()> callBack, std::any data)
{
    m_UI->OpenUI(name, layer, std::move(callBack), std::move(data));
    Settle();
}

void UIFixture::EngineFrames(int n)
{
    for (int i = 0; i < n; ++i)
        m_UI->Tick();
}
} // namespace Testing
