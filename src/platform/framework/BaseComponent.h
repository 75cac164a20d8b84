#pragma once
// The framework's base: editor resource mode and developer flags, the local
// configuration name, game speed (the engine's time scale) and pause.

#include "platform/framework/FrameworkComponent.h"

#include <string>

namespace Platform
{
class Engine;

class BaseComponent final : public FrameworkComponent
{
public:
    // engine may be null (tests): the speed is then only kept here.
    explicit BaseComponent(Engine* engine = nullptr) : m_Engine(engine) {}

    bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool editor) { m_EditorResourceMode = editor; }
    // Developer paths (--dev): fixed test data, previews, editor log levels.
    bool IsDeveloper() const { return m_Developer; }
    void SetDeveloper(bool developer) { m_Developer = developer; }
    // Variant name of the local level files chosen when the developer flag is on.
    const std::string& LocalConfigName() const { return m_LocalConfigName; }
    void SetLocalConfigName(std::string name) { m_LocalConfigName = std::move(name); }

    float GameSpeed() const { return m_GameSpeed; }
    // Negative speeds become 0; while paused the new speed applies on resume.
    void SetGameSpeed(float speed);
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }
    void ResetNormalGameSpeed() { SetGameSpeed(1.0f); }
    bool IsGamePaused() const { return m_Paused; }
    void PauseGame();
    void ResumeGame();

private:
    void Apply();

    Engine* m_Engine; // outlives the framework root, which it hosts
    bool m_EditorResourceMode = false;
    bool m_Developer = false;
    std::string m_LocalConfigName;
    float m_GameSpeed = 1.0f;
    bool m_Paused = false;
};
} // namespace Platform
