#pragma once
// The bag of lives: one sender name per life that team mates gave in answer to the player's
// life requests, waiting until the player claims them, and the time of the player's last life
// request (the team model turns it into the countdown before the next one). Filled by the user
// initialisation, asked again when the client refresh reports another count, claimed through
// the game-server facade. One instance per process; main thread only.
//
// The request time is kept per player ("EnergyRequestTime" in the per-player settings), so a
// second account on the device does not inherit the first one's countdown.

#include "frame/core/Singleton.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::EnergyBag
{
class EnergyBagModel final : public ModelSingle<EnergyBagModel>
{
public:
    static constexpr const char* _energyKey = "EnergyRequestTime";

    // What the model reads and sends; defaults use the user model, the facade, the per-player
    // settings and the clock (tests replace them).
#define ENERGY_BAG_SOURCES(X)                                                                                          \
    X(energy, int32_t())                                                                                               \
    X(energyMax, int32_t())                                                                                            \
    X(addLives, void(int32_t count))                                                                                   \
    X(nowMs, int64_t()) /* Unix milliseconds, UTC */                                                                   \
    X(getEnergyBag, void(std::function<void(std::vector<std::string> names)>                                           \
                             done)) /* Requests: the answer callback runs only on success. */                          \
    X(exchangeEnergy, void(std::vector<int32_t> index, std::function<void()> done, std::function<void()> failed))

    struct Sources
    {
        SEAM_TABLE(EnergyBagModel::Sources, ENERGY_BAG_SOURCES)
    };
    void SetSources(Sources sources);

    void InitData(const std::optional<std::vector<std::string>>& nameList, int64_t requestTime);
    void SetRequestTime(int64_t timeMs);
    void UpdateRequestTime();
    // Unix seconds of the last life request; 0 when none.
    int64_t GetLastRequestTime();
    int32_t GetLiftCount() const
    {
        return _nameList ? static_cast<int32_t>(_nameList->size()) : 0;
    }
    const std::vector<std::string>* Names() const
    {
        return _nameList ? &*_nameList : nullptr;
    }
    void UpdateData(int32_t num);
    // Claims as many waiting lives as fit under the maximum.
    void UseLife();
    static void Track(int32_t before, int32_t after, int32_t useCount, int32_t leftCount);
    // Drops the bag and the in-memory time (a new player logs in).
    void Reset();

private:
    friend class Singleton<EnergyBagModel>;
    EnergyBagModel()
    {
        SetSources({});
    }
    void StoreRequestTime(bool save);

    std::optional<std::vector<std::string>> _nameList;
    int64_t _requestTime = 0;
    bool m_Claiming = false;   // a claim is out: a second press must not claim the same lives again
    uint64_t m_Generation = 0; // Reset makes answers of an earlier player stale
    Sources m_Sources;
    Platform::SeamInstance<EnergyBagModel::Sources> m_Listed{m_Sources, "EnergyBagModel"};
};
} // namespace Orvik::EnergyBag
