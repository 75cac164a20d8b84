#pragma once
// The per-account folder "Account/{0}" under the persistent data folder, and its files:
// whole texts, or a JSON object of string values addressed by key. Every write goes
// through LocalCacheUtility (an atomic replace). Nothing here throws; failures give none
// or false and a log line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
class PlayerDataManager
{
public:
    static constexpr const char* AccountDirectory = "Account/{0}";

    // The persistent data folder; the app root sets it once the engine has started.
    static void SetPersistentDataPath(std::filesystem::path folder);
    static const std::filesystem::path& PersistentDataPath();

    // The player of this login: remembers the id and creates the account folder.
    static void Init(int64_t playerId);
    static int64_t PlayerId() { return _playerId; }

    static std::string GetPlayerDataDirectory();
    static std::string GetPlayerDataDirectory(int64_t playerId);

    static bool IsExist(const std::string& fileName);
    static std::optional<std::string> LoadString(const std::string& fileName);
    static bool SaveString(const std::string& fileName, const std::string& content);
    static bool Delete(const std::string& fileName);

    // The file read as a JSON object of strings: the value under key, none when absent.
    static std::optional<std::string> LoadString(const std::string& fileName, const std::string& key);
    // The same reading of a text: none when the key is absent or its value no string, and when
    // the text is not a JSON object (logged).
    static std::optional<std::string> ValueOf(std::string_view text, const std::string& key);
    // Sets one key of that object and writes the whole object back; a file that is not a
    // JSON object is first kept aside as "<name>.bad", then replaced.
    static bool SaveString(const std::string& fileName, const std::string& key, const std::string& content);

    // Tests: back to the state of a fresh process.
    static void ResetForTests();

private:
    static std::string PathOf(const std::string& fileName);
    static inline int64_t _playerId = 0;
};
} // namespace Orvik
