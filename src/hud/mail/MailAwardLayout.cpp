#include "hud/mail/MailAwardLayout.h"

namespace Orvik
{
MailAwardPlacement PlaceMailAwards(int count)
{
    if (count <= 0) return {};
    if (count <= 4) return {MailAwardParent::Small, 0.65f, 0};
    if (count <= 9) return {MailAwardParent::Large, 0.5f, count};
    return {MailAwardParent::Many, 0.5f, 0};
}

MailFlySlot MailFlySlotOf(int index, int count)
{
    if (count <= 1) return {0.0f, 3, 0.0f};
    return {120.0f * static_cast<float>(index % 3 - 1), index / 3 + 3, 0.2f * static_cast<float>(index)};
}
} // namespace Orvik
