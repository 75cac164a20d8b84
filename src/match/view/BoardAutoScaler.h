#pragma once
// How large the board is drawn and how far it is shifted vertically, so that it fills
// the band between the screen's top and bottom margins on any phone shape. Computed once
// per process from the screen size (later size changes are not followed).

namespace Orvik::Match
{

class BoardAutoScaler
{
public:
    struct Result
    {
        float scale = 1.0f;
        float offsetY = 0.0f; // board units; negative moves the board down
    };

    static float GetScale();
    static float GetOffsetY();
    static void Calculate();
    // The computation for a screen of width x height pixels.
    static Result CalculateFor(float width, float height);

    static inline float scale = 1.0f;
    static inline float offsetY = 0.0f;
    static inline bool init = false;

private:
    BoardAutoScaler() = default;
};

} // namespace Orvik::Match
