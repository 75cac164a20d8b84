// The binary cell codec of data tables (7-bit integers, floats, bools, strings). The input
// is a sequence of cells, each after a 7-bit integer whose low two bits say its kind.
// Every read stays inside the buffer; the cells read write back to bytes that read back
// to the same cells, and a number never takes more bytes than it was read from.

#include "FuzzSupport.h"
#include "platform/framework/DataTableBinary.h"

#include <cstring>
#include <vector>

namespace
{
struct Cell
{
    int kind = 0;
    int32_t number = 0;
    uint32_t floatBits = 0;
    bool flag = false;
    std::string text;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> ReadCells(const uint8_t* data, size_t size, bool& complete)
{
    Platform::DataTableBinaryReader reader(data, size);
    std::vector<Cell> cells;
    complete = true;
    while (reader.Position() < reader.Size())
    {
        const size_t start = reader.Position();
        int32_t op = 0;
        if (!reader.ReadInt32(op)) return complete = false, cells;
        Cell cell;
        cell.kind = op & 3;
        bool ok = false;
        switch (cell.kind)
        {
        case 0:
            ok = reader.ReadInt32(cell.number);
            break;
        case 1:
        {
            float f = 0;
            ok = reader.ReadFloat(f);
            std::memcpy(&cell.floatBits, &f, sizeof f);
            break;
        }
        case 2:
            ok = reader.ReadBool(cell.flag);
            break;
        default:
            ok = reader.ReadString(cell.text);
            break;
        }
        FUZZ_REQUIRE(reader.Position() <= reader.Size());
        FUZZ_REQUIRE(reader.Position() > start || !ok);
        if (!ok) return complete = false, cells;
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<uint8_t> WriteCells(const std::vector<Cell>& cells)
{
    Platform::DataTableBinaryWriter writer;
    for (const Cell& cell : cells)
    {
        writer.WriteInt32(cell.kind);
        switch (cell.kind)
        {
        case 0:
            writer.WriteInt32(cell.number);
            break;
        case 1:
        {
            float f = 0;
            std::memcpy(&f, &cell.floatBits, sizeof f);
            writer.WriteFloat(f);
            break;
        }
        case 2:
            writer.WriteBool(cell.flag);
            break;
        default:
            writer.WriteString(cell.text);
            break;
        }
    }
    return writer.Bytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // one number alone: canonical re-encoding, never longer than what was read
    size_t pos = 0;
    int32_t value = 0;
    if (Platform::Read7BitEncodedInt32(data, size, pos, value))
    {
        FUZZ_REQUIRE(pos >= 1 && pos <= 5 && pos <= size);
        std::vector<uint8_t> encoded;
        Platform::Write7BitEncodedInt32(encoded, value);
        FUZZ_REQUIRE(encoded.size() <= pos);
        size_t again = 0;
        int32_t decoded = 0;
        FUZZ_REQUIRE(Platform::Read7BitEncodedInt32(encoded.data(), encoded.size(), again, decoded));
        FUZZ_REQUIRE(decoded == value && again == encoded.size());
    }

    bool complete = false;
    const std::vector<Cell> cells = ReadCells(data, size, complete);
    const std::vector<uint8_t> written = WriteCells(cells);
    FUZZ_REQUIRE(written.size() <= size);
    bool writtenComplete = false;
    FUZZ_REQUIRE(ReadCells(written.data(), written.size(), writtenComplete) == cells);
    FUZZ_REQUIRE(writtenComplete);
    return 0;
}
