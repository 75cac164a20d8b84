#pragma once
// Who the player is logged in as and how: the identity the game server issued at
// registration, the last answer of the publisher account SDK, the online-mode flag every
// server request consults and the logged-in flag. Owns "LoginCache.dat", the list of every
// account registered on this device, so a later login of one of them skips registration.
//
// One process-wide instance, registered with the model registry; main thread only.
// The account key `sk` is a credential: it is never logged or handed to analytics, and the
// cache file is created readable by its owner only (0600).

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
class LoginModel final : public IModelBase, public ModelSingle<LoginModel>
{
public:
    static constexpr const char* CacheFileName = "LoginCache.dat";

    struct Cache
    {
        int64_t Uid = 0;
        std::string Sk;
        int64_t PlayerId = 0;
        std::string Env;
        int32_t UserType = 0;
        // The key registration sent (device id or SDK user id). The server answers an account
        // secret of its own, so lookups go by this; entries written without it sent the same
        // text as they hold in Sk.
        std::string Key;
        bool operator==(const Cache&) const = default;
    };

    // Fields in declaration order; most callers read and write them directly.
    int64_t uid = 0;
    std::string sk;
    int64_t playerId = 0;
    std::string env;
    int32_t userType = 0; // publisher account type code (10 guest, 11 Facebook, 0 device guest)
    bool hasCache = false;
    bool isOnlineMode = false;
    std::string ip;
    bool isLogin = false;
    bool _isUserInitByServer = false;
    // The last publisher-SDK login; Clear leaves these five alone (the logout flow reads userIdSDK).
    std::string userIdSDK;
    std::string timestamp;
    std::string sign;
    int32_t userTypeSDK = 0;
    std::string area;

    // The persistent data folder; set by the composition before the registry starts.
    static void SetCacheFolder(std::filesystem::path folder);
    static std::string FilePath();
    // "LoginCache.dat.backup": the last good copy, written with the file; it comes back when
    // the file does not read (that one is kept aside as "LoginCache.dat.bad").
    static std::string BackupPath();

    void Initial() override { InitLoginCache(); }
    void Clear() override;
    void InitLoginCache();

    bool HasCache(const std::string& requestSk, int32_t requestUserType) const;
    // The newest cached login of this environment and type that a device id registered: what
    // a device whose id was lost (its file damaged or gone) logs in with.
    std::optional<Cache> NewestDeviceLogin(int32_t requestUserType) const;
    bool UpdateCurrentPlayer(const std::string& requestSk, int32_t requestUserType);
    // requestKey: what the registration sent; empty for the same text as requestSk.
    bool AddToCache(int64_t requestUid, const std::string& requestSk, int64_t requestPlayerId,
                    const std::string& requestKey = {});
    void ClearCurrentPlayerCache();
    // The opening comic has not been shown to this player ("Setting.CG" missing).
    bool GetIsNeedCG() const;

    int64_t GetUid() const { return uid; }
    const std::string& GetSk() const { return sk; }
    int64_t GetPlayerId() const { return playerId; }
    const std::string& GetEnv() const { return env; }
    int32_t GetUserType() const { return userType; }
    void SetOnlineMode(bool value) { isOnlineMode = value; }
    bool IsOnlineMode() const { return isOnlineMode; }
    void SetLogin(bool value) { isLogin = value; }
    bool IsLogin() const { return isLogin; }
    void SetUserInitByServer(bool value) { _isUserInitByServer = value; }
    bool IsUserInitByServer() const { return _isUserInitByServer; }
    const std::string& Ip() const { return ip; }
    void SetIp(std::string value) { ip = std::move(value); }

    const std::vector<Cache>& CacheList() const { return _loginCacheList; }

    // The file's text as a list, newest first; none (with the reason) for a text that is not
    // a JSON array of cache objects. Also the fuzz entry.
    static std::optional<std::vector<Cache>> ParseCacheText(std::string_view text, std::string& error);
    static std::string SerializeCache(const std::vector<Cache>& list); // with the byte-order mark

private:
    friend class Singleton<LoginModel>;
    LoginModel() = default;
    static std::string CurrentEnv();
    bool SaveCache(const std::string& path) const;

    std::vector<Cache> _loginCacheList;
};
} // namespace Orvik
