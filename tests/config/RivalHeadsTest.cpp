#include "config/RivalHeads.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// A rival never wears the player's head, and the four rivals of a race wear four heads.
TEST(RivalHeadsTest, RivalsWearHeadsOfTheirOwn)
{
    const struct
    {
        const char* own;
        const char* first;
    } cases[] = {{.own = "head2", .first = "head1"}, {.own = "head1", .first = "head2"}, {.own = "", .first = "head1"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.own);
        std::set<std::string> worn;
        for (int i = 0; i < 4; ++i)
            worn.insert(Orvik::RivalHeads::Of(i, c.own));
        EXPECT_EQ(worn.size(), 4u);
        EXPECT_FALSE(worn.contains(c.own));
        EXPECT_EQ(Orvik::RivalHeads::Of(0, c.own), c.first);
    }
    EXPECT_EQ(Orvik::RivalHeads::Of(9, "head1"), "head2") << "more rivals than avatars repeat the heads";
}
