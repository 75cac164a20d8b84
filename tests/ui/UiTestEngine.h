#pragma once
// The interface engine fixture for the widget tests; a drag here also runs its frames.

#include "platform/engine/ui/UiFixture.h"

#include <cstdint>

namespace Testing
{
using UiPointerScript = PointerScript;

class UiWidgetTest : public UiTest
{
protected:
    // Press, move in steps, release; runs the frames.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int steps = 4)
    {
        const int64_t start = Frame() + 1;
        const int64_t end = UiTest::Drag(from, to, steps);
        engine->RunFrames(static_cast<int>(end - start + 1));
    }
};
} // namespace Testing
