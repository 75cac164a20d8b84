/*
 * Keeps the waiting lives in memory and reaches the user data, the clock and the server through
 * the slots of m_Sources; the request time also goes into the player settings. InitData fills the
 * list, UpdateData fetches it again when a reported count differs, and UseLife takes claimed
 * entries off the front once the server has agreed. Both server calls remember m_Generation, so an
 * answer that arrives after Reset changes nothing.
 */
#include "team/ui/EnergyBagModel.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/core/Log.h"
#include "platform/core/StandInSlot.h"
#include "platform/framework/EventComponent.h"
#include "player/PlayerEvents.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <numeric>

namespace Orvik::EnergyBag
{
void EnergyBagModel::SetSources(Sources sources)
{
    // The composition root reads the player and the game server; a slot it left stands in.
    Platform::StandInEmptySlots(sources, "not wired: the bag reads no lives and asks no server");
    m_Sources = std::move(sources);
}

void EnergyBagModel::Reset()
{
    // No list differs from an empty one: Names gives null after a reset, but a pointer to an empty
    // vector once InitData ran without names.
    _nameList.reset();
    _requestTime = 0;
    m_Claiming = false;
    ++m_Generation;
}

void EnergyBagModel::InitData(const std::optional<std::vector<std::string>>& nameList, int64_t requestTime)
{
    _nameList = nameList.value_or(std::vector<std::string>());
    _requestTime = requestTime;
    StoreRequestTime(false);
}

void EnergyBagModel::SetRequestTime(int64_t timeMs)
{
    _requestTime = timeMs;
    StoreRequestTime(true);
}

void EnergyBagModel::UpdateRequestTime()
{
    // Whole seconds, as the server counts them.
    _requestTime = m_Sources.nowMs() / 1000 * 1000;
    StoreRequestTime(true);
}

void EnergyBagModel::StoreRequestTime(bool save)
{
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    if (settings == nullptr) return;
    settings->SetString(_energyKey, std::to_string(_requestTime));
    if (save) settings->Save();
}

int64_t EnergyBagModel::GetLastRequestTime()
{
    // Zero stands for no time in memory, as after Reset; the stored text is then read and kept for
    // later calls.
    if (_requestTime == 0)
        if (const PlayerSettingComponent* settings = Framework::HasPlayerSetting())
        {
            const std::string text = settings->GetString(_energyKey, "0");
            int64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be one non-negative number: "12x" stops before its end and
            // leaves _requestTime at 0.
            if (ec != std::errc() || end != text.data() + text.size() || value < 0)
                Platform::Log::Error("EnergyBagModel: stored \"{0}\" is not a time; taken as none", _energyKey);
            else
                _requestTime = value;
        }
    // Kept in milliseconds, handed out in seconds: 5000 gives 5.
    return _requestTime / 1000;
}

void EnergyBagModel::UpdateData(int32_t num)
{
    if (num == GetLiftCount()) return;
    const uint64_t generation = m_Generation;
    m_Sources.getEnergyBag(
        [this, generation](std::vector<std::string> names)
        {
            if (generation != m_Generation) return; // answered for a player who logged out
            _nameList = std::move(names);
        });
}

void EnergyBagModel::UseLife()
{
    if (GetLiftCount() == 0 || m_Claiming) return;
    // With a maximum of 5, 3 lives held and 4 waiting, room is 2 and two are claimed. Above the
    // maximum room is negative and nothing is sent.
    const int32_t room = m_Sources.energyMax() - m_Sources.energy();
    const int32_t count = std::min(room, GetLiftCount());
    if (count < 0) return;
    m_Claiming = true;
    const uint64_t generation = m_Generation;
    // the first `count` lives, each named once: the server takes an index at most once
    std::vector<int32_t> indexes(static_cast<size_t>(count));
    std::iota(indexes.begin(), indexes.end(), 0);
    m_Sources.exchangeEnergy(
        std::move(indexes),
        [this, count, generation]
        {
            if (generation != m_Generation) return;
            m_Claiming = false;
            if (!_nameList) return;
            // The list may have been replaced while the claim was out; erasing more than it now
            // holds would run past its end.
            const int32_t taken = std::min(count, GetLiftCount());
            _nameList->erase(_nameList->begin(), _nameList->begin() + taken);
            const int32_t before = m_Sources.energy();
            Track(before, before + taken, taken, GetLiftCount());
            if (taken > 0) m_Sources.addLives(taken);
        },
        [this, generation]
        {
            // A refused claim leaves the bag as it was; the next press tries again.
            if (generation == m_Generation) m_Claiming = false;
        });
}

void EnergyBagModel::Track(int32_t before, int32_t after, int32_t useCount, int32_t leftCount)
{
    // UseLife calls Track before addLives, so an exception that escaped here would skip the grant
    // of lives the server has already handed over.
    try
    {
        AnalyticsProperties p = AnalyticsProperties::object();
        p["g_action"] = "useFreeLife";
        p["g_life_before"] = before;
        p["g_life_after"] = after;
        p["g_use_count"] = useCount;
        p["g_left_count"] = leftCount;
        Analytics::Track("g_freeLife", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
} // namespace Orvik::EnergyBag
