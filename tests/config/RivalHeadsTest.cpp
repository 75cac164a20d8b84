#include "config/RivalHeads.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// A rival never wears the player's head (a player who chose none shows the first), and the
// four rivals of a race wear four heads.
TEST(RivalHeadsTest, RivalsWearHeadsOfTheirOwn)
{
    const struct
    {
        const char* own;
        const char* shown; // the head the player's own row shows
        const char* first;
    } cases[] = {{.own = "head2", .shown = "head2", .first = "head1"},
                 {.own = "head1", .shown = "head1", .first = "head2"},
                 {.own = "", .shown = "head1", .first = "head2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.own);
        std::set<std::string> worn;
        for (int i = 0; i < 4; ++i)
            worn.insert(Orvik::RivalHeads::Of(i, c.own));
        EXPECT_EQ(worn.size(), 4u);
        EXPECT_FALSE(worn.contains(c.shown));
        EXPECT_EQ(Orvik::RivalHeads::Of(0, c.own), c.first);
    }
    EXPECT_EQ(Orvik::RivalHeads::Of(9, "head1"), "head2") << "more rivals than avatars repeat the heads";
}
