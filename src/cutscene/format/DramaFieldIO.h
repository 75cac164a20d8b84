#pragma once
// The MessagePack reading and writing of one record through its Fields list. Used by the
// script codec; the records that no action type selects are read and written with these
// directly. Readers throw LevelMsg::LevelDecodeError, caught at the codec's border.

#include "cutscene/format/BehaviorDataBase.h"
#include "match/session/level/LevelMsgReader.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Drama::FieldIO
{

using Packer = Orvik::LevelMsg::Packer;

struct FieldCounter
{
    uint32_t n = 0;
    template <class F> void operator()(const char*, F&) { ++n; }
};

// Sub-records (dialogue lines, portraits, animation steps) list their fields too.
template <class T, class = void> struct HasFields : std::false_type
{
};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldCounter&>()))>> : std::true_type
{
};

void Read(const msgpack::object& o, float& v, const char* what);
void Read(const msgpack::object& o, int32_t& v, const char* what);
void Read(const msgpack::object& o, bool& v, const char* what);
void Read(const msgpack::object& o, std::string& v, const char* what);
void Read(const msgpack::object& o, Platform::Vector2& v, const char* what);
void Read(const msgpack::object& o, Platform::Vector3& v, const char* what);
void Read(const msgpack::object& o, std::optional<DramaCurve>& v, const char* what);
void Read(const msgpack::object& o, RuntimeObjectSlot& v, const char* what);

void Write(Packer& p, float v);
void Write(Packer& p, int32_t v);
void Write(Packer& p, bool v);
void Write(Packer& p, const std::string& v);
void Write(Packer& p, const Platform::Vector2& v);
void Write(Packer& p, const Platform::Vector3& v);
void Write(Packer& p, const std::optional<DramaCurve>& v);
void Write(Packer& p, const RuntimeObjectSlot& v);

template <class T> void ReadRecordInto(const msgpack::object& o, T& record, const char* what);

template <class T> void Read(const msgpack::object& o, DramaList<T>& v, const char* what)
{
    if (Orvik::LevelMsg::IsNil(o))
    {
        v.reset();
        return;
    }
    const auto& a = Orvik::LevelMsg::ArrayOf(o, what);
    v.emplace();
    v->resize(a.size);
    for (uint32_t i = 0; i < a.size; ++i)
    {
        if constexpr (HasFields<T>::value)
            ReadRecordInto(a.ptr[i], (*v)[i], what); // a nil element keeps its defaults
        else
            Read(a.ptr[i], (*v)[i], what);
    }
}

template <class T> void WriteRecord(Packer& p, T& record);

template <class T> void Write(Packer& p, const DramaList<T>& v)
{
    if (!v)
    {
        p.pack_nil();
        return;
    }
    p.pack_array(static_cast<uint32_t>(v->size()));
    for (const T& e : *v)
    {
        if constexpr (HasFields<T>::value)
            WriteRecord(p, const_cast<T&>(e)); // Fields is not const; writing changes nothing
        else
            Write(p, e);
    }
}

struct FieldReader
{
    const msgpack::object_array& a;
    const char* record;
    uint32_t i = 0;
    template <class F> void operator()(const char* name, F& field)
    {
        if (i < a.size) Read(a.ptr[i], field, name);
        ++i;
    }
};

struct FieldWriter
{
    Packer& p;
    uint32_t limit = UINT32_MAX; // fields past it are left out
    uint32_t i = 0;
    template <class F> void operator()(const char*, F& field)
    {
        if (i++ < limit) Write(p, field);
    }
};

// A nil record keeps the creation defaults (the caller decides what absent means).
template <class T> void ReadRecordInto(const msgpack::object& o, T& record, const char* what)
{
    if (Orvik::LevelMsg::IsNil(o)) return;
    FieldReader reader{Orvik::LevelMsg::ArrayOf(o, what), what};
    record.Fields(reader);
}

template <class T> void WriteRecord(Packer& p, T& record, uint32_t limit)
{
    FieldCounter counter;
    record.Fields(counter);
    p.pack_array(std::min(counter.n, limit));
    FieldWriter writer{p, limit};
    record.Fields(writer);
}

template <class T> void WriteRecord(Packer& p, T& record)
{
    WriteRecord(p, record, UINT32_MAX);
}

} // namespace Drama::FieldIO
