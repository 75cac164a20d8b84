#pragma once
// The cooking mini-game's levels: one level file, "miniLevelConfig", loaded once during
// the preload phase and decoded at once, keyed by each entry's LevelId. Static state,
// main thread only.

#include "match/session/level/LevelDataCodec.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Orvik
{
class MiniLevelConfigModel
{
public:
    using LoadSuccess = std::function<void(std::optional<std::string> bytes)>;
    using LoadFailure = std::function<void(const std::string& message)>;
    using Loader = std::function<void(const std::string& assetPath, LoadSuccess, LoadFailure)>;

    static void SetLoader(Loader loader);
    static void Init();
    static void PreLoadConfig();
    // Bytes of a text asset, nullopt for another kind of asset.
    static void LoadConfigSuccess(const std::optional<std::string>& bytes);
    static void LoadConfigFail(const std::string& message);

    static LevelDetailPtr GetMiniLevelConfig(int32_t levelId);
    static size_t Count();
};
} // namespace Orvik
