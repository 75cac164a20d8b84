#pragma once
// The heads the race's and the ranked events' rivals wear, shared by the game server and the
// client's preview: the avatars in order, the player's own left out, so no rival shows the
// player's face.

#include <string>
#include <string_view>

namespace Orvik::RivalHeads
{
inline constexpr int AvatarCount = 8; // "head1" .. "head8"

// A player who has chosen no head shows the first, as the head frame does.
inline constexpr std::string_view UnchosenHead = "head1";

// The head of rival `index` (from 0) beside a player wearing `own`.
inline std::string Of(int index, std::string_view own)
{
    const std::string_view worn = own.empty() ? UnchosenHead : own;
    for (int head = 1, seen = 0; head <= AvatarCount; ++head)
    {
        std::string name = "head" + std::to_string(head);
        if (name != worn && seen++ == index) return name;
    }
    return "head" + std::to_string(index % AvatarCount + 1); // more rivals than avatars: they repeat
}
} // namespace Orvik::RivalHeads
