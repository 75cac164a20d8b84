#include "localserver/LocalServerComponent.h"

#include "config/ConstantKeys.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/WallClock.h"
#include "localserver/ServerModel.h"
#include "localserver/handlers/GetUserInfo.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "player/UserInfoModel.h"

#include <set>

namespace Orvik
{
namespace
{
class DeviceServerWorld final : public LocalServer::TableServerWorld
{
public:
    // With a team server in this process the bag is its own. Otherwise the device holds only
    // what the game server's last "init" answer named: it answers ahead of the server from
    // that copy, while the server grants the lives out of its own bag when the request
    // reaches it. Nothing the device did not hear from the server fills the copy.
    bool KeepsLifeBag() const override { return TableServerWorld::KeepsLifeBag() || m_ServerBag.has_value(); }
    std::vector<std::string> LifeBagNames(int64_t uid) const override
    {
        if (TableServerWorld::KeepsLifeBag()) return TableServerWorld::LifeBagNames(uid);
        return uid == m_ServerBagUid ? m_ServerBag.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    }
    // A take here must leave the server's bag for the server to grant from: the device only
    // counts the lives the named places hold, each once, and drops them from its own copy so
    // the same life is not counted again before the next answer.
    std::vector<std::string> TakeLives(int64_t uid, const std::vector<int32_t>& indexes) override
    {
        const std::vector<std::string> bag = LifeBagNames(uid);
        std::set<size_t> held;
        for (int32_t index : indexes)
            if (index >= 0 && static_cast<size_t>(index) < bag.size()) held.insert(static_cast<size_t>(index));
        std::vector<std::string> names;
        for (size_t index : held)
            names.push_back(bag[index]);
        if (!TableServerWorld::KeepsLifeBag() && m_ServerBag && uid == m_ServerBagUid)
            for (auto it = held.rbegin(); it != held.rend(); ++it)
                m_ServerBag->erase(m_ServerBag->begin() + static_cast<std::ptrdiff_t>(*it));
        return names;
    }
    void OnBattlePassProgress(int32_t numBefore, const Communication::BattlePassRef& record) override
    {
        if (PassProgressListener()) PassProgressListener()(numBefore, record);
    }
    void OnIslandLeagueWin(int64_t uid, int32_t addNum) override { SEAM(LeagueListener(), onWin)(uid, addNum); }
    std::optional<int32_t> LeagueLevel() const override { return SEAM(LeagueListener(), leagueLevel).Or(std::nullopt); }
    void OnPaySumChanged(double diff) override
    {
        try
        {
            AnalyticsProperties properties = AnalyticsProperties::object();
            properties["g_userBuyDiff"] = diff;
            Analytics::Track(Constant::BuriedPoint::UserBuy, properties);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Warning("Track {0}", e.what());
        }
    }
    void OnServerRefresh(const Communication::InitResponseBean& init) override
    {
        m_ServerBag.reset();
        m_ServerBagUid = init.User ? init.User->Uid : 0;
        if (init.LifeBagNames)
        {
            m_ServerBag.emplace();
            for (const std::optional<std::string>& name : *init.LifeBagNames)
                m_ServerBag->push_back(name.value_or(std::string()));
        }
        if (ServerRefreshListener()) ServerRefreshListener()(init);
    }

private:
    std::optional<std::vector<std::string>> m_ServerBag; // the game server's answer; none: no bag
    int64_t m_ServerBagUid = 0;                          // whose bag that answer named
};

// The device server's reach into the client's models, listed with the component.
void ListLocalServerHooks(std::vector<Platform::SeamSlot>& out)
{
    const auto slot = [&out](const char* table, const char* name, bool filled) {
        out.push_back(Platform::SeamSlot{table, name, filled});
    };
    slot("LocalServerListeners", "passProgress", static_cast<bool>(PassProgressListener()));
    slot("LocalServerListeners", "serverRefresh", static_cast<bool>(ServerRefreshListener()));
    // LifeBagHooks is listed by the team composition while it is filled: set, it says a team
    // server runs in this process (--server or a team server that did not start leave it unset,
    // and the bag is answered as absent).
}
} // namespace

std::function<void(int32_t, const Communication::BattlePassRef&)>& PassProgressListener()
{
    static std::function<void(int32_t, const Communication::BattlePassRef&)> listener;
    return listener;
}

LeagueListeners& LeagueListener()
{
    static LeagueListeners listeners;
    return listeners;
}

std::function<void(const Communication::InitResponseBean&)>& ServerRefreshListener()
{
    static std::function<void(const Communication::InitResponseBean&)> listener;
    return listener;
}

LocalServerComponent::LocalServerComponent(std::filesystem::path persistentDataPath)
    : m_PersistentDataPath(std::move(persistentDataPath)), m_World(std::make_unique<DeviceServerWorld>()),
      _messageControl(std::make_unique<LocalServer::LocalServerMessageControl>(
          LocalServer::ServerModel::Instance(), *m_World, [] { return WallClock::UnixMillisecondsNow(); }))
{
    Platform::SeamAudit::Register("LocalServerListeners", &ListLocalServerHooks);
    Platform::SeamAudit::RegisterTable([]() -> const LeagueListeners& { return LeagueListener(); });
    Platform::SeamAudit::RegisterTable([]() -> const LocalServer::OneHourMatchHooks&
                                       { return LocalServer::OneHourMatchHooks::Current(); });
    Platform::SeamAudit::RegisterTable([]() -> const LocalServer::RunningLevelHooks&
                                       { return LocalServer::RunningLevelHooks::Current(); });
}

LocalServerComponent::~LocalServerComponent()
{
    Platform::SeamAudit::Unregister("LocalServerListeners");
    Platform::SeamAudit::Unregister(LeagueListeners::SeamTableName);
    Platform::SeamAudit::Unregister(LocalServer::OneHourMatchHooks::SeamTableName);
    Platform::SeamAudit::Unregister(LocalServer::RunningLevelHooks::SeamTableName);
    OnDestroy();
}

void LocalServerComponent::Start()
{
    if (Framework::HasEvent() == nullptr) return;
    _messageControl->Initial(Framework::Event());
    _messageControl->SetBeforeDispatch([this] { FollowPlayer(); });
    _messageControl->SetAfterSave(
        []
        {
            if (PlayerSettingComponent* settings = Framework::HasPlayerSetting()) settings->Save();
        });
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

void LocalServerComponent::OpenPlayer(int64_t playerId)
{
    OpenAccount(m_PersistentDataPath / "Account" / std::to_string(playerId));
    m_OpenPlayerId = playerId;
}

void LocalServerComponent::FollowPlayer()
{
    const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    const int64_t id = settings ? settings->PlayerId() : 0;
    if (id > 0 && id != m_OpenPlayerId && !m_PersistentDataPath.empty()) OpenPlayer(id);
}

LocalServer::MessageAnswer LocalServerComponent::OfflineInit()
{
    LocalServer::MessageAnswer answer;
    OfflineInit(Communication::InitRequestBean{}, nullptr, nullptr, &answer);
    return answer;
}

void LocalServerComponent::OfflineInit(const Communication::InitRequestBean& request,
                                       const std::function<void(const Communication::InitResponseBean&)>& success,
                                       const std::function<void(int code)>& failed)
{
    OfflineInit(request, success, failed, nullptr);
}

void LocalServerComponent::OfflineInit(const Communication::InitRequestBean& request,
                                       const std::function<void(const Communication::InitResponseBean&)>& success,
                                       const std::function<void(int code)>& failed, LocalServer::MessageAnswer* out)
{
    FollowPlayer();
    LocalServer::ServerModel& model = LocalServer::ServerModel::Instance();
    LocalServer::MessageContext context{model, *m_World, WallClock::UnixMillisecondsNow()};
    TypedRequest typed{std::make_shared<Communication::InitRequestBean>(request),
                       typeid(Communication::InitRequestBean)};
    LocalServer::MessageAnswer answer =
        LocalServer::HandleMessage(Communication::ProtocolMethodNames::Init, typed, context);
    if (answer.success && success)
        success(static_cast<const Communication::InitResponseBean&>(*answer.response.data));
    else if (!answer.success && failed)
        failed(answer.code);
    model.Save(false);
    if (out) *out = std::move(answer);
}

void LocalServerComponent::RememberMails(const std::vector<Communication::MailRef>& details)
{
    FollowPlayer();
    LocalServer::ServerModel& model = LocalServer::ServerModel::Instance();
    LocalServer::RememberMails(model, details);
    model.Save(false);
}

void LocalServerComponent::RefreshFromServer(const Communication::InitResponseBean& init)
{
    LocalServer::ServerModel::Instance().RefreshServerModel(init, *m_World, WallClock::UnixMillisecondsNow());
    // The server's answer is on the device now: every order still open is asked of the store
    // again, at every start, until it is settled.
    if (UserInfoModel::HasInstance()) UserInfoModel::Instance().SettlePendingOrders();
}
} // namespace Orvik
