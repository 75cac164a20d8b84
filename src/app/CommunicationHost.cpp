/*
 * Builds the game-server protocol when the component starts, publishes it through the framework's
 * custom components, ticks it each frame and takes it down in reverse. Start creates the transport
 * and the communication component, while Configure later gives them the real settings and may put
 * a game server inside the process behind the configured address. Hooks, server override and the
 * in-process switch are kept as members, so they can be set before the component exists. The store
 * key is shared by the whole process and must be set before Configure copies it into the server's
 * settings.
 */
#include "app/CommunicationHost.h"

#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "gameserver/OpenGameServer.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Folders.h"

#include <filesystem>

namespace Orvik::App
{
namespace
{
// Both paths are relative to a content root and are tried under each default root in turn.
constexpr const char* ConstantsAsset = "Assets/GameMain/Configs/Constants.json";
constexpr const char* MainLevelAsset = "Assets/GameMain/Configs/levelConfigA.bytes";
} // namespace

CommunicationHost::~CommunicationHost()
{
    // OnDestroy may have run already; a second pass finds null pointers and changes nothing more
    // in the members.
    OnDestroy();
}

void CommunicationHost::OnDestroy()
{
    // The audit entry reads m_Hooks through this object, so it has to go before the object does.
    Platform::SeamAudit::Unregister("CommunicationHooks");
    // The framework's pointer is cleared only while it still names this host's component; one
    // registered by somebody else stays.
    if (m_Communication && Framework::HasCommunication() == m_Communication.get())
    {
        CustomComponents parts = Framework::Custom();
        parts.Communication = nullptr;
        Framework::InitCustomComponents(parts);
    }
    if (m_Transport) m_Transport->SetReceiver(nullptr);
    // Lets go of the web-request route, unless that component has already gone.
    if (m_InProcess && m_InProcess->InstalledOn() != Framework::HasWebRequest()) m_InProcess->Abandon();
    // The communication component was built on a reference to the transport, so it is destroyed
    // first and the transport last.
    m_InProcess.reset();
    m_Communication.reset();
    m_Transport.reset();
}

void CommunicationHost::Start()
{
    // A second call does nothing, and without the event or web-request component nothing is built,
    // which also turns Configure into a no-op.
    if (m_Communication || Framework::HasEvent() == nullptr || Framework::HasWebRequest() == nullptr) return;
    m_Transport = std::make_unique<WebRequestTransport>(Framework::WebRequest(), Framework::Event());
    // Only the data path is known at this point; Configure replaces the whole settings object
    // later.
    CommunicationSettings settings;
    settings.persistentDataPath = m_PersistentDataPath;
    m_Communication =
        std::make_unique<CommunicationComponent>(settings, *m_Transport, &Framework::Event(), Framework::HasSetting());
    // Receiver and hooks are in place before the component starts, so nothing it does in Start
    // meets an unconnected transport.
    m_Transport->SetReceiver(m_Communication.get());
    m_Communication->SetHooks(m_Hooks);
    m_Communication->Start();
    // Copy, change one field, write back: the other custom components keep their registration.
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
        // The override fills every environment's address, so it holds whichever env is passed.
        settings.buildInfo.ServerOrvEnvTest = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvDev = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvQA = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvPre = m_ServerOverride;
        settings.buildInfo.ServerOrvEnvProduct = m_ServerOverride;
    }
    settings.env = env;
    settings.branch = branch;
    settings.appVersion = buildInfo.GameVersion;
    // SetSettings replaces everything given in Start, so the data path has to be supplied again.
    settings.persistentDataPath = m_PersistentDataPath;
    m_Communication->SetSettings(std::move(settings));
    Platform::Log::Info("Game server of env {0}: {1}", env, m_Communication->ServerUrl());
    // The old server is released before a new one opens, since both would use the same GameServer
    // folder. SetSettings has to come earlier, because the new server is installed at the address
    // ServerUrl then returns.
    m_InProcess.reset();
    if (m_InProcessEnabled && Framework::HasWebRequest() != nullptr) StartInProcessGameServer(env);
}

namespace
{
std::string& StoreKeySlot()
{
    // A function-local static, because the key arrives through a static method that may run before
    // any host exists.
    static std::string s_Pem;
    return s_Pem;
}
} // namespace

void CommunicationHost::SetStoreKey(std::string pem)
{
    StoreKeySlot() = std::move(pem);
}

void CommunicationHost::SetInProcessGameServer(bool enabled)
{
    m_InProcessEnabled = enabled;
    // Switching off drops a running server at once; switching on only sets the flag that Configure
    // reads.
    if (!enabled) m_InProcess.reset();
}

void CommunicationHost::StartInProcessGameServer(const std::string& env)
{
    GameServer::OpenSettings open;
    open.dataFolder = m_PersistentDataPath / "GameServer";
    open.env = env;
    open.storeKeyPem = StoreKeySlot();
    // The constants the game ships are what this server hands a client without a copy.
    for (const std::filesystem::path& root : Platform::Folders::DefaultContentRoots())
        if (std::error_code ec; std::filesystem::is_regular_file(root / ConstantsAsset, ec))
        {
            open.constantsFile = root / ConstantsAsset;
            break;
        }
    // A level won offline is booked at the next start, before the game reads its level table.
    for (const std::filesystem::path& root : Platform::Folders::DefaultContentRoots())
        if (std::error_code ec; std::filesystem::is_regular_file(root / MainLevelAsset, ec))
        {
            open.levelFile = root / MainLevelAsset;
            break;
        }
    // The factory holds its own copy of the settings, as the local ones end with this method. It
    // returns null when the server cannot open, after logging the reason.
    m_InProcess = std::make_unique<GameServer::InProcessGameServer>(
        [open]() -> std::unique_ptr<GameServer::GameServer>
        {
            std::string error;
            std::unique_ptr<GameServer::GameServer> server = GameServer::OpenGameServer(open, &error);
            if (!server)
            {
                Platform::Log::Error("The in-process game server cannot start: {0}", error);
                return nullptr;
            }
            server->onAnswered = [](const std::string& method, int code)
            { Platform::Log::Debug("in-process game server: {0} {1}", Platform::LogText(method), code); };
            // The server in the process keeps the device's time: under --clock both move together.
            server->clock = [] { return WallClock::UnixMillisecondsNow(); };
            return server;
        });
    if (!m_InProcess->Install(Framework::WebRequest(), m_Communication->ServerUrl()))
    {
        Platform::Log::Error("The game-server address \"{0}\" is not http or https; nothing is answered in-process",
                             m_Communication->ServerUrl());
        // Without a route the object is of no use; dropping it makes InProcessServer return null.
        m_InProcess.reset();
        return;
    }
    Platform::Log::Info("Game server answered in-process: {0}", m_InProcess->Origin());
}

void CommunicationHost::SetHooks(CommunicationHooks hooks)
{
    m_Hooks = std::move(hooks);
    // Before Start there is no component; the stored copy is then applied when it is built.
    if (m_Communication) m_Communication->SetHooks(m_Hooks);
    Platform::SeamAudit::RegisterTable([this]() -> const CommunicationHooks& { return m_Hooks; });
}

void CommunicationHost::Update()
{
    if (m_Communication) m_Communication->Update();
}
} // namespace Orvik::App
