/*
 * Keeps the current identity in memory and the list of registered accounts on disk, as a JSON
 * array behind a byte-order mark. InitLoginCache fills the list from the main file or, failing
 * that, from the backup; AddToCache puts a new entry in front and writes both files. Lookups match
 * registration key, account type and current environment together, so accounts of several
 * environments can share one list. SetCacheFolder has to run before the first load, because both
 * paths are built from that folder at each call.
 */
#include "player/login/LoginModel.h"

#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/util/LocalCacheUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Orvik
{
namespace
{
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

// A text key of the file: a string, or null for a text that was never set.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out)
{
    // A missing key counts the same as null, so an entry without Sk or Env still parses, with
    // empty text; only a value of another type is refused.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
    {
        out.clear();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Unlike a text, a number must be present. It is read as 64 bits and checked against the target's
// range before narrowing: a UserType of 3000000000 is refused instead of wrapping to a negative
// code, and 10.0 is refused as a float.
template <class Int> bool ReadInt(const nlohmann::json& object, const char* key, Int& out)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<int64_t>();
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(value);
    return true;
}
} // namespace

void LoginModel::SetCacheFolder(std::filesystem::path folder)
{
    Folder() = std::move(folder);
}

std::string LoginModel::FilePath()
{
    std::string path = (Folder() / CacheFileName).string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string LoginModel::CurrentEnv()
{
    return RemoteConfigEnvironment::Current().EnvironmentName();
}

// Resets memory only; the files stay, so InitLoginCache can load the accounts again.
void LoginModel::Clear()
{
    uid = 0;
    playerId = 0;
    sk.clear();
    env.clear();
    ip.clear();
    userType = 0;
    hasCache = false;
    isOnlineMode = false;
    isLogin = false;
    _isUserInitByServer = false;
    _loginCacheList.clear();
}

// Reads all or nothing: one bad entry refuses the whole text, so InitLoginCache turns to the
// backup instead of going on with part of the accounts. The entry number in the error counts from
// zero: a bad third element is "entry 2".
std::optional<std::vector<LoginModel::Cache>> LoginModel::ParseCacheText(std::string_view text, std::string& error)
{
    // The last argument turns exceptions off, so broken text comes back as a discarded value. The
    // parser itself skips the byte-order mark that SerializeCache writes.
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    if (root.is_null()) return std::vector<Cache>{};
    if (!root.is_array())
    {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<Cache> list;
    list.reserve(root.size());
    for (const nlohmann::json& element : root)
    {
        Cache entry;
        if (!element.is_object() || !ReadInt(element, "Uid", entry.Uid) || !ReadText(element, "Sk", entry.Sk) ||
            !ReadInt(element, "PlayerId", entry.PlayerId) || !ReadText(element, "Env", entry.Env) ||
            !ReadInt(element, "UserType", entry.UserType))
        {
            error = "entry " + std::to_string(list.size()) + " is not a login cache entry";
            return std::nullopt;
        }
        entry.Key = entry.Sk;
        if (const auto key = element.find("Key"); key != element.end())
        {
            if (!key->is_string())
            {
                error = "entry " + std::to_string(list.size()) + " has a key that is not text";
                return std::nullopt;
            }
            entry.Key = key->get<std::string>();
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::string LoginModel::SerializeCache(const std::vector<Cache>& list)
{
    // The ordered type keeps the keys as they are added here; plain json would sort them by name.
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const Cache& entry : list)
    {
        nlohmann::ordered_json e;
        e["Uid"] = entry.Uid;
        e["Sk"] = entry.Sk;
        e["PlayerId"] = entry.PlayerId;
        e["Env"] = entry.Env;
        e["UserType"] = entry.UserType;
        if (entry.Key != entry.Sk) e["Key"] = entry.Key;
        root.push_back(std::move(e));
    }
    return "\xEF\xBB\xBF" + root.dump();
}

std::string LoginModel::BackupPath()
{
    return FilePath() + ".backup";
}

// A main file that parses, even to an empty list, is used as it stands. One that does not parse is
// moved aside and the backup takes its place; a missing or empty one goes straight to the backup.
// With no usable backup the list stays empty.
void LoginModel::InitLoginCache()
{
    _loginCacheList.clear();
    const std::string path = FilePath();
    const std::optional<std::string> text = LocalCacheUtility::Load(path);
    // Files of older builds may be readable by others; the keys inside are credentials.
    std::error_code ec;
    // The error_code overload keeps a missing file from throwing on a first start; the result is
    // not looked at.
    for (const std::string& file : {path, BackupPath()})
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
    std::string error;
    std::optional<std::vector<Cache>> list =
        text && !text->empty() ? ParseCacheText(*text, error) : std::optional<std::vector<Cache>>();
    if (list)
    {
        _loginCacheList = std::move(*list);
        // The last good copy, for the day the file does not read (older builds kept none).
        const std::optional<std::string> kept = LocalCacheUtility::Load(BackupPath());
        // An empty list must not replace a backup that may still hold accounts, and an identical
        // backup is not written again.
        if (!_loginCacheList.empty() && kept != text) SaveCache(BackupPath());
        return;
    }
    if (text && !text->empty())
    {
        // The accounts' secrets are in it: set aside, never written over, and the last good copy
        // comes back, so the device finds its account again instead of registering a new one.
        const std::string aside = path + ".bad";
        std::filesystem::rename(path, aside, ec);
        if (ec)
            Platform::Log::Error("LoginModel: {0} does not read ({1}) and cannot be set aside: {2}", path, error,
                                 ec.message());
        else
            Platform::Log::Error("LoginModel: {0} does not read ({1}); it is kept as {2}", path, error, aside);
    }
    const std::optional<std::string> backup = LocalCacheUtility::Load(BackupPath());
    if (!backup || backup->empty())
    {
        if (text && !text->empty())
            Platform::Log::Error("LoginModel: no last good copy {0}; the accounts of this device start unknown",
                                 BackupPath());
        return;
    }
    std::string backupError;
    list = ParseCacheText(*backup, backupError);
    if (!list)
    {
        Platform::Log::Error("LoginModel: the last good copy {0} does not read either ({1})", BackupPath(),
                             backupError);
        return;
    }
    _loginCacheList = std::move(*list);
    Platform::Log::Error("LoginModel: {0} is back from its last good copy {1} ({2} accounts)", path, BackupPath(),
                         _loginCacheList.size());
    SaveCache(path);
}

bool LoginModel::SaveCache(const std::string& path) const
{
    std::string error;
    // Owner-only: the file holds every account key registered on this device.
    if (Platform::WriteFileAtomic(path, SerializeCache(_loginCacheList), &error, 0600)) return true;
    Platform::Log::Error("LoginModel save login cache failed {0}: {1}", path, error);
    return false;
}

bool LoginModel::HasCache(const std::string& requestSk, int32_t requestUserType) const
{
    const std::string current = CurrentEnv();
    return std::any_of(_loginCacheList.begin(), _loginCacheList.end(),
                       [&](const Cache& c)
                       { return c.Key == requestSk && c.UserType == requestUserType && c.Env == current; });
}

std::optional<LoginModel::Cache> LoginModel::NewestDeviceLogin(int32_t requestUserType) const
{
    // A device id is 32 lowercase hex digits; other keys (an SDK user, a developer's stand-in
    // id) are another account's.
    const auto isDeviceId = [](const std::string& key)
    {
        return key.size() == 32 && std::all_of(key.begin(), key.end(),
                                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    };
    const std::string current = CurrentEnv();
    // AddToCache inserts at the front, so the first match is the newest. Entries with player id 0
    // are passed over, as TrySkip would refuse them.
    for (const Cache& c : _loginCacheList) // newest first
        if (c.UserType == requestUserType && c.Env == current && isDeviceId(c.Key) && c.PlayerId != 0) return c;
    return std::nullopt;
}

// Copies the first match into the identity fields. Without a match the fields keep their old
// values, so the result must be checked before they are used.
bool LoginModel::UpdateCurrentPlayer(const std::string& requestSk, int32_t requestUserType)
{
    const std::string current = CurrentEnv();
    for (const Cache& c : _loginCacheList)
    {
        if (c.Key != requestSk || c.UserType != requestUserType || c.Env != current) continue;
        uid = c.Uid;
        sk = c.Sk;
        playerId = c.PlayerId;
        env = c.Env;
        userType = c.UserType;
        hasCache = true;
        return true;
    }
    return false;
}

// The type is taken from userTypeSDK, which must be set before. The identity fields are filled
// first and stay valid whatever the disk does: false means only that the main file was not
// written.
bool LoginModel::AddToCache(int64_t requestUid, const std::string& requestSk, int64_t requestPlayerId,
                            const std::string& requestKey)
{
    uid = requestUid;
    sk = requestSk;
    playerId = requestPlayerId;
    env = CurrentEnv();
    userType = userTypeSDK;
    const Cache entry{uid, sk, playerId, env, userType, requestKey.empty() ? sk : requestKey};
    // Equality covers all six fields, so a changed Sk under the same key becomes a further entry
    // in front of the old one, and lookups find it first.
    if (std::find(_loginCacheList.begin(), _loginCacheList.end(), entry) != _loginCacheList.end()) return true;
    _loginCacheList.insert(_loginCacheList.begin(), entry);
    if (!SaveCache(FilePath())) return false;
    // Touched only after the main file was written, so a failed write there leaves the older copy
    // as it was.
    SaveCache(BackupPath()); // the last good copy: it is what comes back when the file does not read
    return true;
}

void LoginModel::ClearCurrentPlayerCache()
{
    const std::string current = CurrentEnv();
    // Runs from the back, so erasing an entry does not shift those still to be checked. The match
    // is on Sk, which also catches one account filed under several keys.
    for (size_t i = _loginCacheList.size(); i-- > 0;)
    {
        const Cache& c = _loginCacheList[i];
        if (c.Sk == sk && c.UserType == userType && c.Env == current)
            _loginCacheList.erase(_loginCacheList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Without a settings component the comic counts as not shown.
bool LoginModel::GetIsNeedCG() const
{
    const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    return settings == nullptr || !settings->HasSetting("Setting.CG");
}
} // namespace Orvik
