#pragma once
// How large the board is drawn and how far it is shifted vertically so that it fills the
// band between the screen's top and bottom margins. Plain arithmetic of the screen's shape,
// shared by the drawn board's scaler and by the non-drawing presentation: the logic reads the
// offset (the lengths of goal flights), so a headless board must stand where a drawn one does.

namespace Orvik::Match
{

struct BoardScreenFit
{
    float scale = 1.0f;
    float offsetY = 0.0f; // board units; negative moves the board down

    // For a screen of width x height pixels (the fit depends only on its shape).
    static BoardScreenFit For(float width, float height);
    // For the 640x1136 reference screen, the one headless runs draw on.
    static BoardScreenFit ForReferenceScreen() { return For(640.0f, 1136.0f); }
};

} // namespace Orvik::Match
