/*
 * Turns a save record into bytes and back, and picks the newer of a folder's two record files. The
 * bytes are a magic line, the boot id, the serial number, the file count, then path, mode and
 * content of each file, and last a check sum over all that stands before it. Decode tests the
 * magic, then the sum, and only then reads the fields through Reader, which checks the bytes left
 * before it takes them. ReadNewest decodes both files and compares serial numbers.
 */
#include "platform/engine/SaveRecord.h"

#include "platform/engine/Folders.h"

#include <fstream>
#include <set>

namespace Platform
{
namespace
{
// The first records had no serial number: they read as number 0.
constexpr std::string_view FirstMagic = "ORVIK-SAVES-1\n";
constexpr std::string_view Magic = "ORVIK-SAVES-2\n";

uint64_t Fnv1a(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Low byte first on any machine: 300 in 4 bytes is written 2C 01 00 00, and Reader::Number puts it
// together the same way.
void PutNumber(std::string& out, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, std::string_view text)
{
    PutNumber(out, text.size(), 4);
    out.append(text);
}

struct Reader
{
    std::string_view rest;
    bool Number(uint64_t& value, int size)
    {
        // Tested before anything changes, so a failed read leaves both the value and the rest as
        // they were.
        if (rest.size() < static_cast<size_t>(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(rest[static_cast<size_t>(i)])) << (8 * i);
        rest.remove_prefix(static_cast<size_t>(size));
        return true;
    }
    bool Text(std::string& text, size_t limit)
    {
        uint64_t size = 0;
        // The length comes from the bytes themselves, so it is held against the limit and the
        // bytes left before any text is copied.
        if (!Number(size, 4) || size > limit || size > rest.size()) return false;
        text.assign(rest.substr(0, static_cast<size_t>(size)));
        rest.remove_prefix(static_cast<size_t>(size));
        return true;
    }
};
} // namespace

std::string SaveRecord::Encode() const
{
    std::string out(Magic);
    PutText(out, boot);
    PutNumber(out, serial, 8);
    PutNumber(out, files.size(), 4);
    for (const File& file : files)
    {
        PutText(out, file.path);
        PutNumber(out, file.mode, 4);
        PutText(out, file.bytes);
    }
    // The sum is worked out before its 8 bytes are appended, so it does not cover itself; Decode
    // cuts them off again to compare.
    PutNumber(out, Fnv1a(out), 8);
    return out;
}

std::optional<SaveRecord> SaveRecord::Decode(std::string_view bytes, std::string* error)
{
    auto fail = [error](const char* why) -> std::optional<SaveRecord>
    {
        if (error) *error = why;
        return std::nullopt;
    };
    // Equal lengths let one offset serve both forms of the record.
    static_assert(FirstMagic.size() == Magic.size());
    if (bytes.size() < Magic.size() + 8) return fail("not a save record");
    const bool first = bytes.substr(0, Magic.size()) == FirstMagic;
    if (!first && bytes.substr(0, Magic.size()) != Magic) return fail("not a save record");
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader sum{bytes.substr(bytes.size() - 8)};
    uint64_t stored = 0;
    if (!sum.Number(stored, 8) || stored != Fnv1a(body)) return fail("the record's check sum does not match");
    Reader in{body.substr(Magic.size())};
    SaveRecord record;
    uint64_t count = 0;
    // The older form has no serial field: it is skipped and the serial stays 0.
    if (!in.Text(record.boot, 64) || (!first && !in.Number(record.serial, 8)) || !in.Number(count, 4))
        return fail("the record's head is cut short");
    std::set<std::string> seen;
    for (uint64_t i = 0; i < count; ++i)
    {
        File file;
        uint64_t mode = 0;
        if (!in.Text(file.path, 4096) || !in.Number(mode, 4) || !in.Text(file.bytes, FileLimit))
            return fail("a file of the record is cut short");
        if (!AssetPathResolver::IsSafeAssetPath(file.path) || !seen.insert(file.path).second)
            return fail("a file of the record has an unsafe or repeated path");
        if (mode > 0777) return fail("a file of the record has a bad mode");
        file.mode = static_cast<uint32_t>(mode);
        record.files.push_back(std::move(file));
    }
    if (!in.rest.empty()) return fail("the record has bytes after its files");
    return record;
}

std::optional<SaveRecord::Newest> SaveRecord::ReadNewest(const std::filesystem::path& folder, std::string* error)
{
    std::optional<Newest> newest;
    const char* const names[2] = {FileName, OtherFileName};
    for (int file = 0; file < 2; ++file)
    {
        std::string bytes, why;
        // A file that cannot be read is passed over without a word in the error text.
        if (!ReadWholeFile(folder / names[file], bytes)) continue;
        std::optional<SaveRecord> record = Decode(bytes, &why);
        if (!record)
        {
            if (error) *error += (error->empty() ? "" : "; ") + std::string(names[file]) + ": " + why;
            continue;
        }
        // Serials 7 and 8 give file 1; on a tie the first file stands.
        if (!newest || record->serial > newest->record.serial) newest = Newest{std::move(*record), file};
    }
    return newest;
}

std::string SaveRecord::CurrentBoot()
{
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(in, boot);
    // Decode refuses a boot id over 64 bytes, so a longer one counts as none.
    return boot.size() <= 64 ? boot : std::string();
}
} // namespace Platform
