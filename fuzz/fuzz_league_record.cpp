// The island league's record as the settings store keeps it (JSON). An accepted record,
// written back, reads back equal.

#include "FuzzSupport.h"
#include "liveops/ranked/league/LeagueRecordJson.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    using namespace Orvik;
    const nlohmann::json j = nlohmann::json::parse(reinterpret_cast<const char*>(data),
                                                   reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (j.is_discarded()) return 0;
    std::string why;
    const auto record = FullLevel::LeagueRecordFromJson(j, why);
    if (!record) return 0;
    const auto again =
        FullLevel::LeagueRecordFromJson(nlohmann::json::parse(FullLevel::LeagueRecordToJson(*record).dump()), why);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(*again == *record);
    return 0;
}
