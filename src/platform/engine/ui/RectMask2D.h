#pragma once
// A rectangle mask: every element on the object and below it is drawn only inside the
// object's rectangle, and takes the pointer only there. Nested masks intersect. The
// rectangle is taken axis-aligned on the screen (a turned mask clips to its bounding box).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform
{
class SceneObject;

class RectMask2D : public Clonable<RectMask2D>
{
public:
    RectMask2D() { ++s_Live; }
    RectMask2D(const RectMask2D& other) : Clonable(other) { ++s_Live; }
    RectMask2D& operator=(const RectMask2D&) = delete;
    ~RectMask2D() override { --s_Live; }
    // Masks alive anywhere: drawing and hit tests skip the walk while there are none.
    static int LiveCount() { return s_Live; }

    // False when a world point lies outside an enabled mask on the object or above it.
    static bool Passes(const SceneObject& object, Vector3 world);
    // The intersection of the enabled masks on the object and above it, in screen pixels
    // (top-left origin) of the canvas `canvasObject` scaled by `factor`. False when no
    // mask applies; `min` == `max` or less means nothing is visible.
    static bool ScreenClip(const SceneObject& object, const SceneObject& canvasObject, float factor, Vector2 screen,
                           Vector2& min, Vector2& max);

private:
    static inline int s_Live = 0;
};

} // namespace Platform
