#include "server/ServerMain.h"

#include "gameserver/OpenGameServer.h"
#include "localserver/TableServerWorld.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/engine/Folders.h"
#include "server/LoopbackHttpServer.h"
#include "server/StoreService.h"
#include "teamserver/TeamServerHost.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace Orvik::Server
{
namespace
{
int Usage()
{
    std::fprintf(stderr,
                 "usage: orvik-server --serve PORT --data-dir DIR [--env test|dev|qa|pre|pro] [--tables DIR]\n"
                 "                    [--store-key FILE] [--registrations-per-minute N (0: none)] [--log-answers]\n"
                 "                    [--clock TIME] [--team-port PORT (0, the default: the system chooses)]\n"
                 "                    [--team-seed FILE]\n"
                 "       orvik-server --store PORT --store-dir DIR [--store-answer RESULT]\n");
    return 2;
}
} // namespace

std::optional<int> PortArgument(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == nullptr || end == text || *end != '\0' || value < 0 || value > 65535) return std::nullopt;
    return static_cast<int>(value);
}

int ServerMain(int argc, char** argv)
{
    // The store stand-in is a process of its own; it shares only the program.
    if (argc > 1 && std::string(argv[1]) == "--store") return StoreMain(argc, argv);
    int port = -1;
    GameServer::OpenSettings settings;
    HttpLimits limits;
    bool logAnswers = false;
    std::optional<int64_t> clockUtcMs;
    int teamPort = 0; // 0: one the system gives
    std::string teamSeed;
    settings.tablesFolder = ORVIK_DEFAULT_TABLES_DIR;
    settings.logCeilingPages = GameServer::GameServerStore::ServerLogCeilingPages;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((arg == "--serve" || arg == "--team-port") && hasValue)
        {
            const std::optional<int> value = PortArgument(argv[++i]);
            if (!value) return Usage();
            (arg == "--serve" ? port : teamPort) = *value;
        }
        else if (arg == "--team-seed" && hasValue)
            teamSeed = argv[++i];
        else if (arg == "--data-dir" && hasValue)
            settings.dataFolder = argv[++i];
        else if (arg == "--env" && hasValue)
            settings.env = argv[++i];
        else if (arg == "--log-answers")
            logAnswers = true;
        else if (arg == "--tables" && hasValue)
            settings.tablesFolder = argv[++i];
        else if (arg == "--clock" && hasValue)
        {
            int64_t utc = 0;
            int32_t offset = 0;
            if (!LocalServer::ParseClockText(argv[++i], utc, offset)) return Usage();
            clockUtcMs = utc;
        }
        else if (arg == "--store-key" && hasValue)
        {
            // The store's public key: the only receipts "order" takes are signed with its pair.
            const std::string file = argv[++i];
            if (!Platform::ReadWholeFile(file, settings.storeKeyPem) || settings.storeKeyPem.empty())
            {
                Platform::Log::Error("orvik-server: the store key {0} does not read", file);
                return 2;
            }
        }
        else if (arg == "--registrations-per-minute" && hasValue)
        {
            char* end = nullptr;
            const double value = std::strtod(argv[++i], &end);
            if (end == nullptr || *end != '\0' || !(value == 0 || (value >= 1 && value <= 1e6))) return Usage();
            limits.registrationsPerMinute = value;
        }
        else
            return Usage();
    }
    if (port < 0 || settings.dataFolder.empty()) return Usage();

    // The database holds every account's secret: a folder made here is the owner's only.
    std::error_code made;
    if (std::filesystem::create_directories(settings.dataFolder, made))
        std::filesystem::permissions(settings.dataFolder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, made);
    std::string error;
    std::unique_ptr<GameServer::GameServer> server = GameServer::OpenGameServer(settings, &error);
    if (!server)
    {
        Platform::Log::Error("orvik-server: {0}", error);
        return 1;
    }
    // --clock: the server's time starts there and runs on with the machine's, as the game's does
    if (clockUtcMs)
    {
        const int64_t start = *clockUtcMs;
        const auto since = std::chrono::steady_clock::now();
        server->clock = [start, since]
        {
            return start +
                   std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
                       .count();
        };
        Platform::Log::Info("orvik-server clock starts at {0} ms (Unix)", start);
    }
    // A line per answer costs more than most answers: at the debug level unless asked for.
    server->onAnswered = [logAnswers](const std::string& method, int code)
    {
        if (logAnswers)
            Platform::Log::Info("{0} {1}", Platform::LogText(method), code);
        else
            Platform::Log::Debug("{0} {1}", Platform::LogText(method), code);
    };

    // SIGINT and SIGTERM end the server: blocked here, so only the waiting thread takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    LoopbackHttpServer http(*server, limits);
    if (!http.Bind(port))
    {
        Platform::Log::Error("orvik-server: cannot listen on 127.0.0.1:{0}", port);
        return 1;
    }
    Platform::Log::Info("orvik-server listening on 127.0.0.1:{0}, data in {1}, env {2}", http.Port(),
                        settings.dataFolder.string(), settings.env);
    std::fflush(stdout);
    // The team server beside it, on the same store, so the team methods and the bag of lives
    // work against this server as against the game's own; its port is announced after the
    // game server's (which readers of this log take first) for the game's --team-port. Without it the game server still
    // serves, and lives asked for or given are refused.
    TeamServer::TeamServerHost team;
    {
        TeamServer::TeamServerHostSettings teamSettings;
        teamSettings.tables = TeamServer::TeamRulesFromTables();
        if (!teamSettings.tables.address.empty()) teamSettings.address = teamSettings.tables.address;
        teamSettings.port = teamPort;
        teamSettings.database = settings.dataFolder / GameServer::DatabaseFileName;
        teamSettings.seedFile = teamSeed;
        teamSettings.profilesFromStore = true;
        const std::string teamAddress = teamSettings.address;
        std::string teamError;
        if (team.Start(std::move(teamSettings), &teamError))
            Platform::Log::Info("orvik-server team server on {0}:{1}", teamAddress, team.Port());
        else
            Platform::Log::Error("orvik-server: no team server: {0}", teamError);
    }
    std::fflush(stdout);
    std::thread waiter(
        [&http, signals]
        {
            int received = 0;
            sigwait(&signals, &received);
            http.Stop();
        });
    http.Listen();
    // Listen also ends when the socket fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    team.Stop();
    return 0;
}
} // namespace Orvik::Server
