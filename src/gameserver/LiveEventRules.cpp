#include "gameserver/LiveEventRules.h"

#include "config/RivalHeads.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/GameServerStore.h"
#include "gameserver/RaceRewardRule.h"
#include "gameserver/RankPrizes.h"
#include "localserver/ServerActivity.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>

namespace Orvik::GameServer
{
using namespace Communication;
using LocalServer::ActivityEnum;
using LocalServer::ServerModel;
using LocalServer::ServerWorld;

static_assert(RivalIdLast < GameServerStore::FirstUid, "a rival id must never be a player's");

namespace
{
constexpr int32_t RivalCount = 4;
constexpr int32_t ScoreMax = 1000;                         // far above any score a round can reach
constexpr int64_t RivalStepMs = 15LL * 60 * 1000;          // a rival wins one level every quarter hour
constexpr int64_t LeagueLengthMs = 7LL * 24 * 3600 * 1000; // one league round
constexpr std::array<const char*, RivalCount> RivalNames = {"Mira", "Tobin", "Kestrel", "Ansel"};

template <class T> const T* As(const TypedRequest& request)
{
    return request.type == typeid(T) && request.data ? static_cast<const T*>(request.data.get()) : nullptr;
}

template <class T> RuleAnswer Answer(T record)
{
    return {0, TypedResponse{std::make_shared<T>(std::move(record)), typeid(T)}};
}

RuleAnswer Refused()
{
    return {Codes::LogicError, {}};
}

// A rival's score: seeded by the round, it grows with the time since the round began.
int32_t RivalScore(int32_t rival, int64_t beginMs, int64_t nowMs)
{
    const int64_t steps = std::max<int64_t>(0, nowMs - beginMs) / (RivalStepMs + rival * 60'000);
    return static_cast<int32_t>(std::min<int64_t>(steps, ScoreMax));
}

int64_t RivalId(int32_t rival)
{
    return RivalIdFirst + rival;
}

// The id of the player's own ranking row: the client finds its row by the user id (not the
// player number, which differs from it), in the race, the one-hour match and the league alike.
int64_t SelfRowId(const ServerModel& model)
{
    return model.ServerUserInfoValue ? model.ServerUserInfoValue->Uid : 0;
}

// The ranking rows of a round: the player and the rivals, best score first (the player
// before a rival of the same score).
std::vector<RankUserDataRef> RankRows(const ServerModel& model, int32_t playerScore, int64_t beginMs, int64_t nowMs)
{
    std::vector<RankUserDataRef> rows;
    RankUserDataRef self;
    self.PlayerId = SelfRowId(model);
    self.Name = model.ServerBaseInfoValue ? model.ServerBaseInfoValue->NickName : std::nullopt;
    self.Head = model.ServerBaseInfoValue ? model.ServerBaseInfoValue->Head : std::nullopt;
    self.Score = playerScore;
    self.UpdateTime = nowMs;
    rows.push_back(self);
    for (int32_t i = 0; i < RivalCount; ++i)
    {
        RankUserDataRef rival;
        rival.PlayerId = RivalId(i);
        rival.Name = RivalNames[static_cast<size_t>(i)];
        rival.Head = RivalHeads::Of(i, self.Head.value_or(""));
        rival.Score = RivalScore(i, beginMs, nowMs);
        rival.UpdateTime = nowMs;
        rival.DataType = 1;
        rows.push_back(rival);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RankUserDataRef& a, const RankUserDataRef& b) { return a.Score > b.Score; });
    return rows;
}

int32_t RankOf(const std::vector<RankUserDataRef>& rows, int64_t playerId)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].PlayerId == playerId) return static_cast<int32_t>(i + 1);
    return 0;
}

RecordArray<RankUserDataRef> Records(const std::vector<RankUserDataRef>& rows)
{
    return std::vector<std::optional<RankUserDataRef>>(rows.begin(), rows.end());
}

template <class T> std::optional<T> Stored(ServerModel& model, int32_t id)
{
    try
    {
        return LocalServer::ServerActivity::GetDataById<T>(model, id);
    }
    catch (const LocalServer::ServerActivityDecodeError& e)
    {
        Platform::Log::Error("Game server: the record of event {0} does not read ({1}); it starts afresh", id,
                             e.what());
        return std::nullopt;
    }
}

bool OpenRound(const ServerWorld& world, int32_t id, int32_t cycle, ActivityEnum kind, int64_t nowMs)
{
    return id != 0 && world.IsActivityOpen(id, kind) && cycle == world.CycleById(id, nowMs);
}

// ---- the sailing race: one record per round; the score only grows; the stage's reward once.
RuleAnswer Race(const std::string& method, const TypedRequest& request, ServerModel& model, ServerWorld& world,
                int64_t now)
{
    auto rank = [&](WinStreakDataRef& record)
    {
        const int64_t begin = record.Data ? record.Data->BeginTime : now;
        RankDataRef data;
        data.BeginTime = begin;
        data.Time = now;
        data.Data = Records(RankRows(model, record.Score, begin, now));
        record.Data = std::move(data);
    };
    if (const auto* begin = As<WinStreakBeginRequestBean>(request);
        begin && method == ProtocolMethodNames::WinStreakBegin)
    {
        if (!OpenRound(world, begin->Id, begin->Cycle, ActivityEnum::SailingMatch, now)) return Refused();
        std::optional<WinStreakDataRef> record = Stored<WinStreakDataRef>(model, begin->Id);
        const bool sameRound =
            record && record->Data && world.CycleById(begin->Id, record->Data->BeginTime) == begin->Cycle;
        if (!sameRound || record->Over == 1)
        {
            // A new round starts at the stage asked for, never past the one the last round
            // reached (its prizes are the richer).
            const int32_t reached = record ? std::max(1, record->Level) : 1;
            if (begin->Lvl > reached)
                Platform::Log::Warning("Game server: a race joined at stage {0}; stage {1} is the one reached",
                                       begin->Lvl, reached);
            record = WinStreakDataRef{};
            // A race under way: the reward flag stays 0 (the client reads 1 as "not joined");
            // the claim below asks for the round won.
            record->Level = std::clamp(begin->Lvl, 1, reached);
        }
        rank(*record);
        LocalServer::ServerActivity::setActById(model, begin->Id, begin->Cycle, *record);
        return Answer(WinStreakBeginResponseBean{{}, record});
    }
    if (const auto* get = As<WinStreakUsersGetRequestBean>(request);
        get && method == ProtocolMethodNames::WinStreakUsersGet)
    {
        std::optional<WinStreakDataRef> record = Stored<WinStreakDataRef>(model, get->ActivityId);
        if (!record) return Refused();
        // The streak is the server's count of the level ends it booked (CountLevelEnd), and the
        // goal the stage's table row; the client's numbers are only its view of them.
        if (get->Score > record->Score)
            Platform::Log::Warning("Game server: a race score of {0} asked; the levels won in a row make {1}",
                                   get->Score, record->Score);
        const std::optional<int32_t> goal = world.RaceStageGoal(record->Level);
        record->MaxScore =
            goal ? std::clamp(*goal, 0, ScoreMax) : std::max(record->MaxScore, std::clamp(get->MaxScore, 0, ScoreMax));
        rank(*record);
        // The first to the round's goal wins it; a round won is over and its reward waits.
        if (record->MaxScore > 0 && record->Over == 0 && record->Score >= record->MaxScore &&
            RankOf(RankRows(model, record->Score, record->Data->BeginTime, now), SelfRowId(model)) == 1)
        {
            record->Over = 1;
            record->Reward = 0;
        }
        LocalServer::ServerActivity::SetDataById(model, get->ActivityId, *record);
        return Answer(WinStreakUsersGetResponseBean{{}, record});
    }
    if (const auto* reward = As<WinStreakRewardRequestBean>(request);
        reward && method == ProtocolMethodNames::WinStreakReward)
    {
        std::optional<WinStreakDataRef> record = Stored<WinStreakDataRef>(model, reward->Id);
        const bool won = record && record->Over == 1 && record->MaxScore > 0 && record->Score >= record->MaxScore;
        if (!won || record->Reward != 0) return Refused(); // not won, or paid before
        // The stage's prize comes from the server's race table, in the same change as the flag.
        if (!PayRaceStage(record->Level, reward->Rewards, model, world, now)) return Refused();
        record->Reward = 1;
        record->Level += 1;
        LocalServer::ServerActivity::SetDataById(model, reward->Id, *record);
        return Answer(WinStreakRewardResponseBean{{}, record->Level});
    }
    if (const auto* end = As<WinStreakEndRequestBean>(request); end && method == ProtocolMethodNames::WinStreakEnd)
    {
        if (std::optional<WinStreakDataRef> record = Stored<WinStreakDataRef>(model, end->Id))
        {
            record->Over = 1;
            LocalServer::ServerActivity::SetDataById(model, end->Id, *record);
        }
        return Answer(WinStreakEndResponseBean{});
    }
    return Refused();
}

// ---- the one-hour match: joined once per round, ranked by the score the level ends report.
RuleAnswer OneHour(const std::string& method, const TypedRequest& request, ServerModel& model, ServerWorld& world,
                   int64_t now)
{
    struct Ids
    {
        int32_t id = 0;
        int32_t cycle = 0;
    } ids;
    if (const auto* r = As<OneHourMatchBeginRequestBean>(request))
        ids = {r->Id, r->Cycle};
    else if (const auto* r = As<OneHourMatchDataRequestBean>(request))
        ids = {r->Id, r->Cycle};
    else if (const auto* r = As<OneHourMatchRankRequestBean>(request))
        ids = {r->Id, r->Cycle};
    else if (const auto* r = As<OneHourMatchEndRequestBean>(request))
        ids = {r->Id, r->Cycle};
    else
        return Refused();
    std::optional<ActivityOneHourMatchRef> record = Stored<ActivityOneHourMatchRef>(model, ids.id);
    const bool joined = record && record->BeginTime > 0 && world.CycleById(ids.id, record->BeginTime) == ids.cycle;
    auto score = [&]
    {
        if (!record || !record->Data) return 0;
        for (const auto& row : *record->Data)
            if (row && row->Uid == SelfRowId(model)) return row->Score;
        return 0;
    };
    auto table = [&](int32_t playerScore)
    {
        std::vector<std::optional<OneHourDataRef>> rows;
        for (const RankUserDataRef& row : RankRows(model, playerScore, record->BeginTime, now))
        {
            OneHourDataRef out;
            out.Uid = row.PlayerId;
            out.Name = row.Name;
            out.Head = row.Head;
            out.Score = row.Score;
            out.UpdateTime = row.UpdateTime;
            out.DataType = row.DataType;
            rows.push_back(out);
        }
        record->Data = std::move(rows);
    };
    if (method == ProtocolMethodNames::OneHourMatchBegin)
    {
        if (!OpenRound(world, ids.id, ids.cycle, ActivityEnum::OneHourMatch, now)) return Refused();
        if (!joined)
        {
            record = ActivityOneHourMatchRef{};
            record->BeginTime = now;
        }
        table(score());
        LocalServer::ServerActivity::setActById(model, ids.id, ids.cycle, *record);
        return Answer(OneHourMatchBeginResponseBean{{}, record});
    }
    if (!joined) return Refused();
    table(score());
    LocalServer::ServerActivity::SetDataById(model, ids.id, *record);
    if (method == ProtocolMethodNames::OneHourMatchData) return Answer(OneHourMatchDataResponseBean{{}, record});
    const std::vector<RankUserDataRef> rows = RankRows(model, score(), record->BeginTime, now);
    if (method == ProtocolMethodNames::OneHourMatchRank)
        return Answer(OneHourMatchRankResponseBean{{}, RankOf(rows, SelfRowId(model))});
    if (record->RewardState != 0) return Refused(); // ended before
    record->RewardState = 1;
    // The prize is the server's to pay: to the first place (the rank its answer reports) of a
    // match whose hour is over.
    const std::optional<int64_t> length = OneHourLengthMs();
    if (length && now >= record->BeginTime + *length && RankOf(rows, SelfRowId(model)) == 1)
        PayOneHourFirstPlace(model, now);
    LocalServer::ServerActivity::SetDataById(model, ids.id, *record);
    return Answer(OneHourMatchEndResponseBean{});
}

// ---- the one-hour match's scores: a level end's count ("syncActivityData") joins the
// player's row of the round joined; a count for another round scores nothing.
RuleAnswer OneHourCount(const SyncActivityDataRequestBean& sync, ServerModel& model, ServerWorld& world, int64_t now)
{
    const int32_t id = world.OpenActivityId(ActivityEnum::OneHourMatch);
    if (id == 0 || !sync.ActivityData) return Answer(SyncActivityDataResponseBean{});
    for (const auto& data : *sync.ActivityData)
    {
        if (!data || data->ActivityId != id) continue;
        if (!data->Data || data->Data->empty() || data->Data->front() < 0 || data->Data->front() > ScoreMax)
            return Refused();
        std::optional<ActivityOneHourMatchRef> record = Stored<ActivityOneHourMatchRef>(model, id);
        if (!record || record->BeginTime <= 0 || world.CycleById(id, record->BeginTime) != data->Cycle || !record->Data)
            continue;
        // A count is a won level's: one booked in the match since the last count.
        int32_t& uncounted = LocalServer::ActionPart(model).OneHourWinsUncounted;
        if (uncounted <= 0)
        {
            Platform::Log::Warning("Game server: a one-hour match count of {0} with no level won since the last; "
                                   "refused",
                                   data->Data->front());
            return Refused();
        }
        uncounted = 0;
        for (auto& row : *record->Data)
            if (row && row->Uid == SelfRowId(model))
            {
                row->Score = std::min(row->Score + data->Data->front(), ScoreMax);
                row->UpdateTime = now;
            }
        LocalServer::ServerActivity::SetDataById(model, id, *record);
    }
    return Answer(SyncActivityDataResponseBean{});
}

// ---- the island league: one round at a time in the user part; the rank is the server's.
RuleAnswer League(const std::string& method, const TypedRequest& request, ServerModel& model, int64_t now)
{
    LocalServer::ServerUserInfo& user = *model.ServerUserInfoValue;
    std::optional<IslandLeagueDataRef>& league = user.IslandLeagueDataRef;
    // The player's cups are the own row's score, which each won league level raised.
    auto cups = [&]
    {
        if (league->Ranks)
            for (const auto& row : *league->Ranks)
                if (row && row->PlayerId == SelfRowId(model)) return std::clamp(row->Score, 0, ScoreMax);
        return 0;
    };
    auto rank = [&]
    {
        const int64_t begin = league->EndTime - LeagueLengthMs;
        league->Ranks = Records(RankRows(model, cups(), begin, now));
    };
    if (method == ProtocolMethodNames::IslandLeagueBegin)
    {
        if (!league || league->State != 0 || now >= league->EndTime)
        {
            const int32_t id = league ? league->Id + 1 : 1;
            league = IslandLeagueDataRef{};
            league->Id = id;
            league->EndTime = now + LeagueLengthMs;
        }
        rank();
        return Answer(IslandLeagueBeginResponseBean{{}, league});
    }
    if (const auto* get = As<IslandLeagueGetDataRequestBean>(request);
        get && method == ProtocolMethodNames::IslandLeagueGetData)
    {
        if (!league || league->Id != get->Id) return Refused();
        rank();
        return Answer(IslandLeagueGetDataResponseBean{{}, league});
    }
    if (const auto* end = As<IslandLeagueEndRequestBean>(request);
        end && method == ProtocolMethodNames::IslandLeagueEnd)
    {
        if (!league || league->Id != end->Id || league->State != 0) return Refused();
        rank();
        league->State = 1;
        const auto rows = RankRows(model, cups(), league->EndTime - LeagueLengthMs, now);
        const int32_t finalRank = RankOf(rows, SelfRowId(model));
        // The rank's prize is the server's to pay, once the round is over.
        if (now >= league->EndTime)
            PayLeagueRank(model, finalRank, now);
        else
            Platform::Log::Warning("Game server: league {0} ended before its round's end; no prize paid", league->Id);
        return Answer(IslandLeagueEndResponseBean{{}, finalRank});
    }
    return Refused();
}
} // namespace

void CountLevelEnd(const EndLevelRequestBean& end, ServerModel& model, ServerWorld& world, int64_t now)
{
    const bool won = end.State == 0;
    // The race's streak: one more for a won level, none after any other end.
    if (const int32_t race = world.OpenActivityId(ActivityEnum::SailingMatch); race != 0)
        if (std::optional<WinStreakDataRef> record = Stored<WinStreakDataRef>(model, race); record && record->Over == 0)
        {
            record->Score = won ? std::min(record->Score + 1, ScoreMax) : 0;
            LocalServer::ServerActivity::SetDataById(model, race, *record);
        }
    // A won level in the joined one-hour match may bring its count.
    if (const int32_t match = world.OpenActivityId(ActivityEnum::OneHourMatch); match != 0 && won)
        if (std::optional<ActivityOneHourMatchRef> record = Stored<ActivityOneHourMatchRef>(model, match);
            record && record->BeginTime > 0 && record->RewardState == 0 &&
            world.CycleById(match, record->BeginTime) == world.CycleById(match, now))
        {
            int32_t& uncounted = LocalServer::ActionPart(model).OneHourWinsUncounted;
            uncounted = std::min(uncounted + 1, 100);
        }
}

std::optional<RuleAnswer> HandleLiveEvent(ServerRule rule, const std::string& method, const TypedRequest& request,
                                          ServerModel& model, ServerWorld& world, const RuleContext& context)
{
    const int64_t now = context.nowMs;
    switch (rule)
    {
    case ServerRule::Race:
        return Race(method, request, model, world, now);
    case ServerRule::OneHour:
        return OneHour(method, request, model, world, now);
    case ServerRule::League:
        return League(method, request, model, now);
    case ServerRule::ActivityCount:
        if (const auto* sync = As<SyncActivityDataRequestBean>(request)) return OneHourCount(*sync, model, world, now);
        return std::nullopt;
    case ServerRule::AbTest:
    {
        // The assignment asked for is the one given: the stand-in runs no experiments.
        const auto* ab = As<AbTestRequestBean>(request);
        if (ab == nullptr) return Refused();
        AbTestResponseBean answer;
        answer.RegionId = ab->RegionId;
        answer.Groups = ab->Groups;
        answer.AbTestIds = ab->AbTestIds;
        return Answer(std::move(answer));
    }
    case ServerRule::Unchanged:
        // Nothing newer than what the client ships. Names and heads change through "setting",
        // which checks them; "updateBaseInfo" changes nothing.
        if (method == ProtocolMethodNames::ConstantConfig) return Answer(ConstantConfigResponseBean{});
        if (method == ProtocolMethodNames::ShopConfig) return Answer(ShopConfigResponseBean{});
        if (method == ProtocolMethodNames::GuideComplete) return Answer(GuideCompleteResponseBean{});
        if (method == ProtocolMethodNames::UpdateBaseInfo) return Answer(UpdateBaseInfoResponseBean{});
        return std::nullopt;
    case ServerRule::NotSold:
        // No gift codes, no paid videos and no chapter unlocks for sale on this server.
        return RuleAnswer{Codes::ConfigError, {}};
    default:
        return std::nullopt;
    }
}
} // namespace Orvik::GameServer
