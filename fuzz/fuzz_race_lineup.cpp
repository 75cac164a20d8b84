// The race's line-up snapshot as the settings store holds it (JSON rows by field name). An
// accepted text, written back, reads back to the same rows, 64-bit ids included.

#include "FuzzSupport.h"
#include "liveops/ranked/sailing/SailingLineup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    using namespace Orvik;
    const auto rows = SailingLineup::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!rows) return 0;
    const auto again = SailingLineup::Read(SailingLineup::Write(*rows));
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(*again == *rows);
    return 0;
}
