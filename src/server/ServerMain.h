#pragma once
// orvik-server --serve PORT --data-dir DIR [--env ENV] [--tables DIR] [--store-key FILE]
// orvik-server --store PORT --store-dir DIR [--store-answer RESULT]: the store stand-in

namespace Orvik::Server
{
int ServerMain(int argc, char** argv);
}
