#pragma once
// A liveness token: the owner keeps a Lifetime; callbacks that may outlive the owner
// keep Token() and test expired() before touching it.

#include <memory>

namespace Platform
{
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> Token() const { return m_Alive; }
    // Ends every token handed out so far; later tokens are fresh.
    void Reset() { m_Alive = std::make_shared<char>(0); }

private:
    std::shared_ptr<void> m_Alive = std::make_shared<char>(0);
};
} // namespace Platform
