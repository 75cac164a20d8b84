// Bytes from outside never crash the level decoders: every mutation of a valid level
// either decodes (and then encodes again) or fails with a message.

#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"

#include <gtest/gtest.h>
#include <random>

namespace Orvik
{
namespace
{
using namespace Constant;

// Combines several record types, optional lists and a producer so that random edits reach many
// decoder branches. The target count 300 needs a multi-byte integer, which gives edits a
// length-dependent value to break.
LevelDetailDefinition RichLevel()
{
    LevelDetailDefinition d;
    d.numStep = 30;
    d.numColor = 4;
    d.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green};
    d.targets = {{LevelTargetType::BlockerBox, 4}, {LevelTargetType::BaseRed, 300}};
    auto box = std::make_shared<TilePropertyExtBlocker>();
    box->Level = 2;
    auto curtain = std::make_shared<TilePropertyExtCurtain>();
    curtain->Row = 2;
    curtain->Col = 3;
    curtain->ParentIndex = 30;
    auto line = std::make_shared<TilePropertyExButterflyLine>();
    line->IndexGroup = {10, 12};
    line->Rotate = 90.0f;
    auto egg = std::make_shared<TilePropertyLuckyEgg>();
    egg->Inner = {ExploderType::Row};
    egg->HasInnerWeight = true;
    egg->InnerWeight = {1};
    d.tiles = {LevelTileDefinition{{0, 1, 2, 3}, {TilePropertyDefinition{BoardTileType::Box, box}}},
               LevelTileDefinition{{30}, {TilePropertyDefinition{BoardTileType::Curtain, curtain}}},
               LevelTileDefinition{{11},
                                   {TilePropertyDefinition{BoardTileType::ButterflyBalloonLine, line},
                                    TilePropertyDefinition{BoardTileType::LuckyEgg, egg}}}};
    ProducerPresetDefintion preset;
    preset.ProducerItem = {{1, {ProducerPresetItemDefintion{ProducerItemType::Coconut, 2, 1, nullptr}}}};
    preset.ItemMinMaxDic = {{ProducerItemType::Coconut, {0, 3}}};
    d.produce = {preset};
    return d;
}

TEST(LevelDecodeMutationTest, MutatedBytesDecodeOrFailCleanly)
{
    const std::string valid = LevelDataCodec::EncodeLevelDetail(RichLevel());
    // The fixed seed, used with plain % instead of a library distribution, yields the same
    // mutations on every run, so a failing round can be reproduced.
    std::mt19937 rng(12345);
    int decoded = 0;
    for (int round = 0; round < 4000; ++round)
    {
        std::string bytes = valid;
        // One to four edits per round, each applied to the result of the one before.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e)
        {
            const size_t at = rng() % bytes.size();
            switch (rng() % 3)
            {
            case 0:
                bytes[at] = static_cast<char>(rng() & 0xff);
                break;
            case 1:
                // erase cuts the count at the end of the string, so removing up to three bytes
                // near the end is allowed.
                bytes.erase(at, 1 + rng() % 3);
                break;
            default:
                bytes.insert(at, 1, static_cast<char>(rng() & 0xff));
                break;
            }
            // Keeps the string non-empty for the next edit, where rng() % bytes.size() would
            // otherwise divide by zero. 0x90 is an empty array.
            if (bytes.empty()) bytes = "\x90";
        }
        auto r = LevelDataCodec::DecodeLevelDetailBytes(bytes);
        if (r.Ok())
        {
            ++decoded;
            // The verdict is ignored, as a mutated level may well break the rules; the check only
            // has to return.
            LevelValidator::Check(**r.value);
            auto again = LevelDataCodec::DecodeLevelDetailBytes(LevelDataCodec::EncodeLevelDetail(**r.value));
            EXPECT_TRUE(again.Ok()) << again.error;
        }
        else
        {
            EXPECT_FALSE(r.error.empty());
        }
    }
    // Without this, the loop would also pass if every mutation were rejected and the branch above
    // never ran.
    EXPECT_GT(decoded, 0);
}
} // namespace
} // namespace Orvik
