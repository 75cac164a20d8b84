// Kills a process that saves "ServerModel.json" over and over with SIGKILL at random moments,
// and after every kill reads the file back with the game's reader: every part must read
// and no backup of a damaged file may appear.
//
//   localserver_crash_safety <data dir> <kills> [seed]

#include "localserver/ServerModel.h"
#include "localserver/ServerWorld.h"
#include "platform/core/Log.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Orvik::LocalServer::ServerModel;

namespace
{
// Forks a child that saves a changing model without pause, kills it after a random 2 to 40 ms, and
// loads the file into a new model in the parent. The folder is emptied only before the first
// round, so later rounds start from the file the last kill left. The exit code is 0 when every
// round passes, 1 at the first failure and 2 for missing arguments.
[[noreturn]] void Writer(const fs::path& file)
{
    Orvik::LocalServer::NullServerWorld world;
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(world);
    for (int32_t i = 0;; ++i)
    {
        model.ServerUserInfoValue->Coin = i;
        model.AddCommonItem({3001 + i % 7, 1});
        // Name lengths run from 0 to 299 and then start again, so successive saves differ in size.
        // At i = 301 the coins are 301, the item is 3001 and the name has one letter.
        model.ServerBaseInfoValue->NickName = std::string(static_cast<size_t>(i % 300), 'x');
        model.Save(false);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <data dir> <kills> [seed]\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    const int kills = std::stoi(argv[2]);
    // Without a seed the waits are the same in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fs::path file = folder / ServerModel::ServerModelName;
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    int32_t lastCoin = -1;
    for (int k = 0; k < kills; ++k)
    {
        const pid_t pid = fork();
        // Only the child gets 0 here. Writer never returns, so the child cannot go on into the
        // parent's loop.
        if (pid == 0) Writer(file);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be writing. Waiting
        // also reaps it.
        waitpid(pid, &status, 0);
        // A kill that comes before the first finished save leaves no file, which is not a failure.
        if (!fs::exists(file)) continue;
        Orvik::LocalServer::NullServerWorld world;
        ServerModel model;
        model.SetFilePath(file);
        model.Initial(world);
        // The folder is removed only on success, so after a failure the file stays on disk to be
        // looked at.
        if (fs::exists(folder / "ServerModel.json.bad") || !model.ReadServerUserInfo() || !model.ReadServerItemInfo())
        {
            std::fprintf(stderr, "kill %d left a file that does not read\n", k);
            return 1;
        }
        lastCoin = model.ServerUserInfoValue->Coin;
    }
    std::printf("%d kills, every file read (last coins %d)\n", kills, lastCoin);
    fs::remove_all(folder, ec);
    return 0;
}
