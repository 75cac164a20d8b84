#pragma once
// The desktop's store stand-in as the game's child process ("orvik-server --store 0"): started
// for a --fake-pay run, ended with the game (and by the system if the game is killed). Its
// key lives in its own folder beside the data folder, never in it; the game reads only the
// public half, for the in-process game server.

#include <filesystem>
#include <optional>
#include <string>

namespace Orvik::App
{
struct StoreEndpoint
{
    std::string url;       // "http://127.0.0.1:PORT/"
    std::string publicPem; // the store's public key
};

// The folder of the store a data folder's game starts: "<data folder>.store" beside it.
std::filesystem::path StoreFolderFor(const std::filesystem::path& dataFolder);
// Starts the store answering every payment with answer; none (why in error) when it does not
// come up.
std::optional<StoreEndpoint> StartStoreProcess(const std::filesystem::path& folder, const std::string& answer,
                                               std::string& error);
// The public key a running store at url hands out; none (why in error) when it gives none.
std::optional<std::string> FetchStoreKey(const std::string& url, std::string& error);
// Ends the store this process started, if any.
void StopStoreProcess();
} // namespace Orvik::App
