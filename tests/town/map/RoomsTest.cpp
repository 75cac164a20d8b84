/*
 * Covers how a room hands out its points, when it takes them back, and in which room a character
 * starts. A drawn point is marked Using, so each draw changes what the next one can choose from.
 * The draw itself is a callback that gets the number of free points and returns an index among
 * them, which lets the tests fix the choice.
 */
#include "town/map/Rooms.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::Town;

// Positions are in hundredths of a world unit: the point with id 3 gets x 30 and y -3, which is
// 0.3 and -0.03 in the world.
LogicRoom RoomWith(std::initializer_list<int32_t> ids)
{
    LogicRoom room;
    for (int32_t id : ids)
        room.AddLogicRoomPoint({id, id * 10, -id, 1});
    return room;
}

TEST(RoomsTest, EveryFreePointCanBeDrawnTheLastOneIncluded)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> taken;
        int32_t draw;
        int32_t expected;
    };
    const Case cases[] = {
        {.name = "first of three", .taken = {}, .draw = 0, .expected = 1},
        {.name = "last of three", .taken = {}, .draw = 2, .expected = 3},
        {.name = "last of the free ones", .taken = {3}, .draw = 1, .expected = 2},
        {.name = "one free point", .taken = {1, 3}, .draw = 0, .expected = 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogicRoom room = RoomWith({1, 2, 3});
        for (int32_t id : c.taken)
            room.FindPoint(id)->PointState = eRoomPointState::Using;
        int32_t asked = 0;
        LogicRoomPoint* point = room.CaleBornRoomPoint(
            [&](int32_t count)
            {
                asked = count;
                return c.draw;
            });
        ASSERT_NE(point, nullptr);
        // Only free points are counted and indexed. With point 3 taken the callback is told 2, and
        // index 1 then means point 2.
        EXPECT_EQ(asked, int32_t(3 - c.taken.size()));
        EXPECT_EQ(point->nPointId, c.expected);
        EXPECT_EQ(point->PointState, eRoomPointState::Using);
    }
}

TEST(RoomsTest, AFullRoomFreesItsPointsOnTheFirstWalkRequest)
{
    LogicRoom room = RoomWith({1, 2});
    const auto first = [](int32_t) { return 0; };
    ASSERT_NE(room.CalePathRoomPoint(first), nullptr);
    ASSERT_NE(room.CalePathRoomPoint(first), nullptr);
    EXPECT_EQ(room.CalePathRoomPoint(first), nullptr); // frees them all
    EXPECT_EQ(room.CaleLegalRoomPoint({1, 2}).size(), 2u);
    EXPECT_NE(room.CalePathRoomPoint(first), nullptr);
    // Appearing points are not freed that way.
    LogicRoom born = RoomWith({1});
    ASSERT_NE(born.CaleBornRoomPoint(first), nullptr);
    // Asked twice on purpose: a walk request would also fail once, but it would free the points
    // and succeed the next time.
    EXPECT_EQ(born.CaleBornRoomPoint(first), nullptr);
    EXPECT_EQ(born.CaleBornRoomPoint(first), nullptr);
}

TEST(RoomsTest, PointsOutsideTheCameraAndWorldPositions)
{
    LogicRoom room = RoomWith({1, 2, 3});
    // Point 2 is out of the camera's sight too, so only its Using state keeps it out of the
    // result.
    room.FindPoint(2)->PointState = eRoomPointState::Using;
    // World x of the points: 0.1, 0.2 (taken) and 0.3 (seen).
    const auto hidden = room.GetNotInCameraRoomPoints([](float x, float) { return x > 0.25f; });
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0]->nPointId, 1);
    LogicRoomPoint p{1001, 520, -340};
    EXPECT_FLOAT_EQ(p.WorldX(), 5.2f);
    EXPECT_FLOAT_EQ(p.WorldY(), -3.4f);
}

TEST(RoomsTest, PassersByLiveOutdoorsUntilTheDownloadIsComplete)
{
    LogicNpc early(eNpcType::Npc_Passerby, 6, 1, false, 0);
    EXPECT_EQ(early.BornRoomId(false), -3);
    LogicNpc other(eNpcType::Npc_Passerby, 7, 1, false, 1);
    EXPECT_EQ(other.BornRoomId(false), -2);
    EXPECT_EQ(other.BornRoomId(true), -1); // every outdoor point once downloaded
    // The same object keeps answering -1 once it has been asked with true, even when the flag is
    // false again.
    EXPECT_EQ(other.BornRoomId(false), -1);
    LogicNpc support(eNpcType::Npc_Support, 2, 1, false, 1);
    EXPECT_EQ(support.BornRoomId(true), 1);
}

} // namespace
