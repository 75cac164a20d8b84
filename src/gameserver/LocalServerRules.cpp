/*
 * Runs one client request against a player's state, which travels as JSON text and is worked on as
 * a ServerModel. Handle drives it: the text is parsed, or a kept copy of the last state is taken,
 * then the defaults are filled in and Apply runs under m_WorldMutex, and an answer of code 0 has
 * the model written back into the caller's text. Apply tries the rules of this server first and
 * passes what they leave unanswered to the local server's message handlers. A second mutex guards
 * the kept states, so the costly parsing and writing stay outside the world's lock.
 * NewPlayerModel, FillDefaults and Apply read the world without locking, so their callers must
 * hold m_WorldMutex.
 */
#include "gameserver/LocalServerRules.h"

#include "gameserver/ClientRefreshRule.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/LeaderboardRule.h"
#include "gameserver/LiveEventRules.h"
#include "gameserver/RuleEffects.h"
#include "gameserver/ServerRule.h"
#include "localserver/LocalServerMessage.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerModelKeys.h"
#include "localserver/ServerWorld.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/LoginBeans.h"
#include "net/protocol/records/RaceBeans.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Orvik::GameServer
{
using LocalServer::ServerModel;
using nlohmann::json;

namespace
{
using namespace LocalServer::ServerModelKeys;

// A key that is absent or holds no object leaves the slot empty without a word; one that fails to
// decode is logged and leaves it empty too. The failure ends here, so one damaged part does not
// cost the player the others.
template <class Part> void ReadPart(const json& state, const char* key, std::optional<Part>& slot)
{
    auto it = state.find(key);
    if (it == state.end() || !it->is_object()) return;
    try
    {
        // Decoded into a local first: if FromJson throws halfway, the slot has not been touched
        // and holds no half-read part.
        Part part;
        LocalServer::FromJson(*it, part);
        slot = std::move(part);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Game server: state part {0} does not read ({1}); it starts from its default", key,
                             e.what());
    }
}

// The parts of one or more players' states side by side, in the order they are written.
template <class F, class... Models> void EachPartOf(F f, Models&... models)
{
    // The place of a call in this list is also the part's index in the arrays of part texts that
    // TextOf fills, so PartCount must cover every call. Reading, copying and writing all go
    // through this list: a part left out of it would be dropped from the state without an error.
    f(UserKey, models.ServerUserInfoValue...);
    f(BaseKey, models.ServerBaseInfoValue...);
    f(ItemKey, models.ServerItemInfoValue...);
    f(TaskKey, models.ServerTaskInfoValue...);
    f(HeadKey, models.ServerHeadInfoValue...);
    f(MiniGameKey, models.ServerMiniGameInfoValue...);
    f(SignKey, models.ServerSignInfoValue...);
    f(SkinKey, models.ServerSkinInfoValue...);
    f(UserActionKey, models.ServerUserActionInfo...);
}

// The form for a single model, const or not: f gets the key and the slot.
template <class Model, class F> void EachPart(Model& model, F f)
{
    EachPartOf(f, model);
}

// The nine parts alone, as a read of their text gives them; the user part's bot record is the
// copy's own.
ServerModel CopyOfParts(const ServerModel& from)
{
    ServerModel to;
    EachPartOf([](const char*, auto& slot, const auto& source) { slot = source; }, to, from);
    // Assigning the slot copies the pointer, not the bot record behind it. Without a record of its
    // own the copy's rules would write into the kept model as well; TextOf would then find old and
    // new alike and reuse the stale text, and a refused request would leave its changes behind.
    if (to.ServerUserInfoValue && to.ServerUserInfoValue->Bot)
        to.ServerUserInfoValue->Bot = std::make_shared<Communication::BotRef>(*to.ServerUserInfoValue->Bot);
    return to;
}

// A bought chest of the chain opens on a paid order of its product, one chest per order: the
// order booked the goods here, the chest only moves the chain. None: the request may go on
// (not such a chest, or one taken before, which the chain's own rule refuses).
std::optional<RuleAnswer> BoughtChestOrder(const TypedRequest& request, ServerModel& model,
                                           const LocalServer::ServerWorld& world)
{
    // The request's data is type-erased, so the type must be compared before the cast below.
    // Another type is not refused here but left to the handler.
    if (request.type != typeid(Communication::EndlessTreasureRequestBean) || !request.data) return std::nullopt;
    const auto& chest = static_cast<const Communication::EndlessTreasureRequestBean&>(*request.data);
    const auto chests = world.EndlessChests();
    if (!chests) return std::nullopt;
    const auto row = chests->find({chest.ActivityId, chest.Index});
    // A chest without a row, or with ChestType 0, needs no paid order and goes on to the chain's
    // own rule.
    if (row == chests->end() || row->second.ChestType == 0) return std::nullopt;
    LocalServer::ServerUserActionInfo& action = LocalServer::ActionPart(model);
    if (std::any_of(action.PaidChests.begin(), action.PaidChests.end(),
                    [&](const LocalServer::ServerPaidChest& c)
                    { return c.ActivityId == chest.ActivityId && c.Index == chest.Index; }))
        return std::nullopt;
    // The first order of the product that is neither refunded nor already spent on a chest. With
    // two paid orders of one product, the first chest marks the first order and the next chest
    // finds the second; a third chest is refused.
    const auto order = std::find_if(action.PaidOrders.begin(), action.PaidOrders.end(),
                                    [&](const LocalServer::ServerPaidOrder& o)
                                    { return o.ShopId == row->second.ChestShopId && !o.Refunded && !o.OpensChest; });
    if (order == action.PaidOrders.end())
    {
        Platform::Log::Warning("Game server: bought chest {0} of activity {1} has no paid order of product {2}; it "
                               "stays closed",
                               chest.Index, chest.ActivityId, row->second.ChestShopId);
        return RuleAnswer{Codes::LogicError, {}};
    }
    // Marked before the chain's handler has agreed. That is sound because Handle discards the
    // changed model if the handler refuses, so the order stays unspent in the stored state.
    order->OpensChest = true;
    return std::nullopt;
}

// A pass level's claim is kept in the pass's entry of the player's state: a player who sent no
// "init" since the pass opened has none, and without one the same level would pay again.
void EnsurePassEntry(ServerModel& model, const LocalServer::ServerWorld& world, int64_t nowMs)
{
    // An id of 0 means no pass is open. An entry that exists is left alone, since replacing it
    // with a fresh one would forget the claims it records.
    const int32_t open = world.OpenActivityId(LocalServer::ActivityEnum::MatchPass);
    if (open == 0 || !model.ServerUserInfoValue || LocalServer::ServerActivity::getActById(model, open) != nullptr)
        return;
    LocalServer::ServerActivity::setActById(model, open, world.CycleById(open, nowMs),
                                            LocalServer::ServerActivity::FreshPass());
}

// Accepts the text only if the whole of it is a decimal int32: "12" and "-3" pass, while "",
// "12x", " 12", "+5" and an overflowing number fail. Negative values get through, so callers check
// the range themselves. On failure value may already have been written, as 12 is for "12x", and
// must not be used.
bool Number(const std::string& text, int32_t& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

LocalServerRules::LocalServerRules(std::unique_ptr<LocalServer::ServerWorld> world) : m_World(std::move(world)) {}

LocalServerRules::~LocalServerRules() = default;

namespace
{
// The state's text read into its parts; touches nothing shared, so it runs outside the lock.
ServerModel ParsedModel(const std::string& text, const RuleContext& context)
{
    ServerModel model;
    // With exceptions turned off, bad text gives a discarded value, which is no object. Empty text
    // ends in the same empty model but is not logged, whereas valid JSON of another kind, such as
    // a list, is logged like broken text.
    const json state = json::parse(text, nullptr, false);
    if (state.is_object())
    {
        EachPart(model, [&](const char* key, auto& slot) { ReadPart(state, key, slot); });
    }
    else if (!text.empty())
        Platform::Log::Error("Game server: the state of player {0} is not JSON; it starts afresh", context.playerId);
    return model;
}
} // namespace

// Call with m_WorldMutex held. The ids come from the request's context, not from the world's
// defaults, and are set only when the model reports that it filled something in.
void LocalServerRules::FillDefaults(ServerModel& model, const RuleContext& context) const
{
    if (model.FillDefaults(*m_World))
    {
        model.ServerUserInfoValue->Uid = context.uid;
        model.ServerBaseInfoValue->PlayerId = context.playerId;
    }
}

// Gives a reader the model of a stored text; the parsing is done before the lock is taken, and
// neither the text nor the kept states change.
ServerModel LocalServerRules::ModelOf(const std::string& text, const RuleContext& context) const
{
    ServerModel model = ParsedModel(text, context);
    std::lock_guard lock(m_WorldMutex);
    FillDefaults(model, context);
    return model;
}

// With no earlier state to borrow from, each part present is serialized anew.
std::string LocalServerRules::TextOf(const ServerModel& model)
{
    std::array<std::string, PartCount> parts;
    return TextOf(model, nullptr, parts);
}

// Part texts that still hold are moved out of before, so before is spent afterwards and must not
// be kept again. On return parts holds the text of each part present, ready for the next
// KeptState; it must come in empty, because a text already there would be written as it stands.
// Without before, an empty model stands in for the old one and nothing is reused.
std::string LocalServerRules::TextOf(const ServerModel& model, KeptState* before,
                                     std::array<std::string, PartCount>& parts)
{
    // The same text as the whole object written at once: each part's member in order.
    static const ServerModel none;
    std::string text;
    // about the size of the text before: a player's state grows by a few members at a time
    text.reserve(before != nullptr ? before->text.size() + 256 : 0);
    text += '{';
    size_t index = 0;
    EachPartOf(
        [&](const char* key, const auto& slot, const auto& old)
        {
            std::string& part = parts[index];
            if (slot)
            {
                std::string* kept = before != nullptr ? &before->parts[index] : nullptr;
                // An old text is reused only if the old part existed and would be written just
                // like the new one. A request that changed one part thus serializes that part and
                // moves the texts of the rest.
                if (kept != nullptr && !kept->empty() && old && LocalServer::WritesAlike(*old, *slot))
                    part = std::move(*kept);
                if (part.empty()) part = LocalServer::ToJson(*slot).dump();
                // A size of 1 means only the opening brace has been written, so the first part
                // present gets no comma, even when the parts before it in the list are absent.
                if (text.size() > 1) text += ',';
                text += '"';
                text += key;
                text += "\":";
                text += part;
            }
            // Counted for absent parts too; otherwise the later parts would be compared with, and
            // stored under, another part's text.
            ++index;
        },
        model, before != nullptr ? before->model : none);
    text += '}';
    return text;
}

// Switching in either direction empties the map, so no copy from before the switch is used after
// it.
void LocalServerRules::KeepStates(bool keep)
{
    std::lock_guard lock(m_KeptMutex);
    m_KeepStates = keep;
    m_Kept.clear();
}

std::unique_ptr<LocalServerRules::KeptState> LocalServerRules::TakeKept(int64_t playerId, const std::string& text)
{
    std::lock_guard lock(m_KeptMutex);
    const auto found = m_Kept.find(playerId);
    if (found == m_Kept.end()) return nullptr;
    // The entry leaves the map, so the request owns it alone and works on it without the lock. A
    // second request for the same player meanwhile finds none and parses its text instead.
    std::unique_ptr<KeptState> kept = std::move(found->second);
    m_Kept.erase(found);
    // another writer of the same store (the team server's charges), or a write that did not
    // commit, leaves a text this copy is not of
    if (kept->text != text) return nullptr;
    return kept;
}

void LocalServerRules::Keep(int64_t playerId, std::unique_ptr<KeptState> kept)
{
    std::lock_guard lock(m_KeptMutex);
    // With keeping switched off the state is simply dropped; the next request parses the text.
    if (!m_KeepStates) return;
    // When the map is full and the player is not in it, the entry that comes first in the map's
    // order makes way, whatever its age. That player only loses a shortcut. Replacing a player's
    // own entry evicts nobody.
    if (m_Kept.size() >= KeptPlayers && m_Kept.find(playerId) == m_Kept.end()) m_Kept.erase(m_Kept.begin());
    m_Kept[playerId] = std::move(kept);
}

// Call with m_WorldMutex held: NewPlayerState takes it, and Gm already runs under it.
ServerModel LocalServerRules::NewPlayerModel(const RuleContext& context) const
{
    ServerModel model;
    model.FillDefaults(*m_World);
    model.ServerUserInfoValue->Uid = context.uid;
    model.ServerUserInfoValue->UTime = context.nowMs;
    model.ServerBaseInfoValue->PlayerId = context.playerId;
    return model;
}

std::string LocalServerRules::NewPlayerState(const RuleContext& context)
{
    std::unique_lock lock(m_WorldMutex);
    const ServerModel model = NewPlayerModel(context);
    // The model no longer needs the world, so other requests need not wait while the text is
    // written.
    lock.unlock();
    return TextOf(model);
}

namespace
{
// The login answer of the game server carries the player's stored mini-games (the device's own
// offline answer leaves them out): the device's copy is rebuilt from it at every login.
void AddStoredMiniGames(TypedResponse& answer, const ServerModel& model)
{
    // Answers of another type, and a model without a mini-game part, are left as they are.
    if (answer.type != typeid(Communication::InitResponseBean) || !answer.data || !model.ServerMiniGameInfoValue)
        return;
    // The answer's record is treated as read-only, so the list goes into a copy that then replaces
    // it.
    auto init = std::make_shared<Communication::InitResponseBean>(
        static_cast<const Communication::InitResponseBean&>(*answer.data));
    // Creates the list even if the player has no mini-games, so the answer carries an empty list
    // rather than none, and drops whatever list it had before.
    init->MiniGameList.emplace();
    for (const Communication::MiniGameRef& game : model.ServerMiniGameInfoValue->MiniGameList)
        init->MiniGameList->push_back(game);
    answer.data = std::move(init);
}

// Each booked order is taken back once; a repeat or an unknown id changes nothing.
RuleAnswer PayFailed(const TypedRequest& request, ServerModel& model, LocalServer::ServerWorld& world, int64_t nowMs)
{
    // Only a request of the wrong type is refused. Whether or not RefundOrder took something back,
    // the answer has code 0; the log alone tells the two apart.
    if (request.type != typeid(Communication::PayFailedRequestBean) || !request.data) return {Codes::LogicError, {}};
    const auto& failed = static_cast<const Communication::PayFailedRequestBean&>(*request.data);
    if (!model.RefundOrder(failed.OrderId.value_or(""), world, nowMs))
        Platform::Log::Info("Game server: payFailed for order {0}, not open; nothing taken back",
                            Platform::LogText(failed.OrderId.value_or("")));
    return {0, TypedResponse{std::make_shared<Communication::PayFailedResponseBean>(),
                             typeid(Communication::PayFailedResponseBean)}};
}
} // namespace

// On code 0 state holds the new text, which the caller has to store. On a refusal, or on None (no
// rule and no handler answered), state is unchanged and whatever the rules did to the model is
// discarded.
std::optional<RuleAnswer> LocalServerRules::Handle(const std::string& method, const TypedRequest& request,
                                                   std::string& state, const RuleContext& context)
{
    // The state's text is read and written outside the lock: only the part that reads the
    // world (tables, events, the game's models) runs one request at a time. A state this
    // process wrote last is not read again: the rules run on a copy of its parts.
    std::unique_ptr<KeptState> kept = TakeKept(context.playerId, state);
    // The rules get a copy because the kept original is needed afterwards: as the comparison for
    // TextOf after a success, or to go back unchanged after a refusal.
    ServerModel model = kept ? CopyOfParts(kept->model) : ParsedModel(state, context);
    std::optional<RuleAnswer> answer;
    {
        std::lock_guard lock(m_WorldMutex);
        FillDefaults(model, context);
        answer = Apply(method, request, model, context);
    }
    if (answer && answer->code == 0)
    {
        auto next = std::make_unique<KeptState>();
        // The order matters: the text is made while model is still whole, and only then is model
        // moved into the kept state. The kept text must equal the one handed to the caller, since
        // TakeKept compares the two on the next request.
        state = TextOf(model, kept.get(), next->parts);
        next->text = state;
        next->model = std::move(model);
        Keep(context.playerId, std::move(next));
    }
    else if (kept)
        Keep(context.playerId, std::move(kept)); // a refusal leaves the state as it was
    return answer;
}

// Call with m_WorldMutex held. It changes model freely even on the way to a refusal and relies on
// Handle to throw that model away.
std::optional<RuleAnswer> LocalServerRules::Apply(const std::string& method, const TypedRequest& request,
                                                  ServerModel& model, const RuleContext& context)
{
    RuleEffects own;
    // If the caller passed its own effects they are collected there and left to the caller;
    // otherwise they gather in own, which is run at the end of this method.
    RuleEffects& effects = context.effects != nullptr ? *context.effects : own;
    EffectsWorld world(*m_World, effects);
    const ServerRule rule = ServerRuleOf(method);
    if (rule == ServerRule::ChestOrder)
        if (std::optional<RuleAnswer> refused = BoughtChestOrder(request, model, world)) return refused;
    // Like the chest check above, this only prepares the model: OwnRule gives no answer for these
    // rules, so the request still reaches its handler. The entry must exist before the handler
    // records a claim in it.
    if (rule == ServerRule::PassEntry) EnsurePassEntry(model, world, context.nowMs);
    std::optional<RuleAnswer> answer = OwnRule(rule, method, request, model, world, context);
    // OwnRule comes first; a handler is asked only if no rule answered. Some rules, such as the
    // leaderboard or the live events, may also return None and so pass a request on.
    if (!answer && LocalServer::HasMessageHandler(method))
    {
        LocalServer::MessageContext messageContext{model, world, context.nowMs};
        LocalServer::MessageAnswer message = LocalServer::HandleMessage(method, request, messageContext);
        answer = message.success ? RuleAnswer{0, message.response} : RuleAnswer{Codes::Refusal(message.code), {}};
        if (rule == ServerRule::StoredMiniGames && answer->code == 0) AddStoredMiniGames(answer->data, model);
        // Counted only after the handler has accepted the level end, and in the same model, so the
        // streak and the level end are stored together or not at all. A race score of 3 becomes 4
        // on a won level and 0 on another end.
        if (rule == ServerRule::CountedLevelEnd && answer->code == 0 &&
            request.type == typeid(Communication::EndLevelRequestBean))
            CountLevelEnd(static_cast<const Communication::EndLevelRequestBean&>(*request.data), model, world,
                          context.nowMs);
    }
    if (!answer) return std::nullopt;
    // A refused request's own effects are dropped without being run.
    if (answer->code == 0 && &effects == &own) own.Run();
    return answer;
}

std::optional<RuleAnswer> LocalServerRules::OwnRule(ServerRule rule, const std::string& method,
                                                    const TypedRequest& request, ServerModel& model,
                                                    LocalServer::ServerWorld& world, const RuleContext& context)
{
    switch (rule)
    {
    case ServerRule::SyncEnd:
        return RuleAnswer{0, TypedResponse{std::make_shared<Communication::SyncEndResponseBean>(),
                                           typeid(Communication::SyncEndResponseBean)}};
    case ServerRule::Gm:
        return Gm(request, model, context);
    case ServerRule::Mail:
        return Mail(method, request, model);
    case ServerRule::Order:
        return Order(request, model, world, context);
    case ServerRule::ClientRefresh:
        return ClientRefresh(request, model, world, context.nowMs);
    case ServerRule::PayFailed:
        return PayFailed(request, model, world, context.nowMs);
    case ServerRule::Leaderboard:
        return HandleLeaderboard(method, request, model, world, context.nowMs);
    case ServerRule::Race:
    case ServerRule::OneHour:
    case ServerRule::League:
    case ServerRule::ActivityCount:
    case ServerRule::AbTest:
    case ServerRule::Unchanged:
    case ServerRule::NotSold:
        return HandleLiveEvent(rule, method, request, model, world, context);
    // These rules add a step around the handler in Apply, or none, and have no answer of their
    // own; None sends the request on.
    case ServerRule::NoServerRule:
    case ServerRule::ChestOrder:
    case ServerRule::PassEntry:
    case ServerRule::StoredMiniGames:
    case ServerRule::CountedLevelEnd:
        break;
    }
    return std::nullopt;
}

// Goods only on the store's signed receipt of this player's purchase of this product, once per
// store order; anything else is refused and grants nothing.
RuleAnswer LocalServerRules::Order(const TypedRequest& request, ServerModel& model, LocalServer::ServerWorld& world,
                                   const RuleContext& context)
{
    if (request.type != typeid(Communication::OrderRequestBean) || !request.data) return {Codes::LogicError, {}};
    const auto& order = static_cast<const Communication::OrderRequestBean&>(*request.data);
    if (order.ShopId <= 0) return {Codes::LogicError, {}};
    // The receipt is checked before the player's orders are searched, so its order id is not
    // relied on until the verifier has accepted it.
    const std::optional<StoreReceipt> receipt = CheckedReceipt(order, model, context);
    if (!receipt) return {Codes::ReceiptRefused, {}};
    // The same paid order again (a run that ended after the grant asks at its next start): it
    // is answered as granted, and nothing is granted twice.
    if (model.HasStoreOrder(receipt->order))
    {
        Platform::Log::Info("Game server: store order {0} of player {1} was granted before; nothing granted again",
                            Platform::LogText(receipt->order), context.playerId);
        return {Codes::OrderGrantedBefore, {}};
    }
    // The store's order id goes into the booking; the check for a repeated order above depends on
    // finding it there next time.
    const std::optional<std::string> id =
        model.BookOrder(order.ShopId, world, context.nowMs, context.playerId, receipt->order);
    // A product that cannot be booked is refused, and with that Handle leaves the state as it was.
    if (!id) return {Codes::ConfigError, {}};
    auto response = std::make_shared<Communication::OrderResponseBean>();
    response->OrederId = *id;
    return {0, TypedResponse{response, typeid(Communication::OrderResponseBean)}};
}

std::optional<StoreReceipt> LocalServerRules::CheckedReceipt(const Communication::OrderRequestBean& order,
                                                             const ServerModel& model, const RuleContext& context) const
{
    // Logs the reason and gives the empty result, so each failed check below can end in one
    // return.
    const auto refuse = [&](const std::string& why) -> std::optional<StoreReceipt>
    {
        Platform::Log::Warning("Game server: order of product {0} by player {1} refused: {2}; nothing granted",
                               order.ShopId, context.playerId, why);
        return std::nullopt;
    };
    if (!order.Receipt || order.Receipt->empty()) return refuse("no store receipt");
    if (!m_StoreVerifier) return refuse("this server knows no store key (--store-key), so no receipt is valid");
    std::string why;
    // The player and product in the receipt count for nothing until Verify has accepted it, so
    // they are compared only afterwards.
    std::optional<StoreReceipt> receipt = m_StoreVerifier->Verify(*order.Receipt, &why);
    if (!receipt) return refuse("the receipt is not valid (" + why + ")");
    // A valid receipt still has to belong to the player asking; otherwise one purchase could be
    // claimed by several players.
    if (receipt->player != context.playerId) return refuse(fmt::format("the receipt is player {0}'s", receipt->player));
    // Compared as text: for ShopId 12 only "12" matches, not "012".
    if (receipt->product != std::to_string(order.ShopId))
        return refuse(fmt::format("the receipt is for product {0}", receipt->product));
    return receipt;
}

void LocalServerRules::SetStoreVerifier(std::shared_ptr<const StoreReceiptVerifier> verifier)
{
    // Orders read the verifier while Handle holds this same mutex, so it cannot change in the
    // middle of a check. After a null verifier is set, every order is refused.
    std::lock_guard lock(m_WorldMutex);
    m_StoreVerifier = std::move(verifier);
}

// The mailbox is the player's own record: the list answers its ids (newest first), the
// details answer only mails it holds, whatever ids the request names.
RuleAnswer LocalServerRules::Mail(const std::string& method, const TypedRequest& request, ServerModel& model)
{
    const std::vector<LocalServer::ServerMail>& mails = LocalServer::ActionPart(model).Mails;
    if (method == Communication::ProtocolMethodNames::MailList)
    {
        auto response = std::make_shared<Communication::MailListResponseBean>();
        std::vector<std::optional<std::string>> ids;
        for (auto it = mails.rbegin(); it != mails.rend(); ++it)
            ids.push_back(it->Id);
        response->MailIds = std::move(ids);
        return {0, TypedResponse{response, typeid(Communication::MailListResponseBean)}};
    }
    if (request.type != typeid(Communication::MailDetailRequestBean) || !request.data) return {Codes::LogicError, {}};
    const auto& detail = static_cast<const Communication::MailDetailRequestBean&>(*request.data);
    auto response = std::make_shared<Communication::MailDetailResponseBean>();
    std::vector<std::optional<Communication::MailRef>> list;
    // The answer follows the order of the ids asked for, not that of the mailbox. Empty or unknown
    // ids are skipped without an error and a repeated id is answered again: with mails a and b
    // held, asking for b, x, b gives b twice.
    for (const auto& id : detail.Ids.value_or(std::vector<std::optional<std::string>>{}))
        for (const LocalServer::ServerMail& mail : mails)
            if (id && mail.Id == *id)
            {
                Communication::MailRef ref;
                ref.Id = mail.Id;
                ref.Title = mail.Title;
                ref.Content = mail.Content;
                ref.Rewards =
                    std::vector<std::optional<Communication::RewardRef>>(mail.Rewards.begin(), mail.Rewards.end());
                list.push_back(std::move(ref));
            }
    response->MailList = std::move(list);
    return {0, TypedResponse{response, typeid(Communication::MailDetailResponseBean)}};
}

RuleAnswer LocalServerRules::Gm(const TypedRequest& request, ServerModel& model, const RuleContext& context)
{
    if (request.type != typeid(Communication::GmRequestBean) || !request.data) return {Codes::LogicError, {}};
    const auto& gm = static_cast<const Communication::GmRequestBean&>(*request.data);
    if (!gm.Cmd) return {Codes::LogicError, {}};
    // An absent argument becomes an empty text rather than being left out, so the arguments after
    // it keep their positions.
    std::vector<std::string> args;
    for (const auto& arg : gm.Args.value_or(std::vector<std::optional<std::string>>{}))
        args.push_back(arg.value_or(""));
    const std::string& cmd = *gm.Cmd;
    int32_t a = 0;
    int32_t b = 0;
    if (cmd == "clearUser" || cmd == "delUser")
        model = NewPlayerModel(context); // the world's lock is held here
    else if (cmd == "levelUpdate")
    {
        if (args.empty() || !Number(args[0], a) || a < 0) return {Codes::LogicError, {}};
        model.ServerBaseInfoValue->TopLevel = a;
    }
    else if (cmd == "addItem")
    {
        // Both texts are known to be whole numbers before they are joined, so the cell has exactly
        // two fields: "5" and "3" become "5,3". Zero and negative counts are refused.
        if (args.size() < 2 || !Number(args[0], a) || !Number(args[1], b) || b <= 0) return {Codes::LogicError, {}};
        model.AddItem(args[0] + "," + args[1], context.nowMs);
    }
    else if (cmd == "payTest")
    {
        // What a test payment gives is the goods row's, whatever the request claims.
        if (args.empty() || !Number(args[0], a)) return {Codes::LogicError, {}};
        std::optional<LocalServer::GoodsRow> goods;
        // The loop runs to the end, so if two rows share the id the later one counts.
        for (const LocalServer::GoodsRow& row : m_World->Goods())
            if (row.Id == a) goods = row;
        if (goods)
            for (const auto& cell : goods->Item)
                model.AddItem(cell, context.nowMs);
        else
        {
            // A shop product's row id: the server's own product list decides the goods.
            const std::optional<int32_t> shopId = m_World->ShopIdOfProductRow(a);
            // The row id leads to a shop id and that to the goods. If either step finds nothing
            // the command is refused before an item has been added.
            const auto claims = shopId ? m_World->ShopClaimItems(*shopId) : std::nullopt;
            if (!claims) return {Codes::ConfigError, {}};
            for (const auto& cell : *claims)
                model.AddItem(cell, context.nowMs);
        }
    }
    else if (cmd == "addMail")
    {
        // Args: id, title, content, then attachments "item,count,seconds" (a developer's mail).
        if (args.size() < 3 || args[0].empty()) return {Codes::LogicError, {}};
        Communication::MailRef mail;
        mail.Id = args[0];
        mail.Title = args[1];
        mail.Content = args[2];
        std::vector<std::optional<Communication::RewardRef>> rewards;
        // Attachments start at the fourth argument; a mail with just three has none. One bad
        // attachment refuses the whole command, since the mail is stored only after this loop.
        for (size_t i = 3; i < args.size(); ++i)
        {
            Communication::RewardRef reward;
            const size_t c1 = args[i].find(',');
            // Without a first comma c2 is npos as well, so the one test below covers both no comma
            // and a single one. For "7,2,3600" c1 is 1 and c2 is 3, which gives 7, 2 and 3600; in
            // "7,2,3600,1" the last piece is "3600,1", which Number refuses.
            const size_t c2 = c1 == std::string::npos ? c1 : args[i].find(',', c1 + 1);
            if (c2 == std::string::npos || !Number(args[i].substr(0, c1), reward.ItemId) ||
                !Number(args[i].substr(c1 + 1, c2 - c1 - 1), reward.Num) ||
                !Number(args[i].substr(c2 + 1), reward.Expire) || reward.ItemId <= 0 || reward.Num < 0 ||
                reward.Expire < 0)
                return {Codes::LogicError, {}};
            rewards.push_back(reward);
        }
        mail.Rewards = std::move(rewards);
        LocalServer::RememberMails(model, {mail});
    }
    else if (cmd != "guide" && cmd != "updateTask")
        return {Codes::LogicError, {}};
    // Also reached by "guide" and "updateTask", which are accepted but change nothing.
    return {0, TypedResponse{std::make_shared<Communication::GmResponseBean>(), typeid(Communication::GmResponseBean)}};
}
} // namespace Orvik::GameServer
