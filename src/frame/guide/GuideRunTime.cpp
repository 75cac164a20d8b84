#include "frame/guide/GuideRunTime.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Orvik
{

GuideRunTime& GuideRunTime::Standalone()
{
    static GuideRunTime hub;
    return hub;
}

GuideRunTime& GuideRunTime::Hub()
{
    if (GuideRunTime* instance = Instance()) return *instance;
    return Standalone();
}

void GuideRunTime::Register(const void* owner, int tag, OnUpdate callback)
{
    if (!callback) return;
    m_Entries.push_back({owner, tag, std::move(callback), false});
}

void GuideRunTime::UnRegister(const void* owner, int tag)
{
    for (size_t i = m_Entries.size(); i-- > 0;)
    {
        Entry& e = m_Entries[i];
        if (e.removed || e.owner != owner || e.tag != tag) continue;
        if (m_TickDepth > 0)
            e.removed = true; // the running frame's snapshot still calls it; erased after the frame
        else
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

bool GuideRunTime::IsRegistered(const void* owner, int tag) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return !e.removed && e.owner == owner && e.tag == tag; });
}

size_t GuideRunTime::Count() const
{
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.removed; }));
}

void GuideRunTime::Tick()
{
    if (m_Entries.empty() || m_TickDepth > 0) return;
    ++m_TickDepth;
    // Only the callbacks registered when the frame starts; one taken out during the frame by
    // another is skipped, since its owner may be gone by then.
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (m_Entries[i].removed) continue;
        m_Call = m_Entries[i].callback; // a copy: a callback may grow the list
        try
        {
            m_Call();
        }
        catch (const std::exception& ex)
        {
            Platform::Log::Error("GuideRunTime: a per-frame callback failed: {0}", ex.what());
        }
        catch (...)
        {
            Platform::Log::Error("GuideRunTime: a per-frame callback failed");
        }
    }
    m_Call = nullptr;
    --m_TickDepth;
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.removed; }),
                    m_Entries.end());
}

} // namespace Orvik
