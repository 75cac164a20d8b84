#include "hud/mail/MailAwardLayout.h"

#include <algorithm>

namespace Orvik
{
namespace
{
constexpr float ItemWidth = 180.0f;  // the attachment template's width
constexpr float RowSpacing = 16.0f;  // the small row's spacing
constexpr float RowRoom = 480.0f;    // the box's width, less a margin clear of its frame
constexpr float MaxRowScale = 1.4f;  // past this one attachment would crowd the short box
constexpr float ShortCover = 260.0f; // one row of attachments and its margins
constexpr float ShortCoverY = -113.0f;
constexpr float ShortTrim = 120.0f; // the buttons then stand 35 under the short box
} // namespace

MailAwardPlacement PlaceMailAwards(int count)
{
    if (count <= 0) return {};
    if (count <= 4)
    {
        const float row = static_cast<float>(count) * ItemWidth * 0.65f + static_cast<float>(count - 1) * RowSpacing;
        return {
            MailAwardParent::Small, 0.65f, 0, std::min(MaxRowScale, RowRoom / row), ShortCover, ShortCoverY, ShortTrim};
    }
    if (count <= 9) return {MailAwardParent::Large, 0.5f, count};
    return {MailAwardParent::Many, 0.5f, 0};
}

MailFlySlot MailFlySlotOf(int index, int count)
{
    if (count <= 1) return {0.0f, 3, 0.0f};
    return {120.0f * static_cast<float>(index % 3 - 1), index / 3 + 3, 0.2f * static_cast<float>(index)};
}
} // namespace Orvik
