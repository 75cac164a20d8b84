#include "localserver/LocalServerComponent.h"

#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "localserver/ServerModel.h"
#include "localserver/handlers/GetUserInfo.h"

namespace Orvik
{
LocalServerComponent::LocalServerComponent()
    : m_World(std::make_unique<LocalServer::TableServerWorld>()),
      _messageControl(std::make_unique<LocalServer::LocalServerMessageControl>(
          LocalServer::ServerModel::Instance(), *m_World, [] { return WallClock::UnixMillisecondsNow(); }))
{
}

LocalServerComponent::~LocalServerComponent()
{
    OnDestroy();
}

void LocalServerComponent::Start()
{
    if (Framework::HasEvent() == nullptr) return;
    _messageControl->Initial(Framework::Event());
    CustomComponents parts = Framework::Custom();
    parts.LocalServer = this;
    Framework::InitCustomComponents(parts);
}

void LocalServerComponent::OnDestroy()
{
    if (!_messageControl) return;
    _messageControl->Clear();
    if (Framework::HasLocalServer() == this)
    {
        CustomComponents parts = Framework::Custom();
        parts.LocalServer = nullptr;
        Framework::InitCustomComponents(parts);
    }
}

void LocalServerComponent::SetWorld(std::unique_ptr<LocalServer::ServerWorld> world)
{
    if (!world) return;
    m_World = std::move(world);
    _messageControl->SetWorld(*m_World);
}

void LocalServerComponent::OpenAccount(const std::filesystem::path& accountFolder)
{
    LocalServer::ServerModel& model = LocalServer::ServerModel::Instance();
    model.SetFilePath(accountFolder / LocalServer::ServerModel::ServerModelName);
    model.Initial(*m_World);
}

LocalServer::MessageAnswer LocalServerComponent::OfflineInit()
{
    LocalServer::ServerModel& model = LocalServer::ServerModel::Instance();
    LocalServer::MessageContext context{model, *m_World, WallClock::UnixMillisecondsNow()};
    Communication::InitRequestBean request;
    TypedRequest typed{std::make_shared<Communication::InitRequestBean>(request), typeid(Communication::InitRequestBean)};
    LocalServer::MessageAnswer answer = LocalServer::HandleMessage("init", typed, context);
    model.Save(false);
    return answer;
}

void LocalServerComponent::RefreshFromServer(const Communication::InitResponseBean& init)
{
    LocalServer::ServerModel::Instance().RefreshServerModel(init, *m_World, WallClock::UnixMillisecondsNow());
}
} // namespace Orvik
