#pragma once
// The composition root's check list of seams. A seam table (a struct of std::function slots,
// a Set...Source slot) registers one lister where it is installed; the lister says which of
// its slots are filled. After Compose, and after each table installed later (the town's on
// entry), Check lists every slot still empty: one error line each, saying where the table is
// declared and where it was registered, and asserting builds (developer and test builds) stop
// with the list. A slot that may stay empty is not listed: fill it with a named stand-in
// (StandIn) instead, which says once what it stands in for.
//
// A table is declared once, as an X-list of its slots, so its lister cannot miss a member:
//
//     #define MENU_HOOKS(X) X(pressPlay, void()) /* Play */ X(randomTip, int(int count))
//     struct MenuHooks
//     {
//         SEAM_TABLE(MenuHooks, MENU_HOOKS)
//     };
//     Platform::SeamAudit::RegisterTable([]() -> const auto& { return MenuHooks::Current(); });
//
// and a slot is called through SEAM, which logs once when it stood empty:
//
//     SEAM(hooks, pressPlay)();
//     const int tip = SEAM(hooks, randomTip).Or(0, count);

#include "platform/core/SourceLocation.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform
{
struct SeamSlot
{
    std::string table;
    std::string slot;
    bool filled = false;
    std::string declaredAt{};   // file:line of the table's declaration, when it has an X-list
    std::string registeredAt{}; // file:line of its registration (where the table is filled)
    std::string owner{};        // for a table an object holds for itself: that object ("NoMatchEnd #3")
};

// "src/hud/menu/MenuPresenter.h:30" from a __FILE__ as the compiler spelled it.
std::string SeamWhere(const char* file, unsigned line);

class SeamAudit
{
public:
    using Lister = std::function<void(std::vector<SeamSlot>& out)>;
    // One lister per table name; a second registration of the same name replaces the first.
    static void Register(const std::string& table, Lister lister,
                         Platform::SourceLocation at = Platform::SourceLocation::current());
    // A table declared with SEAM_TABLE: get() answers the table as it stands at each check.
    template <class Get>
    static void RegisterTable(Get get, Platform::SourceLocation at = Platform::SourceLocation::current())
    {
        using Table = std::remove_cvref_t<decltype(get())>;
        Register(
            Table::SeamTableName, [get = std::move(get)](std::vector<SeamSlot>& out) { get().SeamList(out); }, at);
    }
    static void Unregister(const std::string& table);
    // A table one object holds for itself, listed under that object's key so several live
    // objects of one table are each listed (with their owner); see SeamInstance.
    using InstanceLister = void (*)(const void* table, std::vector<SeamSlot>& out);
    static void RegisterInstance(const void* key, const void* table, InstanceLister list, const char* owner,
                                 Platform::SourceLocation at);
    static void UnregisterInstance(const void* key);
    // Every registered slot still empty, in registration order.
    static std::vector<SeamSlot> Empty();
    // Every registered slot, filled or not, in registration order.
    static std::vector<SeamSlot> All();
    // Logs each empty slot as an error ("seam Table.slot is empty", with when and where) and
    // returns how many; in asserting builds a non-empty list stops the process once it is logged.
    static int Check(const char* when);
    static void Clear(); // tests and Decompose
    // Counts the clears: a table listed at its first use lists itself again once this moved
    // (a composition after a restart lists it anew).
    static uint64_t Generation();
    // The stop of asserting builds can be switched off (tests that look at the list).
    static void SetStopOnEmpty(bool stop);
};

// A member of an object that holds its own seam table: lists that table with the audit while the
// object lives, as "<owner> #n". Declare it after the table:
//
//     GameStartHooks m_Hooks;
//     Platform::SeamInstance<GameStartHooks> m_Listed{m_Hooks, "GameStartFlow"};
//
// A copy or a move of the object lists the copy's own table (found at the same offset).
template <class Table> class SeamInstance
{
public:
    SeamInstance(const Table& table, const char* owner,
                 Platform::SourceLocation at = Platform::SourceLocation::current())
        : m_Offset(reinterpret_cast<const char*>(&table) - reinterpret_cast<const char*>(this)), m_Owner(owner),
          m_At(at)
    {
        Register();
    }
    SeamInstance(const SeamInstance& other) : m_Offset(other.m_Offset), m_Owner(other.m_Owner), m_At(other.m_At)
    {
        Register();
    }
    SeamInstance& operator=(const SeamInstance&) { return *this; } // the table stays where it is
    ~SeamInstance() { SeamAudit::UnregisterInstance(this); }

private:
    void Register() const
    {
        SeamAudit::RegisterInstance(
            this, reinterpret_cast<const char*>(this) + m_Offset,
            [](const void* table, std::vector<SeamSlot>& out) { static_cast<const Table*>(table)->SeamList(out); },
            m_Owner, m_At);
    }

    std::ptrdiff_t m_Offset;
    const char* m_Owner;
    Platform::SourceLocation m_At;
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

// Logs once per table and slot that a call found it empty.
void LogEmptySeamOnce(const char* table, const char* slot);

// One call of a slot: SEAM(table, slot) builds it. A void slot is called with (args...);
// any slot with Or(fallback, args...), which answers the fallback when the slot stood empty,
// or OrElse(make, args...), which answers make(). Ready() answers whether the slot is filled
// (logging once when not), for a fallback that is more than a value: an early return, an else
// branch, a call whose arguments are costly to build.
template <class Sig> class SeamCall;
template <class R, class... A> class SeamCall<R(A...)>
{
public:
    SeamCall(const std::function<R(A...)>& f, const char* table, const char* slot) : f(f), table(table), slot(slot) {}

    // The slot's own parameter types, so braced and converted arguments pass as to a direct call.
    R operator()(A... args) const
    {
        static_assert(std::is_void_v<R>, "a slot with an answer is called with Or(fallback, args...)");
        if (f) return f(std::forward<A>(args)...);
        LogEmptySeamOnce(table, slot);
    }

    template <class Fallback> R Or(Fallback&& fallback, A... args) const
    {
        if (f) return f(std::forward<A>(args)...);
        LogEmptySeamOnce(table, slot);
        if constexpr (!std::is_void_v<R>) return static_cast<R>(std::forward<Fallback>(fallback));
    }

    // As Or, with the fallback computed only when the slot stood empty.
    template <class Make> R OrElse(Make&& make, A... args) const
    {
        if (f) return f(std::forward<A>(args)...);
        LogEmptySeamOnce(table, slot);
        return std::forward<Make>(make)();
    }

    bool Ready() const
    {
        if (f) return true;
        LogEmptySeamOnce(table, slot);
        return false;
    }

private:
    const std::function<R(A...)>& f;
    const char* table;
    const char* slot;
};

template <class R, class... A>
SeamCall<R(A...)> MakeSeamCall(const std::function<R(A...)>& f, const char* table, const char* slot)
{
    return SeamCall<R(A...)>(f, table, slot);
}

// A pointer slot (an interface the table hands on) has nothing to call: only Ready().
template <class T> class SeamPointer
{
public:
    SeamPointer(T* const& p, const char* table, const char* slot) : p(p), table(table), slot(slot) {}
    bool Ready() const
    {
        if (p != nullptr) return true;
        LogEmptySeamOnce(table, slot);
        return false;
    }

private:
    T* const& p;
    const char* table;
    const char* slot;
};

template <class T> SeamPointer<T> MakeSeamCall(T* const& p, const char* table, const char* slot)
{
    return SeamPointer<T>(p, table, slot);
}

// The member an X-list entry declares: a std::function for a signature, the pointer itself for
// a pointer type (an interface the table hands on).
template <class T> struct SeamSlotOf
{
    using type = std::function<T>;
};
template <class T> struct SeamSlotOf<T*>
{
    using type = T*;
};

// A table's name: its SEAM_TABLE name, or the expression the call site wrote.
template <class T> constexpr const char* SeamTableNameOf(const char* spelled)
{
    if constexpr (requires { T::SeamTableName; })
        return T::SeamTableName;
    else
        return spelled;
}
} // namespace Platform

// Calls a slot or logs once that it stood empty: SEAM(t, s)(args) or SEAM(t, s).Or(fallback, args).
#define SEAM(table, slot)                                                                                              \
    ::Platform::MakeSeamCall((table).slot, ::Platform::SeamTableNameOf<std::remove_cvref_t<decltype(table)>>(#table),  \
                             #slot)

// The members of a seam table and its lister, from one X-list of X(name, signature) entries.
// SeamSlotNames lists the names in declaration order (for tests of the machinery);
// SeamForEachSlot(visit) calls visit(slot, name) for every slot in that order.
#define SEAM_TABLE(Name, LIST)                                                                                         \
    LIST(SEAM_TABLE_MEMBER_)                                                                                           \
    static constexpr const char* SeamTableName = #Name;                                                                \
    static constexpr unsigned SeamDeclaredLine = __LINE__;                                                             \
    static constexpr const char* SeamDeclaredFile = __FILE__;                                                          \
    static constexpr const char* SeamSlotNames[] = {LIST(SEAM_TABLE_NAME_)};                                           \
    void SeamList(std::vector<::Platform::SeamSlot>& out) const                                                        \
    {                                                                                                                  \
        const std::string declaredAt = ::Platform::SeamWhere(SeamDeclaredFile, SeamDeclaredLine);                      \
        LIST(SEAM_TABLE_LIST_)                                                                                         \
    }                                                                                                                  \
    template <class Visit> void SeamForEachSlot(Visit&& visit)                                                         \
    {                                                                                                                  \
        LIST(SEAM_TABLE_VISIT_)                                                                                        \
    }

#define SEAM_TABLE_MEMBER_(name, ...) typename ::Platform::SeamSlotOf<__VA_ARGS__>::type name{};
#define SEAM_TABLE_NAME_(name, ...) #name,
#define SEAM_TABLE_VISIT_(name, ...) visit(name, #name);
#define SEAM_TABLE_LIST_(name, ...)                                                                                    \
    out.push_back(::Platform::SeamSlot{SeamTableName, #name, static_cast<bool>(name), declaredAt, {}});
