#pragma once
// What a platform backend provides to the engine core: the screen, events, drawing and audio.
// The core never includes SDL; platform_engine_sdl implements this (sdl/SdlBackend.h).
// HeadlessBackend is the core's own: 640x1136 screen, no drawing, silent audio.

#include "platform/engine/Audio.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Render.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{

struct EngineConfig;

struct BackendSetup
{
    bool headless = true;
    const AssetPathResolver* assets = nullptr; // the engine's; outlives the backend's use
    Vector2Int screen{0, 0};                   // --size (0: ScreenPixels headless, the display's fit in a window)
};

class IBackend
{
public:
    virtual ~IBackend() = default;
    virtual bool Initialize(const BackendSetup& setup) = 0;
    virtual void Shutdown() = 0;
    // Screen (window) size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    // Step 1: feeds events of the frame. Sets quit when the user closed the window.
    virtual void PollEvents(Input& input, bool& quitRequested) = 0;
    // Drawing, or null when this backend cannot draw.
    virtual IRenderer* Renderer() = 0;
    virtual IAudio& Audio() = 0;
    // True when every frame is drawn (a window); false when drawing only for screenshots.
    virtual bool DrawsEveryFrame() const = 0;
    // After drawing a frame: show it (window) or nothing.
    virtual void Present() = 0;
    // Sleep or wait so frames run at the target rate (window); nothing headless.
    virtual void WaitForNextFrame(double frameStartSeconds, int targetFrameRate) = 0;
    // A focus change seen by the last PollEvents (window gained or lost input focus).
    virtual bool TakeFocusChange(bool& /*focused*/) { return false; }
    // Immediate-mode GUI frame around runPasses (Dear ImGui in the SDL backend: the window, or
    // headless the software surface of a screenshot frame).
    virtual void DrawGui(const std::function<void()>& /*runPasses*/) {}
    // Runs once right after the GUI context is made, before its first frame (fonts).
    virtual void SetGuiSetup(std::function<void()> /*setup*/) {}
    // Opens a web address in the system's browser; false when this backend has no window
    // (the caller logs the address instead).
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }
    // The clipboard: the system's in a window; headless a text kept in the process, so a copy
    // reads back the same and nothing leaves the run.
    virtual void SetClipboardText(const std::string& text) { m_Clipboard = text; }
    virtual std::string ClipboardText() const { return m_Clipboard; }

protected:
    std::string m_Clipboard;
};

class HeadlessBackend final : public IBackend
{
public:
    static constexpr Vector2Int ScreenPixels = {640, 1136};

    bool Initialize(const BackendSetup& /*setup*/) override { return true; }
    void Shutdown() override {}
    Vector2Int ScreenSize() const override { return ScreenPixels; }
    void PollEvents(Input& /*input*/, bool& /*quitRequested*/) override {}
    IRenderer* Renderer() override { return nullptr; }
    IAudio& Audio() override { return m_Audio; }
    bool DrawsEveryFrame() const override { return false; }
    void Present() override {}
    void WaitForNextFrame(double /*frameStartSeconds*/, int /*targetFrameRate*/) override {}

private:
    NullAudio m_Audio;
};

} // namespace Platform
