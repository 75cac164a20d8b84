#pragma once
// The cutscene's loading curtain as a timeline: a fade to black and back (which may open or
// close the background panel when fully black), or a circle that closes on one point and
// opens on another, with a tip line on a timer. Engine-free: Sample(t) answers what the curtain
// shows t seconds after it started, and the events that fall due are handed out once by Advance.

#include <functional>
#include <string>

namespace Orvik
{

struct DramaLoadingSpec
{
    std::string strTipText;
    float fTipShowTime = 0.0f;
    float fBlackTime = 0.0f;
    int nLoadType = 0; // 1 enter room (open the background), 2 exit room (close it)
    float fTipDelayShowTime = 0.0f;
    float startX = 0.0f, startY = 0.0f, endX = 0.0f, endY = 0.0f;
    int LoadingShowType = 0; // 0 fade, anything else circle
};

class DramaLoadingUI
{
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float CircleTime = 1.5f;
    static constexpr int CircleFull = 5000;

    struct Frame
    {
        float blackAlpha = 0.0f;     // fade mode
        int circleSize = CircleFull; // circle mode
        float tipAlpha = 0.0f;
        bool atEnd = false; // the circle sits on the end point
    };

    struct Events
    {
        std::function<void()> openBackground;
        std::function<void()> closeBackground;
        std::function<void(float x, float y)> moveCircle;
        std::function<void()> destroy;
    };

    explicit DramaLoadingUI(DramaLoadingSpec spec);

    bool IsCircle() const { return m_Spec.LoadingShowType != 0; }
    // Seconds from the start until the curtain is gone. A black time shorter than the closing
    // tween starts the tween at once instead of before the start (the curtain then lasts
    // as long as its two tweens).
    float TotalTime() const;
    Frame Sample(float t) const;
    // Moves the clock to t and fires what fell due since the last call, in time order.
    void Advance(float t, const Events& events);
    bool IsDone() const { return m_Done; }
    const DramaLoadingSpec& Spec() const { return m_Spec; }

private:
    float ClosingStart() const;
    DramaLoadingSpec m_Spec;
    bool m_Middle = false;
    bool m_Done = false;
};

} // namespace Orvik
