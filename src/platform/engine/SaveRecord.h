#pragma once
// The commit record of a data folder ("DurableSaves.dat"): the bytes of every small file the
// game saved there, as they stood at the last durable commit, and the boot of the machine that
// wrote it. One record synced with its folder makes all of them durable at once; a later boot
// (the machine went down since: the disk may not hold the files' newest bytes whole) lays each
// file back from it. Read back as outside input: a record that does not read is refused whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
struct SaveRecord
{
    struct File
    {
        std::string path; // relative to the data folder, "/" separators, no "." or ".." parts
        uint32_t mode = 0666;
        std::string bytes;
        bool operator==(const File&) const = default;
    };
    std::string boot; // the machine's boot id when written
    std::vector<File> files;
    bool operator==(const SaveRecord&) const = default;

    static constexpr const char* FileName = "DurableSaves.dat";
    // Files above this size are synced themselves instead: the record is written whole at
    // every commit.
    static constexpr size_t FileLimit = 256 * 1024;

    std::string Encode() const;
    // None (the reason in *error) for bytes that are not a whole record of safe paths.
    static std::optional<SaveRecord> Decode(std::string_view bytes, std::string* error = nullptr);
    // This boot's id; empty where the system gives none (no record is kept then).
    static std::string CurrentBoot();
};
} // namespace Platform
