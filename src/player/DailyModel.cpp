/*
 * Holds the day's record in memory and moves it to and from a JSON file through PlayerDataManager.
 * ReadCache takes over whatever valid record the file has, whatever its date; getData then
 * compares the date and starts afresh if the day has changed. Changes made through the reference
 * from getData reach the disk only when WriteCache runs.
 */
#include "player/DailyModel.h"

#include "frame/time/WallClock.h"
#include "platform/core/Log.h"
#include "player/PlayerDataManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
// Zero padding gives one spelling per day, such as 2024/03/07, so getData can compare days as
// plain text.
std::string Today()
{
    const DateTime now = WallClock::Now();
    return fmt::format("{:04}/{:02}/{:02}", now.Year(), now.Month(), now.Day());
}
} // namespace

// The reference points into _data: a later call on a new day resets the same record under it, and
// Clear ends its life.
DailyData& DailyModel::getData()
{
    const std::string today = Today();
    if (!_data || _data->time != today)
    {
        _data = DailyData{};
        _data->time = today;
    }
    return *_data;
}

std::string DailyModel::ToJson(const DailyData& data)
{
    nlohmann::json object = {{"time", data.time}, {"showSignLevel", data.showSignLevel}};
    // An unset day is written as null, which FromJson reads the same way as a missing key.
    object["showSignTime"] = data.showSignTime ? nlohmann::json(*data.showSignTime) : nlohmann::json(nullptr);
    return object.dump();
}

std::optional<DailyData> DailyModel::FromJson(const std::string& text)
{
    // With exceptions off, bad text gives a discarded value, which the is_object check refuses.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    DailyData data;
    if (const auto it = object.find("time"); it != object.end() && !it->is_null())
    {
        if (!it->is_string()) return std::nullopt;
        data.time = it->get<std::string>();
    }
    if (const auto it = object.find("showSignLevel"); it != object.end() && !it->is_null())
    {
        if (!it->is_number_integer()) return std::nullopt;
        // Read as 64 bits first, so that 3000000000 is refused instead of wrapping to a negative
        // level.
        const int64_t level = it->get<int64_t>();
        if (level < INT32_MIN || level > INT32_MAX) return std::nullopt;
        data.showSignLevel = static_cast<int32_t>(level);
    }
    if (const auto it = object.find("showSignTime"); it != object.end() && !it->is_null())
    {
        if (!it->is_string()) return std::nullopt;
        data.showSignTime = it->get<std::string>();
    }
    return data;
}

bool DailyModel::WriteCache()
{
    if (!_data) return false;
    return PlayerDataManager::SaveString(CacheFileName, ToJson(*_data));
}

void DailyModel::ReadCache()
{
    const std::optional<std::string> text = PlayerDataManager::LoadString(CacheFileName);
    if (!text) return;
    std::optional<DailyData> data = FromJson(*text);
    if (!data)
    {
        // Kept as it is on disk; the next updateData replaces it.
        Platform::Log::Warning("DailyCache.dat of player {0} is not a daily record; the record starts empty",
                               PlayerDataManager::PlayerId());
        return;
    }
    _data = std::move(data);
}

void DailyModel::RemoveCache()
{
    PlayerDataManager::Delete(CacheFileName);
}
} // namespace Orvik
