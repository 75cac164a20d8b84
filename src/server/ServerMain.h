#pragma once
// orvik-server --serve PORT --data-dir DIR [--env ENV] [--tables DIR] [--store-key FILE]
//              [--team-port PORT] [--team-seed FILE]: the game server and the team server beside it
// orvik-server --store PORT --store-dir DIR [--store-answer RESULT]: the store stand-in

#include <optional>

namespace Orvik::Server
{
int ServerMain(int argc, char** argv);
// A port from 0 to 65535 written in decimal; none for any other text.
std::optional<int> PortArgument(const char* text);
} // namespace Orvik::Server
