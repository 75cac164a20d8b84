/*
 * Checks the audit that finds unfilled slots in tables of callables and pointers. An X-list macro
 * declares a table, registering it gives the audit a lister, and Empty and Check run the listers
 * to find what is still unfilled. The registry and the stop-on-empty switch are shared by the
 * whole process, so the fixture resets both around each test. Other tests cover calls through
 * SEAM, tables listed per object by SeamInstance, and the exit of an asserting build, which is
 * tried in a child process.
 */
#include "platform/core/SeamAudit.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The slot names are literal: tests give the first a filler and leave the second without one, so
// one table shows both states.
#define SAMPLE_SEAMS(X) X(filled, int()) X(empty, void())
struct SampleSeams
{
    SEAM_TABLE(SampleSeams, SAMPLE_SEAMS)
};

// The comma in std::pair<int, int> stands outside any parentheses, so the preprocessor splits that
// entry there; whatever is passed as X has to take the type as variadic arguments.
#define LISTED_SEAMS(X)                                                                                                \
    X(count, int())                                                                                                    \
    X(press, void())                                                                                                   \
    X(pair, std::pair<int, int>(int a, int b)) /* a comma inside the signature */                                      \
    X(name, std::string(const std::string&))

struct ListedSeams
{
    // This line must stay exactly two lines above the __LINE__ - 2 below, which a test compares
    // with the reported declaredAt. Put nothing between them.
    SEAM_TABLE(ListedSeams, LISTED_SEAMS)
};
const unsigned listedSeamsLine = __LINE__ - 2;

// Static storage lets a lister without captures return it by reference. Its contents outlast a
// test, so a test that uses it starts by assigning {}.
ListedSeams g_listedSeams;

#define HANDED_SEAMS(X) X(store, int*) /* an interface the table hands on */
struct HandedSeams
{
    SEAM_TABLE(HandedSeams, HANDED_SEAMS)
};

std::vector<std::string> ListedNames(const std::vector<Platform::SeamSlot>& slots)
{
    std::vector<std::string> names;
    for (const Platform::SeamSlot& slot : slots)
        names.push_back(slot.slot);
    return names;
}

class SeamAuditTest : public ::testing::Test
{
protected:
    // With the stop left on, Check would end an asserting test process with code 70 at the first
    // empty slot instead of returning the count.
    void SetUp() override
    {
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(false);
    }
    void TearDown() override
    {
        Platform::SeamAudit::Clear();
        Platform::SeamAudit::SetStopOnEmpty(true);
    }
};

TEST_F(SeamAuditTest, ListsOnlyTheEmptySlots)
{
    SampleSeams seams;
    seams.filled = [] { return 1; };
    // The explicit return type keeps the lambda from returning a copy, which would hide later
    // changes. It refers to a local, so nothing may list this table after the test body; TearDown
    // clears the registry.
    Platform::SeamAudit::RegisterTable([&seams]() -> const SampleSeams& { return seams; });
    const auto empty = Platform::SeamAudit::Empty();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].table, "SampleSeams");
    EXPECT_EQ(empty[0].slot, "empty");
    EXPECT_EQ(Platform::SeamAudit::Check("test"), 1);

    // The lister reads the table at each check: a slot filled later is no longer listed.
    seams.empty = Platform::StandIn("SampleSeams.empty", "nothing to do here", [] {});
    seams.empty();
    EXPECT_TRUE(Platform::SeamAudit::Empty().empty());
}

TEST_F(SeamAuditTest, ASecondRegistrationOfATableReplacesTheFirst)
{
    // Both listers use the key "T" and report different slots, so a registry that kept both would
    // give two entries instead of only "b".
    Platform::SeamAudit::Register("T", [](std::vector<Platform::SeamSlot>& out) { out.push_back({"T", "a", false}); });
    Platform::SeamAudit::Register("T", [](std::vector<Platform::SeamSlot>& out) { out.push_back({"T", "b", false}); });
    const auto empty = Platform::SeamAudit::Empty();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].slot, "b");
    Platform::SeamAudit::Unregister("T");
    EXPECT_TRUE(Platform::SeamAudit::Empty().empty());
}

TEST_F(SeamAuditTest, AnXListTableListsEveryMemberInOrder)
{
    // Nothing but the X-list's slots: a member declared beside it would change the size.
    static_assert(sizeof(ListedSeams) == 4 * sizeof(std::function<void()>));
    const std::vector<std::string> names(std::begin(ListedSeams::SeamSlotNames), std::end(ListedSeams::SeamSlotNames));
    EXPECT_EQ(names, (std::vector<std::string>{"count", "press", "pair", "name"}));
    ListedSeams seams;
    std::vector<Platform::SeamSlot> listed;
    seams.SeamList(listed);
    EXPECT_EQ(ListedNames(listed), names);
    EXPECT_STREQ(ListedSeams::SeamTableName, "ListedSeams");
}

TEST_F(SeamAuditTest, FillingOneSlotFlipsOnlyItsEntry)
{
    // The order must match LISTED_SEAMS: index i picks the filler and also names the one entry
    // expected to be filled.
    const std::vector<std::function<void(ListedSeams&)>> fills = {
        [](ListedSeams& s) { s.count = [] { return 1; }; },
        [](ListedSeams& s) { s.press = [] {}; },
        [](ListedSeams& s) { s.pair = [](int a, int b) {
                                 return std::pair{a, b};
                             }; },
        [](ListedSeams& s) { s.name = [](const std::string& n) { return n; }; },
    };
    for (std::size_t i = 0; i < fills.size(); ++i)
    {
        // A new table each round, so fillers from earlier rounds cannot count.
        ListedSeams seams;
        fills[i](seams);
        std::vector<Platform::SeamSlot> listed;
        seams.SeamList(listed);
        ASSERT_EQ(listed.size(), fills.size());
        for (std::size_t j = 0; j < listed.size(); ++j)
            EXPECT_EQ(listed[j].filled, i == j) << listed[j].slot << " after filling slot " << i;
    }
}

TEST_F(SeamAuditTest, AnEmptySlotSaysWhereItsTableIsDeclaredAndFilled)
{
    // Every slot but press gets a filler, which leaves exactly one entry whose places can be
    // compared.
    g_listedSeams = {};
    g_listedSeams.count = [] { return 2; };
    g_listedSeams.pair = [](int a, int b) { return std::pair{b, a}; };
    g_listedSeams.name = [](const std::string& n) { return n; };
    // RegisterTable must stay on the very next line, because registeredAt reports the line of that
    // call and this constant works it out as __LINE__ + 1.
    const unsigned registeredLine = __LINE__ + 1;
    Platform::SeamAudit::RegisterTable([]() -> const ListedSeams& { return g_listedSeams; });
    const auto empty = Platform::SeamAudit::Empty();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].table, "ListedSeams");
    EXPECT_EQ(empty[0].slot, "press");
    EXPECT_EQ(empty[0].declaredAt, "tests/platform/core/SeamAuditTest.cpp:" + std::to_string(listedSeamsLine));
    EXPECT_EQ(empty[0].registeredAt, "tests/platform/core/SeamAuditTest.cpp:" + std::to_string(registeredLine));
    g_listedSeams = {};
}

TEST_F(SeamAuditTest, ACallOfAnEmptySlotAnswersItsFallback)
{
    ListedSeams seams;
    EXPECT_EQ(SEAM(seams, count).Or(7), 7);
    // Or takes the fallback first and the call's arguments after it. Empty, the slot gives {0, 0};
    // once the swapping filler is in, the same call turns 1, 2 into {2, 1}.
    EXPECT_EQ(SEAM(seams, pair).Or(std::pair{0, 0}, 1, 2), (std::pair{0, 0}));
    SEAM(seams, press)(); // logs once, does nothing
    int pressed = 0;
    seams.press = [&pressed] { ++pressed; };
    seams.pair = [](int a, int b) { return std::pair{b, a}; };
    SEAM(seams, press)();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(SEAM(seams, pair).Or(std::pair{0, 0}, 1, 2), (std::pair{2, 1}));
}

// An object that holds its own table, as a panel's flow holds its hooks.
struct SampleOwner
{
    SampleSeams seams;
    // Declared after seams on purpose: members are built in order and destroyed in reverse, so the
    // listing is gone before the table it reads.
    Platform::SeamInstance<SampleSeams> listed{seams, "SampleOwner"};
};

TEST_F(SeamAuditTest, EachLiveObjectsOwnTableIsListedWithItsOwner)
{
    std::vector<Platform::SeamSlot> empty;
    {
        SampleOwner first;
        first.seams.filled = [] { return 1; };
        // Held by pointer so that it can be destroyed halfway through, while first lives on.
        auto second = std::make_unique<SampleOwner>();
        empty = Platform::SeamAudit::Empty();
        ASSERT_EQ(empty.size(), 3u); // first's empty, second's filled and empty
        EXPECT_EQ(empty[0].table, "SampleSeams");
        EXPECT_EQ(empty[0].slot, "empty");
        // Both objects have the same table type and label, so only the number after "SampleOwner
        // #" tells their entries apart.
        EXPECT_NE(empty[0].owner, empty[1].owner);
        EXPECT_EQ(empty[0].owner.rfind("SampleOwner #", 0), 0u) << empty[0].owner;
        EXPECT_EQ(empty[0].registeredAt.rfind("tests/platform/core/SeamAuditTest.cpp:", 0), 0u);
        const std::string firstOwner = empty[0].owner;

        // A copy lists its own table: filling the copy's slot leaves the original's listed.
        SampleOwner copy = first;
        // The copy already took over the first slot's filler, so this completes it. With second
        // destroyed too, the one entry left belongs to first.
        copy.seams.empty = [] {};
        second.reset();
        empty = Platform::SeamAudit::Empty();
        ASSERT_EQ(empty.size(), 1u);
        EXPECT_EQ(empty[0].owner, firstOwner);
        first.seams.empty = [] {};
        EXPECT_TRUE(Platform::SeamAudit::Empty().empty());
        // Assigning an empty table does not end the listing: first shows both its slots again,
        // while the copy is still full, hence 2.
        first.seams = {};
        EXPECT_EQ(Platform::SeamAudit::Empty().size(), 2u);
    }
    // Gone with their owners.
    EXPECT_TRUE(Platform::SeamAudit::All().empty());
}

TEST_F(SeamAuditTest, ReadyAnswersWhetherTheSlotIsFilled)
{
    ListedSeams seams;
    EXPECT_FALSE(SEAM(seams, press).Ready());
    seams.press = [] {};
    EXPECT_TRUE(SEAM(seams, press).Ready());
    // A pointer slot answers the same.
    HandedSeams handed;
    // A null pointer counts as unfilled, like a std::function without a target.
    EXPECT_FALSE(SEAM(handed, store).Ready());
    int store = 0;
    handed.store = &store;
    EXPECT_TRUE(SEAM(handed, store).Ready());
}

TEST(SeamAuditDeathTest, AnUnfilledSlotStopsTheStartWithItsFileAndLine)
{
#if ORVIK_ASSERTS
    // The block runs in a child process, so clearing the registry and turning the stop on do not
    // reach the other tests. All four slots are empty, and the pattern looks for the message about
    // the first, count. Line numbers are matched as digits, so moving code does not break it.
    EXPECT_EXIT(
        {
            Platform::SeamAudit::Clear();
            Platform::SeamAudit::SetStopOnEmpty(true);
            g_listedSeams = {};
            Platform::SeamAudit::RegisterTable([]() -> const ListedSeams& { return g_listedSeams; });
            Platform::SeamAudit::Check("start-up");
        },
        ::testing::ExitedWithCode(70),
        "seam ListedSeams.count is empty \\(start-up\\); declared at tests/platform/core/SeamAuditTest.cpp:[0-9]+, "
        "filled at tests/platform/core/SeamAuditTest.cpp:[0-9]+");
#else
    GTEST_SKIP() << "release builds log and go on";
#endif
}

TEST(SeamAuditDeathTest, AnObjectsUnfilledSlotStopsTheStartWithItsOwner)
{
#if ORVIK_ASSERTS
    // The owner is built after Clear, since its SeamInstance enters the registry on construction
    // and Clear would remove it again. Only the second slot is left empty, and the message must
    // end with the numbered owner.
    EXPECT_EXIT(
        {
            Platform::SeamAudit::Clear();
            Platform::SeamAudit::SetStopOnEmpty(true);
            SampleOwner owner;
            owner.seams.filled = [] { return 1; };
            Platform::SeamAudit::Check("start-up");
        },
        ::testing::ExitedWithCode(70),
        "seam SampleSeams.empty is empty \\(start-up\\); declared at tests/platform/core/SeamAuditTest.cpp:[0-9]+, "
        "filled at tests/platform/core/SeamAuditTest.cpp:[0-9]+ by SampleOwner #[0-9]+");
#else
    GTEST_SKIP() << "release builds log and go on";
#endif
}

TEST(SeamAuditDeathTest, AnAssertingBuildStopsOnAnEmptySlot)
{
#if ORVIK_ASSERTS
    // The entry is made by hand with only a table, a slot and the filled flag, so the pattern asks
    // for no places.
    EXPECT_EXIT(
        {
            Platform::SeamAudit::Clear();
            Platform::SeamAudit::SetStopOnEmpty(true);
            Platform::SeamAudit::Register("T",
                                          [](std::vector<Platform::SeamSlot>& out) {
                                              out.push_back({"T", "missing", false});
                                          });
            Platform::SeamAudit::Check("start-up");
        },
        ::testing::ExitedWithCode(70), "seam T.missing is empty");
#else
    GTEST_SKIP() << "release builds log and go on";
#endif
}
} // namespace
