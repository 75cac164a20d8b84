/*
 * Runs UI tests on a headless engine whose screen size and renderer the test chooses, with layouts
 * read from the content directory. SetUp goes from the framework to the engine, the layout reader
 * and then the panel manager; TearDown starts with the engine and ends with the framework fixture.
 * In between a test opens panels, pumps while their loads are queued, and ticks the manager. The
 * size helpers express effects and elements in canvas units, so that the two can be compared
 * whatever the screen.
 */
#include "ui/UIFixture.h"

#include "frame/asset/AssetCaches.h"
#include "frame/core/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Motion.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UIMaskManager.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <algorithm>
#include <cmath>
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
    SizedBackend(Platform::Vector2Int size, Platform::IRenderer* renderer) : m_Size(size), m_Renderer(renderer) {}
    bool Initialize(const Platform::BackendSetup&) override { return true; }
    void Shutdown() override {}
    Platform::Vector2Int ScreenSize() const override { return m_Size; }
    void PollEvents(Platform::Input&, bool&) override {}
    Platform::IRenderer* Renderer() override { return m_Renderer; }
    Platform::IAudio& Audio() override { return m_Audio; }
    bool DrawsEveryFrame() const override { return false; }
    void Present() override {}
    // Returns at once, so frames don't wait on real time.
    void WaitForNextFrame(double, int) override {}

private:
    Platform::Vector2Int m_Size;
    Platform::IRenderer* m_Renderer;
    Platform::NullAudio m_Audio;
};

// An object's scale against its canvas's: what the engine sizes its pictures by.
Platform::Vector2 CanvasRatio(const Platform::SceneObject& o)
{
    const Platform::Vector3 own = o.LossyScale();
    const auto* canvas = o.GetComponentInParent<Platform::Canvas>();
    const Platform::Vector3 cs = canvas != nullptr ? canvas->Object()->LossyScale() : Platform::Vector3{1, 1, 1};
    // A canvas scale near zero would blow the quotient up, so the object's own scale stands in.
    // Signs are dropped because a mirrored object is as large as a plain one: scale -3 under a
    // canvas of 1.5 gives 2.
    auto ratio = [](float a, float b) { return std::fabs(b) > 1e-6f ? std::fabs(a / b) : std::fabs(a); };
    return {ratio(own.x, cs.x), ratio(own.y, cs.y)};
}
} // namespace

Platform::Vector2 UIFixture::EffectDrawnSize(Platform::ParticleSystem& effect)
{
    Platform::MotionLibrary& library = effect.GetEngine().Motion();
    // Loading has to come before Recipe() is asked below. A failed load is reported but does not
    // stop the measuring.
    if (library.ParticleCount() == 0)
    {
        std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / Platform::MotionLibrary::ParticlesFile,
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        EXPECT_TRUE(library.LoadParticles(bytes.str(), &error)) << error;
    }
    Platform::Vector2 reach{60.0f, 60.0f}; // the still burst grows to 120 px
    if (const Platform::ParticleRecipe* recipe = effect.Recipe())
    {
        // Measured from nothing, so a recipe without a visible particle comes out as 0 by 0.
        reach = {0.0f, 0.0f};
        std::vector<Platform::MotionPart> parts;
        for (float t = 0.0f; t <= recipe->Length(); t += 1.0f / 60.0f)
        {
            Platform::EvaluateParticles(*recipe, t, false, effect.Seed(), parts);
            for (const Platform::MotionPart& p : parts)
            {
                if (p.color.a <= 0.0f) continue;
                // Half extent from the effect's centre: a particle at x -30, 20 wide and scaled
                // 1.5, reaches 30 + 15 = 45, which makes the effect 90 wide before the ratio.
                reach.x = std::max(reach.x, std::fabs(p.at.x) + 0.5f * std::fabs(p.size.x * p.scale.x));
                reach.y = std::max(reach.y, std::fabs(p.at.y) + 0.5f * std::fabs(p.size.y * p.scale.y));
            }
        }
    }
    const Platform::Vector2 ratio = CanvasRatio(*effect.Object());
    return {2.0f * reach.x * ratio.x, 2.0f * reach.y * ratio.y};
}

Platform::Vector2 UIFixture::DrawnSize(const Platform::SceneObject& element)
{
    const auto* rt = element.GetComponent<Platform::RectTransform>();
    // Passed on as the decorated size, this zero fails the width check in ExpectEffectFits.
    if (rt == nullptr) return {0.0f, 0.0f};
    const Platform::Rect rect = rt->GetRect();
    const Platform::Vector2 ratio = CanvasRatio(element);
    return {rect.width * ratio.x, rect.height * ratio.y};
}

void UIFixture::ExpectEffectFits(Platform::ParticleSystem& effect, Platform::Vector2 decorated)
{
    const Platform::Vector2 drawn = EffectDrawnSize(effect);
    const std::string name = effect.Object()->Path();
    EXPECT_GT(decorated.x, 0.0f) << name;
    EXPECT_LE(drawn.x, 2.0f * decorated.x) << name << " is drawn " << drawn.x << " wide over " << decorated.x;
    EXPECT_LE(drawn.y, 2.0f * decorated.y) << name << " is drawn " << drawn.y << " high over " << decorated.y;
}

void UIFixture::SetUp()
{
    FrameworkFixture::SetUp();
    Platform::EngineConfig config;
    config.headless = true;
    m_Engine = std::make_unique<Platform::Engine>(config, std::make_unique<SizedBackend>(screenSize, renderer));
    ASSERT_TRUE(m_Engine->Initialize());
    Orvik::UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            // A missing file gives nullopt, an empty one an empty string, so the two stay
            // distinct.
            if (!in) return std::nullopt;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    // Seams are set on the class, not on an object, so they are cleared before the manager exists
    // and again in TearDown.
    Orvik::UGUIComponent::SetSeams({});
    Orvik::CheckPanelPopMgr::SetSeams({});
    m_UI = m_Engine->CreateObject("UGUIComponent")->AddComponent<Orvik::UGUIComponent>();
    Orvik::CustomComponents custom;
    custom.UGUI = m_UI;
    custom.PlayerSetting = &PlayerSetting();
    Orvik::Framework::InitCustomComponents(custom);
    // Comes after InitCustomComponents, so the manager is already registered with the framework
    // when it sets itself up.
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
    // Stops at the first empty queue, or after maxFrames pumps even if loads remain, without
    // failing the test.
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
    // Calls the manager's Tick alone; neither Pump nor the engine's RunFrames is run here.
    for (int i = 0; i < n; ++i)
        m_UI->Tick();
}
} // namespace Testing
