/*
 * Writes the parts of the server state as JSON and reads them back. The ToJson overloads build
 * ordered JSON, so members come out in the order they are set; the FromJson overloads look members
 * up by name and fill a record the caller passes in. The reading helpers share one convention: a
 * missing member leaves its target as it was, and a value of the wrong kind ends in Bad, which
 * throws ServerModelJsonError. FromJson for ServerUserActionInfo catches that error around some
 * members, logs it and drops just the damaged piece. Elsewhere it reaches the caller, with the
 * members read before it already set.
 */
#include "localserver/ServerModelJson.h"

#include "localserver/ServerActivity.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <limits>

namespace Orvik::LocalServer
{
using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

namespace
{
// Being noreturn lets IntValue end on a call to it without a return value. A bad Heads list reads
// "member Heads: not an array".
[[noreturn]] void Bad(const char* key, const char* what)
{
    throw ServerModelJsonError(fmt::format("member {0}: {1}", key, what));
}

// An integer of any width, taken when it fits T.
template <class T> T IntValue(const json& v, const char* key)
{
    // The library also answers yes to is_number_integer for unsigned values, so this test must
    // come first: a value above the int64 range would otherwise be fetched as a negative number.
    // For a 32-bit signed T, 2147483647 passes and 2147483648 is refused.
    if (v.is_number_unsigned())
    {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) Bad(key, "integer out of range");
        return static_cast<T>(u);
    }
    // Integers held as signed, such as negative ones from parsed text, come here. A fraction such
    // as 3.0 is held as a floating-point number, fails both tests and is refused below, even
    // though its value is whole.
    if (v.is_number_integer())
    {
        const int64_t i = v.get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            i > static_cast<int64_t>(std::numeric_limits<T>::max()))
            Bad(key, "integer out of range");
        return static_cast<T>(i);
    }
    Bad(key, "not an integer");
}

// Treats a missing member and an explicit null alike; callers that must tell them apart ask j
// itself. The pointer leads into j and holds only while j lives unchanged.
const json* Member(const json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

// Missing and null both leave out alone, so the default of a newly built record survives.
template <class T> void ReadInt(const json& j, const char* key, T& out)
{
    if (const json* v = Member(j, key)) out = IntValue<T>(*v, key);
}

// Unlike ReadInt, null has its own meaning here: it clears the text, while a missing member keeps
// what out held. Callers that reuse one variable for several members must reset it between reads.
void ReadText(const json& j, const char* key, std::optional<std::string>& out)
{
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null())
        out.reset();
    else if (it->is_string())
        out = it->get<std::string>();
    else
        Bad(key, "not a text");
}

// Hands its argument back by reference, so a loop can check and walk the array in one expression
// without copying it.
const json& Array(const json& v, const char* key)
{
    if (!v.is_array()) Bad(key, "not an array");
    return v;
}
const json& Object(const json& v, const char* key)
{
    if (!v.is_object()) Bad(key, "not an object");
    return v;
}

// Three outcomes: missing keeps out, null makes it absent, an array replaces it. The numbers
// gather in a local list first, so one bad element throws with out still unchanged.
template <class T> void ReadIntList(const json& j, const char* key, std::optional<std::vector<T>>& out)
{
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null())
    {
        out.reset();
        return;
    }
    std::vector<T> list;
    for (const json& e : Array(*it, key))
        list.push_back(IntValue<T>(e, key));
    out = std::move(list);
}
// For lists that cannot be absent: null empties the list. The optional passed on selects the
// overload above.
template <class T> void ReadIntList(const json& j, const char* key, std::vector<T>& out)
{
    std::optional<std::vector<T>> list;
    ReadIntList(j, key, list);
    // After the read, list is absent both for a missing member and for null, so contains must
    // decide: a missing one keeps out, null empties it.
    if (j.contains(key)) out = list.value_or(std::vector<T>{});
}

// Reads an array of objects, handing each object to read together with a new T. Members the object
// lacks keep what T's construction gave them. As in ReadIntList, out changes only once the whole
// array has been read, so one bad record refuses the entire list.
template <class T, class F>
void ReadRecordList(const json& j, const char* key, std::optional<std::vector<T>>& out, F read)
{
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null())
    {
        out.reset();
        return;
    }
    std::vector<T> list;
    for (const json& e : Array(*it, key))
    {
        // Skipped slots close up: [a, null, b] gives two records, and b moves from index 2 to 1.
        // An element that is neither null nor an object throws.
        if (e.is_null()) continue; // an empty slot
        T value;
        read(Object(e, key), value);
        list.push_back(std::move(value));
    }
    out = std::move(list);
}
// Works like the plain-list form of ReadIntList: a missing member keeps out, null empties it.
template <class T, class F> void ReadRecordList(const json& j, const char* key, std::vector<T>& out, F read)
{
    std::optional<std::vector<T>> list;
    ReadRecordList(j, key, list, read);
    if (j.contains(key)) out = list.value_or(std::vector<T>{});
}

// Absent becomes null and empty text stays "", so ReadText can restore either state.
ojson Text(const std::optional<std::string>& t)
{
    return t ? ojson(*t) : ojson(nullptr);
}
// Keeps absent (null) apart from empty ([]), matching what ReadIntList makes of them.
template <class T> ojson IntList(const std::optional<std::vector<T>>& list)
{
    if (!list) return nullptr;
    ojson a = ojson::array();
    for (T v : *list)
        a.push_back(v);
    return a;
}

void ReadBuff(const json& j, BuffDataRef& b)
{
    ReadInt(j, "BeginTime", b.BeginTime);
    ReadInt(j, "EndTime", b.EndTime);
}
ojson Buff(const BuffDataRef& b)
{
    // Inner pairs that start with a text make the library build an object from the outer braces;
    // without that leading text it would build an array. The other records written with ojson{...}
    // rely on the same rule.
    return ojson{{"BeginTime", b.BeginTime}, {"EndTime", b.EndTime}};
}
// Fits record types that have Id and Status members; IdStatusList writes the same two names, so
// the pair must change together.
template <class T> void ReadIdStatus(const json& j, T& r)
{
    ReadInt(j, "Id", r.Id);
    ReadInt(j, "Status", r.Status);
}
// The reading side of ItemNumList, used for PropRef and ServerCommonItem, which share these member
// names.
template <class T> void ReadItemNum(const json& j, T& r)
{
    ReadInt(j, "ItemId", r.ItemId);
    ReadInt(j, "Num", r.Num);
}
template <class T> ojson ItemNumList(const std::vector<T>& list)
{
    ojson a = ojson::array();
    for (const T& e : list)
        a.push_back(ojson{{"ItemId", e.ItemId}, {"Num", e.Num}});
    return a;
}
template <class T> ojson IdStatusList(const std::vector<T>& list)
{
    ojson a = ojson::array();
    for (const T& e : list)
        a.push_back(ojson{{"Id", e.Id}, {"Status", e.Status}});
    return a;
}
} // namespace

// ---------------------------------------------------------------- user

ojson ToJson(const ServerUserInfo& p)
{
    ojson j;
    j["Uid"] = p.Uid;
    j["Coin"] = p.Coin;
    j["Diamond"] = p.Diamond;
    j["TaskCoin"] = p.TaskCoin;
    j["Energy"] = p.Energy;
    j["UTime"] = p.UTime;
    // An absent record list is written as null, an empty one as [], and ReadRecordList brings back
    // either state.
    j["BuyRecord"] = p.BuyRecord ? ItemNumList(*p.BuyRecord) : ojson(nullptr);
    if (p.Bot)
        j["Bot"] = ojson{{"RoleBot", IntList(p.Bot->RoleBot)},
                         {"PhotoBot", IntList(p.Bot->PhotoBot)},
                         {"DramaBot", IntList(p.Bot->DramaBot)},
                         {"TriviaBot", IntList(p.Bot->TriviaBot)}};
    else
        j["Bot"] = nullptr;
    if (p.Activities)
    {
        ojson a = ojson::array();
        for (const ActivityInfoRef& r : *p.Activities)
            a.push_back(ojson{{"Id", r.Id}, {"Data", Text(r.Data)}, {"Cycle", r.Cycle}});
        j["Activities"] = std::move(a);
    }
    else
        j["Activities"] = nullptr;
    j["LeaderBoards"] = Text(p.LeaderBoards);
    // The league round the game server keeps, as the event records are kept (Base64 MessagePack).
    j["IslandLeagueDataRef"] =
        p.IslandLeagueDataRef ? ojson(ServerActivity::Encode(*p.IslandLeagueDataRef)) : ojson(nullptr);
    return j;
}

void FromJson(const json& j, ServerUserInfo& p)
{
    // The check has to come first: looking up a member in something that is not an object just
    // finds nothing, so a stray number or array would pass for a part with no members.
    Object(j, "ServerUserInfo");
    ReadInt(j, "Uid", p.Uid);
    ReadInt(j, "Coin", p.Coin);
    ReadInt(j, "Diamond", p.Diamond);
    ReadInt(j, "TaskCoin", p.TaskCoin);
    ReadInt(j, "Energy", p.Energy);
    ReadInt(j, "UTime", p.UTime);
    ReadRecordList(j, "BuyRecord", p.BuyRecord, ReadItemNum<PropRef>);
    // Missing or null leaves p.Bot as it was. The new record is attached after its four lists have
    // been read, so an error in one of them does not leave a half-filled Bot behind.
    if (const json* bot = Member(j, "Bot"))
    {
        auto b = std::make_shared<BotRef>();
        Object(*bot, "Bot");
        ReadIntList(*bot, "RoleBot", b->RoleBot);
        ReadIntList(*bot, "PhotoBot", b->PhotoBot);
        ReadIntList(*bot, "DramaBot", b->DramaBot);
        ReadIntList(*bot, "TriviaBot", b->TriviaBot);
        p.Bot = std::move(b);
    }
    ReadRecordList(j, "Activities", p.Activities,
                   [](const json& e, ActivityInfoRef& r)
                   {
                       ReadInt(e, "Id", r.Id);
                       ReadText(e, "Data", r.Data);
                       ReadInt(e, "Cycle", r.Cycle);
                   });
    ReadText(j, "LeaderBoards", p.LeaderBoards);
    std::optional<std::string> league;
    ReadText(j, "IslandLeagueDataRef", league);
    // The reset comes before decoding, so a missing, null or undecodable round ends as none,
    // whatever p held. A value that is not text is a different case: ReadText has already thrown
    // above, outside the try, and the error leaves FromJson.
    p.IslandLeagueDataRef.reset();
    if (league) try
        {
            p.IslandLeagueDataRef = ServerActivity::Decode<Communication::IslandLeagueDataRef>(*league);
        }
        catch (const ServerActivityDecodeError& e)
        {
            Platform::Log::Error("ServerUserInfo: the stored league round does not read ({0}); it starts afresh",
                                 e.what());
        }
}

// ---------------------------------------------------------------- base

ojson ToJson(const ServerBaseInfo& p)
{
    ojson j;
    j["PlayerId"] = p.PlayerId;
    j["TopLevel"] = p.TopLevel;
    j["NickName"] = Text(p.NickName);
    j["Head"] = Text(p.Head);
    j["Sex"] = p.Sex;
    j["TeamID"] = p.TeamID;
    j["TeamIcon"] = Text(p.TeamIcon);
    j["TeamName"] = Text(p.TeamName);
    return j;
}

void FromJson(const json& j, ServerBaseInfo& p)
{
    Object(j, "ServerBaseInfo");
    // Null differs by kind here: for the numbers it keeps the current value, for the texts it
    // clears it.
    ReadInt(j, "PlayerId", p.PlayerId);
    ReadInt(j, "TopLevel", p.TopLevel);
    ReadText(j, "NickName", p.NickName);
    ReadText(j, "Head", p.Head);
    ReadInt(j, "Sex", p.Sex);
    ReadInt(j, "TeamID", p.TeamID);
    ReadText(j, "TeamIcon", p.TeamIcon);
    ReadText(j, "TeamName", p.TeamName);
}

// ---------------------------------------------------------------- items

ojson ToJson(const ServerItemInfo& p)
{
    ojson special = ojson::array();
    for (const ServerSpecialItem& s : p.SpecialItemList)
    {
        // Starts as null and turns into an array only when the item holds a window list, so an
        // item without one is not read back as an item with an empty one.
        ojson windows = nullptr;
        if (s.BuffDataRefs)
        {
            windows = ojson::array();
            for (const BuffDataRef& b : *s.BuffDataRefs)
                windows.push_back(Buff(b));
        }
        special.push_back(ojson{{"ItemId", s.ItemId}, {"BuffDataRefs", std::move(windows)}});
    }
    ojson j;
    j["CommonItemList"] = ItemNumList(p.CommonItemList);
    j["SpecialItemList"] = std::move(special);
    return j;
}

void FromJson(const json& j, ServerItemInfo& p)
{
    Object(j, "ServerItemInfo");
    ReadRecordList(j, "CommonItemList", p.CommonItemList, ReadItemNum<ServerCommonItem>);
    // A bad window inside one item refuses the whole SpecialItemList, and the error goes on to the
    // caller. CommonItemList has been replaced by then.
    ReadRecordList(j, "SpecialItemList", p.SpecialItemList,
                   [](const json& e, ServerSpecialItem& s)
                   {
                       ReadInt(e, "ItemId", s.ItemId);
                       ReadRecordList(e, "BuffDataRefs", s.BuffDataRefs, ReadBuff);
                   });
}

// ---------------------------------------------------------------- tasks

ojson ToJson(const ServerTaskInfo& p)
{
    ojson j;
    j["ChapterId"] = p.ChapterId;
    j["TaskStatus"] = IdStatusList(p.TaskStatus);
    j["State"] = p.State;
    j["ChapterSplit"] = p.ChapterSplit;
    return j;
}

void FromJson(const json& j, ServerTaskInfo& p)
{
    Object(j, "ServerTaskInfo");
    // Members are found by name, so their order in the JSON does not matter when reading.
    ReadInt(j, "ChapterId", p.ChapterId);
    ReadRecordList(j, "TaskStatus", p.TaskStatus, ReadIdStatus<ServerTaskStatus>);
    ReadInt(j, "State", p.State);
    ReadInt(j, "ChapterSplit", p.ChapterSplit);
}

// ---------------------------------------------------------------- heads, mini-games, skins

ojson ToJson(const ServerHeadInfo& p)
{
    ojson j;
    j["Heads"] = p.Heads;
    j["HeadsList"] = p.HeadsList;
    return j;
}

void FromJson(const json& j, ServerHeadInfo& p)
{
    Object(j, "ServerHeadInfo");
    ReadIntList(j, "Heads", p.Heads);
    // Read by hand because the entries are plain texts, which neither list helper takes. Member
    // answers nullptr for missing and for null; the else branch sorts them out, so null empties
    // the list and missing keeps it.
    if (const json* list = Member(j, "HeadsList"))
    {
        p.HeadsList.clear();
        for (const json& e : Array(*list, "HeadsList"))
        {
            // Null entries are dropped, as in ReadRecordList, and later texts move up.
            if (e.is_null()) continue;
            if (!e.is_string()) Bad("HeadsList", "not a text");
            p.HeadsList.push_back(e.get<std::string>());
        }
    }
    else if (j.contains("HeadsList"))
        p.HeadsList.clear();
}

ojson ToJson(const ServerMiniGameInfo& p)
{
    return ojson{{"MiniGameList", IdStatusList(p.MiniGameList)}};
}

void FromJson(const json& j, ServerMiniGameInfo& p)
{
    Object(j, "ServerMiniGameInfo");
    ReadRecordList(j, "MiniGameList", p.MiniGameList, ReadIdStatus<MiniGameRef>);
}

ojson ToJson(const ServerSkinInfo& p)
{
    return ojson{{"SkinList", IdStatusList(p.SkinList)}};
}

void FromJson(const json& j, ServerSkinInfo& p)
{
    Object(j, "ServerSkinInfo");
    ReadRecordList(j, "SkinList", p.SkinList, ReadIdStatus<ServerSkinItem>);
}

// ---------------------------------------------------------------- sign, user action

ojson ToJson(const ServerSignInfo& p)
{
    ojson j;
    j["Day"] = p.Day;
    j["SignTime"] = Text(p.SignTime);
    // Left out when absent, not written as null like SignTime, so the key appears only in records
    // that hold such a text.
    if (p.UnreadSignTime) j["UnreadSignTime"] = *p.UnreadSignTime;
    return j;
}

void FromJson(const json& j, ServerSignInfo& p)
{
    Object(j, "ServerSignInfo");
    ReadInt(j, "Day", p.Day);
    ReadText(j, "SignTime", p.SignTime);
    ReadText(j, "UnreadSignTime", p.UnreadSignTime);
}

ojson ToJson(const ServerUserActionInfo& p)
{
    ojson j;
    j["PaySum"] = p.PaySum;
    j["VideoCount"] = p.VideoCount;
    ojson mails = ojson::array();
    for (const ServerMail& mail : p.Mails)
    {
        ojson rewards = ojson::array();
        for (const Communication::RewardRef& r : mail.Rewards)
            rewards.push_back(ojson{{"ItemId", r.ItemId}, {"Num", r.Num}, {"Expire", r.Expire}});
        mails.push_back(
            ojson{{"Id", mail.Id}, {"Title", mail.Title}, {"Content", mail.Content}, {"Rewards", std::move(rewards)}});
    }
    // Written only when held, so a state without them keeps its old bytes.
    if (!mails.empty()) j["Mails"] = std::move(mails);
    ojson claims = ojson::array();
    for (const ServerGiftClaim& claim : p.GiftClaims)
        claims.push_back(ojson{{"Id", claim.Id}, {"Day", claim.Day}});
    if (!claims.empty()) j["GiftClaims"] = std::move(claims);
    // A zero counter is left out, and on reading a missing member keeps its target. Reading
    // therefore relies on a newly built record: loaded into one that held 40, an omitted counter
    // would stay 40.
    if (p.WinCoinsToDouble != 0) j["WinCoinsToDouble"] = p.WinCoinsToDouble;
    if (p.AdvertPlanes != 0) j["AdvertPlanes"] = p.AdvertPlanes;
    if (p.OneHourWinsUncounted != 0) j["OneHourWinsUncounted"] = p.OneHourWinsUncounted;
    ojson orders = ojson::array();
    for (const ServerPaidOrder& o : p.PaidOrders)
    {
        orders.push_back(ojson{{"Id", o.Id},
                               {"ShopId", o.ShopId},
                               {"TimeMs", o.TimeMs},
                               {"SetVip", o.SetVip},
                               {"Refunded", o.Refunded},
                               {"OpensChest", o.OpensChest}});
        // Added to the entry just pushed, so orders.back() is this order. Without a store order
        // the key is missing, and the reader turns that into empty text again.
        if (!o.StoreOrder.empty()) orders.back()["StoreOrder"] = o.StoreOrder;
    }
    if (!orders.empty()) j["PaidOrders"] = std::move(orders);
    ojson chests = ojson::array();
    for (const ServerPaidChest& c : p.PaidChests)
        chests.push_back(ojson{{"ActivityId", c.ActivityId}, {"Cycle", c.Cycle}, {"Index", c.Index}});
    if (!chests.empty()) j["PaidChests"] = std::move(chests);
    // The member is called Wheel but its key is WheelDay; FromJson looks for the same key, and
    // without a wheel record it is not written.
    if (p.Wheel)
        j["WheelDay"] = ojson{{"ActivityId", p.Wheel->ActivityId},
                              {"Day", p.Wheel->Day},
                              {"VideoSpins", p.Wheel->VideoSpins},
                              {"Doublings", p.Wheel->Doublings},
                              {"OfferOpen", p.Wheel->OfferOpen}};
    if (!p.PaidMiniGames.empty()) j["PaidMiniGames"] = p.PaidMiniGames;
    ojson rounds = ojson::array();
    for (const ServerBoardRound& r : p.BoardRounds)
        rounds.push_back(ojson{{"Cycle", r.Cycle}, {"Pieces", r.Pieces}});
    if (!rounds.empty()) j["BoardRounds"] = std::move(rounds);
    ojson adverts = ojson::array();
    for (const ServerAdvertDay& a : p.AdvertDays)
        adverts.push_back(ojson{{"Id", a.Id}, {"Day", a.Day}, {"Views", a.Views}});
    if (!adverts.empty()) j["AdvertDays"] = std::move(adverts);
    if (p.OpenLevel)
    {
        // LevelId and Spent are always written for an open level, the two counters only when not
        // zero. A level with AddedMoves 5 and Continues 0 gets the AddedMoves key and no Continues
        // key.
        ojson open{{"LevelId", p.OpenLevel->LevelId}, {"Spent", p.OpenLevel->Spent}};
        if (p.OpenLevel->AddedMoves != 0) open["AddedMoves"] = p.OpenLevel->AddedMoves;
        if (p.OpenLevel->Continues != 0) open["Continues"] = p.OpenLevel->Continues;
        j["OpenLevel"] = std::move(open);
    }
    return j;
}

// Damage is handled at two levels. Errors in PaySum, the plain counters, PaidOrders or PaidChests
// leave the function, and the members after them are not read. Mails, PaidMiniGames, BoardRounds,
// AdvertDays, OpenLevel and WheelDay catch their own errors, so reading goes on with the next
// member.
void FromJson(const json& j, ServerUserActionInfo& p)
{
    Object(j, "ServerUserActionInfo");
    if (const json* v = Member(j, "PaySum"))
    {
        // Accepts whole numbers as well as fractions, so both 5 and 4.99 read; ReadInt would
        // refuse the second.
        if (!v->is_number()) Bad("PaySum", "not a number");
        p.PaySum = v->get<double>();
    }
    ReadInt(j, "VideoCount", p.VideoCount);
    // A damaged mail or claim is left out alone (logged): the part's other members are kept.
    if (const json* mails = Member(j, "Mails"); mails != nullptr && mails->is_array())
    {
        // Cleared only once a list has been found, so a part without the Mails key keeps the mails
        // p already had.
        p.Mails.clear();
        for (const json& e : *mails)
        {
            // The try sits inside the loop, so an error costs one mail and the loop moves on. A
            // null entry also fails the Object check and is logged, where ReadRecordList would
            // skip it silently.
            try
            {
                ServerMail mail;
                std::optional<std::string> text;
                ReadText(Object(e, "Mails"), "Id", text);
                if (!text || text->empty()) Bad("Mails", "a mail without an id");
                mail.Id = *text;
                // ReadText keeps its target when the member is missing. Without this reset a mail
                // with no Title would take its Id as the title; the reset before Content likewise
                // keeps the title from being repeated there.
                text.reset();
                ReadText(e, "Title", text);
                mail.Title = text.value_or("");
                text.reset();
                ReadText(e, "Content", text);
                mail.Content = text.value_or("");
                ReadRecordList(e, "Rewards", mail.Rewards,
                               [](const json& r, Communication::RewardRef& reward)
                               {
                                   ReadInt(r, "ItemId", reward.ItemId);
                                   ReadInt(r, "Num", reward.Num);
                                   ReadInt(r, "Expire", reward.Expire);
                               });
                // Reached only when the id, texts and rewards have all been read, so one bad
                // reward drops its whole mail and not just that reward.
                p.Mails.push_back(std::move(mail));
            }
            catch (const ServerModelJsonError& error)
            {
                Platform::Log::Error("ServerUserActionInfo: a stored mail does not read ({0}); it is left out",
                                     error.what());
            }
        }
    }
    else if (mails != nullptr)
        Platform::Log::Error("ServerUserActionInfo: the stored mailbox is not a list; it starts empty");
    ReadRecordList(j, "GiftClaims", p.GiftClaims,
                   [](const json& e, ServerGiftClaim& claim)
                   {
                       ReadInt(e, "Id", claim.Id);
                       ReadInt(e, "Day", claim.Day);
                   });
    ReadInt(j, "WinCoinsToDouble", p.WinCoinsToDouble);
    ReadInt(j, "AdvertPlanes", p.AdvertPlanes);
    ReadInt(j, "OneHourWinsUncounted", p.OneHourWinsUncounted);
    // Takes JSON true or false only; 0, 1 or "true" throw. Missing or null keeps the default of
    // out. Shared by the paid orders and the wheel day.
    auto flag = [](const json& e, const char* key, bool& out)
    {
        if (const json* v = Member(e, key))
        {
            if (!v->is_boolean()) Bad(key, "not a flag");
            out = v->get<bool>();
        }
    };
    ReadRecordList(j, "PaidOrders", p.PaidOrders,
                   [&flag](const json& e, ServerPaidOrder& order)
                   {
                       std::optional<std::string> id;
                       ReadText(e, "Id", id);
                       // An order must carry an id that is not empty. Nothing here catches the
                       // error, so a single order without one makes the whole part fail to read,
                       // in contrast to a mail without an id.
                       if (!id || id->empty()) Bad("PaidOrders", "an order without an id");
                       order.Id = *id;
                       ReadInt(e, "ShopId", order.ShopId);
                       ReadInt(e, "TimeMs", order.TimeMs);
                       flag(e, "SetVip", order.SetVip);
                       flag(e, "Refunded", order.Refunded);
                       flag(e, "OpensChest", order.OpensChest);
                       std::optional<std::string> store;
                       ReadText(e, "StoreOrder", store);
                       order.StoreOrder = store.value_or(std::string());
                   });
    ReadRecordList(j, "PaidChests", p.PaidChests,
                   [](const json& e, ServerPaidChest& chest)
                   {
                       ReadInt(e, "ActivityId", chest.ActivityId);
                       ReadInt(e, "Cycle", chest.Cycle);
                       ReadInt(e, "Index", chest.Index);
                   });
    // Neither takes the part's orders down with it: a damaged one starts empty (the stored
    // mini-game list still keeps a played game from paying again).
    try
    {
        ReadIntList(j, "PaidMiniGames", p.PaidMiniGames);
    }
    catch (const ServerModelJsonError& error)
    {
        Platform::Log::Error("ServerUserActionInfo: the paid mini-games do not read ({0}); none kept", error.what());
        // ReadIntList leaves its target alone when it throws, so this clear is what makes the
        // logged "none kept" true for a record that already held entries.
        p.PaidMiniGames.clear();
    }
    try
    {
        // The try surrounds the whole list, so one unreadable round drops all of them, unlike the
        // mails, which are guarded one by one.
        ReadRecordList(j, "BoardRounds", p.BoardRounds,
                       [](const json& e, ServerBoardRound& round)
                       {
                           ReadInt(e, "Cycle", round.Cycle);
                           ReadInt(e, "Pieces", round.Pieces);
                       });
    }
    catch (const ServerModelJsonError& error)
    {
        Platform::Log::Error("ServerUserActionInfo: the board's booked pieces do not read ({0}); none kept",
                             error.what());
        p.BoardRounds.clear();
    }
    // Unreadable: the day's count starts again, as on a new day.
    try
    {
        // Guarded as a whole too: a single bad entry clears the counts of every Id, not just its
        // own.
        ReadRecordList(j, "AdvertDays", p.AdvertDays,
                       [](const json& e, ServerAdvertDay& day)
                       {
                           ReadInt(e, "Id", day.Id);
                           ReadInt(e, "Day", day.Day);
                           ReadInt(e, "Views", day.Views);
                       });
    }
    catch (const ServerModelJsonError& error)
    {
        Platform::Log::Error("ServerUserActionInfo: the day's advert views do not read ({0}); none kept", error.what());
        p.AdvertDays.clear();
    }
    // Unreadable: no level is open, and nothing taken for one comes back.
    if (const json* open = Member(j, "OpenLevel"))
    {
        try
        {
            // Checked inside the try, so an OpenLevel that is a number or a list is logged here
            // and does not fail the part.
            Object(*open, "OpenLevel");
            ServerOpenLevel level;
            ReadInt(*open, "LevelId", level.LevelId);
            ReadIntList(*open, "Spent", level.Spent);
            // ToJson leaves out both counters when zero, so a missing one is normal and keeps the
            // default of ServerOpenLevel.
            ReadInt(*open, "AddedMoves", level.AddedMoves);
            ReadInt(*open, "Continues", level.Continues);
            // The level is built aside and handed over last, so an error in a later member does
            // not leave p with a half-read level.
            p.OpenLevel = std::move(level);
        }
        catch (const ServerModelJsonError& error)
        {
            Platform::Log::Error("ServerUserActionInfo: the open level does not read ({0}); none is open",
                                 error.what());
        }
    }
    if (const json* wheel = Member(j, "WheelDay"))
    {
        // What the wheel left open does not read: nothing is open, and the day's count starts again.
        try
        {
            Object(*wheel, "WheelDay");
            ServerWheelDay day;
            ReadInt(*wheel, "ActivityId", day.ActivityId);
            ReadInt(*wheel, "Day", day.Day);
            ReadInt(*wheel, "VideoSpins", day.VideoSpins);
            if (const json* slots = Member(*wheel, "Doublings"))
            {
                // Missing or null Doublings are accepted and add no slot. Another kind of value,
                // or a null inside the list, throws and drops the whole wheel day, spins included.
                if (!slots->is_array()) Bad("Doublings", "not a list");
                for (const json& slot : *slots)
                {
                    if (!slot.is_number_integer()) Bad("Doublings", "not a slot number");
                    day.Doublings.push_back(slot.get<int32_t>());
                }
            }
            flag(*wheel, "OfferOpen", day.OfferOpen);
            // As with the open level, the record reaches p only after its last member has been
            // read.
            p.Wheel = std::move(day);
        }
        catch (const ServerModelJsonError& error)
        {
            Platform::Log::Error("ServerUserActionInfo: the stored wheel day does not read ({0}); nothing is open",
                                 error.what());
        }
    }
}
} // namespace Orvik::LocalServer
