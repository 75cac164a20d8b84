/*
 * Runs the store as a child process and finds out how to reach it. The child's output goes to a
 * log in the store's folder; the parent polls that log for the listening line, takes the port from
 * it and then reads the public key file. A single global process id links starting and stopping,
 * so one child is tracked at a time.
 */
#include "app/StoreProcess.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/framework/HttpClient.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <regex>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Orvik::App
{
namespace
{
// 0 means no child to end. It is set after the fork and returns to 0 once the child has been
// reaped.
pid_t g_StorePid = 0;

// The store program: beside the game, else the one this build made.
std::filesystem::path StoreProgram()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        if (const auto beside = self.parent_path() / "orvik-server"; std::filesystem::is_regular_file(beside, ec))
            return beside;
    return ORVIK_SERVER_PROGRAM;
}
} // namespace

// A trailing slash leaves an empty file name, so it is stripped first: "/a/data/" becomes
// "/a/data" and gives "/a/data.store", not a ".store" inside the data folder.
std::filesystem::path StoreFolderFor(const std::filesystem::path& dataFolder)
{
    std::filesystem::path folder = dataFolder;
    while (!folder.empty() && folder.filename().empty())
        folder = folder.parent_path();
    return folder.parent_path() / (folder.filename().string() + ".store");
}

// The url must end in a slash, since "key" is appended directly. A successful reply without a PEM
// header counts as a failure too, and up to 80 characters of it go into the error.
std::optional<std::string> FetchStoreKey(const std::string& url, std::string& error)
{
    Platform::HttpRequestSpec spec;
    spec.url = url + "key";
    spec.timeoutSeconds = 5.0f;
    const std::shared_ptr<Platform::HttpOperation> exchange = Platform::HttpClient::Perform(spec);
    if (!exchange->IsSuccess() || exchange->Text().find("BEGIN PUBLIC KEY") == std::string::npos)
    {
        error = "the store at " + url + " gives no key (" +
                (exchange->Error().empty() ? exchange->Text().substr(0, 80) : exchange->Error()) + ")";
        return std::nullopt;
    }
    return exchange->Text();
}

std::optional<StoreEndpoint> StartStoreProcess(const std::filesystem::path& folder, const std::string& answer,
                                               std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path log = folder / "store.log";
    // The strings are built before the fork, so the child need not allocate memory between fork
    // and exec, where another thread's heap lock could be held forever.
    const std::string program = StoreProgram().string();
    const std::string folderText = folder.string();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
    {
        error = "cannot start the store";
        return std::nullopt;
    }
    if (pid == 0)
    {
        // The store ends with the game, however the game ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before the prctl call, no death signal would come; a changed parent
        // id reveals that case.
        if (::getppid() != parent) ::_exit(1);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out >= 0)
        {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        const char* args[] = {program.c_str(),  "--store",      "0",    "--store-dir", folderText.c_str(),
                              "--store-answer", answer.c_str(), nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(args));
        ::_exit(127);
    }
    g_StorePid = pid;
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    // 200 rounds with a 25 ms pause make the 5 seconds named in the error.
    for (int i = 0; i < 200; ++i)
    {
        std::string text;
        Platform::ReadWholeFile(log, text);
        std::smatch found;
        if (std::regex_search(text, found, listening))
        {
            StoreEndpoint endpoint;
            endpoint.url = "http://127.0.0.1:" + found[1].str() + "/";
            std::string pem;
            if (!Platform::ReadWholeFile(folder / "store-public.pem", pem) || pem.empty())
            {
                error = "the store wrote no public key";
                StopStoreProcess();
                return std::nullopt;
            }
            endpoint.publicPem = pem;
            return endpoint;
        }
        int status = 0;
        // A match means the child has ended and is reaped, also when exec failed with 127. The id
        // must be forgotten, as the system may give it to another process.
        if (::waitpid(pid, &status, WNOHANG) == pid)
        {
            g_StorePid = 0;
            error = "the store " + program + " ended at once: " + text.substr(0, 300);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    error = "the store did not come up in 5 s";
    StopStoreProcess();
    return std::nullopt;
}

// Waits until the child has really ended, which also reaps it; a second call does nothing.
void StopStoreProcess()
{
    if (g_StorePid <= 0) return;
    ::kill(g_StorePid, SIGTERM);
    int status = 0;
    ::waitpid(g_StorePid, &status, 0);
    g_StorePid = 0;
}
} // namespace Orvik::App
