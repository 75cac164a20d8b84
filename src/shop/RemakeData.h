#pragma once
// The purchase remark that screens selling event products attach to an order, and the
// pending order entry of a running payment.

#include <cstdint>
#include <string>

namespace Orvik
{
struct RemakeData
{
    int64_t reqTime = 0; // Unix ms when the purchase was asked for
    int32_t index = 0;   // position of the product within its event
    int32_t scene = 0;   // 1 the chain of treasure chests, 0 when not set
    int32_t shopId = 0;
    int32_t cycle = 0;
    int32_t activityId = 0;

    // Compact JSON with exactly the six keys in this order.
    std::string ToJson() const;
};
} // namespace Orvik
