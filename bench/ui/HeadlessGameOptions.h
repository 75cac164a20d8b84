#pragma once
// The game's options for a headless run on a fresh data folder in the temp directory, with
// only errors logged, as the interface benchmarks start it: a first run goes to the comic and
// the first level, so it starts in the town past them.

#include "app/GameComposition.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Bench
{
struct HeadlessGameOptions
{
    std::optional<Platform::EngineConfig> config;
    Platform::FrameworkSettings settings;
};

// The screen the interface benchmarks draw: ORVIK_BENCH_SIZE=WxH (1080x1920, 1440x2560 for
// phones at full HD and above), else the 640x1136 reference.
inline std::string BenchScreenSize()
{
    const char* size = std::getenv("ORVIK_BENCH_SIZE");
    return size != nullptr && *size != '\0' ? size : "640x1136";
}

inline HeadlessGameOptions FreshHeadlessGameOptions(const std::string& dataDirName)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string dataDir = (std::filesystem::temp_directory_path() / dataDirName).string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::string error;
    HeadlessGameOptions options;
    options.config = Platform::EngineConfig::Parse(
        std::vector<std::string>{"--headless", "--size", BenchScreenSize(), "--data-dir", dataDir, "--town"}, error);
    Orvik::App::ParseOptions(*options.config, options.settings, error);
    return options;
}
} // namespace Bench
