/*
 * Records blends as entries in a list and later replays them onto the target, either in one pass
 * or cut into horizontal bands shared among threads. LayBlends makes that choice; for bands it has
 * BandWorkers::Run hand out band numbers, and each band replays the whole list over its own rows.
 * The list is only read during the replay, so it must not be added to or cleared until LayBlends
 * returns. Helpers sleep between runs and are woken by a new round number, while two atomics hand
 * out the bands and count those left.
 */
#include "platform/engine/sdl/BandedBlend.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Platform
{
void BlendList::Add(const Entry& e)
{
    // An empty area leaves no entry, so a list given nothing else stays Empty() and is skipped by
    // LayBlends.
    if (e.area.w <= 0 || e.area.h <= 0) return;
    m_Entries.push_back(e);
    m_Pixels += static_cast<int64_t>(e.area.w) * e.area.h;
}

void BlendList::Clear()
{
    // Entries index into m_Fills, so the two are emptied together.
    m_Entries.clear();
    m_Fills.clear();
    m_Pixels = 0;
}

void BlendList::Fill(const PixelRect& area, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    Entry e;
    e.op = Op::Fill, e.area = area, e.r = r, e.g = g, e.b = b, e.a = a;
    Add(e);
}

void BlendList::Fills(const PixelRect& area, const FillColour* fills, int count)
{
    if (count <= 0) return;
    Entry e;
    // The colours are copied and found by index, since a pointer would dangle once m_Fills grows:
    // after a run of two colours, the next run starts at 2.
    e.op = Op::Fills, e.area = area, e.fillsAt = m_Fills.size(), e.fillsCount = count;
    m_Fills.insert(m_Fills.end(), fills, fills + count);
    Add(e);
}

void BlendList::Alpha(const PixelRect& area, uint8_t a)
{
    if (a == 255) return; // a fill that does not blend leaves 255 already
    Entry e;
    e.op = Op::Alpha, e.area = area, e.a = a;
    Add(e);
}

void BlendList::Copy(const PixelRect& area, const PixelBuffer& source, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                     uint8_t a, bool blend, const TexelRuns* runs)
{
    Entry e;
    e.op = Op::Copy, e.area = area, e.source = source, e.x = x, e.y = y, e.r = r, e.g = g, e.b = b, e.a = a;
    e.blend = blend, e.with = runs;
    Add(e);
}

void BlendList::Turned(const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a, bool blend, const ClearReach* reach)
{
    Entry e;
    e.op = Op::Turned, e.area = area, e.source = source, e.place = place, e.r = r, e.g = g, e.b = b, e.a = a;
    e.blend = blend, e.with = reach;
    Add(e);
}

void BlendList::Texels(const TurnedTexels& turned, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend)
{
    Entry e;
    e.op = Op::Texels, e.area = turned.area, e.r = r, e.g = g, e.b = b, e.a = a, e.blend = blend, e.with = &turned;
    Add(e);
}

void BlendList::Lay(const PixelBuffer& target, int y0, int y1) const
{
    const PixelRect band{0, y0, target.w, y1 - y0};
    for (const Entry& e : m_Entries)
    {
        const PixelRect area = ClipPixelRect(e.area, &band, target.w, target.h);
        if (area.w <= 0 || area.h <= 0) continue;
        switch (e.op)
        {
        case Op::Fill:
            BlendFill(target, area, e.r, e.g, e.b, e.a);
            break;
        case Op::Fills:
            BlendFills(target, area, m_Fills.data() + e.fillsAt, e.fillsCount);
            break;
        case Op::Alpha:
            for (int row = 0; row < area.h; ++row)
            {
                uint8_t* px = target.pixels + static_cast<std::ptrdiff_t>(area.y + row) * target.pitch + area.x * 4;
                for (int i = 0; i < area.w; ++i)
                    px[i * 4 + 3] = e.a;
            }
            break;
        case Op::Copy:
            // x and y go in uncut: they are where the picture's own corner falls, so a band
            // starting halfway down still reads the right rows of it.
            BlendCopy(target, area, e.source, e.x, e.y, e.r, e.g, e.b, e.a, e.blend,
                      static_cast<const TexelRuns*>(e.with));
            break;
        case Op::Turned:
            BlendTurned(target, area, e.source, e.place, e.r, e.g, e.b, e.a, e.blend,
                        static_cast<const ClearReach*>(e.with));
            break;
        case Op::Texels:
            BlendTurnedTexels(target, *static_cast<const TurnedTexels*>(e.with), e.r, e.g, e.b, e.a, e.blend, area.y,
                              area.y + area.h);
            break;
        }
    }
}

BandWorkers::BandWorkers(int helpers)
{
    // Threads start in the body, when the mutex and conditions declared after m_Threads already
    // exist.
    for (int i = 0; i < helpers; ++i)
        m_Threads.emplace_back([this] { Loop(); });
}

BandWorkers::~BandWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Set under the lock, so a helper about to sleep cannot miss it.
        m_Stop = true;
    }
    m_Start.notify_all();
    for (std::thread& t : m_Threads)
        t.join();
}

int BandWorkers::HelpersForThisProcess()
{
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    // the cores this process may run on (a pinned process has fewer than the machine)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
#endif
    // An unknown core count of 0 gives no helpers, 2 cores give one, and 8 give three.
    return std::clamp(cores, 1, 4) - 1;
}

void BandWorkers::Work(uint64_t round, const std::function<void(int)>& job, int bands)
{
    // A band is taken only in its own round: a helper waking late finds its round over and
    // takes nothing of the next one with the last one's job.
    for (uint64_t at = m_Next.load(); at >> 32 == round && static_cast<int>(at & 0xFFFFFFFFu) < bands;)
    {
        // A failed exchange reloads `at`, so the round and the band are both checked again before
        // another try.
        if (!m_Next.compare_exchange_weak(at, at + 1)) continue;
        job(static_cast<int>(at & 0xFFFFFFFFu));
        // fetch_sub returns the count before it, so 1 means this was the last band. The lock keeps
        // the notice from falling between the caller's test and its sleep.
        if (m_Left.fetch_sub(1) == 1)
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Done.notify_one();
        }
        at = m_Next.load();
    }
}

void BandWorkers::Run(int bands, const std::function<void(int)>& job)
{
    if (m_Threads.empty() || bands <= 1)
    {
        for (int band = 0; band < bands; ++band)
            job(band);
        return;
    }
    uint64_t round = 0;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Cut to 32 bits to fit the high half of m_Next; Loop cuts its copy the same way.
        round = ++m_Round & 0xFFFFFFFFu;
        m_Job = &job;
        m_Bands = bands;
        m_Left.store(bands);
        m_Next.store(round << 32);
    }
    m_Start.notify_all();
    // The caller lays bands too and waits only for those a helper is still laying, not for
    // helpers that have not woken (a loaded machine may leave them waiting a while).
    Work(round, job, bands);
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Waiting for every band also keeps `job` alive, as the helpers hold only a pointer to it.
    m_Done.wait(lock, [this] { return m_Left.load() == 0; });
}

void BandWorkers::Loop()
{
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;)
    {
        // Any difference wakes it, so a helper that slept through several rounds joins the latest
        // only.
        m_Start.wait(lock, [&] { return m_Stop || m_Round != seen; });
        if (m_Stop) return;
        seen = m_Round;
        const std::function<void(int)>* job = m_Job;
        const int bands = m_Bands;
        // Released while working: the bands could not run side by side otherwise, and Work may
        // take this same mutex.
        lock.unlock();
        Work(seen & 0xFFFFFFFFu, *job, bands);
        lock.lock();
    }
}

void LayBlends(const BlendList& list, const PixelBuffer& target, BandWorkers* workers)
{
    if (list.Empty() || target.h <= 0) return;
    // Waking the helpers costs some tens of microseconds: a few small blends are laid at once.
    constexpr int64_t BandedPixels = 256 * 1024;
    constexpr int MinBandRows = 32;
    const int threads = workers ? workers->Threads() : 1;
    if (threads <= 1 || list.Pixels() < BandedPixels || target.h < 2 * MinBandRows)
    {
        list.Lay(target, 0, target.h);
        return;
    }
    // a few bands a thread, so that one busy band does not hold the rest waiting
    const int bands = std::clamp(target.h / MinBandRows, 1, threads * 8);
    workers->Run(bands,
                 [&](int band)
                 {
                     // Each band ends where the next begins, so no row is missed or laid twice:
                     // 100 rows in 3 bands split at 33 and 66.
                     const int y0 = static_cast<int>(static_cast<int64_t>(target.h) * band / bands);
                     const int y1 = static_cast<int>(static_cast<int64_t>(target.h) * (band + 1) / bands);
                     list.Lay(target, y0, y1);
                 });
}
} // namespace Platform
