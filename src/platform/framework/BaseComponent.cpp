/*
 * Folds speed and pause into one time scale: each setter stores its value, then Apply sends 0
 * while paused, otherwise the stored speed.
 */
#include "platform/framework/BaseComponent.h"

#include "platform/engine/Engine.h"

namespace Platform
{
void BaseComponent::SetGameSpeed(float speed)
{
    m_GameSpeed = speed < 0.0f ? 0.0f : speed;
    Apply();
}

void BaseComponent::PauseGame()
{
    m_Paused = true;
    Apply();
}

void BaseComponent::ResumeGame()
{
    m_Paused = false;
    Apply();
}

void BaseComponent::Apply()
{
    if (m_Engine != nullptr) m_Engine->Clock().SetTimeScale(m_Paused ? 0.0f : m_GameSpeed);
}
} // namespace Platform
