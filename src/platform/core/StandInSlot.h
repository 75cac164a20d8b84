#pragma once
// A table slot the composition root left empty becomes a named stand-in: at its first call it
// logs what it stands in for, and it answers the empty value (nothing, zero, an empty text).
// For a library whose real wiring the root fills: a test that fills only some slots gets these.

#include "platform/core/SeamAudit.h"

#include <functional>
#include <type_traits>

namespace Platform
{
template <class R, class... A> void StandInIfEmpty(std::function<R(A...)>& slot, const char* name, const char* why)
{
    if (slot) return;
    slot = [name, why](A...) -> R
    {
        LogStandInOnce(name, why);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}
} // namespace Platform
