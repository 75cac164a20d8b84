#pragma once
// The commit record of a data folder: the bytes of every small file the game saved there, as
// they stood at the last durable commit, and the boot of the machine that wrote it. One record
// synced makes all of them durable at once; a later boot (the machine went down since: the
// disk may not hold the files' newest bytes whole) lays each file back from it. Commits write
// two files in turn ("DurableSaves.dat", "DurableSaves.2.dat"), each in place: a commit cut
// off leaves the other whole, and rewriting a file that exists needs no sync of its folder.
// The newest by its serial number is the record. Read back as outside input: a record that
// does not read is refused whole.

#include <cstdint>
#include <filesystem>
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
    std::string boot;    // the machine's boot id when written
    uint64_t serial = 0; // the commit's number: the higher of the two files is the record
    std::vector<File> files;
    bool operator==(const SaveRecord&) const = default;

    static constexpr const char* FileName = "DurableSaves.dat";
    static constexpr const char* OtherFileName = "DurableSaves.2.dat";
    // Files above this size are synced themselves instead: the record is written whole at
    // every commit.
    static constexpr size_t FileLimit = 256 * 1024;

    std::string Encode() const;
    // None (the reason in *error) for bytes that are not a whole record of safe paths.
    static std::optional<SaveRecord> Decode(std::string_view bytes, std::string* error = nullptr);
    // This boot's id; empty where the system gives none (no record is kept then).
    static std::string CurrentBoot();
    // The newest of the folder's two record files that reads whole, and which file it is (0:
    // FileName, 1: OtherFileName); none when neither does (each one that does not read is
    // named in *error).
    struct Newest;
    static std::optional<Newest> ReadNewest(const std::filesystem::path& folder, std::string* error = nullptr);
};

struct SaveRecord::Newest
{
    SaveRecord record;
    int file = 0;
};
} // namespace Platform
