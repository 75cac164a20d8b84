#pragma once
// The base of the framework's UI forms (only the framework dialog is one): its own canvas and
// canvas group, a fade in on opening and resuming and a fade out before closing, and canvas
// orders that follow the form's group depth. The form object belongs to UIExtension, which
// creates it when the framework opens the form and destroys it when the form closes.

#include "platform/engine/Component.h"

#include <any>
#include <string>
#include <vector>

namespace Platform
{
class Canvas;
class CanvasGroup;
} // namespace Platform

namespace Orvik
{
class UGuiForm : public Platform::Component
{
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f; // seconds

    // The sorting order of one of a form's canvases after a depth change.
    static int CanvasOrder(int uiGroupDepth, int depthInUIGroup, int originalDepth, int canvasOrder, int oldDepth)
    {
        return uiGroupDepth * 10000 + depthInUIGroup * DepthFactor + originalDepth + (canvasOrder - oldDepth);
    }
    static int GroupOrder(int depth) { return depth * 10000; }

    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause() {}
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& userData) {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

    void Close() { Close(false); }
    // With the fade the form closes once its canvas group has faded out.
    void Close(bool ignoreFade);
    int Depth() const; // the form canvas's sorting order
    int OriginalDepth() const { return m_OriginalDepth; }
    Platform::CanvasGroup* Group() const { return m_CanvasGroup; }
    void PlayUISound(int soundId);

    // The font of every legacy text of every form; an empty one is refused.
    static void SetMainFont(const std::string& font);
    static const std::string& MainFont() { return s_MainFont; }

    // The framework's serial id of this form (0 before it is opened through UIExtension).
    int SerialId() const { return m_SerialId; }
    void SetSerialId(int id) { m_SerialId = id; }

protected:
    void Update() override;

private:
    // FadeToAlpha as the form's per-frame routine: from the current alpha to `alpha`.
    void StartFade(float alpha, bool thenClose);

    Platform::Canvas* m_CachedCanvas = nullptr;
    Platform::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<Platform::Canvas*> m_CachedCanvasContainer; // scratch
    int m_OriginalDepth = 0;
    int m_SerialId = 0;
    bool m_Fading = false;
    bool m_CloseAfterFade = false;
    float m_FadeFrom = 0.0f;
    float m_FadeTo = 0.0f;
    float m_FadeElapsed = 0.0f;
    static inline std::string s_MainFont;
};
} // namespace Orvik
