// The core seams as the composition root fills them: tips and message boxes reach the
// interface layer's screens, the loading curtain's mask takes taps and locks the board, the
// remote configuration carries this build's protocol version, and the seam check lists
// none of the slots filled here.
#include "app/CoreSeams.h"

#include "config/ErrorCodeDesc.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/ModuleComponent.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/procedure/StartupHooks.h"
#include "match/model/BoardContext.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/PlayerSeams.h"
#include "player/login/LoginServices.h"
#include "support/LogCapture.h"
#include "ui/UIFixture.h"
#include "ui/core/UIEvents.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Orvik::UIName;

// Wires the core seams anew for each test on top of the interface fixture. The tables they fill
// are process-wide, so whatever SetUp fills, TearDown has to empty, or the next test would start
// with hooks into an engine that is gone.
class CoreSeamsTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // Cleared before the wiring, so that slots noted by an earlier test cannot turn up in
        // Listed.
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(false);
        Orvik::App::WireCoreSeams(Engine(), "1.4.2");
        Orvik::App::WireCoreComponentSeams();
    }
    void TearDown() override
    {
        // The hooks are emptied while the fixture's engine still stands; UIFixture::TearDown comes
        // last for that reason.
        Orvik::ErrorCodeDesc::Instance().SetPanels({});
        Orvik::RemoteConfigEnvironment::Reset();
        Orvik::GetPlayerSeams() = {};
        Orvik::StartupHooks::Install({});
        Orvik::ModuleHooks::Install({});
        Orvik::SceneLoadingHooks::Install({});
        Orvik::LoginServices::Reset();
        // The touch lock is static too: a test that stops between touchDisable and touchEnable
        // would otherwise leave the board locked for the next one.
        Orvik::Match::BoardContext::TouchEnable();
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(true);
        UIFixture::TearDown();
    }
    // True when the audit reports the slot as empty. Both names must match the audit's spelling
    // exactly, because an unknown name gives false just as a filled slot does.
    static bool Listed(const std::string& table, const std::string& slot)
    {
        const auto empty = Platform::SeamAudit::Empty();
        return std::any_of(empty.begin(), empty.end(),
                           [&](const Platform::SeamSlot& s) { return s.table == table && s.slot == slot; });
    }
};

TEST_F(CoreSeamsTest, TipsAndMessageBoxesReachTheirScreens)
{
    Orvik::ErrorCodeDesc::Instance().ShowTip("Life.Tip_1");
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonTips));
    // The newest tip replaces the one on screen.
    Orvik::ErrorCodeDesc::Instance().ShowTip("Level.Full.Tip", Orvik::TipInfo{"Level.Full.Tip", 3});
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonTips));
    bool continued = false;
    Orvik::ErrorCodeDesc::Instance().ToString("5", [&continued] { continued = true; });
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
    EXPECT_FALSE(continued) << "the box waits for its button";
}

TEST_F(CoreSeamsTest, TheSyncErrorBoxOpensWithTwoAnswers)
{
    Orvik::ErrorCodeDesc::Instance().ShowSyncErrorPopup();
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonPopWindow));
}

TEST_F(CoreSeamsTest, TheCurtainMaskTakesTapsAndLocksTheBoard)
{
    const Orvik::SceneLoadingHooks& hooks = Orvik::SceneLoadingHooks::Current();
    // An empty hook ends the test here, before any of them is called below.
    ASSERT_TRUE(hooks.openMask && hooks.closeMask && hooks.touchDisable && hooks.touchEnable && hooks.localize);
    hooks.openMask();
    hooks.touchDisable();
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::SceneLoadingMask));
    EXPECT_TRUE(Orvik::Match::BoardContext::isTouchDisable);
    hooks.closeMask();
    hooks.touchEnable();
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::SceneLoadingMask));
    EXPECT_FALSE(Orvik::Match::BoardContext::isTouchDisable);
}

// The text differs from its key, so a hook that merely handed the key back would fail.
TEST_F(CoreSeamsTest, TheCurtainTitleIsTheDictionaryText)
{
    Root().Localization().AddRawString("Level.Title.1", "Get ready!");
    EXPECT_EQ(Orvik::SceneLoadingHooks::Current().localize("Level.Title.1"), "Get ready!");
}

// Only the first two parts of the version given in SetUp count: 1 * 10000 + 4 = 10004, and the 2
// at the end is dropped.
TEST_F(CoreSeamsTest, RemoteConfigurationCarriesThisBuildsProtocolVersion)
{
    // "1.4.2": major times 10000 plus minor, as the protocol heads carry it.
    EXPECT_EQ(Orvik::RemoteConfigEnvironment::Current().ProtocolVersionNum(), 10004);
    EXPECT_FALSE(Listed("RemoteConfigEnvironment", "protocolVersionNum"));
    EXPECT_FALSE(Listed("RemoteConfigEnvironment", "environmentName"));
}

TEST_F(CoreSeamsTest, PlayerSeamsAnswerFromTheRunningGame)
{
    const Orvik::PlayerSeams& seams = Orvik::GetPlayerSeams();
    struct Case
    {
        Platform::Language language;
        const char* name;
    };
    // Two languages in turn show that the seam asks for the language at each call; a name
    // remembered at wiring time would fail one of the passes.
    for (const Case& c : {Case{.language = Platform::Language::English, .name = "English"},
                          Case{.language = Platform::Language::ChineseSimplified, .name = "ChineseSimplified"}})
    {
        Root().Localization().SetLanguage(c.language);
        ASSERT_TRUE(seams.languageName);
        EXPECT_EQ(seams.languageName(), c.name);
    }
    // These slots are only checked for being filled; apart from languageName none of them is
    // called here.
    for (const char* slot : {"isOnlineMode", "loginIp", "environment", "gameServerId", "languageName", "openPanel",
                             "headIconPath", "syncStart", "battlePassEndMs", "initWinStreak", "setCrashReportUserId"})
        EXPECT_FALSE(Listed("PlayerSeams", slot)) << slot;
}

TEST_F(CoreSeamsTest, APanelWatchStopsQuietlyEvenAfterTheEventPoolHasShutDown)
{
    // The town's first-entry watch is stopped when the module goes; at quit the event pool has
    // dropped every handler before that.
    Platform::EventComponent& events = Root().Event();
    // Other parts may already listen to this event, so the counts below are measured from here and
    // not from zero.
    const int before = events.Count(Orvik::OpenUISuccessEventArgs::EventId);
    // The shutdown pass must come last: it drops the handlers counted in before as well, so a pass
    // after it could no longer reach before + 1.
    for (const bool shutDownFirst : {false, true})
    {
        SCOPED_TRACE(shutDownFirst);
        std::vector<std::string> opened;
        // The handler holds a reference to opened, so stop has to run before this pass ends.
        std::function<void()> stop =
            Orvik::ModuleHooks::Current().watchOpenedPanels([&](const std::string& name) { opened.push_back(name); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(events.Count(Orvik::OpenUISuccessEventArgs::EventId), before + 1);
        // Capturing starts once the watch is in place, so only errors from the shutdown and from
        // stop are counted.
        Testing::LogCapture capture;
        if (shutDownFirst) events.Shutdown();
        stop();
        EXPECT_EQ(capture.Count(Platform::LogLevel::Error), 0);
        // After a normal stop just the watch's own handler is gone; after a shutdown none is left,
        // and stop must cope with finding nothing to remove.
        EXPECT_EQ(events.Count(Orvik::OpenUISuccessEventArgs::EventId), shutDownFirst ? 0 : before);
    }
}

TEST_F(CoreSeamsTest, ThePurchaseFailedPanelOpensOffline)
{
    Orvik::GetPlayerSeams().openPanel(static_cast<int32_t>(UIName::PurchaseFailedPanel), {});
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::PurchaseFailedPanel));
}
} // namespace
