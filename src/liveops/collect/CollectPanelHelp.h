#pragma once
// A tap on the framework's mask behind a panel reaches it wherever the pointer is; the
// collection panels close on it only when the pointer lies outside their background.

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace Orvik::Collect
{
inline bool TapOutside(const Platform::Button* background)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (background == nullptr || engine == nullptr) return true;
    return !background->HitTest(engine->GetInput().PointerPosition());
}
} // namespace Orvik::Collect
