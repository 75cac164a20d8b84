/*
 * Turns the recorded entries into text and saves it under the folder the app supplied, in a
 * separate file while a replay plays. The folder and the replay query are function-local statics,
 * shared by the whole process and created on first use. Without a folder the paths are bare file
 * names, and without a query the save counts as not replaying.
 */
#include "match/session/level/MatchUtility.h"

#include "frame/util/LocalCacheUtility.h"

#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
std::string& PersistentFolder()
{
    static std::string folder;
    return folder;
}

std::function<bool()>& ReplayPlaying()
{
    static std::function<bool()> query;
    return query;
}

std::string Joined(const std::string& file)
{
    std::string folder = PersistentFolder();
    // Works on a copy, so the stored folder keeps its form: "C:\data" and "Stack.json" give
    // "C:/data/Stack.json".
    for (char& c : folder)
        if (c == '\\') c = '/';
    if (folder.empty()) return file;
    if (folder.back() != '/') folder += '/';
    return folder + file;
}
} // namespace

std::string MatchUtility::InfoText() const
{
    std::string text;
    for (const auto& info : Infos)
    {
        nlohmann::ordered_json entry;
        entry["info:"] = info.StackInfo;
        entry["random:"] = info.Random;
        // The replace handler swaps invalid UTF-8 for a replacement character; the default handler
        // would throw.
        text += entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return text;
}

bool MatchUtility::SaveInfoToPath() const
{
    const bool replaying = ReplayPlaying() && ReplayPlaying()();
    return LocalCacheUtility::Save(replaying ? ReplayFilePath() : FilePath(), InfoText());
}

void MatchUtility::SetPersistentDataPath(std::string folder)
{
    PersistentFolder() = std::move(folder);
}

void MatchUtility::SetReplayPlayingQuery(std::function<bool()> isReplaying)
{
    ReplayPlaying() = std::move(isReplaying);
}

bool MatchUtility::HasReplayPlayingQuery()
{
    return static_cast<bool>(ReplayPlaying());
}

std::string MatchUtility::FilePath()
{
    return Joined("Stack.json");
}

std::string MatchUtility::ReplayFilePath()
{
    return Joined("ReplayStack.json");
}
} // namespace Orvik
