#pragma once
// Level patches: the server can replace shipped level definitions without an app update.
// After registration the client asks whether a newer patch exists for its app version,
// downloads it and keeps it in "LevelPatch.dat", which the level configuration reads.
//
// Safety beyond the plain exchange: a patch is taken only from the configured game-server
// host and only when its body matches the digest the check announced; it is downloaded to a
// temporary file first, so the stored patch is replaced only by one that verified. A stored
// file that does not decode is moved aside ("LevelPatch.dat.bad-<ms>") and counts as none.
// One check runs at a time. Main thread only.

#include "frame/core/Singleton.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
// The stored record: a MessagePack array [LevelData (text or nil), Rv, AppVersion].
struct LevelPatchDef
{
    std::optional<std::string> LevelData; // the body exactly as downloaded (Base64 of the level list)
    int32_t Rv = 0;
    int32_t AppVersion = 0; // major * 10000 + minor of the app that downloaded it
    bool operator==(const LevelPatchDef&) const = default;

    std::string Encode() const; // MessagePack bytes
    // Arrays of any length (extra elements skipped, missing ones at their defaults); a nil
    // record reads as none without an error; anything else that does not fit gives none
    // and the reason.
    static std::optional<LevelPatchDef> Decode(std::string_view bytes, std::string& error);
    // The file's text (Base64 of the record, an optional byte-order mark before it).
    static std::optional<LevelPatchDef> DecodeFileText(std::string_view text, std::string& error);
    std::string EncodeFileText() const; // Base64, no mark (LocalCacheUtility adds it)
};

// The check's JSON answer, read by name.
struct LevelVersionDef
{
    int32_t result = 0;
    std::string md5;
    std::string url;
    int32_t rv = 0;
    static std::optional<LevelVersionDef> Parse(std::string_view json);
};

class LevelPatchModel final : public Singleton<LevelPatchModel>
{
public:
    static constexpr const char* CacheFileName = "LevelPatch.dat";
    static void SetCacheFolder(std::filesystem::path folder);
    static std::string FilePath();
    static std::string DownloadPath(); // the temporary file of a download

    std::optional<std::string> ReadCache() const;
    // Stores the text and makes the level configuration reload the patch; false on failure.
    bool WriteCache(const std::string& content);
    void RemoveCache();
    // Moves an undecodable file aside with an error logged.
    void MoveAside(const std::string& reason);

private:
    friend class Singleton<LevelPatchModel>;
    LevelPatchModel() = default;
};

class LevelPatchManager final : public Singleton<LevelPatchManager>
{
public:
    int32_t levelVersion = 0;
    int32_t appVersion = 0;

    // Starts a check unless one is running; returns at once.
    void CheckUpdate();
    // Rv of the stored patch; 0 without one (a file that does not decode is moved aside).
    int32_t GetLevelPatchVersion();
    bool IsChecking() const { return m_Checking; }

    // Scheme, host and port of the protocol address plus the check path.
    std::string BuildCheckUrl(int64_t uid, int32_t platform) const;
    // The hex MD5 of bytes (lower case).
    static std::string Md5Hex(std::string_view bytes);

    ~LevelPatchManager();

private:
    friend class Singleton<LevelPatchManager>;
    LevelPatchManager() = default;
    void ApplyLocal(const std::optional<LevelVersionDef>& answer);
    void Download(const LevelVersionDef& answer);
    void OnDownloaded(const LevelVersionDef& answer, const std::string& body);
    void Finish();
    static void Preload();

    bool m_Checking = false;
    uint64_t m_Poll = 0;
};
} // namespace Orvik
