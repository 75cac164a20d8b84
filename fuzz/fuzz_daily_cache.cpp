// "DailyCache.dat" as the daily record reads it. An accepted record, written back, reads
// back equal.

#include "FuzzSupport.h"
#include "player/DailyModel.h"

using Orvik::DailyData;
using Orvik::DailyModel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::optional<DailyData> record = DailyModel::FromJson(std::string(OrvikFuzz::AsText(data, size)));
    if (!record) return 0;
    const std::optional<DailyData> again = DailyModel::FromJson(DailyModel::ToJson(*record));
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->time == record->time);
    FUZZ_REQUIRE(again->showSignLevel == record->showSignLevel);
    FUZZ_REQUIRE(again->showSignTime == record->showSignTime);
    return 0;
}
