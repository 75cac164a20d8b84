#pragma once
// Recycled memory for the small shared objects the rules make and drop every frame
// (motion components, a match's destroy and flight commands): a freed block waits in a list of its size
// for the next object of that size instead of going back to the heap. Each thread keeps
// its own lists; a list holds at most MaxKept blocks, the rest are freed. Objects made
// this way are ordinary shared objects: MakePooledShared<T>(args...) stands for
// std::make_shared<T>(args...).

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Orvik::Match
{

template <std::size_t Size, std::size_t Align> class BlockPool
{
public:
    static constexpr int MaxKept = 256;

    static void* Take()
    {
        List& list = Local();
        if (list.head == nullptr) return ::operator new(Size);
        Node* node = list.head;
        list.head = node->next;
        --list.count;
        return node;
    }
    static void Give(void* block)
    {
        List& list = Local();
        if (list.count >= MaxKept)
        {
            ::operator delete(block, Size);
            return;
        }
        Node* node = ::new (block) Node{list.head};
        list.head = node;
        ++list.count;
    }

private:
    struct Node
    {
        Node* next;
    };
    static_assert(Size >= sizeof(Node) && Align >= alignof(Node), "a block holds a list link");
    static_assert(Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "plain operator new aligns the blocks");
    // Plain data only: the lists need no destructor, and blocks still listed when a
    // thread ends are left to the process.
    struct List
    {
        Node* head;
        int count;
    };
    static List& Local()
    {
        static thread_local List list{nullptr, 0};
        return list;
    }
};

template <class T> class PoolAllocator
{
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(Pool::Take());
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n != 1)
        {
            ::operator delete(p, n * sizeof(T));
            return;
        }
        Pool::Give(p);
    }

    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t Alignment = alignof(T) < alignof(void*) ? alignof(void*) : alignof(T);
    static constexpr std::size_t BlockSize = sizeof(T) < sizeof(void*) ? sizeof(void*) : sizeof(T);
    using Pool = BlockPool<BlockSize, Alignment>;
};

template <class T, class... Args> std::shared_ptr<T> MakePooledShared(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Orvik::Match
