#pragma once
// A frame's blends onto the software target recorded in order and laid afterwards in
// horizontal bands, each band on a thread of a small pool: every blend changes a pixel from
// that pixel's own value alone, so bands that each lay every blend cut to their rows end with
// the same bytes as one pass over the whole screen, whichever thread lays which band.

#include "platform/engine/sdl/SoftwareBlend.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform
{
// What the blends read (pictures, runs, reaches, turned texels) is borrowed: it must outlive
// the list's laying.
class BlendList
{
public:
    void Fill(const PixelRect& area, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void Fills(const PixelRect& area, const FillColour* fills, int count);
    // The alpha byte of each pixel set to `a`, as a copy that does not blend leaves it.
    void Alpha(const PixelRect& area, uint8_t a);
    void Copy(const PixelRect& area, const PixelBuffer& source, int x, int y, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a, bool blend, const TexelRuns* runs);
    void Turned(const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place, uint8_t r, uint8_t g,
                uint8_t b, uint8_t a, bool blend, const ClearReach* reach);
    void Texels(const TurnedTexels& turned, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend);

    bool Empty() const { return m_Entries.empty(); }
    void Clear();
    // The pixels the blends cover, counted once for each blend.
    int64_t Pixels() const { return m_Pixels; }
    // Every blend in order, over rows y0 to y1 - 1 of the target alone.
    void Lay(const PixelBuffer& target, int y0, int y1) const;

private:
    enum class Op : uint8_t
    {
        Fill,
        Fills,
        Alpha,
        Copy,
        Turned,
        Texels
    };
    struct Entry
    {
        Op op = Op::Fill;
        bool blend = true;
        uint8_t r = 0, g = 0, b = 0, a = 0;
        PixelRect area;
        PixelBuffer source;
        int x = 0, y = 0;
        const void* with = nullptr; // the runs, reach or turned texels
        TurnedPlace place;
        size_t fillsAt = 0;
        int fillsCount = 0;
    };
    void Add(const Entry& e);
    std::vector<Entry> m_Entries;
    std::vector<FillColour> m_Fills;
    int64_t m_Pixels = 0;
};

// Threads made once and kept waiting between frames, laying bands with the caller.
class BandWorkers
{
public:
    explicit BandWorkers(int helpers); // threads beside the caller's own
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    int Threads() const { return static_cast<int>(m_Threads.size()) + 1; }
    // job(band) for every band from 0 to bands - 1, shared by the helpers and the caller;
    // returns when all are done.
    void Run(int bands, const std::function<void(int)>& job);
    // The helpers worth having on this process's cores (at most three): none on one core.
    static int HelpersForThisProcess();

private:
    void Loop();
    void Work(uint64_t round, const std::function<void(int)>& job, int bands);
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Start, m_Done;
    const std::function<void(int)>* m_Job = nullptr;
    int m_Bands = 0;
    uint64_t m_Round = 0;
    bool m_Stop = false;
    std::atomic<uint64_t> m_Next{0}; // the round in the high half, the next band in the low
    std::atomic<int> m_Left{0};      // bands not yet laid
};

// The list laid over the target: in bands over the workers when given and the blends cover
// enough pixels to be worth it, else in one pass on the caller's thread. The same bytes either way.
void LayBlends(const BlendList& list, const PixelBuffer& target, BandWorkers* workers);
} // namespace Platform
