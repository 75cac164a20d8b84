#pragma once
// Failure codes of the local server's answers. The caller sees them through its failure
// callback exactly as codes of the game server.

#include <cstdint>

namespace Orvik::LocalServer
{
enum class eMessageCode : int32_t
{
    LogicError = 110,
    ConfigError = 111,
    TaskCoinNotEnough = 112,
    GoldNotEnough = 113,
    DiamondNotEnough = 114,
    ConditionNotEnough = 115,
    PROP_RECORD_NOT_FOUND = 20106,
    PROP_NOT_ENOUGH = 20107,
    PROP_NOTE_ENOUGH = 20107,
    COIN_NOT_ENOUGH = 20112,
    ENERGY_NOT_ENOUGH = 20113,
    LEVEL_PASS_MISMATCH_OVER_LIMIT = 20160,
};

constexpr int Code(eMessageCode c)
{
    return static_cast<int>(c);
}
// "setting" answers its errors with this one instead of LogicError.
constexpr int SettingErrorCode = 100;
// A battle-pass level that was already paid; the client marks it claimed and pays nothing.
constexpr int PassAlreadyClaimedCode = 116;
// A method the local server has no handler for; the same code the protocol layer gives an
// offline request that nobody answers.
constexpr int UnknownMethodCode = 0;
} // namespace Orvik::LocalServer
