#pragma once
// When the cutscene's skip button may be pressed: it shows once more than a second has passed
// since the panel opened, and after the first accepted press any press within a second of it
// is ignored. Times are game seconds.

namespace Orvik
{

class DramaSkipRules
{
public:
    void Open(double now)
    {
        curTime = now;
        _time = -1.0;
        m_Shown = false;
    }
    // True in the one update in which the button becomes visible.
    bool Update(double now)
    {
        if (m_Shown || now - curTime <= 1.0) return false;
        m_Shown = true;
        return true;
    }
    // True when the press is accepted (the runner goes to its skip state).
    bool Press(double now)
    {
        if (!m_Shown) return false; // hidden: a press cannot reach it
        if (_time < 0.0)
        {
            _time = now;
            return true;
        }
        return now - _time >= 1.0;
    }
    bool IsShown() const { return m_Shown; }

private:
    double _time = -1.0;
    double curTime = 0.0;
    bool m_Shown = false;
};

} // namespace Orvik
