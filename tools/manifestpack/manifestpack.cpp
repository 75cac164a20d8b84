// manifestpack --out FILE ROOT...: reads the asset manifest files of the roots as the game
// does (in the same order) and writes their entries with the files' sizes and hashes as the
// pack. When a file is broken or any entry logs a problem, no pack is written (an old one is
// removed), so the game reads the files and reports it as before.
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
    std::vector<std::filesystem::path> roots;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            roots.emplace_back(arg);
    }
    if (out.empty() || roots.empty())
    {
        std::fprintf(stderr, "usage: manifestpack --out FILE ROOT...\n");
        return 2;
    }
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
        std::fprintf(stderr, "manifestpack: %s cannot be written\n", out.c_str());
        return 1;
    }
    return 0;
}
