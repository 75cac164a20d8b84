/*
 * Keeps the main, max and patch level tables in one static state and finds the level to play in
 * them. Loading decodes only the outer list of a file; the content of a level is decoded and
 * validated at its first lookup and then cached by position. Patches are checked completely when
 * they are read and merged into the main table during lookups. The outside world is reached
 * through the injected services, so these must be set before anything is loaded. Each load of a
 * main or max table reports its outcome through PublishReady.
 */
#include "match/session/level/LevelConfigModel.h"

#include "frame/asset/AssetUtility.h"
#include "frame/util/Base64Helper.h"
#include "match/session/level/LevelMsgReader.h"
#include "match/session/level/LevelValidator.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>
#include <cctype>

namespace Orvik
{
using Platform::Log;

namespace
{
// The detail maps are caches over the definition maps beside them, under the same positions. A
// cached detail must never outlive its definition, so code that empties or replaces a definition
// map has to clear its cache too.
struct State
{
    LevelConfigServices services;
    std::map<int32_t, LevelConfigDefinition> definitions;
    std::map<int32_t, LevelDetailPtr> configsDic;
    std::map<int32_t, LevelConfigDefinition> maxDefinitions;
    std::map<int32_t, LevelDetailPtr> maxConfigsDic;
    std::map<int32_t, LevelConfigDefinition> patchConfigDic;
    std::map<std::string, std::optional<std::string>> CachedLevelConfig; // asset path -> bytes of a text asset
    int32_t index = 0;
    std::optional<LevelConfigDefinition> s_CurrentDefinition;
    LevelDetailPtr LevelTestConfig;
    LevelDetailPtr TempConfig;
};

State& S()
{
    static State state;
    return state;
}

const char* const MainFileName = "levelConfig";
const char* const MaxFileName = "levelConfigMax";

std::string PathOf(const std::string& assetName)
{
    return AssetUtility::GetConfigAsset(assetName, true);
}

void PublishReady(bool succeeded)
{
    SEAM(S().services, PublishReady)(succeeded);
}

// Decodes and checks one entry's content; logs and gives null when it is unfit.
LevelDetailPtr DecodeChecked(const LevelConfigDefinition& entry)
{
    if (!entry.detailRaw)
    {
        Log::Error("Level Config Content Error, LevelId: {0}", entry.LevelId);
        return nullptr;
    }
    auto decoded = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw);
    if (!decoded.Ok())
    {
        Log::Error("Level {0} does not decode: {1}", entry.LevelId, decoded.error);
        return nullptr;
    }
    // Validation runs on every decode, so a level that parses but breaks a rule is refused just
    // like a damaged one. Callers get null in both cases and find the reason only in the log.
    const std::string problem = LevelValidator::FirstProblem(**decoded.value);
    if (!problem.empty())
    {
        Log::Error("Level {0} is not played: {1}", entry.LevelId, problem);
        return nullptr;
    }
    return *decoded.value;
}

// Decodes a whole level file into a table keyed by position; false (tables untouched by
// the caller) when the file does not decode.
bool BuildTable(const std::string& bytes, std::map<int32_t, LevelConfigDefinition>& table)
{
    auto decoded = LevelDataCodec::DecodeLevelFile(bytes);
    if (!decoded.Ok())
    {
        Log::Error("Level Config Decode Error: {0}", decoded.error);
        return false;
    }
    table.clear();
    int32_t position = 0;
    for (auto& entry : *decoded.value)
    {
        // An entry without content is logged and left out, but the position still advances, so
        // later levels keep their numbers. If the second of three entries is empty, the table
        // holds keys 0 and 2.
        if (entry.detailRaw)
            table.emplace(position, std::move(entry));
        else
            Log::Error("Level Config Content Error, LevelId: {0}", entry.LevelId);
        ++position;
    }
    return true;
}

// A missing file empties the table; a file that does not decode keeps the levels that were
// there (it is decoded into a new table and swapped in only on success). The cached details
// of the old table go either way.
bool ReplaceLevelTable(const std::optional<std::string>& bytes, std::map<int32_t, LevelConfigDefinition>& definitions,
                       std::map<int32_t, LevelDetailPtr>& details, const char* missing)
{
    if (!bytes)
    {
        definitions.clear();
        details.clear();
        Log::Error("Load Config Error: {0}", missing);
        return false;
    }
    std::map<int32_t, LevelConfigDefinition> table;
    // A failed decode returns before either map is touched, so the old levels and their cached
    // details stay paired.
    if (!BuildTable(*bytes, table)) return false;
    definitions = std::move(table);
    details.clear();
    return true;
}

void LoadInto(const std::string& assetName, void (*processed)(const std::optional<std::string>&))
{
    State& s = S();
    const std::string path = PathOf(assetName);
    // A file fetched earlier by PreloadAllLevelConfig is processed at once, without the loader.
    // The cached value may itself be empty, for an asset that is not text, and is then handled as
    // a missing file.
    if (auto cached = s.CachedLevelConfig.find(path); cached != s.CachedLevelConfig.end())
    {
        processed(cached->second);
        return;
    }
    if (!SEAM(s.services, LoadAsset).Ready())
    {
        Log::Error("Load Config Error: {0}", "no asset loader for " + path);
        PublishReady(false);
        return;
    }
    // The loader may answer later, so the callbacks capture no local reference; they reach the
    // state through S(), which lasts as long as the program.
    s.services.LoadAsset(
        path, [processed](std::optional<std::string> bytes) { processed(bytes); },
        [](const std::string& message)
        {
            Log::Error("Load Config Error: {0}", message);
            // The tables keep their content; say so at once instead of leaving the
            // listener to its time-out.
            PublishReady(false);
        });
}

// The highest index that holds a level: the last level, also when gaps precede it.
LevelDetailPtr LastLevel(const std::map<int32_t, LevelConfigDefinition>& table, LevelDetailPtr (*lookup)(int32_t),
                         int32_t* foundIndex)
{
    // The lookup may overwrite values in the table being walked, but must not add or remove keys,
    // or the iterator would break. Levels that fail to decode are passed over: with keys 0, 2 and
    // 5 and an unfit 5, the result is level 2.
    for (auto it = table.rbegin(); it != table.rend(); ++it)
    {
        if (auto detail = lookup(it->first))
        {
            if (foundIndex) *foundIndex = it->first;
            return detail;
        }
    }
    return nullptr;
}

int32_t Wrap(int32_t i, int32_t count)
{
    // Indices past the end start again from the front: with 50 levels, index 52 becomes 2.
    // Negative indices and an empty table pass through unchanged, and the lookup that follows then
    // finds nothing.
    if (count > 0 && i >= count) return i % count;
    return i;
}
} // namespace

void LevelConfigModel::SetServices(LevelConfigServices services)
{
    S().services = std::move(services);
}

const LevelConfigServices& LevelConfigModel::Services()
{
    return S().services;
}

// The two loads are independent and each publishes its own result, so a listener can hear twice
// for one call.
void LevelConfigModel::Init()
{
    PreloadLevelConfig();
    PreloadMaxLevelConfig();
}

// Only fills the byte cache and leaves the level tables alone. LoadInto uses these bytes later,
// provided both build the same path; the suffix "Max" yields the same name as MaxFileName.
void LevelConfigModel::PreloadAllLevelConfig()
{
    State& s = S();
    for (const char* suffix : {"A", "B", "C", "Max"})
    {
        const std::string path = PathOf(std::string(MainFileName) + suffix);
        if (!SEAM(s.services, LoadAsset).Ready())
        {
            Log::Error("Load Config Error: {0}", "no asset loader for " + path);
            continue;
        }
        s.services.LoadAsset(
            path, [path](std::optional<std::string> bytes) { S().CachedLevelConfig[path] = std::move(bytes); },
            [](const std::string& message) { Log::Error("Load Config Error: {0}", message); });
    }
}

// Accepts one to eight letters or digits and upper-cases them, so "b" becomes "levelConfigB".
// Anything else gives no name, and the caller decides what happens then.
std::optional<std::string> LevelConfigModel::VariantAssetName(const std::string& variant)
{
    // Outside text never reaches a path as it stands: letters and digits only.
    if (variant.empty() || variant.size() > 8) return std::nullopt;
    std::string upper;
    for (char c : variant)
    {
        if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return std::string(MainFileName) + upper;
}

void LevelConfigModel::PreloadLevelConfig()
{
    State& s = S();
    std::string assetName = std::string(MainFileName) + "A";
    // A local name takes precedence, and the remote variant is asked for only when there is none.
    // If neither exists or the name is refused, variant A is loaded and SetConfigType is not
    // called.
    std::optional<std::string> variant = SEAM(s.services, LocalConfigName).Or(std::nullopt);
    if (!variant) variant = SEAM(s.services, RemoteLevelVariant).Or(std::nullopt);
    if (variant)
    {
        // The remote value is upper-cased too: the shipped files are named in upper case.
        if (auto name = VariantAssetName(*variant))
        {
            assetName = *name;
            SEAM(s.services, SetConfigType)(assetName.substr(std::string(MainFileName).size()));
        }
        else
        {
            Log::Error("Level variant '{0}' is not a variant name; using levelConfigA", *variant);
        }
    }
    LoadInto(assetName, &LevelConfigModel::OnMainFileLoaded);
}

void LevelConfigModel::PreloadMaxLevelConfig()
{
    LoadInto(MaxFileName, &LevelConfigModel::OnMaxFileLoaded);
}

void LevelConfigModel::PreloadSelectLevelConfig(const std::string& extend)
{
    auto name = VariantAssetName(extend);
    if (!name)
    {
        Log::Error("Level variant '{0}' is not a variant name", extend);
        return;
    }
    LoadInto(*name, &LevelConfigModel::OnMainFileLoaded);
}

void LevelConfigModel::OnMainFileLoaded(const std::optional<std::string>& bytes)
{
    PublishReady(ReplaceLevelTable(bytes, S().definitions, S().configsDic, "the main level file is not a text asset"));
}

void LevelConfigModel::OnMaxFileLoaded(const std::optional<std::string>& bytes)
{
    PublishReady(
        ReplaceLevelTable(bytes, S().maxDefinitions, S().maxConfigsDic, "the max level file is not a text asset"));
}

bool LevelConfigModel::PreloadLevelPatchConfig()
{
    State& s = S();
    const auto text = SEAM(s.services, ReadLevelPatchCache).Or(std::nullopt);
    // Having no stored patch is a normal case and counts as success. The patch table is then left
    // as it was.
    if (!text) return true;

    auto reject = [](const std::string& why)
    {
        Log::Error("Level patch rejected: {0}", why);
        return false;
    };
    const auto recordBytes = Base64Helper::Decode(*text);
    if (!recordBytes) return reject("not valid Base64");

    // The stored patch record: [LevelData (Base64 text of a level list), Rv, AppVersion].
    std::optional<std::string> levelData;
    int32_t rv = 0;
    try
    {
        const auto handle = LevelMsg::UnpackAll(*recordBytes);
        if (LevelMsg::IsNil(handle.get())) return reject("the patch record is nil");
        const auto& a = LevelMsg::ArrayOf(handle.get(), "LevelPatchDef");
        // A shorter record is tolerated at this point: without a second element the version stays
        // 0, while a record without level data is refused below.
        if (a.size > 0) levelData = LevelMsg::ReadText(a.ptr[0], "LevelPatchDef.LevelData");
        if (a.size > 1) rv = LevelMsg::ReadInt32(a.ptr[1], "LevelPatchDef.Rv");
    }
    catch (const LevelMsg::LevelDecodeError& e)
    {
        return reject(e.what());
    }
    if (!levelData) return reject("the patch holds no level data");
    const auto fileBytes = Base64Helper::Decode(*levelData);
    if (!fileBytes) return reject("level data is not valid Base64");
    auto decoded = LevelDataCodec::DecodeLevelFile(*fileBytes);
    if (!decoded.Ok()) return reject(decoded.error);

    // Downloaded levels are checked before any of them can replace a shipped one; one
    // unfit level rejects the whole patch.
    std::map<int32_t, LevelConfigDefinition> table;
    int32_t position = 0;
    for (auto& entry : *decoded.value)
    {
        entry.patchVersion = rv;
        // The decoded level is thrown away here, since only the verdict matters. The table is
        // built aside and swapped in after the loop, so a rejected patch leaves the previous one
        // in force.
        if (!DecodeChecked(entry)) return reject("level " + std::to_string(entry.LevelId) + " is unfit to play");
        table.emplace(position++, std::move(entry));
    }
    s.patchConfigDic = std::move(table);
    return true;
}

void LevelConfigModel::InitTestConfig()
{
    State& s = S();
    const auto bytes = SEAM(s.services, ReadTestFile).Or(std::nullopt);
    if (!bytes) return;
    auto entry = LevelDataCodec::DecodeLevelEntry(*bytes);
    if (!entry.Ok())
    {
        Log::Error("{0} does not decode: {1}", TestFileName, entry.error);
        return;
    }
    // An unfit test level does not displace a test level that was set before.
    if (auto detail = DecodeChecked(*entry.value)) s.LevelTestConfig = detail;
}

// Drops all loaded tables, their caches and the reload counter. The services and the test level
// survive, so a new load can follow directly.
void LevelConfigModel::Clear()
{
    State& s = S();
    s.configsDic.clear();
    s.definitions.clear();
    s.CachedLevelConfig.clear();
    s.patchConfigDic.clear();
    s.maxConfigsDic.clear();
    s.maxDefinitions.clear();
    s.index = 0;
    s.s_CurrentDefinition.reset();
    s.TempConfig.reset();
}

LevelDetailPtr LevelConfigModel::GetConfigDetail(int32_t levelIndex)
{
    State& s = S();
    auto entry = s.definitions.find(levelIndex);
    if (entry != s.definitions.end())
    {
        const int32_t version = SEAM(s.services, GetLevelPatchVersion).Or(0);
        const int32_t levelId = entry->second.LevelId;
        // Patches are matched by the authored level id, not by position, because a patch list has
        // its own numbering. The match is written into the main table and so replaces the loaded
        // entry until that table is loaded again.
        for (auto& [position, patch] : s.patchConfigDic)
        {
            if (patch.LevelId != levelId) continue;
            if (patch.patchVersion != version) patch.patchVersion = version;
            entry->second = patch; // the last matching patch entry wins
        }
        if (auto cached = s.configsDic.find(levelIndex); cached != s.configsDic.end())
        {
            // Decoded again so that a patch stored during the session takes effect now.
            if (auto fresh = DecodeChecked(entry->second)) cached->second = fresh;
        }
    }
    if (auto cached = s.configsDic.find(levelIndex); cached != s.configsDic.end()) return cached->second;
    if (entry == s.definitions.end()) return nullptr;
    auto detail = DecodeChecked(entry->second);
    // Failures are not cached, so an unfit level is decoded and logged again at each lookup.
    if (detail) s.configsDic[levelIndex] = detail;
    return detail;
}

// Works like GetConfigDetail but without patches, so a cached detail is returned directly and
// holds until the max table is replaced.
LevelDetailPtr LevelConfigModel::GetMaxConfigDetail(int32_t levelIndex)
{
    State& s = S();
    if (auto cached = s.maxConfigsDic.find(levelIndex); cached != s.maxConfigsDic.end()) return cached->second;
    auto entry = s.maxDefinitions.find(levelIndex);
    if (entry == s.maxDefinitions.end()) return nullptr;
    auto detail = DecodeChecked(entry->second);
    if (detail) s.maxConfigsDic[levelIndex] = detail;
    return detail;
}

LevelDetailPtr LevelConfigModel::GetCurrentGameConfig()
{
    State& s = S();
    // Outside the game scene no table is consulted: the caller gets the test level or a fresh
    // empty definition, never null, and the current definition stays unchanged.
    if (!SEAM(s.services, IsGameScene).Or(false))
    {
        if (s.LevelTestConfig) return s.LevelTestConfig;
        return std::make_shared<LevelDetailDefinition>();
    }
    // At most two reloads per run of misses, so this loop ends.
    while (true)
    {
        if (SEAM(s.services, IsLeagueStartGaming).Or(false) || SEAM(s.services, IsLeagueCurrentGaming).Or(false))
        {
            // League levels count from 1 and wrap around the max table: level 53 of 50 gives index
            // 2. If the max table has no usable level there, control falls through to the main
            // level.
            const int32_t i = Wrap(SEAM(s.services, LeagueLevel).Or(0) - 1, MaxConfigsCount());
            if (auto detail = GetMaxConfigDetail(i))
            {
                // Indexing with [] would insert an empty entry for an unknown key. The successful
                // lookup just above guarantees that the key exists.
                s.s_CurrentDefinition = s.maxDefinitions[i];
                return detail;
            }
        }
        const int32_t i = SEAM(s.services, TopLevel).Or(0) - 1;
        if (auto detail = GetConfigDetail(i))
        {
            // A hit in the main table restores the full allowance of two reloads.
            s.index = 0;
            s.s_CurrentDefinition = s.definitions[i];
            return detail;
        }
        // The counter stays at 2 on this path, so later misses go straight to the last level
        // without reloading, until a main level is found or Clear is called.
        if (s.index >= 2)
        {
            Log::Warning("No configuration for the current level");
            int32_t last = -1;
            auto detail = LastLevel(s.definitions, &LevelConfigModel::GetConfigDetail, &last);
            if (!detail)
            {
                Log::Error("There is no level to play: the main level table is empty");
                s.s_CurrentDefinition.reset();
                return nullptr;
            }
            s.s_CurrentDefinition = s.definitions[last];
            return detail;
        }
        ++s.index;
        // The loop does not wait for the file. A loader that answers later leaves the table as it
        // is for this pass, and the next round may miss again.
        PreloadLevelConfig();
    }
}

std::optional<LevelConfigDefinition> LevelConfigModel::CurrentDefinition()
{
    // Called for its side effect: inside the game scene it refreshes the stored definition, which
    // is then returned.
    GetCurrentGameConfig();
    return S().s_CurrentDefinition;
}

// Falls back to the last usable level, but unlike the version without an argument it neither
// reloads the file nor records a current definition.
LevelDetailPtr LevelConfigModel::GetCurrentGameConfig(int32_t levelIndex)
{
    if (auto detail = GetConfigDetail(levelIndex)) return detail;
    return LastLevel(S().definitions, &LevelConfigModel::GetConfigDetail, nullptr);
}

LevelDetailPtr LevelConfigModel::GetMaxLevelCurrentGameConfig(int32_t levelIndex)
{
    // With 50 max levels, index 120 becomes 20. The last usable level is taken only if that
    // position yields nothing.
    const int32_t i = Wrap(levelIndex, MaxConfigsCount());
    if (auto detail = GetMaxConfigDetail(i)) return detail;
    return LastLevel(S().maxDefinitions, &LevelConfigModel::GetMaxConfigDetail, nullptr);
}

int32_t LevelConfigModel::ConfigsCount()
{
    return static_cast<int32_t>(S().definitions.size());
}

int32_t LevelConfigModel::MaxConfigsCount()
{
    return static_cast<int32_t>(S().maxDefinitions.size());
}

int32_t LevelConfigModel::GetDifficultyByGameType()
{
    if (SEAM(S().services, IsLeagueStartGaming).Or(false)) return 2;
    auto config = CurrentGameConfig();
    return config ? config->difficulty : 0;
}

bool LevelConfigModel::CheckLevelIsEnd()
{
    State& s = S();
    // Compared with the highest level number, not the entry count: gaps do not end the game early.
    const int32_t levelCount = s.definitions.empty() ? 0 : s.definitions.rbegin()->first + 1;
    // With 99 as the highest position the count is 100, so a top level of 100 is still playable
    // and 101 means the end. A running league game never counts as ended.
    return levelCount < SEAM(s.services, TopLevel).Or(0) && !SEAM(s.services, IsLeagueCurrentGaming).Or(false);
}

void LevelConfigModel::SetTempConfig(int32_t id, bool clear)
{
    // A failed lookup stores null as well, so an earlier temporary level does not linger under a
    // new id.
    S().TempConfig = clear ? nullptr : GetConfigDetail(id);
}

LevelDetailPtr LevelConfigModel::LevelTestConfig()
{
    return S().LevelTestConfig;
}

void LevelConfigModel::SetLevelTestConfig(LevelDetailPtr config)
{
    S().LevelTestConfig = std::move(config);
}

LevelDetailPtr LevelConfigModel::TempConfig()
{
    return S().TempConfig;
}

void LevelConfigModel::SetTempConfigValue(LevelDetailPtr config)
{
    S().TempConfig = std::move(config);
}

// This is the live table, not a copy: its entries change when a file is loaded and when a lookup
// merges a patch.
const std::map<int32_t, LevelConfigDefinition>& LevelConfigModel::Definitions()
{
    return S().definitions;
}

const std::map<int32_t, LevelConfigDefinition>& LevelConfigModel::PatchDefinitions()
{
    return S().patchConfigDic;
}

int32_t LevelConfigModel::ReloadIndex()
{
    return S().index;
}

} // namespace Orvik
