#pragma once
// The race line-up as the race panel shows it: the snapshot text kept between openings, and
// the lane arithmetic (where a boat stands, who leads). Pure functions, no state.

#include "net/protocol/records/RankRefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::SailingLineup
{
using Rows = std::vector<Communication::RankUserDataRef>;

// The snapshot rows keep Name, AvatarFont, Head, AvatarFrame, Score, DataType and PlayerId.
Rows Snapshot(const Rows& lineup);
// A JSON array of objects by field name; PlayerId is written as a 64-bit integer.
std::string Write(const Rows& rows);
// None (with an error logged) when the text is not such an array: bad JSON, a row that is
// not an object, a field of the wrong type, or an id that is not a whole number in range.
std::optional<Rows> Read(std::string_view text);

// The snapshot row of the same racer, found by id (rows may come in another order).
const Communication::RankUserDataRef* FindById(const Rows& rows, int64_t playerId);

// Local x of a boat at that streak: the course runs from startX to endX in target steps; a
// boat that reached the target stands 200 units past the finish. A target of 0 or less
// keeps every boat on the start line.
float BoatX(float startX, float endX, int target, int score);

// The lane that leads: the highest streak, and among equal streaks the later UpdateTime;
// a lane needs a streak above 0 (or an update time above 0) to lead. -1: nobody (the
// player's lane then carries the marker).
int LeaderIndex(const Rows& now);

// Places 1.. by streak, highest first; 0 when the player has no row. Ties keep the server's
// order (a stable sort), so the answer does not change from call to call.
int RankOf(const Rows& rows, int64_t uid);

// Index into the six boat pictures: the player's and the opponents' boat of a race level;
// levels beyond the pictures use the last pair.
int BoatPicture(int period, bool mine);
} // namespace Orvik::SailingLineup
