/*
 * Connects the live events (event registry, match pass, collection events, sign-in, rewarded
 * adverts) to the rest of the game by filling their tables of callbacks, and offers two start
 * options: a set clock and a printout of the events. ParseLiveOpsOption fills the options,
 * ApplyLiveOpsOptions stores them in g_Options and WireLiveOps reads them there, so they have to
 * be applied before the wiring. Several shared tables are copied, changed and set back, which
 * keeps earlier slots. LiveOpsLevelEvents hands a running level's calls on to the events.
 * EventLines builds the printout, one JSON line per event row.
 */
#include "app/LiveOpsComposition.h"

#include "app/RankedComposition.h"
#include "config/ErrorCodeDesc.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/ServerValueControl.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "hud/HudEvents.h"
#include "hud/town/TownHudHooks.h"
#include "liveops/collect/CollectInstall.h"
#include "liveops/collect/CollectPanels.h"
#include "liveops/collect/CollectSeams.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/sign/SignManager.h"
#include "liveops/frame/sign/SignPanelPresenter.h"
#include "liveops/pass/MatchPassAnimPresenter.h"
#include "liveops/pass/MatchPassBuyUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassPopChecks.h"
#include "liveops/pass/MatchPassStartUIPresenter.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "localserver/TableServerWorld.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginServices.h"
#include "player/login/SyncManager.h"
#include "shop/RemakeData.h"
#include "shop/ShopConstantsMgr.h"
#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikAdsManager.h"
#include "team/protocol/CustomNetworkComponent.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik::App
{
namespace
{
LiveOpsOptions g_Options;
// Two paths can print, EventsAtLastFrame and PrintEventsAtExit; whichever comes first sets this
// and the other stays silent. ApplyLiveOpsOptions clears it again.
bool g_EventsPrinted = false;

void PrintEventLines()
{
    g_EventsPrinted = true;
    for (const std::string& line : EventLines())
        std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// Prints the --events lines in the run's last frame, while the tables and the models are
// still loaded: at exit the framework has unloaded them and every row would read closed.
class EventsAtLastFrame final : public Platform::Component
{
public:
    explicit EventsAtLastFrame(Platform::Engine& engine) : m_Engine(engine) {}

protected:
    void LateUpdate() override
    {
        if (g_EventsPrinted || !g_Options.events) return;
        // A maxFrames of 0 or less means no frame limit, and then a requested quit alone triggers
        // the lines. With a limit of 300 they come in the first late update whose frame count is
        // 300 or more; >= still catches it when a count is skipped.
        const int64_t maxFrames = m_Engine.Config().maxFrames;
        if (m_Engine.IsQuitRequested() || (maxFrames > 0 && m_Engine.Clock().FrameCount() >= maxFrames))
            PrintEventLines();
    }

private:
    Platform::Engine& m_Engine;
};

std::string UtcText(int64_t ms)
{
    // Division in C++ rounds towards zero, so times before 1970 are shifted first to round down.
    // For ms = -1, (-1 - 86399999) / 86400000 = -1 day and rest = 86399999, which prints as
    // 1969-12-31 23:59:59.
    const int64_t days = (ms >= 0 ? ms : ms - 86399999) / 86400000;
    const int64_t rest = ms - days * 86400000;
    // Civil date from days since 1970-01-01.
    const int64_t z = days + 719468;
    // The day count now starts at 1 March of year 0, which puts the leap day at the end of a year.
    // An era is 400 years or 146097 days, after which the calendar repeats; the same round-down
    // step keeps doe within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days back out so that a plain division by 365 gives the year of the era. For
    // ms = 0: z = 719468, era = 4, doe = 135080, yoe = (135080 - 92 + 3 - 0) / 365 = 369, and doy
    // = 306.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and the five from March to July span 153 days. For doy = 306,
    // mp = 1532 / 153 = 10, d = 306 - 306 + 1 = 1 and m = 10 - 9 = 1, so the first of January.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the year that began the March before, so they get one
    // more: 369 + 1600 + 1 = 1970.
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, rest / 3600000, rest / 60000 % 60,
                       rest / 1000 % 60);
}
} // namespace

bool LiveOpsLevelEvents::IsDouble() const
{
    return ActivityHelper::IsDouble;
}

void LiveOpsLevelEvents::SetIsDouble(bool value)
{
    ActivityHelper::IsDouble = value;
}

void LiveOpsLevelEvents::AddTemp(int targetType, int count)
{
    ActivityHelper::AddTemp(static_cast<Constant::LevelTargetType>(targetType), count);
}

void LiveOpsLevelEvents::EndLevelAddActivityData(Communication::RecordArray<Communication::ActivityDataRef>& list,
                                                 int state)
{
    ActivityMgr::Instance().EndLevelAddActivityData(list, state);
}

void LiveOpsLevelEvents::EndLevelSuccess(int state)
{
    ActivityMgr::Instance().EndLevelSuccess(state);
}

// The one-hour match's balls ride in a level while its match runs.
int LiveOpsLevelEvents::OneHourMatchTargetType() const
{
    // -1 stands for "no target": there is no such match or it is over. Callers have to test for it
    // before using the number as a target type.
    auto* match = ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
    return match == nullptr || match->IsFinish() ? -1 : match->GetCollectTargetType();
}

void LiveOpsLevelEvents::OneHourMatchSetTargetCount(int count, bool isDouble)
{
    if (auto* match = ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch))
        match->SetTargetCount(count, isDouble);
}

bool ParseLiveOpsOption(const std::vector<std::string>& args, size_t& i, LiveOpsOptions& out, std::string& error)
{
    // The return value says whether the argument belongs to this parser, not whether it was good.
    // A broken --clock returns true with error set, so the caller has to look at error as well.
    const std::string& a = args[i];
    if (a == "--events")
    {
        out.events = true;
        return true;
    }
    if (a != "--clock") return false;
    int64_t utc = 0;
    int32_t offset = 0;
    if (i + 1 >= args.size() || !LocalServer::ParseClockText(args[i + 1], utc, offset))
    {
        error = "--clock needs a time like 2024-03-04T10:00:00+08:00";
        return true;
    }
    // Steps onto the value just used, so that the caller's loop can move past it. For the
    // arguments --clock, a time and --events, i goes from 0 to 1 and the next one to look at is
    // --events.
    ++i;
    out.clockUtcMs = utc;
    out.clockOffsetSeconds = offset;
    return true;
}

void ApplyLiveOpsOptions(const LiveOpsOptions& options)
{
    g_Options = options;
    g_EventsPrinted = false;
    if (!options.clockUtcMs) return;
    const int64_t startMs = *options.clockUtcMs;
    const int64_t offsetTicks = static_cast<int64_t>(options.clockOffsetSeconds) * DateTime::TicksPerSecond;
    // The clock moves on with the frame clock, so a headless run is the same every time.
    auto nowMs = [startMs] { return startMs + static_cast<int64_t>(Platform::Time::RealtimeSinceStartup() * 1000.0); };
    // The game's WallClock wants ticks and the platform's wants milliseconds. Both are fed by the
    // same nowMs, so they cannot drift apart. nowMs holds startMs by value and does not depend on
    // options staying alive.
    WallClock::Source source;
    source.utcNowTicks = [nowMs] { return DateTime::UnixEpochTicks + nowMs() * DateTime::TicksPerMillisecond; };
    source.localOffsetAtUtc = [offsetTicks](int64_t) { return offsetTicks; };
    WallClock::SetSource(std::move(source));
    Platform::WallClock::SetOverride(nowMs);
    // Passed in whole minutes: 28800 / 60 = 480. Seconds left over are cut off.
    Platform::WallClock::SetOffsetOverride(options.clockOffsetSeconds / 60);
    Platform::Log::Info("wall clock fixed at {0} UTC, zone {1} s", UtcText(startMs), options.clockOffsetSeconds);
}

void WireClocks()
{
    // The adverts count in whole seconds, so 1500 ms reads as 1; the network component below
    // counts in ticks. Each asks WallClock at call time, so a source set by ApplyLiveOpsOptions is
    // followed whichever ran first.
    OrvikSDK::Runtime::Ad::OrvikAdsClock::SetSource([] { return WallClock::UnixMillisecondsNow() / 1000; });
    CustomNetworkComponent::SetClock([] { return WallClock::UtcNow().Ticks; });
    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    town.nowMs = [] { return WallClock::UnixMillisecondsNow(); };
    Hud::TownHudHooks::Set(std::move(town));
}

namespace
{
// The check list of the live-event tables this file fills (the start-up check reads it).
void RegisterLiveOpsSeamChecks()
{
    using Platform::SeamAudit;
    using Platform::SeamSlot;
    SeamAudit::RegisterTable([]() -> const ActivitySeams& { return ActivitySeams::Current(); });
    SeamAudit::RegisterTable([]() -> const MatchPassModel::Seams& { return MatchPassModel::CurrentSeams(); });
    SeamAudit::RegisterTable([]() -> const MatchPassBuyUIPresenter::Seams&
                             { return MatchPassBuyUIPresenter::CurrentSeams(); });
    SeamAudit::RegisterTable([]() -> const SignSeams& { return SignSeams::Current(); });
    SeamAudit::RegisterTable([]() -> const CollectSeams& { return CollectSeams::Current(); });
    SeamAudit::Register(
        "Clocks",
        [](std::vector<SeamSlot>& out)
        {
            out.push_back({"OrvikAdsClock", "source", OrvikSDK::Runtime::Ad::OrvikAdsClock::HasSource()});
            out.push_back({"CustomNetworkComponent", "clock", CustomNetworkComponent::HasClock()});
        });
}
} // namespace

void WireLiveOps(Platform::Engine& engine)
{
    WireClocks();
    // Starts empty and replaces the installed table, so a slot not set here falls back to its
    // default. lifeBag is therefore read from Current before Install runs; afterwards the old
    // value would be gone.
    ActivitySeams seams;
    seams.nowMs = [] { return WallClock::UnixMillisecondsNow(); };
    seams.condition = [](int conditionListId)
    { return ConditionMgr::Instance().CheckTableDataCondition(conditionListId); };
    seams.abGate = [](const std::string& key) -> std::optional<bool>
    {
        if (!ServerValueControl::HasInstance()) return std::nullopt;
        const AbTestFuncData* found = ServerValueControl::Instance().GetConfig(key);
        if (found == nullptr) return std::nullopt;
        return found->ConstantData.GetBoolValue();
    };
    seams.panelReady = Platform::StandIn("ActivitySeams.panelReady", "every event panel ships with the desktop build",
                                         [](int) { return true; });
    // The platform is read once, at wiring, while networkReachable below asks the device again on
    // each call. That lambda holds a reference, so engine must outlive the installed seams.
    const Platform::RuntimePlatform platform = engine.Device().platform;
    seams.platform = platform == Platform::RuntimePlatform::Android        ? "android"
                     : platform == Platform::RuntimePlatform::IPhonePlayer ? "ios"
                                                                           : "pc";
    seams.networkReachable = [&engine]
    { return engine.Device().reachability != Platform::NetworkReachability::NotReachable; };
    seams.clientRefresh = [](const Communication::ClientRefreshRequestBean& request,
                             std::function<void(const Communication::ClientRefreshResponseBean&)> success,
                             std::function<void(int)> failed)
    { ProtocolFacade::ClientRefresh(request, std::move(success), std::move(failed)); };
    // The bag of lives is the team screens' (wired earlier in Compose); keep what they filled.
    seams.lifeBag = ActivitySeams::Current().lifeBag;
    ActivitySeams::Install(std::move(seams));
    if (g_Options.events)
    {
        // The options are read here, at wiring: --events applied later gets no last-frame printer,
        // and PrintEventsAtExit is left to print. The object is marked persistent because the last
        // frame can fall in a different scene from the one it was created in.
        Platform::SceneObject* printer = engine.CreateObject("EventsAtLastFrame");
        engine.MarkPersistent(printer);
        printer->AddComponent<EventsAtLastFrame>(engine);
    }

    // The VIP pass is product 127 of the shop, bought through the account layer's chain.
    MatchPassBuyUIPresenter::Seams& buy = MatchPassBuyUIPresenter::CurrentSeams();
    buy.sync = [](std::function<void()> success, std::function<void(int)> failed)
    { SyncManager::Instance().ProtocolSync(std::move(success), std::move(failed)); };
    buy.price = [] { return ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(MatchPassBuyUIPresenter::SHOP_ID); };
    buy.buy = [](int64_t reqTimeMs, int32_t cycle, int32_t activityId)
    {
        const ShopConstantsHelp::ShopConstantData* row =
            ShopConstantsMgr::Instance().GetShopConstData(MatchPassBuyUIPresenter::SHOP_ID);
        if (row == nullptr)
        {
            Platform::Log::Error("shop product {0} is not in the shop list; the VIP pass is not sold",
                                 MatchPassBuyUIPresenter::SHOP_ID);
            return false;
        }
        // The cycle and the event id travel with the purchase as JSON text, next to the request
        // time and the shop id, since the shop id alone does not say which cycle of the pass was
        // bought.
        RemakeData remark;
        remark.reqTime = reqTimeMs;
        remark.shopId = row->shopId;
        remark.cycle = cycle;
        remark.activityId = activityId;
        return UserInfoModel::Instance().SendBuyRequestById(row->id, row->shopId, row->googleplayid, row->appstoreid,
                                                            false, remark.ToJson());
    };

    // A won level earns the pass keys of the difficulty of the level being played.
    MatchPassModel::CurrentSeams() = MatchPassModel::GameSeams();
    // Has to follow the assignment of GameSeams above, which replaces the whole table and would
    // wipe this slot.
    MatchPassModel::CurrentSeams().levelDifficulty = []() -> std::optional<int>
    {
        if (const auto detail = LevelConfigModel::GetCurrentGameConfig()) return detail->difficulty;
        return std::nullopt;
    };

    // The collection events take their models' slots and reach the shop through a seam.
    Collect::InstallCollectModels();
    CollectSeams::Current() = CollectSeams::Game();
    // The same order holds here: Game fills the table, and the slots set from here on replace
    // single entries.
    CollectSeams::Current().openLevelStart = [] { FullLevel::FullLevelModel::Instance().CheckOpenWhichPanel(); };
    CollectSeams::Current().shopProduct = [](int32_t shopId) -> std::optional<CollectShopProduct>
    {
        const ShopConstantsHelp::ShopConstantData* entry =
            ShopConstantsMgr::HasInstance() ? ShopConstantsMgr::Instance().GetShopConstData(shopId) : nullptr;
        if (entry == nullptr) return std::nullopt;
        CollectShopProduct product{entry->id,
                                   entry->shopId,
                                   {},
                                   entry->googleplayid,
                                   entry->appstoreid,
                                   ShopConstantsMgr::Instance().GetCurrencyPriceByShopID(entry->shopId)};
        if (const SingleArrayItemInfoRefList claims = ShopConstantsMgr::getClaimItem(*entry))
            product.claimItems = *claims;
        return product;
    };
    CollectSeams::Current().showRewardedVideo =
        [](const std::string& scene, std::function<void()> rewarded, std::function<void()> failed)
    {
        OrvikSDK::Runtime::Ad::OrvikAdsManager::Instance().ShowRewardVideoAd(scene, std::move(rewarded),
                                                                             std::move(failed));
    };
    RegisterCollectPanels();
    // The get-reward panel's video doubling (the wheel's among others) through the same adverts.
    GetRewardSeams reward = CommonGetRewardPanelPresenter::Seams();
    if (!reward.showRewardVideoAd)
    {
        reward.showRewardVideoAd =
            [](const std::string& scene, std::function<void()> rewarded, std::function<void()> failed)
        {
            OrvikSDK::Runtime::Ad::OrvikAdsManager::Instance().ShowRewardVideoAd(scene, std::move(rewarded),
                                                                                 std::move(failed));
        };
    }
    // The wheel's doubling is paid by its own spin request: the advert alone decides it.
    auto advertReward = reward.requestAdvertReward;
    // The old handler was copied out first, as this assignment replaces it. The wheel's scene is
    // answered true at once with no request, other scenes go to the old handler, and with none
    // done(false) still gives the caller an answer.
    reward.requestAdvertReward = [advertReward](const std::string& scene, std::function<void(bool)> done)
    {
        if (scene == "wheel_double_reward") return done(true);
        if (advertReward) return advertReward(scene, std::move(done));
        done(false);
    };
    CommonGetRewardPanelPresenter::SetSeams(std::move(reward));
    // The HUD's panels filled the rest at composition.
    Platform::SeamAudit::RegisterTable([]() -> const GetRewardSeams&
                                       { return CommonGetRewardPanelPresenter::Seams(); });

    SignSeams sign = SignSeams::Game();
    // The town screen flies a single sign-in reward in from where it was shown.
    sign.playSignAnim = [](Platform::Vector3 pos, float waitTime)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, PlaySignAnimEventArgs::Create(pos, waitTime));
    };
    sign.showTip = [](const std::string& key)
    {
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
    };
    SignSeams::Install(std::move(sign));
    RegisterSignPanel();

    // The sign-in is the fifth of the town's pop-up checks.
    PopCheckSeams pop = CheckPanelPopMgr::Seams();
    // The index counts from 0, so checks[4] is the fifth. Assigning a slot replaces the check that
    // was there, while the untouched ones keep theirs because pop is a copy of the current table.
    pop.checks[4] = [] { SignManager::Instance().CheckSign(); };
    pop.checks[9] = [] { CheckMatchPassMainUI(); };
    pop.checks[10] = [] { CheckMatchPassStartUI(); };
    pop.checks[11] = [] { CheckMatchPassFinishUI(); };
    pop.checks[12] = [] { CheckMatchPassAniUI(); };
    // The built-in checks of the collection event, the chest chain and the wheel pop their
    // panels while their event is open.
    pop.activityOpenId = [](int activityType)
    { return ActivityHelper::GetActivityOpenIdByType(static_cast<ActivityEnum>(activityType)); };
    // Reads the flag that activityInit stores at login, not the constants themselves, so the
    // answer follows the constants from that moment on and not before.
    pop.isInReview = [] { return ActivityHelper::IsInReview; };
    // The remark panel after a login that delivered chest purchases; the wheel's answers for
    // its built-in check (which runs once the open-event answer is set).
    pop.checks[0] = [] { Collect::CheckRemarkPanel(); };
    pop.turnPlateOpen = [] { return Collect::TurnPlateOpen(); };
    pop.turnPlateCanAutoPop = [] { return Collect::TurnPlateCanAutoPop(); };
    pop.turnPlatePassLevelTimes = [] { return Collect::TurnPlatePassLevelTimes(); };
    CheckPanelPopMgr::SetSeams(std::move(pop));

    // Every set-up of the town screen runs the refresh exchange.
    Hud::TownHudHooks town = Hud::TownHudHooks::Current();
    // Current brings back nowMs from WireClocks together with the other hooks; a new TownHudHooks
    // built here would lose them.
    town.activityClientRefresh = [] { ActivityMgr::Instance().ClientRefresh(); };
    Hud::TownHudHooks::Set(std::move(town));

    // Login initialises the registry; logout clears it, the saved-state store with it.
    LoginServices services = LoginServices::Current();
    services.config.activityInit = []
    {
        // The review flag comes before Init so that anything Init asks already sees this login's
        // answer.
        ActivityHelper::IsInReview = ConstantsMgr::Instance().IsInReview();
        ActivityMgr::Instance().Init();
    };
    auto clear = services.config.clearConfig;
    // Wraps the earlier handler, held by value, and runs it first when there is one. Wiring twice
    // would add a second Clear around the first.
    services.config.clearConfig = [clear]
    {
        if (clear) clear();
        ActivityMgr::Instance().Clear();
    };
    LoginServices::Install(std::move(services));
    RegisterLiveOpsSeamChecks();
}

std::vector<std::string> EventLines()
{
    std::vector<std::string> lines;
    ActivityMgr& mgr = ActivityMgr::Instance();
    for (const ActivityRow& row : ActivityMgr::GetDrActivities())
    {
        const ActivityEnum kind = static_cast<ActivityEnum>(row.Type);
        // A kind with no model still gets a line: progress is null and both casts below give null,
        // so the extra fields are left out.
        ActivityBase* model = mgr.GetActivityModelByType(kind);
        const std::optional<int> progress = model ? model->GetProgress(row.Id) : std::nullopt;
        // The helper answers for the rows it has loaded; before a login, load them here.
        if (ActivityHelper::FindRow(row.Id) == nullptr) ActivityHelper::InitData();
        nlohmann::ordered_json line = {
            {"id", row.Id},
            {"kind", ActivityEnumName(kind)},
            {"open", ActivityHelper::GetActivityOpenById(row.Id, kind)},
            {"cycle", ActivityHelper::GetCycleById(row.Id)},
            {"show_end", UtcText(ActivityHelper::GetEndTime(row.Id, true))},
            {"cycle_end", UtcText(ActivityHelper::GetEndTime(row.Id, false))},
            {"progress", progress ? nlohmann::ordered_json(*progress) : nlohmann::ordered_json(nullptr)}};
        // A figure whose name is already in the line overwrites that value; new names are added at
        // the end.
        for (const auto& [name, value] : Collect::EventFigures(row.Id))
            line[name] = value;
        // The race and the one-hour match add their state, score and rank (null: none).
        if (auto* race = dynamic_cast<SailingMatchModel*>(model))
        {
            line["state"] = SailingMatchStateName(race->GetCureenState());
            line["score"] = race->GetWinStreakData().Score;
            line["rank"] =
                race->GetRank() > 0 ? nlohmann::ordered_json(race->GetRank()) : nlohmann::ordered_json(nullptr);
        }
        if (auto* match = dynamic_cast<OneHourMatchModel*>(model))
        {
            const OnHourMatchType state = match->GetCurrentState();
            line["state"] = OnHourMatchTypeName(state);
            line["score"] = match->GetCurrentCollect();
            // The rank is not asked for while the match is closed; -1 is used instead and becomes
            // null below, as does a rank of 0.
            const int rank = state == OnHourMatchType::Close ? -1 : match->GetCurrentRank();
            line["rank"] = rank > 0 ? nlohmann::ordered_json(rank) : nlohmann::ordered_json(nullptr);
        }
        // dump without an indent gives one line, and line breaks inside texts are escaped, so each
        // event stays on one output line.
        lines.push_back(line.dump());
    }
    for (std::string& line : RankedEventLines())
        lines.push_back(std::move(line));
    return lines;
}

void PrintEventsAtExit()
{
    // A quit asked for after the last frame's late update: print what is left.
    if (!g_Options.events || g_EventsPrinted) return;
    PrintEventLines();
}
} // namespace Orvik::App
