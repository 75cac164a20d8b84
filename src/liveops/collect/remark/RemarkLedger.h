#pragma once
// The purchase remarks already delivered on this device for this player, kept as a saved set
// so a remark the login answer lists again (before the server has the cached delivery, or
// after a restart) pays nothing the second time. A remark is known by its purchase time,
// shop id and chest order. The set is stored in the per-player settings as a JSON array of
// [reqTime, shopId, index] triples, the newest last, at most Capacity of them.

#include "net/protocol/ProtocolRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Orvik
{
class RemarkLedger
{
public:
    static constexpr const char* SettingName = "DeliveredRemarks";
    static constexpr size_t Capacity = 256;
    using Key = std::tuple<int64_t, int32_t, int32_t>;

    static Key KeyOf(const Communication::RemarkInfoRef& remark)
    {
        return {remark.ReqTime, remark.ShopId, remark.Index};
    }
    // Reads the stored text; a bad text is logged and read as the entries it holds up to the
    // fault (none when it is not an array).
    static std::vector<Key> Decode(std::string_view text);
    static std::string Encode(const std::vector<Key>& keys);

    // Loaded from and saved to the per-player settings.
    static std::vector<Key> Load();
    static bool IsDelivered(const std::vector<Key>& keys, const Key& key);
    // Adds and saves at once; the oldest entries go beyond Capacity.
    static void MarkDelivered(std::vector<Key>& keys, const Key& key);
};
} // namespace Orvik
