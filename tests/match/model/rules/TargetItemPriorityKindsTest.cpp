// The weight a plane gives every blocker kind, at each level of the part its level sits in
// (a levelled blocker's Blocker, a levelled piece's Level), pinned kind by kind so that moving
// a kind's weights to its entry keeps every answer.
#include "RulesTestSupport.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/rules/TargetItemPriority.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;

namespace
{
// A kind's weight at each level 0..4 of the part its level sits in.
using Weights = std::array<int, 5>;

// Measures one kind by experiment: puts the piece on cell 0 with the given part at each level and
// records the weight returned. The board has no goals, so the numbers come from the piece and its
// part alone.
template <class Part> Weights WeightsOf(Constant::ItemType piece)
{
    Weights out{};
    // The upper bound must match the length of Weights; a longer loop would write past the end of
    // the array.
    for (int level = 0; level <= 4; ++level)
    {
        // A new board for each level keeps the part added in one pass from still being there in
        // the next.
        RuleBoard b(".");
        ItemData& item = *b.Board().GetItem(0);
        item.SetItemType(piece);
        // The part is added whether or not the kind normally carries it. That is how Box gets a
        // row of zeros for its Level part while its Blocker part gives 0, 15, 10, 10, 10.
        item.AddComponent<Part>(level);
        out[static_cast<size_t>(level)] = TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0);
    }
    return out;
}

// Both parts are pinned for each kind, so a kind that starts to react to the part it used to
// ignore also fails the comparison.
struct PinnedWeights
{
    Weights atBlockerLevel; // its level in a Blocker part (a levelled blocker)
    Weights atPieceLevel;   // its level in a Level part (a levelled piece)
    // Compares both arrays element by element; the check in the test below relies on it.
    bool operator==(const PinnedWeights&) const = default;
};

// Writes the weights as a brace initializer, such as {0, 15, 10, 10, 10}, so the text fits
// straight into the table.
std::string Text(const Weights& weights)
{
    std::string out;
    for (int w : weights)
        out += (out.empty() ? "" : ", ") + std::to_string(w);
    return "{" + out + "}";
}

// Expected weights keyed by the row name of the kind. Level 0 is not zero everywhere: Coconut,
// Conch, JewelCase and WishBottle give 10 there, and LuckyEgg gives 1. Nor do weights simply fall
// with the level: Ore rises from 10 to 15 and then drops to 0, and BlackBag rises from 15 to 20 at
// level 3.
const std::map<std::string, PinnedWeights>& Pinned()
{
    // Built once, on the first call. A std::map built from a list keeps the first of two entries
    // with the same key, so a repeated name would be dropped silently.
    static const std::map<std::string, PinnedWeights> pinned = {
        {"Box", {.atBlockerLevel = {0, 15, 10, 10, 10}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"BoomBox", {.atBlockerLevel = {0, 15, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"SurfBoard", {.atBlockerLevel = {0, 20, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Effigy", {.atBlockerLevel = {0, 20, 20, 20, 20}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Coconut", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {10, 10, 10, 10, 10}}},
        {"Conch", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {10, 10, 10, 10, 10}}},
        {"MailBox", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Jam", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Plate", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"FishPole", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"ColorBox", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"JewelCase", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {10, 10, 10, 10, 10}}},
        {"Oven", {.atBlockerLevel = {0, 20, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"WishBottle", {.atBlockerLevel = {10, 10, 10, 10, 10}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"DoubleConch", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"SandTown", {.atBlockerLevel = {0, 20, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Pony", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 20, 20, 20, 20}}},
        {"Flower", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 15, 15, 15, 15}}},
        {"Donut", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Crab", {.atBlockerLevel = {0, 20, 15, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"CandleHolder", {.atBlockerLevel = {0, 20, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Ore", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 10, 15, 0, 0}}},
        {"PlateMaker", {.atBlockerLevel = {0, 20, 15, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Camera", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"ButterflyBalloon", {.atBlockerLevel = {0, 20, 17, 15, 15}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"ButterflyLightBox", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"BabyElephant", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 20, 0, 0, 0}}},
        {"FishPoleOther", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"BlackBag", {.atBlockerLevel = {0, 15, 15, 20, 20}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"Shovel", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"OtherShovel", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"OtherCandleHolder", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"OtherButterflyLightBox", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
        {"LuckyEgg", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {1, 1, 1, 1, 1}}},
        {"Chain", {.atBlockerLevel = {0, 0, 0, 0, 0}, .atPieceLevel = {0, 0, 0, 0, 0}}},
    };
    return pinned;
}
} // namespace

TEST(TargetItemPriorityKindsTest, EveryKindWeighsAsPinned)
{
    // The walk goes over the rules' rows, not over the table. A new kind without a pinned entry
    // fails, but an entry whose kind no longer has a row is not noticed.
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        const PinnedWeights actual{.atBlockerLevel = WeightsOf<Blocker>(row.piece),
                                   .atPieceLevel = WeightsOf<Match::Level>(row.piece)};
        const auto it = Pinned().find(row.name);
        // The end() test must come first, since the iterator of an unknown name cannot be
        // dereferenced. EXPECT rather than ASSERT lets one run report every kind that differs, and
        // the message prints the measured weights as a finished table line.
        EXPECT_TRUE(it != Pinned().end() && it->second == actual)
            << "{\"" << row.name << "\", {.atBlockerLevel = " << Text(actual.atBlockerLevel)
            << ", .atPieceLevel = " << Text(actual.atPieceLevel) << "}},";
    }
}
