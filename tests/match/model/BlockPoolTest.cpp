/*
 * Checks that pooled shared objects reuse freed blocks and are still constructed and destroyed
 * once each, also when more blocks are freed than the pool keeps.
 */
#include "match/model/BlockPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Orvik::Match;

namespace
{
// Raises the caller's counter when built and lowers it when destroyed, so the counter must outlive
// the object.
struct Counted
{
    explicit Counted(int& lives, int value) : lives(lives), value(value) { ++lives; }
    ~Counted() { --lives; }
    int& lives;
    int value;
};
} // namespace

TEST(BlockPoolTest, AFreedBlockIsTakenByTheNextObjectAndEveryObjectIsDestroyed)
{
    int lives = 0;
    auto first = MakePooledShared<Counted>(lives, 1);
    const void* block = first.get();
    first.reset();
    EXPECT_EQ(lives, 0);

    auto second = MakePooledShared<Counted>(lives, 2);
    // An equal address shows the reuse; it holds because nothing takes a block between the reset
    // and this call.
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(lives, 1);
}

TEST(BlockPoolTest, MoreFreedBlocksThanTheListKeepsGoBackToTheHeap)
{
    int lives = 0;
    // Fifty over the limit, so that clearing the vector overflows the kept list.
    constexpr int Made = BlockPool<64, 8>::MaxKept + 50;
    std::vector<std::shared_ptr<Counted>> many;
    for (int i = 0; i < Made; ++i)
        many.push_back(MakePooledShared<Counted>(lives, i));
    EXPECT_EQ(lives, Made);
    many.clear();
    EXPECT_EQ(lives, 0);
    // Every object made after that still works, whether its block came from the list or not.
    for (int i = 0; i < Made; ++i)
        many.push_back(MakePooledShared<Counted>(lives, i));
    for (int i = 0; i < Made; ++i)
        EXPECT_EQ(many[static_cast<size_t>(i)]->value, i);
}
