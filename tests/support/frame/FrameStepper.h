#pragma once
// Drives the frame's clocks by hand: every Step advances the real clock and the timer
// host by one frame (1/60 s unless given), the way a headless frame does.

namespace Testing
{
class FrameStepper
{
public:
    FrameStepper();  // real clock at 0, fresh timer host
    ~FrameStepper(); // restores the steady clock, drops the timer host

    // One frame: the real clock moves by realDelta; timers see scaledDelta.
    void Step(double scaledDelta = 1.0 / 60.0, double realDelta = 1.0 / 60.0);
    void Steps(int frames, double scaledDelta = 1.0 / 60.0);
    // The two halves of Step, for a caller that runs other updates in between.
    void AdvanceClock(double realDelta = 1.0 / 60.0);
    void TickTimers(double scaledDelta = 1.0 / 60.0);
    double Now() const { return m_Now; }
    int Frames() const { return m_Frames; }

private:
    double m_Now = 0.0;
    int m_Frames = 0;
};
} // namespace Testing
