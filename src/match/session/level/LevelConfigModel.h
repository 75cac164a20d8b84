#pragma once
// The process-wide store of level definitions: the main level table of the player's
// variant, the max-level table of the island league, the stored level patch laid over
// the main table, the developer test level and a level picked in the developer picker.
// Contents stay Base64 text until a lookup decodes (and validates) them. Static state,
// main thread only; Clear() empties it on logout.
//
// What this class needs from higher layers (asset loading, events, the player's
// progress, the league state, the level patch store) comes in through
// LevelConfigServices; a hook that is not set acts as "nothing there".

#include "match/session/level/LevelConfigDefinition.h"
#include "match/session/level/LevelDataCodec.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Orvik
{

struct LevelConfigServices
{
    // Loaded asset: its bytes when it is a text asset, nullopt for another kind.
    using LoadSuccess = std::function<void(std::optional<std::string> bytes)>;
    using LoadFailure = std::function<void(const std::string& message)>;
    // Loads one asset by path; exactly one callback runs, later, on the main thread.
    std::function<void(const std::string& assetPath, LoadSuccess, LoadFailure)> LoadAsset;
    // Publishes LevelConfigReadyEventArgs (queued).
    std::function<void(bool succeeded)> PublishReady;

    // Developer flag and name of the app frame's base settings.
    std::function<std::optional<std::string>()> LocalConfigName; // set only while the flag is on
    // The remote value of the key "level", when there is one.
    std::function<std::optional<std::string>()> RemoteLevelVariant;
    // The level helper's ConfigType.
    std::function<void(const std::string&)> SetConfigType;

    std::function<bool()> IsGameScene;           // the level bridge's scene type is Game
    std::function<int32_t()> TopLevel;           // the player's level number, 1-based
    std::function<bool()> IsLeagueStartGaming;   // league start state is Gaming
    std::function<bool()> IsLeagueCurrentGaming; // league current state is Gaming
    std::function<int32_t()> LeagueLevel;        // the league level number, 1-based

    std::function<std::optional<std::string>()> ReadLevelPatchCache; // stored patch text
    std::function<int32_t()> GetLevelPatchVersion;                   // its Rv, 0 without one

    // Bytes of the test level file (TestFileName) in the persistent folder; only on desktop builds.
    std::function<std::optional<std::string>()> ReadTestFile;
};

class LevelConfigModel
{
public:
    // The developer test level: one LevelConfigDefinition, in the persistent data folder.
    static constexpr const char* TestFileName = "level_test.bytes";

    static void SetServices(LevelConfigServices services);

    // Loading.
    static void Init();
    static void PreloadAllLevelConfig();
    static void PreloadLevelConfig();
    static void PreloadMaxLevelConfig();
    static void PreloadSelectLevelConfig(const std::string& extend);
    // False when the stored patch does not decode or holds a level unfit to play; the
    // patch table then keeps its previous content.
    static bool PreloadLevelPatchConfig();
    static void InitTestConfig();
    static void Clear();

    // Lookups. Null when there is no such level (or its content is unfit to play).
    static LevelDetailPtr GetConfigDetail(int32_t levelIndex);
    static LevelDetailPtr GetMaxConfigDetail(int32_t levelIndex);
    // The level to play now. Null only when no level table holds any level at all:
    // the caller must not start a session then.
    static LevelDetailPtr GetCurrentGameConfig();
    static LevelDetailPtr CurrentGameConfig() { return GetCurrentGameConfig(); }
    static std::optional<LevelConfigDefinition> CurrentDefinition();
    static LevelDetailPtr GetCurrentGameConfig(int32_t levelIndex);
    static LevelDetailPtr GetMaxLevelCurrentGameConfig(int32_t levelIndex);
    static int32_t ConfigsCount();
    static int32_t MaxConfigsCount();
    static int32_t GetDifficultyByGameType();
    static bool CheckLevelIsEnd();
    static void SetTempConfig(int32_t id, bool clear);

    static LevelDetailPtr LevelTestConfig();
    static void SetLevelTestConfig(LevelDetailPtr config);
    static LevelDetailPtr TempConfig();
    static void SetTempConfigValue(LevelDetailPtr config);

    // The asset name of a level-file variant, or nullopt for a name that is not a plain
    // variant (letters and digits, at most 8) and must not reach a path.
    static std::optional<std::string> VariantAssetName(const std::string& variant);

    // Processing of a loaded file; public so that a test or a tool can feed bytes.
    static void OnMainFileLoaded(const std::optional<std::string>& bytes);
    static void OnMaxFileLoaded(const std::optional<std::string>& bytes);
    // Test access to the tables.
    static const std::map<int32_t, LevelConfigDefinition>& Definitions();
    static const std::map<int32_t, LevelConfigDefinition>& PatchDefinitions();
    static int32_t ReloadIndex();
};

} // namespace Orvik
