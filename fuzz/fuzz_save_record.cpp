// The data folder's commit record ("DurableSaves.dat", "DurableSaves.2.dat") as it is read back
// at start: a record it accepts writes and reads back the same, and a refused one gives its
// reason.

#include "platform/engine/SaveRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto record = Platform::SaveRecord::Decode(bytes, &why);
    if (!record)
    {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto again = Platform::SaveRecord::Decode(record->Encode(), &why);
    if (!again || *again != *record) std::abort();
    return 0;
}
