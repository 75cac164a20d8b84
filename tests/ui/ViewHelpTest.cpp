/*
 * Exercises the per-screen helper that owns event subscriptions, timers, loaded prefabs and
 * sprites, together with the day counters and time texts near it. Most tests create a ViewHelp,
 * start something through it, pump frames so that timers and loads can run, and then look at what
 * is left in the engine or the event component. The time tests first add raw strings, since the
 * texts depend on the localization table, and the day counter test fixes the clock and gives it
 * back at the end.
 */
#include "ui/ViewHelp.h"

#include "frame/analytics/Analytics.h"
#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIFixture.h"
#include "ui/core/PrefabBase.h"
#include "ui/core/SafeAssetName.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/util/UIUtils.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
// Counts deliveries, so a handler that was registered twice would show as two closes for one
// event.
struct Listener
{
    void OnClose(Platform::EventSender, const Platform::EventArgsBase&) { ++closes; }
    int closes = 0;
};

class ViewHelpTest : public Testing::UIFixture
{
};

TEST_F(ViewHelpTest, ADuplicateSubscriptionIsRefusedAndReleaseUnsubscribes)
{
    ViewHelp help;
    Listener listener;
    help.SubscribeEvent(UGUICloseEventArgs::EventId, &listener, &Listener::OnClose);
    // The same id, object and method again: it is logged and dropped, which keeps the count at 1
    // and the delivery below single.
    help.SubscribeEvent(UGUICloseEventArgs::EventId, &listener, &Listener::OnClose);
    EXPECT_TRUE(Logs().Contains(fmt::format("Event registered twice: event id {0}", UGUICloseEventArgs::EventId)));
    EXPECT_EQ(Root().Event().Count(UGUICloseEventArgs::EventId), 1);
    Root().Event().FireNow(nullptr, UGUICloseEventArgs::Create(UIName::TaskPanel));
    EXPECT_EQ(listener.closes, 1);
    help.Release();
    // Release may be called again; the second call finds nothing to unsubscribe.
    help.Release();
    EXPECT_EQ(Root().Event().Count(UGUICloseEventArgs::EventId), 0);
    EXPECT_EQ(help.SubscriptionCount(), 0u);
}

TEST_F(ViewHelpTest, TimersStartedThroughTheHelperStopOnRelease)
{
    ViewHelp help;
    int runs = 0;
    help.AddIntervalCall([&] { ++runs; }, 0.1f, 0, true, true);
    // Checked before the first Pump, so this run can't have come from the timer.
    EXPECT_EQ(runs, 1) << "startDo runs it at once";
    Pump(12);
    // The count is taken just before Release and compared after more frames, so the test doesn't
    // depend on how many intervals fit into the pumped time.
    const int before = runs;
    EXPECT_GT(before, 1);
    help.Release();
    Pump(30);
    EXPECT_EQ(runs, before);
}

// A widget destroyed by a scene change takes its helper with it: nothing may reach it later.
TEST_F(ViewHelpTest, ADestroyedHelperLeavesNoTimerOrSubscriptionBehind)
{
    int runs = 0;
    Listener listener;
    {
        // The inner scope ends the helper's life without a call to Release, so its destructor has
        // to do the same cleanup. The listener and runs live outside it and can show a late call.
        ViewHelp help;
        help.SetTimeOut([&] { ++runs; }, 0.05f);
        help.SubscribeEvent(UGUICloseEventArgs::EventId, &listener, &Listener::OnClose);
    }
    Pump(30);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Root().Event().Count(UGUICloseEventArgs::EventId), 0);
}

TEST_F(ViewHelpTest, DayCountersUseTheSameDateInEveryLanguage)
{
    AnalyticsEnvironment environment;
    // The counters are stored through Analytics, so it needs a store before the first read.
    environment.prefs = &Engine().Prefs();
    Analytics::Configure(std::move(environment), nullptr);
    WallClock::SetFixed(DateTime::FromParts(2026, 12, 27, 10, 0, 0), 0);
    // Reading is not passive: with no count for the day it returns the given default and stores
    // the current day under the key plus \"Day\", as the next check shows.
    EXPECT_EQ(ViewHelp::GetDayRefreshValue("town_main_ad_times", 0), 0);
    EXPECT_EQ(Analytics::Get("town_main_ad_timesDay"), "2026-12-27");
    ViewHelp::SetRefreshDayValue("town_main_ad_times", 1);
    EXPECT_EQ(ViewHelp::GetDayRefreshValue("town_main_ad_times", 0), 1);
    // One minute past midnight is enough: the calendar day is compared, not the hours passed since
    // the last write.
    WallClock::SetFixed(DateTime::FromParts(2026, 12, 28, 0, 1, 0), 0);
    EXPECT_EQ(ViewHelp::GetDayRefreshValue("town_main_ad_times", 0), 0) << "a new day restarts the count";
    // The stored day still matches here, so only the unreadable number can cause the fallback to
    // the default.
    Analytics::Set("town_main_ad_times", "x1");
    EXPECT_EQ(ViewHelp::GetDayRefreshValue("town_main_ad_times", 0), 0) << "a damaged count restarts too";
    // The clock and Analytics are shared by the process; left as they are, they would carry the
    // fixed time and this engine's prefs into later tests.
    WallClock::ResetSource();
    Analytics::Configure({}, nullptr);
}

TEST_F(ViewHelpTest, TimeTexts)
{
    Root().Localization().AddRawString("System.Time.D", "{0}d");
    EXPECT_EQ(ViewHelp::GetTimeBySecondToH(7200), "2" + Root().Localization().GetString("System.Time.Hours"))
        << "a unit without a number's place follows the number";
    // Whole units only: 3599 / 60 is 59 with the rest dropped, and one second more switches the
    // text to hours.
    EXPECT_EQ(ViewHelp::GetTimeBySecondToHOrM(3599), "59" + Root().Localization().GetString("System.Time.M"));
    EXPECT_EQ(ViewHelp::GetTimeBySecondToHOrM(3600), "1" + Root().Localization().GetString("System.Time.Hours"));
}

TEST_F(ViewHelpTest, CountdownsFillTheNumbersPlaceOfTheirUnits)
{
    Root().Localization().AddRawString("System.Time.D", "{0}d");
    Root().Localization().AddRawString("System.Time.H", "{0}h");
    Root().Localization().AddRawString("System.Time.M", "{0}m");
    Root().Localization().AddRawString("System.Time.Days", "{0} days");
    Root().Localization().AddRawString("Team.Tip.ago", "ago");
    // 90061 is 86400 + 3600 + 61, so days and hours show and the rest is dropped. 172800 is
    // exactly two days and uses the longer days text with no hours. 3725 is below a day and
    // becomes a clock, 1 h, 2 min and 5 s.
    const std::pair<int64_t, const char*> countdowns[] = {{90061, "1d 1h"}, {172800, "2 days"}, {3725, "01:02:05"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(UIUtils::CountdownRule(seconds), text) << seconds;
    // The two spaces before \"ago\" are part of the expected text when the hours are zero.
    EXPECT_EQ(UIUtils::ChatTime(365 * 86400), "365 days  ago");
    EXPECT_EQ(UIUtils::ChatTime(3725), "1h 2m ago");
}

TEST_F(ViewHelpTest, LoadPrefabAttachesTheTemplateClass)
{
    ViewHelp help;
    Platform::SceneObject* made = nullptr;
    help.LoadPrefab(UguiIPrefabName::GoldBtn, [&](Platform::SceneObject* o) { made = o; });
    // The callback runs only once the load has been served, so made is read after pumping.
    Pump();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "GoldBtn");
    auto* prefab = made->GetComponent<PrefabBase>();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->GetUguiIPrefabName(), UguiIPrefabName::GoldBtn);
    bool called = false;
    // None has no template, and the callback is then never called. Code that waits for it must not
    // pass None.
    help.LoadPrefab(UguiIPrefabName::None, [&](Platform::SceneObject*) { called = true; });
    Pump();
    EXPECT_FALSE(called);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST(SafeAssetNameTest, OnlyPlainNamesBecomePaths)
{
    // The length limit is tested on both sides, 64 accepted and 65 refused. Separators, dots,
    // spaces, colons and letters outside ASCII are refused, so an accepted name can't leave its
    // folder or change the extension.
    const std::pair<std::string, bool> cases[] = {
        {"head_01", true},
        {"Badge-7", true},
        {std::string(64, 'a'), true},
        {"", false},
        {std::string(65, 'a'), false},
        {"../x", false},
        {"a/b", false},
        {"a.b", false},
        {"a b", false},
        {"C:x", false},
        {"\\x", false},
        {"名字", false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(IsSafeAssetName(name), safe) << name;
}

TEST_F(ViewHelpTest, AnUnsafeSpritePathIsRefused)
{
    ViewHelp help;
    bool answered = false;
    // A refused path still answers, at once and with an empty string, so a caller waiting for the
    // sprite isn't left hanging. No frame is pumped before the check, and nothing is recorded for
    // a later release.
    help.LoadSprite(
        "Assets/GameMain/Sprites/Avatar/../../../etc/passwd.png", nullptr,
        [&](const std::string& path)
        {
            answered = true;
            EXPECT_TRUE(path.empty());
        },
        true);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(help.SpriteUrls().empty());
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(ViewHelpTest, AUnitTextWithTheNumbersPlaceGetsTheNumberThere)
{
    Root().Localization().AddRawString("System.Time.Hours", "{0}h");
    Root().Localization().AddRawString("System.Time.M", "{0} min");
    // 5400 s is an hour and a half, and the half is dropped.
    EXPECT_EQ(ViewHelp::GetTimeBySecondToHOrM(5400), "1h");
    EXPECT_EQ(ViewHelp::GetTimeBySecondToHOrM(3599), "59 min");
}

// Chinese hours standing alone read "小时"; beside a day or before minutes the short "时" keeps
// the town's buttons on one line.
TEST_F(ViewHelpTest, ChineseHoursStandingAloneReadInFull)
{
    const std::pair<const char*, const char*> units[] = {{"System.Time.D", "{0}天"},
                                                         {"System.Time.H", "{0}时"},
                                                         {"System.Time.Hours", "{0}小时"},
                                                         {"System.Time.M", "{0}分钟"},
                                                         {"Team.Tip.ago", "前"}};
    for (const auto& [key, text] : units)
        Root().Localization().AddRawString(key, text);
    // The lone hour takes the System.Time.Hours text, while the combined texts below take
    // System.Time.H, so both keys need a translation.
    EXPECT_EQ(ViewHelp::GetTimeBySecondToHOrM(3600), "1小时");
    EXPECT_EQ(ViewHelp::GetTimeBySecondToH(7200), "2小时");
    EXPECT_EQ(UIUtils::CountdownRule(90061), "1天 1时");
    EXPECT_EQ(UIUtils::ChatTime(3660), "1时 1分钟 前");
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(ViewHelpTest, AUIEffectSortsAboveItsPanelOnTheWindowLayer)
{
    ViewHelp help;
    Platform::SceneObject* wrapper = Engine().CreateObject("Wrapper");
    Platform::SceneObject* made = nullptr;
    // 320 is the sorting order and 200 the size, which ends up as a scale of 2.
    help.CreateUIEffect(
        wrapper, "Effect_shouji_common", [&](Platform::SceneObject* o) { made = o; }, 320, 200);
    Pump();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), wrapper);
    EXPECT_EQ(made->Layer(), Platform::Layers::NameToLayer("Window"));
    EXPECT_EQ(made->GetComponent<UIDepth>()->order, 320);
    EXPECT_FALSE(made->GetComponent<UIDepth>()->isUI);
    // Size 200 is twice the effect's own size: its parts are in image pixels, a canvas unit each
    // (a scale of 200 drew a trail of 34-pixel dots over the whole screen).
    EXPECT_FLOAT_EQ(made->LocalScale().x, 2.0f);
}

TEST_F(ViewHelpTest, CountdownsOfAPastEndReadAsZero)
{
    // An end one hour ago would give a negative rest; the text has to stop at zero.
    const DateTime past = DateTime::FromTicks(WallClock::UtcNow().Ticks - DateTime::TicksPerHour, DateTimeKind::Utc);
    EXPECT_EQ(ViewHelp::GetTimeTextByEndTime(past), UIUtils::CountdownRule(0));
    // The argument is read as a number of seconds left, not as a point in time.
    EXPECT_EQ(ViewHelp::GetTimeTextByTimestamp(90061), UIUtils::CountdownRule(90061));
}
} // namespace
} // namespace Orvik
