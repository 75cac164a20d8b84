#pragma once
// A debugger window that switches the language among three choices and then has every text
// loaded again. The choice is stored in the device-wide "Setting.Language" (what start-up
// reads) and in the player's setting of that name.

#include <functional>

namespace Orvik
{

class ChangeLanguageDebuggerWindow
{
public:
    // Loads every text again in the new language (the framework restart); none: logged only.
    using Restart = std::function<void()>;
    explicit ChangeLanguageDebuggerWindow(Restart restart = {}) : m_Restart(std::move(restart)) {}

    void Initialize(void* const* /*args*/) {}
    void Shutdown() {}
    void OnEnter() {}
    void OnLeave() {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDraw();
    void SaveLanguage();

    // Chooses a language as a press would (0 Chinese Simplified, 1 Chinese Traditional, 2 English).
    void Choose(int index);
    bool NeedsRestart() const { return m_NeedRestart; }

private:
    float m_ScrollPosition[2] = {0.0f, 0.0f};
    bool m_NeedRestart = false;
    Restart m_Restart;
};

} // namespace Orvik
