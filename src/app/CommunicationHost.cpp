#include "app/CommunicationHost.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"

namespace Orvik::App
{
CommunicationHost::~CommunicationHost()
{
    OnDestroy();
}

void CommunicationHost::OnDestroy()
{
    if (m_Communication && Framework::HasCommunication() == m_Communication.get())
    {
        CustomComponents parts = Framework::Custom();
        parts.Communication = nullptr;
        Framework::InitCustomComponents(parts);
    }
    if (m_Transport) m_Transport->SetReceiver(nullptr);
    m_Communication.reset();
    m_Transport.reset();
}

void CommunicationHost::Start()
{
    if (m_Communication || Framework::HasEvent() == nullptr || Framework::HasWebRequest() == nullptr) return;
    m_Transport = std::make_unique<WebRequestTransport>(Framework::WebRequest(), Framework::Event());
    CommunicationSettings settings;
    settings.persistentDataPath = m_PersistentDataPath;
    m_Communication =
        std::make_unique<CommunicationComponent>(settings, *m_Transport, &Framework::Event(), Framework::HasSetting());
    m_Transport->SetReceiver(m_Communication.get());
    m_Communication->SetHooks(m_Hooks);
    m_Communication->Start();
    CustomComponents parts = Framework::Custom();
    parts.Communication = m_Communication.get();
    Framework::InitCustomComponents(parts);
}

void CommunicationHost::Configure(const BuildInfo& buildInfo, const std::string& env, const std::string& branch)
{
    if (!m_Communication) return;
    CommunicationSettings settings;
    settings.buildInfo = buildInfo;
    if (!m_ServerOverride.empty())
    {
        settings.buildInfo.ServerOrvEnvTest = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvDev = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvQA = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvPre = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvProduct = m_ServerOverride;
    }
    settings.env = env;
    settings.branch = branch;
    settings.appVersion = buildInfo.GameVersion;
    settings.persistentDataPath = m_PersistentDataPath;
    m_Communication->SetSettings(std::move(settings));
    Platform::Log::Info("Game server of env {0}: {1}", env, m_Communication->ServerUrl());
}

void CommunicationHost::SetHooks(CommunicationHooks hooks)
{
    m_Hooks = std::move(hooks);
    if (m_Communication) m_Communication->SetHooks(m_Hooks);
}

void CommunicationHost::Update()
{
    if (m_Communication) m_Communication->Update();
}
} // namespace Orvik::App
