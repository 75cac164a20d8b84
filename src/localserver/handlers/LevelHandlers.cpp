#include "localserver/handlers/LevelHandlers.h"

#include "config/Constant.h"
#include "localserver/PassSeason.h"
#include "localserver/ServerActivity.h"
#include "localserver/WonLevelBonus.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvik::LocalServer
{
using namespace Communication;

namespace
{
constexpr int64_t LifePeriodMs = 1800 * 1000;
constexpr int32_t UnlimitedLives = 2001;
constexpr int32_t PremiumPass = 2006;
constexpr int32_t PlaneBooster = 3009;
// The most cups one league level can bring: the hardest level's three, doubled.
constexpr int32_t LeagueCupsPerWinMax = 6;
using ServerActivity::FreshPass;

// A won league level's cups go to the player's own row of the stored round (the row the
// ranking is built from), bounded by what one level can bring.
void CreditLeagueCups(ServerUserInfo& user, int32_t asked)
{
    IslandLeagueDataRef& league = *user.IslandLeagueDataRef;
    const int32_t cups = std::clamp(asked, 0, LeagueCupsPerWinMax);
    if (cups != asked) Platform::Log::Warning("endLevel: a league level asks for {0} cups; {1} booked", asked, cups);
    if (!league.Ranks) league.Ranks.emplace();
    for (std::optional<RankUserDataRef>& row : *league.Ranks)
        if (row && row->PlayerId == user.Uid)
        {
            AddClamped(row->Score, cups);
            return;
        }
    RankUserDataRef own;
    own.PlayerId = user.Uid;
    own.Score = cups;
    league.Ranks->push_back(own);
}
} // namespace

// The league level the stored round plays next, while that round runs unclaimed: its Level
// counts the league levels won (or, at 10000000 and above, names the last one played).
std::optional<int32_t> StoredLeagueLevel(const ServerModel& model, int64_t nowMs)
{
    constexpr int32_t LeagueLevelBase = 10000000;
    if (!model.ServerUserInfoValue || !model.ServerUserInfoValue->IslandLeagueDataRef) return std::nullopt;
    const IslandLeagueDataRef& league = *model.ServerUserInfoValue->IslandLeagueDataRef;
    if (league.Id < 0 || league.State != 0 || nowMs >= league.EndTime || league.Level < 0 ||
        league.Level == std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return league.Level < LeagueLevelBase ? LeagueLevelBase + 1 + league.Level : league.Level + 1;
}

// A league level: the one the client's league model plays (on the device), or the one the
// stored round plays next (on a game server, whose world knows no player's league).
bool IsLeagueLevel(int32_t levelId, const ServerModel& model, const ServerWorld& world, int64_t nowMs)
{
    const std::optional<int32_t> league = world.LeagueLevel();
    if (league && *league == levelId) return true;
    const std::optional<int32_t> stored = StoredLeagueLevel(model, nowMs);
    return stored && *stored == levelId;
}

bool LevelAccepted(int32_t levelId, const ServerModel& model, const ServerWorld& world, int64_t nowMs)
{
    if (model.ServerBaseInfoValue && levelId == static_cast<int64_t>(model.ServerBaseInfoValue->TopLevel) + 1)
        return true;
    return IsLeagueLevel(levelId, model, world, nowMs);
}

bool IsMiniGameRequest(int32_t levelId, const ServerModel& model, const ServerWorld& world, int64_t nowMs)
{
    if (!world.IsMiniGameLevel(levelId)) return false;
    // The client beside this server knows which road it plays; otherwise the next main
    // level wins the shared id, so a main level is never booked as a mini-game.
    if (const std::optional<bool> running = world.RunningMiniGame()) return *running;
    return !LevelAccepted(levelId, model, world, nowMs);
}

int64_t RegenerateLives(ServerUserInfo& user, int32_t maxEnergy, int64_t nowMs)
{
    if (user.UTime == 0) user.UTime = nowMs;
    const int64_t elapsed = nowMs - user.UTime;
    const int64_t periods = elapsed >= 0 ? elapsed / LifePeriodMs : -((-elapsed + LifePeriodMs - 1) / LifePeriodMs);
    if (periods < 0) return periods;
    const int64_t lives = std::min<int64_t>(static_cast<int64_t>(user.Energy) + periods, maxEnergy);
    user.Energy = static_cast<int32_t>(lives);
    user.UTime = nowMs - elapsed % LifePeriodMs;
    return periods;
}

MessageAnswer C2X_StartLevel::Answer(const BeginLevelRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    if (IsMiniGameRequest(request.LevelId, model, context.world, context.nowMs))
    {
        ActionPart(model).OpenLevel = ServerOpenLevel{request.LevelId, {}};
        return MessageAnswer::Success(BeginLevelResponseBean{});
    }
    if (!LevelAccepted(request.LevelId, model, context.world, context.nowMs))
        return MessageAnswer::Failure(Code(eMessageCode::LEVEL_PASS_MISMATCH_OVER_LIMIT));
    ServerUserInfo& user = UserPart(model);
    RegenerateLives(user, model.GetMaxEnergy(context.nowMs), context.nowMs);
    const bool livesOk = request.EnergyBuff == 1 || (request.EnergyBuff == 0 && user.Energy > 0);
    if (!livesOk) return MessageAnswer::Failure(Code(eMessageCode::ENERGY_NOT_ENOUGH));

    std::vector<int32_t> items = request.Items.value_or(std::vector<int32_t>{});
    for (int32_t buff : request.ItemsBuff.value_or(std::vector<int32_t>{}))
    {
        int32_t booster = 0;
        if (buff == Constant::BuffRow) booster = Constant::ItemRow;
        if (buff == Constant::BuffSquare) booster = Constant::ItemSquare;
        if (buff == Constant::BuffBird) booster = Constant::ItemBird;
        if (booster == 0) continue;
        auto it = std::find(items.begin(), items.end(), booster);
        if (it == items.end()) return MessageAnswer::Failure(Code(eMessageCode::PROP_NOT_ENOUGH));
        items.erase(it);
    }
    // A plane booster a watched video granted is not taken from the stock (one, for this level).
    int32_t& advertPlanes = ActionPart(model).AdvertPlanes;
    if (advertPlanes > 0)
        if (auto plane = std::find(items.begin(), items.end(), PlaneBooster);
            plane != items.end() && model.FindItemCount(PlaneBooster) < 1)
            items.erase(plane);
    advertPlanes = 0;
    // Every unit spent must be held, counted per id, before any is taken.
    for (int32_t id : items)
    {
        const auto units = std::count(items.begin(), items.end(), id);
        if (model.FindItemCount(id) < units) return MessageAnswer::Failure(Code(eMessageCode::PROP_NOT_ENOUGH));
    }
    for (int32_t id : items)
        model.RemoveCommonItem({id, 1});
    // A level begun again replaces the one left open; what was taken for that one stays spent.
    ActionPart(model).OpenLevel = ServerOpenLevel{request.LevelId, items};
    if (request.EnergyBuff == 0 && request.LevelId != 1) user.Energy -= 1;
    return MessageAnswer::Success(BeginLevelResponseBean{});
}

namespace
{
// A mini-game's level pays once: not again after that, nor for a game stored as skipped or
// completed. Without the table the game is not known and its level is paid as it comes.
bool PayMiniGameOnce(int32_t levelId, MessageContext& context)
{
    const auto table = context.world.MiniGames();
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.second == levelId; });
    if (row == table.end()) return true;
    const int32_t id = row->first;
    std::vector<int32_t>& paid = ActionPart(context.model).PaidMiniGames;
    const auto& list = MiniGamePart(context.model).MiniGameList;
    const bool played =
        std::any_of(list.begin(), list.end(), [&](const MiniGameRef& m) { return m.Id == id && m.Status != 0; });
    if (played || std::find(paid.begin(), paid.end(), id) != paid.end())
    {
        Platform::Log::Warning("endLevel: mini-game {0} (level {1}) was played and paid before; nothing paid", id,
                               levelId);
        return false;
    }
    paid.push_back(id);
    return true;
}
} // namespace

namespace
{
// A booster's first one comes with the win that opens the level it unlocks at, so its guide there
// has one to use. The win is booked once, so each is given once.
void GiveUnlockedBoosters(int32_t nextLevel, MessageContext& context)
{
    for (const auto& [item, level] : context.world.BoosterUnlocks())
    {
        if (level != nextLevel || level < 2 || !context.world.ItemType(item)) continue;
        context.model.AddCommonItem({item, 1});
        Platform::Log::Info("endLevel: booster {0} unlocks at level {1}; the first one is given", item, level);
    }
}
} // namespace

MessageAnswer C2X_EndLevel::Answer(const EndLevelRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    const int64_t now = context.nowMs;
    model.RefreshSpecialList(now);
    ServerUserInfo& user = UserPart(model);
    if (IsMiniGameRequest(request.LevelId, model, context.world, now))
    {
        // Like a level, a mini-game ends only after its own begin.
        const std::optional<ServerOpenLevel>& open = ActionPart(model).OpenLevel;
        if (!open || open->LevelId != request.LevelId)
        {
            Platform::Log::Error("endLevel: mini-game level {0} was not begun here (open: {1}); nothing is booked",
                                 request.LevelId, open ? std::to_string(open->LevelId) : std::string("none"));
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
        // The client's amount counts only up to the mini-game's own coin reward, and only
        // for a result that the client pays out too (not a give-up).
        const int32_t reward = context.world.MiniGameCoinReward(request.LevelId);
        const int32_t coins = request.State == 1 ? 0 : std::clamp(request.Coin, 0, reward);
        if (coins != request.Coin)
            Platform::Log::Warning("endLevel: mini-game level {0} asks for {1} coins; {2} booked", request.LevelId,
                                   request.Coin, coins);
        if (request.State != 1 && !PayMiniGameOnce(request.LevelId, context))
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        ActionPart(model).OpenLevel.reset();
        AddClamped(user.Coin, coins);
        return MessageAnswer::Success(EndLevelResponseBean{});
    }
    const int32_t max = model.GetMaxEnergy(now);
    if (!LevelAccepted(request.LevelId, model, context.world, now))
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    // A level ends only after its own begin: that one took its life and boosters, and it
    // is closed here, so a level pays once.
    std::optional<ServerOpenLevel>& open = ActionPart(model).OpenLevel;
    if (!open || open->LevelId != request.LevelId)
    {
        Platform::Log::Error("endLevel: level {0} was not begun here (open: {1}); nothing is booked", request.LevelId,
                             open ? std::to_string(open->LevelId) : std::string("none"));
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
    const int32_t addedMoves = open->AddedMoves;
    open.reset();
    const std::optional<int32_t> storedLeague = StoredLeagueLevel(model, now);
    const int64_t periods = RegenerateLives(user, max, now);
    const bool unlimited = model.GetSpecialItemByID(UnlimitedLives, now).has_value();
    if (request.State == 0)
    {
        if (storedLeague && *storedLeague == request.LevelId)
        {
            ++model.ServerUserInfoValue->IslandLeagueDataRef->Level; // one more league level won
            CreditLeagueCups(*model.ServerUserInfoValue, request.IslandLeagueAddNum);
        }
        else if (!IsLeagueLevel(request.LevelId, model, context.world, now))
        {
            BasePart(model).TopLevel = request.LevelId;
            GiveUnlockedBoosters(request.LevelId + 1, context);
        }
        AddClamped(user.TaskCoin, context.world.BonusTaskCoin());
        if (!unlimited) user.Energy = std::min(user.Energy + 1, max);
        // Both servers book the client's count, checked against the level's table.
        std::optional<LevelBonusFacts> facts = context.world.WonLevelFacts(request.LevelId);
        if (facts) facts->addedMoves = addedMoves;
        const int32_t bonus = WonLevelBonus(request.LevelId, request.Coin, facts);
        const int32_t counted = context.world.BonusCoin();
        if (counted != 0 && counted != request.Coin)
            Platform::Log::Warning("endLevel: level {0} sends {1} bonus coins, the board here counted {2}",
                                   request.LevelId, request.Coin, counted);
        AddClamped(user.Coin, bonus);
        ActionPart(model).WinCoinsToDouble = std::max(bonus, 0);
        SetPushData(request.ClearPiece, context);
        if (const int32_t board = context.world.OpenActivityId(ActivityEnum::MasterChef); board != 0)
        {
            // The round's own count; the round before it stays for its late final board.
            std::vector<ServerBoardRound>& rounds = ActionPart(model).BoardRounds;
            const int32_t cycle = context.world.CycleById(board, now);
            auto round = std::find_if(rounds.begin(), rounds.end(), [&](const auto& r) { return r.Cycle == cycle; });
            if (round == rounds.end())
            {
                std::erase_if(rounds,
                              [&](const ServerBoardRound& r) { return r.Cycle < cycle - 1 || r.Cycle > cycle; });
                rounds.push_back({cycle, 0});
                round = rounds.end() - 1;
            }
            AddClamped(round->Pieces, WonLevelBoardPieces(request.LevelId, request.PegTop, facts));
        }
        SetMatchPassData(request.ActivityData, context);
        SetTurnPlateData(request.Day, request.IncrSpinNum, request.State, context);
        SetIslandLeagueData(request.IslandLeagueAddNum, context);
    }
    else if (request.State == 2)
    {
        if (!unlimited) user.Energy = std::min(user.Energy + 1, max);
    }
    // Only the last won level's coins can be doubled.
    if (request.State != 0 && model.ServerUserActionInfo) model.ServerUserActionInfo->WinCoinsToDouble = 0;
    if (periods >= 0 && user.Energy == max) user.UTime = now;
    return MessageAnswer::Success(EndLevelResponseBean{});
}

void C2X_EndLevel::SetPushData(const RecordArray<LevelPieceRef>& levelPieceRefs, MessageContext& context)
{
    if (!levelPieceRefs) return;
    ServerUserInfo& user = UserPart(context.model);
    ServerActivity::ForEachCurrentEntry(user, context.world, ActivityEnum::PushOff, context.nowMs,
                                        [&](ActivityInfoRef& entry)
                                        {
                                            if (!entry.Data)
                                                entry.Data = ServerActivity::Encode(ActivityLevelDataRef{});
                                            auto data = ServerActivity::Decode<ActivityLevelDataRef>(*entry.Data);
                                            std::optional<int32_t> target;
                                            for (const LevelactivityrewardsRow& row :
                                                 context.world.Levelactivityrewards())
                                                if (row.Activity_id == entry.Id)
                                                {
                                                    target = row.Item_type;
                                                    break;
                                                }
                                            if (!target) return;
                                            for (const auto& piece : *levelPieceRefs)
                                                if (piece && piece->Id == *target)
                                                {
                                                    AddClamped(data.CurNum, piece->Num);
                                                    entry.Data = ServerActivity::Encode(data);
                                                }
                                        });
}

// The keys of a won level, bounded by this server's own table: never more than one win can
// bring, never negative, and never past the cap of the record's track (a record above its cap
// comes back down to it). Without pass rows or key values the sent count is taken as it is.
static void AddPassKeys(BattlePassRef& pass, int32_t sent, const ServerWorld& world)
{
    const std::optional<int32_t> most = world.PassKeysPerWinMax();
    const std::vector<int32_t> thresholds = PassSeason::Thresholds(PassSeason::RowsOf(world.Islandpass(), 0));
    if (!most || thresholds.empty())
    {
        AddClamped(pass.Num, sent);
        return;
    }
    const int64_t cap = pass.Vip ? PassLevelRule::VipCap(thresholds) : PassLevelRule::FreeCap(thresholds);
    const int64_t keys = std::clamp<int64_t>(sent, 0, *most);
    pass.Num = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(int64_t{pass.Num} + keys, cap), 0, cap));
}

void C2X_EndLevel::SetMatchPassData(const RecordArray<ActivityDataRef>& activityDataRefs, MessageContext& context)
{
    if (!activityDataRefs) return;
    ServerUserInfo& user = UserPart(context.model);
    ServerActivity::ForEachCurrentEntry(
        user, context.world, ActivityEnum::MatchPass, context.nowMs,
        [&](ActivityInfoRef& entry)
        {
            if (!entry.Data) entry.Data = ServerActivity::Encode(FreshPass());
            auto pass = ServerActivity::Decode<BattlePassRef>(*entry.Data);
            const int32_t before = pass.Num;
            for (const auto& data : *activityDataRefs)
                if (data && data->ActivityId == entry.Id)
                {
                    pass.Vip = context.model.GetSpecialItemByID(PremiumPass, context.nowMs).has_value();
                    if (data->Data && !data->Data->empty()) AddPassKeys(pass, data->Data->front(), context.world);
                    entry.Data = ServerActivity::Encode(pass);
                }
            context.world.OnBattlePassProgress(before, pass);
        });
}

void C2X_EndLevel::SetTurnPlateData(int32_t msgDay, int32_t msgIncrSpinNum, int32_t gameState, MessageContext& context)
{
    if (!context.world.TurnPlateOpen()) return;
    const int32_t id = context.world.OpenActivityId(ActivityEnum::TurnPlate);
    WheelRef wheel = ServerActivity::GetDataById<WheelRef>(context.model, id).value_or(WheelRef{});
    if (!wheel.PrizeLevel) wheel.PrizeLevel = std::vector<int32_t>(8, 0);
    if (wheel.Day != msgDay)
    {
        wheel.LevelNum = 0;
        wheel.SpinTotal = 0;
        wheel.SpinNum = 0;
        wheel.PrizeLevel = std::vector<int32_t>(8, 0);
    }
    wheel.Day = msgDay;
    // A won level may add a spin, never beyond the day's count the table gives.
    const std::optional<int32_t> most = context.world.WheelSpinsMax();
    if (msgIncrSpinNum == 1 && most && wheel.SpinTotal >= *most)
        Platform::Log::Warning("endLevel: the day's {0} wheel spins are given; no spin added", *most);
    else if (msgIncrSpinNum == 1)
        wheel.SpinTotal += 1;
    if (gameState == 0) wheel.LevelNum += 1;
    ServerActivity::SetDataById(context.model, id, wheel);
}

void C2X_EndLevel::SetIslandLeagueData(int32_t msgIslandLeagueAddNum, MessageContext& context)
{
    context.world.OnIslandLeagueWin(UserPart(context.model).Uid, msgIslandLeagueAddNum);
}
} // namespace Orvik::LocalServer
