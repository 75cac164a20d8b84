#pragma once
// Builds the stand-in on a data folder: its database "GameServer.db", its level patches under
// "LevelPatches/<app version>/<rv>.txt" and the local server's rules over the tables. The one
// place that chooses the rules.

#include "gameserver/GameServer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Orvik::GameServer
{
constexpr const char* DatabaseFileName = "GameServer.db";
constexpr const char* PatchFolderName = "LevelPatches";

struct OpenSettings
{
    std::filesystem::path dataFolder; // created when missing
    // The text tables (content/tables), read when the process has no tables of its own
    // loaded; empty: the tables the game has loaded.
    std::filesystem::path tablesFolder;
    // The compiled main level file the won levels' bonus is checked against, read with the
    // text tables; empty: the one the build writes. Without text tables (the server in the
    // game's process), the file that stands in until the game has read its own level table;
    // empty: none.
    std::filesystem::path levelFile;
    // The shipped default constants (JSON) that "/config/constant" hands out; empty: the
    // "Constants.json" beside the text tables, or none without them.
    std::filesystem::path constantsFile;
    std::string env = "pro";
    // The public key (PEM) of the store whose receipts "order" takes; empty: none is taken.
    std::string storeKeyPem;
    bool inMemory = false; // a store that lives with the server (tests, benches)
    // Every player's rules one at a time, as the server ran them before the rules took their
    // own lock: the benches' baseline.
    bool rulesOneAtATime = false;
    // Each player's state as its last request left it is kept read between requests; off: every
    // request reads its state's text (what the kept states are checked against).
    bool keepStates = true;
    // The store's log ceiling (GameServerStore::SetLogCeiling): orvik-server takes the server's.
    int logCeilingPages = GameServerStore::DeviceLogCeilingPages;
};

// None (error filled) when the folder or the database cannot be made.
std::unique_ptr<GameServer> OpenGameServer(const OpenSettings& settings, std::string* error = nullptr);
} // namespace Orvik::GameServer
