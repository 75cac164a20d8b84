// The level's seam tables: the slots the other compositions leave to the level flow (the
// store side of the out-of-lives panel, the conditions, the win streak's hooks, the level
// configuration's league answers), the named stand-ins where the desktop has nothing, and
// one check-list entry per table.
#include "app/LevelSeamList.h"

#include "app/RankedComposition.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/ServerValueControl.h"
#include "config/datatable/rows/DRGiftbox.h"
#include "config/datatable/rows/DRPackagelifefill.h"
#include "config/datatable/rows/DRTeamconfig.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideEvents.h"
#include "frame/time/WallClock.h"
#include "level/LevelHelperBridge.h"
#include "level/minigame/KitchenStage.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "level/minigame/MiniGameModel.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/CrabModel.h"
#include "level/result/FailPanelSeams.h"
#include "liveops/collect/CollectInstall.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/level/MatchUtility.h"
#include "match/session/procedure/LevelProcedures.h"
#include "match/session/procedure/ProcedureMiniGame.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "quest/guide/GuideMgr.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ads/OrvikAdsManager.h"
#include "team/TeamModel.h"
#include "team/ui/EnergyBagModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/util/UIHelp.h"

#include <charconv>

namespace Orvik::App
{
namespace
{
// Answers false until the condition manager exists, so a caller that asks during start-up is
// refused instead of touching a missing instance. The level screens, the crab hooks and the town's
// pop-up seams share this one function, and a change here reaches all three.
bool Condition(int id)
{
    return ConditionMgr::HasInstance() && ConditionMgr::Instance().CheckTableDataCondition(id);
}

// With no constants loaded the game counts as not in review, so CrabBarShown, the video gate and
// the gift pack inputs then see the answer of a normal run.
bool InReview()
{
    return ConstantsMgr::HasInstance() && ConstantsMgr::Instance().IsInReview();
}

// The remote switch named by the team table's "team_ab" row; none when either is missing.
std::optional<bool> TeamLivesSwitch()
{
    // The row holds a switch's name, not its answer, so two lookups follow each other. No row, an
    // empty name, no server values or no entry under that name give nullopt, which keeps "nothing
    // configured" apart from a switch that is set to false.
    const DRTeamconfig* row = TeamModel::Instance().GetClubConfigByType(TeamModel::TeamConfig::TeamAB);
    if (row == nullptr || row->Value().empty() || !ServerValueControl::HasInstance()) return std::nullopt;
    const AbTestFuncData* config = ServerValueControl::Instance().GetConfig(row->Value());
    if (config == nullptr) return std::nullopt;
    return config->ConstantData.GetBoolValue();
}

std::vector<Level::LifePackRow> LifePackRows()
{
    // Copies the rows afresh on each call, in the table's own sequence; Order travels along as a
    // value and is not applied here. Without the data table component or the table itself the list
    // is empty.
    std::vector<Level::LifePackRow> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRPackagelifefill>() : nullptr;
    if (table == nullptr) return rows;
    for (const DRPackagelifefill* row : table->GetAllDataRows())
        rows.push_back({row->Id(), row->ShopId(), row->DiscountTag(), row->Order()});
    return rows;
}

std::optional<Level::LevelScreenServices::LifePackShop> LifePackShop(int shopId)
{
    // An absent shop ends quietly with nullopt, while a loaded shop without the entry also logs
    // the id. The caller sees the same empty answer for both.
    if (!ShopConstantsMgr::HasInstance()) return std::nullopt;
    const ShopConstantsMgr& shop = ShopConstantsMgr::Instance();
    const ShopConstantsHelp::ShopConstantData* row = shop.GetShopConstData(shopId);
    if (row == nullptr)
    {
        Platform::Log::Error("life pack: no shop entry {0}; the pack is not offered", shopId);
        return std::nullopt;
    }
    Level::LevelScreenServices::LifePackShop pack;
    pack.id = row->id;
    pack.shopId = row->shopId;
    pack.description = row->description;
    // The text comes from the shop's currency lookup rather than from the row's price field.
    // PackFace uses the same source, so a product shows one price on both panels.
    pack.price = shop.GetCurrencyPriceByShopID(shopId);
    if (row->claimItems)
        for (const SingleArrayItemInfoRef& item : *row->claimItems)
            pack.rewards.emplace_back(item.itemId, item.num);
    return pack;
}

bool BuyShopEntry(int id, int shopId)
{
    // The row is needed just for its two store ids. With no shop or no row both stay empty and the
    // request is still made, so a caller that must not buy an unknown product checks for the row
    // itself.
    const ShopConstantsHelp::ShopConstantData* row =
        ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
    const std::string googlePlay = row ? row->googleplayid : std::string();
    const std::string appStore = row ? row->appstoreid : std::string();
    return UserInfoModel::Instance().SendBuyRequestById(id, shopId, googlePlay, appStore, false, std::nullopt);
}

// The board of the running level waits in its idle period (no board: not idle).
bool BoardIdle()
{
    // The three procedures that can hold a game are tried in turn, each through its own
    // CurrentGame. A dynamic_cast of a null pointer gives null, so with no procedure component or
    // no current procedure all three casts fail and game stays null.
    Platform::ProcedureComponent* procedures = Framework::HasProcedure();
    Platform::ProcedureBase* current = procedures ? procedures->CurrentProcedure() : nullptr;
    Match::MatchThreeGame* game = nullptr;
    if (auto* level = dynamic_cast<Match::ProcedureGame*>(current))
        game = level->CurrentGame();
    else if (auto* developer = dynamic_cast<Match::ProcedureMatchGame*>(current))
        game = developer->CurrentGame();
    else if (auto* mini = dynamic_cast<Match::ProcedureMiniGame*>(current))
        game = mini->CurrentGame();
    // The period is matched by its name text. Renaming that period elsewhere would still compile,
    // and the board would then read as busy for good.
    return game != nullptr && game->CurrentPeriodName() == "IdlePeriod";
}

std::optional<int> RemoteInt(const std::string& key)
{
    // nullopt means the key is not configured, which is different from a configured 0.
    // AddMovesVideoGate passes the optional on unchanged, so the rules behind it can tell the two
    // apart.
    if (!ServerValueControl::HasInstance()) return std::nullopt;
    const AbTestFuncData* config = ServerValueControl::Instance().GetConfig(key);
    if (config == nullptr) return std::nullopt;
    return config->ConstantData.GetIntValue(0);
}

// The multiplier strip's collectibles: the one-hour match's and the battle pass's tips.
std::vector<std::string> CollectIds()
{
    // The one-hour tip comes before the battle pass tip when both apply. The two use different
    // tests, IsShowIcon for the first and IsOpen for the second, and a null model skips its entry.
    // Without the event registry the list is empty.
    std::vector<std::string> ids;
    if (!ActivityMgr::HasInstance()) return ids;
    ActivityMgr& events = ActivityMgr::Instance();
    if (auto* oneHour = events.GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
        oneHour && oneHour->IsShowIcon())
        ids.push_back(UIHelp::GetValueFromBasic("level_start_tips_onehourmatch"));
    if (auto* pass = events.GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass); pass && pass->IsOpen())
        ids.push_back(UIHelp::GetValueFromBasic("level_start_tips_battlepass"));
    return ids;
}
} // namespace

void FillLevelScreenStore()
{
    // s refers to the shared table itself, so each assignment counts at once and replaces what the
    // slot held. The lambdas set here capture nothing and fetch their managers when they are
    // called, so the table can be filled before shop, events or player data are loaded.
    Level::LevelScreenServices& s = Level::GetLevelScreenServices();
    s.checkTableCondition = &Condition;
    s.inReview = &InReview;
    s.collectIds = &CollectIds;
    s.teamLivesSwitch = &TeamLivesSwitch;
    s.lifeBagCount = [] { return static_cast<int>(EnergyBag::EnergyBagModel::Instance().GetLiftCount()); };
    s.useLifeBag = [] { EnergyBag::EnergyBagModel::Instance().UseLife(); };
    s.lifePackRows = &LifePackRows;
    s.isShopBought = [](int shopId) { return UserInfoModel::Instance().IsBuyPropById(shopId); };
    s.lifePackShop = &LifePackShop;
    s.sendBuyRequestById = &BuyShopEntry;
    s.trackLife = [](const std::string& action, int result)
    {
        AnalyticsProperties values = AnalyticsProperties::object();
        values["action"] = action;
        values["result"] = result;
        Analytics::Track("g_life", values);
    };
    s.trackPerUser = [](const std::string& event, const std::string& key, const std::string& value)
    { Analytics::TrackGameEventPerUser(event, key, value); };
    s.guideItemRealUse = [](int itemId)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, GuideItemRealUseEventArgs::Create(itemId));
    };
    s.boardIdle = &BoardIdle;
    s.showSeedButton = []
    {
        const Platform::Engine* engine = Platform::Engine::Current();
        return engine != nullptr && engine->IsDeveloperMode();
    };
    s.copyToClipboard = [](const std::string& text)
    {
        if (Platform::Engine* engine = Platform::Engine::Current()) engine->Backend().SetClipboardText(text);
    };
    // Every level ships with the game: nothing is ever still downloading.
    s.needWaitingLevel = Platform::StandIn("LevelScreenServices.needWaitingLevel",
                                           "the levels ship with the game; none is downloading", [] { return false; });
    s.openResourceUpdatePanel =
        Platform::StandIn("LevelScreenServices.openResourceUpdatePanel",
                          "the levels ship with the game; there is no resource update to show", [] {});

    Level::MiniGameScreenSeams& mini = Level::MiniGameScreenSeams::Current();
    mini.NeedWaitingDownload = Platform::StandIn("MiniGameScreenSeams.NeedWaitingDownload",
                                                 "the mini-games ship with the game", [] { return false; });
    mini.OpenResourceUpdatePanel =
        Platform::StandIn("MiniGameScreenSeams.OpenResourceUpdatePanel", "the mini-games ship with the game", [] {});

    // The hooks start from an empty set and replace the model's old ones as a whole. A hook added
    // to the type but not assigned here would be back at its default after SetHooks, whatever it
    // held before.
    Level::CrabModel::Hooks crab;
    crab.isTestMatch = []
    { return Level::LevelHelperBridge::Instance().MatchGameType == Match::MatchSceneType::TestMatch; };
    crab.winBuff = []() -> std::optional<bool>
    {
        if (!ServerValueControl::HasInstance()) return std::nullopt;
        const AbTestFuncData* config = ServerValueControl::Instance().GetConfig("winBuff");
        if (config == nullptr) return std::nullopt;
        return config->ConstantData.GetBoolValue();
    };
    crab.checkTableCondition = &Condition;
    crab.readStored = &Level::CrabModel::ReadSetting;
    crab.writeStored = &Level::CrabModel::WriteSetting;
    Level::CrabModel::Instance().SetHooks(std::move(crab));

    // The town's gift pop-up reads the conditions and the player's level.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    // pop is a copy of the current table, and a slot that already has an owner is left alone.
    // WireLiveOps changes the same table in the same way and writes other slots, so either may run
    // first without wiping the other's. The copy counts once SetSeams has put it back.
    if (!pop.checkCondition) pop.checkCondition = &Condition;
    if (!pop.topLevel)
        pop.topLevel = []() -> std::optional<int> { return UserInfoModel::Instance().TopLevel; };
    CheckPanelPopMgr::SetSeams(std::move(pop));

    MatchUtility::SetReplayPlayingQuery([] { return Match::ReplayExecutor::Instance().IsReplayMode(); });
    // Each call of the factory makes a new stage, held by the shared pointer the caller receives,
    // so two calls do not share one stage object.
    Level::MiniGameCreate::SetStageFactory([]() -> std::shared_ptr<ICookStage>
                                           { return std::make_shared<KitchenStage>(); });
}

void FillGiftPackOffer(Level::FailPanelSeams& seams);

void FillFailChainOffers(Level::FailPanelSeams& seams)
{
    // Two lookups: the collection events name the target type they use now, and that type leads to
    // the event's open id. Both are asked on each call, so an event that starts or ends later is
    // noticed.
    seams.PushOffOpenId = [] { return Collect::PushOffIdByTargetType(Collect::PushOffTargetType()); };
    seams.CrabBarShown = [] { return Level::CrabModel::Instance().GetCrabOpen() && !InReview(); };
    // Merely answers whether a league level is running. The switching itself is in EnableGuides
    // below, which clears the static DisableGuide flag.
    seams.RestoreGuidesOnClose = [] { return RankedLevel::LeagueGaming(); };
    seams.EnableGuides = [] { GuideMgr::DisableGuide = false; };
    seams.BattlePassOffered = []
    {
        if (!ActivityMgr::HasInstance()) return false;
        auto* pass = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        return pass != nullptr && pass->IsOpen() && !pass->GetBattlePassIsVIP();
    };
    seams.TrackPassPayWindow = []
    {
        // The cycle is reached in two steps, from the event type to the id that is open and from
        // that id to its cycle. Without registry or model nothing is tracked.
        if (!ActivityMgr::HasInstance()) return;
        if (auto* pass = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass))
            pass->Track("g_pass_pay_window",
                        {{"g_pass_id", ActivityHelper::GetCycleById(
                                           ActivityHelper::GetActivityOpenIdByType(ActivityEnum::MatchPass))},
                         {"g_pass_jump_from", 2}});
    };
    // The add-moves video: the remote switch, count and level, today's count, an advert ready.
    seams.AddMovesVideoGate = []
    {
        // Gathers facts and decides nothing. The remote values stay optional, so a missing switch,
        // count or level reaches the rules as missing and not as 0.
        Level::FailChainRules::VideoGate gate;
        gate.InReview = InReview();
        gate.Switch = RemoteInt("level_failed_video_switch");
        gate.VideoReady = OrvikSDK::Runtime::Ad::OrvikAdsManager::Instance().HasRewardVideoAd();
        gate.MaxCount = RemoteInt("level_failed_video_count");
        // This key must stay the same as the one AddMovesVideoWatched writes, or the count would
        // stay at 0 here and a daily limit could not take hold.
        gate.TodayCount = ViewHelp::GetDayRefreshValue("add_step_open_ad_times", 0);
        gate.TopLevel = UserInfoModel::Instance().TopLevel;
        gate.MinLevel = RemoteInt("level_failed_video_level");
        return gate;
    };
    seams.ShowRewardVideoAd = [](std::function<void()> rewarded, std::function<void()> failed)
    {
        OrvikSDK::Runtime::Ad::OrvikAdsManager::Instance().ShowRewardVideoAd("level_afterlevel_fail",
                                                                             std::move(rewarded), std::move(failed));
    };
    seams.AddMovesVideoWatched = []
    {
        // Adds one to today's count, with 0 as the start when nothing is stored for the day. The
        // first video stores 0 + 1 = 1; after the third, AddMovesVideoGate reads TodayCount as 3.
        ViewHelp::SetRefreshDayValue("add_step_open_ad_times",
                                     ViewHelp::GetDayRefreshValue("add_step_open_ad_times", 0) + 1);
        // The watched video's reward row 3 is claimed from the game server.
        const Level::LevelScreenServices& s = Level::GetLevelScreenServices();
        // The count is raised before the claim is sent and does not depend on its answer, which
        // the empty callback drops. FillLevelScreenStore does not set this slot, so another
        // composition has to.
        SEAM(s, requestAdvertReward)(3, [](bool) {});
    };
    FillGiftPackOffer(seams);
    seams.GetLosses = []
    {
        Level::LevelLosses losses;
        Level::CrabModel& crab = Level::CrabModel::Instance();
        // Judged before the helper is looked at, so a streak at stake is reported even with no
        // level running. An open crab at 0 has nothing to lose.
        losses.Streak = crab.GetCrabOpen() && crab.CrabNum() != 0;
        const Level::LevelHelperBase* helper = Level::LevelHelperBridge::Instance().Current();
        if (helper == nullptr) return losses;
        const auto pushOff = static_cast<Constant::LevelTargetType>(Collect::PushOffTargetType());
        // None means that there is no target to look for, so it is ruled out before the map is
        // asked. The map test asks whether the key is there, not how much it holds: an entry with
        // 0 collected still counts as a loss.
        losses.PushOffA = pushOff != Constant::LevelTargetType::None && helper->ActivityChessMap.count(pushOff) != 0;
        const auto chef = static_cast<Constant::LevelTargetType>(RankedLevel::MasterChefTargetType());
        // The chef's pieces sit in a map of their own, RankChessMap, and drop out of the losses
        // once the chef is finished, even when the map still has an entry.
        losses.Chef = !RankedLevel::MasterChefFinished() && helper->RankChessMap.count(chef) != 0;
        return losses;
    };
    seams.GetLossFigures = []
    {
        Level::LossFigures figures;
        // Gives the amounts for the losses GetLosses reports, from the same maps and keys, so the
        // two should change together. The tests for an open crab and a finished chef are not
        // repeated; a figure here does not mean that the loss applies.
        figures.CrabNum = Level::CrabModel::Instance().CrabNum();
        const Level::LevelHelperBase* helper = Level::LevelHelperBridge::Instance().Current();
        if (helper == nullptr) return figures;
        const auto pushOff = static_cast<Constant::LevelTargetType>(Collect::PushOffTargetType());
        if (auto it = helper->ActivityChessMap.find(pushOff); it != helper->ActivityChessMap.end())
        {
            figures.PushOffIcon = AssetUtility::GetMatchSpriteAsset(Constant::GetTargetImg(pushOff));
            figures.PushOffCount = it->second;
        }
        const auto chef = static_cast<Constant::LevelTargetType>(RankedLevel::MasterChefTargetType());
        if (auto it = helper->RankChessMap.find(chef); it != helper->RankChessMap.end()) figures.ChefCount = it->second;
        return figures;
    };
}

void FillGiftPackOffer(Level::FailPanelSeams& seams)
{
    // The time-limited pack beside the add-moves offer, chosen from the gift-box rows.
    seams.ChooseGiftPack = []() -> std::optional<Level::GiftPackChoice>
    {
        // The rows are copied into plain structs, the facts are collected into one input, and
        // GiftPackChooser makes the choice. A missing table is no early exit: the chooser is still
        // asked, with an empty list.
        std::vector<Level::GiftBoxRow> rows;
        Platform::DataTableComponent* store = Framework::HasDataTable();
        if (const auto* table = store ? store->GetDataTable<DRGiftbox>() : nullptr)
            for (const DRGiftbox* row : table->GetAllDataRows())
                rows.push_back({row->Id(), row->Shopid(), row->Order(), row->Abtest(), row->ConditionType()});
        Level::GiftPackInputs in;
        in.InReview = InReview();
        in.TryAgainCount =
            Level::LevelHelperBridge::Instance().Current() ? Level::LevelHelperBridge::Instance().TryAgainCount() : 0;
        in.InGame = Level::LevelHelperBridge::Instance().MatchGameType == Match::MatchSceneType::Game;
        if (ActivityMgr::HasInstance())
            if (auto* pass = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass))
                in.IsActVip = pass->GetBattlePassIsVIP();
        in.TopLevel = UserInfoModel::Instance().TopLevel;
        // Read once, so the rows of this choice are judged against the same instant.
        in.NowMs = WallClock::UnixMillisecondsNow();
        // Answers by switch name and leaves it to the chooser what an unknown switch means:
        // nullopt is not turned into false here.
        in.AbtestOn = [](const std::string& name) -> std::optional<bool>
        {
            if (!ServerValueControl::HasInstance()) return std::nullopt;
            const AbTestFuncData* config = ServerValueControl::Instance().GetConfig(name);
            if (config == nullptr) return std::nullopt;
            return config->ConstantData.GetBoolValue();
        };
        in.Product = [](int shopId) -> std::optional<Level::GiftPackProduct>
        {
            const ShopConstantsHelp::ShopConstantData* row =
                ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
            if (row == nullptr) return std::nullopt;
            int64_t seconds = 0;
            const auto [end, ec] = std::from_chars(row->time.data(), row->time.data() + row->time.size(), seconds);
            // The whole text has to be one number of seconds. "3600" gives 3600; "3600s" stops at
            // the s, so end falls short of the text's end; an empty text fails with an error code.
            // The last two refuse the pack.
            if (ec != std::errc() || end != row->time.data() + row->time.size())
            {
                Platform::Log::Error("gift pack: shop entry {0} has no length \"{1}\"; it is not offered", shopId,
                                     row->time);
                return std::nullopt;
            }
            return Level::GiftPackProduct{row->shopId, row->shopSwitch, row->activeCondition, seconds};
        };
        in.IsBought = [](int shopId) { return UserInfoModel::Instance().IsBuyPropById(shopId); };
        in.StoredText = [](const std::string& key) { return Analytics::Get(key); };
        return Level::GiftPackChooser::CheckIceGiftOrBattlePass(std::move(rows), in);
    };
    seams.PackClaimItems = [](int shopId)
    {
        const ShopConstantsHelp::ShopConstantData* row =
            ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
        return row != nullptr && row->claimItems ? *row->claimItems : std::vector<SingleArrayItemInfoRef>{};
    };
    seams.PackFace = [](int shopId) -> std::optional<Level::GiftPackFace>
    {
        const ShopConstantsHelp::ShopConstantData* row =
            ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
        // A row that was found proves that the shop constants exist, so the price call below can
        // use Instance without asking again.
        if (row == nullptr) return std::nullopt;
        // One product, one price text: the shop's, not a second form of its own.
        return Level::GiftPackFace{row->description, ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(shopId)};
    };
    Level::GiftPackPurchaseStore& store = seams.PackStore;
    store.SendBuyRequestById = [](int shopId)
    {
        const ShopConstantsHelp::ShopConstantData* row =
            ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
        // BuyShopEntry would send the request with empty store ids for an unknown entry, so the
        // purchase is stopped and logged before it gets there.
        if (row == nullptr)
        {
            Platform::Log::Error("gift pack: no shop entry {0}; nothing is bought", shopId);
            return;
        }
        BuyShopEntry(row->id, shopId);
    };
    store.TrackClickProduct = [](int shopId)
    {
        const ShopConstantsHelp::ShopConstantData* row =
            ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
        if (row == nullptr) return;
        AnalyticsProperties p = {{"action", "clickProduct"},   {"type", row->type}, {"name", row->name},
                                 {"engage_scence", "AddStep"}, {"id", row->shopId}, {"price", row->price}};
        Analytics::Track("g_shop", p);
    };
    store.FireBuyIceBags = []
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, BuyIceBagsEventArgs::Create());
    };
    store.OpenPayFailedPanel = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::PayFailedPanel, UIConfig::UILayer::Panel);
    };
    store.OpenPurchaseFailedPanel = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::PurchaseFailedPanel, UIConfig::UILayer::Panel);
    };
}

void FillLevelConfigLeague(LevelConfigServices& services)
{
    services.SetConfigType = [](const std::string& type)
    {
        // The type is written on the helper of the current level, so that helper has to be in
        // place first; with no level the call does nothing.
        if (Level::LevelHelperBase* helper = Level::LevelHelperBridge::Instance().Current()) helper->ConfigType = type;
    };
    services.IsLeagueStartGaming = [] { return RankedLevel::LeagueGaming(); };
    services.IsLeagueCurrentGaming = [] { return RankedLevel::LeagueCurrentGaming(); };
    services.LeagueLevel = [] { return RankedLevel::LeagueLevel(); };
}

void RegisterLevelSeamLists()
{
    using Platform::SeamAudit;
    using Platform::SeamSlot;
    // Registers ways to reach the tables, not their contents, so slots can still be filled up to
    // the moment the check reads them. The written-out reference return type matters: without it
    // the lambda would return a copy of the table.
    SeamAudit::RegisterTable([]() -> const Level::LevelScreenServices& { return Level::GetLevelScreenServices(); });
    SeamAudit::RegisterTable([]() -> const Level::FailPanelSeams& { return Level::FailPanelSeams::Current(); });
    // The purchase calls the panel leaves to the seams; it sets PlaySound and Close itself.
    SeamAudit::Register("FailPanelSeams.Purchase",
                        [](std::vector<SeamSlot>& out)
                        {
                            // The slots are gathered in a list of their own and filtered there, so
                            // entries that other listers have already put in out are left as they
                            // are.
                            std::vector<SeamSlot> purchase;
                            Level::FailPanelSeams::Current().Purchase.SeamList(purchase);
                            // The two names are compared as text with what SeamList reports.
                            // Renaming one of these slots means changing it here too, or the check
                            // would ask for a slot the panel fills itself.
                            for (SeamSlot& slot : purchase)
                                if (slot.slot != "PlaySound" && slot.slot != "Close") out.push_back(std::move(slot));
                        });
    SeamAudit::RegisterTable([]() -> const Level::GiftPackPurchaseStore&
                             { return Level::FailPanelSeams::Current().PackStore; });
    SeamAudit::RegisterTable([]() -> const Level::LevelPanelServices& { return Level::GetLevelPanelServices(); });
    SeamAudit::RegisterTable([]() -> const Level::MiniGameScreenSeams&
                             { return Level::MiniGameScreenSeams::Current(); });
    SeamAudit::RegisterTable([]() -> const Level::CrabModel::Hooks&
                             { return Level::CrabModel::Instance().GetHooks(); });
    SeamAudit::RegisterTable([]() -> const MiniGameSources& { return MiniGameModel::Instance().Sources(); });
    SeamAudit::Register("MiniGameCreate",
                        [](std::vector<SeamSlot>& out) {
                            out.push_back({"MiniGameCreate", "stageFactory", Level::MiniGameCreate::HasStageFactory()});
                        });
    SeamAudit::Register("MatchUtility",
                        [](std::vector<SeamSlot>& out) {
                            out.push_back({"MatchUtility", "replayPlaying", MatchUtility::HasReplayPlayingQuery()});
                        });
}

} // namespace Orvik::App
