/*
 * Stores small text files in a folder per player under one root path. SetPersistentDataPath and
 * Init have to come first, since the paths are built from the root and the current player id on
 * each call. Whole files go through LocalCacheUtility; the overloads with a key treat a file as
 * one JSON object of string values, read by ValueOf and updated by loading, changing and saving it
 * again. Failures are returned as none or false instead of thrown by the JSON code.
 */
#include "player/PlayerDataManager.h"

#include "frame/util/LocalCacheUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Orvik
{
namespace
{
// Built on first use, so it is ready even for a caller that runs during static initialization.
std::filesystem::path& Root()
{
    static std::filesystem::path root;
    return root;
}
} // namespace

void PlayerDataManager::SetPersistentDataPath(std::filesystem::path folder)
{
    Root() = std::move(folder);
}

const std::filesystem::path& PlayerDataManager::PersistentDataPath()
{
    return Root();
}

void PlayerDataManager::Init(int64_t playerId)
{
    // Set before the folder is worked out, because GetPlayerDataDirectory reads it. A folder that
    // cannot be created is only logged here; SaveString tries again.
    _playerId = playerId;
    const std::string folder = GetPlayerDataDirectory();
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) std::filesystem::create_directories(folder, error);
    if (error) Platform::Log::Warning("PlayerDataManager cannot create {0}: {1}", folder, error.message());
}

std::string PlayerDataManager::GetPlayerDataDirectory()
{
    return GetPlayerDataDirectory(_playerId);
}

std::string PlayerDataManager::GetPlayerDataDirectory(int64_t playerId)
{
    // Only logs: a path for player 0 is still returned.
    if (playerId == 0) Platform::Log::Error("PlayerDataManager GetPlayerDataDirectory with wrong PlayerID 0");
    return (Root() / fmt::format(AccountDirectory, playerId)).string();
}

std::string PlayerDataManager::PathOf(const std::string& fileName)
{
    return (std::filesystem::path(GetPlayerDataDirectory()) / fileName).string();
}

bool PlayerDataManager::IsExist(const std::string& fileName)
{
    return LocalCacheUtility::IsExist(PathOf(fileName));
}

std::optional<std::string> PlayerDataManager::LoadString(const std::string& fileName)
{
    return LocalCacheUtility::Load(PathOf(fileName));
}

bool PlayerDataManager::SaveString(const std::string& fileName, const std::string& content)
{
    // The folder may have been removed since Init (a cleared data folder).
    std::error_code error;
    // The error is not looked at, as the result of Save below tells the caller whether the write
    // worked.
    std::filesystem::create_directories(GetPlayerDataDirectory(), error);
    return LocalCacheUtility::Save(PathOf(fileName), content);
}

bool PlayerDataManager::Delete(const std::string& fileName)
{
    return LocalCacheUtility::Delete(PathOf(fileName));
}

std::optional<std::string> PlayerDataManager::LoadString(const std::string& fileName, const std::string& key)
{
    const std::optional<std::string> text = LoadString(fileName);
    if (!text || text->empty()) return std::nullopt;
    return ValueOf(*text, key);
}

// A missing key and a value that is not a string both give none without a log; text that does not
// parse also gives none, with a warning.
std::optional<std::string> PlayerDataManager::ValueOf(std::string_view text, const std::string& key)
{
    try
    {
        const nlohmann::json object = nlohmann::json::parse(text);
        if (!object.is_object()) return std::nullopt;
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("LoadString failed {0}", exception.what());
        return std::nullopt;
    }
}

bool PlayerDataManager::SaveString(const std::string& fileName, const std::string& key, const std::string& content)
{
    try
    {
        const std::optional<std::string> text = LoadString(fileName);
        nlohmann::json object = nlohmann::json::object();
        if (text && !text->empty())
        {
            // Bad text gives a discarded value, which is neither an object nor null, and so goes
            // to the backup branch. A file holding just null starts again as an empty object
            // without a backup.
            nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object())
                object = std::move(parsed);
            else if (!parsed.is_null())
            {
                // A damaged file would refuse every later write: it is kept beside as
                // "<name>.bad" and the object starts again.
                std::string raw;
                const std::filesystem::path path = PathOf(fileName);
                std::filesystem::path backup = path;
                backup += ".bad";
                // The copy has to succeed before the save below replaces the file; otherwise the
                // method returns false and leaves the file as it was.
                if (!Platform::ReadWholeFile(path, raw) || !Platform::WriteFileAtomic(backup, raw))
                {
                    Platform::Log::Warning("SaveString failed {0} is not a JSON object and cannot be kept aside",
                                           fileName);
                    return false;
                }
                Platform::Log::Warning("SaveString: {0} is not a JSON object; it is kept as {1}", fileName,
                                       backup.filename().string());
            }
        }
        // Replaces or adds this one key; other keys loaded from the file are written back with it.
        object[key] = content;
        // dump throws on text that is not valid UTF-8; the catch turns that into false before
        // anything is written.
        return SaveString(fileName, object.dump(2));
    }
    catch (const std::exception& exception)
    {
        Platform::Log::Warning("SaveString failed {0}", exception.what());
        return false;
    }
}

// Resets the id and root in memory only; files on disk stay.
void PlayerDataManager::ResetForTests()
{
    _playerId = 0;
    Root().clear();
}
} // namespace Orvik
