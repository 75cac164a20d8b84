#pragma once
// The stand-in's own rules for the methods the login and a level need ("init", "beginLevel",
// "endLevel", "useItems", "buy", "gm", "syncEnd"): lives that regenerate every 1800 s up to 5,
// the next-level check, boosters counted by unit, and grants taken from the tables. The
// state is a small JSON object of its own; methods it has no rule for are left to the caller.

#include "gameserver/GameServerRules.h"
#include "gameserver/StandInTables.h"

#include <nlohmann/json_fwd.hpp>

namespace Orvik::GameServer
{
class StandInRules final : public IGameServerRules
{
public:
    static constexpr int32_t MaxEnergy = 5;
    static constexpr int64_t EnergyPeriodMs = 1800 * 1000;
    static constexpr int32_t NewPlayerCoin = 500;

    explicit StandInRules(StandInTables tables) : m_Tables(std::move(tables)) {}

    std::string NewPlayerState(const RuleContext& context) override;
    std::optional<RuleAnswer> Handle(const std::string& method, const TypedRequest& request, std::string& state,
                                     const RuleContext& context) override;

private:
    RuleAnswer Init(nlohmann::json& state, const RuleContext& context);
    RuleAnswer BeginLevel(const TypedRequest& request, nlohmann::json& state, const RuleContext& context);
    RuleAnswer EndLevel(const TypedRequest& request, nlohmann::json& state, const RuleContext& context);
    RuleAnswer UseItems(const TypedRequest& request, nlohmann::json& state);
    RuleAnswer Buy(const TypedRequest& request, nlohmann::json& state);
    RuleAnswer Gm(const TypedRequest& request, nlohmann::json& state, const RuleContext& context);

    StandInTables m_Tables;
};
} // namespace Orvik::GameServer
