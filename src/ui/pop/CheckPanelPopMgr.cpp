/*
 * Runs a fixed list of checks, lets those that pass put a screen into the pop-up queue, and then
 * releases the queued screens one after another. CheckOneGroupIsNeedPop fills the queue, PopPanel
 * starts a group, and PopNextPanel carries on only once PopPanel has set CurrentState to PopNext.
 * The built-in checks decide from markers kept in the player settings or the analytics records,
 * and where a settings marker is used, the callback given to the queue writes it. Models are
 * reached through one shared seam table, so what a check does depends on which seams are filled at
 * that moment.
 */
#include "ui/pop/CheckPanelPopMgr.h"

#include "config/datatable/rows/DRGiftreward.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"

#include <fmt/format.h>
#include <string>

namespace Orvik
{
namespace
{
// One table for all callers, replaced whole by SetSeams. The audit callbacks read it when they
// run, so seams installed after AddSeamsToCheck are still seen.
PopCheckSeams g_Seams;

constexpr Platform::LogColor Cyan{0, 255, 255, 255};
constexpr int PushOff = 1;
constexpr int ContinuousBox = 2;
constexpr int TurnPlate = 6;

// An empty seam gives 0, which the callers treat the same as no open event.
int OpenIdOf(int type)
{
    return SEAM(g_Seams, activityOpenId).Or(0, type);
}

PlayerSettingComponent* Settings()
{
    return Framework::HasPlayerSetting();
}

// The local date as one invariant number, 20261227.
int DateNumber(const DateTime& local)
{
    // Month and day both stay below 100, so two different dates cannot give the same number.
    return local.Year() * 10000 + local.Month() * 100 + local.Day();
}

// Without the UI component the request is dropped and its callback never runs, so no marker is
// written and a later check can try again.
void Queue(UIName name, std::function<void()> callBack, std::any data, bool isAnimator)
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(name, UIConfig::UILayer::Panel, std::move(callBack), std::move(data), isAnimator,
                           PanelConfig::TownGroup);
}
} // namespace

// A name's position is the slot number used by the audit and by the run loop, so names and slots
// must be reordered together. A list shorter than CheckCount would still compile but leave null
// names for the audit to append.
const std::array<const char*, PopCheckSeams::CheckCount>& PopCheckSeams::CheckNames()
{
    static const std::array<const char*, CheckCount> names = {
        "CheckRemarkPanel",    "CheckPushOffAnim",          "CheckPushOffPanel",      "CheckGiftReward",
        "CheckSign",           "CheckContinuousBoxesPanel", "CheckMasterChefRule",    "CheckMasterChefMain",
        "CheckMasterChefAni",  "CheckMatchPassMainUI",      "CheckMatchPassStartUI",  "CheckMatchPassFinishUI",
        "CheckMatchPassAniUI", "CheckTurnPlateUI",          "CheckOneHourMatchStart", "CheckSailingMatchCycleOpen",
        "CheckSailingAnim",    "CheckFullLevelStart",       "CheckFullLevelFlyCup",
    };
    return names;
}

void CheckPanelPopMgr::SetSeams(PopCheckSeams seams)
{
    // The old table is not merged: a slot left empty in the new one loses the function it had
    // before.
    g_Seams = std::move(seams);
}
void CheckPanelPopMgr::AddSeamsToCheck()
{
    Platform::SeamAudit::RegisterTable([]() -> const PopCheckSeams& { return g_Seams; });
    // Every check but those that run a built-in one when left empty.
    Platform::SeamAudit::Register("PopCheckSeams.checks",
                                  [](std::vector<Platform::SeamSlot>& out)
                                  {
                                      // These four indices must match the fallbacks in
                                      // CheckOneGroupIsNeedPop; a slot with a fallback may stay
                                      // empty without being listed.
                                      for (int i = 0; i < PopCheckSeams::CheckCount; ++i)
                                          if (i != 2 && i != 3 && i != 5 && i != 13)
                                              out.push_back({"PopCheckSeams",
                                                             std::string("checks.") + PopCheckSeams::CheckNames()[i],
                                                             static_cast<bool>(g_Seams.checks[i])});
                                  });
}

const PopCheckSeams& CheckPanelPopMgr::Seams()
{
    return g_Seams;
}

// The value stored under this key is the opening time in Unix milliseconds as text, which lets
// CheckTurnPlateUI measure how long ago the screen was shown.
std::string CheckPanelPopMgr::TurnPlateDayKey(int dateNumber)
{
    return fmt::format("TurnPlate_{0}", dateNumber);
}

// The passed-level count is part of the key, so reaching another count on the same day can pop the
// wheel again: 5 levels on 20261227 give TurnPlateFinish_20261227_5.
std::string CheckPanelPopMgr::TurnPlateFinishKey(int dateNumber, int passedLevels)
{
    return fmt::format("TurnPlateFinish_{0}_{1}", dateNumber, passedLevels);
}

void CheckPanelPopMgr::CheckOneGroupIsNeedPop(std::any data)
{
    // Cleared before the early return, so a visit that is skipped does not keep the data of the
    // one before.
    userData.reset();
    if ((SEAM(g_Seams, isGuide).Or(false)) || (SEAM(g_Seams, isInReview).Or(false))) return;
    // Must be stored before the loop, because CheckGiftReward hands it on to its panel.
    userData = std::move(data);
    for (int i = 0; i < PopCheckSeams::CheckCount; ++i)
    {
        // A filled slot replaces the built-in check of the same index; the two never both run.
        if (g_Seams.checks[i])
            g_Seams.checks[i]();
        else if (i == 2)
            CheckPushOffPanel();
        else if (i == 3)
            CheckGiftReward();
        else if (i == 5)
            CheckContinuousBoxesPanel();
        else if (i == 13)
            CheckTurnPlateUI();
    }
}

void CheckPanelPopMgr::PopPanel(int group)
{
    ChangeState(PanelState::Auto);
    // A pause left from earlier would otherwise make PopNextPanel stop at its first test.
    isPause = false;
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->CheckPanelQueuePopup(group);
    // Set after the queue has started, so on a first run a PopNextPanel call made from inside that
    // start is still refused.
    CurrentState = PopPanelState::PopNext;
}

// Opens no panel itself: when the pause, state and queue tests pass, it fires an event carrying
// LastSceneGroup and leaves the rest to the listeners.
void CheckPanelPopMgr::PopNextPanel()
{
    if (isPause)
    {
        Platform::Log::Info(Cyan, "Pop-ups stopped");
        return;
    }
    if (CurrentState != PopPanelState::PopNext)
    {
        Platform::Log::Info("The next pop-up cannot open now");
        return;
    }
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // A group that cannot pop any further ends the run here: the state goes to None and no event
    // is fired.
    if (!ui->CanBePopNext(LastSceneGroup))
    {
        ChangeState(PanelState::None);
        return;
    }
    if (LastSceneGroup == PanelConfig::ShopGroup && ui->GetOpenUICount(UIConfig::UILayer::Panel) == 0)
        ChangeState(PanelState::None);
    ChangeState(PanelState::Auto);
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(this, CheckPanelPopEventArgs::Create(LastSceneGroup));
}

void CheckPanelPopMgr::ChangeState(PanelState state)
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->ChangeState(state);
}

// Pops once per event id. Only the presence of the key counts, so an event with id 12 is done once
// Active_12 exists, while a following event with a new id pops again.
void CheckPanelPopMgr::CheckPushOffPanel()
{
    const int id = OpenIdOf(PushOff);
    PlayerSettingComponent* settings = Settings();
    if (id == 0 || settings == nullptr) return;
    const std::string key = fmt::format("Active_{0}", id);
    if (settings->HasSetting(key)) return;
    // Marked when the screen shows: an entry the queue drops pops on a later visit.
    Queue(
        UIName::PushOffDetailsPanel,
        [key]
        {
            // Looked up again because this runs when the panel shows, which may be long after the
            // check, and the component may be gone by then.
            if (PlayerSettingComponent* s = Settings())
            {
                // The value is not read by the check; HasSetting needs only the key.
                s->SetInt(key, 0);
                s->Save();
            }
        },
        {}, false);
}

// Pops at most once per local calendar day for each event id, judged by the time stored when the
// panel last showed.
void CheckPanelPopMgr::CheckContinuousBoxesPanel()
{
    const int id = OpenIdOf(ContinuousBox);
    PlayerSettingComponent* settings = Settings();
    if (id == 0 || settings == nullptr) return;
    const std::string key = fmt::format("ContinuousBoxes_{0}", id);
    const std::string stored = settings->GetString(key);
    if (!stored.empty())
    {
        try
        {
            // The marker is Unix milliseconds in UTC. It is turned into ticks and then into local
            // time, so that the day changes at local midnight: shown at 23:50 and visited at
            // 00:10, the dates differ and the panel pops again.
            const DateTime last = WallClock::ToLocal(DateTime::FromTicks(
                DateTime::UnixEpochTicks + std::stoll(stored) * DateTime::TicksPerMillisecond, DateTimeKind::Utc));
            if (DateNumber(last) == DateNumber(WallClock::Now())) return;
        }
        catch (const std::exception&)
        {
            // Does not return: the panel is queued as if it had never been shown, and showing it
            // replaces the unreadable marker.
            Platform::Log::Warning("ContinuousBoxes marker \"{0}\" is not a time; it is written again", stored);
        }
    }
    Queue(
        UIName::ContinuousBoxesPanel,
        [key]
        {
            if (PlayerSettingComponent* s = Settings())
            {
                s->SetString(key, std::to_string(WallClock::UnixMillisecondsNow()));
                s->Save();
            }
        },
        {}, false);
}

// Pops the daily gift once the player's top level has risen by at least two since the day's record
// was started. Rows are taken by position: the first is the opening gift, the second the daily
// one.
void CheckPanelPopMgr::CheckGiftReward()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRGiftreward>() : nullptr;
    if (table == nullptr || !SEAM(g_Seams, checkCondition).Ready() || !SEAM(g_Seams, topLevel).Ready()) return;
    const std::vector<const DRGiftreward*> rows = table->GetAllDataRows();
    // The first gift's condition gates the daily gift too, and with fewer than two rows there is
    // no daily gift to offer.
    if (rows.size() < 2 || !g_Seams.checkCondition(rows[0]->Active_condition())) return;
    const DateTime now = WallClock::Now();
    const std::string today = fmt::format("{:04}/{:02}/{:02}", now.Year(), now.Month(), now.Day());
    // The first gift has no screen of its own: it counts as given at the first visit its
    // condition holds, which opens the daily gift's record.
    const std::string first = fmt::format("Giftreward_{0}", rows[0]->Id());
    // Written only while empty, so later visits keep the date of the first one.
    if (Analytics::Get(first).empty()) Analytics::Set(first, today);
    if (!g_Seams.checkCondition(rows[1]->Active_condition())) return;
    const std::optional<int> top = g_Seams.topLevel();
    if (!top) return;
    const std::string key = fmt::format("Giftreward_{0}", rows[1]->Id());
    if (Analytics::Get(key + "_Date") != today)
    {
        // The first visit of a day only starts the day's record.
        Analytics::Set(key + "_Date", today);
        // Date, count and level are reset together; the level is the baseline that later visits of
        // the same day are compared with.
        Analytics::Set(key + "_Count", "0");
        Analytics::Set(key + "_Level", std::to_string(*top));
        return;
    }
    const std::string level = Analytics::Get(key + "_Level");
    // A count of 1 ends the offer for the day, and without a baseline level there is nothing to
    // compare.
    if (Analytics::Get(key + "_Count") == "1" || level.empty()) return;
    int stored = 0;
    try
    {
        stored = std::stoi(level);
    }
    catch (const std::exception&)
    {
        Platform::Log::Warning("{0}_Level holds \"{1}\"; the day's record starts again", key, level);
        // The current level becomes the new baseline, so nothing pops on this visit.
        Analytics::Set(key + "_Level", std::to_string(*top));
        return;
    }
    // With a stored level of 10, a top level of 11 gives 1 and does not pop; 12 gives 2 and does.
    if (*top - stored > 1) Queue(UIName::GiftRewardPanel, {}, userData, true);
}

void CheckPanelPopMgr::CheckTwoGroupIsNeedPop(std::any data)
{
    userData.reset();
    if (SEAM(g_Seams, isGuide).Or(false)) return;
    userData = std::move(data);
    CheckAdvertising();
}

void CheckPanelPopMgr::CheckAdvertising()
{
    const std::optional<int> count = SEAM(g_Seams, advertRow2Count).Or(std::nullopt);
    if (!count || !SEAM(g_Seams, advertRow2Show).Or(false)) return;
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // Captures the raw UI pointer, which is fine only because the lambda is called within this
    // method and not kept.
    auto queue = [ui, this]
    { ui->OpenQueuePanel(UIName::AdvertisingPanel, UIConfig::UILayer::Panel, {}, this, true, PanelConfig::ShopGroup); };
    // No daily limit: the stored day and count are neither read nor written.
    if (*count == -1)
    {
        queue();
        return;
    }
    // The day is stored in the same form in every language.
    const std::string today = ViewHelp::Today();
    if (Analytics::Get("AdvertisingTime2") != today)
    {
        // Stored before the count is tested, so a day with a count of 0 is also marked as begun.
        Analytics::Set("AdvertisingTime2", today);
        if (*count < 1) return;
        queue();
        Analytics::Set("Advertising2", "0");
        return;
    }
    int shown = 0;
    try
    {
        shown = std::stoi(Analytics::Get("Advertising2"));
    }
    catch (const std::exception&)
    {
        shown = 0;
    }
    if (shown < *count) queue();
}

void CheckPanelPopMgr::CheckTaskPanel()
{
    // Both seams default to false, so the panel is queued only when both are filled and answer
    // true.
    if (!SEAM(g_Seams, backFromLevelOrDrama).Or(false)) return;
    if (!SEAM(g_Seams, checkCondition).Or(false, 22)) return;
    Queue(UIName::TaskPanel, {}, this, false);
}

// Has two ways to pop. Without a marker for today it is the day's first pop; with one, the wheel
// pops again only when turnPlateCanAutoPop agrees and this passed-level count has not popped yet
// today.
void CheckPanelPopMgr::CheckTurnPlateUI()
{
    PlayerSettingComponent* settings = Settings();
    if (settings == nullptr || OpenIdOf(TurnPlate) == 0 || !SEAM(g_Seams, turnPlateOpen).Or(false)) return;
    const DateTime now = WallClock::Now();
    const int today = DateNumber(now);
    const std::string todayKey = TurnPlateDayKey(today);
    std::string finishKey;
    if (settings->HasSetting(todayKey))
    {
        const int passed = SEAM(g_Seams, turnPlatePassLevelTimes).Or(0);
        finishKey = TurnPlateFinishKey(today, passed);
        if (!SEAM(g_Seams, turnPlateCanAutoPop).Or(false) || settings->HasSetting(finishKey)) return;
    }
    else
    {
        const std::string yesterday = settings->GetString(TurnPlateDayKey(DateNumber(now.AddDays(-1))));
        if (!yesterday.empty())
        {
            try
            {
                // Keeps the wheel from popping twice around midnight. The limit is 1,800,000 ms:
                // shown at 23:50 and visited at 00:10, 1,200,000 ms have passed and it waits; at
                // 00:25 it is 2,100,000 ms and it pops.
                if (WallClock::UnixMillisecondsNow() - std::stoll(yesterday) < 30LL * 60 * 1000) return;
            }
            catch (const std::exception&)
            {
                Platform::Log::Warning("TurnPlate marker \"{0}\" is not a time", yesterday);
            }
        }
        // Runs only for the day's first pop, and before the panel is queued.
        SEAM(g_Seams, turnPlatePrepare)();
    }
    Queue(
        UIName::TurnPlatePanel,
        [todayKey, finishKey]
        {
            PlayerSettingComponent* s = Settings();
            if (s == nullptr) return;
            // An empty finish key means this was the day's first pop, which uses up no
            // passed-level count.
            if (!finishKey.empty()) s->SetBool(finishKey, true);
            // Rewritten on both ways, so the half-hour wait after midnight counts from the latest
            // showing.
            s->SetString(todayKey, std::to_string(WallClock::UnixMillisecondsNow()));
            s->Save();
        },
        {}, true);
}
} // namespace Orvik
