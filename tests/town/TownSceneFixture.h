#pragma once
// The framework components and a headless engine with a town camera ("Main Camera" at
// (0, 0, -10), size 10) and the camera component on its own object. Frame() runs one engine
// frame and then the framework's event pool, the order of a game frame reversed only in that
// queued events dispatch after the engine steps (tests fire with FireNow where order matters).

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "support/frame/FrameworkFixture.h"
#include "town/camera/CameraComponent.h"

#include <memory>
#include <string>

namespace Testing
{
class TownSceneFixture : public FrameworkFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    Platform::Engine& Engine() { return *m_Engine; }
    Orvik::CameraComponent& CameraComp() { return *m_Camera; }
    Platform::Camera& MainCam() { return *m_Lens; }
    Platform::SceneObject& CameraObject() { return *m_Lens->Object(); }
    // One scripted pointer event `ahead` frames from now (1 = the next frame), at a screen
    // point with the origin at the top-left; Script installs the lines collected so far.
    static std::string Event(Platform::Engine& engine, int ahead, const char* type, float x, float y);
    void Script(const std::string& jsonLines);
    void Frame(int n = 1);
    // A data table of the given row class from text lines ("\t<id>\t<columns...>\n").
    void LoadTable(const char* rowType, const char* asset, const std::string& text);

private:
    std::unique_ptr<Platform::Engine> m_Engine;
    Orvik::CameraComponent* m_Camera = nullptr;
    Platform::Camera* m_Lens = nullptr;
};
} // namespace Testing
