// An account file read as a JSON object of strings, as PlayerDataManager::LoadString reads one
// key of it: "<key>\n" then the file's text. A value read is the one the same object gives
// back after it is written again.

#include "FuzzSupport.h"
#include "player/PlayerDataManager.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    std::string_view key;
    std::string_view text;
    if (!OrvikFuzz::SplitFirstLine(OrvikFuzz::AsText(data, size), key, text)) return 0;
    const std::string name(key);
    const std::optional<std::string> value = Orvik::PlayerDataManager::ValueOf(text, name);
    if (!value) return 0;
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    FUZZ_REQUIRE(object.is_object() && object.contains(name) && object[name] == *value);
    const std::string written = object.dump(2);
    FUZZ_REQUIRE(Orvik::PlayerDataManager::ValueOf(written, name) == value);
    return 0;
}
