/*
 * Turns the saved text into a list of keys and back. A caller loads the list once, asks
 * IsDelivered for each remark and passes the same list to MarkDelivered, which changes it in place
 * and writes the whole of it back.
 */
#include "liveops/collect/remark/RemarkLedger.h"

#include "liveops/collect/CollectSeams.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Orvik
{
std::vector<RemarkLedger::Key> RemarkLedger::Decode(std::string_view text)
{
    std::vector<Key> keys;
    // With exceptions off, broken JSON gives a discarded value, which is not an array and so ends
    // in the branch below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array())
    {
        Platform::Log::Error("the delivered remark set is not a list; it is read as empty");
        return keys;
    }
    for (const nlohmann::json& e : j)
    {
        if (!e.is_array() || e.size() != 3 || !e[0].is_number_integer() || !e[1].is_number_integer() ||
            !e[2].is_number_integer())
        {
            Platform::Log::Error("a delivered remark entry is not [time, shop, index]; it is dropped");
            continue;
        }
        const int64_t shop = e[1].get<int64_t>();
        const int64_t index = e[2].get<int64_t>();
        // Checked in 64 bits before narrowing, because a cut-off number could match the key of
        // another remark.
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        if (shop < lo || shop > hi || index < lo || index > hi)
        {
            Platform::Log::Error("a delivered remark entry is out of range; it is dropped");
            continue;
        }
        keys.emplace_back(e[0].get<int64_t>(), static_cast<int32_t>(shop), static_cast<int32_t>(index));
        // The newest entries stand last, so the front is what an overlong text loses.
        if (keys.size() > Capacity) keys.erase(keys.begin());
    }
    return keys;
}

std::string RemarkLedger::Encode(const std::vector<Key>& keys)
{
    nlohmann::json j = nlohmann::json::array();
    for (const auto& [time, shop, index] : keys)
        j.push_back({time, shop, index});
    return j.dump();
}

std::vector<RemarkLedger::Key> RemarkLedger::Load()
{
    const std::optional<std::string> text = Collect::PlayerGet(SettingName);
    return text ? Decode(*text) : std::vector<Key>{};
}

bool RemarkLedger::IsDelivered(const std::vector<Key>& keys, const Key& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void RemarkLedger::MarkDelivered(std::vector<Key>& keys, const Key& key)
{
    // A known key keeps its place and costs no save.
    if (IsDelivered(keys, key)) return;
    keys.push_back(key);
    while (keys.size() > Capacity)
        keys.erase(keys.begin());
    Collect::PlayerSet(SettingName, Encode(keys));
}
} // namespace Orvik
