// manifestpack --out FILE ROOT...: reads the asset manifest files of the roots as the game
// does (in the same order) and writes their entries with the files' sizes and hashes as the
// pack. When a file is broken or any entry logs a problem, no pack is written (an old one is
// removed), so the game reads the files and reports it as before.
#include "ToolKit.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Skeleton.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string out;
    std::vector<std::string> words;
    ToolKit::Options options("manifestpack --out FILE ROOT...");
    options.Value("--out", out, true).Words(words);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    if (words.empty()) return options.UsageExit();
    const std::vector<std::filesystem::path> roots(words.begin(), words.end());
    int problems = 0;
    Platform::Log::AddSink(
        [&problems](const Platform::LogRecord& record)
        {
            if (record.level >= Platform::LogLevel::Warning) ++problems;
        });
    std::error_code ec;
    std::filesystem::remove(out, ec);
    Platform::AssetManifest manifest;
    if (!manifest.LoadFromRoots(roots, false) || problems > 0)
    {
        std::fprintf(stderr, "manifestpack: the manifest files have problems (logged above); no pack written\n");
        return 0;
    }
    if (!Platform::WriteFileAtomic(out, manifest.Pack()))
    {
        return ToolKit::Fail("manifestpack", out + " cannot be written");
    }
    return 0;
}
