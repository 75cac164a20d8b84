#pragma once
// orvik-server --serve PORT --data-dir DIR [--env ENV] [--tables DIR]

namespace Orvik::Server
{
int ServerMain(int argc, char** argv);
}
