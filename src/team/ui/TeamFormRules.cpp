/*
 * Decides what the team forms show and allow, purely from the values passed in. Results come back
 * as data for the caller to act on: a clamped level, a parsed price, the first failed test as an
 * enum or tip key, or the flags of a menu.
 */
#include "team/ui/TeamFormRules.h"

#include <algorithm>
#include <charconv>

namespace Orvik::TeamFormRules
{
uint32_t LevelDown(uint32_t minLevel)
{
    // Below one full step the result is 0, as the unsigned subtraction would wrap: 120 gives 70,
    // 30 gives 0.
    return minLevel >= LevelSection ? minLevel - LevelSection : 0;
}

LevelUpResult LevelUp(uint32_t minLevel, int32_t topLevel)
{
    const int64_t top = topLevel < 0 ? 0 : topLevel;
    // Adding in 64 bits cannot wrap. With a top of 150, 120 gives 150 and reachedTop; a level
    // already above the top is brought down to it.
    const int64_t next = std::min<int64_t>(static_cast<int64_t>(minLevel) + LevelSection, top);
    return {static_cast<uint32_t>(next), next >= top};
}

int32_t ShownLevel(uint32_t minLevel)
{
    const auto level = static_cast<int32_t>(minLevel);
    return level < 0 ? 0 : level;
}

std::optional<Price> ParsePrice(const std::string& text)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    Price price;
    const char* b = text.data();
    const auto first = std::from_chars(b, b + comma, price.itemId);
    const auto second = std::from_chars(b + comma + 1, b + text.size(), price.amount);
    // Comparing the end pointers rejects leftovers that from_chars would silently stop at: "12,30"
    // passes, "12,30,4" and "12, 30" do not.
    if (first.ec != std::errc() || first.ptr != b + comma || second.ec != std::errc() ||
        second.ptr != b + text.size() || price.amount < 0)
        return std::nullopt;
    return price;
}

bool NameCharactersOk(const std::string& name)
{
    for (unsigned char c : name)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if (!ok) return false;
    }
    return true;
}

CreateCheck CheckCreate(int64_t balance, int32_t amount, const std::string& nameInput, const std::string& recordName,
                        const std::string& desc, size_t nameLimit,
                        const std::function<bool(const std::string&)>& hasSensitive)
{
    // The first failing test decides, so a short balance hides any fault in the name.
    if (balance < amount) return CreateCheck::OpenShop;
    if (nameInput.size() < nameLimit) return CreateCheck::Pop10;
    if (!NameCharactersOk(recordName)) return CreateCheck::Pop8;
    // Without a hasSensitive callback both word tests are skipped.
    if (hasSensitive && hasSensitive(recordName)) return CreateCheck::Pop11;
    if (hasSensitive && hasSensitive(desc)) return CreateCheck::Pop12;
    return CreateCheck::Ok;
}

bool SearchAllowed(const std::string& text, size_t nameLimit)
{
    return !text.empty() && text.size() >= nameLimit;
}

std::string JoinRefusal(int32_t topLevel, uint32_t minLevel, uint32_t num, uint32_t maxNum)
{
    // Widening both sides keeps a negative top level below every minimum; compared as unsigned it
    // would count as huge.
    if (static_cast<int64_t>(topLevel) < static_cast<int64_t>(minLevel)) return "Team.Pop_5";
    if (num == maxNum) return "Team.Pop_6";
    return {};
}

MemberMenu MemberMenuFor(bool joinClub, int32_t selfRole, int32_t memberRole, bool isSelf)
{
    constexpr int32_t Leader = 0, Manager = 1, Normal = 2;
    MemberMenu menu;
    if (!joinClub || memberRole == Leader || isSelf || selfRole == Normal) return menu;
    if (selfRole == Manager && memberRole == Manager) return menu;
    menu.open = true;
    menu.kick = true;
    // Only a leader changes roles; a co-leader who gets this far is offered kick alone.
    if (selfRole == Leader)
    {
        menu.up = memberRole == Normal;
        menu.down = memberRole == Manager;
    }
    return menu;
}
} // namespace Orvik::TeamFormRules
