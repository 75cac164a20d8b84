// Kills the game with SIGKILL at random moments of runs that save (the start-up chain
// saves the settings store and the player preferences several times, a level of the level
// road is booked on the game server and on the device), all on one data folder, and after
// every kill reads each stored file back with the game's own readers. Any file that no
// longer reads fails the run.
//
// With --ledger it also reads the game server's database and the device's state after every
// kill: the database opens and every player's state reads, no answered request and no coin
// the server booked is ever lost, the coins never change without the answer that granted
// them (a replay grants nothing twice), and the device never lacks coins the server holds
// after a run that ended by itself. Each won level's coins are checked against the level's
// table: a run whose server books a won level without its coins (no table holds the level, as
// for a level won offline and sent at the next start) or with fewer than the device paid (the
// two tables differ) fails. --env ENV runs the game in that environment (a player's
// installation runs "pro"); --purchase SCRIPT adds runs that buy a coin pack in the town by
// the pointer script, paid at the store stand-in (the game server program's --store, started
// once by this harness from --store PROGRAM, so its receipts outlive each killed run).
// Where a problem first shows, the data folder as the kill left it (the store and the
// device's files), that run's output and the run's before it, and the list of runs so far are
// copied under $TMPDIR (else beside the data folder), named in the failure with the errors
// the two runs logged.
//
//   crash_safety <orvik> <data dir> <kills> [seed] [--ledger] [--env ENV] [--purchase SCRIPT --store PROGRAM]

#include "gameserver/GameServerStore.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/framework/SettingComponent.h"
#include "player/login/LoginModel.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last run's output, kept so that a run that fails can say why, and the one's before it.
fs::path g_RunLog;
fs::path g_PreviousRunLog;

pid_t Start(const std::string& orvik, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(orvik.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int out =
            g_RunLog.empty() ? open("/dev/null", O_WRONLY) : open(g_RunLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(orvik.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

enum class RunEnd
{
    Killed,   // still running when killed
    Finished, // ended by itself with status 0
    Failed,   // ended by itself otherwise (a crash, a sanitizer report, a refused start)
};

RunEnd Ended(int status)
{
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return RunEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunEnd::Finished : RunEnd::Failed;
}

RunEnd KillAfter(pid_t pid, std::chrono::microseconds delay)
{
    const auto until = Clock::now() + delay;
    int status = 0;
    while (Clock::now() < until)
    {
        if (waitpid(pid, &status, WNOHANG) == pid) return Ended(status);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return Ended(status);
}

// How long a whole run takes; none when it does not end well.
std::optional<std::chrono::microseconds> RunToEnd(const std::string& orvik, const std::vector<std::string>& args)
{
    const auto start = Clock::now();
    const pid_t pid = Start(orvik, args);
    int status = 0;
    waitpid(pid, &status, 0);
    if (Ended(status) != RunEnd::Finished) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

// Every stored file of the folder, read as the game reads it; returns the problems.
std::vector<std::string> CheckFolder(const fs::path& data, const fs::path& scratch)
{
    std::vector<std::string> problems;
    std::error_code ec;
    // readers that set a broken file aside work on a copy
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch);
    for (const auto& entry : fs::recursive_directory_iterator(data, ec))
    {
        if (!entry.is_regular_file()) continue;
        const fs::path path = entry.path();
        const std::string name = path.filename().string();
        if (path.extension() == ".tmp") continue; // an unfinished temporary file is no stored file
        if (name == "Settings.json")
        {
            fs::copy_file(path, scratch / name, fs::copy_options::overwrite_existing, ec);
            Platform::SettingComponent settings;
            settings.SetFilePath(scratch / name);
            if (!settings.Load()) problems.push_back(path.string() + ": the settings store does not load");
        }
        else if (name == "PlayerPrefs.json")
        {
            fs::copy_file(path, scratch / name, fs::copy_options::overwrite_existing, ec);
            Platform::PlayerPrefs prefs;
            if (!prefs.Open(scratch / name)) problems.push_back(path.string() + ": the player preferences do not load");
        }
        else if (name == "DeviceId.txt")
        {
            std::string id = ReadAll(path);
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            const bool hex = !id.empty() && id.find_first_not_of("0123456789abcdef") == std::string::npos;
            if (!hex) problems.push_back(path.string() + ": the device identifier is broken");
        }
        else if (path.parent_path().filename() == "Replay")
        {
            auto& replay = Orvik::Match::ReplayExecutor::Instance();
            std::string error;
            if (!replay.InitReplay(ReadAll(path), &error))
                problems.push_back(path.string() + ": the replay does not load: " + error);
            replay.Clear();
        }
        else if (name == "LoginCache.dat")
        {
            std::string text = ReadAll(path);
            if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
            std::string error;
            if (!Orvik::LoginModel::ParseCacheText(text, error))
                problems.push_back(path.string() + ": the login cache does not read: " + error);
        }
        else if (name.ends_with(".broken") || name.ends_with(".bad") || name.ends_with(".kept"))
        {
            problems.push_back(path.string() + ": the game found a broken file");
        }
    }
    return problems;
}
// What the game server and the device hold of the player's coins after a run.
struct Ledger
{
    bool read = false;       // false: no database yet (a run killed before it made one)
    int64_t answers = 0;     // answered requests of every player
    int players = 0;         // players whose stored state was read
    int64_t serverCoin = 0;  // the coins of every player on the server
    int64_t deviceCoin = -1; // the on-device server's, -1 when it has no state yet
};

int64_t CoinOf(const nlohmann::json& userInfo)
{
    const auto coin = userInfo.find("Coin");
    return coin != userInfo.end() && coin->is_number_integer() ? coin->get<int64_t>() : 0;
}

// Reads the database (a copy: the reader must not change what the next run finds) and the
// device's state; the problems go to `problems`.
Ledger ReadLedger(const fs::path& data, const fs::path& scratch, std::vector<std::string>& problems)
{
    Ledger ledger;
    std::error_code ec;
    const fs::path db = data / "GameServer" / "GameServer.db";
    if (!fs::exists(db, ec)) return ledger;
    const fs::path copy = scratch / "ledger";
    fs::remove_all(copy, ec);
    fs::create_directories(copy, ec);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(db.string() + suffix, ec))
            fs::copy_file(db.string() + suffix, (copy / "GameServer.db").string() + suffix,
                          fs::copy_options::overwrite_existing, ec);
    Orvik::GameServer::GameServerStore store;
    std::string error;
    if (!store.Open((copy / "GameServer.db").string(), &error))
    {
        problems.push_back(db.string() + ": the server database does not open: " + error);
        return ledger;
    }
    // the store heals a copy that does not read by setting it aside: the kill broke it
    if (fs::exists(Orvik::GameServer::GameServerStore::AsidePath((copy / "GameServer.db").string()), ec))
    {
        problems.push_back(db.string() + ": the server database does not read");
        return ledger;
    }
    ledger.read = true;
    ledger.answers = store.CountAnswers();
    for (int64_t uid = Orvik::GameServer::GameServerStore::FirstUid;; ++uid)
    {
        const auto account = store.FindAccountByUid(uid);
        if (!account) break;
        const auto state = store.LoadState(account->playerId);
        if (!state) continue; // registered, its state not yet made
        const nlohmann::json json = nlohmann::json::parse(*state, nullptr, false);
        if (!json.is_object() || !json.contains("ServerUserInfo") || !json["ServerUserInfo"].is_object())
        {
            problems.push_back(db.string() + ": the state of player " + std::to_string(account->playerId) +
                               " does not read");
            continue;
        }
        ++ledger.players;
        ledger.serverCoin += CoinOf(json["ServerUserInfo"]);
        const fs::path device = data / "Account" / std::to_string(account->playerId) / "ServerModel.json";
        if (!fs::exists(device, ec)) continue;
        const nlohmann::json model = nlohmann::json::parse(ReadAll(device), nullptr, false);
        const nlohmann::json user =
            model.is_object() && model.contains("ServerUserInfo") && model["ServerUserInfo"].is_string()
                ? nlohmann::json::parse(model["ServerUserInfo"].get<std::string>(), nullptr, false)
                : nlohmann::json();
        if (!user.is_object())
        {
            problems.push_back(device.string() + ": the device's state does not read");
            continue;
        }
        ledger.deviceCoin = std::max<int64_t>(0, ledger.deviceCoin) + CoinOf(user);
    }
    fs::remove_all(copy, ec);
    return ledger;
}

// The won levels whose coins the server did not book as the level's table gives them, from a
// run's output: the server's own lines for a level it finds in no table, and for a claim above
// what its table allows (the game claims what it paid on the device, so the tables differ).
std::vector<std::string> UnbookedLevelCoins(const std::string& output)
{
    std::vector<std::string> problems;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("endLevel: no level table holds level") != std::string::npos ||
            (line.find("endLevel: level") != std::string::npos &&
             line.find("bonus coins, at most") != std::string::npos))
            problems.push_back("a won level's coins are not booked by its table: " + line);
    return problems;
}

// No grant lost, none doubled, between two readings (see the head of the file).
void CompareLedgers(const Ledger& before, const Ledger& after, bool finished, std::vector<std::string>& problems)
{
    if (!after.read) return;
    if (before.read && after.answers < before.answers)
        problems.push_back("answered requests were lost: " + std::to_string(before.answers) + " became " +
                           std::to_string(after.answers));
    if (before.read && after.serverCoin < before.serverCoin)
        problems.push_back("coins the server booked were lost: " + std::to_string(before.serverCoin) + " became " +
                           std::to_string(after.serverCoin));
    if (before.read && after.serverCoin != before.serverCoin && after.answers == before.answers)
        problems.push_back("the server's coins changed from " + std::to_string(before.serverCoin) + " to " +
                           std::to_string(after.serverCoin) + " without an answered request");
    if (finished && after.deviceCoin >= 0 && after.deviceCoin < after.serverCoin)
        problems.push_back("after a whole run the device holds " + std::to_string(after.deviceCoin) +
                           " coins, fewer than the server's " + std::to_string(after.serverCoin));
}

// The lines of a run's output that the game logged as errors, at most `most` of them.
std::string ErrorLines(const std::string& output, size_t most)
{
    std::string lines;
    std::istringstream in(output);
    size_t found = 0;
    for (std::string line; std::getline(in, line) && found < most;)
    {
        if (line.find("[ERROR]") == std::string::npos) continue;
        lines += "  " + line.substr(0, 400) + "\n";
        ++found;
    }
    return lines;
}

// What a kill that found problems leaves for whoever reads the failure: the data folder as the
// kill left it (the game server's store and the device's files), the output of that run and
// of the run before it, and what each run so far was, copied under $TMPDIR (else beside the
// data folder). A run that finds nothing copies nothing.
class Evidence
{
public:
    static constexpr int MostKept = 3;

    Evidence(const fs::path& data, unsigned seed) : m_Data(data), m_Seed(seed)
    {
        const char* tmp = std::getenv("TMPDIR");
        m_Root = tmp != nullptr && *tmp != '\0' ? fs::path(tmp) : data.parent_path();
    }
    void Ran(std::string line) { m_Runs.push_back(std::move(line)); }
    // The folder the evidence of this kill went to; empty once MostKept are kept.
    fs::path Keep(int kill, const std::vector<std::string>& problems)
    {
        if (m_Kept >= MostKept) return {};
        ++m_Kept;
        const fs::path folder = m_Root / ("crash-evidence-" + std::to_string(m_Seed) + "-kill-" + std::to_string(kill));
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        fs::copy(m_Data, folder / "data", fs::copy_options::recursive, ec);
        fs::copy_file(g_RunLog, folder / "run.log", ec);
        fs::copy_file(g_PreviousRunLog, folder / "previous-run.log", ec);
        std::ofstream runs(folder / "runs.txt");
        for (const std::string& line : m_Runs)
            runs << line << '\n';
        for (const std::string& problem : problems)
            runs << "problem: " << problem << '\n';
        return folder;
    }

private:
    fs::path m_Data;
    fs::path m_Root;
    unsigned m_Seed;
    std::vector<std::string> m_Runs;
    int m_Kept = 0;
};
} // namespace

// The store stand-in, alive for the whole check; stopped when it goes.
struct StoreChild
{
    std::string url;
    pid_t pid = 0;
    bool Start(const std::string& program, const fs::path& folder)
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        const fs::path log = folder.string() + ".log";
        pid = ::fork();
        if (pid < 0) return false;
        if (pid == 0)
        {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0)
            {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            ::execl(program.c_str(), program.c_str(), "--store", "0", "--store-dir", folder.c_str(), nullptr);
            ::_exit(127);
        }
        const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
        for (int i = 0; i < 200; ++i)
        {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::smatch found;
            if (std::regex_search(text, found, listening))
            {
                url = "http://127.0.0.1:" + found[1].str() + "/";
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    ~StoreChild()
    {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: crash_safety <orvik> <data dir> <kills> [seed]\n");
        return 2;
    }
    const std::string orvik = argv[1];
    const fs::path data = argv[2];
    const int kills = std::stoi(argv[3]);
    std::optional<unsigned> givenSeed;
    bool ledgerCheck = false;
    std::string env;
    std::string purchaseScript;
    std::string storeProgram;
    for (int i = 4; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--ledger")
            ledgerCheck = true;
        else if (arg == "--env" && i + 1 < argc)
            env = argv[++i];
        else if (arg == "--purchase" && i + 1 < argc)
            purchaseScript = argv[++i];
        else if (arg == "--store" && i + 1 < argc)
            storeProgram = argv[++i];
        else if (!givenSeed && !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos)
            givenSeed = static_cast<unsigned>(std::stoul(arg));
        else
        {
            std::fprintf(stderr, "crash_safety: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    const unsigned seed = givenSeed ? *givenSeed : std::random_device{}();
    Platform::Log::SetConsoleEnabled(false);
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    const fs::path scratch = data.string() + "-check";
    g_RunLog = data.string() + "-run.log";
    g_PreviousRunLog = data.string() + "-previous-run.log";
    Evidence evidence(data, seed);
    std::set<std::string> reported;

    const std::string dataArg = data.string();
    auto withEnv = [&](std::vector<std::string> args)
    {
        if (!env.empty()) args.insert(args.end(), {"--env", env});
        return args;
    };
    auto startup = [&](int frames) {
        return withEnv({"--headless", "--frames", std::to_string(frames), "--data-dir", dataArg});
    };
    auto level = [&](int id) { return withEnv({"--headless", "--level", std::to_string(id), "--data-dir", dataArg}); };
    if (!purchaseScript.empty() && storeProgram.empty())
    {
        std::fprintf(stderr, "crash_safety: --purchase needs --store PROGRAM (the store the purchases pay at)\n");
        return 2;
    }
    StoreChild store;
    if (!purchaseScript.empty() && !store.Start(storeProgram, data.string() + "-store"))
    {
        std::fprintf(stderr, "crash_safety: the store %s did not start\n", storeProgram.c_str());
        return 1;
    }
    auto purchase = [&]
    {
        return withEnv({"--headless", "--frames", "480", "--data-dir", dataArg, "--town", "--store", store.url,
                        "--input", purchaseScript});
    };
    // how long each kind of run takes here, so the kills fall inside the runs
    const auto startupTime = RunToEnd(orvik, startup(900));
    const auto levelTime = RunToEnd(orvik, level(3));
    const auto purchaseTime =
        purchaseScript.empty() ? std::optional<std::chrono::microseconds>() : RunToEnd(orvik, purchase());
    if (!startupTime || !levelTime || (!purchaseScript.empty() && !purchaseTime))
    {
        std::fprintf(stderr, "a whole run of the game fails without any kill\n");
        return 1;
    }

    std::mt19937 random(seed);
    int landed = 0;
    int failures = 0;
    std::vector<std::string> ledgerProblems;
    Ledger ledger = ledgerCheck ? ReadLedger(data, scratch, ledgerProblems) : Ledger{};
    const int kinds = purchaseScript.empty() ? 3 : 4;
    for (int i = 0; i < kills; ++i)
    {
        const bool isLevel = i % kinds == 2;
        const bool isPurchase = i % kinds == 3;
        const auto length = isPurchase ? *purchaseTime : isLevel ? *levelTime : *startupTime;
        std::uniform_int_distribution<long> when(0, std::max<long>(1, length.count()));
        const auto args = isPurchase ? purchase() : isLevel ? level(1 + static_cast<int>(random() % 20)) : startup(900);
        const auto delay = std::chrono::microseconds(when(random));
        fs::rename(g_RunLog, g_PreviousRunLog, ec);
        const RunEnd end = KillAfter(Start(orvik, args), delay);
        std::string ran = "run " + std::to_string(i + 1) + ":";
        for (const std::string& arg : args)
            ran += " " + arg;
        evidence.Ran(ran + (end == RunEnd::Killed ? ", killed after " + std::to_string(delay.count()) + " of " +
                                                        std::to_string(length.count()) + " us"
                            : end == RunEnd::Failed ? ", failed by itself"
                                                    : ", ended by itself"));
        if (end == RunEnd::Killed) ++landed;
        if (end == RunEnd::Failed)
        {
            // the run after a kill must start from what the kill left
            std::fprintf(stderr, "run %d ended with a failure before its kill; its last lines:\n", i + 1);
            const std::string log = ReadAll(g_RunLog);
            std::fprintf(stderr, "%s\n", log.substr(log.size() > 3000 ? log.size() - 3000 : 0).c_str());
            ++failures;
        }
        std::vector<std::string> problems = CheckFolder(data, scratch);
        if (ledgerCheck)
        {
            for (std::string& problem : UnbookedLevelCoins(ReadAll(g_RunLog)))
                problems.push_back(std::move(problem));
            const Ledger now = ReadLedger(data, scratch, problems);
            CompareLedgers(ledger, now, end == RunEnd::Finished, problems);
            if (now.read) ledger = now;
        }
        for (const auto& problem : problems)
        {
            std::fprintf(stderr, "kill %d: %s\n", i + 1, problem.c_str());
            ++failures;
        }
        // The evidence of a problem is taken where it first shows (a file set aside stays).
        const size_t known = reported.size();
        reported.insert(problems.begin(), problems.end());
        if (reported.size() == known && end != RunEnd::Failed) continue;
        if (const fs::path kept = evidence.Keep(i + 1, problems); !kept.empty())
            std::fprintf(stderr, "kill %d: the data folder, the store and the last two runs' output are kept in %s\n",
                         i + 1, kept.c_str());
        std::fprintf(stderr, "kill %d: the errors this run logged:\n%s", i + 1,
                     ErrorLines(ReadAll(g_RunLog), 20).c_str());
        std::fprintf(stderr, "kill %d: the errors the run before it logged:\n%s", i + 1,
                     ErrorLines(ReadAll(g_PreviousRunLog), 20).c_str());
    }
    fs::remove_all(scratch, ec);
    fs::remove(g_RunLog, ec);
    fs::remove(g_PreviousRunLog, ec);
    std::printf("crash safety: %d runs, %d killed mid-run, %d problems (seed %u)\n", kills, landed, failures, seed);
    if (ledgerCheck && ledger.deviceCoin >= 0)
        std::printf("ledger: %lld answered requests, %lld coins on the server, %lld on the device\n",
                    static_cast<long long>(ledger.answers), static_cast<long long>(ledger.serverCoin),
                    static_cast<long long>(ledger.deviceCoin));
    else if (ledgerCheck) // the device keeps no server state of its own against a server
        std::printf("ledger: %lld answered requests, %lld coins on the server, no state on the device\n",
                    static_cast<long long>(ledger.answers), static_cast<long long>(ledger.serverCoin));
    if (landed == 0)
    {
        std::fprintf(stderr, "no run was killed while it ran; the check proves nothing\n");
        return 1;
    }
    if (ledgerCheck && ledger.players == 0)
    {
        std::fprintf(stderr, "no player's stored state was read; the ledger check proves nothing\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
