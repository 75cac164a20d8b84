#include "app/PanelPreview.h"

#include "app/DriveComposition.h"
#include "app/LevelRoadPanels.h"
#include "app/PanelData.h"
#include "app/TownEntry.h"
#include "config/ConstantKeys.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/MailModel.h"
#include "level/minigame/MiniGameDefaultSources.h"
#include "level/minigame/MiniGameModel.h"
#include "liveops/collect/CollectPanels.h"
#include "liveops/collect/wheel/TurnPlatePanelPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "liveops/ranked/onehour/OneHourMatchPanels.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "match/model/BoardContext.h"
#include "match/model/level/LevelDetailDefinition.h"
#include "platform/core/Log.h"
#include "platform/engine/BoundedRead.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ShopConstantsMgr.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UINameTables.h"
#include "ui/core/ViewBase.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"
#include "ui/widgets/CommonPopWindowPresenter.h"
#include "ui/widgets/CommonRewardPresenter.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace Orvik::App
{
namespace
{
bool ParseNames(const std::string& list, std::vector<UIName>& out, std::string& error)
{
    std::stringstream s(list);
    std::string name;
    while (std::getline(s, name, ','))
    {
        const UIName value = UguiIHelp::GetUIEnumByString(name);
        if (value == UIName::None)
        {
            error = "no panel named \"" + name + "\"";
            return false;
        }
        out.push_back(value);
    }
    if (out.empty()) error = "no panel named";
    return !out.empty();
}

// A preview text: the dictionary's text of a key, or the text as given.
std::string Localized(const std::string& keyOrText)
{
    const Platform::LocalizationComponent* dictionary = Framework::HasLocalization();
    const std::string* text = dictionary != nullptr ? dictionary->GetRawString(keyOrText) : nullptr;
    return text != nullptr ? *text : keyOrText;
}

// The open data: the file's JSON, or a sample naming the panel.
nlohmann::json PanelDataOf(const PanelPreviewOptions& options, UIName name)
{
    if (!options.dataFile.empty())
    {
        // A panel's data is a small JSON object.
        constexpr size_t MaxPanelDataBytes = 1024 * 1024;
        std::string text, why;
        if (!Platform::ReadFileUpTo(options.dataFile, MaxPanelDataBytes, text, why))
            Platform::Log::Error("--panel-data refused: {0}; the panel opens with sample data", why);
        else if (auto data = PanelData::Parse(text, options.dataFile))
            return std::move(*data);
    }
    return nlohmann::json{{"panel", UguiIHelp::GetUIEnumToString(name)}, {"sample", true}};
}
} // namespace

bool ParsePanelOption(const std::vector<std::string>& args, size_t& i, PanelPreviewOptions& out, std::string& error)
{
    const std::string& a = args[i];
    if (a != "--panel" && a != "--panels" && a != "--panel-data") return false;
    if (i + 1 >= args.size() || args[i + 1].empty())
    {
        error = a + " needs a value";
        return true;
    }
    const std::string& value = args[++i];
    if (a == "--panel-data")
        out.dataFile = value;
    else if (!out.panels.empty())
        error = "give one of --panel and --panels, once";
    else if (a == "--panel" && value.find(',') != std::string::npos)
        error = "--panel takes one name; --panels takes a list";
    else
    {
        out.queued = a == "--panels";
        ParseNames(value, out.panels, error);
    }
    return true;
}

void WireUi(Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom)
{
    UILayoutLibrary::Instance().SetReader(
        [&engine](const std::string& path) -> std::optional<std::string>
        {
            std::string bytes;
            if (!engine.Assets().ReadBytes(path, bytes)) return std::nullopt;
            return bytes;
        });
    UGUISeams seams;
    seams.isEnterGame = [] { return UserInfoModel::Instance().isEnterGame; };
    UGUIComponent::SetSeams(std::move(seams));
    custom.UGUI = engine.CreateObject("UGUIComponent", &root)->AddComponent<UGUIComponent>();
    SceneChangeHooks hooks;
    hooks.clearLastSceneWindow = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->ClearLastSceneWindow();
    };
    hooks.resetQueueData = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->ResetQueueData();
    };
    hooks.resetLastSceneGroup = [] { CheckPanelPopMgr::Instance().LastSceneGroup = 1; };
    SceneChangeHooks::Install(std::move(hooks));
}

// The HUD's sample board: "moves" (20), "difficulty" (0) and "goals" ([[goal type, count], ...],
// two goals without it). It lives until the next preview of the HUD.
static Match::BoardContext* PreviewBoard(const nlohmann::json& data)
{
    static LevelDetailDefinition level;
    static std::unique_ptr<Match::BoardContext> board;
    board = std::make_unique<Match::BoardContext>(level);
    board->NumStep = PanelData::Number(data, "moves", 20);
    const int difficulty = PanelData::Number(data, "difficulty", 0);
    board->Difficulty = difficulty >= 0 && difficulty <= 2 ? difficulty : 0;
    for (const auto& [type, count] : PanelData::Goals(data, {{0, 12}, {2, 8}}))
        board->GetTargets().Set(static_cast<Constant::LevelTargetType>(type), count);
    return board.get();
}

// The ice-bag offer opens as the button shows it: its window just started, by a win of the level
// it waits for.
static void PrepareIceBagsPreview()
{
    const ShopConstantsHelp::ShopConstantData* row =
        ShopConstantsMgr::Instance().GetShopConstData(IceBagsPanelPresenter::IceBagShopId);
    if (row == nullptr) return;
    UserInfoModel& user = UserInfoModel::Instance();
    if (user.TopLevel <= row->activeCondition) user.SetTopLevel(row->activeCondition + 1);
    Analytics::Set(std::string(Constant::Setting::Prefix::LevelTime) + std::to_string(row->activeCondition),
                   std::to_string(WallClock::UnixMillisecondsNow()));
}

// The open data a built screen expects, made from the JSON (texts as dictionary keys or as
// they read): the message box takes "title", "content", "iconUrl" and "count"; the toast
// "key" (or "tipKey" and "tipValue").
static std::any OpenData(const PanelPreviewOptions& options, UIName name)
{
    nlohmann::json data = PanelDataOf(options, name);
    auto text = [&data](const char* key, const std::string& fallback) { return PanelData::Text(data, key, fallback); };
    auto number = [&data](const char* key, int fallback) { return PanelData::Number(data, key, fallback); };
    // A panel without a built screen shows its open data as text: the sample is not shown.
    if (!PresenterRegistry::Has(name) && options.dataFile.empty()) return {};
    if (name == UIName::CommonPopWindow)
        return PopWindowInfo(Localized(text("title", "Shop.Board_3")), Localized(text("content", "Shop.Board_4")),
                             text("iconUrl", ""), number("count", 1), {}, {}, {}, false);
    // "rewards": [[item id, count, seconds], ...]; three sample rewards without it.
    auto rewardList = [&data]
    {
        std::vector<SingleArrayItemInfoRef> list;
        for (const PanelData::Reward& r : PanelData::Rewards(data, {{1001, 50, 0}, {2001, 1, 3600}, {3004, 2, 0}}))
        {
            SingleArrayItemInfoRef item;
            item.itemId = r.itemId;
            item.num = r.num;
            item.second = r.second;
            list.push_back(item);
        }
        return list;
    };
    if (name == UIName::CommonReward)
    {
        CommonAwardData award;
        award.SpinePath = AssetUtility::GetPrefabAsset("GIftSpine", "Task");
        award.SkinName = text("skin", "giftbox_4");
        award.RewardList = rewardList();
        return award;
    }
    if (name == UIName::CommonGetRewardPanel)
    {
        // Also "title" and "hasBtn" (0 or 1); the rewards as above.
        GetRewardData reward;
        reward.Rewards = rewardList();
        reward.Title = text("title", "Lucky.Spin.Title_2");
        reward.HasBtn = number("hasBtn", 1) != 0;
        reward.Size = 100;
        return reward;
    }
    if (name == UIName::TipPanelUI)
    {
        // Also "content" (a description key) and "grid" (0 or 1); the rewards as above.
        PropsData props;
        for (const SingleArrayItemInfoRef& item : rewardList())
            props.AddProps(item.itemId, item.num, item.second);
        props.Content = text("content", "");
        props.IsGrid = number("grid", 0) != 0;
        props.ItemSpace = 20;
        props.ShowAdd = true;
        return props;
    }
    // The level screens: the booster of the buy panel ("item") and the level of the start panel ("level").
    if (name == UIName::BuyPropPanel) return number("item", 3004);
    if (name == UIName::GameView) return PreviewBoard(data);
    if (name == UIName::GameStartPanel) return number("level", 1);
    // The rewards bought with extra moves pop out of the level (the rewards as above).
    if (name == UIName::LevelGetRewardPanel) return rewardList();
    // The add-moves offer takes its offer number ("offer", 1: the first offer of a level).
    if (name == UIName::AddStepPanel) return number("offer", 1);
    if (name == UIName::CommonTips)
    {
        if (data.is_object() && data.contains("tipKey")) return TipInfo{text("tipKey", ""), number("tipValue", 0)};
        return text("key", "General.Tip.Connection_Lost");
    }
    // The error pop-up takes "message"; the mail window shows one mail ("title", "content" and
    // the rewards as above) when the mailbox is empty.
    if (name == UIName::ErrorCodePanel) return Localized(text("message", "error_code_500"));
    // The shop screens list the shipped catalogue (and the cached one) without a login; the
    // failure panel takes "title" and "content".
    if (name == UIName::ShopPanel || name == UIName::IceBagsPanel || name == UIName::ContinuousBoxesPanel ||
        name == UIName::TurnPlateShopPanel || name == UIName::GetReMarkPanel || name == UIName::MatchPassBuyUI)
        ShopConstantsMgr::Instance().OfflineInit();
    if (name == UIName::IceBagsPanel) PrepareIceBagsPreview();
    // The mini-game's start panel opens on a row of the mini-game table ("id"; the first without it).
    if (name == UIName::MiniGameStart)
    {
        const std::vector<MiniGameRow> rows = Level::MiniGameDefaultSources().tableRows();
        const int id = number("id", rows.empty() ? 0 : rows.front().Id);
        for (const MiniGameRow& row : rows)
            if (row.Id == id) return row;
        Platform::Log::Error("PanelPreview: no mini-game {0}; the start panel opens without one", id);
    }
    if (name == UIName::PayFailedPanel)
        return std::vector<std::string>{Localized(text("title", "Shop.Board_7")),
                                        Localized(text("content", "Shop.Board_8"))};
    // The race panel takes "scores" (the player first), "stage" and "over"; the one-hour ranking
    // "scores". The race runs at the second stage, whose goal of five leaves room for five
    // boats at five places short of the finish.
    auto scores = [&data](std::vector<int> fallback)
    { return PanelData::Numbers(data, "scores", std::move(fallback)); };
    if (name == UIName::SailingRacePanel)
    {
        PrepareSailingRacePreview(scores({3, 4, 2, 1, 0}), PanelData::Flag(data, "over", false), true,
                                  number("stage", 2));
        return true;
    }
    // The events' panels open in a running event: the race's and the one-hour match's start
    // panels before the player joins, the match's lives and ranking while it runs, the weekly
    // leaderboard within its week.
    if (name == UIName::SailingRacePreparePanel || name == UIName::SailingRaceGuidePanel)
        PrepareSailingRacePreview({}, false, false);
    if (name == UIName::OneHourMatchStart || name == UIName::OneHourMatchRule) PrepareOneHourMatchPreview({}, false);
    if (name == UIName::OneHourMatchPanel || name == UIName::OneHourMatchHeart)
        PrepareOneHourMatchPreview(scores({12, 30, 8, 21, 0, 5}));
    if (name == UIName::MasterChefMain || name == UIName::MasterChefRule)
        ActivityHelper::OpenForPreview(ActivityEnum::MasterChef);
    // The league's ranking panel shows a joined league of sample rows.
    if (name == UIName::FullLevelPanel) PrepareFullLevelPreview();
    // The pass screen takes "keys" (45: level 5) and "vip"; it, the season start panel and the
    // VIP offer open in a season that is running.
    if (name == UIName::MatchPassMainUI || name == UIName::MatchPassStartUI || name == UIName::MatchPassBuyUI)
        PrepareMatchPassPreview(number("keys", 45), PanelData::Flag(data, "vip", false));
    // The collection panels take "spins" and "seed" (the wheel), "collected" (the tier ladder)
    // and "index" (the chain).
    PrepareCollectPreview(static_cast<int>(name), number);
    // The download panel and the full-screen wait show a download under way ("percent", 40
    // without it) of 12 MB.
    if (name == UIName::ResourceUpdatePanel || name == UIName::UpdateUI)
    {
        const float share = std::clamp(number("percent", 40), 0, 99) / 100.0f;
        UpdateManager& update = UpdateManager::Instance();
        update.TotalLength = 12LL << 20;
        update.CurrentLength = static_cast<int64_t>(static_cast<float>(update.TotalLength) * share);
        update.SetProgress(share);
    }
    // The level-target animation starts at its progress step ("collected", "paid").
    if (name == UIName::PushOffAnimPanel) return true;
    if (name == UIName::TurnPlateShopPanel) return TurnPlateOffer{number("consolation", 30), number("shopId", 151)};
    if (name == UIName::GetReMarkPanel)
    {
        // "shops": the shop ids of the delivered chests (141 and 142 without it).
        std::vector<Communication::RemarkInfoRef> remarks;
        for (const int shop : PanelData::Numbers(data, "shops", {141, 142}))
            remarks.push_back({1, 0, 0, 0, shop, 0});
        return remarks;
    }
    if (name == UIName::MailMainUI && MailModel::Instance().GetMailCount() == 0)
    {
        Communication::MailRef mail;
        mail.Id = "preview";
        mail.Title = Localized(text("title", "Mail.Sample.Title"));
        mail.Content = Localized(text("content", "Mail.Sample.Content"));
        std::vector<std::optional<Communication::RewardRef>> rewards;
        for (const SingleArrayItemInfoRef& item : rewardList())
            rewards.push_back(Communication::RewardRef{item.itemId, item.num, item.second});
        mail.Rewards = std::move(rewards);
        MailModel::Instance().GetMailIDs() = {"preview"};
        MailModel::Instance().StoreMailDetails(std::vector<std::optional<Communication::MailRef>>{mail});
    }
    return data;
}

namespace
{
// Panels that play once and close: the moment after their opening that shows them as a player
// sees them. A headless preview with a screenshot ends there, so the shot catches them.
float MomentSeconds(UIName name)
{
    switch (name)
    {
    case UIName::CommonTips:
        return 0.5f; // the toast fully in, long before it goes
    case UIName::TownMainAnim:
        return 2.2f; // the rewards popped out, before they fly to their buttons; the coins on their way up
    case UIName::NoStepPanel:
        return 0.8f; // the out-of-moves banner up, before the offer replaces it
    case UIName::MasterChefAni:
        return 0.3f; // the pieces on their way to the leaderboard's button, their count with them
    case UIName::OneHourMatchAnimPanel:
    case UIName::SailingRaceAnimPanel:
        return 0.6f; // the ball, the race's step near the event's button, its trail and count behind
    case UIName::LevelGetRewardPanel:
        return 0.9f; // the bought rewards popped out, before they rise and fade
    case UIName::AddStepPanel:
    case UIName::ContinuePanel:
    case UIName::TryAgainPanel:
        return 1.2f; // the offer or the fail notice slid in, with the level's goals
    case UIName::PassLevelPanel:
    case UIName::PassMiniGame:
    case UIName::MaxPassLevelPanel:
        return 2.5f; // the won level's stars and rewards shown, before the player claims
    case UIName::MatchPassAnim:
        return 0.4f; // the keys on their way to the pass's button
    case UIName::FullLevelFlyCup:
        return 0.85f; // the cups and their count up, the first on its way to the league's button
    case UIName::GameView:
    case UIName::MiniGameView:
        return 2.0f; // the board filled and settled, before the first move
    case UIName::FurnitureChangeUI:
        return 0.8f; // the furniture's skins slid up under it
    case UIName::DramaMainUI:
        return 1.0f; // the story's first line of dialogue written out
    default:
        return 0.0f;
    }
}

// Whether the panel shows what its moment waits for: a story its first line of dialogue.
bool MomentBegun(UGUIComponent& ui, UIName name)
{
    if (!ui.IsOpenView(name)) return false;
    if (name != UIName::DramaMainUI) return true;
    PresenterBase* story = ui.GetUIPresenter(name);
    Platform::SceneObject* root = story != nullptr && story->GetView() ? story->GetView()->UIObj : nullptr;
    Platform::SceneObject* line = root != nullptr ? root->FindDeep("TextDialog") : nullptr;
    return line != nullptr && line->ActiveInHierarchy();
}

void EndAtMoment(UIName name)
{
    Platform::Engine* engine = Platform::Engine::Current();
    const float seconds = MomentSeconds(name);
    if (engine == nullptr || seconds <= 0.0f || !engine->IsHeadless() || engine->Config().screenshotPath.empty())
        return;
    // The board's moment is the board as it opened, settled, before the first move: the bot
    // waits for the screenshot, or the shot would catch its first match's pieces in flight.
    if (name == UIName::GameView || name == UIName::MiniGameView) HoldBoardBot(true);
    auto handle = std::make_shared<RoutineHandle>(0);
    *handle = TimerMgr::LoopFrames(
        [handle, name, seconds]
        {
            UGUIComponent* ui = Framework::HasUGUI();
            if (ui == nullptr || !MomentBegun(*ui, name)) return;
            TimerMgr::Stop(*handle);
            TimerMgr::SetTimeout(
                [name]
                {
                    Platform::Log::Info("Panel preview: {0} at its moment; the headless run ends for the screenshot",
                                        UguiIHelp::GetUIEnumToString(name));
                    if (Platform::Engine* e = Platform::Engine::Current()) e->RequestQuit();
                },
                seconds);
        });
}

// The rewards of a won level waiting to fly into the town's counters: coins, a booster and an
// hour of unlimited lives.
void GiveTownRewards()
{
    UserInfoModel& user = UserInfoModel::Instance();
    user.ClearTemp();
    user.AddTemp(1001, 50);
    user.AddTemp(3004, 1);
    user.AddTemp(2001, 3600);
}
// Gains of the last level flying into an event's town button: the leaderboard's pieces (the
// town's own pop-up check queues their flight), the one-hour match's balls and the race's
// steps (queued as a won level queues them). The pop-ups before them close as a player would close them; while the gain
// flies, the ones queued behind it stay closed.
bool FliesIntoEventButton(UIName name)
{
    return name == UIName::MasterChefAni || name == UIName::OneHourMatchAnimPanel ||
           name == UIName::SailingRaceAnimPanel;
}

// The pop-up on top of the town closes, as a player closes it.
void CloseTopPopUp(UGUIComponent& ui)
{
    const std::vector<UIName>* open = ui.OpenPanelsOn(UIConfig::UILayer::Panel);
    if (open != nullptr && !open->empty()) ui.CloseUI(open->back());
}

void FlyIntoEventButton(UIName name)
{
    if (name == UIName::MasterChefAni)
        ActivityHelper::AddTemp(static_cast<Constant::LevelTargetType>(MasterChefModel::CollectTargetType), 12);
    EnterTownWhenMapReady();
    auto handle = std::make_shared<RoutineHandle>(0);
    auto frames = std::make_shared<int>(0);
    *handle = TimerMgr::LoopFrames(
        [handle, frames, name]
        {
            UGUIComponent* ui = Framework::HasUGUI();
            if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI)) return;
            ++*frames;
            if (ui->IsOpenView(name))
            {
                const std::optional<UIName> last = ui->CurrentPanel();
                if (last && *last != name && *last != UIName::TownMainUI) ui->CloseUI(*last);
                return;
            }
            if (*frames > 1500)
            {
                TimerMgr::Stop(*handle);
                Platform::Log::Error("Panel preview: {0} has no event button in this town to fly to (a player at "
                                     "level 30 on an event day has them)",
                                     UguiIHelp::GetUIEnumToString(name));
                return;
            }
            if (*frames == 90 && name == UIName::OneHourMatchAnimPanel)
            {
                Ranked::QueueOneHourMatchAnim(3, false);
                CheckPanelPopMgr::Instance().PopPanel(PanelConfig::TownGroup);
            }
            if (*frames == 90 && name == UIName::SailingRaceAnimPanel)
            {
                Ranked::QueueSailingRaceAnim(2, {}, {});
                CheckPanelPopMgr::Instance().PopPanel(PanelConfig::TownGroup);
            }
            if (*frames < 90 || *frames % 30 != 0) return;
            CloseTopPopUp(*ui);
        });
}

// Presses the button at `path` under an open panel's root: its first part is the first node of
// that name below the root, the rest the path under it. False when there is none.
bool PressButtonOf(UGUIComponent& ui, UIName panel, std::string_view path)
{
    PresenterBase* presenter = ui.IsOpenView(panel) ? ui.GetUIPresenter(panel) : nullptr;
    Platform::SceneObject* node = presenter != nullptr && presenter->GetView() ? presenter->GetView()->UIObj : nullptr;
    const size_t slash = path.find('/');
    if (node != nullptr) node = node->FindDeep(path.substr(0, slash));
    if (node != nullptr && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
    auto* button = node != nullptr ? node->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) return false;
    button->Press();
    return true;
}

// Panels a player reaches by play from the town: the taps that start it (the town's Play; a row
// of the task panel), then the level road's hands walk what follows (the start panel's Play,
// each offer declined, a win claimed) until the panel opens, and the moment ends the run. Back
// in the town the pop-ups before it close as a player would close them. The level's board and
// the mini-game's kitchen once filled; a level's end: the out-of-moves banner, the offer and the
// fail chain (a board played to be lost, --bot-board-lose), the won panel (--bot-board), the won
// mini-game's, the won league level's; the pass's keys and the league's cups flying into their
// town buttons after a won level; a story of the first task with its dialogue.
struct PlayRoute
{
    UIName panel;
    std::vector<std::pair<UIName, const char*>> taps;
    bool board = true; // played on a board (by --bot-board)
};

const PlayRoute* RouteTo(UIName name)
{
    static const std::pair<UIName, const char*> play{UIName::TownMainUI, "_Panel/_BottomUI/_PlayBtn"};
    static const std::pair<UIName, const char*> tasks{UIName::TownMainUI, "_Panel/_BottomUI/_TaskBtn"};
    // The league: the town's Play past the last level joins it, then its ranking's Play.
    static const std::pair<UIName, const char*> league{UIName::FullLevelStart, "Continue/_ContinueBtn"};
    static const std::pair<UIName, const char*> ranking{UIName::FullLevelPanel, "_RedContinue/_RedClickBtn"};
    static const std::vector<PlayRoute> routes = {
        {UIName::GameView, {play}},
        {UIName::NoStepPanel, {play}},
        {UIName::MiniGameView, {tasks, {UIName::TaskPanel, "_CookPaly"}}},
        {UIName::AddStepPanel, {play}},
        {UIName::ContinuePanel, {play}},
        {UIName::TryAgainPanel, {play}},
        {UIName::PassLevelPanel, {play}},
        {UIName::MatchPassAnim, {play}},
        {UIName::PassMiniGame, {tasks, {UIName::TaskPanel, "_CookPaly"}}},
        {UIName::DramaMainUI, {tasks, {UIName::TaskPanel, "Task.Name.101/_MomeBg/_Task/_BtnClick"}}, false},
        {UIName::MaxPassLevelPanel, {play, league, ranking}},
        {UIName::FullLevelFlyCup, {play, league, ranking}},
    };
    // Without a board to play, the level's views and the out-of-moves banner open alone.
    const bool alone = name == UIName::GameView || name == UIName::MiniGameView || name == UIName::NoStepPanel;
    if (alone && !BotBoard()) return nullptr;
    auto it = std::find_if(routes.begin(), routes.end(), [name](const PlayRoute& r) { return r.panel == name; });
    return it != routes.end() ? &*it : nullptr;
}

// The panel a play is under way to, until it opens.
std::optional<UIName> g_PlayingTo;

// The panels a level's end opens before the town comes back: once there, the moment has passed.
bool OpensBeforeTheTown(UIName name)
{
    return name == UIName::NoStepPanel || name == UIName::AddStepPanel || name == UIName::ContinuePanel ||
           name == UIName::TryAgainPanel || name == UIName::PassLevelPanel || name == UIName::PassMiniGame ||
           name == UIName::MaxPassLevelPanel;
}

void PlayToPanel(const PlayRoute& route)
{
    const UIName name = route.panel;
    g_PlayingTo = name;
    if (route.board && !BotBoard())
        Platform::Log::Error("Panel preview: {0} is reached by playing a level; give --bot-board (a won level) "
                             "or --bot-board-lose 1 (a lost one) and an input script with the start menu's Play",
                             UguiIHelp::GetUIEnumToString(name));
    auto handle = std::make_shared<RoutineHandle>(0);
    auto frames = std::make_shared<int>(0);
    auto tapped = std::make_shared<size_t>(0);
    auto played = std::make_shared<bool>(false);
    auto quiet = std::make_shared<int>(0);
    *handle = TimerMgr::LoopFrames(
        [handle, frames, tapped, played, quiet, &route, name]
        {
            UGUIComponent* ui = Framework::HasUGUI();
            if (ui == nullptr) return;
            if (ui->IsOpenView(name))
            {
                g_PlayingTo.reset();
                return TimerMgr::Stop(*handle);
            }
            if (++*frames > 12000)
            {
                TimerMgr::Stop(*handle);
                Platform::Log::Error("Panel preview: the play from the town ended without {0}",
                                     UguiIHelp::GetUIEnumToString(name));
                return;
            }
            if (ui->IsOpenView(UIName::GameView) || ui->IsOpenView(UIName::MiniGameView)) *played = true;
            if (*frames % 30 != 0) return;
            if (*tapped < route.taps.size())
            {
                const auto& [panel, path] = route.taps[*tapped];
                // The town's pop-ups close first, until none has come for a second.
                const std::vector<UIName>* open = ui->OpenPanelsOn(UIConfig::UILayer::Panel);
                if (panel == UIName::TownMainUI && open != nullptr && !open->empty())
                {
                    *quiet = 0;
                    return CloseTopPopUp(*ui);
                }
                if (panel == UIName::TownMainUI && ++*quiet < 2) return;
                if (PressButtonOf(*ui, panel, path)) ++*tapped;
                return;
            }
            const bool backInTown = *played && ui->IsOpenView(UIName::TownMainUI) &&
                                    !ui->IsOpenView(UIName::GameView) && !ui->IsOpenView(UIName::MiniGameView);
            if (backInTown && OpensBeforeTheTown(name))
            {
                // The level ended another way (a board played to be lost was won): say so, end the run.
                TimerMgr::Stop(*handle);
                if (Platform::Engine* e = Platform::Engine::Current()) e->RequestQuit();
                return;
            }
            if (*played && ui->IsOpenView(UIName::TownMainUI)) return CloseTopPopUp(*ui);
            PressRoadButtons();
        });
}

// Panels a player meets over the town: the town opens first, then the panel over its HUD.
bool OpensOverTown(UIName name)
{
    return name == UIName::BalanceFailPanel || name == UIName::GameStartPanel || name == UIName::SettingHeadPanel ||
           name == UIName::TownMainUI || name == UIName::FurnitureChangeUI || FliesIntoEventButton(name) ||
           RouteTo(name) != nullptr;
}

void OpenOverTown(const PanelPreviewOptions& options, UIName name)
{
    if (FliesIntoEventButton(name)) return FlyIntoEventButton(name);
    EnterTownWhenMapReady();
    auto handle = std::make_shared<RoutineHandle>(0);
    auto frames = std::make_shared<int>(0);
    *handle = TimerMgr::LoopFrames(
        [handle, frames, options, name]
        {
            UGUIComponent* ui = Framework::HasUGUI();
            if (ui == nullptr || !ui->IsOpenView(UIName::TownMainUI)) return;
            // The HUD lays out its buttons and takes taps after its first second.
            if (++*frames < 90) return;
            TimerMgr::Stop(*handle);
            if (name == UIName::TownMainUI) return; // the town's own screen is the preview
            // A furniture's skins open on a long press on it in the town (the input script's).
            if (name == UIName::FurnitureChangeUI)
                return Platform::Log::Info("Panel preview: the town waits for a long press on a furniture with skins");
            if (const PlayRoute* route = RouteTo(name)) return PlayToPanel(*route);
            // The level's start panel comes from the town's Play, which starts the level flow.
            if (name == UIName::GameStartPanel)
            {
                if (PressButtonOf(*ui, UIName::TownMainUI, "_Panel/_BottomUI/_PlayBtn")) return;
                Platform::Log::Error("Panel preview: the town has no Play button; the start panel opens alone");
            }
            ui->OpenUI(name, UIConfig::UILayer::Panel, {}, OpenData(options, name), true);
        });
}
} // namespace

namespace
{
// The layer the game opens the panel on: the toast on the tips layer, the download wait on the
// UI layer (no dimming mask over the menu background), every other panel on the panel layer.
UIConfig::UILayer PreviewLayer(UIName name)
{
    if (name == UIName::CommonTips) return UIConfig::UILayer::Tips;
    if (name == UIName::UpdateUI) return UIConfig::UILayer::UI;
    return UIConfig::UILayer::Panel;
}
} // namespace

bool PreviewNeedsPlayer(const PanelPreviewOptions& options)
{
    // The team window logs in to the team server with the player's id and session key; the
    // level's fail and win panels show the stored player's level and the login's server
    // switches; the weekly leaderboard asks the game server for the player's ranking; the
    // town's reward flight and the panels met over the town play in the town; the second
    // settings window shows the player's id.
    for (UIName name : {UIName::TaskPanel, UIName::TeamMainPanel, UIName::TownMainAnim, UIName::TryAgainPanel,
                        UIName::PassLevelPanel, UIName::MasterChefMain, UIName::MasterChefRule, UIName::SettingPanel})
        if (std::find(options.panels.begin(), options.panels.end(), name) != options.panels.end()) return true;
    if (!options.queued && !options.panels.empty() && OpensOverTown(options.panels.front())) return true;
    return false;
}

void StartPanelPreview(const PanelPreviewOptions& options)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr || !options.Any()) return;
    // A preview that logged in first opens from the start menu, whose login text would
    // show through the panel: the preview replaces the menu.
    if (ui->IsOpenView(UIName::Menu))
    {
        Platform::Log::Info("Panel preview: the start menu closes");
        ui->CloseUI(UIName::Menu);
    }
    if (!options.queued)
    {
        const UIName name = options.panels.front();
        EndAtMoment(name);
        // The town opens its reward flight itself when it starts with rewards waiting.
        if (name == UIName::TownMainAnim)
        {
            GiveTownRewards();
            EnterTownWhenMapReady();
            return;
        }
        if (OpensOverTown(name)) return OpenOverTown(options, name);
        ui->OpenUI(name, PreviewLayer(name), {}, OpenData(options, name), true);
        return;
    }
    for (UIName name : options.panels)
        ui->OpenQueuePanel(name, UIConfig::UILayer::Panel, {}, OpenData(options, name), false, PanelConfig::TownGroup);
    CheckPanelPopMgr::Instance().PopPanel(PanelConfig::TownGroup);
}
int PanelPreviewExitCode()
{
    if (!g_PlayingTo) return 0;
    Platform::Log::Error(
        "Panel preview: the run ended without {0}: the play did not reach its moment "
        "(a board to be lost needs --bot-board-lose on a level the bot can lose, e.g. --level 10 first)",
        UguiIHelp::GetUIEnumToString(*g_PlayingTo));
    return 1;
}
} // namespace Orvik::App
