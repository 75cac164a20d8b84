#pragma once
// The process-wide store of level definitions: the main level table of the player's
// variant, the max-level table of the island league, the stored level patch laid over
// the main table, the developer test level and a level picked in the developer picker.
// Contents stay Base64 text until a lookup decodes (and validates) them. Static state,
// main thread only; Clear() empties it on logout.
//
// What this class needs from higher layers (asset loading, events, the player's
// progress, the league state, the level patch store) comes in through
// LevelConfigServices; a hook that is not set logs once and acts as "nothing there".

#include "match/session/level/LevelConfigDefinition.h"
#include "match/session/level/LevelDataCodec.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Orvik
{

// Loads one asset by path; exactly one callback runs, later, on the main thread.
// LocalConfigName: the developer flag and name of the app frame's base settings, set only while
// the flag is on. RemoteLevelVariant: the remote value of the key "level", when there is one.
// ReadTestFile: bytes of the test level file (TestFileName) in the persistent folder; only on
// desktop builds.
#define LEVEL_CONFIG_SERVICES(X)                                                                                       \
    X(LoadAsset, void(const std::string& assetPath, LoadSuccess, LoadFailure))                                         \
    X(PublishReady, void(bool succeeded)) /* publishes LevelConfigReadyEventArgs (queued) */                           \
    X(LocalConfigName, std::optional<std::string>())                                                                   \
    X(RemoteLevelVariant, std::optional<std::string>())                                                                \
    X(SetConfigType, void(const std::string&))           /* the level helper's ConfigType */                           \
    X(IsGameScene, bool())                               /* the level bridge's scene type is Game */                   \
    X(TopLevel, int32_t())                               /* the player's level number, 1-based */                      \
    X(IsLeagueStartGaming, bool())                       /* league start state is Gaming */                            \
    X(IsLeagueCurrentGaming, bool())                     /* league current state is Gaming */                          \
    X(LeagueLevel, int32_t())                            /* the league level number, 1-based */                        \
    X(ReadLevelPatchCache, std::optional<std::string>()) /* stored patch text */                                       \
    X(GetLevelPatchVersion, int32_t())                   /* its Rv, 0 without one */                                   \
    X(ReadTestFile, std::optional<std::string>())

struct LevelConfigServices
{
    // Loaded asset: its bytes when it is a text asset, nullopt for another kind.
    using LoadSuccess = std::function<void(std::optional<std::string> bytes)>;
    using LoadFailure = std::function<void(const std::string& message)>;

    SEAM_TABLE(LevelConfigServices, LEVEL_CONFIG_SERVICES)
};

class LevelConfigModel
{
public:
    // The developer test level: one LevelConfigDefinition, in the persistent data folder.
    static constexpr const char* TestFileName = "level_test.bytes";

    static void SetServices(LevelConfigServices services);
    static const LevelConfigServices& Services();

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
