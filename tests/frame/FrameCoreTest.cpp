/*
 * Covers the parts the app frame rests on: singleton lifetime and teardown order, model
 * registration, cinema state words, and the analytics front end. Several of these keep
 * process-wide state, so tests reset the registry, Analytics and the wall clock around their work.
 * Order is checked through journals that destructors and model callbacks append to. The analytics
 * tests configure an environment, send events, and then look at the recording SDK, the stored
 * preferences or the caller's own properties.
 */
#include "frame/analytics/Analytics.h"
#include "frame/app/AppRoot.h"
#include "frame/asset/AssetCaches.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/ModuleComponent.h"
#include "frame/core/Singleton.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/time/WallClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// The private constructor keeps other code from making a second object; the friend declaration
// lets the Singleton base build the one instance.
class Hidden final : public Singleton<Hidden>
{
public:
    int value = 0;

private:
    friend class Singleton<Hidden>;
    Hidden() = default;
};
class Other final : public Singleton<Other>
{
    friend class Singleton<Other>;
    Other() = default;
};

TEST(SingletonTest, OneInstancePerClassEvenWithAPrivateConstructor)
{
    Hidden::Instance().value = 5;
    EXPECT_EQ(&Hidden::Instance(), &Hidden::Instance());
    EXPECT_EQ(Hidden::Instance().value, 5);
    // Each class instantiates its own Singleton template, so the instances are separate.
    EXPECT_NE(static_cast<void*>(&Hidden::Instance()), static_cast<void*>(&Other::Instance()));
    Hidden::DestroyInstance();
    EXPECT_FALSE(Hidden::HasInstance());
}

// Shared by the destructors below. It lives in a function so that it is built on first use, before
// anything is written to it.
std::vector<std::string>& DestroyJournal()
{
    static std::vector<std::string> journal;
    return journal;
}
// Builds Leaf while it is built itself, so Leaf is the older of the two.
class Leaf final : public Singleton<Leaf>
{
    friend class Singleton<Leaf>;
    Leaf() = default;

public:
    ~Leaf() { DestroyJournal().push_back("leaf"); }
};
class Branch final : public Singleton<Branch>
{
    friend class Singleton<Branch>;
    Branch() { Leaf::Instance(); }

public:
    ~Branch() { DestroyJournal().push_back("branch"); }
};
class JournalSingle final : public ModelSingle<JournalSingle>
{
public:
    ~JournalSingle() { DestroyJournal().push_back("journal"); }
};

TEST(AppRootTest, UninstallDestroysEverySingletonNewestFirst)
{
    DestroyJournal().clear();
    // Singletons left over from earlier tests would spoil the exact counts below, so the registry
    // starts empty.
    SingletonRegistry::DestroyAll();
    JournalSingle::Instance();
    UpdateManager::Instance();
    Branch::Instance();
    SpriteCacheManager::Instance();
    Hidden::Instance();
    Hidden::DestroyInstance(); // dropped early: not destroyed twice
    // The five are JournalSingle, UpdateManager, Leaf, Branch and SpriteCacheManager. Leaf is
    // counted although the test never asks for it, and Hidden is already gone.
    EXPECT_EQ(SingletonRegistry::LiveCount(), 5u);

    AppRoot::Uninstall();

    EXPECT_EQ(SingletonRegistry::LiveCount(), 0u);
    // Reverse order of completion: Branch finished after the Leaf it uses, so it goes first and
    // Leaf is still alive while Branch is destroyed. The other two singletons do not write to the
    // journal.
    EXPECT_EQ(DestroyJournal(), (std::vector<std::string>{"branch", "leaf", "journal"}));
    EXPECT_FALSE(JournalSingle::HasInstance());
    EXPECT_FALSE(UpdateManager::HasInstance());
    EXPECT_FALSE(Branch::HasInstance());
    EXPECT_FALSE(Leaf::HasInstance());
    EXPECT_FALSE(SpriteCacheManager::HasInstance());
    // A fresh world builds them again.
    JournalSingle::Instance();
    // Uninstall leaves the registry usable: a new instance registers again and counts as one.
    EXPECT_EQ(SingletonRegistry::LiveCount(), 1u);
    JournalSingle::DestroyInstance();
    EXPECT_EQ(SingletonRegistry::LiveCount(), 0u);
}

// Records its calls in a vector owned by the test, which must outlive the model because only a
// reference is kept.
struct JournalModel final : IModelBase
{
    JournalModel(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
    void Initial() override { journal.push_back("init " + name); }
    void Clear() override { journal.push_back("clear " + name); }
    std::vector<std::string>& journal;
    std::string name;
};

TEST(ModelComponentTest, ClearThenInitialiseInRegistrationOrder)
{
    std::vector<std::string> journal;
    JournalModel login(journal, "login"), user(journal, "user"), team(journal, "team");
    ModelComponent models;
    // The component receives plain pointers to locals. They are declared before it and are
    // therefore destroyed after it.
    models.Register(&login);
    models.Register(&user);
    models.Register(&team);
    models.Clear();
    models.Initialize();
    // Each call runs over all models before the next begins, so no model is initialised while
    // another still holds old data.
    EXPECT_EQ(journal, (std::vector<std::string>{"clear login", "clear user", "clear team", "init login", "init user",
                                                 "init team"}));
}

TEST(ModuleComponentTest, CinemaWords)
{
    EXPECT_STREQ(ModuleComponent::CinemaStateWord(2), "Looping");
    // A state number without a word of its own falls back to "Not started".
    EXPECT_STREQ(ModuleComponent::CinemaStateWord(9), "Not started");
}

TEST(AnalyticsTest, GameVersionIsOverwrittenWithAWarning)
{
    Testing::LogCapture log;
    Analytics::ResetForTests();
    AnalyticsEnvironment env;
    env.appVersion = "2.0.1";
    env.internalResourceVersion = 12;
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    // Ownership moves into Analytics, so this pointer is good for reading just as long as
    // Analytics keeps the SDK.
    LocalAnalyticsSdk* raw = sdk.get();
    Analytics::Configure(env, std::move(sdk));
    AnalyticsProperties p = {{"game_version", "old"}, {"g_level", 3}};
    Analytics::Track("g_level_start", p);
    // Track writes into the caller's object: the old value is replaced by app version and resource
    // version joined with a dot, "2.0.1" and 12.
    EXPECT_EQ(p["game_version"], "2.0.1.12");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Analytics.Track has exist key game_version"));
    ASSERT_EQ(raw->events.size(), 1u);
    EXPECT_TRUE(raw->userProperties.contains("g_user_event_time"));
    Analytics::ResetForTests();
}

// The resource version is asked when an event goes out, so an update check that changes
// it is seen; the editor sends the app version alone.
TEST(AnalyticsTest, GameVersionFollowsTheCurrentResourceVersion)
{
    Analytics::ResetForTests();
    int resource = 1;
    AnalyticsEnvironment env;
    env.appVersion = "1.2.3";
    env.internalResourceVersion = 99;
    // The callback takes precedence over the fixed 99, and it captures by reference so that a
    // later change is seen.
    env.currentResourceVersion = [&resource] { return resource; };
    Analytics::Configure(env, nullptr);
    EXPECT_EQ(Analytics::VersionText(), "1.2.3.1");
    resource = 4;
    AnalyticsProperties p = AnalyticsProperties::object();
    // No SDK is configured, yet the properties are still stamped, so the version can be read from
    // p.
    Analytics::Track("g_level_start", p);
    EXPECT_EQ(p["game_version"], "1.2.3.4");
    env.isEditor = true;
    // The editor flag takes effect through a new Configure call, because the environment is handed
    // over there.
    Analytics::Configure(env, nullptr);
    EXPECT_EQ(Analytics::VersionText(), "1.2.3");
    Analytics::ResetForTests();
}

TEST(AnalyticsTest, GameEventsOncePerLocalDayAndOncePerPlayer)
{
    Analytics::ResetForTests();
    // One minute before midnight, so that a step of two minutes later on crosses into a new day.
    WallClock::SetFixed(DateTime::FromParts(2024, 3, 1, 23, 59, 0, 0, DateTimeKind::Utc), 0);
    Platform::PlayerPrefs prefs;
    int64_t player = 1;
    std::vector<std::string> sent;
    AnalyticsEnvironment env;
    env.prefs = &prefs;
    // Captured by reference: assigning to player switches the user without configuring again.
    env.playerId = [&] { return player; };
    env.gameEventSink = [&](const std::string& n, const std::string& k, const std::string&)
    { sent.push_back(n + "/" + k); };
    Analytics::Configure(env, nullptr);
    Analytics::TrackGameEventPerDay("custom_loss", "step", "1");
    Analytics::TrackGameEventPerDay("custom_loss", "step", "1");
    EXPECT_EQ(sent.size(), 1u);
    // The stored key joins player id and event key, and its value is the day of the last send. A
    // repeat on the same day finds that date and is dropped.
    EXPECT_EQ(prefs.GetString("Analytics_1_step"), "2024/03/01");
    // Now 00:01 on 2 March: the stored day no longer matches, so the event goes out again.
    WallClock::SetFixed(DateTime::FromParts(2024, 3, 2, 0, 1, 0, 0, DateTimeKind::Utc), 0);
    Analytics::TrackGameEventPerDay("custom_loss", "step", "1");
    EXPECT_EQ(sent.size(), 2u);

    // The running total goes from 2 to 3 here, since the second call finds the mark of the first.
    // Player 2 has no mark yet, which makes it 4.
    Analytics::TrackGameEventPerUser("once", "first", "1");
    Analytics::TrackGameEventPerUser("once", "first", "1");
    EXPECT_EQ(sent.size(), 3u);
    player = 2;
    Analytics::TrackGameEventPerUser("once", "first", "1");
    EXPECT_EQ(sent.size(), 4u);
    // The fixed clock is shared by the whole process and would freeze time for later tests.
    WallClock::ResetSource();
    Analytics::ResetForTests();
}

TEST(AnalyticsTest, NetworkStepsStopWhenDisabledButTheResultStillGoes)
{
    Analytics::ResetForTests();
    auto sdk = std::make_unique<LocalAnalyticsSdk>();
    LocalAnalyticsSdk* raw = sdk.get();
    Analytics::Configure({}, std::move(sdk));
    // Silences the individual loading steps, so "login" records nothing, while the final result
    // below is still sent.
    Analytics::DisableTrackLoadingNetwork();
    Analytics::TrackLoadingNetwork("login", true, true);
    EXPECT_TRUE(raw->events.empty());
    Analytics::TrackLoadingNetworkResult(true);
    ASSERT_EQ(raw->events.size(), 1u);
    EXPECT_EQ(raw->events[0].eventName, "g_network");
    EXPECT_EQ(raw->events[0].properties["g_network_state"], "success");
    AnalyticsProperties p = {{"x", 1}};
    // A sign-in result needs a start before it. None was tracked, so the count stays at the one
    // network event.
    Analytics::TrackFacebookSignInResult(p);
    EXPECT_EQ(raw->events.size(), 1u) << "no result before a sign-in start";
    Analytics::ResetForTests();
}
} // namespace
} // namespace Orvik
