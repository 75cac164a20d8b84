// dramac: compiles readable cutscene scripts (JSON) into ".bytes" files and dumps any
// ".bytes" back to JSON.
//   dramac compile IN.json OUT.bytes   strict script form, read back and compared
//   dramac raw IN.raw.json OUT.bytes   any JSON value as MessagePack (test fixtures)
//   dramac dump IN.bytes               prints the script as JSON
// Exit status 0 on success, 1 on a refused or unreadable input.

#include "DramaJson.h"
#include "ToolKit.h"
#include "cutscene/format/DramaDataCodec.h"
#include "platform/engine/Folders.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace
{
int Refuse(const std::string& path, const std::string& why)
{
    return ToolKit::Fail("dramac", path + ": " + why);
}

int Write(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!Platform::WriteFileAtomic(path, bytes)) return Refuse(path, "cannot be written");
    return 0;
}

nlohmann::json ParseJson(const std::string& path, std::string& error)
{
    std::string text;
    if (!ToolKit::ReadText(path, text))
    {
        error = "cannot be read";
        return nullptr;
    }
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return nullptr;
    }
}

int Compile(const std::string& in, const std::string& out)
{
    std::string error;
    const nlohmann::json source = ParseJson(in, error);
    if (!error.empty()) return Refuse(in, error);
    auto script = Drama::DramaJson::FromJson(source, error);
    if (!script) return Refuse(in, error);
    const std::string bytes = Drama::DramaDataCodec::Encode(*script, true);
    // The game's reader must give back exactly what was written.
    auto back = Drama::DramaDataCodec::Decode(bytes);
    if (!back) return Refuse(in, "does not read back: " + back.error);
    if (Drama::DramaDataCodec::Encode(*back.value, true) != bytes) return Refuse(in, "reads back differently");
    return Write(out, bytes);
}

int Raw(const std::string& in, const std::string& out)
{
    std::string error;
    const nlohmann::json source = ParseJson(in, error);
    if (!error.empty()) return Refuse(in, error);
    auto bytes = Drama::DramaJson::RawToMsgpack(source, error);
    if (!bytes) return Refuse(in, error);
    return Write(out, *bytes);
}

int Dump(const std::string& in)
{
    std::string bytes;
    if (!ToolKit::ReadText(in, bytes)) return Refuse(in, "cannot be read");
    auto script = Drama::DramaDataCodec::Decode(bytes);
    if (!script) return Refuse(in, script.error);
    std::cout << Drama::DramaJson::ToJson(*script.value).dump(2) << "\n";
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "compile" && argc == 4) return Compile(argv[2], argv[3]);
    if (mode == "raw" && argc == 4) return Raw(argv[2], argv[3]);
    if (mode == "dump" && argc == 3) return Dump(argv[2]);
    return ToolKit::Usage("dramac compile IN.json OUT.bytes | dramac raw IN.raw.json OUT.bytes | dramac dump IN.bytes");
}
