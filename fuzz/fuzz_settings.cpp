// The settings file as the settings store loads it at start. A refused file leaves an
// empty store; an accepted one saves to a file that loads and saves to the same text.

#include "FuzzSupport.h"
#include "platform/framework/SettingComponent.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A folder of its own for the run, removed at exit.
struct TempFolder
{
    fs::path path;
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "orvik-fuzz-settings-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) OrvikFuzz::Fail("no temporary folder");
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& Folder()
{
    static const TempFolder folder;
    return folder.path;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    const fs::path input = Folder() / "Settings.json";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Platform::SettingComponent settings;
    settings.SetFilePath(input);
    if (!settings.Load())
    {
        FUZZ_REQUIRE(settings.Count() == 0);
        return 0;
    }
    // every read the game may make of a loaded value
    for (const std::string& name : settings.GetAllSettingNames())
    {
        (void)settings.GetBool(name);
        (void)settings.GetInt(name);
        (void)settings.GetInt64(name);
        (void)settings.GetFloat(name);
        (void)settings.GetString(name);
        (void)settings.GetObject(name);
    }
    const fs::path first = Folder() / "first.json";
    const fs::path second = Folder() / "second.json";
    settings.SetFilePath(first);
    FUZZ_REQUIRE(settings.Save());

    Platform::SettingComponent loaded;
    loaded.SetFilePath(first);
    FUZZ_REQUIRE(loaded.Load());
    FUZZ_REQUIRE(loaded.GetAllSettingNames() == settings.GetAllSettingNames());
    loaded.SetFilePath(second);
    FUZZ_REQUIRE(loaded.Save());
    FUZZ_REQUIRE(ReadAll(first) == ReadAll(second));
    return 0;
}
