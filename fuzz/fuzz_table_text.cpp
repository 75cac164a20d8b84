// Text data tables (TAB-separated): "<TableName>\n" then the file. See TableFuzz.h.
#include "TableFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return OrvikFuzz::FuzzTable(data, size, ".txt");
}
