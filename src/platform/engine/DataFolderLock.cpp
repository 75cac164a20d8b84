/*
 * Guards a data folder with a non-blocking flock on a file inside it. The open descriptor is the
 * whole state: Acquire keeps it only after locking, and Release closes it. The kernel drops the
 * lock when the process dies, so a leftover lock file blocks nobody.
 */
#include "platform/engine/DataFolderLock.h"

#include "platform/engine/Folders.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <string_view>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Platform
{
namespace fs = std::filesystem;

namespace
{
std::string ErrnoText(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

// The holder writes its process id into the file; read for the message only.
std::string HolderOf(int fd)
{
    // Yields "4711" for "4711\n"; anything other than digits gives an empty string, and the
    // message then names no process.
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof(buffer) - 1, 0);
    if (n <= 0) return {};
    std::string_view text(buffer, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    for (char c : text)
        if (c < '0' || c > '9') return {};
    return std::string(text);
}
} // namespace

DataFolderLock::Result DataFolderLock::Acquire(const fs::path& folder, std::string& error)
{
    if (Held()) return Result::Acquired;
    const fs::path file = folder / LockFileName;
    // Not opened with O_TRUNC, since that would wipe the holder's process id before the lock is
    // tried. O_CLOEXEC keeps an executed child program from inheriting the descriptor and with it
    // the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        error = fmt::format("cannot open the lock file {0}: {1}", file.string(), ErrnoText(errno));
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved at once, because the calls below may overwrite errno.
        const int code = errno;
        Result result = Result::Unavailable;
        if (code == EWOULDBLOCK)
        {
            const std::string holder = HolderOf(fd);
            error = holder.empty() ? "another running game holds it"
                                   : "another running game (process " + holder + ") holds it";
            result = Result::Busy;
        }
        else
            error = fmt::format("cannot lock {0}: {1}", file.string(), ErrnoText(code));
        ::close(fd);
        return result;
    }
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Written only under the lock. Without the truncation, "99\n" over "12345\n" would leave
    // "99\n45\n", which HolderOf rejects. A failed write costs only the hint, not the lock.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    m_Fd = fd;
    return Result::Acquired;
}

void DataFolderLock::Release()
{
    if (m_Fd < 0) return;
    ::close(m_Fd); // closing the only descriptor drops the lock
    m_Fd = -1;
}

int DataFolderLock::RemoveStaleTemporaries(const fs::path& folder) const
{
    if (!Held()) return 0;
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        // Separate from ec, so a file that cannot be examined or removed is skipped while the walk
        // goes on.
        std::error_code fileEc;
        if (it->is_regular_file(fileEc) && IsAtomicWriteTemporary(it->path()) && fs::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}
} // namespace Platform
