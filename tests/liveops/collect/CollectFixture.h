/*
 * Gives a derived test a live-ops world whose outside effects land in plain members of the
 * fixture. SetUp installs the clock and the activity rows, initialises the saved-state store, then
 * points the collection hooks at lambdas that capture the fixture, so a test steers the code by
 * changing members such as now or shop and reads the outcome from grants or the waiting requests.
 * Level refreshes and spins are parked with their callbacks until the test calls one, while
 * chestAnswer decides how a chest request ends. TearDown removes the hooks before the members they
 * point into die.
 */
#pragma once
// A live-ops world for the collection events: three open Activity rows (level target 1,
// treasure chain 3, wheel 8; level target 2 switched off), a fixed clock and zone, the saved-state store seeded, and
// every seam of the events recorded: grants, both settings scopes and the three requests, which wait until the test
// answers them.

#include "liveops/collect/CollectSeams.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "localserver/TableServerWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Orvik::Test
{
// The amount is seconds for "tempBuff" and "buff" and a count for the other kinds. The defaulted
// comparison lets a test compare grants directly, and the stream operator makes a mismatch
// readable.
struct Grant
{
    std::string kind; // "tempBuff", "buff", "item", "coins", "tempGold"
    int32_t id = 0;
    int32_t amount = 0;
    bool operator==(const Grant&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Grant& g)
{
    return os << g.kind << "(" << g.id << "," << g.amount << ")";
}

template <class Req> struct Pending
{
    Req request;
    std::function<void()> succeed;
    std::function<void(int)> fail;
};

class CollectFixture : public testing::Test
{
protected:
    // The parse result is dereferenced directly, so the text has to be a valid date and time in
    // the form used below.
    static int64_t Utc(const char* text) { return *LocalServer::ParseUtcDateTimeMs(text); }

    void SetUp() override
    {
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        std::vector<ActivityRow> rows;
        // Ids and types are separate numbers: rows 1 and 2 share type 1, and row 8 has type 6.
        for (auto [id, type] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}, std::pair{8, 6}})
        {
            ActivityRow r;
            r.Id = id;
            r.Switch = id == 2 ? 0 : 1; // level target 2 is switched off
            r.Active_condition = 3;
            r.Type = type;
            r.Start_time = "2024-01-01 00:00:00";
            r.Activity_time = 604000;
            r.Period = 604800;
            rows.push_back(r);
        }
        ActivityMgr::SetDrActivities(rows);
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();

        CollectSeams& s = CollectSeams::Current();
        // Clearing first leaves the hooks not assigned below unset, so an override made by an
        // earlier test cannot survive into this one.
        s = {};
        s.addTempBuff = [this](int32_t id, int32_t sec) { grants.push_back({"tempBuff", id, sec}); };
        s.addBuff = [this](int32_t id, int32_t sec) { grants.push_back({"buff", id, sec}); };
        s.addItem = [this](int32_t id, int32_t n) { grants.push_back({"item", id, n}); };
        // This call carries no id; 1001 is recorded, the same id the coin cells of the tests use,
        // as in "1001,50".
        s.addCoins = [this](int32_t n) { grants.push_back({"coins", 1001, n}); };
        s.addTempGold = [this](int32_t n) { grants.push_back({"tempGold", 1001, n}); };
        s.recountLives = [this] { ++livesRecounts; };
        s.itemType = [this](int32_t id) -> std::optional<int32_t>
        {
            const auto it = itemTypes.find(id);
            return it == itemTypes.end() ? std::nullopt : std::optional<int32_t>(it->second);
        };
        s.shopProduct = [this](int32_t shopId) -> std::optional<CollectShopProduct>
        {
            const auto it = shop.find(shopId);
            return it == shop.end() ? std::nullopt : std::optional<CollectShopProduct>(it->second);
        };
        s.remoteValue = [this](const std::string& key) { return key == "wheel" ? wheelTag : std::string(); };
        s.localOffsetSeconds = [this](int64_t) { return offsetSeconds; };
        s.device.get = [this](const std::string& k) { return Get(device, k); };
        s.device.set = [this](const std::string& k, const std::optional<std::string>& v) { Set(device, k, v); };
        s.player.get = [this](const std::string& k) { return Get(player, k); };
        s.player.set = [this](const std::string& k, const std::optional<std::string>& v) { Set(player, k, v); };
        // ok takes a response, so it is wrapped to pass a default-built one; the test then only
        // has to call succeed().
        s.refreshLevelActivity = [this](const auto& req, auto ok, auto fail) {
            refreshes.push_back({req, [ok] { ok({}); }, fail});
        };
        s.wheelSpin = [this](const auto& req, auto ok, auto fail) { spins.push_back({req, [ok] { ok({}); }, fail}); };
        s.endlessTreasure = [this](const auto& req, auto ok, auto fail)
        {
            // Recorded before the answer is chosen, so a refused or held request counts as sent
            // too.
            chests.push_back(req);
            // With the default 0, ok runs inside the call and the model has its answer by the time
            // the call returns. A value of 110 would run fail(110) just as early, and an empty
            // chestAnswer parks the request in chestsWaiting.
            if (!chestAnswer)
                chestsWaiting.push_back({req, [ok] { ok({}); }, fail});
            else if (*chestAnswer == 0)
            {
                if (ok) ok({});
            }
            else if (fail)
                fail(*chestAnswer);
        };
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they are reset while it is still alive.
        CollectSeams::Reset();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        ActivityHelper::IsDouble = false;
    }

    static std::optional<std::string> Get(const std::map<std::string, std::string>& m, const std::string& k)
    {
        const auto it = m.find(k);
        return it == m.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    static void Set(std::map<std::string, std::string>& m, const std::string& k, const std::optional<std::string>& v)
    {
        // An empty optional erases the key, so a later Get returns nullopt and not an empty
        // string.
        if (v)
            m[k] = *v;
        else
            m.erase(k);
    }

    int64_t now = Utc("2024-01-02 10:00:00"); // every row open, cycle 1
    int64_t offsetSeconds = 0;
    std::string wheelTag = "normal";
    std::vector<Grant> grants;
    int livesRecounts = 0;
    std::map<int32_t, int32_t> itemTypes;
    std::map<int32_t, CollectShopProduct> shop;
    std::map<std::string, std::string> device, player;
    std::vector<Pending<Communication::RefreshLevelActivityRequestBean>> refreshes;
    std::vector<Pending<Communication::WheelSpinRequestBean>> spins;
    std::vector<Communication::EndlessTreasureRequestBean> chests;
    // How "endlessTreasure" is answered: 0 at once, another code refused at once, none held.
    std::optional<int> chestAnswer = 0;
    std::vector<Pending<Communication::EndlessTreasureRequestBean>> chestsWaiting;
};
} // namespace Orvik::Test
