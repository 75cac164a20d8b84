// A table's empty slots stand in by its X-list: each answers the empty value and logs its name
// once, and a slot the root filled keeps its filler.
#include "platform/core/StandInSlot.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
#define WALKED_SEAMS(X) X(count, int()) X(press, void(int times)) X(name, std::string())
struct WalkedSeams
{
    SEAM_TABLE(WalkedSeams, WALKED_SEAMS)
};

TEST(StandInSlotTest, TheWalkVisitsEverySlotOfTheListInItsOrder)
{
    WalkedSeams seams;
    std::vector<std::string> names;
    seams.SeamForEachSlot([&](auto&, const char* name) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"count", "press", "name"}));
}

TEST(StandInSlotTest, EachEmptySlotStandsInUnderItsNameAndAFilledOneKeepsItsFiller)
{
    Platform::SeamAudit::Clear();
    std::vector<std::string> lines;
    const int sink =
        Platform::Log::AddSink([&](const Platform::LogRecord& record) { lines.push_back(record.message); });
    WalkedSeams seams;
    seams.count = [] { return 7; };
    Platform::StandInEmptySlots(seams, "nothing here");
    EXPECT_EQ(seams.count(), 7);
    seams.press(3);
    seams.press(4);
    EXPECT_EQ(seams.name(), "");
    Platform::Log::RemoveSink(sink);
    Platform::SeamAudit::Clear();
    EXPECT_EQ(lines, (std::vector<std::string>{"stand-in WalkedSeams.press: nothing here",
                                               "stand-in WalkedSeams.name: nothing here"}));
}
} // namespace
