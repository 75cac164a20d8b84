// "PlayerPrefs.json" as the engine's preference store opens it: a file it refuses is moved
// aside and the store starts empty; one it takes keeps its values through a write and a new
// open of the file it wrote.

#include "FuzzSupport.h"
#include "platform/engine/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
struct TempFolder
{
    fs::path path;
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "orvik-fuzz-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) OrvikFuzz::Fail("no temporary folder");
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    static TempFolder folder;
    const fs::path file = folder.path / "PlayerPrefs.json";
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(fs::path(file.string() + ".broken"), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Platform::PlayerPrefs prefs;
    prefs.Open(file);
    const std::string text = prefs.GetString("fuzz.text", "none");
    const int32_t number = prefs.GetInt("fuzz.number", -7);
    prefs.SetString("fuzz.marker", "kept");
    Platform::PlayerPrefs again;
    FUZZ_REQUIRE(again.Open(file));
    FUZZ_REQUIRE(again.GetString("fuzz.marker") == "kept");
    FUZZ_REQUIRE(again.GetString("fuzz.text", "none") == text);
    FUZZ_REQUIRE(again.GetInt("fuzz.number", -7) == number);
    return 0;
}
