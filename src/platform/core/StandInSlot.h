#pragma once
// A table slot the composition root left empty becomes a named stand-in: at its first call it
// logs what it stands in for, and it answers the empty value (nothing, zero, an empty text).
// For a library whose real wiring the root fills: a test that fills only some slots gets these.

#include "platform/core/SeamAudit.h"

#include <functional>
#include <string>
#include <type_traits>

namespace Platform
{
template <class R, class... A> void StandInIfEmpty(std::function<R(A...)>& slot, std::string name, const char* why)
{
    if (slot) return;
    slot = [name = std::move(name), why](A...) -> R
    {
        LogStandInOnce(name.c_str(), why);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

// Every slot of a seam table the root left empty, walked from the table's X-list, becomes the
// stand-in "<table>.<slot>", so a slot added to the list cannot be left out here.
template <class Table> void StandInEmptySlots(Table& table, const char* why)
{
    table.SeamForEachSlot([&](auto& slot, const char* slotName)
                          { StandInIfEmpty(slot, std::string(Table::SeamTableName) + "." + slotName, why); });
}
} // namespace Platform
