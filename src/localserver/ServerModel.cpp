/*
 * Moves the player's state between memory, a JSON file and the game server's answers. Each part
 * sits in the file as a string member holding JSON text of its own, so one part can fail to read
 * while the others load. Initial fills the parts from the file, then from its backup copy, then
 * from defaults; Save merges them into the file's object and refreshes the copy;
 * RefreshServerModel overlays an answer and ends in Save. Initial and Save share m_Stored, the
 * parsed file with its stamp, trusted only while the file on disk still has that stamp. The path
 * must be set before Initial.
 */
#include "localserver/ServerModel.h"

#include "localserver/ServerActivity.h"
#include "localserver/ServerModelCompare.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerModelKeys.h"
#include "localserver/ServerTime.h"
#include "localserver/ServerWorld.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <type_traits>

namespace Orvik::LocalServer
{
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;
using Platform::Log;

// Which file a path names and its last change: any write, in place or by a rename over it,
// gives another.
struct ServerModelFileStamp
{
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    // Modification time as one number: 2 s and 5 ns give 2,000,000,005.
    int64_t ChangedNs = 0;
    bool operator==(const ServerModelFileStamp&) const = default;
};

namespace
{
using namespace ServerModelKeys;
using FileStamp = ServerModelFileStamp;

// The UTF-8 byte-order mark the file starts with; files without it read as well.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// No inode (a file that is not there): matches no stamp.
FileStamp StampOf(const std::filesystem::path& path)
{
    // A failed stat gives the zero stamp. Two zero stamps compare equal, so Initial and Save test
    // Inode for 0 before they keep a stamp in m_Stored.
    struct stat st = {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return FileStamp{st.st_dev, st.st_ino, st.st_size, int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

enum class FileState
{
    // No content to lose: an empty path, no file, or a file with nothing after the byte-order
    // mark.
    Missing,
    Read,
    // Something is there but cannot be read or is no JSON object; callers copy it aside before
    // they replace it.
    Unreadable,
};

// The file's top object, kept in member order so that a save changes only our members.
FileState ReadFileObject(const std::filesystem::path& path, ojson& out, std::string& why)
{
    // Emptied first, so that after Missing or Unreadable the caller holds a usable empty object.
    // The text in why is set only for Unreadable.
    out = ojson::object();
    if (path.empty()) return FileState::Missing;
    std::string bytes;
    std::error_code ec;
    // With the error code this does not throw; a path that cannot be examined counts as Missing.
    if (!std::filesystem::exists(path, ec)) return FileState::Missing;
    if (!Platform::ReadWholeFile(path, bytes))
    {
        why = "the file cannot be read";
        return FileState::Unreadable;
    }
    std::string_view text = bytes;
    // Taken off before the empty test: a file of just the three mark bytes ends as Missing, not as
    // a parse failure.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
    if (text.empty()) return FileState::Missing;
    // With false as the last argument a syntax error throws nothing and comes back as a discarded
    // value.
    ojson j = ojson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
    {
        why = "the file is not a JSON object";
        return FileState::Unreadable;
    }
    out = std::move(j);
    return FileState::Read;
}

// The copy of the bad file beside it, so nothing the player had is lost.
void BackUp(const std::filesystem::path& path)
{
    std::string bytes;
    if (!Platform::ReadWholeFile(path, bytes)) return;
    // The suffix joins the full name, giving "ServerModel.json.bad". The name is fixed, so a later
    // bad file takes the place of an earlier one.
    std::filesystem::path backup = path;
    backup += ".bad";
    if (Platform::WriteFileAtomic(backup, bytes))
        Log::Warning("ServerModel: the unreadable file is kept as {0}", backup.string());
}

// None when the member is missing, null or empty; throws ServerModelJsonError when bad.
template <class Part> std::optional<Part> ParseMember(const ojson& file, const char* key)
{
    // Two layers are read here: the member must be a string, and that string is parsed as JSON
    // again. A number or an object in its place throws, while null or "" counts as absent and
    // leaves the choice of a default to the caller.
    auto it = file.find(key);
    if (it == file.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw ServerModelJsonError(fmt::format("{0} is not a text", key));
    const std::string& text = it->template get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) throw ServerModelJsonError(fmt::format("{0} is not JSON", key));
    Part part;
    FromJson(j, part);
    return part;
}

// Reads the disk on each call, so changes made in memory since the last save are not in the
// result. Missing file, absent member and bad part all end as none; a part that does not read is
// logged, and the backup copy is not consulted.
template <class Part> std::optional<Part> ReadPart(const std::filesystem::path& path, const char* key)
{
    ojson file;
    std::string why;
    if (ReadFileObject(path, file, why) != FileState::Read) return std::nullopt;
    try
    {
        return ParseMember<Part>(file, key);
    }
    catch (const std::exception& e)
    {
        Log::Error("ServerModel: {0}", e.what());
        return std::nullopt;
    }
}

ServerUserInfo DefaultUser()
{
    ServerUserInfo u;
    u.Energy = 5;
    return u;
}
ServerBaseInfo DefaultBase()
{
    ServerBaseInfo b;
    // Also one of the names in DefaultHead's list, so a new player wears a head that the list
    // holds; change the two together.
    b.Head = "head2";
    return b;
}
ServerTaskInfo DefaultTask(const ServerWorld& world)
{
    ServerTaskInfo t;
    t.ChapterId = 1;
    // A new player starts with the tasks of chapter 1, each at status 0; ChapterId above must name
    // the same chapter.
    for (const TaskRow& row : world.ChapterTasks(1))
        t.TaskStatus.push_back({row.Id, 0});
    return t;
}
ServerHeadInfo DefaultHead()
{
    ServerHeadInfo h;
    h.HeadsList = {"head1", "head2"};
    h.Heads = {1, 2, 3, 4};
    return h;
}

// Every part with its member and the state a new player starts from, in reading order.
template <class F> void EachPartWithDefault(ServerModel& m, const ServerWorld& world, F f)
{
    // The third argument is a maker, not a value: Initial and FillDefaults call it only for a slot
    // that is still empty. The slots differ in type, so f has to be generic. A new part needs a
    // line here to be loaded and one in Save to be written.
    f(m.ServerUserInfoValue, UserKey, DefaultUser);
    f(m.ServerBaseInfoValue, BaseKey, DefaultBase);
    f(m.ServerItemInfoValue, ItemKey, [] { return ServerItemInfo{}; });
    f(m.ServerTaskInfoValue, TaskKey, [&] { return DefaultTask(world); });
    f(m.ServerSignInfoValue, SignKey, [] { return ServerSignInfo{}; });
    f(m.ServerSkinInfoValue, SkinKey, [] { return ServerSkinInfo{}; });
    f(m.ServerUserActionInfo, UserActionKey, [] { return LocalServer::ServerUserActionInfo{}; });
    f(m.ServerHeadInfoValue, HeadKey, DefaultHead);
    f(m.ServerMiniGameInfoValue, MiniGameKey, [] { return ServerMiniGameInfo{}; });
}
} // namespace

// Held through a pointer to const and replaced whole, never edited in place, so copies of a model
// can share one.
struct ServerModel::StoredFile
{
    ojson File;
    std::string Text; // empty: read, not yet written by this model
    ServerModelFileStamp Stamp;
};

ServerModel& ServerModel::Instance()
{
    // Built on the first call, with no path and no parts; SetFilePath and Initial have to follow
    // before the slots hold anything.
    static ServerModel instance;
    return instance;
}

std::filesystem::path ServerModel::BackupPath() const
{
    std::filesystem::path copy = m_FilePath;
    copy += ".backup";
    return copy;
}

void ServerModel::Initial(const ServerWorld& world)
{
    ojson file;
    std::string why;
    bool backedUp = false;
    m_Stored.reset();
    // Taken before the read. A write that lands during the read then shows as a different stamp in
    // the later check, and the stale content is not kept as known.
    FileStamp before = StampOf(m_FilePath);
    FileState state = ReadFileObject(m_FilePath, file, why);
    // The copy of the last save, for a file that does not read, is emptied or is gone.
    ojson copy;
    std::string copyWhy;
    // Read even when the main file is fine, because a single bad part falls back on the copy's
    // version of it further down.
    const bool copyReads = !m_FilePath.empty() && ReadFileObject(BackupPath(), copy, copyWhy) == FileState::Read;
    if (state != FileState::Read && copyReads)
    {
        // An empty or absent file has nothing worth setting aside, so only an unreadable one is
        // copied, and before the restore overwrites it.
        if (state == FileState::Unreadable) BackUp(m_FilePath);
        std::string bytes;
        std::string error;
        if (Platform::ReadWholeFile(BackupPath(), bytes) && Platform::WriteFileAtomic(m_FilePath, bytes, &error))
        {
            Log::Error("ServerModel: {0} ({1}); it is back from its last good copy {2}", m_FilePath.string(),
                       state == FileState::Unreadable ? why : "empty or gone", BackupPath().string());
            // Stops the part loader below from calling BackUp again, which would put the restored
            // text over the bad file just kept.
            backedUp = true;
            // The restore replaced the file, so the stamp is taken anew and the content read again
            // from what is now on disk.
            before = StampOf(m_FilePath);
            state = ReadFileObject(m_FilePath, file, why);
        }
        else
        {
            Log::Error("ServerModel: {0} ({1}); its last good copy {2} is read but cannot be written back: {3}",
                       m_FilePath.string(), state == FileState::Unreadable ? why : "empty or gone",
                       BackupPath().string(), error);
            // The disk still holds the bad file while the parts load from the copy. The zero stamp
            // keeps m_Stored empty, so the next Save looks at the disk instead of taking this
            // content for the file's.
            file = copy;
            state = FileState::Read;
            before = FileStamp{};
        }
    }
    // Kept only if the stamp is the same before and after the read. Text stays empty, and as a
    // saved text starts with the byte-order mark it cannot equal that, so the first Save after a
    // load writes the file and its backup copy.
    if (state == FileState::Read && before.Inode != 0 && before == StampOf(m_FilePath))
        m_Stored = std::make_shared<const StoredFile>(StoredFile{file, std::string(), before});
    if (state == FileState::Unreadable)
    {
        Log::Error("ServerModel: {0} ({1}); every part starts from its default", why, m_FilePath.string());
        BackUp(m_FilePath);
        backedUp = true;
        // An empty object makes each part below come out as absent, which leads to its default.
        file = ojson::object();
    }
    // Tries three sources for one part: the file, the backup copy, the default. Parts fail singly,
    // so a bad item part leaves the user part as it was read.
    auto load = [&](auto& slot, const char* key, auto makeDefault)
    {
        using Part = typename std::decay_t<decltype(slot)>::value_type;
        try
        {
            slot = ParseMember<Part>(file, key);
        }
        catch (const std::exception& e)
        {
            // One copy of the file covers all its bad parts, so a second failing part does not
            // write it again.
            if (!backedUp) BackUp(m_FilePath);
            backedUp = true;
            // The failed assignment left the slot as it was. On a repeated Initial that is the
            // part of the earlier load, which the test for an empty slot would then accept.
            slot.reset();
            std::optional<Part> kept;
            try
            {
                // After a restore the file and the copy hold the same text, so this fails in the
                // same way and the part takes its default.
                if (copyReads) kept = ParseMember<Part>(copy, key);
            }
            catch (const std::exception&)
            {
                kept.reset();
            }
            if (kept)
            {
                Log::Error("ServerModel: part {0} does not read ({1}); it is back from the last good copy", key,
                           e.what());
                slot = std::move(kept);
            }
            else
                Log::Error("ServerModel: part {0} does not read ({1}); it starts from its default", key, e.what());
        }
        // Also the way for a member that is absent, null or empty, which is not logged as an
        // error.
        if (!slot) slot = makeDefault();
    };
    EachPartWithDefault(*this, world, load);
    // Emptied first because emplace does not overwrite: an order from an earlier load would
    // otherwise win over the file's.
    m_PayOrders.clear();
    auto orders = file.find(PayOrdersKey);
    if (orders != file.end() && orders->is_string())
    {
        const ojson list = ojson::parse(orders->get<std::string>(), nullptr, false);
        if (!list.is_object())
            Log::Error("ServerModel: {0} does not read; the paid orders start empty", PayOrdersKey);
        else
            for (const auto& [id, entry] : list.items())
            {
                // Without an object there is not even a shop id to settle, so the entry is
                // dropped.
                if (!entry.is_object()) continue;
                PayOrder order;
                try
                {
                    // An absent field gives the default, a field of the wrong type throws. ShopId
                    // stored as "7" throws at once and leaves the whole order at its defaults; a
                    // bad Granted comes later and leaves ShopId, IsAddTemp and StoreProductId as
                    // read.
                    order.ShopId = entry.value("ShopId", 0);
                    order.IsAddTemp = entry.value("IsAddTemp", false);
                    order.StoreProductId = entry.value("StoreProductId", std::string());
                    order.Granted = entry.value("Granted", false);
                    order.ServerHeld = entry.value("ServerHeld", false);
                }
                catch (const std::exception& e)
                {
                    // Kept as pending: a paid order is settled again rather than lost.
                    Log::Error("ServerModel: paid order {0} does not read ({1}); it stays pending", id, e.what());
                    // Matters when ServerHeld is the field that fails, since Granted may already
                    // have been read as true.
                    order.Granted = false;
                }
                m_PayOrders.emplace(id, order);
            }
    }
}

bool ServerModel::FillDefaults(const ServerWorld& world)
{
    bool any = false;
    auto fill = [&](auto& slot, const char*, auto makeDefault)
    {
        // A part that is present is never touched, so this can run on a loaded model. The new
        // defaults are in memory only until a Save.
        if (slot) return;
        slot = makeDefault();
        any = true;
    };
    EachPartWithDefault(*this, world, fill);
    return any;
}

bool ServerModel::Save(bool bServerRefresh)
{
    // Cleared even when nothing is written later, so LastChangeText tells of this save and not of
    // an earlier one.
    m_LastChange.clear();
    ojson file;
    // The file is as this model left it.
    const bool known = m_Stored && StampOf(m_FilePath) == m_Stored->Stamp;
    // The stored object is copied, not changed. Without a matching stamp the file is read again,
    // so members that something else wrote there survive the save.
    if (known)
        file = m_Stored->File;
    else
    {
        std::string why;
        if (ReadFileObject(m_FilePath, file, why) == FileState::Unreadable)
        {
            Log::Error("ServerModel: {0} ({1}); it is replaced", why, m_FilePath.string());
            BackUp(m_FilePath);
            file = ojson::object();
        }
    }
    // Puts one part into the file object and notes its changes. An empty slot returns early and
    // leaves the stored member alone, so a model with few parts loaded does not wipe the others.
    auto part = [&](auto& slot, const char* key)
    {
        if (!slot) return;
        using Part = typename std::decay_t<decltype(slot)>::value_type;
        // Texts from requests may hold bytes that are not UTF-8: written replaced, never thrown.
        auto text = [&] { return ToJson(*slot).dump(-1, ' ', false, ojson::error_handler_t::replace); };
        // Compact text, compared with the stored string as it stands. A mere difference in spacing
        // or member order only costs a comparison.
        std::string written = text();
        // The comparison gives a user part its bot lists, which changes what is written.
        bool mends = false;
        // A user part without Bot must go through AppendChanges even when its text equals the
        // stored one, or it would stay without its lists.
        if constexpr (std::is_same_v<Part, ServerUserInfo>) mends = !slot->Bot;
        const auto stored = file.find(key);
        // A part written as it is stored has no change to compare.
        if (mends || stored == file.end() || !stored->is_string() ||
            stored->template get_ref<const std::string&>() != written)
        {
            try
            {
                // Serves the change log alone: if the stored part does not parse, the error is
                // logged and the part in memory is still written over it.
                AppendChanges(m_LastChange, *slot, ParseMember<Part>(file, key));
            }
            catch (const std::exception& e)
            {
                Log::Error("ServerModel: comparing {0}: {1}", key, e.what());
            }
            // The text was made before the comparison filled in Bot, so it is made again.
            if (mends) written = text();
        }
        // An existing member keeps its place in the ordered object and a new one goes to the end.
        // The order of the calls below therefore shows only in members the file did not have.
        file[key] = std::move(written);
    };
    part(ServerUserInfoValue, UserKey);
    part(ServerBaseInfoValue, BaseKey);
    part(ServerItemInfoValue, ItemKey);
    part(ServerTaskInfoValue, TaskKey);
    part(ServerUserActionInfo, UserActionKey);
    part(ServerSignInfoValue, SignKey);
    part(ServerHeadInfoValue, HeadKey);
    part(ServerMiniGameInfoValue, MiniGameKey);
    part(ServerSkinInfoValue, SkinKey);
    // The second test lets the last closed order leave the file: with no orders in memory, a file
    // that has the member gets an empty list. A file that never had it stays without it.
    if (!m_PayOrders.empty() || file.contains(PayOrdersKey))
    {
        // Built from nothing on each save, so orders removed from the map vanish from the file
        // too.
        ojson list = ojson::object();
        for (const auto& [id, order] : m_PayOrders)
            list[id] = {{"ShopId", order.ShopId},
                        {"IsAddTemp", order.IsAddTemp},
                        {"StoreProductId", order.StoreProductId},
                        {"Granted", order.Granted},
                        {"ServerHeld", order.ServerHeld}};
        file[PayOrdersKey] = list.dump(-1, ' ', false, ojson::error_handler_t::replace);
    }
    // Logged before the write, so the line also appears for a save that then fails.
    if (!m_LastChange.empty())
        Log::Info("{0}{1}", bServerRefresh ? "Server Data Compare LocalServerValueChange " : "LocalServerValueChange ",
                  m_LastChange);
    if (m_FilePath.empty()) return true;
    // The outer file is indented for reading while the parts inside stay one-line strings.
    std::string text = std::string(ByteOrderMark) + file.dump(2, ' ', false, ojson::error_handler_t::replace);
    // The file on disk holds these bytes already: a save that changed nothing writes nothing.
    if (known && m_Stored->Text == text) return true;
    // Dropped before the write: if that fails, the next Save reads the disk again instead of
    // relying on old content.
    m_Stored.reset();
    std::string error;
    // The only failure that returns false; a backup copy that cannot be written just logs a
    // warning.
    if (!Platform::WriteFileAtomic(m_FilePath, text, &error))
    {
        Log::Error("ServerModel: saving {0} failed: {1}", m_FilePath.string(), error);
        return false;
    }
    // After the file: a copy never holds what the file does not.
    if (!Platform::WriteFileAtomic(BackupPath(), text, &error))
        Log::Warning("ServerModel: its last good copy {0} is not written: {1}", BackupPath().string(), error);
    // Stamped after the write, so the next Save recognises its own file. The object and text are
    // moved out here and must not be used below. Without a stamp nothing is kept, and the next
    // Save reads the file.
    if (const FileStamp now = StampOf(m_FilePath); now.Inode != 0)
        m_Stored = std::make_shared<const StoredFile>(StoredFile{std::move(file), std::move(text), now});
    return true;
}

void ServerModel::KeepBeforeBlank(const Communication::InitResponseBean& init) const
{
    // A server that lost this player (its store broke without a backup) answers a new player's
    // state: the device's copy of the progress is kept beside the file before it is replaced.
    if (m_FilePath.empty() || !init.BaseInfo || init.BaseInfo->TopLevel > 0) return;
    // Asks the file, not the slot in memory, since the file is what the coming save replaces. With
    // level 37 stored and level 0 answered the file is copied; with level 0 on both sides nothing
    // happens.
    const std::optional<ServerBaseInfo> stored = ReadServerBaseInfo();
    if (!stored || stored->TopLevel <= 0) return;
    std::string bytes;
    if (!Platform::ReadWholeFile(m_FilePath, bytes)) return;
    std::filesystem::path kept = m_FilePath;
    kept += ".kept";
    std::string error;
    if (Platform::WriteFileAtomic(kept, bytes, &error))
        Log::Error("ServerModel: the game server answers a new player where {0} holds level {1}; the device's copy "
                   "is kept as {2}",
                   m_FilePath.string(), stored->TopLevel, kept.string());
    else
        Log::Error("ServerModel: the game server answers a new player where {0} holds level {1}, and the device's "
                   "copy cannot be kept: {2}",
                   m_FilePath.string(), stored->TopLevel, error);
}

std::optional<ServerUserInfo> ServerModel::ReadServerUserInfo() const
{
    return ReadPart<ServerUserInfo>(m_FilePath, UserKey);
}
std::optional<ServerBaseInfo> ServerModel::ReadServerBaseInfo() const
{
    return ReadPart<ServerBaseInfo>(m_FilePath, BaseKey);
}
std::optional<ServerItemInfo> ServerModel::ReadServerItemInfo() const
{
    return ReadPart<ServerItemInfo>(m_FilePath, ItemKey);
}
std::optional<ServerTaskInfo> ServerModel::ReadServerTaskInfo() const
{
    return ReadPart<ServerTaskInfo>(m_FilePath, TaskKey);
}
std::optional<ServerSignInfo> ServerModel::ReadServerSignInfo() const
{
    return ReadPart<ServerSignInfo>(m_FilePath, SignKey);
}
std::optional<ServerSkinInfo> ServerModel::ReadServerSkinInfo() const
{
    return ReadPart<ServerSkinInfo>(m_FilePath, SkinKey);
}
std::optional<LocalServer::ServerUserActionInfo> ServerModel::ReadServerUserActionInfo() const
{
    // The qualified name is needed: inside the class the plain one finds the data member of the
    // same name, not the type.
    return ReadPart<LocalServer::ServerUserActionInfo>(m_FilePath, UserActionKey);
}
std::optional<ServerHeadInfo> ServerModel::ReadServerHeadInfo() const
{
    return ReadPart<ServerHeadInfo>(m_FilePath, HeadKey);
}
std::optional<ServerMiniGameInfo> ServerModel::ReadServerMiniGameInfo() const
{
    return ReadPart<ServerMiniGameInfo>(m_FilePath, MiniGameKey);
}

void ServerModel::RefreshServerModel(const Communication::InitResponseBean& init, ServerWorld& world, int64_t nowMs)
{
    // Has to come before the Save at the end, while the file still holds the old progress.
    KeepBeforeBlank(init);
    // An answer without one of the records it always carries leaves that part as it is.
    FillDefaults(world);
    // The slots are dereferenced without a test from here on, which holds because FillDefaults has
    // just filled the empty ones.
    ServerUserInfo& user = *ServerUserInfoValue;
    // Copied field by field, so the user's other members, such as the activities and leaderboards,
    // keep their local values.
    if (init.User)
    {
        user.Uid = init.User->Uid;
        user.Coin = init.User->Coin;
        user.Diamond = init.User->Diamond;
        user.TaskCoin = init.User->TaskCoin;
        user.Energy = init.User->Energy;
        user.UTime = init.User->UTime;
    }
    if (init.Bot) user.Bot = std::make_shared<BotRef>(*init.Bot);
    // Runs before the answer is merged so that the activity rows have entries to merge into.
    // Answered ids without an entry are passed over: with entries 1 and 2 and answers for 2 and 9,
    // only 2 changes.
    ServerActivity::InitLocalServerActivities(*this, world, nowMs);
    if (init.ActivityInfo && user.Activities)
        for (ActivityInfoRef& entry : *user.Activities)
            for (const auto& answer : *init.ActivityInfo)
                if (answer && answer->Id == entry.Id)
                {
                    entry.Cycle = answer->Cycle;
                    entry.Data = answer->Data;
                }
    if (init.User && init.User->BuyRecord)
    {
        // An absent record keeps the old one, an empty record clears it; null elements are
        // skipped, as in the lists below.
        std::vector<PropRef> record;
        for (const auto& r : *init.User->BuyRecord)
            if (r) record.push_back({r->ItemId, r->Num});
        user.BuyRecord = std::move(record);
    }
    if (init.SkinList)
    {
        ServerSkinInfoValue->SkinList.clear();
        for (const auto& s : *init.SkinList)
            if (s) ServerSkinInfoValue->SkinList.push_back({s->Id, s->Status});
    }
    if (init.SignInfo)
    {
        ServerSignInfoValue->Day = init.SignInfo->Day;
        // A sign time of 0 or less becomes an empty text instead of a date.
        ServerSignInfoValue->SignTime = init.SignInfo->SignTime > 0 ? LocalDateText(init.SignInfo->SignTime) : "";
    }
    if (init.BaseInfo)
    {
        // The whole part is replaced by position, so the values must follow the member order of
        // ServerBaseInfo.
        const auto& b = *init.BaseInfo;
        *ServerBaseInfoValue =
            ServerBaseInfo{b.PlayerId, b.TopLevel, b.NickName, b.Head, b.Sex, b.TeamId, b.TeamIcon, b.TeamName};
    }
    ServerItemInfo& items = *ServerItemInfoValue;
    // Unlike the skins or the chapter, the items are emptied even if the answer has none: absence
    // here means the player holds nothing. The timed items, Heads and the mini games follow the
    // same rule.
    items.CommonItemList.clear();
    if (init.Props)
        for (const auto& p : *init.Props)
            if (p) items.CommonItemList.push_back({p->ItemId, p->Num});
    items.SpecialItemList.clear();
    if (init.TimeBuff)
    {
        for (const auto& t : *init.TimeBuff)
        {
            if (!t) continue;
            // BuffDataRefs starts as an empty list rather than as none, so the loop can append to
            // it directly and a buff without data still gets an entry.
            ServerSpecialItem s{t->Id, std::vector<BuffDataRef>{}};
            if (t->BuffData)
                for (const auto& w : *t->BuffData)
                    if (w) s.BuffDataRefs->push_back(*w);
            items.SpecialItemList.push_back(std::move(s));
        }
        RefreshSpecialList(nowMs);
    }
    if (init.Chapter)
    {
        ServerTaskInfo& task = *ServerTaskInfoValue;
        task.ChapterId = init.Chapter->ChapterId;
        task.State = init.Chapter->Status;
        // Emptied whenever a chapter is answered, so statuses of the former chapter do not linger
        // when the answer brings none.
        task.TaskStatus.clear();
        if (init.Chapter->TaskStatus)
            for (const auto& s : *init.Chapter->TaskStatus)
                if (s) task.TaskStatus.push_back({s->Id, s->Status});
    }
    // Only Heads follows the answer; HeadsList keeps its local content.
    if (init.Heads)
        ServerHeadInfoValue->Heads = *init.Heads;
    else
        ServerHeadInfoValue->Heads.clear();
    ServerMiniGameInfoValue->MiniGameList.clear();
    if (init.MiniGameList)
        for (const auto& m : *init.MiniGameList)
            if (m) ServerMiniGameInfoValue->MiniGameList.push_back({m->Id, m->Status});
    // Must run before PaySum is overwritten just below, as it compares the answer's sum with the
    // stored one and would afterwards find them equal.
    PayMark(init, world);
    if (init.UserAction)
    {
        ServerUserActionInfo->PaySum = init.UserAction->PaySum;
        ServerUserActionInfo->VideoCount = init.UserAction->VideoCount;
    }
    // An open order is not the server's yet (its receipt has not been taken), so this answer
    // holds none of its goods: it is delivered when the server takes its receipt.
    world.OnServerRefresh(init);
    // Last, so one write carries all the changes above; true selects the log prefix for a server
    // refresh.
    Save(true);
}
} // namespace Orvik::LocalServer
