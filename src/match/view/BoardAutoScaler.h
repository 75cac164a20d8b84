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
    // The level camera's orthographic size for such a screen: the 10.8 board units the fit
    // lays out span the width of any screen narrower than the 640x1136 reference, and the
    // reference's height stays on wider ones (the board then stands centred with room beside).
    static float CameraSizeFor(float width, float height);
    // The width and height in units that a camera of that size shows on such a screen.
    struct View
    {
        float width = 0.0f, height = 0.0f;
    };
    static View ViewFor(float width, float height);

    static inline float scale = 1.0f;
    static inline float offsetY = 0.0f;
    static inline bool init = false;

private:
    BoardAutoScaler() = default;
};

} // namespace Orvik::Match
