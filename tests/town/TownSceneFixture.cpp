/*
 * Builds and tears down the world the town tests run in: the framework from the base fixture, then
 * a headless engine with a tagged main camera and the camera component, which is also registered
 * with the framework. Tests script pointer input against the engine's frame count and step it with
 * Frame. The camera and component pointers are borrowed from the engine's objects, so they are
 * good only while the engine lives.
 */
#include "TownSceneFixture.h"

#include "config/datatable/DataRowRegistry.h"
#include "frame/core/Singleton.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"

namespace Testing
{
void TownSceneFixture::SetUp()
{
    FrameworkFixture::SetUp();
    Platform::EngineConfig config;
    config.headless = true;
    m_Engine = std::make_unique<Platform::Engine>(config);
    ASSERT_TRUE(m_Engine->Initialize());
    // Seams are static and would carry over from one test to the next, so they are emptied here
    // and again in TearDown.
    Orvik::CameraComponent::SetSeams({});
    Platform::SceneObject* camera = m_Engine->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    m_Lens = camera->AddComponent<Platform::Camera>();
    m_Lens->SetOrthographicSize(10.0f);
    m_Camera = m_Engine->CreateObject("CameraComponent")->AddComponent<Orvik::CameraComponent>();
    Orvik::CustomComponents custom;
    custom.PlayerSetting = &PlayerSetting();
    custom.Camera = m_Camera;
    Orvik::Framework::InitCustomComponents(custom);
    Frame(); // the component starts and builds its states
}

void TownSceneFixture::TearDown()
{
    // The engine goes first, so its objects are destroyed while the framework they were registered
    // with still stands.
    m_Engine.reset();
    Orvik::CameraComponent::SetSeams({});
    Orvik::SingletonRegistry::DestroyAll();
    FrameworkFixture::TearDown();
}

std::string TownSceneFixture::Event(Platform::Engine& engine, int ahead, const char* type, float x, float y)
{
    // Counted from the frame at the time of the call, so the events of one script are built before
    // the engine steps on.
    const long long frame = static_cast<long long>(engine.Clock().FrameCount()) + ahead;
    return "{\"frame\":" + std::to_string(frame) + ",\"type\":\"" + type + "\",\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + "}\n";
}

void TownSceneFixture::Script(const std::string& jsonLines)
{
    auto source = std::make_unique<Platform::ScriptedInputSource>();
    source->LoadText(jsonLines);
    // Replaces the input source as a whole: events of an earlier script that have not played yet
    // are dropped.
    m_Engine->SetInputSource(std::move(source));
}

void TownSceneFixture::Frame(int n)
{
    for (int i = 0; i < n; ++i)
    {
        m_Engine->Tick();
        Pump();
    }
}
} // namespace Testing

namespace Testing
{
void TownSceneFixture::LoadTable(const char* rowType, const char* asset, const std::string& text)
{
    Orvik::RegisterDataRowClasses();
    Platform::DataTableBase* table = Root().DataTable().CreateDataTable(rowType);
    ASSERT_NE(table, nullptr) << rowType;
    std::string error;
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Root().DataTable().ParseData(table, asset, text, error)) << error;
}
} // namespace Testing
