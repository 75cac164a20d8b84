/*
 * Connects the team screens, the team model and the bag of lives to the player's data, the server
 * protocol and the town screen. The sources are small functions that look up their singletons when
 * called, so they read current values. The bag is filled by the player-info event, by an update
 * request when the live events report a number of lives, and emptied on logout. The bag also holds
 * the time of the last life request, which the team model reaches through its life clock. Six team
 * events share one handler that refreshes the club display in the town.
 */
#include "app/TeamScreensComposition.h"

#include "config/datatable/rows/DRNamestyle.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "hud/town/TownMainUIPresenter.h"
#include "level/panels/LevelScreenServices.h"
#include "liveops/frame/ActivitySeams.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "player/NameStyleModel.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginServices.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/protocol/CustomNetworkComponent.h"
#include "team/ui/EnergyBagModel.h"
#include "team/ui/TeamChat.h"
#include "team/ui/TeamMainPanelPresenter.h"
#include "ui/core/UGUIComponent.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Orvik::App
{
namespace
{
// Null both without a UI component and when the UI has no such presenter, so callers skip their
// work when the town screen is not there.
Hud::TownMainUIPresenter* TownScreen()
{
    UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
}

void RefreshClub(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (Hud::TownMainUIPresenter* town = TownScreen()) town->RefreshClubState();
}

void FillBag(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // The cast relies on this handler being subscribed to MsgGetPlayerInfoEventArgs alone; another
    // event id must not be bound to it.
    const auto& e = static_cast<const MsgGetPlayerInfoEventArgs&>(base);
    // A missing list stays without a value and so remains distinct from an empty one when it
    // reaches InitData. Inside a list, a missing name becomes an empty string, which keeps the
    // number and the positions of the entries.
    std::optional<std::vector<std::string>> names;
    if (e.LifeBagNames)
    {
        names.emplace();
        for (const std::optional<std::string>& name : *e.LifeBagNames)
            names->push_back(name.value_or(std::string()));
    }
    EnergyBag::EnergyBagModel::Instance().InitData(names, e.LifeBagReqTime);
}
constexpr int TeamConditionId = 44;
constexpr int32_t LivesItemId = 1004;

TeamModel::Sources TeamModelSources()
{
    TeamModel::Sources sources;
    sources.uid = [] { return UserInfoModel::Instance().Uid; };
    sources.nickName = [] { return UserInfoModel::Instance().NickName; };
    sources.head = [] { return UserInfoModel::Instance().Head; };
    sources.topLevel = [] { return UserInfoModel::Instance().TopLevel; };
    sources.nameStyleItemId = [](int32_t type) -> std::string
    {
        // Type 1 reads the frame, type 2 the name style, and every other value the name tag. With
        // no row the id is the text "0", so the caller never gets an empty string.
        const NameStyleModel& styles = NameStyleModel::Instance();
        const DRNamestyle* row = type == 1   ? styles.GetFrameDRNamestyle()
                                 : type == 2 ? styles.GetNameStyleDRNamestyle()
                                             : styles.getNameTagDRNamestyle();
        return row != nullptr ? std::to_string(row->ItemId()) : std::string("0");
    };
    sources.open = [] { return ConditionMgr::Instance().CheckTableDataCondition(TeamConditionId); };
    // Integer division drops the fraction: 12999 ms gives 12 seconds.
    sources.nowSeconds = [] { return WallClock::UnixMillisecondsNow() / 1000; };
    return sources;
}

// A null array gives an empty list, and a null entry an empty string, so three entries in the
// answer stay three entries here.
std::vector<std::string> Names(const Communication::TextArray& names)
{
    std::vector<std::string> out;
    if (names)
        for (const std::optional<std::string>& name : *names)
            out.push_back(name.value_or(std::string()));
    return out;
}

EnergyBag::EnergyBagModel::Sources EnergyBagSources()
{
    EnergyBag::EnergyBagModel::Sources s;
    s.energy = [] { return UserInfoModel::Instance().Energy; };
    s.energyMax = [] { return UserInfoModel::Instance().GetEnergyMax(); };
    s.addLives = [](int32_t count)
    {
        // The lives are added before the event is fired, so listeners that read the energy find
        // the new figure.
        UserInfoModel::Instance().AddResById(LivesItemId, count);
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(&EnergyBag::EnergyBagModel::Instance(), UpdateUserEnergyEventArgs::Create());
    };
    s.nowMs = [] { return WallClock::UnixMillisecondsNow(); };
    // The error handler is empty: when the request fails, done is not called and the caller hears
    // nothing.
    s.getEnergyBag = [](std::function<void(std::vector<std::string>)> done)
    {
        ProtocolFacade::GetEnergyBag(
            {}, [done](const Communication::GetEnergyBagResponseBean& answer) { done(Names(answer.Name)); },
            [](int) {});
    };
    // Unlike the request above, a failure is reported here, though without its error code. The
    // indexes are moved into the request, so the vector is not usable afterwards.
    s.exchangeEnergy = [](std::vector<int32_t> index, std::function<void()> done, std::function<void()> failed)
    {
        Communication::ExchangeEnergyRequestBean request;
        request.Index = std::move(index);
        ProtocolFacade::ExchangeEnergy(
            request, [done](const Communication::ExchangeEnergyResponseBean&) { done(); }, [failed](int) { failed(); });
    };
    return s;
}
} // namespace

void WireTeamScreens()
{
    GameMain::UGUI::RegisterTeamPanels();
    GameMain::UGUI::TeamMainPanelPresenter::TownScreenOpen = [] { return TownScreen() != nullptr; };
    // Headless frames outrun the clock: while the window waits for the login answer, a frame
    // with the channel connecting or a request out lends the I/O thread a moment.
    GameMain::UGUI::TeamMainPanelPresenter::WaitStep = []
    {
        const Platform::Engine* engine = Platform::Engine::Current();
        const CustomNetworkComponent* channel = Framework::HasCustomNetwork();
        // A game with a visible window is never slowed down, and neither is a headless one without
        // a channel; only the two waiting states below cost 4 ms a frame.
        if (engine == nullptr || !engine->IsHeadless() || channel == nullptr) return;
        if (channel->CurrentStatus() == CustomNetworkComponent::Status::Connecting || channel->WaitingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
    };
    GameMain::UGUI::TeamMainPanelPresenter::ShowTownScreen = []
    {
        // Does nothing when the town screen is not there, so the team window may call it at any
        // time.
        if (Hud::TownMainUIPresenter* town = TownScreen()) town->ShowTownMainUI();
    };

    // The team model reads the player's figures, the team switch and the wall clock.
    TeamModel::Instance().SetSources(TeamModelSources());
    // The bag keeps the time of the last life request; the team model counts down from it.
    EnergyBag::EnergyBagModel& bag = EnergyBag::EnergyBagModel::Instance();
    // Set before the event subscription at the end, so the bag has its sources by the time FillBag
    // first passes it data.
    bag.SetSources(EnergyBagSources());
    TeamModel::LifeClock clock;
    // The three clock functions keep no time of their own; they all go to the bag, which leaves
    // one stored request time for both models to agree on.
    clock.setRequestTime = [](int64_t ms) { EnergyBag::EnergyBagModel::Instance().SetRequestTime(ms); };
    clock.updateRequestTime = [] { EnergyBag::EnergyBagModel::Instance().UpdateRequestTime(); };
    clock.getLastRequestTime = [] { return EnergyBag::EnergyBagModel::Instance().GetLastRequestTime(); };
    TeamModel::Instance().SetLifeClock(std::move(clock));
    Platform::SeamAudit::RegisterTable([]() -> const TeamModel::LifeClock&
                                       { return TeamModel::Instance().CurrentLifeClock(); });
    Level::LevelScreenServices& level = Level::GetLevelScreenServices();
    // Both functions go to the same bag, so the count the level panel shows and the life it uses
    // cannot come from different places.
    level.lifeBagCount = [] { return static_cast<int>(EnergyBag::EnergyBagModel::Instance().GetLiftCount()); };
    level.useLifeBag = [] { EnergyBag::EnergyBagModel::Instance().UseLife(); };
    // The live events' refresh reports the lives waiting; a different count asks for the bag.
    ActivitySeams::Current().lifeBag = [](int lifeNum)
    { EnergyBag::EnergyBagModel::Instance().UpdateData(static_cast<int32_t>(lifeNum)); };

    // A logout drops the previous player's bag.
    LoginServices services = LoginServices::Current();
    // The installed handler is kept and run first, then the bag is reset; assigning without it
    // would drop the clearing that others had set up.
    auto clear = services.config.clearConfig;
    services.config.clearConfig = [clear]
    {
        if (clear) clear();
        EnergyBag::EnergyBagModel::Instance().Reset();
    };
    LoginServices::Install(std::move(services));

    // Without an event component the subscriptions are skipped silently and not tried again here,
    // so it has to exist before this function runs.
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, &FillBag);
        // One handler can serve all six ids because RefreshClub ignores its arguments and rereads
        // the whole club state.
        for (int id :
             {RefreshTeamBadgeEventArgs::EventId, CreateTeamEventArgs::EventId, LeaveTeamEventArgs::EventId,
              KickOutEventArgs::EventId, RefreshHelpRedEventArgs::EventId, RefreshTeamChatUIEventArgs::EventId})
            events->Subscribe(id, &RefreshClub);
    }
}
} // namespace Orvik::App
