// mapc: compiles the readable town map under content/town/ into the shipped map files.
//
//   mapc --in content/town --out <generated>/Assets/GameMain/Map/Config
//
// Reads MapInfo.json, MapGrid.json and RoomPoint.json and writes MapInfo.bytes,
// MapGrid.bytes and RoomPoint.bytes with the game's encoders; each written file is read back
// with the game's decoders and compared. Any problem fails the run and nothing is written.

#include "MapSource.h"
#include "ToolKit.h"
#include "platform/engine/Folders.h"
#include "town/map/MapFileCodec.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace Orvik::Town;

namespace
{
std::optional<nlohmann::json> Load(const fs::path& path, std::vector<std::string>& problems)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        problems.push_back(path.string() + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    auto doc = nlohmann::json::parse(s.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
    {
        problems.push_back(path.string() + ": not a JSON object");
        return std::nullopt;
    }
    return doc;
}
} // namespace

int main(int argc, char** argv)
{
    fs::path in, out;
    ToolKit::Options options("mapc --in <content/town> --out <folder>");
    options.Value("--in", in, true).Value("--out", out, true);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    std::vector<std::string> problems;
    const auto infoDoc = Load(in / "MapInfo.json", problems);
    const auto gridDoc = Load(in / "MapGrid.json", problems);
    const auto pointDoc = Load(in / "RoomPoint.json", problems);
    std::optional<MapInfo> info;
    std::optional<MapGridInfo> grid;
    std::optional<MapRoomPointInfo> points;
    if (infoDoc) info = MapSource::ReadMapInfo(*infoDoc, problems);
    if (gridDoc && info) grid = MapSource::ReadMapGrid(*gridDoc, *info, problems);
    if (pointDoc) points = MapSource::ReadRoomPoints(*pointDoc, problems);
    if (!problems.empty() || !info || !grid || !points)
    {
        for (const std::string& p : problems)
            std::cerr << "mapc: " << p << "\n";
        return 1;
    }
    const std::pair<const char*, std::string> files[] = {
        {"MapInfo.bytes", MapFileCodec::EncodeMapInfo(*info)},
        {"MapGrid.bytes", MapFileCodec::EncodeMapGridInfo(*grid)},
        {"RoomPoint.bytes", MapFileCodec::EncodeMapRoomPointInfo(*points)},
    };
    // The game must read back exactly what was meant.
    if (MapFileCodec::DecodeMapInfo(files[0].second).value != info ||
        MapFileCodec::DecodeMapGridInfo(files[1].second).value != grid ||
        MapFileCodec::DecodeMapRoomPointInfo(files[2].second).value != points)
    {
        std::cerr << "mapc: a written file does not read back the same\n";
        return 1;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    for (const auto& [name, bytes] : files)
    {
        std::string error;
        if (!Platform::WriteFileAtomic(out / name, bytes, &error))
        {
            std::cerr << "mapc: " << name << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
