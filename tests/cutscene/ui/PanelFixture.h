#pragma once
// The frame's services, a headless engine, the shipped layouts and a panel manager with the
// cutscene panels registered; a fresh runner.

#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/ui/DramaPanels.h"
#include "cutscene/ui/DramaPreviewUIPresenter.h"
#include "frame/core/Singleton.h"
#include "frame/guide/GuideRunTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/core/UGUIComponent.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing
{

class PanelFixture : public FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Platform::EngineConfig config;
        config.headless = true;
        m_Engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(m_Engine->Initialize());
        Orvik::GuideRunTime::ResetForTests(); // the frame hub of this engine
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
        Orvik::RegisterDramaPanels();
        Orvik::DramaPreviewUIPresenter::Register();
        Orvik::CinemaRunRoot::ResetForTests();
    }
    void TearDown() override
    {
        Orvik::CinemaRunRoot::ResetForTests();
        m_Engine.reset();
        Orvik::Framework::Uninstall();
        Orvik::SingletonRegistry::DestroyAll();
        Orvik::UGUIComponent::SetSeams({});
        Orvik::CheckPanelPopMgr::SetSeams({});
        FrameworkFixture::TearDown();
    }
    void Open(Orvik::UIName name)
    {
        m_UI->OpenUI(name, Orvik::UIConfig::UILayer::UI);
        for (int i = 0; i < 10 && m_UI->LoadQueueLength() > 0; ++i)
            Pump();
    }

    std::unique_ptr<Platform::Engine> m_Engine;
    Orvik::UGUIComponent* m_UI = nullptr;
};

} // namespace Testing
