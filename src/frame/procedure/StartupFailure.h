#pragma once
// Why the start-up chain stopped: a phase that waits for good after an error (a table or
// the dictionary that failed to load, a failed update check) records it here, so that a
// run which ends meanwhile can say so (a headless run exits non-zero with the reason).
// Main thread only; the preload leaving for the next phase clears it.

#include <cstdio>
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

    // The exit code of a headless run that ended with `runCode`: 1 (the reason written to
    // `err`) when it ended with its start-up stopped.
    static int HeadlessExitCode(int runCode, std::FILE* err)
    {
        if (runCode != 0 || !s_Reason) return runCode;
        std::fprintf(err, "orvik: the start-up stopped: %s\n", s_Reason->c_str());
        return 1;
    }

private:
    static inline std::optional<std::string> s_Reason;
};
} // namespace Orvik
