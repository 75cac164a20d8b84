// The shipped level files hold every float field in its written form (float 32), as the
// level compiler writes them, not the integer an older encoder put for a whole value.

#include "frame/util/Base64Helper.h"
#include "match/session/level/LevelDataCodec.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <msgpack.hpp>
#include <sstream>

namespace Orvik
{
namespace
{
// Reads the file in binary mode so that no byte is translated. A missing file is recorded without
// stopping, since a fatal check cannot be used in a function that returns a value; the caller then
// gets an empty string.
std::string ReadLevelFile(const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs" / (name + ".bytes");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Element i of an array, or null if o is not an array or is too short. The pointer leads into the
// unpacked tree and is valid only as long as its handle.
const msgpack::object* Element(const msgpack::object& o, uint32_t i)
{
    return o.type == msgpack::type::ARRAY && i < o.via.array.size ? &o.via.array.ptr[i] : nullptr;
}

// Calls check(rotate) for element 1 of every butterfly-line extension of a level's content.
template <class Check> void ForEachRotate(const std::string& detailBytes, Check check)
{
    // The handle owns the memory behind every pointer below, so it must live until the last check
    // has run.
    const msgpack::object_handle handle = msgpack::unpack(detailBytes.data(), detailBytes.size());
    // The walk goes by position: element 7 of the level is its tile groups, element 1 of a group
    // its properties, and a property holds its tile type at 0 and its extension at 1.
    const msgpack::object* tiles = Element(handle.get(), 7);
    if (!tiles || tiles->type != msgpack::type::ARRAY) return;
    for (uint32_t g = 0; g < tiles->via.array.size; ++g)
    {
        const msgpack::object* properties = Element(tiles->via.array.ptr[g], 1);
        if (!properties || properties->type != msgpack::type::ARRAY) continue;
        for (uint32_t p = 0; p < properties->via.array.size; ++p)
        {
            const msgpack::object& property = properties->via.array.ptr[p];
            const msgpack::object* tileType = Element(property, 0);
            // The type is tested before via.u64 is read, because via is a union and that member
            // holds the number only for a positive integer.
            if (!tileType || tileType->type != msgpack::type::POSITIVE_INTEGER ||
                tileType->via.u64 != static_cast<uint64_t>(Constant::BoardTileType::ButterflyBalloonLine))
                continue;
            if (const msgpack::object* extension = Element(property, 1))
                if (const msgpack::object* rotate = Element(*extension, 1)) check(*rotate);
        }
    }
}

// Works on the packed bytes, because a decoded float field no longer shows whether it was written
// as an integer or as a float.
TEST(ShippedLevelBytesTest, ButterflyLineRotateIsFloat32InEveryShippedLevel)
{
    // Keeps the test from passing on nothing: if the walk found no butterfly line, no rotate would
    // ever be checked.
    int linesInMainLevels = 0;
    for (const char* name : {"levelConfigA", "levelConfigB", "levelConfigC", "levelConfigMax", "miniLevelConfig"})
    {
        SCOPED_TRACE(name);
        auto file = LevelDataCodec::DecodeLevelFile(ReadLevelFile(name));
        ASSERT_TRUE(file.Ok()) << file.error;
        for (const auto& entry : *file.value)
        {
            SCOPED_TRACE("level " + std::to_string(entry.LevelId));
            ASSERT_TRUE(entry.detailRaw);
            // The detail is stored as Base64 text inside the level entry and has to be turned back
            // into bytes before it can be unpacked.
            const auto bytes = Base64Helper::Decode(*entry.detailRaw);
            ASSERT_TRUE(bytes);
            ForEachRotate(*bytes,
                          [&](const msgpack::object& rotate)
                          {
                              EXPECT_EQ(rotate.type, msgpack::type::FLOAT32);
                              // Wrapped in a string_view to compare the text; two plain char
                              // pointers would be compared by address.
                              if (std::string_view(name) == "levelConfigA") ++linesInMainLevels;
                          });
        }
    }
    EXPECT_GT(linesInMainLevels, 0) << "level 38 has butterfly lines";
}
} // namespace
} // namespace Orvik
