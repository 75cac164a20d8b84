#pragma once
// The composition root's check list of seams. A seam table (a struct of std::function slots,
// a Set...Source slot) registers one lister where it is installed; the lister says which of
// its slots are filled. After Compose, and after each table installed later (the town's on
// entry), Check lists every slot still empty: one error line each, and asserting builds
// (developer and test builds) stop with the list. A slot that may stay empty is not listed:
// fill it with a named stand-in (StandIn) instead, which says once what it stands in for.

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
struct SeamSlot
{
    std::string table;
    std::string slot;
    bool filled = false;
};

class SeamAudit
{
public:
    using Lister = std::function<void(std::vector<SeamSlot>& out)>;
    // One lister per table name; a second registration of the same name replaces the first.
    static void Register(const std::string& table, Lister lister);
    static void Unregister(const std::string& table);
    // Every registered slot still empty, in registration order.
    static std::vector<SeamSlot> Empty();
    // Logs each empty slot as an error ("seam Table.slot is empty", with when) and returns
    // how many; in asserting builds a non-empty list stops the process once it is logged.
    static int Check(const char* when);
    static void Clear(); // tests and Decompose
    // The stop of asserting builds can be switched off (tests that look at the list).
    static void SetStopOnEmpty(bool stop);
};

// A stand-in that fills a slot on purpose: logs at its first call what it stands in for.
// Use: seams.shareSheet = Platform::StandIn("ShareSeams.shareSheet",
//          "no share sheet on the desktop", [](const std::string&) {});
void LogStandInOnce(const char* name, const char* why);

template <class F> auto StandIn(const char* name, const char* why, F f)
{
    return [name, why, f = std::move(f)](auto&&... args) mutable -> decltype(auto)
    {
        LogStandInOnce(name, why);
        return f(std::forward<decltype(args)>(args)...);
    };
}
} // namespace Platform

// Lists one std::function (or pointer) member of a table: SEAM_SLOT(out, "Table", obj, member).
#define SEAM_SLOT(out, table, object, member)                                                                          \
    (out).push_back(::Platform::SeamSlot{(table), #member, static_cast<bool>((object).member)})
