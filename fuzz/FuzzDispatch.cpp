// The one program behind every fuzz target: the name it is started by (each target is a link
// named after it) picks the target, or "-target=NAME" where it is started by its own name.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define ORVIK_FUZZ_TARGET(name) extern "C" int OrvikFuzzEntry_##name(const uint8_t* data, size_t size);
#include "FuzzEntries.inc"
#undef ORVIK_FUZZ_TARGET

namespace
{
struct Entry
{
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

constexpr Entry kEntries[] = {
#define ORVIK_FUZZ_TARGET(name) {#name, OrvikFuzzEntry_##name},
#include "FuzzEntries.inc"
#undef ORVIK_FUZZ_TARGET
};

int (*g_Run)(const uint8_t*, size_t) = nullptr;

bool Pick(std::string_view name)
{
    for (const Entry& entry : kEntries)
        if (name == entry.name)
        {
            g_Run = entry.run;
            return true;
        }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::string_view self = (*argv)[0];
    if (const auto slash = self.rfind('/'); slash != std::string_view::npos) self.remove_prefix(slash + 1);
    Pick(self);
    // "-target=NAME" is ours, not libFuzzer's: it leaves the argument list
    int kept = 1;
    for (int i = 1; i < *argc; ++i)
    {
        constexpr std::string_view option = "-target=";
        const std::string_view arg = (*argv)[i];
        if (arg.substr(0, option.size()) == option)
            Pick(arg.substr(option.size()));
        else
            (*argv)[kept++] = (*argv)[i];
    }
    *argc = kept;
    if (!g_Run)
    {
        std::fprintf(stderr, "no fuzz target is named by the program's name or -target=NAME; the targets:\n");
        for (const Entry& entry : kEntries)
            std::fprintf(stderr, "  %s\n", entry.name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_Run(data, size);
}
