#pragma once
// Where the mail window puts a mail's attachments and its fly-out copies. Up to four sit in
// the small row at scale 0.65; five to nine on the points of their set at scale 0.5; more
// than nine (no point set) in the grid container at scale 0.5, so nothing is lost or looked
// up out of range.

#include <cstdint>

namespace Orvik
{
enum class MailAwardParent : int32_t
{
    None = 0,  // no attachment
    Small = 1, // smallContent, laid out by its row
    Large = 2, // largeContent, at the world positions of Point<pointSet>'s children
    Many = 3,  // manyContent, laid out by its grid
};

struct MailAwardPlacement
{
    MailAwardParent parent = MailAwardParent::None;
    float scale = 1.0f;
    int pointSet = 0; // 5 to 9 for Large
    // The small row's own scale (the row as wide as the box allows, up to 1.4) and the box behind
    // the attachments: one row a short box, raised to share the room evenly with the text and
    // the buttons; two or three rows the tall one.
    float rowScale = 1.0f;
    float coverHeight = 420.0f;
    float coverY = -170.0f;
    // The height the window gives up under the short box (its buttons raised to it, the window
    // kept centred), so one row of attachments sits in a window its size, not in the tall one.
    float trim = 0.0f;
};
MailAwardPlacement PlaceMailAwards(int count);

// The height, under an attachment's middle, of its count or its time's plate: one line for all
// of a mail's attachments, whatever the scale of their pictures.
inline constexpr float MailLabelRow = -104.0f;

// A fly-out copy i of n: its local x under flyTransform (three columns), its sorting order
// above the window and its start delay in seconds.
struct MailFlySlot
{
    float x = 0.0f;
    int orderAbove = 3;
    float delay = 0.0f;
};
MailFlySlot MailFlySlotOf(int index, int count);
} // namespace Orvik
