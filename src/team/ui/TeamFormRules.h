#pragma once
// The plain rules of the team forms: stepping the required level, the create button's tests in
// their order, the price text and the search text's length. The team server checks the same
// names, descriptions and limits again; these only spare a request that would be refused.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orvik::TeamFormRules
{
constexpr uint32_t LevelSection = 50;

uint32_t LevelDown(uint32_t minLevel);
// The new level, and whether the top level was reached (the "Team.Pop_9" tip with it).
struct LevelUpResult
{
    uint32_t level = 0;
    bool reachedTop = false;
};
LevelUpResult LevelUp(uint32_t minLevel, int32_t topLevel);
// The required level as shown: read as a signed 32-bit number, 0 when below 0.
int32_t ShownLevel(uint32_t minLevel);

struct Price
{
    int32_t itemId = 0;
    int32_t amount = 0;
};
// "item,amount"; none when the text is not two whole numbers with a non-negative amount.
std::optional<Price> ParsePrice(const std::string& text);

enum class CreateCheck : int32_t
{
    Ok = 0,
    OpenShop = 1, // too little of the price's item
    Pop10 = 2,    // name empty or shorter than the limit
    Pop8 = 3,     // a character other than letters, digits and white space
    Pop11 = 4,    // a blocked word in the name
    Pop12 = 5,    // a blocked word in the description
};
// The tests of the create button in their order. `nameInput` is the input's current text,
// `recordName` the name kept when its editing ended; `balance` is what the player holds of
// the price's item.
CreateCheck CheckCreate(int64_t balance, int32_t amount, const std::string& nameInput, const std::string& recordName,
                        const std::string& desc, size_t nameLimit,
                        const std::function<bool(const std::string&)>& hasSensitive);
bool NameCharactersOk(const std::string& name);
// A search needs at least `nameLimit` bytes of UTF-8.
bool SearchAllowed(const std::string& text, size_t nameLimit);

// Whether the player may ask to join: the tip key of a refusal, empty when the request may go.
// The player's top level is compared as a signed 64-bit value with the team's minimum.
std::string JoinRefusal(int32_t topLevel, uint32_t minLevel, uint32_t num, uint32_t maxNum);

// The member menu of the Info tab: whether a tap on a member opens it, and its buttons.
// Roles: 0 leader, 1 co-leader, 2 member.
struct MemberMenu
{
    bool open = false;
    bool up = false;   // make co-leader
    bool down = false; // demote
    bool kick = false;
};
MemberMenu MemberMenuFor(bool joinClub, int32_t selfRole, int32_t memberRole, bool isSelf);
} // namespace Orvik::TeamFormRules
