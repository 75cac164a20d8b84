#pragma once
// Why the start-up chain stopped: a phase that waits for good after an error (a table or
// the dictionary that failed to load, a failed update check) records it here, so that a
// run which ends meanwhile can say so (a headless run exits non-zero with the reason).
// Main thread only; the preload leaving for the next phase clears it.

#include <optional>
#include <string>

namespace Orvik
{
class StartupFailure
{
public:
    // The first reason is kept: later errors are often its consequences.
    static void Record(std::string reason)
    {
        if (!s_Reason) s_Reason = std::move(reason);
    }
    static const std::optional<std::string>& Reason() { return s_Reason; }
    static void Clear() { s_Reason.reset(); }

private:
    static inline std::optional<std::string> s_Reason;
};
} // namespace Orvik
