#include "platform/engine/EngineConfig.h"

#include <charconv>

namespace Platform
{

const char* EngineConfig::Usage()
{
    return "orvik [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--dev] [--input FILE] "
           "[--ui-dump FILE] [--show-asset-names] [--stats FILE] "
           "[game options]";
}

std::optional<EngineConfig> EngineConfig::Parse(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args, error);
}

std::optional<EngineConfig> EngineConfig::Parse(const std::vector<std::string>& args, std::string& error)
{
    EngineConfig c;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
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
        else if (a == "--frames")
        {
            std::string v;
            if (!value(v)) return std::nullopt;
            int64_t n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size() || n < 1)
            {
                error = "--frames needs a whole number of at least 1, not \"" + v + "\"";
                return std::nullopt;
            }
            c.maxFrames = n;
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
        else
            c.passThrough.push_back(a);
    }
    return c;
}

} // namespace Platform
