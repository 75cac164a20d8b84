// "clientRefresh" on the stand-in: one pair per asked entry in its order, whatever the
// entries name, and the events' own answerers where they registered one.

#include "gameserver/ClientRefreshRule.h"

#include "gameserver/GameServerCodes.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/RaceBeans.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik;
using namespace Orvik::GameServer;
using LocalServer::ActivityEnum;

constexpr int64_t Start = 1704067200000;    // 2024-01-01 00:00:00 UTC
constexpr int64_t Now = Start + 250 * 1000; // cycle 3 of a 100 s period, inside its 80 s

// Both rows share start and period and differ in Activity_time. Now is 250 s after Start, which is
// 50 s into the third period: row 9 is still open (50 < 80), row 5 already closed (50 > 20).
class RaceWorld final : public LocalServer::NullServerWorld
{
public:
    std::vector<LocalServer::ActivityRow> Activities() const override
    {
        return {{.Id = 9,
                 .Type = static_cast<int32_t>(ActivityEnum::SailingMatch),
                 .StartUtcMs = Start,
                 .Period = 100,
                 .Switch = 1,
                 .Activity_time = 80},
                {.Id = 5,
                 .Type = static_cast<int32_t>(ActivityEnum::MasterChef),
                 .StartUtcMs = Start,
                 .Period = 100,
                 .Switch = 1,
                 .Activity_time = 20}};
    }
};

// A world beside a team server: the bag of player 42 holds two lives.
class BagWorld final : public LocalServer::NullServerWorld
{
public:
    bool keeps = true;
    bool KeepsLifeBag() const override { return keeps; }
    // Answers for player 42 even when keeps is false, so a count of 0 in that case can only come
    // from the rule heeding KeepsLifeBag.
    std::vector<std::string> LifeBagNames(int64_t uid) const override
    {
        if (uid == 42) return {"Ann", "Bo"};
        return {};
    }
};

// Records typeid(T) beside the object, so T must be the concrete record: passing a base reference
// would slice the value and name the wrong type. The value is taken by copy, which lets a test
// send the same request twice.
template <class T> TypedRequest Typed(T value)
{
    return TypedRequest{std::make_shared<T>(std::move(value)), typeid(T)};
}

// The cast is unchecked, so the answer must really hold a ClientRefreshResponseBean. The reference
// points into the object the answer holds; keep the RuleAnswer in a local while reading it.
const Communication::ClientRefreshResponseBean& Answer(const RuleAnswer& answer)
{
    return static_cast<const Communication::ClientRefreshResponseBean&>(*answer.data.data);
}

TEST(ClientRefreshRuleTest, EveryAskedEntryGetsItsPairInOrder)
{
    // The answerers outlive a single test, so they are emptied first to get the default pairs, and
    // again at the end so that the lambda below does not reach other tests.
    ClientRefreshAnswerers().clear();
    RaceWorld world;
    LocalServer::ServerModel model;
    Communication::ClientRefreshRequestBean request;
    // Running race; the same race of a past cycle; a closed event; a row nobody has; a nil entry.
    request.Activitys = std::vector<std::optional<Communication::ActivityDataRef>>{
        Communication::ActivityDataRef{9, 3, std::nullopt}, Communication::ActivityDataRef{9, 2, std::nullopt},
        Communication::ActivityDataRef{5, 3, std::nullopt}, Communication::ActivityDataRef{77, 1, std::nullopt},
        std::nullopt};
    const RuleAnswer answer = ClientRefresh(Typed(request), model, world, Now);
    ASSERT_EQ(answer.code, 0);
    EXPECT_EQ(*Answer(answer).Ranks, (std::vector<int32_t>{-1, -1, -1, -1, -1}));
    // Only the first entry gets 0: its row exists, is open and its cycle is the current one.
    // Failing any one of these gives 1, and the nil entry still keeps its place.
    EXPECT_EQ(*Answer(answer).Data, (std::vector<int32_t>{0, 1, 1, 1, 1}));
    EXPECT_EQ(Answer(answer).LifeNum, 0);

    // Keyed by event type, not by row id. Both entries of row 9 reach it, the past cycle too,
    // giving 3 * 10 = 30 and 2 * 10 = 20; the other three keep -1.
    ClientRefreshAnswerers()[ActivityEnum::SailingMatch] = [](const Communication::ActivityDataRef& entry,
                                                              LocalServer::ServerModel&,
                                                              const LocalServer::ServerWorld&, int64_t) {
        return std::pair<int32_t, int32_t>{entry.Cycle * 10, 0};
    };
    const RuleAnswer ranked = ClientRefresh(Typed(request), model, world, Now);
    EXPECT_EQ(*Answer(ranked).Ranks, (std::vector<int32_t>{30, 20, -1, -1, -1}));
    ClientRefreshAnswerers().clear();
}

TEST(ClientRefreshRuleTest, AnEmptyAskGetsEmptyArraysAndAnotherRecordIsRefused)
{
    RaceWorld world;
    LocalServer::ServerModel model;
    // Two ways to ask for nothing: no record at all, and a record whose Activitys was never set.
    for (const TypedRequest& empty : {TypedRequest{}, Typed(Communication::ClientRefreshRequestBean{})})
    {
        const RuleAnswer answer = ClientRefresh(empty, model, world, Now);
        ASSERT_EQ(answer.code, 0);
        // The arrays must be present though empty; the assertion also guards the dereferences
        // after it.
        ASSERT_TRUE(Answer(answer).Ranks && Answer(answer).Data);
        EXPECT_TRUE(Answer(answer).Ranks->empty());
        EXPECT_TRUE(Answer(answer).Data->empty());
    }
    EXPECT_EQ(ClientRefresh(Typed(Communication::EndLevelRequestBean{}), model, world, Now).code, Codes::LogicError);
}
TEST(ClientRefreshRuleTest, TheLifeCountIsThePlayersBagWhereTheWorldKeepsOne)
{
    struct Case
    {
        const char* what;
        bool keeps;
        std::optional<int64_t> uid;
        int32_t lives;
    };
    // Each zero case differs from the first in one respect: the player, the world's bag, or the
    // user part of the model.
    for (const Case& c : {Case{.what = "two lives wait", .keeps = true, .uid = 42, .lives = 2},
                          Case{.what = "an empty bag", .keeps = true, .uid = 7, .lives = 0},
                          Case{.what = "no bag beside this server", .keeps = false, .uid = 42, .lives = 0},
                          Case{.what = "no user part", .keeps = true, .uid = std::nullopt, .lives = 0}})
    {
        BagWorld world;
        world.keeps = c.keeps;
        LocalServer::ServerModel model;
        // Without a uid the user part stays unset, and the rule must still answer code 0 with no
        // lives.
        if (c.uid)
        {
            model.ServerUserInfoValue.emplace();
            model.ServerUserInfoValue->Uid = *c.uid;
        }
        // The request names no activities, so the life count is shown not to depend on any being
        // asked for.
        const RuleAnswer answer = ClientRefresh(Typed(Communication::ClientRefreshRequestBean{}), model, world, Now);
        ASSERT_EQ(answer.code, 0) << c.what;
        EXPECT_EQ(Answer(answer).LifeNum, c.lives) << c.what;
    }
}
} // namespace
