// The weight a plane gives every blocker kind, at each level of the part its level sits in
// (a levelled blocker's Blocker, a levelled piece's Level), pinned kind by kind so that moving
// a kind's weights to its entry keeps every answer.
#include "RulesTestSupport.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/rules/TargetItemPriority.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;

namespace
{
// "b:<weights at Blocker levels 0..4> l:<weights at Level levels 0..4>"
template <class Part> std::string WeightsOf(Constant::ItemType piece)
{
    std::string out;
    for (int level = 0; level <= 4; ++level)
    {
        RuleBoard b(".");
        ItemData& item = *b.Board().GetItem(0);
        item.SetItemType(piece);
        item.AddComponent<Part>(level);
        if (!out.empty()) out += ',';
        out += std::to_string(TargetItemPriority::GetMaxPriorityTarget(b.Board(), 0));
    }
    return out;
}

const std::map<std::string, std::string>& Pinned()
{
    static const std::map<std::string, std::string> pinned = {
        {"Box", "b:0,15,10,10,10 l:0,0,0,0,0"},
        {"BoomBox", "b:0,15,15,15,15 l:0,0,0,0,0"},
        {"SurfBoard", "b:0,20,15,15,15 l:0,0,0,0,0"},
        {"Effigy", "b:0,20,20,20,20 l:0,0,0,0,0"},
        {"Coconut", "b:0,0,0,0,0 l:10,10,10,10,10"},
        {"Conch", "b:0,0,0,0,0 l:10,10,10,10,10"},
        {"MailBox", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"Jam", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"Plate", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"FishPole", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"ColorBox", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"JewelCase", "b:0,0,0,0,0 l:10,10,10,10,10"},
        {"Oven", "b:0,20,15,15,15 l:0,0,0,0,0"},
        {"WishBottle", "b:10,10,10,10,10 l:0,0,0,0,0"},
        {"DoubleConch", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"SandTown", "b:0,20,15,15,15 l:0,0,0,0,0"},
        {"Pony", "b:0,0,0,0,0 l:0,20,20,20,20"},
        {"Flower", "b:0,0,0,0,0 l:0,15,15,15,15"},
        {"Donut", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"Crab", "b:0,20,15,0,0 l:0,0,0,0,0"},
        {"CandleHolder", "b:0,20,15,15,15 l:0,0,0,0,0"},
        {"Ore", "b:0,0,0,0,0 l:0,10,15,0,0"},
        {"PlateMaker", "b:0,20,15,15,15 l:0,0,0,0,0"},
        {"Camera", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"ButterflyBalloon", "b:0,20,17,15,15 l:0,0,0,0,0"},
        {"ButterflyLightBox", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"BabyElephant", "b:0,0,0,0,0 l:0,20,0,0,0"},
        {"FishPoleOther", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"BlackBag", "b:0,15,15,20,20 l:0,0,0,0,0"},
        {"Shovel", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"OtherShovel", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"OtherCandleHolder", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"OtherButterflyLightBox", "b:0,0,0,0,0 l:0,0,0,0,0"},
        {"LuckyEgg", "b:0,0,0,0,0 l:1,1,1,1,1"},
        {"Chain", "b:0,0,0,0,0 l:0,0,0,0,0"},
    };
    return pinned;
}
} // namespace

TEST(TargetItemPriorityKindsTest, EveryKindWeighsAsPinned)
{
    for (const BlockerKinds::Row& row : BlockerKinds::Rows())
    {
        const std::string actual = "b:" + WeightsOf<Blocker>(row.piece) + " l:" + WeightsOf<Match::Level>(row.piece);
        const auto it = Pinned().find(row.name);
        EXPECT_TRUE(it != Pinned().end() && it->second == actual) << "{\"" << row.name << "\", \"" << actual << "\"},";
    }
}
