#include "platform/core/SeamAudit.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

namespace Platform
{
namespace
{
struct Registry
{
    std::mutex mutex;
    struct Entry
    {
        std::string table;
        SeamAudit::Lister lister;
        std::string registeredAt;
    };
    std::vector<Entry> listers;
    // Tables objects hold for themselves, by the object's key, in registration order.
    struct Instance
    {
        const void* key;
        const void* table;
        SeamAudit::InstanceLister list;
        std::string owner;
        std::string registeredAt;
    };
    std::vector<Instance> instances;
    // Clear leaves this running, so a label such as Flow #3 is not given out again after a restart
    // of the composition.
    std::size_t instanceSerial = 0;
    std::set<std::string> standInsLogged;
    std::set<std::string> emptyCallsLogged;
#if ORVIK_ASSERTS
    bool stop = true;
#else
    bool stop = false;
#endif
};

// Never destroyed: owners that unregister from their destructors may outlive statics at exit.
Registry& Reg()
{
    static Registry* registry = new Registry;
    return *registry;
}
} // namespace

std::string SeamWhere(const char* file, unsigned line)
{
    // The compiler spells the path as it was given (absolute, or relative to the build
    // folder under the compiler cache); the tree's own part is what a reader looks up.
    std::string path = file ? file : "?";
    // The rightmost root wins: /home/a/src/x/tests/core/T.cpp has /src/ at 7 and /tests/ at 13, so
    // the result starts at tests/core/T.cpp. A path with neither root stays whole.
    std::size_t cut = std::string::npos;
    for (const char* root : {"/src/", "/tests/"})
    {
        const std::size_t at = path.rfind(root);
        if (at != std::string::npos && (cut == std::string::npos || at > cut)) cut = at;
    }
    if (cut != std::string::npos) path.erase(0, cut + 1);
    return fmt::format("{0}:{1}", path, line);
}

void SeamAudit::Register(const std::string& table, Lister lister, Platform::SourceLocation at)
{
    std::string where = SeamWhere(at.file_name(), at.line());
    std::lock_guard lock(Reg().mutex);
    for (auto& entry : Reg().listers)
        if (entry.table == table)
        {
            // Replacing in place keeps the table's position in the listing order.
            entry.lister = std::move(lister);
            entry.registeredAt = std::move(where);
            return;
        }
    Reg().listers.push_back({table, std::move(lister), std::move(where)});
}

void SeamAudit::Unregister(const std::string& table)
{
    std::lock_guard lock(Reg().mutex);
    std::erase_if(Reg().listers, [&](const auto& entry) { return entry.table == table; });
}

void SeamAudit::RegisterInstance(const void* key, const void* table, InstanceLister list, const char* owner,
                                 Platform::SourceLocation at)
{
    std::string where = SeamWhere(at.file_name(), at.line());
    std::lock_guard lock(Reg().mutex);
    // The number is taken before the key is looked up, so registering the same key again also
    // gives it a new label.
    std::string label = fmt::format("{0} #{1}", owner ? owner : "?", ++Reg().instanceSerial);
    for (auto& entry : Reg().instances)
        if (entry.key == key)
        {
            entry = {key, table, list, std::move(label), std::move(where)};
            return;
        }
    Reg().instances.push_back({key, table, list, std::move(label), std::move(where)});
}

void SeamAudit::UnregisterInstance(const void* key)
{
    std::lock_guard lock(Reg().mutex);
    std::erase_if(Reg().instances, [&](const auto& entry) { return entry.key == key; });
}

namespace
{
// Every registered slot, and for each the registration it came from where the lister left its
// registeredAt empty (null: the slot has its own), without copying that place into every slot.
struct Listing
{
    std::vector<Registry::Entry> listers;
    std::vector<SeamSlot> slots;
    // Runs parallel to slots, one entry for each. The pointers aim at strings inside the elements
    // of listers: moving a Listing keeps them valid because the vector's buffer moves along, but a
    // copy would still point into its source, and adding to or erasing from listers would break
    // them.
    std::vector<const std::string*> registration;

    const std::string& RegisteredAt(std::size_t i) const
    {
        return registration[i] != nullptr ? *registration[i] : slots[i].registeredAt;
    }
};

Listing ListAll()
{
    Listing listing;
    {
        std::lock_guard lock(Reg().mutex);
        // Named listers run from this copy without the lock, so they may call back into the audit.
        listing.listers = Reg().listers;
    }
    for (const Registry::Entry& entry : listing.listers)
    {
        if (!entry.lister) continue;
        // Marks where this lister's slots begin: with 5 present and 3 added, the loop below
        // handles indexes 5 to 7. A lister must therefore only append.
        const std::size_t first = listing.slots.size();
        entry.lister(listing.slots);
        for (std::size_t i = first; i < listing.slots.size(); ++i)
            listing.registration.push_back(listing.slots[i].registeredAt.empty() ? &entry.registeredAt : nullptr);
    }
    // An object's own table is read under the lock, so its owner cannot go away meanwhile.
    std::lock_guard lock(Reg().mutex);
    for (const Registry::Instance& entry : Reg().instances)
    {
        const std::size_t first = listing.slots.size();
        // The mutex is not recursive, so an instance lister must not register, unregister or call
        // an empty slot through SEAM; it would wait on itself.
        entry.list(entry.table, listing.slots);
        for (std::size_t i = first; i < listing.slots.size(); ++i)
        {
            // Copied rather than pointed to, since the instance may be unregistered once the lock
            // is released.
            listing.slots[i].registeredAt = entry.registeredAt;
            listing.slots[i].owner = entry.owner;
            listing.registration.push_back(nullptr);
        }
    }
    return listing;
}
} // namespace

std::vector<SeamSlot> SeamAudit::All()
{
    Listing listing = ListAll();
    // The places are copied in while listing still owns the strings they come from; the slots then
    // leave without it.
    for (std::size_t i = 0; i < listing.slots.size(); ++i)
        if (listing.registration[i] != nullptr) listing.slots[i].registeredAt = *listing.registration[i];
    return std::move(listing.slots);
}

std::vector<SeamSlot> SeamAudit::Empty()
{
    std::vector<SeamSlot> all = All();
    std::vector<SeamSlot> empty;
    for (SeamSlot& slot : all)
        if (!slot.filled) empty.push_back(std::move(slot));
    return empty;
}

int SeamAudit::Check(const char* when)
{
    const Listing listing = ListAll();
    std::vector<std::string_view> tables;
    tables.reserve(listing.slots.size());
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < listing.slots.size(); ++i)
    {
        const SeamSlot& slot = listing.slots[i];
        // A name is added only when the table changes from one slot to the next: slots of A, A, B,
        // A store A, B, A, and sort and unique then count 2. The views point into listing.slots,
        // which must stay unchanged until the count is done.
        if (tables.empty() || tables.back() != slot.table) tables.push_back(slot.table);
        if (!slot.filled) empty.push_back(i);
    }
    std::sort(tables.begin(), tables.end());
    const std::size_t tableCount = static_cast<std::size_t>(std::unique(tables.begin(), tables.end()) - tables.begin());
    Log::Write(LogLevel::Info,
               fmt::format("seam check ({0}): {1} slots in {2} tables", when, listing.slots.size(), tableCount));
    for (std::size_t i : empty)
    {
        const SeamSlot& slot = listing.slots[i];
        Log::Write(LogLevel::Error,
                   fmt::format("seam {0}.{1} is empty ({2}); declared at {3}, filled at {4}{5}", slot.table, slot.slot,
                               when, slot.declaredAt.empty() ? "its lister" : slot.declaredAt, listing.RegisteredAt(i),
                               slot.owner.empty() ? std::string() : " by " + slot.owner));
    }
    bool stop = false;
    {
        std::lock_guard lock(Reg().mutex);
        stop = Reg().stop;
    }
    if (!empty.empty() && stop)
    {
        Log::Write(LogLevel::Fatal,
                   fmt::format("{0} seam(s) left empty ({1}); fill them in the composition root", empty.size(), when));
        // Ends the process without running destructors or exit handlers. The log file already has
        // the list, because each line is flushed as it is written.
        std::_Exit(70);
    }
    return static_cast<int>(empty.size());
}

namespace
{
// Relaxed access is enough, as this is a bare counter and the registry's data is ordered by its
// own mutex.
std::atomic<uint64_t> s_Generation{1};
} // namespace

uint64_t SeamAudit::Generation()
{
    return s_Generation.load(std::memory_order_relaxed);
}

void SeamAudit::Clear()
{
    s_Generation.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(Reg().mutex);
    Reg().listers.clear();
    Reg().instances.clear();
    Reg().standInsLogged.clear();
    Reg().emptyCallsLogged.clear();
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

void LogEmptySeamOnce(const char* table, const char* slot)
{
    const std::string name = fmt::format("{0}.{1}", table, slot);
    {
        std::lock_guard lock(Reg().mutex);
        // Shares the registry mutex, so an empty slot must not be called while that lock is held.
        if (!Reg().emptyCallsLogged.insert(name).second) return;
    }
    Log::Write(LogLevel::Warning, fmt::format("seam {0} was called empty; answered its fallback", name));
}
} // namespace Platform
