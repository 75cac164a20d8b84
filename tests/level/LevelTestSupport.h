/*
 * Stands in for everything the level code talks to, so that a test can set the inputs as public
 * fields and read the effects back from public records. LevelFixture wires the fakes into one
 * LevelServices, configures the pool with it and reaches the current helper through the bridge.
 * The fake server replies at once according to a single answer field, which decides whether a call
 * succeeds, fails or is left open. Since bridge, pool and replay executor are singletons, the
 * fixture resets them around each test, and a level has to be opened or started before Helper()
 * can be used.
 */
#pragma once
// Fakes of the level helpers' seams: a player with plain counters, a server that keeps each
// request until the test answers it, screens that record what opened, and a fixed clock.

#include "level/LevelHelperBridge.h"
#include "level/LevelHelperPool.h"
#include "level/LevelSeams.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/framework/EventComponent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{

// Keeps the player as bare numbers that tests set and read directly. Little is enforced: counts
// may go below zero, which lets a wrong charge show up instead of being hidden.
class FakePlayer final : public Orvik::Level::ILevelPlayer
{
public:
    int top = 10;
    int energy = 5;
    int coin = 1000;
    int taskCoin = 0;
    bool inLevel = false;
    std::map<int, int> items;
    // Holds the types in the order they were sent, including those that leave the energy as it
    // was. An empty list therefore proves that no change was asked for, which the energy value
    // alone can't.
    std::vector<int> energyChanges;
    std::map<int, int> localProps;

    int TopLevel() const override { return top; }
    void SetTopLevel(int level) override { top = level; }
    int Energy() const override { return energy; }
    int Coin() const override { return coin; }
    bool IsEnterGame() const override { return inLevel; }
    bool HasItem(int id) const override { return GetItemCount(id) > 0; }
    int GetItemCount(int id) const override
    {
        // Uses find and not operator[], since the method is const and must not create an entry; an
        // unknown id counts as 0.
        auto it = items.find(id);
        return it == items.end() ? 0 : it->second;
    }
    // Type 3 takes a life and type 1 gives one back. Giving back stops at 5, so 5 stays 5, but
    // taking has no lower bound and 0 becomes -1.
    void SendChangeEnergy(int type) override
    {
        energyChanges.push_back(type);
        if (type == 3) --energy;
        if (type == 1) energy = std::min(energy + 1, 5);
    }
    // Id 1001 is credited to the coins and 1002 to the task coins; another id is dropped without a
    // trace.
    void AddResById(int id, int count) override
    {
        if (id == 1001) coin += count;
        if (id == 1002) taskCoin += count;
    }
    // operator[] creates a missing entry at 0, so removing one unit of an item the player never
    // had leaves -1.
    void RemoveCommonItem(int id, int count) override { items[id] -= count; }
    void AddItemById(int id, int count) override { items[id] += count; }
    // With isUse set the count replaces the stored one, otherwise it is added. Setting 4 and then
    // 1 gives 5 without the flag and 1 with it.
    void SetPropInfo(int id, int count, bool isUse) override
    {
        if (isUse)
            localProps[id] = count;
        else
            localProps[id] += count;
    }
    // The pairs come out in ascending id order, as the map keeps them, so tests can compare whole
    // lists.
    std::vector<std::pair<int, int>> LocalProps() const override { return {localProps.begin(), localProps.end()}; }
};

// Every call is stored before it is answered, so a callback that runs within the call already
// finds its request in the list.
class FakeServer final : public Orvik::Level::ILevelServer
{
public:
    std::vector<Orvik::Communication::BeginLevelRequestBean> begins;
    std::vector<Orvik::Communication::EndLevelRequestBean> ends;
    std::vector<Orvik::Communication::UseItemsRequestBean> uses;
    std::vector<Orvik::Communication::BuyRequestBean> buys;
    std::vector<Orvik::Communication::RebackItemsRequestBean> rebacks;
    // 0: answer success at once; another code: fail with it; nullopt: keep pending.
    std::optional<int> answer = 0;

    void BeginLevel(const Orvik::Communication::BeginLevelRequestBean& r,
                    Success<Orvik::Communication::BeginLevelResponseBean> ok, Failed failed) override
    {
        begins.push_back(r);
        Answer(ok, failed);
    }
    void EndLevel(const Orvik::Communication::EndLevelRequestBean& r,
                  Success<Orvik::Communication::EndLevelResponseBean> ok, Failed failed) override
    {
        ends.push_back(r);
        Answer(ok, failed);
    }
    void UseItems(const Orvik::Communication::UseItemsRequestBean& r,
                  Success<Orvik::Communication::UseItemsResponseBean> ok, Failed failed) override
    {
        uses.push_back(r);
        Answer(ok, failed);
    }
    void Buy(const Orvik::Communication::BuyRequestBean& r, Success<Orvik::Communication::BuyResponseBean> ok,
             Failed failed) override
    {
        buys.push_back(r);
        Answer(ok, failed);
    }
    void RebackItems(const Orvik::Communication::RebackItemsRequestBean& r,
                     Success<Orvik::Communication::RebackItemsResponseBean> ok, Failed failed) override
    {
        rebacks.push_back(r);
        Answer(ok, failed);
    }

private:
    // Runs one callback at most, and does so before the request method returns. Success passes a
    // default-constructed response, so the tests see what the level code works out without data
    // from the server.
    template <class R> void Answer(const Success<R>& ok, const Failed& failed)
    {
        // The callbacks are not stored, so setting answer later completes new requests but not one
        // that was left open.
        if (!answer) return;
        if (*answer == 0)
            ok(R{});
        else
            failed(*answer);
    }
};

// Records openings and counts scene changes without showing anything. The opened and data lists
// grow together, so the same index in both describes the same panel.
class FakeScreens final : public Orvik::Level::NullLevelScreens
{
public:
    std::vector<std::string> opened;
    bool gameViewOpen = false;
    int toMatch = 0;
    int toTown = 0;
    std::vector<std::any> data;
    void OpenUI(const std::string& name, const std::string& layer, std::any d) override
    {
        // Joining name and layer lets one string comparison check both, as in
        // "ErrorCodePanel@Tips".
        opened.push_back(name + "@" + layer);
        data.push_back(std::move(d));
    }
    bool IsGameViewOpen() const override { return gameViewOpen; }
    void LoadingToMatch() override { ++toMatch; }
    void LoadingToTown() override { ++toTown; }
    std::string LocalizedText(const std::string& key) const override
    {
        // One key gets a template with a placeholder, so a test can see the code being filled in;
        // any other key comes back unchanged and can be recognised in the result.
        return key == "error_code_200264" ? "code {0}" : key;
    }
};

// No event open unless a test opens one; what the level's end reports is kept.
class FakeLiveEvents final : public Orvik::Level::NullLevelLiveEvents
{
public:
    int pushOffType = -1;                     // the level-target event's goal kind
    bool chefOpen = false;                    // the weekly leaderboard
    int chefType = -1;                        // its goal kind
    int oneHourType = -1;                     // the one-hour match's goal kind
    std::vector<std::pair<int, int>> pushOff; // (event id, count)
    std::vector<int> chef;
    std::vector<int> oneHour;
    int PushOffTargetType() const override { return pushOffType; }
    // Reports event id 1 when the asked type equals the configured one, and 0 otherwise. Tests
    // therefore expect pairs such as {1, 6} in pushOff.
    int PushOffIdByTargetType(int type) const override { return type == pushOffType ? 1 : 0; }
    void PushOffSetCurData(int eventId, int count) override { pushOff.emplace_back(eventId, count); }
    // Existence and being open hang on the same flag here, so a board that exists but is closed
    // can't be set up with this fake.
    bool MasterChefExists() const override { return chefOpen; }
    bool MasterChefOpen() const override { return chefOpen; }
    int MasterChefTargetType() const override { return chefType; }
    void MasterChefSetCurData(int count) override { chef.push_back(count); }
    int OneHourMatchTargetType() const override { return oneHourType; }
    // The flag is dropped; just the count is kept for checking.
    void OneHourMatchSetTargetCount(int count, bool) override { oneHour.push_back(count); }
};

// Returns copies of what the test filled in, so a change to the fields is seen at the next call.
// Without any setup there are no goods, no limits and a default level.
class FakeTables final : public Orvik::Level::ILevelTables
{
public:
    std::vector<Orvik::Level::LevelGoodsRow> goods;
    std::map<std::string, std::vector<Orvik::Level::LevelLimit>> limits;
    Orvik::Level::LevelFacts level;
    std::vector<Orvik::Level::LevelGoodsRow> Goods() const override { return goods; }
    std::vector<Orvik::Level::LevelLimit> LevelLimits(const std::string& name) const override
    {
        auto it = limits.find(name);
        // An unknown table name gives an empty list and not a failure.
        return it == limits.end() ? std::vector<Orvik::Level::LevelLimit>{} : it->second;
    }
    Orvik::Level::LevelFacts CurrentLevel() const override { return level; }
};

class FakeAnalytics final : public Orvik::Level::ILevelAnalytics
{
public:
    std::vector<std::pair<std::string, Orvik::Level::AnalyticsValues>> events;
    void Track(const std::string& name, const Orvik::Level::AnalyticsValues& values) override
    {
        events.emplace_back(name, values);
    }
    // The value of a property of the last event of that name ("" when absent).
    std::string Last(const std::string& name, const std::string& property) const
    {
        // Walks from the newest event back, so that after several starts a test reads the latest
        // one.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name)
                for (const auto& [k, v] : it->second)
                    if (k == property) return v;
        return {};
    }
};

class FixedClock final : public Orvik::Level::ILevelClock
{
public:
    // Time stands still unless a test assigns a new value.
    int64_t now = 1'700'000'000'000;
    int64_t NowMs() const override { return now; }
};

// Installs the fakes behind a fresh bridge and pool; tears both down after the test.
class LevelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Removes what an earlier test may have left in the singletons, so that no old helper or
        // service pointer carries over.
        Orvik::Level::LevelHelperBridge::DestroyInstance();
        Orvik::Level::LevelHelperPool::DestroyInstance();
        // These are plain pointers to members of the fixture. Nothing is copied, so a test can
        // change a fake at any time and the level code sees it.
        services.events = &events;
        services.server = &server;
        services.player = &player;
        services.screens = &screens;
        services.liveEvents = &live;
        services.tables = &tables;
        services.analytics = &analytics;
        services.clock = &clock;
        // Has to come after the pointers are set and before the first level is opened, because the
        // pool makes its helpers with these services.
        Orvik::Level::LevelHelperPool::Instance().Configure(services,
                                                            Orvik::Level::LevelHelperPool::DefaultFactories());
        Bridge().MatchGameType = Orvik::Level::MatchSceneType::Game;
    }
    // The singletons go while the fakes are still alive, since they were given pointers to them.
    // The events are shut down last, so helpers can still unsubscribe while they are being
    // destroyed.
    void TearDown() override
    {
        Orvik::Level::LevelHelperBridge::DestroyInstance();
        Orvik::Level::LevelHelperPool::DestroyInstance();
        Orvik::Match::ReplayExecutor::DestroyInstance();
        events.Shutdown();
    }
    static Orvik::Level::LevelHelperBridge& Bridge() { return Orvik::Level::LevelHelperBridge::Instance(); }
    // Dereferences the current helper without a check, so a level must be open. Don't keep the
    // reference across a reopening, which may bring another object.
    Orvik::Level::LevelHelperBase& Helper() { return *Bridge().Current(); }
    // Runs one update of the event component, which delivers queued events. Call it before reading
    // a recorder, unless the event was fired with FireNow.
    void Dispatch() { events.Update(0.0f, 0.0f); }

    // Being the first member, it is built before the other fakes and destroyed after them, so
    // their log lines are captured too.
    LogCapture logs;
    Platform::EventComponent events;
    FakeServer server;
    FakePlayer player;
    FakeScreens screens;
    FakeLiveEvents live;
    FakeTables tables;
    FakeAnalytics analytics;
    FixedClock clock;
    Orvik::Level::LevelServices services;
};

} // namespace Testing
