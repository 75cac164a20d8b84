#pragma once
// The engine's command-line options; everything else is passed through to the game.
//   --headless            no window; fixed 1/60 s frames as fast as the CPU allows
//   --frames N            stop after N frames (N >= 1)
//   --screenshot FILE.png draw the last frame and save it
//   --data-dir DIR        persistent-data folder
//   --dev                 developer mode (the editor flag)
//   --input FILE          scripted pointer events and steps (JSON lines)
//   --input-tail N        end the run N frames after the script's last step (or at --frames)
//   --ui-dump FILE        the tappable nodes at panel changes and when the script asks (JSON lines)
//   --show-asset-names    missing images show their asset name (also with --dev)
//   --stats FILE          one JSON object at exit: frames, images drawn as placeholders, skeletons
//                         and particle effects drawn moving, named templates drawn still

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

struct EngineConfig
{
    bool headless = false;
    int64_t maxFrames = 0; // 0: no limit
    std::string screenshotPath;
    std::string dataDir;
    bool developerMode = false;
    std::string inputScript;
    int64_t inputTail = -1; // frames run after the script's end; -1: the frame limit alone ends the run
    std::string uiDumpPath;
    bool showAssetNames = false;
    std::string statsPath;
    int screenWidth = 0, screenHeight = 0; // --size WxH of the screen or window (0: 640x1136 headless)
    std::vector<std::string> passThrough;  // options for the game, in order (values included)
    std::string startSceneName = "Launcher";
    int targetFrameRate = 60;

    // Parses argv (argv[0] skipped). On a bad engine option: none, with the reason in error.
    static std::optional<EngineConfig> Parse(int argc, const char* const* argv, std::string& error);
    static std::optional<EngineConfig> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

} // namespace Platform
