// The saved set of delivered purchase remarks (a JSON text in the per-player settings). What
// is read writes back to a text that reads to the same entries, never more than the capacity.

#include "FuzzSupport.h"
#include "liveops/collect/remark/RemarkLedger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const std::vector<Orvik::RemarkLedger::Key> keys = Orvik::RemarkLedger::Decode(OrvikFuzz::AsText(data, size));
    FUZZ_REQUIRE(keys.size() <= Orvik::RemarkLedger::Capacity);
    FUZZ_REQUIRE(Orvik::RemarkLedger::Decode(Orvik::RemarkLedger::Encode(keys)) == keys);
    return 0;
}
