#pragma once
// Blockers that send something per hit (cans, photos) stagger a burst of hits: a hit within
// one frame of the burst's first waits 5 frames more than the one before it; a later hit
// starts a new burst with 1 frame.

#include "platform/engine/Time.h"

namespace Orvik::Match
{

// lastTime: real time of the burst's first hit (negative: none yet, so a hit right after
// start-up is no burst); delayFrame: the frames this hit waits, updated here.
inline void NoteHitOfBurst(const Platform::FrameClock& clock, double& lastTime, int& delayFrame)
{
    const double now = clock.RealtimeSinceStartup();
    if (lastTime >= 0.0 && clock.DeltaTime() > now - lastTime)
        delayFrame += 5;
    else
    {
        delayFrame = 1;
        lastTime = now;
    }
}

} // namespace Orvik::Match
