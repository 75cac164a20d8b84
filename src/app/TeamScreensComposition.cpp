#include "app/TeamScreensComposition.h"

#include "frame/core/Framework.h"
#include "hud/town/TownMainUIPresenter.h"
#include "level/panels/LevelScreenServices.h"
#include "liveops/frame/ActivitySeams.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerEvents.h"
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
    const auto& e = static_cast<const MsgGetPlayerInfoEventArgs&>(base);
    std::optional<std::vector<std::string>> names;
    if (e.LifeBagNames)
    {
        names.emplace();
        for (const std::optional<std::string>& name : *e.LifeBagNames)
            names->push_back(name.value_or(std::string()));
    }
    EnergyBag::EnergyBagModel::Instance().InitData(names, e.LifeBagReqTime);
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
        if (engine == nullptr || !engine->IsHeadless() || channel == nullptr) return;
        if (channel->CurrentStatus() == CustomNetworkComponent::Status::Connecting || channel->WaitingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
    };
    GameMain::UGUI::TeamMainPanelPresenter::ShowTownScreen = []
    {
        if (Hud::TownMainUIPresenter* town = TownScreen()) town->ShowTownMainUI();
    };

    // The bag keeps the time of the last life request; the team model counts down from it.
    EnergyBag::EnergyBagModel& bag = EnergyBag::EnergyBagModel::Instance();
    bag.SetSources({});
    TeamModel::LifeClock clock;
    clock.setRequestTime = [](int64_t ms) { EnergyBag::EnergyBagModel::Instance().SetRequestTime(ms); };
    clock.updateRequestTime = [] { EnergyBag::EnergyBagModel::Instance().UpdateRequestTime(); };
    clock.getLastRequestTime = [] { return EnergyBag::EnergyBagModel::Instance().GetLastRequestTime(); };
    TeamModel::Instance().SetLifeClock(std::move(clock));
    Level::LevelScreenServices& level = Level::GetLevelScreenServices();
    level.lifeBagCount = [] { return static_cast<int>(EnergyBag::EnergyBagModel::Instance().GetLiftCount()); };
    level.useLifeBag = [] { EnergyBag::EnergyBagModel::Instance().UseLife(); };
    // The live events' refresh reports the lives waiting; a different count asks for the bag.
    ActivitySeams::Current().lifeBag = [](int lifeNum)
    { EnergyBag::EnergyBagModel::Instance().UpdateData(static_cast<int32_t>(lifeNum)); };

    // A logout drops the previous player's bag.
    LoginServices services = LoginServices::Current();
    auto clear = services.config.clearConfig;
    services.config.clearConfig = [clear]
    {
        if (clear) clear();
        EnergyBag::EnergyBagModel::Instance().Reset();
    };
    LoginServices::Install(std::move(services));

    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(MsgGetPlayerInfoEventArgs::EventId, &FillBag);
        for (int id :
             {RefreshTeamBadgeEventArgs::EventId, CreateTeamEventArgs::EventId, LeaveTeamEventArgs::EventId,
              KickOutEventArgs::EventId, RefreshHelpRedEventArgs::EventId, RefreshTeamChatUIEventArgs::EventId})
            events->Subscribe(id, &RefreshClub);
    }
}
} // namespace Orvik::App
