/*
 * Turns the command line into an EngineConfig in one left-to-right pass. The argv overload only
 * copies its arguments into strings and hands them to the vector overload, which does the parsing.
 * Unrecognised arguments are collected in their order instead of being refused, while the first
 * bad engine option ends the parse with the reason in the error string.
 */
#include "platform/engine/EngineConfig.h"

#include <charconv>

namespace Platform
{

const char* EngineConfig::Usage()
{
    return "orvik [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--dev] [--input FILE] "
           "[--input-tail N] [--ui-dump FILE] [--show-asset-names] [--stats FILE] [--size WxH] "
           "[game options]";
}

std::optional<EngineConfig> EngineConfig::Parse(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> args;
    // A null entry becomes an empty string, which the parser treats as a missing value when an
    // option expects one there.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args, error);
}

std::optional<EngineConfig> EngineConfig::Parse(const std::vector<std::string>& args, std::string& error)
{
    // Starts from the header's defaults; a repeated option overwrites its earlier value.
    EngineConfig c;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not read again as an option. It is taken
        // as it stands, even with leading dashes: "--stats --dev" stores "--dev" as the path.
        auto value = [&](std::string& out)
        {
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless")
            c.headless = true;
        else if (a == "--dev")
            c.developerMode = true;
        else if (a == "--frames" || a == "--input-tail")
        {
            std::string v;
            if (!value(v)) return std::nullopt;
            // Zero frames is refused because maxFrames uses 0 for no limit.
            const int64_t least = a == "--frames" ? 1 : 0;
            int64_t n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character that is no digit, so the end check is what
            // refuses "10x"; overflow arrives through ec.
            if (ec != std::errc() || p != v.data() + v.size() || n < least)
            {
                error = a + " needs a whole number of at least " + std::to_string(least) + ", not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--frames" ? c.maxFrames : c.inputTail) = n;
        }
        else if (a == "--screenshot")
        {
            if (!value(c.screenshotPath)) return std::nullopt;
        }
        else if (a == "--data-dir")
        {
            if (!value(c.dataDir)) return std::nullopt;
        }
        else if (a == "--show-asset-names")
            c.showAssetNames = true;
        else if (a == "--stats")
        {
            if (!value(c.statsPath)) return std::nullopt;
        }
        else if (a == "--input")
        {
            if (!value(c.inputScript)) return std::nullopt;
        }
        else if (a == "--ui-dump")
        {
            if (!value(c.uiDumpPath)) return std::nullopt;
        }
        else if (a == "--size")
        {
            std::string v;
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // For "540x960", x is 3: the width must end exactly there and the height starts at 4.
            // Without an x the range is empty.
            const auto [pw, ew] = std::from_chars(v.data(), v.data() + (x == std::string::npos ? 0 : x), w);
            const auto [ph, eh] = x == std::string::npos ? std::from_chars_result{v.data(), std::errc::invalid_argument}
                                                         : std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
            // The npos test comes first so that v.data() + x is formed only from a real position.
            if (x == std::string::npos || ew != std::errc() || eh != std::errc() || pw != v.data() + x ||
                ph != v.data() + v.size() || w < 160 || h < 160 || w > 4096 || h > 4096)
            {
                error = "--size needs a screen like 540x960 (160 to 4096 pixels a side), not \"" + v + "\"";
                return std::nullopt;
            }
            c.screenWidth = w;
            c.screenHeight = h;
        }
        else
            c.passThrough.push_back(a);
    }
    return c;
}

} // namespace Platform
