#include "app/GuideComposition.h"

#include "app/DriveComposition.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/ServerValueControl.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "frame/condition/ConditionArgs.h"
#include "frame/condition/ConditionHelp.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/core/ModuleComponent.h"
#include "frame/guide/GuideEvents.h"
#include "frame/guide/GuideRunTime.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "level/LevelHelperBridge.h"
#include "level/UGUILevelScreens.h"
#include "level/result/FailPanelSeams.h"
#include "match/model/events/LevelEvents.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/procedure/LevelProcedures.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginServices.h"
#include "quest/guide/GuideFinishMgr.h"
#include "quest/guide/GuideList.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/GuideScene.h"
#include "town/map/TownEntity.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <memory>
#include <utility>
#include <vector>

// The cutscene runner's state event lives in the app frame once the cutscenes are in.
#if __has_include("frame/events/DramaEvents.h")
#include "frame/events/DramaEvents.h"
#define ORVIK_GUIDES_HEAR_DRAMA 1
#endif

namespace Orvik::App
{
namespace
{
// Condition triggers the guides added, so a clear removes exactly those.
std::vector<std::pair<ConditionEnum, std::shared_ptr<const ConditionArgs>>> g_ConditionKeys;

// The one watcher of opened panels (the module component's first-entry watch).
std::function<void(const std::string&)> g_PanelWatch;

void OnPanelOpened(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != OpenUISuccessEventArgs::EventId || !g_PanelWatch) return;
    auto watch = g_PanelWatch; // the watcher may stop itself while it runs
    watch(UguiIHelp::GetUIEnumToString(static_cast<const OpenUISuccessEventArgs&>(e).uiName));
}

void OnGuideStart(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OnGuideStarted();
}

void OnGuideFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (ui->IsOpenView(UIName::TownMainUI)) ui->ChangePanelQueueState();
}

// Headless, the bot plays a guide step's part: the named button of a tap step is pressed
// (and the step ends), a tap-anywhere step ends, after a short look at the step.
class GuideBotHand
{
public:
    void Step()
    {
        GuideList* list = GuideMgr::Instance().CurrentGuide();
        GuideItem* item = list ? list->GetGuideItem() : nullptr;
        if (item == nullptr || !item->IsStarted() || item->Data() == nullptr)
        {
            m_Item = nullptr;
            return;
        }
        if (item != m_Item)
        {
            m_Item = item;
            m_Frames = 0;
        }
        ++m_Frames;
        if (m_Frames == ShotFrame) TakeGuideScreenshot(*item);
        if (m_Frames != 45) return; // about 0.75 s: the step is seen before the bot acts
        const GuideFinishData& finish = item->Data()->GuideFinishData;
        GuideFinishActionBase* watcher = GuideFinishMgr::Instance().Guide();
        if (watcher == nullptr || watcher->IsTriggered()) return;
        if (finish.GuideType == static_cast<int>(GuideTypeEnum::weak))
            watcher->Trigger();
        else if (finish.GuideType == 0 && finish.FinishType == static_cast<int>(GuideFinishEnum::ClickUi))
        {
            for (const std::string& name : finish.FinishArgs)
                if (Platform::SceneObject* object = GuideScene::FindActive(name))
                {
                    if (auto* button = object->GetComponent<Platform::Button>()) button->Press();
                    watcher->Trigger();
                    return;
                }
        }
    }

private:
    // Half a second into the step: the mask has faded in, the pointer and text are up.
    static constexpr int ShotFrame = 30;
    void TakeGuideScreenshot(const GuideItem& item);
    GuideItem* m_Item = nullptr;
    int m_Frames = 0;
};
Platform::Engine* g_Engine = nullptr; // borrowed: the engine outlives the wiring
bool g_GuideShotTaken = false;

void GuideBotHand::TakeGuideScreenshot(const GuideItem& item)
{
    if (g_Engine == nullptr || g_GuideShotTaken || item.Data() == nullptr || !item.Data()->GuideMask.Enable) return;
    const std::string path = g_Engine->Config().screenshotPath;
    if (path.empty()) return;
    g_GuideShotTaken = true;
    g_Engine->RequestScreenshot(path);
    g_Engine->SetEndScreenshotPath({}); // the run's last frame keeps the guide's shot
}

GuideBotHand g_BotHand;
bool g_Wired = false;
bool g_Headless = false;
bool g_Started = false;

// Once the game runs (the first login): the panel manager's guide handlers and the bot.
void StartOnce()
{
    if (g_Started) return;
    g_Started = true;
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(GuideStartEventArgs::EventId, &OnGuideStart);
        events->Subscribe(GuideFinishEventArgs::EventId, &OnGuideFinish);
    }
    if (g_Headless) GuideRunTime::Hub().Register(&g_BotHand, 1, [] { g_BotHand.Step(); });
    // The try-again panel's way back to the town lets guides start again.
    Level::FailPanelSeams::Current().EnableGuides = [] { GuideMgr::DisableGuide = false; };
}

} // namespace

void WireGuides(Platform::Engine& engine, bool levelRun)
{
    GuideMgrHooks hooks;
    hooks.isInReview = [] { return ConstantsMgr::Instance().IsInReview(); };
    hooks.isNormalLevel = []
    { return Level::LevelHelperBridge::Instance().GetLevelHelpType() == Level::LevelHelperType::Level; };
    hooks.hasConditionKind = [](int kind)
    { return ConditionMgr::Instance().ConditionBases().count(static_cast<ConditionEnum>(kind)) > 0; };
    hooks.checkCondition = [](int kind, const std::vector<std::string>& args)
    {
        const std::shared_ptr<ConditionArgs> record = ConditionHelp::GetConditionData({kind, args});
        return record && ConditionMgr::Instance().CheckCondition(kind, record.get());
    };
    hooks.addConditionTrigger = [](int kind, const std::vector<std::string>& args, std::function<void()> onTrue)
    {
        std::shared_ptr<const ConditionArgs> record = ConditionHelp::GetConditionData({kind, args});
        ConditionBase* checker = ConditionMgr::Instance().Find(static_cast<ConditionEnum>(kind));
        if (!record || checker == nullptr) return;
        checker->AddTrigger(record, [onTrue = std::move(onTrue)](const ConditionArgs&) { onTrue(); });
        g_ConditionKeys.emplace_back(static_cast<ConditionEnum>(kind), std::move(record));
    };
    hooks.clearConditionTriggers = []
    {
        for (const auto& [kind, key] : g_ConditionKeys)
            if (ConditionBase* checker = ConditionMgr::Instance().Find(kind)) checker->RemoveTrigger(key.get());
        g_ConditionKeys.clear();
    };
    hooks.isInLevel = [] { return UserInfoModel::Instance().isEnterGame; };
    hooks.boardStill = []
    {
        Platform::ProcedureComponent* procedures = Framework::HasProcedure();
        Platform::ProcedureBase* current = procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
        auto* level = dynamic_cast<Match::ProcedureGame*>(current);
        Match::MatchThreeGame* game = level != nullptr ? level->CurrentGame() : nullptr;
        return game == nullptr || game->CurrentPeriodName() == "IdlePeriod";
    };
    hooks.curtainShown = [] { return SceneLoadingUtility::CurtainShown(); };
    hooks.currentPanelName = []() -> std::optional<std::string>
    {
        UGUIComponent* ui = Framework::HasUGUI();
        const std::optional<UIName> panel = ui != nullptr ? ui->CurrentPanel() : std::nullopt;
        if (!panel) return std::nullopt;
        return UguiIHelp::GetUIEnumToString(*panel);
    };
    hooks.topLevel = [] { return static_cast<int>(UserInfoModel::Instance().TopLevel); };
    hooks.remoteValue = [](const std::string& key) -> std::optional<std::string>
    {
        if (!ServerValueControl::HasInstance()) return std::nullopt;
        const AbTestFuncData* data = ServerValueControl::Instance().GetConfig(key);
        if (data == nullptr) return std::nullopt;
        return data->ConstantData.value;
    };
    hooks.readAsset = [](const std::string& path) -> std::optional<std::string>
    {
        Platform::ResourceComponent* resources = Framework::HasResource();
        if (resources == nullptr || path.empty()) return std::nullopt;
        std::string bytes;
        if (!resources->Resolver().ReadBytes(path, bytes)) return std::nullopt;
        return bytes;
    };
    hooks.now = [] { return Platform::Time::TimeSinceStart(); };
    hooks.storyShowing = []
    {
        // From the ask (the task panel closes for it while its script still loads) until its
        // closing step: a guide on the story's end finds it ended.
        const eCinemaRunState state = CinemaRunStateNow::Get();
        return CinemaRunRoot::Instance().IsLoading() ||
               (state != eCinemaRunState::None && state != eCinemaRunState::End && state != eCinemaRunState::EndDo);
    };
    hooks.rewardShown = []
    {
        // The chapter reward: the task panel closes behind it (a guide's trigger) while the
        // window still loads, so a window on its way counts as shown.
        UGUIComponent* ui = Framework::HasUGUI();
        return ui != nullptr && (ui->IsOpenView(UIName::CommonReward) || ui->IsLoadingView(UIName::CommonReward));
    };
    GuideMgr::SetHooks(std::move(hooks));

#ifdef ORVIK_GUIDES_HEAR_DRAMA
    GuideEventHooks drama;
    drama.dramaStateEventId = DramaStateChangeEventArgs::EventId;
    drama.isDramaEnd = [](const Platform::EventArgsBase& e)
    {
        return e.Id() == DramaStateChangeEventArgs::EventId &&
               static_cast<const DramaStateChangeEventArgs&>(e).CinemaRunState == eCinemaRunState::End;
    };
    GuideEvent::SetHooks(std::move(drama));
#endif

    // Login starts the manager once the player id is known; logout clears it.
    LoginServices services = LoginServices::Current();
    services.player.initWithPlayerId = [previous = services.player.initWithPlayerId](int64_t playerId)
    {
        if (previous) previous(playerId);
        StartOnce();
        GuideMgr::Instance().Init();
    };
    services.player.clearMemoryData = [previous = services.player.clearMemoryData]
    {
        GuideMgr::Instance().Clear();
        if (previous) previous();
    };
    LoginServices::Install(std::move(services));

    // The level's questions.
    Level::UGUILevelScreens::GuideStep = [] { return GuideMgr::Instance().IsGuide(); };
    Level::UGUILevelScreens::GuideCell = [](const Match::Int2& cell)
    {
        GuideList* list = GuideMgr::Instance().CurrentGuide();
        GuideItem* item = list ? list->GetGuideItem() : nullptr;
        return item == nullptr || item->CanClick(cell).has_value();
    };
    Level::LevelHelperBridge::Instance().guideRunning = [] { return GuideMgr::Instance().IsGuide(); };
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    pop.isGuide = [] { return GuideMgr::Instance().IsGuide(); };
    CheckPanelPopMgr::SetSeams(std::move(pop));
    Town::TownSeams town = Town::TownSeams::Current();
    town.isGuide = [] { return GuideMgr::Instance().IsGuide(); };
    Town::TownSeams::Install(std::move(town));

    // The town's main screen opening for the first time reaches the guides as their event.
    ModuleHooks module = ModuleHooks::Current();
    module.watchOpenedPanels = [](std::function<void(const std::string&)> watch) -> std::function<void()>
    {
        Platform::EventComponent* events = Framework::HasEvent();
        if (events == nullptr) return {};
        g_PanelWatch = std::move(watch);
        if (!events->Check(OpenUISuccessEventArgs::EventId, &OnPanelOpened))
            events->Subscribe(OpenUISuccessEventArgs::EventId, &OnPanelOpened);
        // Stopped from inside the handler: only the watcher goes; the subscription stays.
        return [] { g_PanelWatch = nullptr; };
    };
    module.fireTownFirstEnter = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->FireNow(nullptr, TownFirstEnterEventArgs::Create());
    };
    ModuleHooks::Install(std::move(module));

    // --bot-board leaves the guides' taps to the input script, as a player's.
    g_Headless = engine.IsHeadless() && !BotBoard();
    g_Engine = levelRun ? &engine : nullptr;
    g_GuideShotTaken = false;
    g_Wired = true;
}

void UnwireGuides()
{
    if (!g_Wired) return;
    g_Wired = false;
    if (g_Started)
    {
        GuideRunTime::Hub().UnRegister(&g_BotHand, 1);
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(GuideStartEventArgs::EventId, &OnGuideStart);
            events->Unsubscribe(GuideFinishEventArgs::EventId, &OnGuideFinish);
        }
    }
    g_Started = false;
    g_Engine = nullptr;
    g_PanelWatch = nullptr;
    if (Platform::EventComponent* events = Framework::HasEvent())
        if (events->Check(OpenUISuccessEventArgs::EventId, &OnPanelOpened))
            events->Unsubscribe(OpenUISuccessEventArgs::EventId, &OnPanelOpened);
    GuideMgr::ResetForTests();
    GuideMgr::SetHooks({});
    GuideEvent::SetHooks({});
}

} // namespace Orvik::App
