/*
 * Answers player requests on a state kept as JSON text. Handle parses the text, picks a rule by
 * method name and writes the state back only when the rule's code is 0, so a rule may fail halfway
 * without undoing its own edits. The rules share helpers: Regenerate brings lives up to date, Held
 * and SetHeld count props, and Grant adds what was bought or given. A level passes through
 * beginLevel and then endLevel, and both accept just the level after topLevel.
 */
#include "gameserver/StandInRules.h"

#include "gameserver/GameServerCodes.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/LoginBeans.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Orvik::GameServer
{
using nlohmann::json;
using namespace Orvik::Communication;

namespace
{
template <class Response> RuleAnswer Success(Response response = {})
{
    return RuleAnswer{0, TypedResponse{std::make_shared<Response>(std::move(response)), typeid(Response)}};
}
RuleAnswer Failure(int32_t code)
{
    return RuleAnswer{code, {}};
}
// The type is compared exactly before the cast, so a request of another type gives null, which the
// rules answer with LogicError.
template <class Request> const Request* As(const TypedRequest& request)
{
    if (request.type != typeid(Request)) return nullptr;
    return static_cast<const Request*>(request.data.get());
}

// Props are keyed by the id as decimal text; an id without an entry counts as 0.
int32_t Held(const json& state, int32_t itemId)
{
    return state["props"].value(std::to_string(itemId), 0);
}
void SetHeld(json& state, int32_t itemId, int32_t count)
{
    // A count that reaches zero drops its key, so Init lists only props the player still has.
    if (count <= 0)
        state["props"].erase(std::to_string(itemId));
    else
        state["props"][std::to_string(itemId)] = count;
}

// Coins, task coins, diamonds and lives are wallet values; counted items go to the bag.
// False for an item the stand-in cannot hold (timed items).
bool Grant(json& state, int32_t itemId, int32_t count)
{
    // A negative count would take items away, as an addItem command with -5 could; zero passes.
    if (count < 0) return false;
    switch (itemId)
    {
    case 1001: state["coin"] = state["coin"].get<int64_t>() + count; return true;
    case 1002: state["taskCoin"] = state["taskCoin"].get<int64_t>() + count; return true;
    case 1003: state["diamond"] = state["diamond"].get<int64_t>() + count; return true;
    case 1004: state["energy"] = state["energy"].get<int32_t>() + count; return true;
    // A refill ignores the count and lifts lives to the cap; a player already above it loses none.
    case 1005: state["energy"] = std::max(state["energy"].get<int32_t>(), StandInRules::MaxEnergy); return true;
    default: break;
    }
    // Integer division keeps ids 3000 to 3999: 3001 / 1000 is 3, while 2002 / 1000 is 2 and is
    // refused.
    if (itemId / 1000 != 3) return false;
    SetHeld(state, itemId, Held(state, itemId) + count);
    return true;
}

// One life every period up to the cap; the part of a period already run is kept.
void Regenerate(json& state, int64_t nowMs)
{
    int64_t uTime = state["uTime"].get<int64_t>();
    // A zero time means no period is running yet, so counting starts now and this call adds
    // nothing.
    if (uTime == 0) uTime = nowMs;
    const int64_t elapsed = nowMs - uTime;
    if (elapsed < 0)
    {
        state["uTime"] = uTime;
        return; // a clock set back gives nothing
    }
    const int64_t periods = elapsed / StandInRules::EnergyPeriodMs;
    const int64_t current = state["energy"].get<int64_t>();
    // Lives above the cap (a refill or a grant) stay; regeneration only fills up to it.
    if (current < StandInRules::MaxEnergy)
        state["energy"] = std::min<int64_t>(current + periods, StandInRules::MaxEnergy);
    // After two and a half periods, two lives are due and uTime lands half a period before now, so
    // the next life comes half a period later. The time also moves on at a full stock, so waiting
    // there saves up no lives.
    state["uTime"] = nowMs - elapsed % StandInRules::EnergyPeriodMs;
}

// Units per id, so one booster listed twice needs two held.
std::map<int32_t, int32_t> CountUnits(const std::vector<int32_t>& ids)
{
    std::map<int32_t, int32_t> units;
    for (int32_t id : ids)
        ++units[id];
    return units;
}

// Checks all the units before the caller spends one; ids {3001, 3001} need a held count of 2.
bool HasUnits(const json& state, const std::map<int32_t, int32_t>& units)
{
    for (const auto& [id, count] : units)
        if (Held(state, id) < count) return false;
    return true;
}
} // namespace

std::string StandInRules::NewPlayerState(const RuleContext& context)
{
    json state = {{"coin", NewPlayerCoin}, {"diamond", 0},     {"taskCoin", 0},      {"energy", MaxEnergy},
                  {"uTime", context.nowMs}, {"topLevel", 0},   {"nickName", ""},     {"head", "head1"},
                  {"props", json::object()}};
    return state.dump();
}

std::optional<RuleAnswer> StandInRules::Handle(const std::string& method, const TypedRequest& request,
                                               std::string& stateText, const RuleContext& context)
{
    // With exceptions turned off, broken text gives a discarded value instead of a throw. Valid
    // JSON that is not an object, such as a list, is treated the same way.
    json state = json::parse(stateText, nullptr, false);
    if (state.is_discarded() || !state.is_object())
    {
        // A state this server wrote and cannot read again: start afresh rather than block the player.
        state = json::parse(NewPlayerState(context));
    }
    // Stays empty for a method not named below; the caller then gets nullopt and its state text is
    // unchanged.
    std::optional<RuleAnswer> answer;
    try
    {
        if (method == "init")
            answer = Init(state, context);
        else if (method == "beginLevel")
            answer = BeginLevel(request, state, context);
        else if (method == "endLevel")
            answer = EndLevel(request, state, context);
        else if (method == "useItems")
            answer = UseItems(request, state);
        else if (method == "buy")
            answer = Buy(request, state);
        else if (method == "gm")
            answer = Gm(request, state, context);
        else if (method == "syncEnd")
            answer = Success<SyncEndResponseBean>();
    }
    catch (const json::exception&)
    {
        answer = Failure(Codes::LogicError); // a member of the wrong type
    }
    // A fresh state made for unreadable text is stored here too, with the first request that
    // succeeds.
    if (answer && answer->code == 0) stateText = state.dump();
    return answer;
}

RuleAnswer StandInRules::Init(json& state, const RuleContext& context)
{
    // Must come before the reads below, so that the answer shows the lives and time that are then
    // stored.
    Regenerate(state, context.nowMs);
    InitResponseBean init;
    init.User = UserRef{context.uid,
                        state["coin"].get<int32_t>(),
                        state["diamond"].get<int32_t>(),
                        state["taskCoin"].get<int32_t>(),
                        state["energy"].get<int32_t>(),
                        state["uTime"].get<int64_t>(),
                        std::nullopt};
    init.BaseInfo = BaseInfoRef{context.playerId,
                                state["topLevel"].get<int32_t>(),
                                state["nickName"].get<std::string>(),
                                state["head"].get<std::string>(),
                                0,
                                0,
                                std::nullopt,
                                std::nullopt};
    // A player without props gets an empty list rather than an absent one.
    init.Props.emplace();
    for (const auto& [id, count] : state["props"].items())
        init.Props->push_back(PropRef{std::stoi(id), count.get<int32_t>()});
    return Success(std::move(init));
}

RuleAnswer StandInRules::BeginLevel(const TypedRequest& request, json& state, const RuleContext& context)
{
    const auto* begin = As<BeginLevelRequestBean>(request);
    if (begin == nullptr) return Failure(Codes::LogicError);
    // With topLevel 4 only level 5 may begin; replaying an earlier level or skipping ahead is
    // refused.
    if (begin->LevelId != state["topLevel"].get<int32_t>() + 1) return Failure(Codes::LevelMismatch);
    // Lives earned since the last request are added before the check, or a player whose period has
    // just run out would be refused.
    Regenerate(state, context.nowMs);
    // EnergyBuff 1 plays without a life; 0 needs at least one, and another value is refused as if
    // there were none.
    const bool unlimited = begin->EnergyBuff == 1;
    if (!unlimited && (begin->EnergyBuff != 0 || state["energy"].get<int32_t>() <= 0))
        return Failure(Codes::EnergyNotEnough);
    // A booster covered by its unlimited buff is not spent.
    std::vector<int32_t> spend = begin->Items.value_or(std::vector<int32_t>{});
    for (int32_t buff : begin->ItemsBuff.value_or(std::vector<int32_t>{}))
    {
        if (buff < 2002 || buff > 2004) continue;
        // Buffs 2002 to 2004 cover boosters 3001 to 3003. Items {3001, 3001, 3002} with buff 2002
        // leave {3001, 3002} to spend, since each buff entry removes one unit. A buff whose
        // booster is not in the list refuses the request.
        auto it = std::find(spend.begin(), spend.end(), buff + 999);
        if (it == spend.end()) return Failure(Codes::PropNotEnough);
        spend.erase(it);
    }
    const auto units = CountUnits(spend);
    if (!HasUnits(state, units)) return Failure(Codes::PropNotEnough);
    for (const auto& [id, count] : units)
        SetHeld(state, id, Held(state, id) - count);
    // Level 1 costs no life, though the check above still wants one to be there.
    if (!unlimited && begin->LevelId != 1) state["energy"] = state["energy"].get<int32_t>() - 1;
    return Success<BeginLevelResponseBean>();
}

RuleAnswer StandInRules::EndLevel(const TypedRequest& request, json& state, const RuleContext& context)
{
    const auto* end = As<EndLevelRequestBean>(request);
    if (end == nullptr) return Failure(Codes::LogicError);
    // Once State 0 has raised topLevel, the same request sent again no longer matches, so a level
    // cannot count twice.
    if (end->LevelId != state["topLevel"].get<int32_t>() + 1) return Failure(Codes::LogicError);
    Regenerate(state, context.nowMs);
    const int32_t energy = state["energy"].get<int32_t>();
    // The request's coins are the client's word; the stand-in grants none from it.
    if (end->State == 0)
    {
        state["topLevel"] = end->LevelId;
        // Gives one life back without passing the cap, and leaves a stock already above it alone:
        // one below the cap becomes the cap, three above stays three above. State 2 does the same
        // but keeps topLevel; other states change neither.
        state["energy"] = std::min(energy + 1, std::max(energy, MaxEnergy));
    }
    else if (end->State == 2)
        state["energy"] = std::min(energy + 1, std::max(energy, MaxEnergy));
    // At exactly the cap the part of a period that Regenerate kept is dropped, and counting
    // restarts from now.
    if (state["energy"].get<int32_t>() == MaxEnergy) state["uTime"] = context.nowMs;
    return Success<EndLevelResponseBean>();
}

RuleAnswer StandInRules::UseItems(const TypedRequest& request, json& state)
{
    const auto* use = As<UseItemsRequestBean>(request);
    if (use == nullptr) return Failure(Codes::LogicError);
    const auto units = CountUnits(use->Items.value_or(std::vector<int32_t>{}));
    if (!HasUnits(state, units)) return Failure(Codes::PropNotEnough);
    for (const auto& [id, count] : units)
        SetHeld(state, id, Held(state, id) - count);
    return Success<UseItemsResponseBean>();
}

RuleAnswer StandInRules::Buy(const TypedRequest& request, json& state)
{
    const auto* buy = As<BuyRequestBean>(request);
    // The quantity must be 1 to 999, which also bars a negative price that would add coins.
    if (buy == nullptr || buy->Num <= 0 || buy->Num > 999) return Failure(Codes::LogicError);
    const GoodsRow* goods = m_Tables.FindGoods(buy->GoodsId);
    if (goods == nullptr) return Failure(Codes::ConfigError);
    // Widened before multiplying, since a 32-bit price times 999 can exceed 32 bits.
    const int64_t price = static_cast<int64_t>(goods->coin) * buy->Num;
    if (state["coin"].get<int64_t>() < price) return Failure(Codes::GoldNotEnough);
    // The coins go first; if a grant below fails, the error code makes Handle discard this state,
    // so the player keeps them.
    state["coin"] = state["coin"].get<int64_t>() - price;
    for (const auto& [id, count] : goods->items)
        if (!Grant(state, id, count * buy->Num)) return Failure(Codes::ConfigError);
    return Success<BuyResponseBean>();
}

RuleAnswer StandInRules::Gm(const TypedRequest& request, json& state, const RuleContext& context)
{
    const auto* gm = As<GmRequestBean>(request);
    if (gm == nullptr || !gm->Cmd) return Failure(Codes::LogicError);
    std::vector<std::string> args;
    // A null argument becomes an empty string, which keeps the positions of the others and is
    // refused where a number is needed.
    for (const auto& arg : gm->Args.value_or(std::vector<std::optional<std::string>>{}))
        args.push_back(arg.value_or(""));
    auto number = [&](size_t index, int32_t& value)
    {
        if (index >= args.size()) return false;
        try
        {
            // The whole argument must be a number: "12x" uses 2 of its 3 characters and fails.
            // Text without digits, or a value too large for int, throws and fails too.
            size_t used = 0;
            value = std::stoi(args[index], &used);
            return used == args[index].size();
        }
        catch (const std::exception&)
        {
            return false;
        }
    };
    const std::string& cmd = *gm->Cmd;
    // The whole state is replaced, so coins, props and the level reached are lost together.
    if (cmd == "clearUser" || cmd == "delUser")
        state = json::parse(NewPlayerState(context));
    else if (cmd == "levelUpdate")
    {
        int32_t level = 0;
        // Sets the level reached, up or down; 0 makes level 1 the next to play.
        if (!number(0, level) || level < 0) return Failure(Codes::LogicError);
        state["topLevel"] = level;
    }
    else if (cmd == "addItem")
    {
        int32_t id = 0;
        int32_t count = 0;
        // The tests run from left to right, so Grant sees only numbers that parsed.
        if (!number(0, id) || !number(1, count) || !Grant(state, id, count)) return Failure(Codes::LogicError);
    }
    else if (cmd == "payTest")
    {
        // What a test payment gives is the goods row's, whatever the request claims.
        int32_t goodsId = 0;
        if (!number(0, goodsId)) return Failure(Codes::LogicError);
        const GoodsRow* goods = m_Tables.FindGoods(goodsId);
        if (goods == nullptr) return Failure(Codes::ConfigError);
        for (const auto& [id, count] : goods->items)
            if (!Grant(state, id, count)) return Failure(Codes::ConfigError);
    }
    else if (cmd != "guide" && cmd != "updateTask")
        return Failure(Codes::LogicError);
    // The commands guide and updateTask arrive here with the state unchanged and are simply
    // acknowledged.
    return Success<GmResponseBean>();
}
} // namespace Orvik::GameServer
