// protocolcap: a captured protocol request, answer or cache file as JSON, and back.
//
//   protocolcap to-json request|response|cache IN OUT [--reveal]
//   protocolcap from-json request|response|cache IN OUT
//
// Requests and answers are the encrypted bytes as posted; the session and unique keys are
// masked in the JSON unless --reveal is given. Exit code 0 on success, 1 with a message.

#include "ProtocolJson.h"
#include "ToolKit.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/engine/Folders.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
int Usage()
{
    return ToolKit::Usage("protocolcap to-json|from-json request|response|cache IN OUT [--reveal]");
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool reveal = false;
    if (!args.empty() && args.back() == "--reveal")
    {
        reveal = true;
        args.pop_back();
    }
    if (args.size() != 4) return Usage();
    ProtocolCap::Kind kind;
    if (args[1] == "request")
        kind = ProtocolCap::Kind::Request;
    else if (args[1] == "response")
        kind = ProtocolCap::Kind::Response;
    else if (args[1] == "cache")
        kind = ProtocolCap::Kind::Cache;
    else
        return Usage();
    Orvik::ProtocolFacade::Initialize();
    std::string input;
    if (!Platform::ReadWholeFile(args[2], input))
    {
        return ToolKit::Fail("protocolcap", "cannot read " + args[2]);
    }
    std::string error;
    std::optional<std::string> output;
    if (args[0] == "to-json")
    {
        auto json = ProtocolCap::ToJson(kind, input, reveal, error);
        if (json) output = json->dump(1) + "\n";
    }
    else if (args[0] == "from-json")
    {
        auto json = nlohmann::ordered_json::parse(input, nullptr, false);
        if (json.is_discarded())
            error = "the input is not JSON";
        else
            output = ProtocolCap::FromJson(kind, json, error);
    }
    else
        return Usage();
    if (!output)
    {
        return ToolKit::Fail("protocolcap", error);
    }
    if (!Platform::WriteFileAtomic(args[3], *output))
    {
        return ToolKit::Fail("protocolcap", "cannot write " + args[3]);
    }
    return 0;
}
