/*
 * Asks an injected loader for the mini-game level file, decodes it and keeps the levels that pass
 * validation in a static map for lookup by id. SetLoader has to run before Init, or the load ends
 * in a logged failure. Until a load succeeds, lookups give null and the count is zero.
 */
#include "match/session/level/MiniLevelConfigModel.h"

#include "frame/asset/AssetUtility.h"
#include "match/session/level/LevelValidator.h"
#include "platform/core/Log.h"

namespace Orvik
{
using Platform::Log;

namespace
{
struct State
{
    MiniLevelConfigModel::Loader loader;
    std::map<int32_t, LevelDetailPtr> _configDictionary;
};

State& S()
{
    static State state;
    return state;
}
} // namespace

void MiniLevelConfigModel::SetLoader(Loader loader)
{
    S().loader = std::move(loader);
}

void MiniLevelConfigModel::Init()
{
    PreLoadConfig();
}

void MiniLevelConfigModel::PreLoadConfig()
{
    const std::string path = AssetUtility::GetConfigAsset("miniLevelConfig", true);
    if (!S().loader)
    {
        LoadConfigFail("no asset loader for " + path);
        return;
    }
    S().loader(
        path, [](std::optional<std::string> bytes) { LoadConfigSuccess(bytes); },
        [](const std::string& message) { LoadConfigFail(message); });
}

void MiniLevelConfigModel::LoadConfigSuccess(const std::optional<std::string>& bytes)
{
    // Bytes of another asset kind end the load silently; the stored levels stay as they were.
    if (!bytes) return;
    auto decoded = LevelDataCodec::DecodeLevelFile(*bytes);
    if (!decoded.Ok())
    {
        Log::Error("LoadMiniConfig Error {0}", decoded.error);
        return;
    }
    std::map<int32_t, LevelDetailPtr> levels;
    for (const auto& entry : *decoded.value)
    {
        if (!entry.detailRaw)
        {
            Log::Error("Level Config Content Error, LevelId: {0}", entry.LevelId);
            continue;
        }
        // One broken level does not take the others with it.
        auto detail = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
        if (!detail.Ok())
        {
            Log::Error("Mini level {0} does not decode: {1}", entry.LevelId, detail.error);
            continue;
        }
        const std::string problem = LevelValidator::FirstProblem(**detail.value);
        if (!problem.empty())
        {
            Log::Error("Mini level {0} is not played: {1}", entry.LevelId, problem);
            continue;
        }
        // emplace leaves an existing key alone, so the first accepted entry wins. Entries refused
        // above never claim their id: if the first level 7 is broken, a later valid level 7 is
        // still taken.
        if (!levels.emplace(entry.LevelId, *detail.value).second)
            Log::Error("Mini level {0} is listed twice; the first one is kept", entry.LevelId);
    }
    // Replaces the whole set at once, so a second load also drops ids that the new file lacks. The
    // early returns above keep the earlier set.
    S()._configDictionary = std::move(levels);
}

void MiniLevelConfigModel::LoadConfigFail(const std::string& message)
{
    Log::Error("LoadMiniConfig Error {0}", message);
}

LevelDetailPtr MiniLevelConfigModel::GetMiniLevelConfig(int32_t levelId)
{
    auto it = S()._configDictionary.find(levelId);
    return it == S()._configDictionary.end() ? nullptr : it->second;
}

size_t MiniLevelConfigModel::Count()
{
    return S()._configDictionary.size();
}
} // namespace Orvik
