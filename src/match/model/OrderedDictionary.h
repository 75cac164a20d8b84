#pragma once
// Insertion-ordered map and set with the slot reuse of the game's original containers:
// a removed entry frees its slot, and the next insertion takes the most recently freed
// slot; walks go by slot. Replays depend on this order (seeded draws pick from lists
// built by walking these containers), so logic never uses unordered containers.
// Lookup is linear: the board's maps are small (at most a few hundred entries).

#include <cstddef>
#include <utility>
#include <vector>

namespace Orvik::Match
{

template <class K, class V> class OrderedDictionary
{
public:
    struct Slot
    {
        K key{};
        V value{};
        bool used = false;
    };

    size_t Count() const { return m_Count; }
    bool IsEmpty() const { return m_Count == 0; }

    V* Find(const K& key)
    {
        const int i = IndexOf(key);
        return i < 0 ? nullptr : &m_Slots[static_cast<size_t>(i)].value;
    }
    const V* Find(const K& key) const
    {
        const int i = IndexOf(key);
        return i < 0 ? nullptr : &m_Slots[static_cast<size_t>(i)].value;
    }
    bool Contains(const K& key) const { return IndexOf(key) >= 0; }

    // False (and no change) when the key is already present.
    bool Add(const K& key, V value)
    {
        if (IndexOf(key) >= 0) return false;
        Insert(key, std::move(value));
        return true;
    }
    // The value of the key, inserting a default one when missing.
    V& GetOrAdd(const K& key)
    {
        const int i = IndexOf(key);
        if (i >= 0) return m_Slots[static_cast<size_t>(i)].value;
        return Insert(key, V{});
    }
    // Sets the value of the key (inserting when missing).
    void Set(const K& key, V value) { GetOrAdd(key) = std::move(value); }
    // As Set, for a key the caller's own index proves absent: no search.
    void SetAbsent(const K& key, V value) { Insert(key, std::move(value)); }
    // SetAbsent that answers the slot taken, for a caller that keeps its own index of
    // slots; the slot stays the key's until the key is removed.
    int SetAbsentSlot(const K& key, V value)
    {
        Insert(key, std::move(value));
        return m_LastInserted;
    }
    // The value in a slot SetAbsentSlot answered (the key still present).
    V& SlotValue(int slot) { return m_Slots[static_cast<size_t>(slot)].value; }
    // Remove of the key in a slot SetAbsentSlot answered: no search.
    void RemoveSlot(int slot)
    {
        Slot& s = m_Slots[static_cast<size_t>(slot)];
        if (!s.used) return;
        s.used = false;
        s.key = K{};
        s.value = V{};
        m_Free.push_back(slot);
        --m_Count;
    }

    bool Remove(const K& key)
    {
        const int i = IndexOf(key);
        if (i < 0) return false;
        RemoveSlot(i);
        return true;
    }
    void Clear()
    {
        m_Slots.clear();
        m_Free.clear();
        m_Count = 0;
    }
    // Room for `count` keys, so that filling up to it allocates nothing (Clear keeps it).
    void Reserve(size_t count)
    {
        m_Slots.reserve(count);
        m_Free.reserve(count);
    }

    // Walks used slots in slot order; f(key, value).
    template <class F> void ForEach(F&& f)
    {
        for (auto& s : m_Slots)
            if (s.used) f(s.key, s.value);
    }
    template <class F> void ForEach(F&& f) const
    {
        for (const auto& s : m_Slots)
            if (s.used) f(s.key, s.value);
    }
    // Direct slot access for walks that stop early; skip slots that are not used.
    const std::vector<Slot>& Slots() const { return m_Slots; }
    std::vector<Slot>& Slots() { return m_Slots; }

private:
    int IndexOf(const K& key) const
    {
        if (m_Count == 0) return -1; // the common case of the per-frame cell tests
        for (size_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].used && m_Slots[i].key == key) return static_cast<int>(i);
        return -1;
    }
    V& Insert(const K& key, V value)
    {
        size_t index;
        if (!m_Free.empty())
        {
            index = static_cast<size_t>(m_Free.back());
            m_Free.pop_back();
        }
        else
        {
            index = m_Slots.size();
            m_Slots.emplace_back();
        }
        Slot& slot = m_Slots[index];
        slot.key = key;
        slot.value = std::move(value);
        slot.used = true;
        ++m_Count;
        m_LastInserted = static_cast<int>(index);
        return slot.value;
    }

    std::vector<Slot> m_Slots;
    std::vector<int> m_Free; // most recently freed last
    size_t m_Count = 0;
    int m_LastInserted = -1;
};

template <class K> class OrderedSet
{
public:
    size_t Count() const { return m_Map.Count(); }
    bool IsEmpty() const { return m_Map.IsEmpty(); }
    bool Contains(const K& key) const { return m_Map.Contains(key); }
    bool Add(const K& key) { return m_Map.Add(key, true); } // false when present
    bool Remove(const K& key) { return m_Map.Remove(key); }
    void Clear() { m_Map.Clear(); }
    void Reserve(size_t count) { m_Map.Reserve(count); }
    template <class F> void ForEach(F&& f) const
    {
        m_Map.ForEach([&](const K& k, const bool&) { f(k); });
    }
    std::vector<K> ToVector() const
    {
        std::vector<K> out;
        out.reserve(Count());
        ForEach([&](const K& k) { out.push_back(k); });
        return out;
    }

private:
    OrderedDictionary<K, bool> m_Map;
};

} // namespace Orvik::Match
