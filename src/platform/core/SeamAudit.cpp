#include "platform/core/SeamAudit.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace Platform
{
namespace
{
struct Registry
{
    std::mutex mutex;
    std::vector<std::pair<std::string, SeamAudit::Lister>> listers;
    std::set<std::string> standInsLogged;
#if ORVIK_ASSERTS
    bool stop = true;
#else
    bool stop = false;
#endif
};

Registry& Reg()
{
    static Registry registry;
    return registry;
}
} // namespace

void SeamAudit::Register(const std::string& table, Lister lister)
{
    std::lock_guard lock(Reg().mutex);
    for (auto& [name, existing] : Reg().listers)
        if (name == table)
        {
            existing = std::move(lister);
            return;
        }
    Reg().listers.emplace_back(table, std::move(lister));
}

void SeamAudit::Unregister(const std::string& table)
{
    std::lock_guard lock(Reg().mutex);
    std::erase_if(Reg().listers, [&](const auto& entry) { return entry.first == table; });
}

std::vector<SeamSlot> SeamAudit::Empty()
{
    std::vector<std::pair<std::string, Lister>> listers;
    {
        std::lock_guard lock(Reg().mutex);
        listers = Reg().listers;
    }
    std::vector<SeamSlot> all;
    for (const auto& [name, lister] : listers)
        if (lister) lister(all);
    std::vector<SeamSlot> empty;
    for (SeamSlot& slot : all)
        if (!slot.filled) empty.push_back(std::move(slot));
    return empty;
}

int SeamAudit::Check(const char* when)
{
    const std::vector<SeamSlot> empty = Empty();
    for (const SeamSlot& slot : empty)
        Log::Write(LogLevel::Error, fmt::format("seam {0}.{1} is empty ({2})", slot.table, slot.slot, when));
    bool stop = false;
    {
        std::lock_guard lock(Reg().mutex);
        stop = Reg().stop;
    }
    if (!empty.empty() && stop)
    {
        Log::Write(LogLevel::Fatal,
                   fmt::format("{0} seam(s) left empty ({1}); fill them in the composition root", empty.size(), when));
        std::_Exit(70);
    }
    return static_cast<int>(empty.size());
}

void SeamAudit::Clear()
{
    std::lock_guard lock(Reg().mutex);
    Reg().listers.clear();
    Reg().standInsLogged.clear();
}

void SeamAudit::SetStopOnEmpty(bool stop)
{
    std::lock_guard lock(Reg().mutex);
    Reg().stop = stop;
}

void LogStandInOnce(const char* name, const char* why)
{
    {
        std::lock_guard lock(Reg().mutex);
        if (!Reg().standInsLogged.insert(name).second) return;
    }
    Log::Write(LogLevel::Info, fmt::format("stand-in {0}: {1}", name, why));
}
} // namespace Platform
