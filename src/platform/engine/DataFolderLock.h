#pragma once
// One running game per data folder. Two games on one folder overwrite each other's saves,
// so the engine holds an exclusive lock (flock) on "<data folder>/orvik.lock" from start
// to shutdown, and a second game on the same folder is told so and stops.

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform
{
class DataFolderLock
{
public:
    static constexpr const char* LockFileName = "orvik.lock";

    enum class Result : int32_t
    {
        Acquired = 0,
        Busy = 1,        // another process holds it
        Unavailable = 2, // no lock file could be opened or locked here; the game goes on unlocked
    };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. On Busy, error says which process holds it when known;
    // on Unavailable, why. Taking it again while held is Acquired.
    Result Acquire(const std::filesystem::path& folder, std::string& error);
    void Release();
    bool Held() const { return m_Fd >= 0; }

    // Removes the temporaries of saves that a killed run left under folder; only while the
    // lock is held, when no other game can be writing one.
    int RemoveStaleTemporaries(const std::filesystem::path& folder) const;

private:
    int m_Fd = -1;
};
} // namespace Platform
